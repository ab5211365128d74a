/*
 * Checks how RichTextComponent turns line-based markup into blocks of text editors with margins.
 * It also covers how inline bold and link markers are stripped, how heights are measured and
 * blocks laid out, and how link buttons sit over the link text. Each markup line becomes one
 * block: the part before the first "|" picks font, margins and centring, and the rest is the text.
 * Links record a block index, a character range and a URL, and the link buttons are the only
 * children found under a click. One test also covers the makeTitleLabel and makeTextBlock
 * factories.
 */
#include "components/RichTextComponent.h"
#include "components/TextBlocks.h"
#include "design/FontsHolder.h"
#include "design/TextStyle.h"

#include <gtest/gtest.h>

using namespace cv::mirandel;
using namespace cv::mirandel::components;

namespace
{
using R = juce::Rectangle<int>;

class RichText : public ::testing::Test
{
protected:
    design::FontsHolder fonts;
};
} // namespace

TEST_F (RichText, BlankMarkupGivesNoBlocks)
{
    // Lines that hold only whitespace give no block, and a view with no blocks measures 0 high.
    RichTextComponent view ("\n   \n\t\r\n");
    EXPECT_TRUE (view.getBlocks().empty());
    EXPECT_EQ (view.getHeightForWidth (400), 0);
}

TEST_F (RichText, BlockKindsFromThePrefix)
{
    struct Case
    {
        const char* line;
        const char* text;
        float fontHeight;
        int marginTop, marginBottom;
        bool centred;
    };

    // As the table shows, p and c work in either case and unknown letters are ignored. Uppercase H
    // gives the 20-point style with a 24 bottom margin. A lowercase h anywhere in the prefix gives
    // the 16-point style with a 10 bottom margin. With no "|" the whole line is prefix and the
    // text is empty; with two, only the first one splits.
    const Case cases[] = {
        { "p|Plain", "Plain", 14.0f, 0, 16, false },
        { "P|Plain", "Plain", 14.0f, 0, 16, false },
        { "|Plain", "Plain", 14.0f, 0, 16, false },
        { "C|Centred", "Centred", 14.0f, 0, 16, true },
        { "c|Centred", "Centred", 14.0f, 0, 16, true },
        { "H|Title", "Title", 20.0f, 0, 24, false },
        { "CH|Title", "Title", 20.0f, 0, 24, true },
        { "cH|Title", "Title", 20.0f, 0, 24, true },
        { "hx|Sub", "Sub", 16.0f, 0, 10, false },
        { "xyz|Para", "Para", 14.0f, 0, 16, false },
        { "the heading", "", 16.0f, 0, 10, false },   // no "|": all prefix, an "h" in it
        { "plain words", "", 14.0f, 0, 16, false },
        { "p|a|b", "a|b", 14.0f, 0, 16, false },
    };

    for (const auto& c : cases)
    {
        RichTextComponent view (c.line);
        ASSERT_EQ (view.getBlocks().size(), 1u) << c.line;
        const auto& block = view.getBlocks().front();
        EXPECT_EQ (block.editor->getText(), juce::String (c.text)) << c.line;
        EXPECT_FLOAT_EQ (block.editor->getFont().getHeight(), c.fontHeight) << c.line;
        EXPECT_EQ (block.marginTop, c.marginTop) << c.line;
        EXPECT_EQ (block.marginBottom, c.marginBottom) << c.line;
        EXPECT_EQ (block.editor->getJustificationType() == juce::Justification::centred, c.centred) << c.line;
    }
}

TEST_F (RichText, SubHeadingMarginDependsOnPosition)
{
    // The same sub-heading gets no top margin as the first block, and 16 when it follows a
    // paragraph.
    RichTextComponent view ("h|What data is collected?\np|Text\nh|What data is collected?");
    ASSERT_EQ (view.getBlocks().size(), 3u);
    EXPECT_EQ (view.getBlocks()[0].marginTop, 0);
    EXPECT_EQ (view.getBlocks()[2].marginTop, 16);
}

TEST_F (RichText, LineBreakPairsAndHeights)
{
    // The markup holds a backslash followed by n, which becomes a real line break in the editor
    // text.
    RichTextComponent title ("CH|STATEMENT\\nUSE OF ANALYTICS SERVICES");
    ASSERT_EQ (title.getBlocks().size(), 1u);
    EXPECT_EQ (title.getBlocks()[0].editor->getText(), "STATEMENT\nUSE OF ANALYTICS SERVICES");
    // Two lines in the 20-point style measure 56, and the block adds its 24 bottom margin: 56 + 24
    // = 80.
    EXPECT_EQ (getTextHeightForWidth (*title.getBlocks()[0].editor, 400), 56);
    EXPECT_EQ (title.getHeightForWidth (400), 80);

    RichTextComponent empty ("p|");
    ASSERT_EQ (empty.getBlocks().size(), 1u);
    // An empty paragraph still takes one 20-pixel line plus its 16 margin, 36 in all.
    EXPECT_EQ (getTextHeightForWidth (*empty.getBlocks()[0].editor, 400), 20);
    EXPECT_EQ (empty.getHeightForWidth (400), 36);
}

