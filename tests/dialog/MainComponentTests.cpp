/*
 * Drives the consent dialog MainComponent without a window and checks its layout, page switching,
 * switches, details page and painting. The Dialog fixture builds a visible dialog for given
 * arguments and language and finds children by component id. DialogSituations runs one layout test
 * over four argument and language combinations. Bounds are compared in dialog coordinates, and
 * visibility is judged by walking up the parent chain because isShowing needs a window.
 */
#include "components/Expander.h"
#include "components/OverConentScrollBarsViewport.h"
#include "components/RichTextComponent.h"
#include "dialog/DetailsPageContent.h"
#include "dialog/MainComponent.h"
#include "dialog/PreferencesPageContentComponent.h"
#include "design/FontsHolder.h"
#include "support/ComponentLookup.h"

#include <gtest/gtest.h>

using namespace cv::mirandel;
using namespace mirandel::test;

namespace
{
using R = juce::Rectangle<int>;

class Dialog : public ::testing::Test
{
protected:
    // Defaults to a first run in US English; each call returns a separate dialog, so a test can
    // hold two at once.
    std::unique_ptr<MainComponent> make (juce::StringArray arguments = {}, const char* language = "en-US")
    {
        auto dialog = std::make_unique<MainComponent> (arguments, language, false);
        // Marking the root visible lets visibleIn succeed once the parent walk reaches it.
        dialog->setVisible (true);
        return dialog;
    }

    static juce::Component& get (juce::Component& root, const char* id)
    {
        auto* found = findById (root, id);
        EXPECT_NE (found, nullptr) << id;
        // A missing id records a failure and falls back to the root, so the test goes on without
        // dereferencing null.
        return found != nullptr ? *found : root;
    }

    /** A component's bounds relative to the dialog. */
    static R boundsOf (MainComponent& dialog, const char* id)
    {
        auto& c = get (dialog, id);
        // Child bounds are relative to their parent; mapping them into the dialog gives one frame
        // for comparison however deeply the child is nested.
        return dialog.getLocalArea (c.getParentComponent(), c.getBounds());
    }

    /** Visible together with all its parents up to the dialog (off-screen,
        isShowing would need a window).
    */
    static bool visibleIn (MainComponent& dialog, const juce::Component* c)
    {
        for (; c != nullptr && c != &dialog; c = c->getParentComponent())
            if (! c->isVisible())
                return false;

        // Reaching null before the dialog means the component is not inside this dialog, which
        // counts as not visible.
        return c == &dialog;
    }

    static bool shows (MainComponent& dialog, const char* id)
    {
        return visibleIn (dialog, &get (dialog, id));
    }

    // As a fixture member, the holder is built before and destroyed after any dialog that a test
    // body creates.
    design::FontsHolder fonts;
};

struct Situation
{
    const char* name;
    std::vector<const char*> arguments;
    const char* language;
    // An empty rectangle means the button in that slot must not be shown.
    R primary, secondSlot, refuse;
    const char* primaryText;
    bool preferencesItem;
};

// Lets the test framework print a parameter by its name rather than as raw bytes.
void PrintTo (const Situation& s, std::ostream* os)
{
    *os << s.name;
}

class DialogSituations : public Dialog, public ::testing::WithParamInterface<Situation>
{
};
} // namespace

