// The explorer on real desktop windows, on the private X server this test
// program starts for itself: the real dialog, described and drawn.

#include "FixtureComponents.h"
#include "OffMessageThread.h"
#include "design/FontsHolder.h"
#include "dialog/ComponentIds.h"
#include "dialog/MainComponent.h"
#include "juceInst/JuceInterfaceExplorer.h"

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

using namespace mirandel::test;
using Explorer = juceInst::JuceInterfaceExplorer;

namespace
{
// Builds the real dialog with no arguments and "en-US", then runs queued messages. The tests
// expect it to be a showing desktop window of 500×709.
class DialogWindow : public ::testing::Test
{
protected:
    DialogWindow()
    {
        dialog = std::make_unique<cv::mirandel::MainComponent> (juce::StringArray(), "en-US", true);
        dispatchPendingMessages();
    }

    // Asks the explorer from another thread while this one dispatches, because the explorer's jobs
    // run on the message thread. The call must return NoError. The returned text is parsed as
    // UTF-8 XML, and the result is null if parsing fails.
    std::unique_ptr<juce::XmlElement> describe (bool activeWindow = false, bool activeMenu = false)
    {
        std::string text;
        EXPECT_EQ (offMessageThread ([&] { return explorer.getInterfaceDescription (false, activeWindow, activeMenu, &text); }),
                   Explorer::NoError);
        return juce::parseXML (juce::String::fromUTF8 (text.c_str()));
    }

    // Declared before dialog, so the fonts are constructed before the dialog and destroyed after
    // it.
    cv::mirandel::design::FontsHolder fonts;
    // Explores the Desktop singleton, so it sees every desktop window, including this dialog.
    Explorer explorer { juce::Desktop::getInstance() };
    std::unique_ptr<cv::mirandel::MainComponent> dialog;
};

/** A div's own text: the control ID it stands for. */
juce::String divText (const juce::XmlElement& div)
{
    // For <div>12<div/></div> this returns "12". If the first child is not text, or there is no
    // child, it returns an empty string.
    auto* first = div.getFirstChildElement();
    return first != nullptr && first->isTextElement() ? first->getText() : juce::String();
}

void collectIds (const juce::XmlElement& element, juce::StringArray& ids)
{
    // Adds every element's JuceID without duplicates. Elements that lack the attribute add the
    // empty string once.
    ids.addIfNotAlreadyThere (element.getStringAttribute ("JuceID"));

    for (auto* child : element.getChildIterator())
        collectIds (*child, ids);
}
} // namespace

TEST_F (DialogWindow, DescriptionListsTheWindowWithEveryControl)
{
    auto root = describe();
    ASSERT_NE (root, nullptr);
    // Exactly one window is on the desktop, and its first child is the dialog's top component.
    ASSERT_EQ (root->getNumChildElements(), 1);
    auto* window = root->getChildElement (0);
    EXPECT_TRUE (window->hasTagName ("Window"));
    auto* top = window->getChildElement (0);
    EXPECT_EQ (top->getStringAttribute ("Width"), "500");
    EXPECT_EQ (top->getStringAttribute ("Height"), "709");
    EXPECT_EQ (top->getStringAttribute ("IsShowing"), "true");

    juce::StringArray ids;
    collectIds (*top, ids);

    // Each listed control ID must appear somewhere under the window, and a failure names the
    // missing ID.
    for (const auto* id : { cv::mirandel::componentIds::closeButton, cv::mirandel::componentIds::consentMenuItem,
                            cv::mirandel::componentIds::preferencesMenuItem, cv::mirandel::componentIds::detailsMenuItem,
                            cv::mirandel::componentIds::primaryButton, cv::mirandel::componentIds::customizeButton,
                            cv::mirandel::componentIds::allowSelectionButton, cv::mirandel::componentIds::refuseButton,
                            cv::mirandel::componentIds::privacyPolicyLink, cv::mirandel::componentIds::offlineToggle,
                            cv::mirandel::componentIds::onlineToggle, cv::mirandel::componentIds::seeMoreOnlineLink,
                            cv::mirandel::componentIds::seeMoreOfflineLink, cv::mirandel::componentIds::dataCollectionExpander,
                            cv::mirandel::componentIds::legalStatementExpander })
        EXPECT_TRUE (ids.contains (id)) << id;
}