TEST_F (RichText, WrappingGrowsTheHeight)
{
    const juce::String words = "p|Corvane uses telemetry to make its software more suitable, efficient and enjoyable.";
    RichTextComponent view (words);
    const auto wide = view.getHeightForWidth (2000);
    const auto narrow = view.getHeightForWidth (120);
    EXPECT_EQ (wide, 20 + 16);
    EXPECT_GT (narrow, wide);
    // However many lines the narrow width wraps to, the height is whole 20-pixel lines plus the
    // single 16 margin.
    EXPECT_EQ ((narrow - 16) % 20, 0);
}

TEST_F (RichText, InlineMarkupRunsAndLinks)
{
    // The markers are dropped from the text, so the link starts after 7 + 4 + 5 = 16 characters,
    // and its six characters end at 22.
    RichTextComponent view ("p|1234567*bold*12345[linkxx](https://x.example/a) closing");
    ASSERT_EQ (view.getBlocks().size(), 1u);
    EXPECT_EQ (view.getBlocks()[0].editor->getText(), "1234567bold12345linkxx closing");
    ASSERT_EQ (view.getLinks().size(), 1u);
    const auto& link = view.getLinks()[0];
    EXPECT_EQ (link.blockIndex, 0u);
    EXPECT_EQ (link.start, 16);
    EXPECT_EQ (link.end, 22);
    EXPECT_EQ (link.url, "https://x.example/a");
}

TEST_F (RichText, UnbalancedAndNestedMarkersNeverFail)
{
    struct Case
    {
        const char* line;
        const char* text;
        int links;
        const char* url;
    };

    // An unclosed bold marker is dropped. An unclosed "[" still starts a link, whose URL is empty
    // or whatever follows "(". Markers inside bold or link text stay literal, and sub-headings
    // keep all markup as text.
    const Case cases[] = {
        { "p|abc *rest of it", "abc rest of it", 0, "" },
        { "p|go [there", "go there", 1, "" },
        { "p|go [there](no close", "go there", 1, "no close" },
        { "p|*a [b](c) d* e", "a [b](c) d e", 0, "" },
        { "p|[a *b*](c)", "a *b*", 1, "c" },
        { "p|**", "", 0, "" },
        { "p|[](x)", "", 1, "x" },
        { "p|]( ) [ *", "]( )  *", 1, "" },
        { "h|*not bold* [no](link)", "*not bold* [no](link)", 0, "" },
    };

    for (const auto& c : cases)
    {
        RichTextComponent view (c.line);
        ASSERT_EQ (view.getBlocks().size(), 1u) << c.line;
        EXPECT_EQ (view.getBlocks()[0].editor->getText(), juce::String (c.text)) << c.line;
        ASSERT_EQ ((int) view.getLinks().size(), c.links) << c.line;

        if (c.links > 0)
        {
            EXPECT_EQ (view.getLinks()[0].url, juce::String (c.url)) << c.line;
        }

        // Laying out each of these odd cases at width 300 must also complete.
        view.setSize (300, view.getHeightForWidth (300));
    }
}

TEST_F (RichText, LayoutStacksBlocksWithMarginsAndClips)
{
    RichTextComponent view ("h|Heading\np|One line\np|Another line");
    view.setBounds (0, 0, 400, view.getHeightForWidth (400));
    // The "h" heading is 24 high with a 10 margin, and each paragraph is 20 high with a 16 margin:
    // 34 + 36 + 36 = 106.
    ASSERT_EQ (view.getHeight(), 24 + 10 + 20 + 16 + 20 + 16);

    const auto& blocks = view.getBlocks();
    EXPECT_EQ (blocks[0].editor->getBounds(), R (0, 0, 400, 24));
    EXPECT_EQ (blocks[1].editor->getBounds(), R (0, 34, 400, 20));
    // The blocks start at 0, then 0 + 24 + 10 = 34, then 34 + 20 + 16 = 70.
    EXPECT_EQ (blocks[2].editor->getBounds(), R (0, 70, 400, 20));

    // Too short: the last blocks get what is left, never a negative height.
    view.setSize (400, 40);
    // At height 40 the second block gets 40 - 34 = 6. The third block starts past the bottom and
    // gets 0.
    EXPECT_EQ (blocks[1].editor->getBounds(), R (0, 34, 400, 6));
    EXPECT_EQ (blocks[2].editor->getBounds().getHeight(), 0);
}

