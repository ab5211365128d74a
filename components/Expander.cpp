#include "Expander.h"

#include "TextBlocks.h"
#include "design/Palette.h"

namespace cv::mirandel::components
{

namespace palette = design::palette;

namespace
{
constexpr int chevronColumnWidth = 40;
constexpr int chevronOffset = 16;   // the chevron column starts this far left of the content's right edge
constexpr int titleInset = 8;
constexpr int chevronOverlap = 12;  // how far the title's area reaches over the chevron icon
} // namespace

Expander::Expander (const juce::String& title, bool isCollapsedInitially)
    : collapsed (isCollapsedInitially)
{
    setWantsKeyboardFocus (false);
    setMouseClickGrabsKeyboardFocus (false);

    // Every user builds expanders collapsed; the chevrons start that way.
    expandButton = std::make_unique<IconButton> (IconButton::ChevronDown);
    expandButton->setInterceptsMouseClicks (false, false);
    addAndMakeVisible (*expandButton);

    collapseButton = std::make_unique<IconButton> (IconButton::ChevronUp);
    collapseButton->setInterceptsMouseClicks (false, false);
    addChildComponent (*collapseButton);

    headerLabel = makeTitleLabel (title);
    headerLabel->setInterceptsMouseClicks (false, false);
    // The title's area reaches under the chevron; a title that long wraps
    // before the chevron instead of running beneath it.
    headerLabel->setBorderSize ({ 0, 0, 0, chevronOverlap });
    addAndMakeVisible (*headerLabel);
}

Expander::~Expander()
{
    setContent (nullptr);
}

void Expander::setContent (juce::Component* newContent)
{
    if (content != nullptr)
    {
        removeChildComponent (content);
        content->removeMouseListener (this);
    }

    content = newContent;

    if (content != nullptr)
    {
        content->addMouseListener (this, true);
        addAndMakeVisible (*content);
    }

    resized();
}

void Expander::toggle (bool forceExpand)
{
    collapsed = forceExpand ? false : ! collapsed;
    stateChanged();
}

void Expander::stateChanged()
{
    collapseButton->setVisible (! collapsed);
    expandButton->setVisible (collapsed);

    if (onToggle != nullptr)
    {
        onToggle();

        if (content != nullptr)
            content->resized();
    }
}

void Expander::mouseEnter (const juce::MouseEvent&)
{
    hovered = true;
    repaint();
}

void Expander::mouseExit (const juce::MouseEvent&)
{
    hovered = false;
    repaint();
}

void Expander::mouseUp (const juce::MouseEvent& e)
{
    // Clicks inside the content (a link, say) reach us as a mouse listener:
    // only a click on the header itself counts.
    if (e.getPosition().y <= headerHeight && e.originalComponent == this)
    {
        collapsed = ! collapsed;
        stateChanged();
    }
}

void Expander::paint (juce::Graphics& g)
{
    const auto bounds = getLocalBounds();

    if (hovered)
        g.fillAll (juce::Colour (palette::expanderHover));

    g.setColour (juce::Colour (palette::separator));
    g.fillRect (bounds.withTop (bounds.getBottom() - juce::jmin (1, bounds.getHeight())));
}

void Expander::resized()
{
    const auto b = getLocalBounds();
    const auto hh = juce::jlimit (0, headerHeight, b.getHeight());
    const auto wt = juce::jmax (b.getWidth() - 2 * sideMargin, 0);

    headerLabel->setBounds (juce::jmin (b.getX() + sideMargin, b.getX() + wt + titleInset), b.getY(),
                            juce::jmax (wt - chevronOffset, 0), hh);

    const juce::Rectangle<int> chevrons (wt - chevronOffset, b.getY(), chevronColumnWidth, hh);
    collapseButton->setBounds (chevrons);
    expandButton->setBounds (chevrons);

    if (content == nullptr)
        return;

    content->setVisible (! collapsed);

    if (! collapsed)
        content->setBounds (b.getX() + sideMargin, b.getY() + hh + contentMargin, wt,
                            juce::jmax (b.getHeight() - hh - 2 * contentMargin, 0));
}

} // namespace cv::mirandel::components
