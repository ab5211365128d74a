// The dialog as a person uses it: the real program on a private X server,
// clicked with xdotool at the places its controls occupy, ending with the
// exit code the host reads.

#include "support/DialogLayout.h"
#include "support/DialogTest.h"
#include "support/WindowCapture.h"

#include <thread>

using namespace mirandel::test;

namespace
{
// Pairs the LANG value the program is launched with and the language name DialogLayout expects, so
// the reference layout matches what the program shows.
struct Locale
{
    const char* lang;     // what the environment says
    const char* language; // the display language it reads as
};

constexpr Locale english { "en_US.UTF-8", "en-US" };
constexpr Locale french { "fr_FR.UTF-8", "fr-FR" };
constexpr Locale german { "de_DE.UTF-8", "de-DE" };
constexpr Locale spanish { "es_ES.UTF-8", "es-ES" };

// One run of the dialog from start to exit: its command-line arguments, its locale, the components
// clicked in order, and the exit code the process must end with.
struct ExitCase
{
    const char* name;
    std::vector<std::string> arguments;
    Locale locale;
    std::vector<std::string> clicks; // component IDs, in order
    int expectedCode;
};

// Google Test picks this overload to print a parameter, so failure messages show the case name
// instead of a byte dump of the struct.
void PrintTo (const ExitCase& c, std::ostream* os)
{
    *os << c.name;
}

// Each clicked ID is resolved through DialogLayout, so an ID must be visible on the page the
// earlier clicks reached; the offline tickbox, for example, comes only after Customize or the
// preferences menu button.
const ExitCase exitCases[] = {
    { "PrimaryEnglish", {}, english, { "Mirandel.AllowAllButton" }, 0 },
    { "PrimarySpanish", {}, spanish, { "Mirandel.AllowAllButton" }, 3 },
    { "PrimaryFrench", {}, french, { "Mirandel.AllowAllButton" }, 0 },
    { "AllowSelectionSwitchedOn", {}, english,
      { "Mirandel.CustomizeButton", "Mirandel.Preferences.OfflineTickbox", "Mirandel.AllowSelectionButton" }, 0 },
    { "AllowSelectionSwitchedOff", {}, english, { "Mirandel.CustomizeButton", "Mirandel.AllowSelectionButton" }, 2 },
    { "AllowSelectionStartedOn", { "--offline-on" }, english, { "Mirandel.CustomizeButton", "Mirandel.AllowSelectionButton" }, 0 },
    { "AllowSelectionSwitchedOffAgain", { "--offline-on" }, german,
      { "Mirandel.PreferencesMenuButton", "Mirandel.Preferences.OfflineTickbox", "Mirandel.AllowSelectionButton" }, 2 },
    { "OnlineSwitchCannotBeTurnedOff", {}, english,
      { "Mirandel.CustomizeButton", "Mirandel.Preferences.OnlineTickbox", "Mirandel.AllowSelectionButton" }, 2 },
    { "RefuseAndQuit", {}, english, { "Mirandel.DenyAndAbortButton" }, 1 },
    { "RefuseAndQuitSpanish", {}, spanish, { "Mirandel.DenyAndAbortButton" }, 1 },
    { "CloseFirstTime", { "--offline-on" }, english, { "Mirandel.CloseButton" }, 1 },
    { "CloseReturningWithoutOfflineChoice", { "--returning", "--offline-on" }, spanish, { "Mirandel.CloseButton" }, 3 },
    { "CloseReturningOfflineOn", { "--returning", "--offline-on" }, english, { "Mirandel.CloseButton" }, 0 },
    { "CloseReturningOfflineOff", { "--returning" }, french, { "Mirandel.CloseButton" }, 2 },
    { "CloseAfterSwitchingOfflineOffKeepsTheSetting", { "--returning", "--offline-on" }, english,
      { "Mirandel.CustomizeButton", "Mirandel.Preferences.OfflineTickbox", "Mirandel.CloseButton" }, 0 },
    { "CloseAfterVisitingEveryPage", {}, german,
      { "Mirandel.DetailsMenuItem", "Mirandel.PreferencesMenuButton", "Mirandel.ConsentMenuButton", "Mirandel.CloseButton" }, 1 },
};

class ExitCodes : public DialogTest, public ::testing::WithParamInterface<ExitCase>
{
};
} // namespace

TEST_P (ExitCodes, ClickedLikeAPerson)
{
    const auto& c = GetParam();
    // Built from the same arguments and language as the launch, so the centres it reports are
    // where the running window draws those components.
    const DialogLayout layout (c.arguments, c.locale.language);
    auto program = launchDialog (c.arguments, c.locale.lang);

    // Clicks are sent one at a time in list order; the last one is expected to end the program,
    // whose code waitForExit then reads.
    for (const auto& id : c.clicks)
    {
        const auto at = layout.centreOf (id);
        program->click (at.x, at.y);
    }

    // Standard error is added to the failure message, so a wrong code shows what the program
    // printed.
    EXPECT_EQ (program->waitForExit(), c.expectedCode) << program->standardError();
}

// The name generator turns each case's name into the test name, so names may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P (EveryEnding, ExitCodes, ::testing::ValuesIn (exitCases),
                          [] (const auto& p) { return std::string (p.param.name); });