TEST_P (DialogSituations, HeaderContentAndFooterLayout)
{
    const auto& s = GetParam();
    juce::StringArray arguments;

    for (const auto* a : s.arguments)
        arguments.add (a);

    auto dialog = make (arguments, s.language);
    // The other checks depend on this 500 px width, for example the right margin at 476 = 500 -
    // 24.
    EXPECT_EQ (dialog->getBounds(), R (0, 0, 500, 709));

    EXPECT_EQ (boundsOf (*dialog, "Mirandel.CloseButton"), R (452, 24, 24, 24));
    EXPECT_EQ (findFirst<juce::DrawableButton> (*dialog)->getBounds(), R (24, 72, 452, 45));
    EXPECT_EQ (findFirst<juce::DrawableButton> (*dialog)->getName(), "logo");
    // The privacy link's top must be at 224 + 24 + 60 + 16 + 40 + 16 = 380.
    EXPECT_EQ (boundsOf (*dialog, "Mirandel.Consent.PrivacyPolicyButton").getY(), 224 + 24 + 60 + 16 + 40 + 16);

    auto& primary = dynamic_cast<juce::Button&> (get (*dialog, "Mirandel.AllowAllButton"));
    EXPECT_EQ (primary.getBounds(), s.primary);
    EXPECT_EQ (primary.getButtonText(), s.primaryText);

    // Customize and Allow selection share the second slot; on the consent page only Customize is
    // shown.
    EXPECT_EQ (shows (*dialog, "Mirandel.CustomizeButton"), ! s.secondSlot.isEmpty());
    EXPECT_FALSE (shows (*dialog, "Mirandel.AllowSelectionButton"));
    EXPECT_EQ (shows (*dialog, "Mirandel.PreferencesMenuButton"), s.preferencesItem);
    EXPECT_EQ (shows (*dialog, "Mirandel.DenyAndAbortButton"), ! s.refuse.isEmpty());

    if (! s.secondSlot.isEmpty())
    {
        EXPECT_EQ (boundsOf (*dialog, "Mirandel.CustomizeButton"), s.secondSlot);
        EXPECT_EQ (boundsOf (*dialog, "Mirandel.AllowSelectionButton"), s.secondSlot);
    }

    if (! s.refuse.isEmpty())
    {
        EXPECT_EQ (boundsOf (*dialog, "Mirandel.DenyAndAbortButton"), s.refuse);
    }
}

// The footer splits the 452 px between the 24 px margins into equal buttons with 16 px gaps: three
// of 140 at x 24, 180 and 336; two of 218 at 24 and 258; or one of 452. In this table Spanish has
// no preferences item and no second slot, and returning runs have no refuse button.
INSTANTIATE_TEST_SUITE_P (
    FourSituations,
    DialogSituations,
    ::testing::Values (
        Situation { "EnglishFirstTime", {}, "en-US", { 24, 653, 140, 32 }, { 180, 653, 140, 32 }, { 336, 653, 140, 32 }, "Allow all", true },
        Situation { "EnglishReturning", { "--returning" }, "en-GB", { 24, 653, 218, 32 }, { 258, 653, 218, 32 }, {}, "Allow all", true },
        Situation { "SpanishFirstTime", {}, "es-ES", { 24, 653, 218, 32 }, {}, { 258, 653, 218, 32 }, "Allow", false },
        Situation { "SpanishReturning", { "--returning" }, "es-ES", { 24, 653, 452, 32 }, {}, {}, "Allow", false }),
    [] (const auto& p) { return std::string (p.param.name); });

TEST_F (Dialog, MenuIsCentredWithGaps)
{
    for (const auto* language : { "en-US", "fr-FR", "de-DE", "es-ES" })
    {
        auto dialog = make ({}, language);
        std::vector<R> items;

        for (const auto* id : { "Mirandel.ConsentMenuButton", "Mirandel.PreferencesMenuButton", "Mirandel.DetailsMenuItem" })
            if (shows (*dialog, id))
                items.push_back (boundsOf (*dialog, id));

        // The gap check needs at least two items, because a language may hide the preferences
        // item.
        ASSERT_GE (items.size(), 2u) << language;

        for (size_t i = 0; i < items.size(); ++i)
        {
            EXPECT_EQ (items[i].getY(), 173) << language;
            EXPECT_EQ (items[i].getHeight(), 25) << language;

            if (i > 0)
            {
                // Adjacent items must be exactly 24 px apart.
                EXPECT_EQ (items[i].getX() - items[i - 1].getRight(), 24) << language;
            }
        }

        const auto left = items.front().getX() - 24;
        const auto right = 476 - items.back().getRight();
        // The spare space left and right of the menu, measured inside the 24 px margins, may
        // differ by 1 px so that an odd remainder can fall on either side.
        EXPECT_LE (std::abs (left - right), 1) << language;
    }
}

