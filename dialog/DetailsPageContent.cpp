/*
 * Builds the details page from two expanders, each given a rich text section, and caches each
 * section's height in a field. getRequiredHeight or updateHeights must run with the page width
 * before resized, because resized only stacks the cached heights below a 16-pixel top gap. The
 * caller sizes the page to the returned total so a viewport can scroll it. With
 * includeLocalDataCollection set, the local-collection text is appended to the data-collection
 * document.
 */
#include "DetailsPageContent.h"

#include "ComponentIds.h"
#include "TextCatalogue.h"

namespace cv::mirandel
{

namespace
{
constexpr int topGap = 16;
constexpr int bottomGap = 16;
// The margin applies on two sides, hence doubled.
constexpr int contentMargins = 2 * components::Expander::contentMargin;
constexpr int sideMargins = 2 * components::Expander::sideMargin;
} // namespace

DetailsPageContent::DetailsPageContent (bool includeLocalDataCollection, Language language)
{
    auto dataCollection = getText (language, DataCollectionText);

    if (includeLocalDataCollection)
        dataCollection += getText (language, LocalDataCollectionText);

    dataCollectionText = std::make_unique<components::RichTextComponent> (dataCollection);
    legalStatementText = std::make_unique<components::RichTextComponent> (getText (language, LegalStatementText));

    dataCollectionExpander = std::make_unique<components::Expander> (getText (language, DataCollectionTitle), true);
    legalStatementExpander = std::make_unique<components::Expander> (getText (language, LegalStatementTitle), true);
    dataCollectionExpander->setContent (dataCollectionText.get());
    legalStatementExpander->setContent (legalStatementText.get());
    dataCollectionExpander->setComponentID (componentIds::dataCollectionExpander);
    legalStatementExpander->setComponentID (componentIds::legalStatementExpander);
    addAndMakeVisible (*dataCollectionExpander);
    addAndMakeVisible (*legalStatementExpander);
}

DetailsPageContent::~DetailsPageContent() = default;

components::Expander* DetailsPageContent::getExpander (ExpanderType type) const noexcept
{
    switch (type)
    {
        case DataCollection: return dataCollectionExpander.get();
        case LegalStatement: return legalStatementExpander.get();
    }

    // Reached only for a value outside the enum; both named values return above.
    return nullptr;
}

int DetailsPageContent::sectionHeight (const components::Expander& expander,
                                       components::RichTextComponent& text,
                                       int width) const
{
    // A collapsed section is just its header.
    if (expander.isCollapsed())
        return collapsedHeight;

    // Expanded: header plus text wrapped to the width left inside both side margins, plus twice
    // the content margin. With a width of 500, the text wraps at 500 minus twice the side margin.
    return collapsedHeight + text.getHeightForWidth (width - sideMargins) + contentMargins;
}

void DetailsPageContent::updateHeights (int width)
{
    dataCollectionHeight = sectionHeight (*dataCollectionExpander, *dataCollectionText, width);
    legalStatementHeight = sectionHeight (*legalStatementExpander, *legalStatementText, width);
}

int DetailsPageContent::getRequiredHeight (int width)
{
    updateHeights (width);
    // The bottom gap exists only in this total; resized leaves it as empty space below the last
    // section.
    return dataCollectionHeight + legalStatementHeight + topGap + bottomGap;
}

void DetailsPageContent::resized()
{
    auto area = getLocalBounds();
    area.removeFromTop (topGap);
    dataCollectionExpander->setBounds (area.removeFromTop (dataCollectionHeight));
    legalStatementExpander->setBounds (area.removeFromTop (legalStatementHeight));
}

} // namespace cv::mirandel
