/*
 * Checks the texts that getText returns for English, French and German. The tests cover exact
 * short labels, that every text exists, empty results out of range, approximate lengths, and the
 * line-based markup of the longer documents. The helpers split a text into non-empty lines, select
 * lines by their prefix before "|", and collect link targets. With them the tests check headings,
 * paragraphs, centred lines and balanced inline markers.
 */
#include "dialog/TextCatalogue.h"

#include <gtest/gtest.h>

using namespace cv::mirandel;

namespace
{
// The tables below index their per-language arrays by these values, so English, French and German
// must be 0, 1 and 2 in that order.
constexpr Language languages[] = { English, French, German };

juce::StringArray markupLines (Language language, TextId id)
{
    juce::StringArray lines;
    lines.addLines (getText (language, id));
    // Drops empty lines, such as the one a leading line feed creates, so the first entry is the
    // first markup line; a bare "p|" line is not empty and stays.
    lines.removeEmptyStrings (false);
    return lines;
}

juce::StringArray linesWithPrefix (const juce::StringArray& lines, const juce::String& prefix)
{
    juce::StringArray found;

    for (const auto& line : lines)
        if (line.startsWith (prefix + "|"))
            found.add (line.fromFirstOccurrenceOf ("|", false, false));

    return found;
}

/** The targets of every "[text](target)" link in a markup text. */
juce::StringArray linkTargets (const juce::String& text)
{
    juce::StringArray targets;

    // Each pass skips past the next "](" and takes the text up to the following ")", so "[a](x)
    // and [b](y)" yields x and y.
    for (auto rest = text; rest.contains ("](");)
    {
        rest = rest.fromFirstOccurrenceOf ("](", false, false);
        targets.add (rest.upToFirstOccurrenceOf (")", false, false));
    }

    return targets;
}
} // namespace

TEST (TextCatalogue, ShortTextsAreExact)
{
    struct Case
    {
        TextId id;
        const char* texts[3];
    };

    const Case cases[] = {
        { DialogTitle, { "Help us improve your software", "Aidez-nous à améliorer nos logiciels", "Helfen Sie uns, unsere Software zu verbessern" } },
        { ConsentMenu, { "Consent", "Consentement", "Vereinbarung" } },
        { PreferencesMenu, { "Preferences", "Options", "Präferenzen" } },
        { DetailsMenu, { "Details", "Informations complémentaires", "Details" } },
        { AllowAllLabel, { "Allow all", "Tout accepter", "Alle zulassen" } },
        { AllowLabel, { "Allow", "Accepter", "Zulassen" } },
        { CustomizeLabel, { "Customize", "Personnaliser", "Anpassen" } },
        { RefuseAndQuitLabel, { "Refuse and quit", "Refuser et quitter", "Ablehnen & beenden" } },
        { AllowSelectionLabel, { "Allow selection", "Autoriser la sélection", "Auswahl zulassen" } },
        { PrivacyPolicyLink, { "See our Privacy Policy & Telemetry Legal Statement",
                               "Lire notre politique de confidentialité et notre déclaration relative\nà l'utilisation de fonctionnalités analytiques",
                               "Unsere Datenschutzrichtlinie und die Rechtserklärung zur Telemetrie" } },
        { OnlineTitle, { "Online data collection", "Collecte de données en ligne", "Online-Datenerfassung" } },
        { OfflineTitle, { "Offline data collection", "Collecte de données hors ligne", "Offline-Datenerfassung" } },
        { SeeMoreDetails, { "See more details", "Plus d'informations", "Mehr Details anzeigen" } },
        { DataCollectionTitle, { "Data Collection", "Collecte de données", "Datenerhebung" } },
        { LegalStatementTitle, { "Corvane telemetry legal statement",
                                 "Déclaration relative à l'utilisation de fonctionnalités analytiques par Corvane",
                                 "Corvane Telemetrie Rechtserklärung" } },
    };

    for (const auto& c : cases)
        for (const auto language : languages)
            EXPECT_EQ (getText (language, c.id), juce::String::fromUTF8 (c.texts[language])) << c.id << " " << language;
}

TEST (TextCatalogue, EveryTextExistsInEveryLanguage)
{
    for (const auto language : languages)
        for (int id = 0; id < numTextIds; ++id)
            EXPECT_TRUE (getText (language, static_cast<TextId> (id)).trim().isNotEmpty()) << id << " " << language;
}

