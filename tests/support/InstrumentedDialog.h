#pragma once

#include "support/DialogTest.h"
#include "support/FreePort.h"

#include <httplib.h>

#include <thread>

namespace mirandel::test
{

/** Base of the suites that drive the real program over HTTP, as a UI test
    client would: the program runs on the suite's private X server with the
    instrumentation variable set to a free loopback port.
*/
class InstrumentedDialog : public DialogTest
{
protected:
    /** Launches the dialog with instrumentation on and waits until it answers. */
    std::unique_ptr<ProgramUnderTest> launchInstrumented (const std::vector<std::string>& arguments = {},
                                                          const std::string& lang = "en_US.UTF-8")
    {
        port = findFreePort();
        auto program = launch (arguments, lang, { { "CV_TELEMETRY_JUCE_INSTRUMENTATION_PORT", std::to_string (port) } });
        EXPECT_TRUE (program->waitForWindow()) << program->standardError();
        EXPECT_TRUE (waitUntilServing (port)) << program->standardError();
        return program;
    }

    /** True once "/" answers on the port (a loaded machine may take seconds). */
    static bool waitUntilServing (int portToTry)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds (20);

        while (std::chrono::steady_clock::now() < deadline)
        {
            httplib::Client client ("127.0.0.1", portToTry);
            client.set_connection_timeout (0, 200000);

            if (auto result = client.Get ("/"); result && result->status == 200)
                return true;

            std::this_thread::sleep_for (std::chrono::milliseconds (25));
        }

        return false;
    }

    httplib::Result get (const std::string& path, const httplib::Headers& headers = {}) const
    {
        httplib::Client client ("127.0.0.1", port);
        client.set_read_timeout (10, 0);
        return client.Get (path, headers);
    }

    /** The body of a successful GET (fails the test otherwise). */
    std::string body (const std::string& path) const
    {
        auto result = get (path);
        EXPECT_TRUE (result) << path;

        if (! result)
            return {};

        EXPECT_EQ (result->status, 200) << path << "\n" << result->body;
        return result->body;
    }

    int port = 0;
};

} // namespace mirandel::test
