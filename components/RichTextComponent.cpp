/*
 * Parses the markup into one read-only editor per non-blank line and records each link as a
 * character range in its block. On every resize, resized stacks the blocks top to bottom with
 * their margins, then rebuilds invisible buttons over the link text from caret rectangles.
 * getHeightForWidth adds up the same heights and margins that resized uses, so a parent that sizes
 * the component by it fits every block. A link finds its block by index: appendInlineMarkup
 * records blocks.size() before the block is pushed.
 */
#include "RichTextComponent.h"

#include "BrowserLauncher.h"
#include "TextBlocks.h"
#include "design/Palette.h"
#include "design/TextStyle.h"

#include <cmath>

namespace cv::mirandel::components
{

namespace palette = design::palette;

namespace
{
// A link whose first and last caret rows are closer than this (beyond the
// normal space between two lines) spans two lines.
constexpr int twoLineGapLimit = 4;

// Style and margins picked from a line's prefix; inlineMarkup is set only for paragraphs.
struct BlockKind
{
    design::TextStyle style;
    int marginTop;
    int marginBottom;
    bool inlineMarkup;
};

// "H" is tested before "h", so "Hh" gives a heading. A sub-heading gets no top margin when it is
// the first block.
BlockKind kindForPrefix (const juce::String& prefix, bool isFirstBlock)
{
    if (prefix.containsChar ('H'))
        return { design::Heading, 0, 24, false };

    if (prefix.containsChar ('h'))
        return { design::Title, isFirstBlock ? 0 : 16, 10, false };

    return { design::Body, 0, 16, true };
}

void setStyle (juce::TextEditor& editor, design::TextStyle style)
{
    const auto font = design::getFont (style);
    editor.setFont (font);
    // Line spacing is a multiple of the font height and never below 1. A line height of 24 with a
    // 16-pixel font gives 1.5.
    editor.setLineSpacing (juce::jmax (1.0f, static_cast<float> (design::getLineHeight (style)) / font.getHeight()));
}
} // namespace

RichTextComponent::DummyLinkButton::DummyLinkButton()
    : juce::Button ({})
{
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

RichTextComponent::RichTextComponent (const juce::String& markup)
{
    for (const auto& line : juce::StringArray::fromLines (markup))
    {
        // Blank lines make no block, so they do not affect which block counts as first.
        if (line.trim().isEmpty())
            continue;

        // A line without "|" gives the whole line as prefix and an empty body.
        const auto prefix = line.upToFirstOccurrenceOf ("|", false, false);
        const auto body = line.fromFirstOccurrenceOf ("|", false, false).replace ("\\n", "\n");
        const auto kind = kindForPrefix (prefix, blocks.empty());

        auto editor = makeTextBlock ({});
        editor->setJustification (prefix.containsAnyOf ("Cc") ? juce::Justification::centred
                                                               : juce::Justification::centredLeft);
        setStyle (*editor, kind.style);

        if (kind.inlineMarkup)
            appendInlineMarkup (*editor, body);
        else
            editor->setText (body, false);

        addAndMakeVisible (*editor);
        // The block is pushed only after parsing, so any links appended above recorded this
        // block's future index.
        blocks.push_back ({ std::move (editor), kind.marginTop, kind.marginBottom });
    }

    // Only the link buttons take clicks.
    setInterceptsMouseClicks (false, true);
    setWantsKeyboardFocus (false);
}

RichTextComponent::~RichTextComponent()
{
    linkButtons.clear();
}

// Each pass handles whichever of '*' or '[' comes first: it inserts the plain text before it, then
// the styled run, and drops what it used from text. Text set before each insertion applies only to
// what is inserted after it.
void RichTextComponent::appendInlineMarkup (juce::TextEditor& editor, juce::String text)
{
    const auto bodyFont = design::getFont (design::Body);
    const auto strongFont = design::getFont (design::BodyStrong);

    for (;;)
    {
        const auto star = text.indexOfChar ('*');
        const auto bracket = text.indexOfChar ('[');

        if (star < 0 && bracket < 0)
            break;

        if (bracket < 0 || (star >= 0 && star < bracket))
        {
            editor.insertTextAtCaret (text.substring (0, star));
            text = text.substring (star + 1);

            const auto close = text.indexOfChar ('*');
            // An unclosed '*' makes the rest bold. Example: "a *b* c" inserts "a ", a bold "b",
            // and then " c".
            const auto runLength = close < 0 ? text.length() : close;
            editor.setFont (strongFont);
            editor.insertTextAtCaret (text.substring (0, runLength));
            text = text.substring (runLength + 1);
            editor.setFont (bodyFont);
        }
        else
        {
            editor.insertTextAtCaret (text.substring (0, bracket));
            text = text.substring (bracket + 1);

            // setUnderline, unlike withStyle, keeps the embedded typeface.
            auto linkFont = editor.getFont();
            linkFont.setUnderline (true);
            editor.setColour (juce::TextEditor::textColourId, juce::Colour (palette::link));
            editor.setFont (linkFont);

            // Without "](", the rest of the text becomes link text and the target is empty.
            const auto textEnd = text.indexOf ("](");
            const auto linkTextLength = textEnd < 0 ? text.length() : textEnd;
            // Caret positions before and after the insertion bound the link. "See [docs](x)"
            // records characters 4 to 8 with target "x".
            const auto start = editor.getCaretPosition();
            editor.insertTextAtCaret (text.substring (0, linkTextLength));
            const auto end = editor.getCaretPosition();
            text = text.substring (linkTextLength + 2);

            const auto targetEnd = text.indexOfChar (')');
            const auto targetLength = targetEnd < 0 ? text.length() : targetEnd;
            links.push_back ({ blocks.size(), start, end, text.substring (0, targetLength) });
            text = text.substring (targetLength + 1);

            // Turns the underline off and restores the body colour, so the text after the link is
            // plain.
            auto plainFont = editor.getFont();
            plainFont.setUnderline (false);
            editor.setColour (juce::TextEditor::textColourId, juce::Colour (palette::bodyText));
            editor.setFont (plainFont);
        }
    }

    editor.insertTextAtCaret (text);
}

int RichTextComponent::getHeightForWidth (int width)
{
    int height = 0;

    for (auto& block : blocks)
        height += getTextHeightForWidth (*block.editor, width) + block.marginTop + block.marginBottom;

    return height;
}

void RichTextComponent::resized()
{
    auto area = getLocalBounds();

    for (auto& block : blocks)
    {
        area.removeFromTop (block.marginTop);
        // Each block is measured at the width left for it, the same way getHeightForWidth measures
        // it.
        block.editor->setBounds (area.removeFromTop (getTextHeightForWidth (*block.editor, area.getWidth())));
        area.removeFromTop (block.marginBottom);
    }

    // Links are rebuilt after every editor has its bounds, since caret positions depend on the
    // wrapping.
    resizeLinks();
}

void RichTextComponent::resizeLinks()
{
    // All old buttons are dropped, and new ones are made for the current layout.
    linkButtons.clear();

    for (const auto& link : links)
    {
        // A link whose block index is out of range gets no button.
        if (link.blockIndex >= blocks.size())
            continue;

        const auto& editor = *blocks[link.blockIndex].editor;
        const auto a = editor.getCaretRectangleForCharIndex (link.start);
        const auto z = editor.getCaretRectangleForCharIndex (link.end);
        const auto editorWidth = editor.getWidth();
        juce::Array<juce::Rectangle<int>> areas;

        // Start and end on the same caret row give one rectangle, from the start caret to the end
        // caret.
        if (a.getY() == z.getY())
        {
            areas.add ({ a.getX(), a.getY(), z.getX() - a.getX(), a.getHeight() });
        }
        else
        {
            // Vertical space between the bottom of the first caret and the top of the last one.
            const auto gap = z.getY() - a.getBottom();
            areas.add ({ a.getX(), a.getY(), editorWidth - a.getX(), a.getHeight() });

            // The caret is as tall as the font, not as the line pitch: two
            // adjacent lines already leave the line spacing between them.
            const auto linePitch = static_cast<int> (std::ceil (editor.getFont().getHeight() * editor.getLineSpacing()));
            const auto spacing = juce::jmax (0, linePitch - a.getHeight());

            // Example: a 16-pixel font at spacing 1.5 gives a pitch of 24 and a spacing of 8.
            // Adjacent lines leave a gap of about 8, which is under 12, so they take two
            // rectangles. A larger gap means rows in between, covered by a full-width middle band.
            if (gap < spacing + twoLineGapLimit)
            {
                // The second line's rectangle starts under the first caret and spans the gap, so
                // the space between the lines is clickable too.
                areas.add ({ 0, a.getBottom(), z.getX(), z.getHeight() + gap });
            }
            else
            {
                areas.add ({ 0, a.getBottom(), editorWidth, gap });
                areas.add ({ 0, z.getY(), z.getX(), z.getHeight() });
            }
        }

        for (const auto& area : areas)
        {
            auto button = std::make_unique<DummyLinkButton>();
            // The areas are relative to the editor, so they are moved by the editor's position
            // within this component.
            button->setBounds (area + editor.getPosition());
            button->onClick = [url = link.url] {
                // A target the platform cannot open is simply ignored.
                openInBrowser (url);
            };
            addAndMakeVisible (*button);
            linkButtons.push_back (std::move (button));
        }
    }
}

} // namespace cv::mirandel::components
