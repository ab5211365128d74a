#pragma once

#include "JuceInterfaceExplorer.h"

namespace juceInst
{

/** Starts the HTTP server of the instrumentation from its own shared library.

    The server (WebServer) is built as a library of its own, loaded only when a
    program turns instrumentation on: a program that runs without it never loads
    the HTTP library, nor the TLS libraries that library brings, whose loading
    and set-up cost every start-up several milliseconds. The library resolves
    JUCE and the explorer from the program that loads it, so that program must
    export its symbols (CMake: ENABLE_EXPORTS).
*/
class ServerLibrary final
{
public:
    /** Loads the library and calls WebServer::start with the port and explorer.
        Returns false, after one line on standard error, when the library cannot
        be loaded; the program then runs on without instrumentation.
    */
    static bool start (const juce::File& library, const char* port, JuceInterfaceExplorer* explorer);

    /** WebServer::detachExplorer, when the library was loaded; nothing otherwise. */
    static void detachExplorer();

    /** The name of the library file. */
    static const char* getFileName() noexcept;

private:
    ServerLibrary() = delete;
};

} // namespace juceInst
