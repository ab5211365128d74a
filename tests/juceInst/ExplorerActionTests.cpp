// What each action does to its component, and what it answers.

#include "FixtureComponents.h"
#include "OffMessageThread.h"
#include "juceInst/JuceInterfaceExplorer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace mirandel::test;
using Explorer = juceInst::JuceInterfaceExplorer;

namespace
{
// Registers one panel and explores it once in the constructor. Before any exploration getControlID
// answers -1, so every ID lookup in the tests depends on this first description.
class Actions : public ::testing::Test
{
protected:
    Actions()
    {
        explorer.addAdditionalComponent (&panel);
        // A null output pointer: only the numbering of the components is wanted here, not the
        // text.
        offMessageThread ([&] { return explorer.getInterfaceDescription (false, false, false, nullptr); });
    }

    // An unknown name records a failure but does not stop the test. The -1 cast becomes the
    // largest unsigned long, and that value is then passed to the call being tested.
    unsigned long idOf (const char* jid)
    {
        const auto id = explorer.getControlID (jid);
        EXPECT_GE (id, 0) << jid;
        return (unsigned long) id;
    }

    template <typename Call>
    Explorer::AccessError call (Call c)
    {
        return offMessageThread (c);
    }

    FixturePanel panel;
    Explorer explorer { juce::Desktop::getInstance() };
};

// NaN fails every ordered comparison, so a range check must reject it explicitly; the case expects
// InvalidRange.
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
} // namespace

TEST_F (Actions, SliderValues)
{
    struct Case
    {
        const char* slider;
        const char* which; // "value", "min", "max"
        double value;
        Explorer::AccessError expected;
        // For "min" and "max" on a multi-value slider, this is that thumb. For "value" on the
        // two-value slider it is the min thumb, because that slider has no single value.
        double after; // the slider's value afterwards
    };

    const Case cases[] = {
        { "linear", "value", 7.5, Explorer::NoError, 7.5 },
        { "linear", "value", 7.3, Explorer::NoError, 7.5 },          // snapped within the interval
        { "linear", "value", -1.0, Explorer::InvalidRange, 2.5 },
        { "linear", "value", 10.5, Explorer::InvalidRange, 2.5 },
        { "linear", "value", notANumber, Explorer::InvalidRange, 2.5 },
        { "linear", "min", 1.0, Explorer::WrongComponentType, 2.5 },
        { "linear", "max", 1.0, Explorer::WrongComponentType, 2.5 },
        { "twoValue", "value", 50.0, Explorer::WrongComponentType, 10.0 },
        { "twoValue", "min", 20.0, Explorer::NoError, 20.0 },
        { "twoValue", "min", 95.0, Explorer::InvalidRange, 90.0 },    // held at the max: no nudging
        { "twoValue", "max", 101.0, Explorer::InvalidRange, 90.0 },
        { "threeValue", "value", 0.3, Explorer::NoError, 0.3 },
        { "threeValue", "max", 0.75, Explorer::NoError, 0.75 },
        { "rotary", "value", 0.123456, Explorer::NoError, 0.123456 }, // interval 0: exactly reached
        { "continuous", "value", 0.5, Explorer::NoError, 0.5 },
        { "textButton", "value", 1.0, Explorer::WrongComponentType, 0.0 },
    };

    // Each case gets a fresh panel and explorer, so every case starts from the fixture's initial
    // values. The local explorer must explore before getControlID can find anything.
    for (const auto& c : cases)
    {
        FixturePanel fresh;
        Explorer local { juce::Desktop::getInstance() };
        local.addAdditionalComponent (&fresh);
        offMessageThread ([&] { return local.getInterfaceDescription (false, false, false, nullptr); });
        const auto id = (unsigned long) local.getControlID (c.slider);
        const std::string which (c.which);

        // Any text in which other than "min" or "max" falls through to sliderSetValue.
        const auto result = offMessageThread ([&] {
            return which == "min" ? local.sliderSetMinValue (id, c.value)
                 : which == "max" ? local.sliderSetMaxValue (id, c.value)
                                  : local.sliderSetValue (id, c.value);
        });
        EXPECT_EQ (result, c.expected) << c.slider << " " << c.which << " " << c.value;

        // The textButton case is not a Slider, so only its result is checked and its after value
        // goes unused.
        if (auto* slider = dynamic_cast<juce::Slider*> (fresh.findChildWithID (c.slider)))
        {
            const auto style = slider->getSliderStyle();
            const bool twoValue = style == juce::Slider::TwoValueHorizontal;
            const bool multiValue = twoValue || style == juce::Slider::ThreeValueVertical;
            // Example: threeValue with "max" reads getMaxValue, while threeValue with "value"
            // reads getValue.
            const auto actual = multiValue && which == "min" ? slider->getMinValue()
                              : multiValue && which == "max" ? slider->getMaxValue()
                              : twoValue                     ? slider->getMinValue()
                                                             : slider->getValue();
            // The 1e-9 tolerance allows for double arithmetic while still showing that 0.123456
            // was not rounded, since the rotary slider has interval 0.
            EXPECT_NEAR (actual, c.after, 1e-9) << c.slider << " " << c.which << " " << c.value;
        }
    }
}

