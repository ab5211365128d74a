// The instrumentation server of the real program, driven over HTTP as a UI
// test client would.

#include "support/DialogLayout.h"
#include "support/InstrumentedDialog.h"
#include "juceInst/WebServer.h"

#include <csignal>
#include <juce_graphics/juce_graphics.h>
#include <unistd.h>

using namespace mirandel::test;

namespace
{
// Error pages are compared byte for byte, so each constant is the whole body the server sends: a
// bare 404, a 404 naming a missing component, a 400 for an operation on the wrong component type,
// and a 400 for an out-of-range value.
constexpr const char* notFound61 = "<html><head></head><body><h1>404 Not Found</h1></body></html>";
constexpr const char* doesNotExist92
    = "<html><head></head><body><h1>404 Not Found</h1><p>Component does not exist</p></body></html>";
constexpr const char* wrongType117 = "<html><head></head><body><h1>400 Bad Request</h1><p>Operation does not apply to "
                                     "this component type</p></body></html>";
constexpr const char* invalidRange83 = "<html><head></head><body><h1>400 Bad Request</h1><p>Invalid range</p></body></html>";

// Bodies arrive as UTF-8 bytes; juce::parseXML returns nullptr when the text is not well-formed
// XML.
std::unique_ptr<juce::XmlElement> parse (const std::string& text)
{
    return juce::parseXML (juce::String::fromUTF8 (text.c_str()));
}

// Depth-first search that tests an element before its children, so it returns the first match in
// document order, or nullptr when no element carries that JuceID.
juce::XmlElement* findByJuceID (juce::XmlElement& root, const juce::String& id)
{
    if (root.getStringAttribute ("JuceID") == id)
        return &root;

    for (auto* child : root.getChildIterator())
        if (auto* found = findByJuceID (*child, id))
            return found;

    return nullptr;
}

/** The viewport that holds the Details page: the one around the expanders. */
juce::XmlElement* findDetailsViewport (juce::XmlElement& root)
{
    // A ViewPort qualifies only when the legal statement sits somewhere inside it. Because an
    // element is tested before its children, the outermost such viewport is returned.
    if (root.hasTagName ("ViewPort") && findByJuceID (root, "Mirandel.Details.LegalStatement") != nullptr)
        return &root;

    for (auto* child : root.getChildIterator())
        if (auto* found = findDetailsViewport (*child))
            return found;

    return nullptr;
}

class Instrumentation : public InstrumentedDialog
{
protected:
    // Each test gets its own freshly launched instrumented program, so a click that ends the
    // dialog in one test cannot reach the next.
    void SetUp() override { program = launchInstrumented(); }

    // ASSERT_TRUE inside this helper returns only from the helper. A missing response therefore
    // still lets the caller's remaining checks run, and each check is tagged with its path.
    void expectPage (const std::string& path, int status, const char* page)
    {
        auto result = get (path);
        ASSERT_TRUE (result) << path;
        EXPECT_EQ (result->status, status) << path;
        EXPECT_EQ (result->get_header_value ("Content-Type"), "text/html") << path;
        EXPECT_EQ (result->body, page) << path;
    }

    std::unique_ptr<ProgramUnderTest> program;
};
} // namespace

// The served text must equal the library's own help text and also match a fixed size, line count
// and first line. An edit to the text therefore fails here, even though both sides of the first
// comparison would change together.
TEST_F (Instrumentation, HelpTextIsExact)
{
    auto result = get ("/");
    ASSERT_TRUE (result);
    EXPECT_EQ (result->status, 200);
    EXPECT_EQ (result->get_header_value ("Content-Type"), "text/plain");
    EXPECT_EQ (result->body.size(), 1075u);
    EXPECT_EQ (result->body, juceInst::WebServer::getHelpText());
    EXPECT_EQ (result->body.back(), '\n');
    EXPECT_EQ (std::count (result->body.begin(), result->body.end(), '\n'), 21);
    EXPECT_NE (result->body.find ("\n\nPort override: "), std::string::npos);
    EXPECT_EQ (result->body.substr (0, 51), "/interface_state[?exploreClosedTrees=<true|false>]\n");
}