/** Sets the window's WM_STATE as a window manager would when it iconifies or
    restores it; the private X server has no window manager of its own.
*/
void setIconic (juce::Component& window, bool iconic)
{
    // Opens a separate connection to the DISPLAY that main points at the private server. WM_STATE
    // holds two 32-bit items: the state and the icon window, here None.
    auto* display = XOpenDisplay (nullptr);
    ASSERT_NE (display, nullptr);
    const auto wmState = XInternAtom (display, "WM_STATE", False);
    long state[2] = { iconic ? IconicState : NormalState, None };
    XChangeProperty (display, (Window) window.getWindowHandle(), wmState, wmState, 32, PropModeReplace,
                     reinterpret_cast<unsigned char*> (state), 2);
    // Waits until the server has applied the change, so the next description sees it.
    XSync (display, False);
    XCloseDisplay (display);
}

// Returns IsShowing from the first element with this JuceID, searching depth first. It returns an
// empty string if no element has that ID, so the comparisons below fail instead of dereferencing
// null.
juce::String showingOf (const juce::XmlElement& root, const char* jid)
{
    for (auto* element : root.getChildIterator())
    {
        if (element->getStringAttribute ("JuceID") == jid)
            return element->getStringAttribute ("IsShowing");

        // A subtree result that is empty is skipped, so the search continues with the next
        // sibling.
        if (const auto found = showingOf (*element, jid); found.isNotEmpty())
            return found;
    }

    return {};
}

TEST_F (DialogWindow, ShowingFollowsTheWindowBeingMinimisedBetweenDescriptions)
{
    const auto* primary = cv::mirandel::componentIds::primaryButton;
    EXPECT_EQ (showingOf (*describe(), primary), "true");

    // The test expects IsShowing to follow the window's WM_STATE: false while it is iconic and
    // true again once it is restored.
    setIconic (*dialog, true);
    EXPECT_EQ (showingOf (*describe(), primary), "false");

    setIconic (*dialog, false);
    EXPECT_EQ (showingOf (*describe(), primary), "true");
}

TEST_F (DialogWindow, MenuFilterFindsNoMenu)
{
    // With the menu filter on, with or without the window filter, the description must be empty.
    EXPECT_EQ (describe (false, true)->getNumChildElements(), 0);
    EXPECT_EQ (describe (true, true)->getNumChildElements(), 0);
}

TEST_F (DialogWindow, PageHasADivPerVisibleComponentAndTheWindowSnapshot)
{
    const auto page = offMessageThread ([&] { return explorer.getInterfaceRepresentation(); });
    auto html = juce::parseXML (juce::String::fromUTF8 (page.c_str()));
    ASSERT_NE (html, nullptr);
    EXPECT_TRUE (html->hasTagName ("html"));
    auto* style = html->getChildByName ("head")->getChildByName ("style");
    // The style sheet must start with the translucent red button rule, followed by the controlable
    // rule.
    EXPECT_TRUE (style->getAllSubText().startsWith (".button{background-color: rgba(255, 0, 0, 0.4);}.controlable{"));

    auto* body = html->getChildByName ("body");
    // One div per desktop window, and only the dialog is on the desktop here.
    ASSERT_EQ (body->getNumChildElements(), 1);
    auto* windowDiv = body->getChildElement (0);
    const auto windowId = divText (*windowDiv);
    // The div's text is the explorer's control ID for the dialog. The same ID appears in the
    // snapshot URL used as the div's background.
    EXPECT_EQ (windowId, juce::String (explorer.getControlID (dialog->getComponentID().toStdString())));
    EXPECT_EQ (windowDiv->getStringAttribute ("class"), "window");
    EXPECT_EQ (windowDiv->getStringAttribute ("style"),
               "float: left; margin:10px; position:relative; width: 500px; height:709px; background-image: "
               "url('component/snapshot?CID=" + windowId + "');");

    // Hidden divs carry only style="display: none;". Shown divs are absolutely positioned, and
    // each button div's onclick posts to /button/click with its own control ID.
    int shown = 0, hidden = 0, buttons = 0;

    for (auto* div : windowDiv->getChildWithTagNameIterator ("div"))
    {
        if (div->getStringAttribute ("style") == "display: none;")
        {
            ++hidden;
            EXPECT_EQ (div->getNumAttributes(), 1);
            continue;
        }

        ++shown;
        EXPECT_TRUE (div->getStringAttribute ("style").startsWith ("position:absolute; left: "));

        if (div->getStringAttribute ("class") == "component button")
        {
            ++buttons;
            EXPECT_TRUE (div->getStringAttribute ("onclick").contains ("'/button/click?CID='+" + divText (*div) + ","));
        }
    }

    // These are lower bounds, not exact counts.
    EXPECT_GT (shown, 15);
    EXPECT_GT (hidden, 5); // the pages not shown
    EXPECT_GE (buttons, 8);
}