TEST_F (Actions, ComboBoxSelection)
{
    // All cases share the fixture's combo box, so selectedAfter carries over from one case to the
    // next. A rejected ID leaves the previous selection in place.
    const auto id = idOf ("comboBox");
    struct Case
    {
        int item;
        Explorer::AccessError expected;
        int selectedAfter;
    };

    const Case cases[] = {
        { 1, Explorer::NoError, 1 },
        { 0, Explorer::InvalidRange, 1 },
        { -3, Explorer::InvalidRange, 1 },
        { 4, Explorer::InvalidRange, 1 },     // beyond the number of items
        { 3, Explorer::NoError, 3 },          // the sub-menu's item counts
        { 3, Explorer::NoError, 3 },
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (call ([&] { return explorer.comboBoxSelectID (id, c.item); }), c.expected) << c.item;
        EXPECT_EQ (panel.comboBox.getSelectedId(), c.selectedAfter) << c.item;
    }

    EXPECT_EQ (call ([&] { return explorer.comboBoxSelectID (idOf ("linear"), 1); }), Explorer::WrongComponentType);
}

// With nothing selected, 0 is accepted. In the test above, 0 was rejected while item 1 was
// selected.
TEST_F (Actions, ComboBoxWithNothingSelectedAcceptsOnlyZero)
{
    panel.comboBox.setSelectedId (0, juce::dontSendNotification);
    EXPECT_EQ (call ([&] { return explorer.comboBoxSelectID (idOf ("comboBox"), 0); }), Explorer::NoError);
    EXPECT_EQ (call ([&] { return explorer.comboBoxSelectID (idOf ("comboBox"), -1); }), Explorer::InvalidRange);
}

TEST_F (Actions, LabelText)
{
    // Non-ASCII text and XML-special characters are stored as plain text, with no escaping left in
    // the label.
    EXPECT_EQ (call ([&] { return explorer.setLabelText (idOf ("editableLabel"), "Grüße & <tags>"); }), Explorer::NoError);
    EXPECT_EQ (panel.editableLabel.getText(), juce::String::fromUTF8 ("Grüße & <tags>"));

    // The fixed label is not editable, so the call is refused and its text stays "Fixed".
    EXPECT_EQ (call ([&] { return explorer.setLabelText (idOf ("fixedLabel"), "changed"); }), Explorer::WrongComponentType);
    EXPECT_EQ (panel.fixedLabel.getText(), "Fixed");
    EXPECT_EQ (call ([&] { return explorer.setLabelText (idOf ("textButton"), "x"); }), Explorer::WrongComponentType);
}

