/*
 * Exercises the Expander's layout, toggling, click handling, painting and content replacement
 * through its public calls and its children. The fixture gives it a CountingContent and counts
 * onToggle calls, so each test can tell whether a toggle notified its listener and relaid the
 * content. Label and chevron rectangles are found by type among the expander's children. clickAt
 * builds mouse events aimed at either the expander or its content, which lets the click tests
 * compare the two targets.
 */
#include "components/Expander.h"
#include "design/FontsHolder.h"
#include "support/Rendering.h"

#include <gtest/gtest.h>

using namespace cv::mirandel;
using namespace cv::mirandel::components;

namespace
{
using R = juce::Rectangle<int>;

// Counts resized calls, so a test can see whether a toggle relaid the content.
struct CountingContent final : juce::Component
{
    void resized() override { ++resizedCount; }
    int resizedCount = 0;
};

/** A click as JUCE would deliver it: position relative to eventComponent. */
juce::MouseEvent clickAt (juce::Component& eventComponent, juce::Component& originator, juce::Point<float> position)
{
    const auto now = juce::Time::getCurrentTime();
    return { juce::Desktop::getInstance().getMainMouseSource(),
             position,
             {},
             juce::MouseInputSource::defaultPressure,
             juce::MouseInputSource::defaultOrientation,
             juce::MouseInputSource::defaultRotation,
             juce::MouseInputSource::defaultTiltX,
             juce::MouseInputSource::defaultTiltY,
             &eventComponent,
             &originator,
             now,
             position,
             now,
             1,
             false };
}

class ExpanderTest : public ::testing::Test
{
protected:
    // The content is attached before the callback is set, so attaching it is never counted as a
    // toggle.
    ExpanderTest()
    {
        expander.setContent (&content);
        expander.onToggle = [this] { ++toggles; };
    }

    // Declared before the expander, so both are destroyed after it: the fonts outlive its label
    // and the content outlives its parent.
    design::FontsHolder fonts;
    CountingContent content;
    Expander expander { "Data Collection", true };
    int toggles = 0;
};

/** The bounds of the expander's children, found by kind. */
R labelBounds (Expander& e)
{
    // Returns the bounds of the first Label child, or an empty rectangle when there is none.
    for (auto* child : e.getChildren())
        if (dynamic_cast<juce::Label*> (child) != nullptr)
            return child->getBounds();

    return {};
}

// Collects every IconButton child in child order. The chevron test expects exactly two.
std::vector<IconButton*> chevrons (Expander& e)
{
    std::vector<IconButton*> found;

    for (auto* child : e.getChildren())
        if (auto* b = dynamic_cast<IconButton*> (child))
            found.push_back (b);

    return found;
}
} // namespace

// Collapsed at 400x56, the label spans x 24 to 360 and each chevron spans x 336 to 376. The
// chevron covers the label's last 24 pixels and leaves a 24-pixel right margin.
TEST_F (ExpanderTest, LayoutCollapsedAndExpanded)
{
    expander.setBounds (0, 0, 400, 56);
    EXPECT_EQ (labelBounds (expander), R (24, 0, 336, 56));

    for (auto* chevron : chevrons (expander))
        EXPECT_EQ (chevron->getBounds(), R (336, 0, 40, 56));

    EXPECT_FALSE (content.isVisible());

    expander.toggle (true);
    expander.setBounds (0, 0, 400, 300);
    EXPECT_TRUE (content.isVisible());
    // Expanded at 400x300, the content sits 16 below the 56-pixel header and 24 in from each side.
    // That gives a width of 400 - 48 = 352 and a height of 300 - 72 - 16 = 212.
    EXPECT_EQ (content.getBounds(), R (24, 72, 352, 212));
}

TEST_F (ExpanderTest, NarrowAndShortBoundsNeverGoNegative)
{
    expander.toggle (true);
    expander.setBounds (0, 0, 30, 40);
    EXPECT_EQ (labelBounds (expander), R (8, 0, 0, 40));
    // At 30x40 the sums go below zero: 30 - 48 for the content width and 40 - 72 - 16 for its
    // height. The test expects both to be clamped to 0.
    EXPECT_EQ (content.getBounds(), R (24, 56, 0, 0));
}

TEST_F (ExpanderTest, ForcedExpandOnAnOpenExpanderStillNotifies)
{
    expander.setBounds (0, 0, 400, 300);
    expander.toggle (true);
    ASSERT_FALSE (expander.isCollapsed());
    const auto resizedBefore = content.resizedCount;

    // A toggle to the state already held still counts as a toggle and relays the content once
    // more.
    expander.toggle (true);
    EXPECT_FALSE (expander.isCollapsed());
    EXPECT_EQ (toggles, 2);
    EXPECT_EQ (content.resizedCount, resizedBefore + 1);

    expander.toggle (false);
    EXPECT_TRUE (expander.isCollapsed());
    EXPECT_EQ (toggles, 3);
}