TEST_F (DialogWindow, SnapshotOfTheWindow)
{
    describe();
    const auto id = explorer.getControlID (dialog->getComponentID().toStdString());
    // A negative ID would mean the dialog has no control ID, so the test stops there.
    ASSERT_GE (id, 0);
    // 10 << 20 gives a 10 MiB buffer, and size receives the number of bytes written.
    std::vector<unsigned char> buffer (10 << 20);
    unsigned long size = 0;
    ASSERT_EQ (offMessageThread ([&] { return explorer.getSnapshot ((unsigned long) id, buffer.data(), (unsigned long) buffer.size(), &size); }),
               Explorer::NoError);
    juce::MemoryInputStream in (buffer.data(), size, false);
    // The buffer must decode as a PNG whose size equals the window's 500×709.
    EXPECT_EQ (juce::PNGImageFormat().decodeImage (in).getBounds(), juce::Rectangle<int> (0, 0, 500, 709));
}

namespace
{
/** The panel of every kind of component, as a desktop window of its own. */
class FixtureWindow : public ::testing::Test
{
protected:
    // Placed at screen position (40, 30) and added to the desktop with no style flags, so the
    // panel is a top-level window of its own. Dispatching lets it appear before the tests run.
    FixtureWindow()
    {
        panel.setTopLeftPosition (40, 30);
        panel.addToDesktop (0);
        panel.setVisible (true);
        dispatchPendingMessages();
    }

    ~FixtureWindow() override { panel.removeFromDesktop(); }

    // Looks up the control ID for a component ID, then scans the child divs of the body's first
    // window div for one whose text matches. It returns null if none does.
    juce::XmlElement* divOf (juce::XmlElement& html, const juce::String& juceID)
    {
        const auto id = juce::String (explorer.getControlID (juceID.toStdString()));

        for (auto* div : html.getChildByName ("body")->getChildElement (0)->getChildWithTagNameIterator ("div"))
            if (divText (*div) == id)
                return div;

        return nullptr;
    }

    mirandel::test::FixturePanel panel;
    Explorer explorer { juce::Desktop::getInstance() };
};
} // namespace

TEST_F (FixtureWindow, BoxesOfThePageFollowTheKindsAndVisibleParts)
{
    const auto page = offMessageThread ([&] { return explorer.getInterfaceRepresentation(); });
    auto html = juce::parseXML (juce::String::fromUTF8 (page.c_str()));
    ASSERT_NE (html, nullptr);

    struct Case
    {
        const char* id;
        const char* cssClass;
        const char* style;
    };

    // A null style means only the class is checked. An empty class means no class attribute, which
    // reads as an empty string. partlyOutside is 100 wide at x 350 in a 400-wide panel, so its box
    // is cut to 50px. hiddenChild is hidden with its parent, whollyOutside lies past the right
    // edge, and zeroSize is 0×0.
    const Case cases[] = {
        { "textButton", "component button", "position:absolute; left: 10px; top: 10px; width: 80px; height:24px;" },
        { "linear", "component controlable", "position:absolute; left: 10px; top: 40px; width: 200px; height:20px;" },
        { "comboBox", "component controlable", nullptr },
        { "tree", "component controlable", nullptr },
        { "fixedLabel", "component", "position:absolute; left: 120px; top: 120px; width: 100px; height:20px;" },
        { "partlyOutside", "component", "position:absolute; left: 350px; top: 500px; width: 50px; height:50px;" },
        { "hidden", "", "display: none;" },
        { "hiddenChild", "", "display: none;" },
        { "whollyOutside", "", "display: none;" },
        { "zeroSize", "", "display: none;" },
    };

    for (const auto& c : cases)
    {
        auto* div = divOf (*html, c.id);
        ASSERT_NE (div, nullptr) << c.id;
        EXPECT_EQ (div->getStringAttribute ("class"), c.cssClass) << c.id;

        if (c.style != nullptr)
        {
            EXPECT_EQ (div->getStringAttribute ("style"), c.style) << c.id;
        }
    }

    // In the description, the window's components show, with screen positions.
    std::string text;
    offMessageThread ([&] { return explorer.getInterfaceDescription (false, false, false, &text); });
    auto root = juce::parseXML (juce::String::fromUTF8 (text.c_str()));
    auto* window = root->getChildElement (0);
    EXPECT_TRUE (window->hasTagName ("Window"));
    auto* top = window->getChildElement (0);
    // X is 40, the screen position the fixture gave the panel.
    EXPECT_EQ (top->getStringAttribute ("X"), "40");
    EXPECT_EQ (top->getStringAttribute ("IsShowing"), "true");
}
