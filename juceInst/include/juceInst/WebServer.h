#pragma once

#include "JuceInterfaceExplorer.h"

#include <atomic>
#include <memory>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace httplib
{
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace juceInst
{

/** The HTTP front end of the instrumentation: GET routes through which a UI
    test reads the live interface and drives it (see the text at "/").

    One per process. It listens on the loopback interface only and refuses
    requests that name a foreign host or come from a foreign web page, so
    only programs on this machine can drive the dialog.
*/
class WebServer final
{
public:
    /** The process-wide server, created on first use. */
    static WebServer& getInstance();

    WebServer();

    /** Stops listening; at process exit it does not wait for idle connections. */
    ~WebServer();

    /** Starts listening on the port given as decimal text, on a thread of its
        own, and returns at once. Only the first call has any effect. A port
        that cannot be bound is reported on standard error.
    */
    void start (const char* port, JuceInterfaceExplorer* explorer);

    /** Stops listening and waits for the listening thread. */
    void stop();

    /** Takes the explorer away: no request reaches it afterwards. Requests
        waiting for it answer OperationFailed at once. Call on the message
        thread before destroying the explorer.
    */
    void detachExplorer();

    /** The exact text of the "/" route. */
    static const std::string& getHelpText();

private:
    struct Routes;

    /** Everything the request handlers use. At exit it is let go rather than
        destroyed when workers still hold idle connections, so that no handler
        ever touches a destroyed object.
    */
    struct State;

    std::unique_ptr<State> state;
    std::thread serverThread;

    JUCE_DECLARE_NON_COPYABLE (WebServer)
};

} // namespace juceInst
