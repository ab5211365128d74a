#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

namespace cv::mirandel::components
{

/** Shows a text written in a small line markup as a stack of read-only text
    blocks, with clickable links.

    Each non-blank line is "prefix|body". A prefix holding "H" makes a heading,
    one holding "h" a sub-heading, anything else a paragraph; "C" or "c" centres
    the block. In a body a backslash-n pair is a line break; in paragraphs
    "*bold*" and "[link text](target)" are inline markup (not nested). Links are
    made clickable by invisible buttons laid over their text.
*/
class RichTextComponent final : public juce::Component
{
public:
    /** An invisible button over (a line of) a link's text; opens its target. */
    class DummyLinkButton final : public juce::Button
    {
    public:
        DummyLinkButton();
        void paintButton (juce::Graphics&, bool, bool) override {}

    private:
        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DummyLinkButton)
    };

    /** One text block and the space around it. */
    struct Block
    {
        std::unique_ptr<juce::TextEditor> editor;
        int marginTop = 0;
        int marginBottom = 0;
    };

    /** A link found while parsing: characters [start, end) of a block's text. */
    struct LinkInfo
    {
        size_t blockIndex = 0;
        int start = 0;
        int end = 0;
        juce::String url;
    };

    explicit RichTextComponent (const juce::String& markup);
    ~RichTextComponent() override;

    /** The height the view needs at a width: every block's text height and margins. */
    int getHeightForWidth (int width);

    /** Rebuilds the link buttons for the current layout. */
    void resizeLinks();

    const std::vector<Block>& getBlocks() const noexcept { return blocks; }
    const std::vector<LinkInfo>& getLinks() const noexcept { return links; }
    const std::vector<std::unique_ptr<DummyLinkButton>>& getLinkButtons() const noexcept { return linkButtons; }

    void resized() override;

private:
    void appendInlineMarkup (juce::TextEditor& editor, juce::String text);

    std::vector<Block> blocks;
    std::vector<LinkInfo> links;
    std::vector<std::unique_ptr<DummyLinkButton>> linkButtons;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RichTextComponent)
};

} // namespace cv::mirandel::components
