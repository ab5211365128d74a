#include "BrowserLauncher.h"

#include <spawn.h>
#include <sys/types.h>

extern char** environ;

namespace cv::mirandel::components
{

namespace
{
// The same candidates, in the same order, as JUCE's own launcher. The address
// is the shell's first argument, never part of the command text.
constexpr const char* openCommand = "xdg-open \"$1\" || /etc/alternatives/x-www-browser \"$1\" || firefox \"$1\" "
                                    "|| mozilla \"$1\" || google-chrome \"$1\" || chromium-browser \"$1\" "
                                    "|| opera \"$1\" || konqueror \"$1\"";
constexpr int firstInheritedDescriptor = 3;
} // namespace

bool openInBrowser (const juce::String& address)
{
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;

    if (posix_spawn_file_actions_init (&actions) != 0)
        return false;

    if (posix_spawnattr_init (&attributes) != 0)
    {
        posix_spawn_file_actions_destroy (&actions);
        return false;
    }

    // Only standard input, output and error reach the browser; like JUCE's
    // launcher, it runs in a session of its own.
    posix_spawn_file_actions_addclosefrom_np (&actions, firstInheritedDescriptor);
    posix_spawnattr_setflags (&attributes, POSIX_SPAWN_SETSID);

    const auto trimmed = address.trim();
    char* const argv[] = { const_cast<char*> ("/bin/sh"), const_cast<char*> ("-c"), const_cast<char*> (openCommand),
                           const_cast<char*> ("sh"), const_cast<char*> (trimmed.toRawUTF8()), nullptr };
    pid_t child = 0;
    const auto started = posix_spawn (&child, "/bin/sh", &actions, &attributes, argv, environ) == 0;

    posix_spawnattr_destroy (&attributes);
    posix_spawn_file_actions_destroy (&actions);
    return started;
}

} // namespace cv::mirandel::components
