#pragma once

#include "app/Language.h"
#include "components/Expander.h"
#include "components/RichTextComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace cv::mirandel
{

/** The third page: two collapsible sections with the long documents, shown
    inside a scrolling viewport.
*/
class DetailsPageContent final : public juce::Component
{
public:
    enum ExpanderType
    {
        DataCollection = 0,
        LegalStatement = 1
    };

    /** With includeLocalDataCollection false the local-collection part of the
        data-collection document is left out (no offline choice offered).
    */
    explicit DetailsPageContent (bool includeLocalDataCollection, Language language = getLanguage());
    ~DetailsPageContent() override;

    /** The expander of a section; null for any other value. */
    components::Expander* getExpander (ExpanderType type) const noexcept;

    /** Recomputes the height each section needs at a page width. */
    void updateHeights (int width);

    /** Recomputes the heights and returns the page's total height. */
    int getRequiredHeight (int width);

    void resized() override;

private:
    static constexpr int collapsedHeight = components::Expander::headerHeight;

    int sectionHeight (const components::Expander& expander, components::RichTextComponent& text, int width) const;

    std::unique_ptr<components::RichTextComponent> dataCollectionText;
    std::unique_ptr<components::RichTextComponent> legalStatementText;
    std::unique_ptr<components::Expander> dataCollectionExpander;
    std::unique_ptr<components::Expander> legalStatementExpander;
    int dataCollectionHeight = collapsedHeight;
    int legalStatementHeight = collapsedHeight;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DetailsPageContent)
};

} // namespace cv::mirandel
