#pragma once

#include <string>
#include <sys/types.h>

namespace mirandel::test
{

/** A private Xvfb for one test suite, on a display number the server picks
    itself (-displayfd), so parallel runs never collide.
*/
class PrivateXServer final
{
public:
    /** Starts Xvfb with one screen of the given size; throws on failure. */
    explicit PrivateXServer (int screenWidth = 1280, int screenHeight = 1024);
    ~PrivateXServer();

    PrivateXServer (const PrivateXServer&) = delete;
    PrivateXServer& operator= (const PrivateXServer&) = delete;

    /** The DISPLAY value, such as ":7". */
    const std::string& display() const { return displayName; }

    /** Kills the server now (to test what a lost connection does). */
    void kill();

private:
    pid_t pid = -1;
    std::string displayName;
};

} // namespace mirandel::test
