/*
 * Loads the server shared library at run time with dlopen and looks up its two C entry points. It
 * keeps the detach function and starts the server through the start function. On any failure it
 * prints a reason to stderr and returns false, and detachExplorer does nothing until a start has
 * succeeded.
 */
#include "juceInst/ServerLibrary.h"

#include "ServerEntryPoints.h"

#include <cstdio>
#include <dlfcn.h>

namespace juceInst
{

namespace
{
// Set once on the message thread by start, read there by detachExplorer.
JuceInstDetachExplorer detachFunction = nullptr;

void reportFailure (const juce::String& why)
{
    std::fprintf (stderr, "juceInst: instrumentation not started: %s\n", why.toRawUTF8());
}
} // namespace

bool ServerLibrary::start (const juce::File& library, const char* port, JuceInterfaceExplorer* explorer)
{
    // Never unloaded: the server's threads and state live until the process ends.
    auto* handle = ::dlopen (library.getFullPathName().toRawUTF8(), RTLD_NOW | RTLD_LOCAL);

    if (handle == nullptr)
    {
        const auto* error = ::dlerror();
        // dlerror can return null, and the path is printed instead.
        reportFailure (error != nullptr ? juce::String (error) : library.getFullPathName());
        return false;
    }

    auto startFunction = reinterpret_cast<JuceInstStartServer> (::dlsym (handle, "juceInstStartServer"));
    auto detach = reinterpret_cast<JuceInstDetachExplorer> (::dlsym (handle, "juceInstDetachExplorer"));

    if (startFunction == nullptr || detach == nullptr)
    {
        reportFailure (library.getFullPathName() + " is not the instrumentation server");
        return false;
    }

    // This is stored only once both symbols resolve, so detachExplorer never calls into a library
    // that failed to load.
    detachFunction = detach;
    startFunction (port, explorer);
    return true;
}

void ServerLibrary::detachExplorer()
{
    if (detachFunction != nullptr)
        detachFunction();
}

const char* ServerLibrary::getFileName() noexcept
{
    return "libjuceInstServer.so";
}

} // namespace juceInst