TEST_F (Instrumentation, ErrorPages)
{
    // An exploration comes first because a JID is unknown until one has run. Without it, JID
    // requests would fail for that reason rather than for the one each case tests.
    body ("/interface_state");

    expectPage ("/button/click", 404, notFound61);
    // An unknown JID gets the bare 404, and so does CID=-1. CID=999999 and CID=-5 reach the lookup
    // and are reported as a missing component.
    expectPage ("/button/click?JID=Nobody.Knows", 404, notFound61);
    expectPage ("/button/click?CID=-1", 404, notFound61);
    expectPage ("/button/click?CID=999999", 404, doesNotExist92);
    expectPage ("/button/click?CID=-5", 404, doesNotExist92); // sign-extended: a huge ID
    expectPage ("/slider/setValue?JID=Mirandel.AllowAllButton&value=1", 400, wrongType117);
    expectPage ("/label/setText?JID=Mirandel.AllowAllButton&text=x", 400, wrongType117);
    expectPage ("/trigger/action?JID=Mirandel.AllowAllButton&action=click", 404, notFound61);
    expectPage ("/trigger/action?CID=0", 404, notFound61);
    expectPage ("/viewport/setPosition?CID=0&x=1", 404, notFound61);
    expectPage ("/slider/setMaxValue?CID=0", 404, notFound61);
    expectPage ("/combobox/select?CID=0", 404, notFound61);
    expectPage ("/tree/open", 404, notFound61);
    expectPage ("/tree/select?TVIID=0", 404, doesNotExist92); // the dialog has no trees

    // The Details viewport is found by its content and its ControlID is read from the description,
    // so the check does not depend on how IDs are numbered.
    auto description = parse (body ("/interface_state"));
    auto* viewport = findDetailsViewport (*description);
    ASSERT_NE (viewport, nullptr);
    const auto viewportID = viewport->getStringAttribute ("ControlID").toStdString();
    // A vertical position of 99999 lies far beyond the Details content, so the range check refuses
    // it with 400.
    expectPage ("/viewport/setPosition?CID=" + viewportID + "&x=0&y=99999", 400, invalidRange83);
}

// A successful operation answers 200 with an empty text/plain body, unlike the text/html error
// pages.
TEST_F (Instrumentation, SuccessIsAnEmptyPlainText200)
{
    body ("/interface_state");
    auto result = get ("/button/click?JID=Mirandel.DetailsMenuItem");
    ASSERT_TRUE (result);
    EXPECT_EQ (result->status, 200);
    EXPECT_EQ (result->get_header_value ("Content-Type"), "text/plain");
    EXPECT_TRUE (result->body.empty());
}

TEST_F (Instrumentation, UnconvertibleValuesEndWithStatus500)
{
    body ("/interface_state");

    // Each path carries a value that does not convert: letters or nothing where a number is due, a
    // CID beyond the range the server reads, a non-numeric slider value or y, and a tree selection
    // with no item ID. The dialog must still be running 200 ms later.
    for (const auto* path : { "/button/click?CID=abc", "/button/click?CID=", "/button/click?CID=99999999999",
                              "/slider/setValue?JID=Mirandel.AllowAllButton&value=x",
                              "/tree/select?deselectOthers=true", "/viewport/setPosition?CID=0&x=1&y=z" })
    {
        auto result = get (path);
        ASSERT_TRUE (result) << path;
        EXPECT_EQ (result->status, 500) << path;
        // The failure is reported through an EXCEPTION_WHAT header with an empty body, rather than
        // as an HTML page.
        EXPECT_TRUE (result->has_header ("EXCEPTION_WHAT")) << path;
        EXPECT_TRUE (result->body.empty()) << path;
    }

    // None of them clicked anything: the dialog is still there and answers.
    EXPECT_FALSE (program->waitForExit (std::chrono::milliseconds (200)).has_value());
}

