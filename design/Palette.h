#pragma once

#include <juce_graphics/juce_graphics.h>

/** Every colour the widgets paint with, as ARGB. */
namespace cv::mirandel::design::palette
{
inline constexpr juce::uint32 bodyText = 0xFF0C0D0E;           // text blocks, rich text, title labels
inline constexpr juce::uint32 strongText = 0xFF0D0E0F;         // selected menu item, outline buttons
inline constexpr juce::uint32 mutedText = 0xFF2D3134;          // unselected menu item
inline constexpr juce::uint32 link = 0xFF003666;               // link text; knob of a toggle that is on
inline constexpr juce::uint32 primary = 0xFF005199;            // primary fill; link text on hover
inline constexpr juce::uint32 primaryHover = 0xFF4E70AD;
inline constexpr juce::uint32 primaryPressed = 0xFF0B4989;
inline constexpr juce::uint32 accent = 0xFF0080FF;             // menu bar; link underline on hover; pressed toggle outline
inline constexpr juce::uint32 accentLight = 0xFF339FFF;        // link underline; toggle outline when on
inline constexpr juce::uint32 toggleOnTrack = 0xFFCCE7FF;
inline constexpr juce::uint32 toggleOnTrackHover = 0xFFB6CDE2;
inline constexpr juce::uint32 toggleOnTrackPressed = 0xFFA0B4C6;
inline constexpr juce::uint32 lightText = 0xFFF3F4F4;          // primary text; toggle-off track; check mark
inline constexpr juce::uint32 hoverFill = 0xFFDDDEDE;
inline constexpr juce::uint32 pressedFill = 0xFFA8A9A9;
inline constexpr juce::uint32 outline = 0xFF7E8790;
inline constexpr juce::uint32 pressedOutline = 0xFF4B4F54;
inline constexpr juce::uint32 icon = 0xFF4F555C;               // icons; toggle-off knob; scrollbar thumb
inline constexpr juce::uint32 knobPressed = 0xFF292D2F;
inline constexpr juce::uint32 disabled = 0xFF8A929B;
inline constexpr juce::uint32 expanderHover = 0xFFF1F2F3;
inline constexpr juce::uint32 separator = 0xFFC8CCD0;
inline constexpr juce::uint32 transparent = 0x00000000;

// The dialog's own surfaces.
inline constexpr juce::uint32 dialogBackground = 0xFFF9FAFA;
inline constexpr juce::uint32 contentBand = 0xFFE3E6E8;
} // namespace cv::mirandel::design::palette
