// The languages of the texts: the catalogue chosen for a locale, the fallback to
// English, dialogs that fit their texts in every language, menus whose mnemonics reach
// one item each, a help page that names the menus as they read, and shortcut texts that
// the web page names as the desktop does.
#include <QDir>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <climits>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>

#include "app/Dialogs.h"
#include "app/Translate.h"
#include "app/qt/DialogWindow.h"
#include "app/qt/HelpWindow.h"
#include "app/qt/QtHost.h"
#include "app/qt/Translation.h"
#include "tests/qt/QtTestSupport.h"
#include "web/PageTexts.h"

namespace {

// Every test leaves the English texts behind.
class TranslationsTest : public MainFrameTest {
protected:
    void TearDown() override {
        LoadTranslations(QLocale::c());
        MainFrameTest::TearDown();
    }
};

// The catalogues embedded in the program, by language ("de", "pt_BR", ...).
QStringList EmbeddedLanguages() {
    QStringList languages;
    for (const QString& file : QDir(QStringLiteral(":/i18n")).entryList({"pebrix_*.qm"})) {
        languages << file.mid(7, file.size() - 7 - 3);
    }
    return languages;
}

// The English texts first, then every catalogue.
QStringList AllLanguages() {
    QStringList languages = EmbeddedLanguages();
    languages.prepend(QStringLiteral("C"));
    return languages;
}

// No two items of `items` (one menu, or the bar's titles) share a mnemonic; in a
// language with a catalogue every item has one. Then the same for each submenu.
void ExpectOneItemPerMnemonic(std::span<const CMenuItem> items, const QString& where,
                              bool everyItem) {
    std::map<int, QString> taken;  // key combination -> the item that has it
    for (const CMenuItem& item : items) {
        const QString text = Tr(tr_context::kMenu, item.text);
        // The key Qt binds for the text, with letters in upper case.
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (key.isEmpty()) {
            EXPECT_FALSE(everyItem)
                << where.toStdString() << ": no mnemonic in " << text.toStdString();
        } else {
            const auto [it, fresh] = taken.emplace(key[0].toCombined(), text);
            EXPECT_TRUE(fresh) << where.toStdString() << ": " << text.toStdString() << " and "
                               << it->second.toStdString() << " share "
                               << key.toString().toStdString();
        }
        if (!item.children.empty()) {
            ExpectOneItemPerMnemonic(item.children, text, everyItem);
        }
    }
}

// The name of a menu item as a page writes it: without its mnemonic ("&" in the word or
// "(&X)" after it) and without the shortcut after the tab; no-break spaces as spaces,
// as the help window's plain text has them.
QString ItemName(QString text) {
    text = text.left(text.indexOf('\t'));
    static const QRegularExpression trailingMnemonic(QStringLiteral("\\(&[^&]\\)"));
    text.remove(trailingMnemonic);
    static const QRegularExpression mark(QStringLiteral("&(.)"));
    text.replace(mark, QStringLiteral("\\1"));
    text.replace(QChar::Nbsp, ' ');
    text.replace(QChar(0x202F), ' ');
    return text;
}

void CollectItemNames(std::span<const CMenuItem> items, QStringList& names) {
    for (const CMenuItem& item : items) {
        names << ItemName(Tr(tr_context::kMenu, item.text));
        CollectItemNames(item.children, names);
    }
}

}  // namespace

TEST_F(TranslationsTest, EveryShippedLanguageIsEmbedded) {
    QStringList expected = {"de", "es", "fr", "it", "ja", "pl", "pt_BR", "ru", "uk", "zh_CN"};
    QStringList embedded = EmbeddedLanguages();
    embedded.sort();
    EXPECT_EQ(embedded, expected);
}

