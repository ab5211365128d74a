// The application shell as the host product sees it: exit codes of a dialog
// that is ended from outside, and a run without a display.

#include "support/DialogTest.h"

#include <csignal>

using namespace mirandel::test;

namespace
{
// One launch of the dialog (its arguments and the LANG it runs under) paired with the exit code it
// must end with when it is ended from outside. Both the signal suite and the lost-display suite
// use these cases.
struct DismissalCase
{
    const char* name;
    std::vector<std::string> arguments;
    const char* lang;
    int expectedCode;
};

// The last case has the same arguments as ReturningOfflineOn and differs only in LANG. It expects
// 3 instead of 0, so the locale alone changes the expected code.
const DismissalCase dismissalCases[] = {
    { "FirstTimeUser", {}, "en_US.UTF-8", 1 },
    { "ReturningOfflineOn", { "--returning", "--offline-on" }, "en_US.UTF-8", 0 },
    { "ReturningOfflineOff", { "--returning" }, "en_US.UTF-8", 2 },
    { "ReturningWithoutOfflineChoice", { "--returning", "--offline-on" }, "es_ES.UTF-8", 3 },
};

// Googletest finds this by argument-dependent lookup and uses it to print a parameter in failure
// messages. Without it, the struct would be printed as raw bytes.
void PrintTo (const DismissalCase& c, std::ostream* os)
{
    *os << c.name;
}

class QuitRequest : public DialogTest, public ::testing::WithParamInterface<std::tuple<DismissalCase, int>>
{
};
} // namespace

// A quit the user did not ask for through the dialog must never report a
// consent they did not give: it ends like the close button.
TEST_P (QuitRequest, EndsWithTheDismissalCode)
{
    const auto& [c, signalNumber] = GetParam();
    auto program = launchDialog (c.arguments, c.lang);
    program->sendSignal (signalNumber);
    EXPECT_EQ (program->waitForExit(), c.expectedCode);
}

// Combine crosses the four cases with two signals, giving eight tests. The generated names, such
// as "FirstTimeUser_SIGTERM", must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P (Signals,
                          QuitRequest,
                          ::testing::Combine (::testing::ValuesIn (dismissalCases), ::testing::Values (SIGTERM, SIGINT)),
                          [] (const auto& p) {
                              return std::string (std::get<0> (p.param).name)
                                     + (std::get<1> (p.param) == SIGTERM ? "_SIGTERM" : "_SIGINT");
                          });

namespace
{
class DisplayLost : public DialogTest, public ::testing::WithParamInterface<DismissalCase>
{
};
} // namespace

TEST_P (DisplayLost, EndsWithTheDismissalCode)
{
    const auto& c = GetParam();
    // A server of its own, so that killing it takes away only this program's display.
    PrivateXServer ownServer;
    ProgramUnderTest program (MIRANDEL_EXECUTABLE, c.arguments, { { "DISPLAY", ownServer.display() }, { "LANG", c.lang } });
    // Asserted so that the server is killed only once a window is up. Otherwise the test would
    // measure a failed start instead of a lost display.
    ASSERT_TRUE (program.waitForWindow());
    ownServer.kill();
    EXPECT_EQ (program.waitForExit(), c.expectedCode);
}

INSTANTIATE_TEST_SUITE_P (XServerKilled,
                          DisplayLost,
                          ::testing::ValuesIn (dismissalCases),
                          [] (const auto& p) { return std::string (p.param.name); });

TEST (NoDisplay, UnsetDisplayPrintsOneLineAndExits69)
{
    ProgramUnderTest program (MIRANDEL_EXECUTABLE, {}, { { "LANG", "en_US.UTF-8" } });
    EXPECT_EQ (program.waitForExit(), 69);
    const auto text = program.standardError();
    EXPECT_NE (text.find ("DISPLAY is not set"), std::string::npos) << text;
    // Exactly one newline: the message is a single line.
    EXPECT_EQ (std::count (text.begin(), text.end(), '\n'), 1) << text;
}

TEST (NoDisplay, UnreachableServerPrintsOneLineAndExits69)
{
    // Our servers listen on Unix sockets only, so nothing answers this display
    // over TCP, whatever other tests start meanwhile.
    std::string display;
    {
        // The server lives only inside this block, so its display name is taken and then nothing
        // serves it any more.
        PrivateXServer gone;
        display = "127.0.0.1" + gone.display();
    }

    ProgramUnderTest program (MIRANDEL_EXECUTABLE, {}, { { "DISPLAY", display }, { "LANG", "en_US.UTF-8" } });
    EXPECT_EQ (program.waitForExit(), 69);
    const auto text = program.standardError();
    EXPECT_NE (text.find ("cannot connect to the X server"), std::string::npos) << text;
    // The message must name the display it tried.
    EXPECT_NE (text.find (display), std::string::npos) << text;
    EXPECT_EQ (std::count (text.begin(), text.end(), '\n'), 1) << text;
}

TEST_F (DialogTest, WindowIsCentredAndDialogSized)
{
    auto program = launchDialog ({});
    const auto g = program->geometry();
    EXPECT_EQ (g.width, 500);
    EXPECT_EQ (g.height, 709);
    // Assumes a 1280x1024 screen. x = 780 / 2 = 390, and y = 512 - 354 = 158, because integer
    // division rounds 709 / 2 down.
    EXPECT_EQ (g.x, (1280 - 500) / 2);
    EXPECT_EQ (g.y, 1024 / 2 - 709 / 2);
}

TEST_F (DialogTest, TwoLaunchesAreIndependent)
{
    // Two programs run at the same time. Ending the second first checks that each keeps its own
    // outcome: 0 for returning with offline on, 1 for a first-time user, as in the signal cases.
    auto first = launchDialog ({});
    auto second = launchDialog ({ "--returning", "--offline-on" });
    second->sendSignal (SIGTERM);
    EXPECT_EQ (second->waitForExit(), 0);
    first->sendSignal (SIGTERM);
    EXPECT_EQ (first->waitForExit(), 1);
}