TEST_F (Actions, LabelTextOfMalformedUtf8KeepsWhatIsWellFormed)
{
    // Bytes a request can carry that are not UTF-8: each byte that does not
    // start a well-formed sequence shows as U+FFFD, and the label's text (and
    // every description of it) stays within its memory.
    const juce::String r = juce::String::charToString (0xFFFD);
    const struct
    {
        std::string bytes;
        juce::String shown;
    } cases[] = {
        { "ab\xC3", "ab" + r },                       // truncated at the end
        { "\xE2\x82", r + r },                         // truncated three-byte sequence
        { "a\x80" "b", "a" + r + "b" },                // lone continuation byte
        { "\xC0\xAF", r + r },                         // overlong "/"
        { "\xED\xA0\x80", r + r + r },                  // a surrogate
        { "\xF4\x90\x80\x80", r + r + r + r },           // beyond U+10FFFF
        { "\xFF", r },
        { "gr\xC3\xBC\xC3\x9F", juce::String::fromUTF8 ("grüß") },
        { "\xF0\x9F\x99\x82", juce::String::charToString (0x1F642) },
    };

    // After each set, the whole description must still parse as XML. This checks that replacement
    // characters do not break the document.
    for (const auto& c : cases)
    {
        EXPECT_EQ (call ([&] { return explorer.setLabelText (idOf ("editableLabel"), c.bytes); }), Explorer::NoError);
        EXPECT_EQ (panel.editableLabel.getText(), c.shown) << c.bytes;

        std::string text;
        EXPECT_EQ (call ([&] { return explorer.getInterfaceDescription (false, false, false, &text); }), Explorer::NoError);
        // fromUTF8 of c_str() reads only up to the first NUL in text.
        EXPECT_NE (juce::parseXML (juce::String::fromUTF8 (text.c_str())), nullptr) << c.bytes;
    }
}

TEST_F (Actions, ViewportPosition)
{
    const auto id = idOf ("viewport");
    EXPECT_EQ (call ([&] { return explorer.setViewportPosition (id, 10, 200); }), Explorer::NoError);
    EXPECT_EQ (panel.viewport.getViewPosition(), juce::Point<int> (10, 200));

    // Beyond the content: scrolled as far as it goes, and reported as out of range.
    EXPECT_EQ (call ([&] { return explorer.setViewportPosition (id, 0, 5000); }), Explorer::InvalidRange);
    // The viewed component is 900 high, so the furthest scroll position is 900 minus the view
    // height.
    EXPECT_EQ (panel.viewport.getViewPositionY(), 900 - panel.viewport.getViewHeight());
    // A viewport with nothing viewed still accepts position 0, 0.
    EXPECT_EQ (call ([&] { return explorer.setViewportPosition (idOf ("emptyViewport"), 0, 0); }), Explorer::NoError);
    EXPECT_EQ (call ([&] { return explorer.setViewportPosition (idOf ("linear"), 0, 0); }), Explorer::WrongComponentType);
}

TEST_F (Actions, ClickIsPostedAndRunsAfterTheAnswer)
{
    const auto id = idOf ("textButton");

    // Asked on the message thread itself, the job runs at once: the answer
    // comes while the click is still waiting in the message queue.
    EXPECT_EQ (explorer.triggerClick (id), Explorer::NoError);
    EXPECT_EQ (panel.clicks, 0);
    // The click is counted only once pending messages have been processed, not when triggerClick
    // returns.
    dispatchPendingMessages();
    EXPECT_EQ (panel.clicks, 1);

    // From another thread, the click happens too.
    EXPECT_EQ (call ([&] { return explorer.triggerClick (id); }), Explorer::NoError);
    dispatchPendingMessages();
    EXPECT_EQ (panel.clicks, 2);

    EXPECT_EQ (call ([&] { return explorer.triggerClick (idOf ("linear")); }), Explorer::WrongComponentType);
    // 1 << 30 is far beyond any control ID the fixture's exploration assigns.
    EXPECT_EQ (call ([&] { return explorer.triggerClick (1u << 30); }), Explorer::ComponentDoesNotExist);
}

TEST_F (Actions, TriggerActionNeverSucceeds)
{
    // Both a real ID and an unassigned one fail the same way, and no click is posted for either.
    EXPECT_EQ (explorer.triggerAction (idOf ("textButton"), "click"), Explorer::OperationFailed);
    EXPECT_EQ (explorer.triggerAction (12345, ""), Explorer::OperationFailed);
    dispatchPendingMessages();
    EXPECT_EQ (panel.clicks, 0);
}

