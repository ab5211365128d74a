#pragma once

#include "support/PrivateXServer.h"
#include "support/ProgramUnderTest.h"

#include <gtest/gtest.h>

#include <memory>

namespace mirandel::test
{

/** Base of the end-to-end suites: one private X server for the suite and a
    helper to launch the real program on it.
*/
class DialogTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { xServer = std::make_unique<PrivateXServer>(); }
    static void TearDownTestSuite() { xServer.reset(); }

    /** Launches the program with these arguments under a given locale. */
    static std::unique_ptr<ProgramUnderTest> launch (const std::vector<std::string>& arguments,
                                                     const std::string& lang = "en_US.UTF-8",
                                                     std::map<std::string, std::string> extraEnvironment = {})
    {
        extraEnvironment.emplace ("DISPLAY", xServer->display());
        extraEnvironment.emplace ("LANG", lang);
        return std::make_unique<ProgramUnderTest> (MIRANDEL_EXECUTABLE, arguments, std::move (extraEnvironment));
    }

    /** Launches the program and waits for its window; fails the test if none comes. */
    static std::unique_ptr<ProgramUnderTest> launchDialog (const std::vector<std::string>& arguments,
                                                           const std::string& lang = "en_US.UTF-8")
    {
        auto program = launch (arguments, lang);
        EXPECT_TRUE (program->waitForWindow()) << program->standardError();
        return program;
    }

    static inline std::unique_ptr<PrivateXServer> xServer;
};

} // namespace mirandel::test
