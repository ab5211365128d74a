/*
 * Spawns the program under test and helper commands with posix_spawn, each with an environment
 * built only from a given map, a default PATH and the test process's sanitizer settings.
 * ProgramUnderTest sends the child's standard error to a temporary file and reads it back on
 * demand. It drives the window through xdotool, run by runCommand with the same environment so
 * that xdotool reaches the same display. waitForWindow must succeed before geometry, click or
 * drag, which use the window id it stores. waitForExit caches the reaped status, and the
 * destructor checks that cache to decide whether the child still needs killing.
 */
#include "ProgramUnderTest.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace mirandel::test
{

namespace
{
// Keeps copies of the strings next to the null-terminated char* array that posix_spawn expects for
// argv and envp; the pointers point into storage, so the object must outlive the spawn call.
struct CStrings
{
    explicit CStrings (const std::vector<std::string>& strings) : storage (strings)
    {
        for (auto& s : storage)
            pointers.push_back (s.data());

        pointers.push_back (nullptr);
    }

    std::vector<std::string> storage;
    std::vector<char*> pointers;
};

std::vector<std::string> environmentStrings (const std::map<std::string, std::string>& environment)
{
    std::vector<std::string> strings;

    // A default PATH is added only when the caller gave none, so that posix_spawnp in runCommand
    // can find xdotool.
    if (environment.count ("PATH") == 0)
        strings.push_back ("PATH=/usr/local/bin:/usr/bin:/bin");

    // A sanitized build's settings reach the program under test too.
    for (const auto* name : { "ASAN_OPTIONS", "UBSAN_OPTIONS", "TSAN_OPTIONS", "LSAN_OPTIONS" })
        if (const auto* value = std::getenv (name); value != nullptr && environment.count (name) == 0)
            strings.push_back (std::string (name) + "=" + value);

    // Caller entries come after the defaults, in the map's name order; sanitizer names the caller
    // already set were skipped above.
    for (const auto& [name, value] : environment)
        strings.push_back (name + "=" + value);

    return strings;
}

// Maps a wait status to a shell-style code: exit 3 gives 3, and death by SIGKILL (9) gives 137; a
// stopped or continued status gives no value, which runCommand turns into -1.
std::optional<int> decodeStatus (int status)
{
    if (WIFEXITED (status))
        return WEXITSTATUS (status);

    if (WIFSIGNALED (status))
        return 128 + WTERMSIG (status);

    return std::nullopt;
}
} // namespace

// Captures only standard output, through a pipe. The read loop runs until end of file, so the
// function returns only after the command closes its output, and then reaps it.
CommandResult runCommand (const std::vector<std::string>& args, const std::map<std::string, std::string>& environment)
{
    int fds[2];

    if (::pipe (fds) != 0)
        throw std::runtime_error ("pipe failed");

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init (&actions);
    // The child's stdout becomes the pipe's write end. Closing the child's copies, and the
    // parent's write end after spawning, lets the read below reach end of file.
    posix_spawn_file_actions_adddup2 (&actions, fds[1], 1);
    posix_spawn_file_actions_addclose (&actions, fds[0]);
    posix_spawn_file_actions_addclose (&actions, fds[1]);

    CStrings argv (args);
    CStrings envp (environmentStrings (environment));
    pid_t pid = -1;
    const auto spawned = posix_spawnp (&pid, args.front().c_str(), &actions, nullptr, argv.pointers.data(),
                                       envp.pointers.data());
    posix_spawn_file_actions_destroy (&actions);
    ::close (fds[1]);

    CommandResult result;

    if (spawned != 0)
    {
        ::close (fds[0]);
        throw std::runtime_error ("cannot run " + args.front());
    }

    char buffer[4096];

    for (ssize_t n; (n = ::read (fds[0], buffer, sizeof (buffer))) > 0;)
        result.output.append (buffer, static_cast<size_t> (n));

    ::close (fds[0]);
    int status = 0;
    ::waitpid (pid, &status, 0);
    result.status = decodeStatus (status).value_or (-1);
    return result;
}

// mkstemp gives the stderr file a unique name. The parent closes its descriptor after spawning,
// while the child keeps its copy as fd 2. Standard input is /dev/null, so reads from it see end of
// file at once.
ProgramUnderTest::ProgramUnderTest (const std::string& executable,
                                    const std::vector<std::string>& arguments,
                                    std::map<std::string, std::string> environment)
    : env (std::move (environment))
{
    char pathTemplate[] = "/tmp/mirandel-stderr-XXXXXX";
    const int stderrFd = ::mkstemp (pathTemplate);

    if (stderrFd < 0)
        throw std::runtime_error ("mkstemp failed");

    stderrPath = pathTemplate;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init (&actions);
    posix_spawn_file_actions_adddup2 (&actions, stderrFd, 2);
    posix_spawn_file_actions_addopen (&actions, 0, "/dev/null", O_RDONLY, 0);

    std::vector<std::string> args { executable };
    args.insert (args.end(), arguments.begin(), arguments.end());
    CStrings argv (args);
    CStrings envp (environmentStrings (env));

    // posix_spawn, not posix_spawnp: the executable path is used as given, with no PATH search.
    const auto spawned = posix_spawn (&childPid, executable.c_str(), &actions, nullptr, argv.pointers.data(),
                                      envp.pointers.data());
    posix_spawn_file_actions_destroy (&actions);
    ::close (stderrFd);

    if (spawned != 0)
        throw std::runtime_error ("cannot start " + executable);
}

ProgramUnderTest::~ProgramUnderTest()
{
    // A child that was already reaped is not signalled again. Otherwise SIGKILL and waitpid keep
    // it from outliving the test.
    if (! exitStatus.has_value() && childPid > 0)
    {
        ::kill (childPid, SIGKILL);
        int status = 0;
        ::waitpid (childPid, &status, 0);
    }

    ::unlink (stderrPath.c_str());
}

// Runs xdotool with the program's environment, so DISPLAY names the same X server, and splits its
// output into lines. The exit status is ignored, so a search that finds nothing yields an empty
// list.
std::vector<std::string> ProgramUnderTest::xdotool (std::vector<std::string> args) const
{
    args.insert (args.begin(), "xdotool");
    const auto result = runCommand (args, env);
    std::vector<std::string> lines;
    std::istringstream stream (result.output);

    for (std::string line; std::getline (stream, line);)
        lines.push_back (line);

    return lines;
}

bool ProgramUnderTest::waitForWindow (std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;

    while (std::chrono::steady_clock::now() < deadline)
    {
        // Only visible windows owned by this process count; the first id found is kept for later
        // calls.
        const auto found = xdotool ({ "search", "--onlyvisible", "--pid", std::to_string (childPid) });

        if (! found.empty())
        {
            window = found.front();

            // Mapped is not yet settled: let the program take its first
            // events (placement, focus) before a test clicks, as a person
            // could not click faster anyway.
            std::this_thread::sleep_for (std::chrono::milliseconds (150));
            return true;
        }

        // Polling for exit for 50 ms paces the loop. It also ends the loop early with false if the
        // program died before showing a window.
        if (waitForExit (std::chrono::milliseconds (50)).has_value())
            return false;
    }

    return false;
}

WindowGeometry ProgramUnderTest::geometry() const
{
    WindowGeometry g;

    // The --shell output is NAME=value lines. Lines without '=' are skipped and other names are
    // ignored, so a name that is absent leaves its field at 0.
    for (const auto& line : xdotool ({ "getwindowgeometry", "--shell", window }))
    {
        const auto eq = line.find ('=');

        if (eq == std::string::npos)
            continue;

        const auto name = line.substr (0, eq);
        const auto value = std::atoi (line.c_str() + eq + 1);

        if (name == "X")
            g.x = value;
        else if (name == "Y")
            g.y = value;
        else if (name == "WIDTH")
            g.width = value;
        else if (name == "HEIGHT")
            g.height = value;
    }

    return g;
}

void ProgramUnderTest::click (int x, int y) const
{
    xdotool ({ "mousemove", "--window", window, std::to_string (x), std::to_string (y), "click", "1" });
}

void ProgramUnderTest::drag (int fromX, int fromY, int toX, int toY) const
{
    // In steps, as a hand would move, so the program sees intermediate drags.
    xdotool ({ "mousemove", "--window", window, std::to_string (fromX), std::to_string (fromY), "mousedown", "1" });
    // Moves without --window are in screen coordinates, so the window origin is added. With
    // fromX=10, toX=50 and origin.x=100, the steps land at 120, 130, 140 and 150, and the last is
    // the target.
    const auto origin = geometry();

    for (int step = 1; step <= 4; ++step)
    {
        const auto x = origin.x + fromX + (toX - fromX) * step / 4;
        const auto y = origin.y + fromY + (toY - fromY) * step / 4;
        xdotool ({ "mousemove", std::to_string (x), std::to_string (y) });
        std::this_thread::sleep_for (std::chrono::milliseconds (30));
    }

    xdotool ({ "mouseup", "1" });
}

void ProgramUnderTest::sendSignal (int signalNumber) const
{
    ::kill (childPid, signalNumber);
}

// Reaps with WNOHANG every 10 ms until the deadline; the do loop checks at least once, even for a
// zero timeout. Once reaped, the status is cached and returned on every later call, since a pid
// can be waited for only once.
std::optional<int> ProgramUnderTest::waitForExit (std::chrono::milliseconds timeout)
{
    if (exitStatus.has_value())
        return exitStatus;

    const auto deadline = std::chrono::steady_clock::now() + timeout;

    do
    {
        int status = 0;

        if (::waitpid (childPid, &status, WNOHANG) == childPid)
        {
            exitStatus = decodeStatus (status);
            return exitStatus;
        }

        std::this_thread::sleep_for (std::chrono::milliseconds (10));
    } while (std::chrono::steady_clock::now() < deadline);

    return std::nullopt;
}

// Reads the whole file on each call, so the result includes everything written up to now, even
// while the program runs.
std::string ProgramUnderTest::standardError() const
{
    std::ifstream file (stderrPath);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace mirandel::test
