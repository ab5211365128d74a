#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <map>
#include <string>
#include <vector>

namespace mirandel::test
{

/** Where the dialog's controls are for given arguments and language, computed
    by building the same dialog off-screen: the end-to-end tests click there.
*/
class DialogLayout final
{
public:
    DialogLayout (const std::vector<std::string>& arguments, const std::string& displayLanguage);

    /** A control's centre in window coordinates. */
    juce::Point<int> centreOf (const std::string& componentId) const;

    /** The dialog as it paints itself, over black (what an X server without
        compositing shows outside the rounded corners).
    */
    juce::Image render() const;

    /** The bounds of the logo, in window coordinates. */
    juce::Rectangle<int> logoBounds() const { return logo; }

private:
    std::vector<std::string> args;
    std::string language;
    std::map<std::string, juce::Rectangle<int>> bounds;
    juce::Rectangle<int> logo;
};

} // namespace mirandel::test