TEST_F (Dialog, PagesSwitchWithTheMenuAndCustomize)
{
    auto dialog = make();
    auto& consent = get (*dialog, "Mirandel.ConsentMenuButton");
    auto& preferences = dynamic_cast<juce::Button&> (get (*dialog, "Mirandel.PreferencesMenuButton"));
    auto& details = dynamic_cast<juce::Button&> (get (*dialog, "Mirandel.DetailsMenuItem"));
    auto& customize = dynamic_cast<juce::Button&> (get (*dialog, "Mirandel.CustomizeButton"));
    auto* preferencesPage = findFirst<PreferencesPageContentComponent> (*dialog);
    auto* detailsPage = findFirst<DetailsPageContent> (*dialog);

    // Joins the names of all visible pages, so two visible pages give a joined string that matches
    // none of the expected names.
    const auto shownPage = [&] {
        return std::string (shows (*dialog, "Mirandel.Consent.PrivacyPolicyButton") ? "consent" : "")
               + (visibleIn (*dialog, preferencesPage) ? "preferences" : "")
               + (visibleIn (*dialog, detailsPage) ? "details" : "");
    };

    EXPECT_EQ (shownPage(), "consent");

    // Customize opens preferences, selects its menu item and gives its slot to Allow selection.
    click (customize);
    EXPECT_EQ (shownPage(), "preferences");
    EXPECT_TRUE (preferences.getToggleState());
    EXPECT_FALSE (customize.isVisible());
    EXPECT_TRUE (shows (*dialog, "Mirandel.AllowSelectionButton"));

    // Leaving preferences brings Customize back and hides Allow selection.
    click (details);
    EXPECT_EQ (shownPage(), "details");
    EXPECT_TRUE (customize.isVisible());
    EXPECT_FALSE (shows (*dialog, "Mirandel.AllowSelectionButton"));

    // The current page's item keeps its page.
    click (details);
    EXPECT_EQ (shownPage(), "details");

    click (dynamic_cast<juce::Button&> (consent));
    EXPECT_EQ (shownPage(), "consent");
    EXPECT_TRUE (customize.isVisible());
}

TEST_F (Dialog, OfflineSwitchStartsFromTheCommandLine)
{
    struct Case
    {
        juce::StringArray arguments;
        bool on;
    };

    // The last offline flag on the command line wins, and with neither flag the switch starts off.
    const Case cases[] = {
        { {}, false },
        { { "--offline-on" }, true },
        { { "--offline-off" }, false },
        { { "--offline-on", "--offline-off" }, false },
    };

    for (const auto& c : cases)
    {
        auto dialog = make (c.arguments);
        EXPECT_EQ (dynamic_cast<juce::Button&> (get (*dialog, "Mirandel.Preferences.OfflineTickbox")).getToggleState(), c.on)
            << c.arguments.joinIntoString (" ");
        EXPECT_EQ (findFirst<PreferencesPageContentComponent> (*dialog)->isOfflineAllowed(), c.on);
    }
}

TEST_F (Dialog, SwitchesReactToClicks)
{
    auto dialog = make();
    auto& offline = dynamic_cast<juce::Button&> (get (*dialog, "Mirandel.Preferences.OfflineTickbox"));
    auto& online = dynamic_cast<juce::Button&> (get (*dialog, "Mirandel.Preferences.OnlineTickbox"));

    click (offline);
    EXPECT_TRUE (offline.getToggleState());
    click (offline);
    EXPECT_FALSE (offline.getToggleState());

    click (online);
    EXPECT_TRUE (online.getToggleState());
    // Turning the online switch on also disables it, so it cannot be clicked off again.
    EXPECT_FALSE (online.isEnabled());
}

TEST_F (Dialog, DetailsPageGrowsWithEachSection)
{
    auto dialog = make();
    auto* page = findFirst<DetailsPageContent> (*dialog);
    ASSERT_NE (page, nullptr);
    // Collapsed, the page is 144 px: two 56 px expanders plus 32 px, with the first expander
    // starting at y 16.
    EXPECT_EQ (page->getBounds(), R (0, 0, 500, 56 + 56 + 32));

    auto* data = page->getExpander (DetailsPageContent::DataCollection);
    auto* legal = page->getExpander (DetailsPageContent::LegalStatement);

    const auto textHeight = [] (components::Expander* e) {
        return findFirst<components::RichTextComponent> (*e)->getHeightForWidth (452);
    };

    data->toggle (true);
    // An open expander is 56 px, plus its text measured at 452 px wide, plus 32 px; the page adds
    // the other expander's height and the same 32 px.
    const auto dataOpen = 56 + textHeight (data) + 32;
    EXPECT_EQ (page->getHeight(), dataOpen + 56 + 32);
    EXPECT_EQ (data->getBounds(), R (0, 16, 500, dataOpen));

    legal->toggle (true);
    const auto legalOpen = 56 + textHeight (legal) + 32;
    EXPECT_EQ (page->getHeight(), dataOpen + legalOpen + 32);
    EXPECT_EQ (legal->getBounds(), R (0, 16 + dataOpen, 500, legalOpen));

    data->toggle (false);
    EXPECT_EQ (page->getHeight(), 56 + legalOpen + 32);
    legal->toggle (false);
    // Closing both sections returns the page to exactly its collapsed 144 px.
    EXPECT_EQ (page->getHeight(), 144);
}

