/*
 * Reads a window's pixels from an X server into a JUCE image, writes images as PNG, and measures
 * what share of pixels two images differ in. Each capture opens and closes its own display
 * connection.
 */
#include "WindowCapture.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>

namespace mirandel::test
{

juce::Image captureWindow (const std::string& displayName, unsigned long window)
{
    // The unique_ptr closes the connection on every return path, including the early returns of an
    // empty image.
    std::unique_ptr<Display, decltype (&XCloseDisplay)> display (XOpenDisplay (displayName.c_str()), &XCloseDisplay);

    if (display == nullptr)
        return {};

    XWindowAttributes attributes;

    if (XGetWindowAttributes (display.get(), window, &attributes) == 0)
        return {};

    auto* ximage = XGetImage (display.get(), window, 0, 0, (unsigned) attributes.width, (unsigned) attributes.height,
                              AllPlanes, ZPixmap);

    if (ximage == nullptr)
        return {};

    juce::Image image (juce::Image::RGB, attributes.width, attributes.height, false);

    for (int y = 0; y < attributes.height; ++y)
    {
        for (int x = 0; x < attributes.width; ++x)
        {
            const auto p = XGetPixel (ximage, x, y);
            // Bits 16 to 23 give red, 8 to 15 green and 0 to 7 blue; any higher bits are dropped.
            image.setPixelAt (x, y, juce::Colour ((juce::uint8) ((p >> 16) & 0xFF), (juce::uint8) ((p >> 8) & 0xFF),
                                                  (juce::uint8) (p & 0xFF)));
        }
    }

    XDestroyImage (ximage);
    return image;
}

void savePng (const juce::Image& image, const juce::File& file)
{
    // The old file is deleted first because FileOutputStream appends to an existing file.
    file.deleteFile();
    juce::FileOutputStream out (file);

    if (out.openedOk())
        juce::PNGImageFormat().writeImageToStream (image, out);
}

double differingPixelShare (const juce::Image& a, const juce::Image& b, juce::Rectangle<int> area, int tolerance)
{
    int differing = 0;

    for (int y = area.getY(); y < area.getBottom(); ++y)
    {
        for (int x = area.getX(); x < area.getRight(); ++x)
        {
            const auto pa = a.getPixelAt (x, y);
            const auto pb = b.getPixelAt (x, y);

            if (std::abs (pa.getRed() - pb.getRed()) > tolerance || std::abs (pa.getGreen() - pb.getGreen()) > tolerance
                || std::abs (pa.getBlue() - pb.getBlue()) > tolerance)
                ++differing;
        }
    }

    // The pixel count has a floor of 1, so an empty area gives 0. For example, 30 differing pixels
    // in a 100 by 10 area give 0.03. Alpha is not compared.
    return static_cast<double> (differing) / static_cast<double> (juce::jmax (1, area.getWidth() * area.getHeight()));
}

} // namespace mirandel::test
