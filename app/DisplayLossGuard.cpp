#include "DisplayLossGuard.h"

#include <atomic>
#include <dlfcn.h>
#include <unistd.h>

namespace cv::mirandel
{

namespace
{
std::atomic<int> exitCodeOnLoss { 1 };

using IOErrorHandler = int (*) (void*);
using SetIOErrorHandler = IOErrorHandler (*) (IOErrorHandler);

extern "C" int onDisplayLost (void*)
{
    // Nothing else can run once the connection is gone: leave now, with the answer.
    ::_exit (exitCodeOnLoss.load());
}

SetIOErrorHandler findSetter()
{
    // JUCE loads Xlib at run time; reuse the copy it opened.
    if (auto* xlib = ::dlopen ("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD))
    {
        auto* setter = reinterpret_cast<SetIOErrorHandler> (::dlsym (xlib, "XSetIOErrorHandler"));
        ::dlclose (xlib);
        return setter;
    }

    return nullptr;
}
} // namespace

DisplayLossGuard::DisplayLossGuard()
{
    if (auto* setter = findSetter())
        setter (onDisplayLost);
}

// The handler stays installed: the connection can still break while JUCE
// shuts down, and the process must then still end with its answer.
DisplayLossGuard::~DisplayLossGuard() = default;

void DisplayLossGuard::setExitCode (int code) noexcept
{
    exitCodeOnLoss = code;
}

} // namespace cv::mirandel