TEST_F (Dialog, LinksOpenTheirSectionScrolledToTheTop)
{
    auto dialog = make();
    auto* page = findFirst<DetailsPageContent> (*dialog);
    auto* viewport = findFirst<components::OverConentScrollBarsViewport> (*dialog);
    auto* legal = page->getExpander (DetailsPageContent::LegalStatement);
    auto* data = page->getExpander (DetailsPageContent::DataCollection);

    // The privacy link selects the details item, opens only the legal section and scrolls the
    // viewport so that the section's top is at the top of the view.
    click (dynamic_cast<juce::Button&> (get (*dialog, "Mirandel.Consent.PrivacyPolicyButton")));
    EXPECT_TRUE (dynamic_cast<juce::Button&> (get (*dialog, "Mirandel.DetailsMenuItem")).getToggleState());
    EXPECT_TRUE (visibleIn (*dialog, viewport));
    EXPECT_FALSE (legal->isCollapsed());
    EXPECT_TRUE (data->isCollapsed());
    EXPECT_EQ (viewport->getViewPositionY(), legal->getY());

    // A second visit keeps the section open.
    click (dynamic_cast<juce::Button&> (get (*dialog, "Mirandel.ConsentMenuButton")));
    click (dynamic_cast<juce::Button&> (get (*dialog, "Mirandel.Consent.PrivacyPolicyButton")));
    EXPECT_FALSE (legal->isCollapsed());

    // "See more details" opens the data-collection section, scrolled to its top.
    click (dynamic_cast<juce::Button&> (get (*dialog, "Mirandel.CustomizeButton")));
    // From preferences, the see-more button opens data collection and scrolls to it in the same
    // way.
    click (dynamic_cast<juce::Button&> (get (*dialog, "Mirandel.Preferences.SeeMoreOfflineButton")));
    EXPECT_FALSE (data->isCollapsed());
    EXPECT_EQ (viewport->getViewPositionY(), data->getY());
    EXPECT_TRUE (visibleIn (*dialog, viewport));
}

TEST_F (Dialog, DetailsWithoutOfflineChoiceLeaveOutTheLocalSection)
{
    // US English must include the local section in the data-collection text, and Spanish must
    // leave it out.
    for (const auto& [language, hasLocal] : { std::pair { "en-US", true }, { "es-ES", false } })
    {
        auto dialog = make ({}, language);
        auto* data = findFirst<DetailsPageContent> (*dialog)->getExpander (DetailsPageContent::DataCollection);
        const auto& blocks = findFirst<components::RichTextComponent> (*data)->getBlocks();
        bool found = false;

        for (const auto& block : blocks)
            found = found || block.editor->getText() == "Local data collection";

        EXPECT_EQ (found, hasLocal) << language;
    }
}

TEST_F (Dialog, FrenchPrivacyLinkGrowsToTwoLines)
{
    auto english = make ({}, "en-US");
    auto french = make ({}, "fr-CA");
    EXPECT_EQ (boundsOf (*english, "Mirandel.Consent.PrivacyPolicyButton").getHeight(), 24);
    // The French link wraps onto a second line, so the button grows from 24 px to 56 px.
    EXPECT_EQ (boundsOf (*french, "Mirandel.Consent.PrivacyPolicyButton").getHeight(), 56);
}

TEST_F (Dialog, PaintsTheContentBandDarker)
{
    auto dialog = make();
    juce::Image image (juce::Image::ARGB, 500, 709, true);
    {
        juce::Graphics g (image);
        // Calling paint directly on an image exercises painting without a window.
        dialog->paint (g);
    }
    EXPECT_EQ (image.getPixelAt (250, 100).getARGB(), 0xFFF9FAFAu);
    // Rows 224 through 628 must share the band colour, while row 629 and the header row at 100
    // share the lighter one.
    EXPECT_EQ (image.getPixelAt (250, 224).getARGB(), 0xFFE3E6E8u);
    EXPECT_EQ (image.getPixelAt (250, 628).getARGB(), 0xFFE3E6E8u);
    EXPECT_EQ (image.getPixelAt (250, 629).getARGB(), 0xFFF9FAFAu);
    EXPECT_EQ (image.getPixelAt (0, 0).getAlpha(), 0); // rounded corners stay transparent
}