TEST (TextCatalogue, OutsideTheCatalogueIsEmpty)
{
    EXPECT_EQ (getText (English, static_cast<TextId> (22)), juce::String());
    EXPECT_EQ (getText (English, static_cast<TextId> (-1)), juce::String());
    // An unknown text id and an unknown language both give an empty string rather than another
    // entry.
    EXPECT_EQ (getText (static_cast<Language> (3), DialogTitle), juce::String());
    EXPECT_EQ (getText (static_cast<Language> (-1), DialogTitle), juce::String());
}

TEST (TextCatalogue, ParagraphsAndDocumentsHaveTheirLengths)
{
    struct Case
    {
        TextId id;
        int lengths[3];
    };

    const Case cases[] = {
        { ConsentIntro, { 257, 292, 270 } },           { ConsentPrivacy, { 120, 142, 138 } },
        { OnlineDescription, { 127, 187, 147 } },      { OfflineDescription, { 305, 324, 345 } },
        { DataCollectionText, { 840, 990, 938 } },     { LocalDataCollectionText, { 980, 894, 1173 } },
        { LegalStatementText, { 4388, 5451, 5008 } },
    };

    // Within about 10% of the lengths the layout was designed for.
    for (const auto& c : cases)
        for (const auto language : languages)
            EXPECT_NEAR (getText (language, c.id).length(), c.lengths[language], c.lengths[language] / 10)
                << c.id << " " << language;
}

TEST (TextCatalogue, ParagraphsArePlainText)
{
    for (const auto language : languages)
    {
        for (const auto id : { ConsentIntro, ConsentPrivacy, OnlineDescription })
        {
            const auto text = getText (language, id);
            // These paragraphs carry no markup at all: no prefix bar, bold marker, link bracket or
            // line break.
            EXPECT_FALSE (text.containsAnyOf ("|*[]\n")) << id << " " << language;
        }

        // Two paragraphs separated by one empty line.
        const auto offline = getText (language, OfflineDescription);
        // Splitting at each line feed keeps empty tokens, so three tokens mean exactly two line
        // feeds; with "\n\n" present and "\n\n\n" absent, that is two paragraphs around one empty
        // line.
        EXPECT_EQ (juce::StringArray::fromTokens (offline, "\n", {}).size(), 3) << language;
        EXPECT_TRUE (offline.contains ("\n\n")) << language;
        EXPECT_FALSE (offline.contains ("\n\n\n") || offline.containsAnyOf ("|*[")) << language;
    }
}

TEST (TextCatalogue, DataCollectionDocuments)
{
    const char* headings[3] = { "What data is collected?", "Quelles données sont collectées ?", "Welche Daten werden erfasst?" };
    const char* localHeadings[3] = { "Local data collection", "Collecte locale de données", "Lokale Datenerfassung" };

    for (const auto language : languages)
    {
        const auto text = getText (language, DataCollectionText);
        EXPECT_TRUE (text.startsWith ("\n")) << language;
        // Joined directly to the local section, the join must fall at a line break.
        EXPECT_TRUE (text.endsWith ("\n") || getText (language, LocalDataCollectionText).startsWith ("\n")) << language;

        // Five markup lines: one heading and four paragraphs, the second and third opening with a
        // bold marker.
        const auto lines = markupLines (language, DataCollectionText);
        EXPECT_EQ (linesWithPrefix (lines, "h"), juce::StringArray (juce::String::fromUTF8 (headings[language])));
        const auto paragraphs = linesWithPrefix (lines, "p");
        ASSERT_EQ (paragraphs.size(), 4) << language;
        EXPECT_TRUE (paragraphs[1].startsWith ("*")) << language;
        EXPECT_TRUE (paragraphs[2].startsWith ("*")) << language;
        EXPECT_EQ (lines.size(), 5) << language;

        const auto local = markupLines (language, LocalDataCollectionText);
        EXPECT_EQ (linesWithPrefix (local, "h"), juce::StringArray (juce::String::fromUTF8 (localHeadings[language])));
        EXPECT_EQ (linesWithPrefix (local, "p").size(), 4) << language;
        // The local section has the same shape of one heading and four paragraphs.
        EXPECT_EQ (local.size(), 5) << language;
    }
}