TEST_F(TranslationsTest, LocaleChoosesTheCatalogueOrEnglish) {
    struct Case {
        const char* locale;
        const char* language;  // empty: the English texts
        const char* file;      // "&File" in that language
    };
    const Case cases[] = {
        {"de_DE", "de", "&Datei"},
        {"de_AT", "de", "&Datei"},
        {"fr_CA", "fr", "&Fichier"},
        {"pt_BR", "pt_BR", "&Arquivo"},
        {"ja_JP", "ja", "ファイル(&F)"},
        {"zh_CN", "zh_CN", "文件(&F)"},
        {"uk_UA", "uk", "&Файл"},
        // No catalogue: English.
        {"pt_PT", "", "&File"},
        {"zh_TW", "", "&File"},
        {"en_GB", "", "&File"},
        {"xx_YY", "", "&File"},
        {"C", "", "&File"},
        {"", "", "&File"},
        {"!!@@..", "", "&File"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(LoadTranslations(QLocale(QString::fromUtf8(c.locale))).toStdString(), c.language);
        EXPECT_EQ(Tr(tr_context::kMenu, "&File").toStdString(), c.file);
        EXPECT_EQ(TranslationLanguage(), c.language);
    }
}

TEST_F(TranslationsTest, PointsAreFormattedInTheLanguage) {
    LoadTranslations(QLocale(QStringLiteral("ru_RU")));
    EXPECT_EQ(PointsText(12), "Набрано очков: 12");
    LoadTranslations(QLocale(QStringLiteral("ja_JP")));
    EXPECT_EQ(PointsText(-5), "-5点を獲得しました");
    LoadTranslations(QLocale::c());
    EXPECT_EQ(PointsText(12), "You have 12 points");
}

TEST_F(TranslationsTest, NoDialogTextIsClippedInAnyLanguage) {
    Start();
    QStringList languages = EmbeddedLanguages();
    languages.prepend(QStringLiteral("C"));
    for (const QString& language : languages) {
        SCOPED_TRACE(language.toStdString());
        LoadTranslations(QLocale(language));
        for (const CDialogTemplate& tmpl : DialogTemplates()) {
            SCOPED_TRACE(tmpl.id);
            // The dialogs with their longest texts: the points of the lowest score.
            std::unique_ptr<CDialog> dialog;
            if (tmpl.id == IDD_GAMEOVER) {
                dialog = std::make_unique<CGameOver>(INT_MIN);
            } else if (tmpl.id == IDD_BESTRESULT) {
                dialog = std::make_unique<CNameDlg>(INT_MIN);
            } else if (tmpl.id == IDD_ABOUTBOX) {
                dialog = std::make_unique<CAboutDlg>(m_frame->Host());
            } else {
                dialog = std::make_unique<CDialog>(tmpl.id);
            }
            CDialogWindow window(*dialog, QIcon(), m_frame.get());
            const QRect inside = window.rect();
            for (QWidget* widget : window.findChildren<QWidget*>()) {
                const auto* label = qobject_cast<QLabel*>(widget);
                const auto* button = qobject_cast<QPushButton*>(widget);
                const QString text = label != nullptr    ? label->text()
                                     : button != nullptr ? button->text()
                                                         : QString();
                if (text.isEmpty()) {
                    continue;
                }
                SCOPED_TRACE(text.toStdString());
                const QSize need = widget->sizeHint();
                EXPECT_LE(need.width(), widget->width());
                EXPECT_LE(need.height(), widget->height());
                EXPECT_TRUE(inside.contains(widget->geometry())) << "outside the dialog";
            }
        }
    }
}

TEST_F(TranslationsTest, NoTwoItemsOfAMenuShareAMnemonic) {
    for (const QString& language : AllLanguages()) {
        SCOPED_TRACE(language.toStdString());
        const bool translated = !LoadTranslations(QLocale(language)).isEmpty();
        ExpectOneItemPerMnemonic(MainMenu(), QStringLiteral("menu bar"), translated);
    }
}

namespace {

// The web page names a menu item's shortcut from the catalogue's "Keys" words; the
// desktop names it with its toolkit's translations. Both read alike in every language.
void ExpectShortcutsAsTheDesktopNamesThem(std::span<const CMenuItem> items, int& shortcuts) {
    for (const CMenuItem& item : items) {
        ExpectShortcutsAsTheDesktopNamesThem(item.children, shortcuts);
        const std::string_view source = item.text;
        const size_t tab = source.find('\t');
        if (tab == std::string_view::npos) {
            continue;
        }
        ++shortcuts;
        const QKeySequence keys = QKeySequence::fromString(
            QString::fromUtf8(source.substr(tab + 1)), QKeySequence::PortableText);
        const std::string web = WithNativeShortcut(Translate(tr_context::kMenu, source));
        EXPECT_EQ(web.substr(web.find('\t') + 1),
                  keys.toString(QKeySequence::NativeText).toStdString())
            << item.text;
    }
}

}  // namespace

TEST_F(TranslationsTest, WebShortcutTextsAreTheDesktopsNativeOnes) {
    for (const QString& language : AllLanguages()) {
        SCOPED_TRACE(language.toStdString());
        LoadTranslations(QLocale(language));
        int shortcuts = 0;
        ExpectShortcutsAsTheDesktopNamesThem(MainMenu(), shortcuts);
        EXPECT_GT(shortcuts, 0);
        // Every modifier a shortcut text may name, with a key after it.
        for (const auto& [modifier, name] :
             {std::pair{Qt::CTRL, "Ctrl"}, std::pair{Qt::SHIFT, "Shift"},
              std::pair{Qt::ALT, "Alt"}}) {
            EXPECT_EQ(NativeShortcutText(std::string(name) + "+N"),
                      QKeySequence(modifier | Qt::Key_N)
                          .toString(QKeySequence::NativeText)
                          .toStdString());
        }
    }
}

TEST(MenuMnemonicTest, ItemNameDropsMnemonicAndShortcut) {
    struct Case {
        const char* text;
        const char* name;
    };
    const Case cases[] = {
        {"&New\tCtrl+N", "New"},
        {"E&xit", "Exit"},
        {"Best Results...", "Best Results..."},
        {"\u65b0\u6e38\u620f(&N)\tCtrl+N", "\u65b0\u6e38\u620f"},
        {"Pebrix \u306b\u3064\u3044\u3066(&A)...", "Pebrix \u306b\u3064\u3044\u3066..."},
        {"Salt && &Pepper", "Salt & Pepper"},
        {"&100\u00a0%", "100 %"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ItemName(QString::fromUtf8(c.text)).toStdString(), c.name) << c.text;
    }
}

// F1 in each language shows that language's page, and the page names every menu and
// menu item the way the menus read.
TEST_F(TranslationsTest, HelpPageNamesEveryMenuItemAsTheMenusDo) {
    if (FindResource("HELP", "HELP").empty()) {
        GTEST_SKIP() << "no help page embedded";
    }
    Start();
    for (const QString& language : AllLanguages()) {
        SCOPED_TRACE(language.toStdString());
        LoadTranslations(QLocale(language));
        m_frame->MenuAction(ID_HELP)->trigger();
        CHelpWindow* help = m_frame->Host().HelpWindow();
        ASSERT_NE(help, nullptr);
        const QString page = help->Browser()->toPlainText().simplified();
        QStringList names;
        CollectItemNames(MainMenu(), names);
        for (const QString& name : names) {
            EXPECT_TRUE(page.contains(name)) << "the page never names " << name.toStdString();
        }
    }
}
