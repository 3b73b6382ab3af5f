// Marked texts: the core's own translation of the texts it formats, the guard against
// a translated format that lost or doubled its number mark, and the plural form a count
// chooses in each language.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/Dialogs.h"
#include "app/GameNumber.h"
#include "app/PluralForms.h"
#include "app/Translate.h"

namespace {

// A translator with one German entry, as a front end with a catalogue would install.
std::string German(const char* context, std::string_view text) {
    if (std::string_view(context) == tr_context::kDialog && text == "You have %d points") {
        return "Sie haben %d Punkte";
    }
    return std::string(text);
}

class TranslatorScope {
public:
    explicit TranslatorScope(CTranslator translator) { SetTranslator(translator); }
    ~TranslatorScope() { SetTranslator(nullptr); }
    TranslatorScope(const TranslatorScope&) = delete;
    TranslatorScope& operator=(const TranslatorScope&) = delete;
};

}  // namespace

TEST(Translate, WithoutTranslatorTheEnglishTextStands) {
    EXPECT_EQ(Translate(tr_context::kMenu, "&File"), "&File");
    EXPECT_EQ(PointsText(0), "You have 0 points");
}

TEST(Translate, PointsTextUsesTheInstalledTranslation) {
    TranslatorScope scope(&German);
    EXPECT_EQ(PointsText(7), "Sie haben 7 Punkte");
    EXPECT_EQ(PointsText(INT_MIN), "Sie haben -2147483648 Punkte");
    EXPECT_EQ(Translate(tr_context::kMenu, "Snow"), "Snow");
}

TEST(Translate, FormatNumberTrustsOnlyAFormatWithOneMark) {
    struct Case {
        std::string_view format;
        int number;
        std::string expected;
    };
    const Case cases[] = {
        {"Sie haben %d Punkte", 5, "Sie haben 5 Punkte"},
        {"%d点を獲得しました", 12, "12点を獲得しました"},
        {"%d", -3, "-3"},
        // Faulty translations fall back to the English format.
        {"Sie haben Punkte", 5, "You have 5 points"},
        {"%d von %d", 5, "You have 5 points"},
        {"", 5, "You have 5 points"},
        // Other '%' sequences are never read as conversions.
        {"%s %n %d %%", 1, "%s %n 1 %%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format));
        EXPECT_EQ(FormatNumber(c.format, c.number, "You have %d points"), c.expected);
    }
}

TEST(PluralForms, EachLanguageChoosesItsFormByItsRule) {
    struct Case {
        const char* language;
        long long count;
        int form;
    };
    const Case cases[] = {
        // One | other; the English texts are named empty.
        {"", 0, 1},
        {"", 1, 0},
        {"", 2, 1},
        {"en", 1, 0},
        {"de", 0, 1},
        {"de", 1, 0},
        {"de", 21, 1},
        {"es", 1, 0},
        {"it", 11, 1},
        {"xx", 1, 0},
        {"xx", 5, 1},
        // 0 and 1 | other.
        {"fr", 0, 0},
        {"fr", 1, 0},
        {"fr", 2, 1},
        {"fr", 1000000, 1},
        {"pt_BR", 0, 0},
        {"pt_BR", 1, 0},
        {"pt_BR", 2, 1},
        // One | few | many.
        {"ru", 0, 2},
        {"ru", 1, 0},
        {"ru", 2, 1},
        {"ru", 4, 1},
        {"ru", 5, 2},
        {"ru", 11, 2},
        {"ru", 12, 2},
        {"ru", 14, 2},
        {"ru", 21, 0},
        {"ru", 22, 1},
        {"ru", 24, 1},
        {"ru", 25, 2},
        {"ru", 111, 2},
        {"ru", 112, 2},
        {"ru", 1001, 0},
        {"ru", -21, 0},
        {"uk", 1, 0},
        {"uk", 3, 1},
        {"uk", 11, 2},
        {"uk", 21, 0},
        {"uk", 24, 1},
        {"uk", 100, 2},
        {"pl", 0, 2},
        {"pl", 1, 0},
        {"pl", 2, 1},
        {"pl", 5, 2},
        {"pl", 12, 2},
        {"pl", 21, 2},
        {"pl", 22, 1},
        {"pl", 24, 1},
        {"pl", 101, 2},
        {"pl", 104, 1},
        {"pl", 114, 2},
        // One form.
        {"ja", 1, 0},
        {"ja", 24, 0},
        {"zh_CN", 1, 0},
        {"zh_CN", 5, 0},
        // The extremes of a count.
        {"ru", LLONG_MAX, 2},
        {"ru", LLONG_MIN, 2},
        {"pl", LLONG_MIN, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.count));
        EXPECT_EQ(PluralForm(c.language, c.count), c.form);
    }
}

TEST(PluralForms, EverySampleTakesItsForm) {
    for (const char* language :
         {"", "de", "es", "fr", "it", "ja", "pl", "pt_BR", "ru", "uk", "zh_CN"}) {
        SCOPED_TRACE(language);
        EXPECT_EQ(PluralSample(language, 0), 1);  // the singular, in every rule
        for (int form = 0; form < PluralFormCount(language); ++form) {
            EXPECT_EQ(PluralForm(language, PluralSample(language, form)), form);
        }
    }
}

namespace {

// A catalogue lookup with the Russian forms of the share line, as a front end installs.
std::vector<std::string> RussianForms(const char* context, std::string_view text) {
    if (std::string_view(context) == tr_context::kDialog && text == "Pebrix, game %1: %2 points") {
        return {"Pebrix, игра %1: %2 очко", "Pebrix, игра %1: %2 очка",
                "Pebrix, игра %1: %2 очков"};
    }
    if (std::string_view(context) == tr_context::kDialog && text == "You have %d points") {
        return {"%d очко", "no mark at all"};  // short of a form, and a faulty one
    }
    return {};
}

class PluralScope {
public:
    PluralScope(CPluralLookup lookup, std::string language) {
        SetPluralLookup(lookup);
        SetTranslationLanguage(std::move(language));
    }
    ~PluralScope() {
        SetPluralLookup(nullptr);
        SetTranslationLanguage("");
    }
    PluralScope(const PluralScope&) = delete;
    PluralScope& operator=(const PluralScope&) = delete;
};

}  // namespace

TEST(TranslateCount, TheCountChoosesAmongTheCataloguesForms) {
    PluralScope scope(&RussianForms, "ru");
    EXPECT_EQ(ShareLine(20261215, 1), "Pebrix, игра 20261215: 1 очко");
    EXPECT_EQ(ShareLine(20261215, 24), "Pebrix, игра 20261215: 24 очка");
    EXPECT_EQ(ShareLine(20261215, 25), "Pebrix, игра 20261215: 25 очков");
    // A catalogue short of a form gives its last one; a faulty form the English text.
    EXPECT_EQ(PointsText(21), "21 очко");
    EXPECT_EQ(PointsText(5), "You have 5 points");
    // A text the catalogue has no forms of stays as it is.
    EXPECT_EQ(TranslateCount(tr_context::kAccessible, "Game over, %1 points.", 2),
              "Game over, %1 points.");
}

TEST(TranslateCount, WithoutCatalogueTheEnglishTextStands) {
    EXPECT_EQ(ShareLine(7, 1), "Pebrix, game 7: 1 points");
    EXPECT_EQ(PointsText(1), "You have 1 points");
}
