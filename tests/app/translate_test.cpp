// Marked texts: the core's own translation of the texts it formats, and the guard
// against a translated format that lost or doubled its number mark.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <string_view>

#include "app/Dialogs.h"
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
