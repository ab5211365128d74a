/*
 * Lays out and paints a multi-line underlined link. The text is split into lines whose widths are
 * measured once per text change and cached; the painted rows and the clickable hit area are both
 * derived from that cache and a block centred in the bounds. Clicks count only inside each line's
 * own width, so the space beside a shorter line is left to what lies beneath.
 */
#include "LinkButton.h"

#include "design/Palette.h"
#include "design/TextStyle.h"

#include <cmath>

namespace cv::mirandel::components
{

namespace palette = design::palette;

namespace
{
constexpr int linePitch = 32;       // from one line's top to the next
constexpr int rowHeight = 24;       // text band, gap and underline
constexpr int textBandHeight = 20;
constexpr int lineGap = linePitch - rowHeight;
// With a 32 pitch and a 24 row, lineGap is 8 and the first line's hit band is 28: its row plus
// half the gap below.
constexpr int firstHitHeight = rowHeight + lineGap / 2;

int blockHeight (int numLines)
{
    // One line gives 24, two 56, three 88; zero lines would give −8, clamped to 0.
    return juce::jmax (0, linePitch * numLines - lineGap);
}
} // namespace

LinkButton::LinkButton()
    : juce::Button ({})
{
    setWantsKeyboardFocus (false);
    setMouseClickGrabsKeyboardFocus (false);
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

LinkButton::~LinkButton() = default;

void LinkButton::refreshLineCache()
{
    // Painting, layout and both size queries all ask for the widths: measure
    // only when the text has changed.
    const auto currentText = getButtonText();

    if (currentText == cachedText)
        return;

    cachedText = currentText;
    lineWidths.clear();
    maxLineWidth = 0;

    const auto font = design::getFont (design::Link);

    for (const auto& line : juce::StringArray::fromLines (currentText))
    {
        const auto width = static_cast<int> (std::ceil (font.getStringWidthFloat (line)));
        lineWidths.push_back (width);
        maxLineWidth = juce::jmax (maxLineWidth, width);
    }
}

int LinkButton::getIdealWidth()
{
    refreshLineCache();
    return maxLineWidth;
}

int LinkButton::getIdealHeight()
{
    refreshLineCache();
    return blockHeight (getNumLines());
}

juce::Point<int> LinkButton::getBlockOrigin() const
{
    const auto b = getLocalBounds();
    // Reads the cached widths without refreshing them, so callers refresh first.
    return { b.getX() + (b.getWidth() - maxLineWidth) / 2, b.getY() + (b.getHeight() - blockHeight (getNumLines())) / 2 };
}

std::vector<LinkButton::Row> LinkButton::getRows()
{
    refreshLineCache();
    const auto origin = getBlockOrigin();
    auto remaining = blockHeight (getNumLines());
    auto y = origin.y;
    std::vector<Row> rows;

    for (size_t i = 0; i < lineWidths.size(); ++i)
    {
        // Within a 24 row the text band is the top 20 pixels and the 1-pixel underline sits on the
        // row's last pixel, at y + 23, as wide as that line alone. The advance adds the 8-pixel
        // gap only while block height remains, so two lines step by 32 then 24, using up exactly
        // 56.
        const auto row = juce::jmin (remaining, rowHeight);
        const auto band = juce::jmin (remaining, textBandHeight);
        const auto underline = juce::jmin (row - band, 1);

        rows.push_back ({ { origin.x, y, maxLineWidth, band },
                          { origin.x, y + row - underline, juce::jmax (lineWidths[i], 0), underline } });

        const auto advance = row + juce::jmin (remaining - row, lineGap);
        y += advance;
        remaining -= advance;
    }

    return rows;
}

void LinkButton::paintButton (juce::Graphics& g, bool shouldDrawButtonAsHighlighted, bool)
{
    const auto rows = getRows();
    // Splitting the cached text the same way as the measurement keeps lines aligned with rows by
    // index.
    const auto lines = juce::StringArray::fromLines (cachedText);
    const auto textColour = juce::Colour (shouldDrawButtonAsHighlighted ? palette::primary : palette::link);
    const auto underlineColour = juce::Colour (shouldDrawButtonAsHighlighted ? palette::accent : palette::accentLight);

    g.setFont (design::getFont (design::Link));

    for (size_t i = 0; i < rows.size(); ++i)
    {
        g.setColour (textColour);
        g.drawText (lines[static_cast<int> (i)], rows[i].text, juce::Justification::centredLeft, true);
        g.setColour (underlineColour);
        g.fillRect (rows[i].underline.toFloat());
    }
}

void LinkButton::resized()
{
    refreshLineCache();
    hitArea.clear();

    if (lineWidths.empty())
        return;

    // Each row's clickable band takes half of the gaps around it.
    const auto origin = getBlockOrigin();
    const auto total = blockHeight (getNumLines());
    auto remaining = total;
    auto y = origin.y;

    for (size_t i = 0; i < lineWidths.size(); ++i)
    {
        // Hit bands share the gaps: for three lines (88 high) they are 28, 32 and 28 tall, the
        // middle one taking 4 pixels above and below its row; a single line gets just its 24.
        const auto height = juce::jmin (remaining, i == 0 ? firstHitHeight : linePitch);
        hitArea.addWithoutMerging ({ origin.x, y, juce::jmax (lineWidths[i], 0), height });
        y += height;
        remaining -= height;
    }
}

// hitArea is rebuilt only in resized, so hits follow the text as it was at the last layout.
bool LinkButton::hitTest (int x, int y)
{
    return hitArea.containsPoint (x, y);
}

} // namespace cv::mirandel::components