TEST_F (Instrumentation, ComponentAddressing)
{
    // A JID is unknown until an exploration has seen it.
    auto early = get ("/button/click?JID=Mirandel.DetailsMenuItem");
    ASSERT_TRUE (early);
    // Before any exploration the bare 404 page is returned, not the missing-component one.
    EXPECT_EQ (early->body, notFound61);

    const auto whole = body ("/interface_state");
    // CID=-2 addresses the whole tree, giving the same description as no CID at all.
    EXPECT_EQ (body ("/interface_state?CID=-2"), whole);

    // "12abc" reads as 12; JID wins over CID.
    EXPECT_EQ (body ("/interface_state?CID=12abc"), body ("/interface_state?CID=12"));
    auto root = parse (whole);
    // The CloseButton's ControlID is sent alongside the DetailsMenuItem JID. The description that
    // comes back is of the JID's component, and its first child is that component itself.
    const auto closeID = findByJuceID (*root, "Mirandel.CloseButton")->getStringAttribute ("ControlID").toStdString();
    auto byJid = parse (body ("/interface_state?JID=Mirandel.DetailsMenuItem&CID=" + closeID));
    EXPECT_EQ (byJid->getChildElement (0)->getStringAttribute ("JuceID"), "Mirandel.DetailsMenuItem");

    // An unknown JID on the description route explores, then does not exist.
    auto unknown = get ("/interface_state?JID=No.Such.Thing");
    ASSERT_TRUE (unknown);
    EXPECT_EQ (unknown->status, 404);
    EXPECT_EQ (unknown->body, doesNotExist92);
}

TEST_F (Instrumentation, FlagsCountOnlyWhenExactlyTrue)
{
    // Only the exact lowercase value true sets the flag, which leaves the description with no
    // children. Every other spelling, including 1 and an empty value, leaves one child.
    EXPECT_EQ (parse (body ("/interface_state?activeMenu=true"))->getNumChildElements(), 0);

    for (const auto* value : { "True", "TRUE", "1", "yes", "" })
        EXPECT_EQ (parse (body (std::string ("/interface_state?activeMenu=") + value))->getNumChildElements(), 1) << value;
}

// The body is an XML declaration, a blank line and one element, all with CRLF line endings,
// carrying the pid of the launched process.
TEST_F (Instrumentation, ProcessInformation)
{
    auto result = get ("/process_information");
    ASSERT_TRUE (result);
    EXPECT_EQ (result->get_header_value ("Content-Type"), "text/xml");
    EXPECT_EQ (result->body, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<ProcessInformation processId=\""
                                 + std::to_string (program->pid()) + "\"/>\r\n");
}

TEST_F (Instrumentation, UnknownPathsAndHead)
{
    // Paths must match exactly: a trailing slash or a change of letter case makes an unknown path.
    // Such a path is answered with 404 and an empty body, unlike the HTML 404 of a known route.
    for (const auto* path : { "/nope", "/button/click/", "/Button/Click", "/interface_state/" })
    {
        auto result = get (path);
        ASSERT_TRUE (result) << path;
        EXPECT_EQ (result->status, 404) << path;
        EXPECT_TRUE (result->body.empty()) << path;
    }

    // A HEAD request is sent through a client of its own; the help route answers it with 200 and
    // no body.
    httplib::Client client ("127.0.0.1", port);
    auto head = client.Head ("/");
    ASSERT_TRUE (head);
    EXPECT_EQ (head->status, 200);
    EXPECT_TRUE (head->body.empty());
}

TEST_F (Instrumentation, ClickingTheMainButtonEndsTheDialog)
{
    body ("/interface_state");
    // The click is answered with an empty body, and the dialog then exits with 0.
    EXPECT_EQ (body ("/button/click?JID=Mirandel.AllowAllButton"), "");
    EXPECT_EQ (program->waitForExit(), 0) << program->standardError();
}

