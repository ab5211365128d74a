#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace mirandel::test
{

/** A window's place on the screen. */
struct WindowGeometry
{
    int x = 0, y = 0, width = 0, height = 0;
};

/** Runs a command to completion and returns its exit status and standard output. */
struct CommandResult
{
    int status = -1;
    std::string output;
};
CommandResult runCommand (const std::vector<std::string>& args, const std::map<std::string, std::string>& environment);

/** The real program, launched with chosen arguments and environment, and
    driven like a person would: find its window, click at window-relative
    points, drag, send signals, and collect its exit status.

    The environment is exactly the one given (plus PATH), so the host's locale
    and display never leak into a test. The process is killed if a test ends
    while it still runs.
*/
class ProgramUnderTest final
{
public:
    ProgramUnderTest (const std::string& executable,
                      const std::vector<std::string>& arguments,
                      std::map<std::string, std::string> environment);
    ~ProgramUnderTest();

    ProgramUnderTest (const ProgramUnderTest&) = delete;
    ProgramUnderTest& operator= (const ProgramUnderTest&) = delete;

    pid_t pid() const { return childPid; }

    /** Waits until the program shows a window; returns false on time-out. */
    bool waitForWindow (std::chrono::milliseconds timeout = std::chrono::seconds (20));

    /** The window's current geometry (waitForWindow first). */
    WindowGeometry geometry() const;

    /** The X window id of the program's window (waitForWindow first). */
    unsigned long windowId() const { return std::stoul (window); }

    /** Moves the pointer to a window-relative point and clicks the left button. */
    void click (int x, int y) const;

    /** Presses at one window-relative point, moves to another and releases. */
    void drag (int fromX, int fromY, int toX, int toY) const;

    /** Sends a signal to the process. */
    void sendSignal (int signalNumber) const;

    /** Waits for the process to end. Returns its exit status, 128 + the signal
        number for a signal death, or nothing on time-out.
    */
    std::optional<int> waitForExit (std::chrono::milliseconds timeout = std::chrono::seconds (15));

    /** What the process wrote to its standard error so far. */
    std::string standardError() const;

private:
    std::vector<std::string> xdotool (std::vector<std::string> args) const;

    std::map<std::string, std::string> env;
    pid_t childPid = -1;
    std::optional<int> exitStatus;
    std::string window;
    std::string stderrPath;
};

} // namespace mirandel::test
