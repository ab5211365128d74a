/*
 * Maps each TextStyle to a face weight, a font height and a line height through a table indexed by
 * the enum's value, so the rows must stay in enum order. A value outside the table gets the
 * default font and a 20-pixel line height instead of a read past the array.
 */
#include "TextStyle.h"

#include "Fonts.h"

namespace cv::mirandel::design
{

namespace
{
struct StyleEntry
{
    bool medium;
    float height;
    int lineHeight;
};

constexpr StyleEntry styles[] = {
    { true, 16.0f, 24 },  // Title
    { true, 20.0f, 28 },  // Heading
    { true, 14.0f, 20 },  // MenuLabel
    { false, 14.0f, 20 }, // Body
    { true, 14.0f, 20 },  // BodyStrong
    { false, 14.0f, 20 }, // Link
    { true, 14.0f, 20 },  // SpareMedium
    { false, 14.0f, 20 }, // ButtonLabel
};

constexpr int defaultLineHeight = 20;

const StyleEntry* findStyle (TextStyle style)
{
    const auto index = static_cast<int> (style);
    // Any int cast into the enum is checked here, so values below 0 or above 7 fall back.
    return index >= 0 && index < static_cast<int> (std::size (styles)) ? &styles[index] : nullptr;
}
} // namespace

juce::Font getFont (TextStyle style)
{
    const auto* entry = findStyle (style);

    if (entry == nullptr)
        return {};

    auto& fonts = Fonts::getInstance();
    return (entry->medium ? fonts.getMediumFont() : fonts.getRegularFont()).withHeight (entry->height);
}

int getLineHeight (TextStyle style)
{
    const auto* entry = findStyle (style);
    return entry != nullptr ? entry->lineHeight : defaultLineHeight;
}

} // namespace cv::mirandel::design
