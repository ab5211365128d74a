// Times a person's click as they see it: from launching xdotool to click at a
// point until the window's pixels change. It watches the screen itself, not
// the instrumentation, so the measure does not queue behind the load it is
// taken under. It includes xdotool's own start-up, so it is an upper bound.
//
//   click_probe <x> <y> <left> <top> <width> <height>
// prints "ok <milliseconds>" or "unchanged" after two seconds.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
constexpr auto pollInterval = std::chrono::milliseconds (1);
constexpr auto giveUpAfter = std::chrono::seconds (2);

std::vector<char> grab (Display* display, int left, int top, unsigned width, unsigned height)
{
    auto* image = XGetImage (display, DefaultRootWindow (display), left, top, width, height, AllPlanes, ZPixmap);

    if (image == nullptr)
        return {};

    std::vector<char> pixels (image->data, image->data + image->bytes_per_line * image->height);
    XDestroyImage (image);
    return pixels;
}

pid_t launchClick (int x, int y)
{
    const auto xText = std::to_string (x), yText = std::to_string (y);
    const auto pid = fork();

    if (pid == 0)
    {
        execlp ("xdotool", "xdotool", "mousemove", xText.c_str(), yText.c_str(), "click", "1", nullptr);
        _exit (127);
    }

    return pid;
}
} // namespace

int main (int argc, char** argv)
{
    if (argc != 7)
    {
        std::fprintf (stderr, "usage: %s <x> <y> <left> <top> <width> <height>\n", argv[0]);
        return 2;
    }

    const int x = std::atoi (argv[1]), y = std::atoi (argv[2]);
    const int left = std::atoi (argv[3]), top = std::atoi (argv[4]);
    const auto width = static_cast<unsigned> (std::atoi (argv[5])), height = static_cast<unsigned> (std::atoi (argv[6]));

    auto* display = XOpenDisplay (nullptr);

    if (display == nullptr)
        return 1;

    const auto before = grab (display, left, top, width, height);
    const auto start = std::chrono::steady_clock::now();
    const auto clicker = launchClick (x, y);
    bool changed = false;

    while (std::chrono::steady_clock::now() - start < giveUpAfter)
    {
        if (grab (display, left, top, width, height) != before)
        {
            changed = true;
            break;
        }

        std::this_thread::sleep_for (pollInterval);
    }

    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    waitpid (clicker, nullptr, 0);
    XCloseDisplay (display);

    if (! changed)
    {
        std::puts ("unchanged");
        return 1;
    }

    std::printf ("ok %.2f\n", elapsed.count());
    return 0;
}
