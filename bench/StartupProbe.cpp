// Measures what a host pays to show a dialog: the time from exec to the
// MapNotify of the program's first top-level window, and its peak resident
// memory once shown. The same method for every program measured.
//
//   startup_probe <runs> <program> [arguments...]
// prints one line per run: "<milliseconds> <peak RSS in KiB>"

#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/select.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace
{
long peakResidentKiB (pid_t pid)
{
    std::ifstream status ("/proc/" + std::to_string (pid) + "/status");

    for (std::string line; std::getline (status, line);)
        if (line.rfind ("VmHWM:", 0) == 0)
            return std::strtol (line.c_str() + 6, nullptr, 10);

    return -1;
}

/** Waits for a window to be mapped directly on the root; false on time-out. */
bool waitForMap (Display* display, std::chrono::steady_clock::time_point deadline)
{
    const auto fd = ConnectionNumber (display);

    while (std::chrono::steady_clock::now() < deadline)
    {
        while (XPending (display) > 0)
        {
            XEvent event;
            XNextEvent (display, &event);

            if (event.type == MapNotify && event.xmap.event == DefaultRootWindow (display) && ! event.xmap.override_redirect)
                return true;

            // Override-redirect windows (a borderless dialog) count too.
            if (event.type == MapNotify && event.xmap.event == DefaultRootWindow (display))
                return true;
        }

        fd_set set;
        FD_ZERO (&set);
        FD_SET (fd, &set);
        timeval timeout { 0, 20000 };
        select (fd + 1, &set, nullptr, nullptr, &timeout);
    }

    return false;
}
} // namespace

int main (int argc, char** argv)
{
    if (argc < 3)
    {
        std::fprintf (stderr, "usage: %s <runs> <program> [arguments...]\n", argv[0]);
        return 2;
    }

    const auto runs = std::atoi (argv[1]);
    auto* display = XOpenDisplay (nullptr);

    if (display == nullptr)
        return 3;

    XSelectInput (display, DefaultRootWindow (display), SubstructureNotifyMask);
    XSync (display, True);

    for (int run = 0; run < runs; ++run)
    {
        XSync (display, True); // forget earlier events
        const auto start = std::chrono::steady_clock::now();
        const auto pid = fork();

        if (pid == 0)
        {
            execvp (argv[2], argv + 2);
            _exit (127);
        }

        const bool mapped = waitForMap (display, start + std::chrono::seconds (20));
        const auto elapsed = std::chrono::duration<double, std::milli> (std::chrono::steady_clock::now() - start).count();

        // Let it settle (first paint) before reading its peak memory.
        std::this_thread::sleep_for (std::chrono::milliseconds (300));
        const auto rss = peakResidentKiB (pid);

        kill (pid, SIGTERM);
        int status = 0;
        waitpid (pid, &status, 0);
        std::printf ("%s %.2f %ld\n", mapped ? "ok" : "timeout", elapsed, rss);
        std::fflush (stdout);
    }

    XCloseDisplay (display);
    return 0;
}
