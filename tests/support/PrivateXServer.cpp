#include "PrivateXServer.h"

#include <cerrno>
#include <fcntl.h>
#include <chrono>
#include <csignal>
#include <poll.h>
#include <random>
#include <thread>

#include <X11/Xlib.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace mirandel::test
{

namespace
{
/** Starts Xvfb on one display number; returns its pid and whether it came up. */
bool tryStart (int displayNumber, int screenWidth, int screenHeight, pid_t& pid)
{
    int fds[2];

    if (::pipe (fds) != 0)
        throw std::runtime_error ("pipe failed");

    const auto writeFd = std::to_string (fds[1]);
    const auto screen = std::to_string (screenWidth) + "x" + std::to_string (screenHeight) + "x24";
    std::vector<std::string> args { "Xvfb", ":" + std::to_string (displayNumber), "-displayfd", writeFd, "-screen", "0",
                                    screen, "-nolisten", "tcp", "-noreset" };
    std::vector<char*> argv;

    for (auto& a : args)
        argv.push_back (a.data());

    argv.push_back (nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init (&actions);
    posix_spawn_file_actions_addclose (&actions, fds[0]);
    posix_spawn_file_actions_addopen (&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen (&actions, 1, "/dev/null", O_WRONLY, 0);

    const auto result = posix_spawnp (&pid, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy (&actions);
    ::close (fds[1]);

    if (result != 0)
    {
        ::close (fds[0]);
        throw std::runtime_error ("cannot start Xvfb (is the xvfb package installed?)");
    }

    // Xvfb writes the display number and a line feed once it accepts clients;
    // a display in use ends it without a word.
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds (20);

    while (std::chrono::steady_clock::now() < deadline)
    {
        pollfd p { fds[0], POLLIN, 0 };

        if (::poll (&p, 1, 200) <= 0)
            continue;

        char c;

        if (::read (fds[0], &c, 1) != 1 || c == '\n')
            break;

        number += c;
    }

    ::close (fds[0]);

    if (number.empty())
    {
        ::kill (pid, SIGTERM);
        int status = 0;
        ::waitpid (pid, &status, 0);
        pid = -1;
        return false;
    }

    return true;
}
/** Xvfb reports its number a moment before every connection succeeds. */
bool waitUntilClientsConnect (const std::string& display)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds (10);

    while (std::chrono::steady_clock::now() < deadline)
    {
        if (auto* connection = XOpenDisplay (display.c_str()))
        {
            XCloseDisplay (connection);
            return true;
        }

        std::this_thread::sleep_for (std::chrono::milliseconds (10));
    }

    return false;
}
} // namespace

PrivateXServer::PrivateXServer (int screenWidth, int screenHeight)
{
    // A random display number, not the lowest free one: a server that another
    // test is shutting down could otherwise remove the socket of a new server
    // that took over its number.
    std::random_device seed;
    std::mt19937 random (seed());
    std::uniform_int_distribution<int> numbers (100, 30000);

    for (int attempt = 0; attempt < 20; ++attempt)
    {
        const auto displayNumber = numbers (random);

        if (tryStart (displayNumber, screenWidth, screenHeight, pid))
        {
            displayName = ":" + std::to_string (displayNumber);

            if (waitUntilClientsConnect (displayName))
                return;

            kill();
        }
    }

    throw std::runtime_error ("Xvfb did not start");
}

PrivateXServer::~PrivateXServer()
{
    kill();
}

void PrivateXServer::kill()
{
    if (pid <= 0)
        return;

    ::kill (pid, SIGTERM);
    int status = 0;
    ::waitpid (pid, &status, 0);
    pid = -1;
}

} // namespace mirandel::test