TEST_F (RichText, LinkButtonsCoverTheLinkLines)
{
    const juce::String markup = "p|Start [alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu](https://l.example) end";

    // Finds a width at which the link spans a number of lines, then checks the buttons.
    for (const auto& [lines, expectedButtons] : { std::pair { 1, 1 }, { 2, 2 }, { 4, 3 } })
    {
        bool found = false;

        // Steps the width down 2 pixels at a time and builds a fresh view each time, stopping at
        // the first width that wraps the link to the wanted line count.
        for (int width = 2000; width >= 60 && ! found; width -= 2)
        {
            RichTextComponent view (markup);
            view.setBounds (0, 0, width, view.getHeightForWidth (width));
            const auto& editor = *view.getBlocks()[0].editor;
            const auto& link = view.getLinks()[0];
            const auto a = editor.getCaretRectangleForCharIndex (link.start);
            const auto z = editor.getCaretRectangleForCharIndex (link.end);

            // The line count comes from caret rows 20 pixels apart: a start at y 0 and an end at y
            // 60 give 60 / 20 + 1 = 4 lines.
            if ((z.getY() - a.getY()) / 20 + 1 != lines)
                continue;

            found = true;
            const auto& buttons = view.getLinkButtons();
            ASSERT_EQ ((int) buttons.size(), expectedButtons) << lines << " lines at " << width;

            if (lines == 1)
            {
                EXPECT_EQ (buttons[0]->getBounds(), R (a.getX(), a.getY(), z.getX() - a.getX(), a.getHeight()));
                continue;
            }

            // From the link's start to the right edge, and from the left edge to its end.
            EXPECT_EQ (buttons[0]->getBounds(), R (a.getX(), a.getY(), width - a.getX(), a.getHeight())) << lines;
            EXPECT_EQ (buttons.back()->getBounds().getX(), 0) << lines;
            EXPECT_EQ (buttons.back()->getBounds().getRight(), z.getX()) << lines;
            EXPECT_EQ (buttons.back()->getBounds().getBottom(), z.getBottom()) << lines;

            if (lines > 2)
            {
                // The middle button fills the full width, from the bottom of the first link line
                // to the top of the last.
                EXPECT_EQ (buttons[1]->getBounds(), R (0, a.getBottom(), width, z.getY() - a.getBottom())) << lines;
            }
            else
            {
                // The last line's button reaches up to the first line's: no dead strip between them.
                EXPECT_EQ (buttons[1]->getBounds().getY(), a.getBottom()) << lines;
            }
        }

        EXPECT_TRUE (found) << "no width gives " << lines << " lines";
    }
}

TEST_F (RichText, OnlyLinkButtonsTakeClicks)
{
    RichTextComponent view ("p|Read the [policy](https://l.example) now.");
    view.setBounds (0, 0, 400, view.getHeightForWidth (400));
    view.setVisible (true);
    const auto link = view.getLinkButtons().front()->getBounds();

    // The centre of the link's rectangle reaches its button. A point 40 pixels to its right
    // reaches nothing, so neither the editors nor the view itself answer there.
    EXPECT_EQ (view.getComponentAt (link.getCentre()), view.getLinkButtons().front().get());
    // Beside the link: nothing in the view takes the click.
    EXPECT_EQ (view.getComponentAt (link.getRight() + 40, link.getCentreY()), nullptr);
}

TEST_F (RichText, TitleLabelAndTextBlockSettings)
{
    const auto label = makeTitleLabel ("Data Collection");
    EXPECT_EQ (label->getText(), "Data Collection");
    EXPECT_FLOAT_EQ (label->getFont().getHeight(), 16.0f);
    EXPECT_EQ (label->getBorderSize(), juce::BorderSize<int> (0));
    EXPECT_FLOAT_EQ (label->getMinimumHorizontalScale(), 1.0f);
    EXPECT_FALSE (label->isEditable());
    EXPECT_EQ (label->findColour (juce::Label::textColourId).getARGB(), 0xFF0C0D0Eu);

    const auto block = makeTextBlock ("Hello");
    EXPECT_EQ (block->getText(), "Hello");
    EXPECT_TRUE (block->isReadOnly());
    EXPECT_TRUE (block->isMultiLine());
    // A ratio of 20 / 14 gives 20-pixel lines for the 14-point paragraph font, which is the line
    // height the height tests rely on.
    EXPECT_FLOAT_EQ (block->getLineSpacing(), 20.0f / 14.0f);
    bool interceptsSelf = true, interceptsChildren = true;
    block->getInterceptsMouseClicks (interceptsSelf, interceptsChildren);
    // The block takes no clicks for itself or its children, which is why getComponentAt finds
    // nothing beside a link.
    EXPECT_FALSE (interceptsSelf || interceptsChildren);
}

TEST_F (RichText, LinksAndBoldKeepTheEmbeddedFaces)
{
    // A run that fell back to another face would measure differently: the
    // underlined link must take exactly the room of the same plain text.
    RichTextComponent linked ("p|Read the [Corvane Group Privacy Policy](https://l.example), which describes it.");
    RichTextComponent plain ("p|Read the Corvane Group Privacy Policy, which describes it.");

    for (auto* view : { &linked, &plain })
        view->setBounds (0, 0, 2000, view->getHeightForWidth (2000));

    const auto endOf = [] (RichTextComponent& view) {
        auto& editor = *view.getBlocks()[0].editor;
        return editor.getCaretRectangleForCharIndex (editor.getTotalNumChars()).getX();
    };

    // At width 2000 each text fits on one line. Equal caret positions at the end therefore mean
    // the link run measured exactly like the plain run.
    EXPECT_EQ (endOf (linked), endOf (plain));
}
