#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

namespace cv::mirandel::components
{

/** One or more lines of underlined link text. Only the text lines take clicks:
    a click beside a shorter line falls through to what lies underneath.
*/
class LinkButton final : public juce::Button
{
public:
    LinkButton();
    ~LinkButton() override;

    /** The width of the longest line, in the link font, rounded up. */
    int getIdealWidth();

    /** 32 pixels a line, less the 8-pixel gap after the last (24 for one line). */
    int getIdealHeight();

    /** The rectangles of the clickable text lines, in local coordinates. */
    const juce::RectangleList<int>& getHitArea() const noexcept { return hitArea; }

    /** One line of the link as it is painted, in local coordinates. */
    struct Row
    {
        juce::Rectangle<int> text;
        juce::Rectangle<int> underline;
    };

    /** The painted lines, top to bottom. */
    std::vector<Row> getRows();

    void paintButton (juce::Graphics& g, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void resized() override;
    bool hitTest (int x, int y) override;

private:
    void refreshLineCache();
    int getNumLines() const noexcept { return static_cast<int> (lineWidths.size()); }
    juce::Point<int> getBlockOrigin() const;

    juce::String cachedText;
    std::vector<int> lineWidths;
    int maxLineWidth = 0;
    juce::RectangleList<int> hitArea;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LinkButton)
};

} // namespace cv::mirandel::components