TEST_F (ExpanderTest, ChevronsFollowTheState)
{
    auto buttons = chevrons (expander);
    ASSERT_EQ (buttons.size(), 2u);
    const auto visibleCount = [&] { return (int) buttons[0]->isVisible() + (int) buttons[1]->isVisible(); };
    EXPECT_EQ (visibleCount(), 1);
    // Remembers which chevron shows while collapsed, so the test can check that the other one
    // takes over after expanding.
    const auto* shownWhenCollapsed = buttons[0]->isVisible() ? buttons[0] : buttons[1];

    expander.toggle (true);
    EXPECT_EQ (visibleCount(), 1);
    EXPECT_FALSE (shownWhenCollapsed->isVisible());
}

TEST_F (ExpanderTest, OnlyHeaderClicksOnTheExpanderItselfCount)
{
    expander.setBounds (0, 0, 400, 300);
    expander.toggle (true);

    struct Case
    {
        const char* name;
        bool onContent;
        float y;
        bool flips;
    };

    // The cases run in order on one expander, so each flip is judged against the state the
    // previous case left. Row 56 still counts as header and row 57 does not. A click whose event
    // component is the content never flips, even at y 10.
    const Case cases[] = {
        { "below the header", false, 57.0f, false },
        { "far below", false, 200.0f, false },
        { "inside the content", true, 10.0f, false },
        { "last header row", false, 56.0f, true },
        { "on the title", false, 20.0f, true },
    };

    for (const auto& c : cases)
    {
        const auto wasCollapsed = expander.isCollapsed();
        auto& target = c.onContent ? static_cast<juce::Component&> (content) : expander;
        expander.mouseUp (clickAt (target, target, { 100.0f, c.y }));
        EXPECT_EQ (expander.isCollapsed() != wasCollapsed, c.flips) << c.name;
    }
}

TEST_F (ExpanderTest, WithoutCallbackStillFlips)
{
    expander.onToggle = nullptr;
    expander.setBounds (0, 0, 400, 56);
    const auto resizedBefore = content.resizedCount;
    // The header click expands even with no callback set. At a height of 56 the content is not
    // resized.
    expander.mouseUp (clickAt (expander, expander, { 10.0f, 10.0f }));
    EXPECT_FALSE (expander.isCollapsed());
    EXPECT_EQ (content.resizedCount, resizedBefore);
}

TEST_F (ExpanderTest, PaintsSeparatorAndHover)
{
    expander.setBounds (0, 0, 100, 56);
    auto image = mirandel::test::paintComponent (expander);
    // Row 55 is the bottom row, where the separator is drawn. The corner stays transparent until
    // the mouse enters.
    EXPECT_EQ (mirandel::test::pixel (image, 50, 55), 0xFFC8CCD0u);
    EXPECT_EQ (mirandel::test::pixel (image, 2, 2), 0u);

    expander.mouseEnter (clickAt (expander, expander, { 1.0f, 1.0f }));
    image = mirandel::test::paintComponent (expander);
    EXPECT_EQ (mirandel::test::pixel (image, 2, 2), 0xFFF1F2F3u);
    EXPECT_EQ (mirandel::test::pixel (image, 50, 55), 0xFFC8CCD0u);

    expander.mouseExit (clickAt (expander, expander, { 1.0f, 1.0f }));
    image = mirandel::test::paintComponent (expander);
    EXPECT_EQ (mirandel::test::pixel (image, 2, 2), 0u);
}

TEST_F (ExpanderTest, ReplacingTheContentDetachesTheOldOne)
{
    CountingContent other;
    // Setting new content detaches the previous one, and passing nullptr detaches the current one.
    expander.setContent (&other);
    EXPECT_EQ (content.getParentComponent(), nullptr);
    EXPECT_EQ (other.getParentComponent(), &expander);
    expander.setContent (nullptr);
    EXPECT_EQ (other.getParentComponent(), nullptr);
}

TEST_F (ExpanderTest, LongTitleWrapsBeforeTheChevron)
{
    Expander french (juce::String::fromUTF8 ("Déclaration relative à l'utilisation de fonctionnalités analytiques par Corvane"), true);
    french.setBounds (0, 0, 500, 56);
    // At width 500 the label ends at 460. The long title must wrap rather than run under the
    // chevron icon at x 448 to 464, where no title-coloured pixels may appear.
    EXPECT_EQ (labelBounds (french), R (24, 0, 436, 56));

    const auto image = mirandel::test::paintComponent (french);
    const R chevronIcon (448, 0, 16, 56);
    EXPECT_EQ (mirandel::test::countPixelsOfHue (image, chevronIcon, 0xFF0C0D0E), 0);
    EXPECT_GT (mirandel::test::countPixelsOfHue (image, chevronIcon, 0xFF4F555C), 5);
    // The title took a second line instead.
    EXPECT_GT (mirandel::test::countPixelsOfHue (image, { 24, 30, 200, 20 }, 0xFF0C0D0E), 20);
}
