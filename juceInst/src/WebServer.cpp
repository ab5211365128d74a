#include "juceInst/WebServer.h"

#include "RequestHelpers.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <cstdio>
#include <future>
#include <fcntl.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace juceInst
{

using Explorer = JuceInterfaceExplorer;

namespace
{
constexpr const char* loopbackHost = "127.0.0.1";
constexpr size_t snapshotBufferSize = 10485760;

// At exit, a client's idle keep-alive connection holds a worker for up to the
// library's keep-alive time-out: waiting that long would delay the exit code.
constexpr std::chrono::milliseconds exitWaitLimit { 500 };

constexpr size_t keepAliveRequests = 1000;
constexpr int listenBacklog = 1024;
constexpr size_t workerCount = 32;

// Snapshots and descriptions pass buffers of a megabyte or so through many
// threads. By default malloc raises its threshold for mapping large blocks
// after the first is freed, and each thread's arena then keeps such blocks:
// under sixteen busy clients the process grew by a quarter to two thirds over
// 30 s. A fixed threshold gives blocks of a megabyte or more (window images)
// back to the system when they are freed, and a few arenas shared by all
// threads keep the rest from spreading over one arena per worker.
constexpr int largeBlockBytes = 1024 * 1024;
constexpr int trimmedTopBytes = 4 * 1024 * 1024;
constexpr int mallocArenas = 4;

// UI-test traffic must not take the processor from the dialog's own thread: a
// person's click has to be answered while tests encode snapshots. Workers run
// a few steps below normal priority; an idle message thread leaves them all.
constexpr int workerNiceness = 2;

/** The library's thread pool, with every worker at a lower priority. */
class LowPriorityWorkers final : public httplib::TaskQueue
{
public:
    explicit LowPriorityWorkers (size_t count) : pool (count) {}

    void enqueue (std::function<void()> task) override
    {
        // Set on every task (one cheap system call) rather than remembered in
        // a thread_local: LeakSanitizer crashes on the thread-local storage of
        // a library opened with dlopen.
        pool.enqueue ([task = std::move (task)] {
            setpriority (PRIO_PROCESS, static_cast<id_t> (syscall (SYS_gettid)), workerNiceness);
            task();
        });
    }

    void shutdown() override { pool.shutdown(); }

private:
    httplib::ThreadPool pool;
};

void configureListeningSocket (socket_t socket)
{
    // Sharing the port (SO_REUSEPORT, the library's default) would let a
    // second instance silently take half of the requests meant for the first.
    int yes = 1;
    setsockopt (socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof (yes));

    // Nor may a process the program starts keep the port after it ends.
    fcntl (socket, F_SETFD, FD_CLOEXEC);
}
} // namespace

struct WebServer::State
{
    bool started = false;
    JuceInterfaceExplorer* explorer = nullptr;
    std::string port;
    std::atomic<bool> running { false };
    std::atomic<bool> listenReturned { false };
    std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>();
    std::atomic<socket_t> listeningSocket { INVALID_SOCKET };

    // Who is using the explorer: detaching waits for them, and new requests
    // see the detached state at once (a reader-writer lock could starve it).
    std::mutex explorerMutex;
    std::condition_variable explorerReleased;
    int explorerUsers = 0;
};

/** The route handlers. Each reads its parameters, resolves its component,
    calls the explorer and turns the result into the answer.
*/
struct WebServer::Routes
{
    using Request = httplib::Request;
    using Response = httplib::Response;

    /** Runs f with the explorer, or answers OperationFailed when it has been detached. */
    template <typename Function>
    static void withExplorer (State& server, Response& response, Function f)
    {
        Explorer* explorer = nullptr;
        {
            std::lock_guard<std::mutex> lock (server.explorerMutex);
            explorer = server.explorer;

            if (explorer != nullptr)
                ++server.explorerUsers;
        }

        if (explorer == nullptr)
        {
            http::setAccessErrorResponse (response, Explorer::OperationFailed);
            return;
        }

        // Released however f ends: a conversion error ends it with an exception.
        const auto release = [&server] {
            {
                std::lock_guard<std::mutex> lock (server.explorerMutex);
                --server.explorerUsers;
            }
            server.explorerReleased.notify_all();
        };

        try
        {
            f (*explorer);
        }
        catch (...)
        {
            release();
            throw;
        }

        release();
    }

    /** The first steps of every component route: the component and the
        presence of the route's other parameters.
    */
    static bool resolveComponent (const Request& request, Response& response, Explorer& explorer,
                                  std::initializer_list<const char*> required, unsigned long& controlID)
    {
        const auto id = http::resolveControlID (request, explorer);

        if (id == http::noComponentGiven || id == http::unknownJuceID)
        {
            http::setAccessErrorResponse (response, Explorer::OperationFailed);
            return false;
        }

        for (const auto* name : required)
        {
            if (! request.has_param (name))
            {
                http::setAccessErrorResponse (response, Explorer::OperationFailed);
                return false;
            }
        }

        controlID = http::toExplorerID (id);
        return true;
    }

    static void help (State&, const Request&, Response& response)
    {
        response.set_content (getHelpText(), "text/plain");
    }

    static void interfaceState (State& server, const Request& request, Response& response)
    {
        const auto activeWindow = http::getFlag (request, "activeWindow");
        const auto activeMenu = http::getFlag (request, "activeMenu");
        const auto exploreClosedTrees = http::getFlag (request, "exploreClosedTrees");

        withExplorer (server, response, [&] (Explorer& explorer) {
            std::string text;
            auto error = Explorer::NoError;

            if (http::resolveControlID (request, explorer) == http::noComponentGiven)
            {
                error = explorer.getInterfaceDescription (exploreClosedTrees, activeWindow, activeMenu, &text);
            }
            else
            {
                // Explore first, so a JID not seen before can be known now.
                explorer.getInterfaceDescription (exploreClosedTrees, activeWindow, activeMenu, nullptr);
                const auto id = http::resolveControlID (request, explorer);
                error = explorer.getInterfaceDescription (http::toExplorerID (id), true, exploreClosedTrees, activeWindow,
                                                          activeMenu, &text);
            }

            if (error == Explorer::NoError)
                response.set_content (text, "text/xml");
            else
                http::setAccessErrorResponse (response, error);
        });
    }

    static void interfaceRepresentation (State& server, const Request&, Response& response)
    {
        withExplorer (server, response, [&] (Explorer& explorer) {
            response.set_content (explorer.getInterfaceRepresentation(), "text/html");
        });
    }

    static void treeOpen (State& server, const Request& request, Response& response)
    {
        withExplorer (server, response, [&] (Explorer& explorer) {
            if (! request.has_param ("TVIID"))
                return http::setAccessErrorResponse (response, Explorer::OperationFailed);

            const auto item = http::getInteger (request, "TVIID");
            const bool open = request.path == "/tree/open";
            http::setAccessErrorResponse (response, explorer.treeOpenItem (http::toExplorerID (item), open));
        });
    }

    static void treeSelect (State& server, const Request& request, Response& response)
    {
        // Read first: a malformed value fails even when TVIID is missing.
        const bool deselectOthers = request.has_param ("deselectOthers") && http::getInteger (request, "deselectOthers") != 0;

        withExplorer (server, response, [&] (Explorer& explorer) {
            if (! request.has_param ("TVIID"))
                return http::setAccessErrorResponse (response, Explorer::OperationFailed);

            const auto item = http::getInteger (request, "TVIID");
            const bool select = request.path == "/tree/select";
            http::setAccessErrorResponse (response,
                                          explorer.treeSelectItem (http::toExplorerID (item), select, deselectOthers));
        });
    }

    static void comboBoxSelect (State& server, const Request& request, Response& response)
    {
        withExplorer (server, response, [&] (Explorer& explorer) {
            unsigned long id = 0;

            if (resolveComponent (request, response, explorer, { "selectID" }, id))
                http::setAccessErrorResponse (response,
                                              explorer.comboBoxSelectID (id, http::getInteger (request, "selectID")));
        });
    }

    static void buttonClick (State& server, const Request& request, Response& response)
    {
        withExplorer (server, response, [&] (Explorer& explorer) {
            unsigned long id = 0;

            if (resolveComponent (request, response, explorer, {}, id))
                http::setAccessErrorResponse (response, explorer.triggerClick (id));
        });
    }

    static void slider (State& server, const Request& request, Response& response)
    {
        withExplorer (server, response, [&] (Explorer& explorer) {
            unsigned long id = 0;

            if (! resolveComponent (request, response, explorer, { "value" }, id))
                return;

            const auto value = http::getReal (request, "value");
            const auto result = request.path == "/slider/setMinValue"   ? explorer.sliderSetMinValue (id, value)
                                : request.path == "/slider/setMaxValue" ? explorer.sliderSetMaxValue (id, value)
                                                                        : explorer.sliderSetValue (id, value);
            http::setAccessErrorResponse (response, result);
        });
    }

    static void snapshot (State& server, const Request& request, Response& response)
    {
        std::unique_ptr<unsigned char[]> buffer (new (std::nothrow) unsigned char[snapshotBufferSize]);

        if (buffer == nullptr)
            return http::setAccessErrorResponse (response, Explorer::OperationFailed);

        withExplorer (server, response, [&] (Explorer& explorer) {
            unsigned long id = 0;

            if (! resolveComponent (request, response, explorer, {}, id))
                return;

            unsigned long produced = 0;
            const auto error = explorer.getSnapshot (id, buffer.get(), snapshotBufferSize, &produced);

            if (error != Explorer::NoError)
                http::setAccessErrorResponse (response, error);
            else if (produced > 0)
                response.set_content (reinterpret_cast<const char*> (buffer.get()), produced, "image/png");
        });
    }

    static void labelSetText (State& server, const Request& request, Response& response)
    {
        withExplorer (server, response, [&] (Explorer& explorer) {
            unsigned long id = 0;

            if (resolveComponent (request, response, explorer, { "text" }, id))
                http::setAccessErrorResponse (response, explorer.setLabelText (id, request.get_param_value ("text")));
        });
    }

    static void viewportSetPosition (State& server, const Request& request, Response& response)
    {
        withExplorer (server, response, [&] (Explorer& explorer) {
            unsigned long id = 0;

            if (! resolveComponent (request, response, explorer, { "x", "y" }, id))
                return;

            const auto x = http::getInteger (request, "x");
            const auto y = http::getInteger (request, "y");
            http::setAccessErrorResponse (response, explorer.setViewportPosition (id, x, y));
        });
    }

    static void processInformation (State&, const Request&, Response& response)
    {
        juce::XmlElement information ("ProcessInformation");
        information.setAttribute ("processId", static_cast<int> (::getpid()));
        response.set_content (information.toString().toStdString(), "text/xml");
    }

    static void triggerAction (State& server, const Request& request, Response& response)
    {
        withExplorer (server, response, [&] (Explorer& explorer) {
            unsigned long id = 0;

            if (resolveComponent (request, response, explorer, { "action" }, id))
                http::setAccessErrorResponse (response, explorer.triggerAction (id, request.get_param_value ("action")));
        });
    }
};

const std::string& WebServer::getHelpText()
{
    // Never destroyed: a worker let go at exit may still be answering "/".
    static const auto* text = new std::string ("/interface_state[?exploreClosedTrees=<true|false>]\n"
                                    "/interface_state?[?activeWindow=<true|false>]\n"
                                    "/interface_state?[?activeMenu=<true|false>]\n"
                                    "/interface_state?(CID=<controlID>|JID=<JuceID>)[&recurse=<true|false>[&exploreClosedTrees=<true|false>]]\n"
                                    "/interface_representation\n"
                                    "/component/snapshot?(CID=<controlID>|JID=<JuceID>)\n"
                                    "/button/click?(CID=<controlID>|JID=<JuceID>)\n"
                                    "/tree/open?TVIID=<treeViewItemID>\n"
                                    "/tree/close?TVIID=<treeViewItemID>\n"
                                    "/tree/select?TVIID=<treeViewItemID>\n"
                                    "/tree/unselect?TVIID=<treeViewItemID>\n"
                                    "/combobox/select?(CID=<controlID>|JID=<JuceID>)&selectID=<itemID>\n"
                                    "/slider/setValue?(CID=<controlID>|JID=<JuceID>)&value=<value>\n"
                                    "/slider/setMinValue?(CID=<controlID>|JID=<JuceID>)&value=<value>\n"
                                    "/slider/setMaxValue?(CID=<controlID>|JID=<JuceID>)&value=<value>\n"
                                    "/label/setText?(CID=<controlID>|JID=<JuceID>)&text=<text>\n"
                                    "/viewport/setPosition?(CID=<controlID>|JID=<JuceID>)&x=<xPosition>&y=<yPosition>\n"
                                    "/process_information\n"
                                    "/trigger/action?(CID=<controlID>|JID=<JuceID>)&action=<action>\n"
                                    "\n"
                                    "Port override: Create a 'juceInstrumented.port' file and write port number in it.\n");
    return *text;
}

WebServer& WebServer::getInstance()
{
    static WebServer instance;
    return instance;
}

WebServer::WebServer()
    : state (std::make_unique<State>())
{
    auto* server = state->server.get();
    const auto route = [s = state.get()] (void (*handler) (State&, const httplib::Request&, httplib::Response&)) {
        return [s, handler] (const httplib::Request& request, httplib::Response& response) {
            handler (*s, request, response);
        };
    };

    server->Get ("/", route (&Routes::help));
    server->Get ("/interface_state", route (&Routes::interfaceState));
    server->Get ("/interface_representation", route (&Routes::interfaceRepresentation));
    server->Get ("/tree/open", route (&Routes::treeOpen));
    server->Get ("/tree/close", route (&Routes::treeOpen));
    server->Get ("/tree/select", route (&Routes::treeSelect));
    server->Get ("/tree/unselect", route (&Routes::treeSelect));
    server->Get ("/combobox/select", route (&Routes::comboBoxSelect));
    server->Get ("/button/click", route (&Routes::buttonClick));
    server->Get ("/slider/setMinValue", route (&Routes::slider));
    server->Get ("/slider/setMaxValue", route (&Routes::slider));
    server->Get ("/slider/setValue", route (&Routes::slider));
    server->Get ("/component/snapshot", route (&Routes::snapshot));
    server->Get ("/label/setText", route (&Routes::labelSetText));
    server->Get ("/viewport/setPosition", route (&Routes::viewportSetPosition));
    server->Get ("/process_information", route (&Routes::processInformation));
    server->Get ("/trigger/action", route (&Routes::triggerAction));

    server->set_socket_options ([s = state.get()] (socket_t socket) {
        configureListeningSocket (socket);
        s->listeningSocket = socket;
    });
    // The library writes an answer's head and body separately; with Nagle's
    // algorithm the body then waits for the client's delayed ACK, 40 ms per
    // request on a kept-alive connection.
    server->set_tcp_nodelay (true);
    // A kept-alive connection is closed after five requests by default: UI
    // tests kept reconnecting under load.
    server->set_keep_alive_max_count (keepAliveRequests);
    // A worker stays with its connection until the client speaks or the read
    // time-out passes; with the default eight, a few idle or half-open
    // connections made every other client wait.
    server->new_task_queue = [] { return new LowPriorityWorkers (workerCount); };
    server->set_pre_routing_handler ([s = state.get()] (const httplib::Request& request, httplib::Response& response) {
        const auto portNumber = s->port.empty() ? 0 : std::stoi (s->port);
        return http::acceptOnlyLocalRequests (request, response, portNumber) ? httplib::Server::HandlerResponse::Unhandled
                                                                              : httplib::Server::HandlerResponse::Handled;
    });
}

WebServer::~WebServer()
{
    state->running = false;

    if (state->server->is_running())
        state->server->stop();

    if (! serverThread.joinable())
        return;

    const auto deadline = std::chrono::steady_clock::now() + exitWaitLimit;

    while (! state->listenReturned && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for (std::chrono::milliseconds (5));

    if (state->listenReturned)
    {
        serverThread.join();
        return;
    }

    // Workers still wait on idle connections and the process is ending:
    // let them keep everything they use rather than destroy it under them.
    serverThread.detach();
    [[maybe_unused]] auto* abandoned = state.release();
}

void WebServer::start (const char* portText, JuceInterfaceExplorer* explorerToUse)
{
    if (state->started)
        return;

    state->started = true;
    state->port = portText != nullptr ? portText : "";
    {
        std::lock_guard<std::mutex> lock (state->explorerMutex);
        state->explorer = explorerToUse;
    }
    state->running = true;
    mallopt (M_MMAP_THRESHOLD, largeBlockBytes);
    mallopt (M_TRIM_THRESHOLD, trimmedTopBytes);
    mallopt (M_ARENA_MAX, mallocArenas);

    serverThread = std::thread ([s = state.get()] {
        const auto portNumber = std::stoi (s->port, nullptr, 10);

        if (! s->server->bind_to_port (loopbackHost, portNumber))
        {
            std::fprintf (stderr, "Error starting server on port %s\n", s->port.c_str());
        }
        else
        {
            // The library listens with a backlog of five: a burst of
            // connections overflowed it, and every client connecting then had
            // its attempt dropped and retried for seconds. Linux takes a new
            // backlog for a socket that is already listening.
            if (const auto socket = s->listeningSocket.load(); socket != INVALID_SOCKET)
                ::listen (socket, listenBacklog);

            s->server->listen_after_bind();
        }

        s->listenReturned = true;
    });
}

void WebServer::stop()
{
    state->running = false;
    state->server->stop();

    if (serverThread.joinable())
        serverThread.join();
}

void WebServer::detachExplorer()
{
    JuceInterfaceExplorer* detached = nullptr;
    {
        std::lock_guard<std::mutex> lock (state->explorerMutex);
        detached = state->explorer;
        state->explorer = nullptr;
    }

    if (detached == nullptr)
        return;

    // Requests waiting for the message thread give up now: this thread, which
    // would have to run their work, waits for them below.
    detached->cancelPendingOperations();

    std::unique_lock<std::mutex> lock (state->explorerMutex);
    state->explorerReleased.wait (lock, [this] { return state->explorerUsers == 0; });
}

} // namespace juceInst
