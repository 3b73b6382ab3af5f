// The languages of the texts: the catalogue chosen for a locale, the fallback to
// English, dialogs that fit their texts in every language, menus whose mnemonics reach
// one item each, a help page that names the menus as they read, and shortcut texts that
// the web page names as the desktop does.
#include <QDir>
#include <QFile>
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

#include "app/BoardDescription.h"
#include "app/Dialogs.h"
#include "app/GameNumber.h"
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

// The catalogues embedded in the program, by language ("de", "pt_BR", ...); English's,
// which gives only the plural forms of the English texts, is not one of them.
QStringList EmbeddedLanguages() {
    QStringList languages;
    for (const QString& file : QDir(QStringLiteral(":/i18n")).entryList({"pebrix_*.qm"})) {
        const QString language = file.mid(7, file.size() - 7 - 3);
        if (language != u"en") {
            languages << language;
        }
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
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/i18n/pebrix_en.qm")));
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
    EXPECT_EQ(PointsText(12), "Вы набрали 12 очков");
    LoadTranslations(QLocale(QStringLiteral("ja_JP")));
    EXPECT_EQ(PointsText(-5), "-5点を獲得しました");
    LoadTranslations(QLocale::c());
    EXPECT_EQ(PointsText(12), "You have 12 points");
    // The game's own English text has no singular form.
    EXPECT_EQ(PointsText(1), "You have 1 points");
}

// Every text with a count takes the form its count asks for in the language, chosen
// from the embedded catalogue: the share line, the results waiting, the points of the
// dialogs and of the announcements.
TEST_F(TranslationsTest, CountsTakeTheLanguagesPluralForm) {
    struct Case {
        const char* locale;
        int count;
        const char* share;   // ShareLine(20261215, count)
        const char* points;  // PointsText(count)
    };
    const Case cases[] = {
        {"C", 0, "Pebrix, game 20261215: 0 points", "You have 0 points"},
        {"C", 1, "Pebrix, game 20261215: 1 point", "You have 1 points"},
        {"en_GB", 2, "Pebrix, game 20261215: 2 points", "You have 2 points"},
        {"xx_YY", 1, "Pebrix, game 20261215: 1 point", "You have 1 points"},
        {"de_DE", 1, "Pebrix, Spiel 20261215: 1 Punkt", "Sie haben 1 Punkt"},
        {"de_DE", 0, "Pebrix, Spiel 20261215: 0 Punkte", "Sie haben 0 Punkte"},
        {"de_DE", 21, "Pebrix, Spiel 20261215: 21 Punkte", "Sie haben 21 Punkte"},
        {"fr_FR", 0, "Pebrix, partie 20261215\u00a0: 0 point", "Vous avez 0 point"},
        {"fr_FR", 1, "Pebrix, partie 20261215\u00a0: 1 point", "Vous avez 1 point"},
        {"fr_FR", 2, "Pebrix, partie 20261215\u00a0: 2 points", "Vous avez 2 points"},
        {"pt_BR", 0, "Pebrix, jogo 20261215: 0 ponto", "Você fez 0 ponto"},
        {"pt_BR", 5, "Pebrix, jogo 20261215: 5 pontos", "Você fez 5 pontos"},
        {"es_ES", 1, "Pebrix, partida 20261215: 1 punto", "Tienes 1 punto"},
        {"it_IT", 11, "Pebrix, partita 20261215: 11 punti", "Hai 11 punti"},
        {"ru_RU", 1, "Pebrix, игра 20261215: 1 очко", "Вы набрали 1 очко"},
        {"ru_RU", 2, "Pebrix, игра 20261215: 2 очка", "Вы набрали 2 очка"},
        {"ru_RU", 5, "Pebrix, игра 20261215: 5 очков", "Вы набрали 5 очков"},
        {"ru_RU", 11, "Pebrix, игра 20261215: 11 очков", "Вы набрали 11 очков"},
        {"ru_RU", 21, "Pebrix, игра 20261215: 21 очко", "Вы набрали 21 очко"},
        {"ru_RU", 24, "Pebrix, игра 20261215: 24 очка", "Вы набрали 24 очка"},
        {"ru_RU", 112, "Pebrix, игра 20261215: 112 очков", "Вы набрали 112 очков"},
        {"uk_UA", 1, "Pebrix, гра 20261215: 1 очко", "Ви набрали 1 очко"},
        {"uk_UA", 3, "Pebrix, гра 20261215: 3 очки", "Ви набрали 3 очки"},
        {"uk_UA", 5, "Pebrix, гра 20261215: 5 очок", "Ви набрали 5 очок"},
        {"uk_UA", 21, "Pebrix, гра 20261215: 21 очко", "Ви набрали 21 очко"},
        {"uk_UA", 24, "Pebrix, гра 20261215: 24 очки", "Ви набрали 24 очки"},
        {"pl_PL", 1, "Pebrix, gra 20261215: 1 punkt", "Masz 1 punkt"},
        {"pl_PL", 2, "Pebrix, gra 20261215: 2 punkty", "Masz 2 punkty"},
        {"pl_PL", 5, "Pebrix, gra 20261215: 5 punktów", "Masz 5 punktów"},
        {"pl_PL", 12, "Pebrix, gra 20261215: 12 punktów", "Masz 12 punktów"},
        {"pl_PL", 21, "Pebrix, gra 20261215: 21 punktów", "Masz 21 punktów"},
        {"pl_PL", 22, "Pebrix, gra 20261215: 22 punkty", "Masz 22 punkty"},
        {"pl_PL", 24, "Pebrix, gra 20261215: 24 punkty", "Masz 24 punkty"},
        {"ja_JP", 1, "Pebrix、ゲーム 20261215：1点", "1点を獲得しました"},
        {"ja_JP", 24, "Pebrix、ゲーム 20261215：24点", "24点を獲得しました"},
        {"zh_CN", 1, "Pebrix，第 20261215 局：1 分", "您得了 1 分"},
        {"zh_CN", 24, "Pebrix，第 20261215 局：24 分", "您得了 24 分"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + std::to_string(c.count));
        LoadTranslations(QLocale(QString::fromUtf8(c.locale)));
        EXPECT_EQ(ShareLine(20261215, c.count), c.share);
        EXPECT_EQ(PointsText(c.count), c.points);
    }
}

// The board's announcements count balls and points in the language's forms.
TEST_F(TranslationsTest, AnnouncementsCountInTheLanguagesForms) {
    struct Case {
        const char* locale;
        int score;
        const char* said;  // TellGameOver(score)
    };
    const Case cases[] = {
        {"C", 1, "Game over, 1 point."},          {"C", 7, "Game over, 7 points."},
        {"ru_RU", 21, "Игра окончена, 21 очко."}, {"ru_RU", 22, "Игра окончена, 22 очка."},
        {"pl_PL", 25, "Koniec gry, 25 punktów."}, {"uk_UA", 2, "Гру закінчено, 2 очки."},
        {"zh_CN", 2, "游戏结束，2分。"},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + std::to_string(c.score));
        LoadTranslations(QLocale(QString::fromUtf8(c.locale)));
        CBoardTeller teller(m_frame->Host());
        teller.TellGameOver(c.score);
        EXPECT_EQ(teller.Pending(), c.said);
    }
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