TEST_F (Actions, TreeOperationsRenumberWithClosedBranches)
{
    auto* closed = panel.treeRoot->getSubItem (1);
    auto* openA = panel.treeRoot->getSubItem (0)->getSubItem (0);
    auto* openB = panel.treeRoot->getSubItem (0)->getSubItem (1);

    // Numbered with closed branches: root 0, open 1, open.a 2, open.b 3, closed 4, closed.a 5, closed.b 6.
    EXPECT_EQ (call ([&] { return explorer.treeOpenItem (4, true); }), Explorer::NoError);
    EXPECT_TRUE (closed->isOpen());
    EXPECT_EQ (call ([&] { return explorer.treeOpenItem (4, false); }), Explorer::NoError);
    EXPECT_FALSE (closed->isOpen());

    // With false as the last argument, the existing selection is kept: after 2 and then 5, both
    // items are selected.
    EXPECT_EQ (call ([&] { return explorer.treeSelectItem (2, true, false); }), Explorer::NoError);
    EXPECT_EQ (call ([&] { return explorer.treeSelectItem (5, true, false); }), Explorer::NoError);
    EXPECT_TRUE (openA->isSelected());
    EXPECT_TRUE (closed->getSubItem (0)->isSelected());

    // With true as the last argument, every other item is deselected first.
    EXPECT_EQ (call ([&] { return explorer.treeSelectItem (6, true, true); }), Explorer::NoError);
    EXPECT_FALSE (openA->isSelected());
    EXPECT_FALSE (closed->getSubItem (0)->isSelected());
    EXPECT_TRUE (closed->getSubItem (1)->isSelected());

    // false as the second argument deselects the item.
    EXPECT_EQ (call ([&] { return explorer.treeSelectItem (6, false, false); }), Explorer::NoError);
    EXPECT_FALSE (closed->getSubItem (1)->isSelected());

    // An item that cannot be selected; an ID past the items.
    EXPECT_EQ (call ([&] { return explorer.treeSelectItem (3, true, false); }), Explorer::OperationFailed);
    EXPECT_FALSE (openB->isSelected());
    EXPECT_EQ (call ([&] { return explorer.treeOpenItem (7, true); }), Explorer::ComponentDoesNotExist);
    // -1 cast to unsigned long is the largest possible ID.
    EXPECT_EQ (call ([&] { return explorer.treeSelectItem ((unsigned long) -1, true, false); }), Explorer::ComponentDoesNotExist);
}

TEST_F (Actions, SnapshotIsAPngOfTheComponentAndNeverOverrunsTheBuffer)
{
    const auto id = idOf ("linear");
    // One MiB, filled with 0xAB so that the buffer is easy to tell apart from written bytes.
    std::vector<unsigned char> buffer (1 << 20, 0xAB);
    unsigned long size = 0;
    ASSERT_EQ (call ([&] { return explorer.getSnapshot (id, buffer.data(), (unsigned long) buffer.size(), &size); }), Explorer::NoError);
    ASSERT_GT (size, 8u);
    const unsigned char signature[] = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n' };
    EXPECT_EQ (std::memcmp (buffer.data(), signature, sizeof (signature)), 0);

    juce::MemoryInputStream in (buffer.data(), size, false);
    const auto image = juce::PNGImageFormat().decodeImage (in);
    // The decoded PNG must be 200 by 20.
    EXPECT_EQ (image.getBounds(), juce::Rectangle<int> (0, 0, 200, 20));

    // One byte too small: a failure, and not one byte written past the limit.
    std::vector<unsigned char> small (size + 64, 0xCD);
    unsigned long untouched = 777;
    EXPECT_EQ (call ([&] { return explorer.getSnapshot (id, small.data(), size - 1, &untouched); }), Explorer::OperationFailed);
    // On failure, the size output is left at its sentinel 777.
    EXPECT_EQ (untouched, 777u);

    // Starts at size - 1, the first byte beyond the limit that was passed.
    for (auto i = size - 1; i < small.size(); ++i)
        EXPECT_EQ (small[i], 0xCD) << i;

    // A component of zero size gives no image, so the call fails even with a large enough buffer.
    EXPECT_EQ (call ([&] { return explorer.getSnapshot (idOf ("zeroSize"), buffer.data(), (unsigned long) buffer.size(), &size); }),
               Explorer::OperationFailed);
}