TEST_F (Instrumentation, CustomizeShowsThePreferencesAndASelectionIsReturned)
{
    body ("/interface_state");
    body ("/button/click?JID=Mirandel.CustomizeButton");
    auto root = parse (body ("/interface_state"));
    // Customize switches to the Preferences page. Its offline tickbox and the Allow Selection
    // button are showing, while the Consent page's privacy policy button is not.
    EXPECT_EQ (findByJuceID (*root, "Mirandel.Preferences.OfflineTickbox")->getStringAttribute ("IsShowing"), "true");
    EXPECT_EQ (findByJuceID (*root, "Mirandel.Consent.PrivacyPolicyButton")->getStringAttribute ("IsShowing"), "false");
    EXPECT_EQ (findByJuceID (*root, "Mirandel.AllowSelectionButton")->getStringAttribute ("IsShowing"), "true");

    // Clicking a tickbox through the server toggles it, and the new ToggleState shows in the next
    // description.
    body ("/button/click?JID=Mirandel.Preferences.OfflineTickbox");
    auto after = parse (body ("/interface_state"));
    EXPECT_EQ (findByJuceID (*after, "Mirandel.Preferences.OfflineTickbox")->getStringAttribute ("ToggleState"), "true");

    body ("/button/click?JID=Mirandel.AllowSelectionButton");
    // Allowing the selection with offline switched on ends with 0, the same code as the
    // AllowSelectionSwitchedOn click case.
    EXPECT_EQ (program->waitForExit(), 0);
}

TEST_F (Instrumentation, ScrollingTheDetails)
{
    body ("/interface_state");
    // The privacy policy button opens the Details page, which selects its menu item and scrolls to
    // the legal statement.
    body ("/button/click?JID=Mirandel.Consent.PrivacyPolicyButton");
    auto root = parse (body ("/interface_state"));
    auto* viewport = findDetailsViewport (*root);
    ASSERT_NE (viewport, nullptr);
    EXPECT_EQ (findByJuceID (*root, "Mirandel.DetailsMenuItem")->getStringAttribute ("ToggleState"), "true");
    EXPECT_EQ (viewport->getStringAttribute ("ViewPositionY"), "72"); // the legal statement's top
    const auto id = viewport->getStringAttribute ("ControlID").toStdString();

    // The new position is read back through a description of the viewport alone, whose first child
    // element is the viewport.
    EXPECT_EQ (body ("/viewport/setPosition?CID=" + id + "&x=0&y=300"), "");
    EXPECT_EQ (parse (body ("/interface_state?CID=" + id))->getChildElement (0)->getStringAttribute ("ViewPositionY"), "300");
}

TEST_F (Instrumentation, SnapshotOfTheWindow)
{
    auto root = parse (body ("/interface_state"));
    // The window is taken as the first child of the first child of the description root.
    const auto windowID = root->getChildElement (0)->getChildElement (0)->getStringAttribute ("ControlID").toStdString();
    auto result = get ("/component/snapshot?CID=" + windowID);
    ASSERT_TRUE (result);
    EXPECT_EQ (result->status, 200);
    EXPECT_EQ (result->get_header_value ("Content-Type"), "image/png");
    ASSERT_GT (result->body.size(), 8u);
    EXPECT_EQ (result->body.substr (0, 8), std::string ("\x89PNG\r\n\x1a\n", 8));

    // With false, MemoryInputStream reads the body's bytes in place without copying them, so
    // result must outlive the stream, as it does here.
    juce::MemoryInputStream in (result->body.data(), result->body.size(), false);
    EXPECT_EQ (juce::PNGImageFormat().decodeImage (in).getBounds(), juce::Rectangle<int> (0, 0, 500, 709));
}