namespace
{
class Languages : public DialogTest, public ::testing::WithParamInterface<Locale>
{
};

void PrintTo (const Locale& l, std::ostream* os)
{
    *os << l.language;
}
} // namespace

TEST_P (Languages, WindowShowsTheDialogInTheSystemLanguage)
{
    const auto& locale = GetParam();
    auto program = launchDialog ({}, locale.lang);
    // Let the first paint reach the server.
    std::this_thread::sleep_for (std::chrono::milliseconds (300));
    const auto shown = captureWindow (xServer->display(), program->windowId());
    // The capture must be exactly the window's size, or the pixel comparisons below would compare
    // images that do not line up.
    ASSERT_EQ (shown.getBounds(), juce::Rectangle<int> (0, 0, 500, 709));
    savePng (shown, juce::File::getCurrentWorkingDirectory().getChildFile (std::string ("consent-") + locale.language + ".png"));

    // A 4-pixel frame is left out on every side: 500 - 8 = 492 and 709 - 8 = 701.
    const auto interior = juce::Rectangle<int> (4, 4, 492, 701);
    const auto expected = DialogLayout ({}, locale.language).render();
    // Fewer than 0.1% of the interior pixels may differ from the reference drawing for the same
    // language.
    EXPECT_LT (differingPixelShare (shown, expected, interior, 8), 0.001);

    // For the other languages the window must also differ from the English drawing by more than
    // 1%, so the first check cannot pass with English text on screen.
    if (std::string (locale.language) != "en-US")
    {
        EXPECT_GT (differingPixelShare (shown, DialogLayout ({}, "en-US").render(), interior, 8), 0.01);
    }
}

// Test names are the first two letters of the language: en, fr and de.
INSTANTIATE_TEST_SUITE_P (ThreeLanguages, Languages, ::testing::Values (english, french, german),
                          [] (const auto& p) { return std::string (p.param.language).substr (0, 2); });

namespace
{
struct PlacementCase
{
    const char* name;
    std::vector<std::string> arguments;
    int x, y;
};

void PrintTo (const PlacementCase& c, std::ostream* os)
{
    *os << c.name;
}

class Placement : public DialogTest, public ::testing::WithParamInterface<PlacementCase>
{
};
} // namespace

// The private server's screen is 1280×1024 and has no panels.
TEST_P (Placement, WindowGoesWhereTheHostAsked)
{
    // The centre (640, 512) less half the window gives 390 and 158. The point (1270, 1020) gives
    // (1020, 666), which is pushed back to 1280 - 500 = 780 and 1024 - 709 = 315. The point (-0,
    // 3) gives negative corners, which are raised to (0, 0).
    const auto& c = GetParam();
    auto program = launchDialog (c.arguments);
    const auto g = program->geometry();
    EXPECT_EQ (g.x, c.x);
    EXPECT_EQ (g.y, c.y);
    EXPECT_EQ (g.width, 500);
    EXPECT_EQ (g.height, 709);
}

// A case with only --xpos, or with a point off the screen, falls back to the centred 390, 158.
INSTANTIATE_TEST_SUITE_P (
    Positions, Placement,
    ::testing::Values (PlacementCase { "CentredByDefault", {}, 390, 158 },
                       PlacementCase { "CentredOnThePoint", { "--xpos", "400", "--ypos", "420" }, 150, 66 },
                       PlacementCase { "PushedInsideNearTheCorner", { "--xpos", "1270", "--ypos", "1020" }, 780, 315 },
                       PlacementCase { "PushedInsideNearTheOrigin", { "--xpos", "-0", "--ypos", "3" }, 0, 0 },
                       PlacementCase { "CentredWhenOutsideEveryDisplay", { "--xpos", "5000", "--ypos", "5000" }, 390, 158 },
                       PlacementCase { "CentredWithOnlyOneCoordinate", { "--xpos", "100" }, 390, 158 }),
    [] (const auto& p) { return std::string (p.param.name); });

// The logo works as a handle for the window, while a drag on the page content must not move it;
// either way the window keeps answering clicks.
TEST_F (DialogTest, DraggingTheLogoMovesTheWindowButNotThePages)
{
    const DialogLayout layout ({}, "en-US");
    auto program = launchDialog ({});
    const auto start = program->geometry();
    const auto logo = layout.logoBounds().getCentre();

    program->drag (logo.x, logo.y, logo.x + 120, logo.y + 60);
    // Gives the move time to take effect before the geometry is read again.
    std::this_thread::sleep_for (std::chrono::milliseconds (200));
    const auto moved = program->geometry();
    // The window must move by exactly the drag offset, 120 right and 60 down.
    EXPECT_EQ (moved.x, start.x + 120);
    EXPECT_EQ (moved.y, start.y + 60);

    // A drag that starts on the Consent page's text leaves the window alone.
    program->drag (250, 300, 150, 250);
    std::this_thread::sleep_for (std::chrono::milliseconds (200));
    const auto after = program->geometry();
    EXPECT_EQ (after.x, moved.x);
    EXPECT_EQ (after.y, moved.y);

    // The window still answers.
    const auto close = layout.centreOf ("Mirandel.CloseButton");
    program->click (close.x, close.y);
    // Close on a first showing ends with 1, as in the CloseFirstTime case.
    EXPECT_EQ (program->waitForExit(), 1);
}
