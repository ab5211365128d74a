// The routes of the real server on loopback, fed arbitrary paths, query
// strings and header values, with an explorer over a small panel.

#include "support/FreePort.h"
#include "FuzzJuce.h"
#include "juceInst/JuceInterfaceExplorer.h"
#include "juceInst/WebServer.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <arpa/inet.h>
#include <atomic>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace
{
struct Panel final : juce::Component
{
    Panel()
    {
        for (auto* c : std::initializer_list<juce::Component*> { &button, &label, &slider, &combo, &viewport })
            addAndMakeVisible (c);

        button.setComponentID ("button");
        label.setEditable (true);
        label.setComponentID ("label");
        slider.setRange (0, 10, 1);
        combo.addItem ("one", 1);
        viewed.setSize (500, 500);
        viewport.setViewedComponent (&viewed, false);
        setSize (300, 300);
        viewport.setBounds (0, 100, 100, 100);
    }

    juce::TextButton button { "b" };
    juce::Label label { "l", "text" };
    juce::Slider slider;
    juce::ComboBox combo;
    juce::Component viewed;
    juce::Viewport viewport;
};

/** Sends one raw request and reads the answer until the server closes. */
void exchange (int port, const std::string& request)
{
    const int fd = ::socket (AF_INET, SOCK_STREAM, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl (INADDR_LOOPBACK);
    address.sin_port = htons ((uint16_t) port);
    timeval timeout { 10, 0 };
    ::setsockopt (fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof (timeout));

    if (::connect (fd, reinterpret_cast<sockaddr*> (&address), sizeof (address)) == 0)
    {
        [[maybe_unused]] const auto sent = ::send (fd, request.data(), request.size(), MSG_NOSIGNAL);
        char buffer[65536];

        while (::recv (fd, buffer, sizeof (buffer), 0) > 0)
        {
        }
    }

    ::close (fd);
}

/** Keeps a text on one line of the request. */
std::string oneLine (const std::string& text)
{
    std::string line;

    for (const auto c : text)
        line += (c == '\r' || c == '\n' || c == ' ' || c == '\0') ? '+' : c;

    return line;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    // Never destroyed: JUCE must not shut down under objects still alive at exit.
    static auto* runtime = new FuzzJuce();
    juce::ignoreUnused (runtime);
    static auto& panel = *new Panel();
    static auto& explorer = *new juceInst::JuceInterfaceExplorer (juce::Desktop::getInstance());
    static const int port = [] {
        explorer.addAdditionalComponent (&panel);
        const auto p = mirandel::test::findFreePort();
        juceInst::WebServer::getInstance().start (std::to_string (p).c_str(), &explorer);
        std::this_thread::sleep_for (std::chrono::milliseconds (200));
        return p;
    }();

    // path \n query \n header value
    const std::string input (reinterpret_cast<const char*> (data), size);
    const auto first = input.find ('\n');
    const auto second = first == std::string::npos ? std::string::npos : input.find ('\n', first + 1);
    const auto path = oneLine (input.substr (0, first));
    const auto query = first == std::string::npos ? std::string() : oneLine (input.substr (first + 1, second - first - 1));
    const auto header = second == std::string::npos ? std::string() : oneLine (input.substr (second + 1));

    const auto request = "GET /" + path + (query.empty() ? "" : "?" + query) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                         + "X-Value: " + header + "\r\nConnection: close\r\n\r\n";

    std::atomic<bool> done { false };
    std::thread client ([&] {
        exchange (port, request);
        done = true;
    });

    // This is the message thread: run the explorer's jobs while the request waits.
    while (! done)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (1);

    client.join();
    return 0;
}