TEST_F (Instrumentation, RepresentationPageLinksTheWindowSnapshot)
{
    auto result = get ("/interface_representation");
    ASSERT_TRUE (result);
    EXPECT_EQ (result->get_header_value ("Content-Type"), "text/html");
    auto page = parse (result->body);
    ASSERT_NE (page, nullptr);
    // The page's first body element is the window's div. Its background is that window's snapshot,
    // fetched by CID through a relative URL.
    auto* windowDiv = page->getChildByName ("body")->getChildElement (0);
    EXPECT_TRUE (windowDiv->getStringAttribute ("style").contains ("background-image: url('component/snapshot?CID="));
}

TEST_F (Instrumentation, ForeignHostsAndOriginsAreRefused)
{
    body ("/interface_state");

    struct Case
    {
        const char* header;
        std::string value;
        bool accepted;
    };

    const Case cases[] = {
        { "Host", "evil.example", false },
        { "Host", "evil.example:" + std::to_string (port), false },
        { "Host", "127.0.0.2", false },
        { "Host", "localhost:" + std::to_string (port), true },
        { "Host", "LOCALHOST", true },
        { "Host", "[::1]:" + std::to_string (port), true },
        { "Origin", "http://evil.example", false },
        { "Origin", "null", false },
        { "Origin", "http://127.0.0.1:" + std::to_string (port + 1), false },
        { "Origin", "http://127.0.0.1:" + std::to_string (port), true },
        { "Origin", "http://localhost:" + std::to_string (port), true },
    };

    for (const auto& c : cases)
    {
        // The Details menu item only changes the page, so each accepted request leaves the dialog
        // running for the next case.
        auto result = get ("/button/click?JID=Mirandel.DetailsMenuItem", { { c.header, c.value } });
        ASSERT_TRUE (result) << c.header << ": " << c.value;
        EXPECT_EQ (result->status, c.accepted ? 200 : 403) << c.header << ": " << c.value;
    }

    // A refused click clicks nothing.
    auto refused = get ("/button/click?JID=Mirandel.AllowAllButton", { { "Host", "evil.example" } });
    // The refusal comes as a text/html page and the button is not pressed: the dialog is still
    // running 300 ms later, and the same click without the foreign Host then ends it with 0.
    ASSERT_TRUE (refused);
    EXPECT_EQ (refused->status, 403);
    EXPECT_EQ (refused->get_header_value ("Content-Type"), "text/html");
    EXPECT_FALSE (program->waitForExit (std::chrono::milliseconds (300)).has_value());

    EXPECT_EQ (body ("/button/click?JID=Mirandel.AllowAllButton"), "");
    EXPECT_EQ (program->waitForExit(), 0);
}

TEST_F (Instrumentation, ASecondInstanceCannotShareThePort)
{
    // The second instance is pointed at the port the first one already serves.
    auto second = launch ({}, "en_US.UTF-8", { { "CV_TELEMETRY_JUCE_INSTRUMENTATION_PORT", std::to_string (port) } });
    ASSERT_TRUE (second->waitForWindow());
    std::this_thread::sleep_for (std::chrono::milliseconds (300));
    // A failed bind is reported as one line on standard error while the window still appears. In
    // the six requests below, none answers with the second instance's pid, so the first instance
    // keeps the port.
    EXPECT_EQ (second->standardError(), "Error starting server on port " + std::to_string (port) + "\n");

    // Every request still reaches the first instance.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ (body ("/process_information").find (std::to_string (second->pid())), std::string::npos);

    // SIGTERM ends the dialog with exit code 1.
    second->sendSignal (SIGTERM);
    EXPECT_EQ (second->waitForExit(), 1);
}