TEST (TextCatalogue, LegalStatementStructure)
{
    // Each "\\n" here is a literal backslash and n inside the markup, not a line feed, so every
    // title stays on one markup line.
    const char* titles[3] = { "STATEMENT\\nUSE OF ANALYTICS SERVICES",
                              "DÉCLARATION\\nRELATIVE À L’UTILISATION DE FONCTIONNALITÉS ANALYTIQUES",
                              "ERKLÄRUNG ZUR\\nNUTZUNG VON ANALYSEDIENSTEN" };
    // French opens with two line feeds before the title line, English and German with one.
    const char* leadingLineFeeds[3] = { "\nCH|", "\n\nCH|", "\nCH|" };

    for (const auto language : languages)
    {
        const auto text = getText (language, LegalStatementText);
        EXPECT_TRUE (text.startsWith (leadingLineFeeds[language])) << language;

        const auto lines = markupLines (language, LegalStatementText);
        ASSERT_GE (lines.size(), 10) << language;
        // Because empty lines are dropped, the title is the first markup line whatever the number
        // of leading line feeds.
        EXPECT_EQ (lines[0], "CH|" + juce::String::fromUTF8 (titles[language]));

        // Two bold centred lines, the second with a line break of its own.
        const auto centred = linesWithPrefix (lines, "C");
        ASSERT_EQ (centred.size(), 2) << language;

        for (const auto& line : centred)
            EXPECT_TRUE (line.startsWith ("*") && line.endsWith ("*")) << line;

        EXPECT_TRUE (centred[1].contains ("\\n")) << language;
        EXPECT_EQ (lines[1], "C|" + centred[0]);
        EXPECT_EQ (lines[2], "C|" + centred[1]);

        // Seven sections, the first right after the centred lines.
        const auto headings = linesWithPrefix (lines, "h");
        EXPECT_EQ (headings.size(), 7) << language;
        EXPECT_TRUE (lines[3].startsWith ("h|")) << language;

        if (language == English)
        {
            EXPECT_EQ (headings[0], "Purpose of this Statement");
        }

        // One web link in the first section, then the two mailto links.
        EXPECT_EQ (linkTargets (text),
                   juce::StringArray ("https://www.corvane.example/privacy", "mailto:privacy@corvane.example",
                                      "mailto:privacy@corvane.example"));
        EXPECT_TRUE (text.contains ("[privacy@corvane.example](mailto:privacy@corvane.example)"));
        // The text between the first "h|" and the next one is the body of the first section.
        const auto firstSection = text.fromFirstOccurrenceOf ("h|", false, false).upToFirstOccurrenceOf ("h|", false, false);
        EXPECT_TRUE (firstSection.contains ("](https://www.corvane.example/privacy)")) << language;

        // English and German end with an empty paragraph and the bold date;
        // French ends with the date alone.
        const auto last = lines[lines.size() - 1];
        EXPECT_TRUE (last.startsWith ("p|*") && last.endsWith ("*")) << last;
        // English and German must have an empty "p|" line just before the date, and French must
        // not.
        EXPECT_EQ (lines[lines.size() - 2] == "p|", language != French) << language;
    }
}

TEST (TextCatalogue, InlineMarkupIsBalanced)
{
    // An unpaired "*" would turn the rest of a paragraph bold, an unclosed link
    // would swallow it: every line must pair its markers.
    for (const auto language : languages)
    {
        for (const auto id : { DataCollectionText, LocalDataCollectionText, LegalStatementText })
        {
            for (const auto& line : markupLines (language, id))
            {
                EXPECT_TRUE (line.contains ("|")) << line;
                const auto body = line.fromFirstOccurrenceOf ("|", false, false);
                // Removing a marker and comparing lengths counts its occurrences: bold markers
                // must be even, each "[" must match a "](" link target, and "(" must equal ")".
                EXPECT_EQ ((body.length() - body.removeCharacters ("*").length()) % 2, 0) << line;
                EXPECT_EQ (body.length() - body.removeCharacters ("[").length(), linkTargets (body).size()) << line;
                EXPECT_EQ (body.length() - body.removeCharacters (")").length(),
                           body.length() - body.removeCharacters ("(").length()) << line;
            }
        }
    }
}

TEST (TextCatalogue, FrenchPrivacyLinkHasTwoLines)
{
    // fromLines splits at line breaks, so the French link must be two lines and the others one.
    EXPECT_EQ (juce::StringArray::fromLines (getText (French, PrivacyPolicyLink)).size(), 2);
    EXPECT_EQ (juce::StringArray::fromLines (getText (English, PrivacyPolicyLink)).size(), 1);
    EXPECT_EQ (juce::StringArray::fromLines (getText (German, PrivacyPolicyLink)).size(), 1);
}