// Four clients keep requesting the representation page while the program is told to quit. The exit
// code must still be the one SIGTERM gives.
TEST_F (Instrumentation, QuitWhileRequestsAreInFlightKeepsTheCode)
{
    body ("/interface_state");
    std::atomic<bool> stop { false };
    std::vector<std::thread> clients;

    for (int i = 0; i < 4; ++i)
    {
        clients.emplace_back ([&] {
            httplib::Client client ("127.0.0.1", port);
            // The 10-second read timeout bounds each request, so a client blocked on a server that
            // has gone away still gets back to checking stop and can be joined.
            client.set_read_timeout (10, 0);

            while (! stop)
                client.Get ("/interface_representation");
        });
    }

    std::this_thread::sleep_for (std::chrono::milliseconds (300));
    program->sendSignal (SIGTERM);
    const auto code = program->waitForExit (std::chrono::seconds (10));
    // stop is set only after the exit, so requests keep arriving through the whole shutdown.
    stop = true;

    for (auto& c : clients)
        c.join();

    EXPECT_EQ (code, 1);
}

namespace
{
struct PortCase
{
    const char* name;
    // Builds the variable's value from the free port found for the run; serves says whether the
    // server must come up for that value.
    std::string (*variable) (int port);
    bool serves;
};

void PrintTo (const PortCase& c, std::ostream* os)
{
    *os << c.name;
}

class PortVariable : public InstrumentedDialog, public ::testing::WithParamInterface<PortCase>
{
};
} // namespace

// In every variant the program writes nothing to standard error. A value that yields no usable
// port turns instrumentation off silently, while a value whose digits form the port still serves.
TEST_P (PortVariable, DigitsAreKeptAndTheDialogAlwaysAnswers)
{
    const auto& c = GetParam();
    port = findFreePort();
    auto program = launch ({}, "en_US.UTF-8", { { "CV_TELEMETRY_JUCE_INSTRUMENTATION_PORT", c.variable (port) } });
    ASSERT_TRUE (program->waitForWindow());

    if (c.serves)
    {
        EXPECT_TRUE (waitUntilServing (port));
    }

    EXPECT_EQ (program->standardError(), "");

    // With or without instrumentation, a person's click ends the dialog.
    const auto close = DialogLayout ({}, "en-US").centreOf ("Mirandel.CloseButton");
    program->click (close.x, close.y);
    EXPECT_EQ (program->waitForExit(), 1);
}

// Letters are skipped and the digits kept: port 40123 becomes 40x123, and the server still listens
// on 40123. Zero, 65536, a word and an empty value each leave the server off.
INSTANTIATE_TEST_SUITE_P (
    Variants, PortVariable,
    ::testing::Values (
        PortCase { "Plain", [] (int p) { return std::to_string (p); }, true },
        PortCase { "LettersInside", [] (int p) { auto digits = std::to_string (p); return digits.substr (0, 2) + "x" + digits.substr (2); }, true },
        PortCase { "LeadingZeros", [] (int p) { return "00" + std::to_string (p); }, true },
        PortCase { "Zero", [] (int) { return std::string ("0"); }, false },
        PortCase { "TooLarge", [] (int) { return std::string ("65536"); }, false },
        PortCase { "Word", [] (int) { return std::string ("abc"); }, false },
        PortCase { "Empty", [] (int) { return std::string (); }, false }),
    [] (const auto& p) { return std::string (p.param.name); });

TEST_F (InstrumentedDialog, TakenPortIsReportedAndTheDialogStillAnswers)
{
    port = findFreePort();
    // PortHolder keeps the port taken for the whole test, so the program's bind must fail.
    PortHolder holder (port);
    const auto text = "000" + std::to_string (port);
    auto program = launch ({}, "en_US.UTF-8", { { "CV_TELEMETRY_JUCE_INSTRUMENTATION_PORT", text } });
    ASSERT_TRUE (program->waitForWindow());
    std::this_thread::sleep_for (std::chrono::milliseconds (300));
    // The message repeats the variable exactly as given, leading zeros included.
    EXPECT_EQ (program->standardError(), "Error starting server on port " + text + "\n");

    const auto primary = DialogLayout ({}, "en-US").centreOf ("Mirandel.AllowAllButton");
    program->click (primary.x, primary.y);
    EXPECT_EQ (program->waitForExit(), 0);
}

TEST_F (InstrumentedDialog, MissingServerLibraryIsReportedAndTheDialogStillAnswers)
{
    // A copy of the program with no server library beside it (nor in ../lib).
    const auto folder = juce::File::createTempFile ("missing-server");
    ASSERT_TRUE (folder.createDirectory());
    const auto copy = folder.getChildFile ("Mirandel");
    // Only the executable is copied, so nothing that normally lies beside it is in the folder.
    ASSERT_TRUE (juce::File (MIRANDEL_EXECUTABLE).copyFileTo (copy));
    ASSERT_TRUE (copy.setExecutePermission (true));

    // Launched as a ProgramUnderTest of its own so that the copy runs. The environment supplies
    // the private X server, an English locale and a free port.
    ProgramUnderTest program (copy.getFullPathName().toStdString(), {},
                              { { "DISPLAY", xServer->display() },
                                { "LANG", "en_US.UTF-8" },
                                { "CV_TELEMETRY_JUCE_INSTRUMENTATION_PORT", std::to_string (findFreePort()) } });
    ASSERT_TRUE (program.waitForWindow());
    std::this_thread::sleep_for (std::chrono::milliseconds (300));
    // Exactly one line is printed, starting with the juceInst prefix, and the dialog stays usable
    // afterwards.
    EXPECT_TRUE (juce::String (program.standardError()).startsWith ("juceInst: instrumentation not started: "))
        << program.standardError();
    EXPECT_EQ (juce::StringArray::fromLines (juce::String (program.standardError()).trimEnd()).size(), 1);

    const auto primary = DialogLayout ({}, "en-US").centreOf ("Mirandel.AllowAllButton");
    program.click (primary.x, primary.y);
    EXPECT_EQ (program.waitForExit(), 0);
    folder.deleteRecursively();
}

TEST_F (InstrumentedDialog, BrowserOpenedFromALinkDoesNotKeepThePort)
{
    // A "browser" that outlives the dialog and notes the descriptors it got.
    const auto folder = juce::File::createTempFile ("browser");
    ASSERT_TRUE (folder.createDirectory());
    const auto opened = folder.getChildFile ("opened");
    const auto browser = folder.getChildFile ("xdg-open");
    // The script writes its descriptor list and then the address it was given to a .tmp file and
    // renames it, so the test never reads a half-written file. exec sleep 30 keeps the same
    // process, and its descriptors, alive after the dialog exits.
    ASSERT_TRUE (browser.replaceWithText ("#!/bin/sh\nls /proc/$$/fd > '" + opened.getFullPathName() + ".tmp'\n"
                                          "echo \"$1\" >> '" + opened.getFullPathName() + ".tmp'\n"
                                          "mv '" + opened.getFullPathName() + ".tmp' '" + opened.getFullPathName() + "'\n"
                                          "exec sleep 30\n",
                                          false, false, "\n"));
    ASSERT_TRUE (browser.setExecutePermission (true));

    port = findFreePort();
    // The folder comes first on PATH, so the script is the xdg-open found there.
    auto program = launch ({}, "en_US.UTF-8",
                           { { "CV_TELEMETRY_JUCE_INSTRUMENTATION_PORT", std::to_string (port) },
                             { "PATH", folder.getFullPathName().toStdString() + ":/usr/bin:/bin" } });
    ASSERT_TRUE (program->waitForWindow());
    ASSERT_TRUE (waitUntilServing (port));

    // The privacy policy link opens the legal statement on the Details page;
    // its links are the buttons that sit beside the text blocks of a rich text.
    body ("/interface_state");
    body ("/button/click?JID=Mirandel.Consent.PrivacyPolicyButton");
    std::this_thread::sleep_for (std::chrono::milliseconds (300));
    const auto description = juce::parseXML (juce::String (body ("/interface_state")));
    ASSERT_NE (description, nullptr);
    juce::String linkID;
    // A link is a fully visible, showing Button whose parent also holds a TextEditor. The search
    // visits every element and keeps the first such button.
    std::function<void (const juce::XmlElement&)> findLink = [&] (const juce::XmlElement& element) {
        const auto holdsText = element.getChildByName ("TextEditor") != nullptr;

        for (auto* child : element.getChildIterator())
        {
            if (holdsText && linkID.isEmpty() && child->hasTagName ("Button")
                && child->getStringAttribute ("Visibility") == "full" && child->getStringAttribute ("IsShowing") == "true")
                linkID = child->getStringAttribute ("ControlID");

            findLink (*child);
        }
    };
    findLink (*description);
    ASSERT_TRUE (linkID.isNotEmpty());

    httplib::Client client ("127.0.0.1", port);
    // Keep-alive leaves a connection to the server open, so the end of the test can check that it
    // is closed once the dialog exits.
    client.set_keep_alive (true);
    ASSERT_TRUE (client.Get ("/button/click?CID=" + linkID.toStdString()));

    // Polls up to 200 times at 25 ms, five seconds in all, for the renamed file.
    for (int i = 0; i < 200 && ! opened.existsAsFile(); ++i)
        std::this_thread::sleep_for (std::chrono::milliseconds (25));

    ASSERT_TRUE (opened.existsAsFile()) << program->standardError();
    auto lines = juce::StringArray::fromLines (opened.loadFileAsString().trim());
    // The last line is the address; the lines before it are the descriptor numbers ls listed.
    const auto address = lines[lines.size() - 1];
    lines.remove (lines.size() - 1);
    EXPECT_TRUE (address.startsWith ("http") || address.startsWith ("mailto:")) << address;
    // Standard input, output and error, the shell's own two (its script and a
    // copy of standard error) and the directory ls reads: nothing of the dialog.
    EXPECT_LE (lines.size(), 6) << lines.joinIntoString (" ");

    const auto primary = DialogLayout ({}, "en-US").centreOf ("Mirandel.AllowAllButton");
    program->click (primary.x, primary.y);
    EXPECT_EQ (program->waitForExit(), 0) << program->standardError();

    // The browser still runs; the port can be listened on again as the server
    // does it (closed connections linger in TIME_WAIT), and the kept-alive
    // connection is closed rather than left hanging.
    const auto listensAgain = [this] {
        // Binds the port on loopback with SO_REUSEADDR and listens, as the server does. This fails
        // if any process, such as the still-running script, holds a listening socket on it.
        const auto fd = ::socket (AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        ::setsockopt (fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof (yes));
        sockaddr_in local {};
        local.sin_family = AF_INET;
        local.sin_addr.s_addr = htonl (INADDR_LOOPBACK);
        local.sin_port = htons (static_cast<uint16_t> (port));
        const auto ok = ::bind (fd, reinterpret_cast<sockaddr*> (&local), sizeof (local)) == 0 && ::listen (fd, 1) == 0;
        ::close (fd);
        return ok;
    };
    EXPECT_TRUE (listensAgain());
    client.set_read_timeout (3, 0);
    // With the dialog gone, the request on the kept-alive client must fail rather than get an
    // answer.
    EXPECT_FALSE (client.Get ("/"));
    std::system (("pkill -f '" + folder.getFullPathName().toStdString() + "' >/dev/null 2>&1; true").c_str());
    folder.deleteRecursively();
}

TEST_F (InstrumentedDialog, SpanishPrimaryButtonReturns3)
{
    // In a Spanish locale the primary button ends the dialog with 3, as in the PrimarySpanish
    // click case.
    auto program = launchInstrumented ({}, "es_ES.UTF-8");
    body ("/interface_state");
    body ("/button/click?JID=Mirandel.AllowAllButton");
    EXPECT_EQ (program->waitForExit(), 3);
}
