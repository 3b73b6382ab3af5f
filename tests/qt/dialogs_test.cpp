// The dialogs as the player meets them: texts, keys, what they store, where they open.
#include <QAccessible>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QUrl>

#include "app/qt/DialogWindow.h"
#include "app/qt/QtHost.h"
#include "store/SettingsStore.h"
#include "tests/qt/QtTestSupport.h"

namespace {

// Icon labels carry a pixmap and no text, so leaving out empty texts keeps them out of the list.
// The search goes through all levels of child widgets, not only the direct ones.
QStringList LabelTexts(const QDialog& dialog) {
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (!label->text().isEmpty()) {
            texts << label->text();
        }
    }
    return texts;
}

// Matches the whole label exactly, case included, and gives nullptr when no button has that text.
QPushButton* Button(const QDialog& dialog, const QString& text) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() == text) {
            return button;
        }
    }
    return nullptr;
}

// Catches the web addresses the program asks the desktop to open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // QDesktopServices calls this by the name given to setUrlHandler, so it has to stay a slot
    // called "Open", and the class needs the moc include at the end of the file.
    void Open(const QUrl& url) { urls << url; }
};

// Tests call Start first and set up the board through g_puzzle afterwards. WithModalDialog then
// takes two steps: one that opens the dialog, and one that checks it while it is open and finally
// closes it. Whatever follows that call sees the state the closed dialog left behind.
class DialogsTest : public MainFrameTest {
protected:
    // Ends the game with the next click: the board has two empty cells left, and a
    // click on the panel where it has no button runs the end test.
    void EndGameWith(int lineScores) {
        // The argument picks the ending: 0 leaves the score at 0 and leads to the plain "Game
        // Over." dialog, while 1 gives 16 points and 2 gives 32, which beat an empty or zero
        // record and lead to the best-result dialog.
        for (int i = 0; i < lineScores; ++i) {
            g_puzzle->AddLineScore(6);  // 16 points each
        }
        FillBoard(2);
    }
    // Eight cells of 50 pixels end at x = 400, so x = 450 lies to the right of the board and the
    // click moves no ball.
    void ClickNoButton() { ClickAt(450, 150); }
};

TEST_F(DialogsTest, GameOverShowsTheScoreAndStartsTheNextGame) {
    Start();
    EndGameWith(0);
    WithModalDialog([this] { ClickNoButton(); },
                    [](QDialog& dialog) {
                        EXPECT_EQ(dialog.windowTitle(), "Game Over.");
                        EXPECT_TRUE(LabelTexts(dialog).contains("You have 0 points"));
                        EXPECT_TRUE(dialog.isModal());
                        QTest::keyClick(&dialog, Qt::Key_Return);
                    });
    // The finished board had two empty cells, so more than 50 can only mean that a new game was
    // dealt when the dialog closed.
    EXPECT_GT(g_puzzle->CountEmpty(), 50);
    // A score of 0 is no new best: neither a record is written nor the "WIN" sound played.
    EXPECT_FALSE(ReadSetting("Best\\Rez").has_value());
    EXPECT_TRUE(m_sounds.empty());
}

TEST_F(DialogsTest, GameOverOpensCentredOverTheMainWindowAtTemplateSize) {
    Start();
    EndGameWith(0);
    WithModalDialog(
        [this] { ClickNoButton(); },
        [this](QDialog& dialog) {
            auto& window = dynamic_cast<CDialogWindow&>(dialog);
            // 217 by 63 are template units, not pixels. The window's own conversion is used for
            // the expected values, so the check holds whatever the font or screen scale makes of a
            // unit.
            EXPECT_EQ(dialog.size(), QSize(window.ToPixelsX(217), window.ToPixelsY(63)));
            QWidget* ok = window.Control(IDOK);
            ASSERT_NE(ok, nullptr);
            EXPECT_EQ(ok->geometry(), QRect(window.ToPixelsX(76), window.ToPixelsY(38),
                                            window.ToPixelsX(68), window.ToPixelsY(18)));
            EXPECT_EQ(dialog.focusWidget(), ok);
            // The distance is the horizontal plus the vertical offset of the two centres: 2 and 2
            // pixels still pass, 3 and 2 do not.
            const QPoint offset = dialog.geometry().center() - m_frame->geometry().center();
            EXPECT_LE(offset.manhattanLength(), 4);
            dialog.close();
        });
}

TEST_F(DialogsTest, BoardKeepsPulsingUnderTheDialog) {
    Start();
    EndGameWith(0);
    WithModalDialog([this] { ClickNoButton(); },
                    [this](QDialog& dialog) {
                        CWindowDC& dc = View().WindowDC();
                        // Drops the frames drawn before the dialog opened, so that only those
                        // painted beneath it count.
                        dc.ResetFrameCount();
                        // qWaitFor keeps the event loop running, which lets timers and repaints go
                        // on during the wait. It returns as soon as two frames are there and fails
                        // after five seconds.
                        EXPECT_TRUE(QTest::qWaitFor([&dc] { return dc.FrameCount() >= 2; }, 5000));
                        dialog.close();
                    });
}

TEST_F(DialogsTest, BestResultOkStoresScoreAndName) {
    ASSERT_TRUE(WriteSetting("Best\\Name", "Ann"));
    Start();
    EndGameWith(2);
    WithModalDialog(
        [this] { ClickNoButton(); },
        [this](QDialog& dialog) {
            EXPECT_EQ(m_sounds, std::vector<std::string>{"WIN"});
            EXPECT_EQ(dialog.windowTitle(), "Best results.");
            const QStringList texts = LabelTexts(dialog);
            EXPECT_TRUE(texts.contains("You have 32 points"));
            EXPECT_TRUE(texts.contains("It is new BEST result, enter your name, please."));
            auto* edit = dialog.findChild<QLineEdit*>();
            ASSERT_NE(edit, nullptr);
            EXPECT_EQ(edit->text(), "Ann");
            // Emptying the field first makes the result independent of whether the prefilled name
            // was selected; the next test covers the selection.
            edit->clear();
            QTest::keyClicks(edit, "Zoe");
            QTest::keyClick(edit, Qt::Key_Return);
        });
    EXPECT_EQ(ReadBestScore(), 32);
    EXPECT_EQ(ReadSetting("Best\\Name").value_or("?"), "Zoe");
    EXPECT_GT(g_puzzle->CountEmpty(), 50);
}

// The keys go where the focus starts, the name field with its text selected: typing
// replaces the prefilled name, Enter at once keeps it.
TEST_F(DialogsTest, BestResultNameFieldHasTheFocusWithItsTextSelected) {
    struct Case {
        const char* typed;
        int enterKey;
        const char* stored;
    };
    const Case cases[] = {
        {"", Qt::Key_Enter, "Ann"},
        {"", Qt::Key_Return, "Ann"},
        {"Zoe", Qt::Key_Return, "Zoe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_TRUE(WriteSetting("Best\\Name", "Ann"));
        // Each pass scores 16 and stores it. Without going back to 0, the second pass would only
        // equal the record instead of beating it.
        ASSERT_TRUE(WriteSetting("Best\\Rez", "0"));
        Start();
        EndGameWith(1);
        WithModalDialog([this] { ClickNoButton(); },
                        [&c](QDialog& dialog) {
                            // Takes the focused widget rather than searching for the field, so the
                            // test fails if the dialog opens with the focus on a button.
                            auto* edit = qobject_cast<QLineEdit*>(dialog.focusWidget());
                            ASSERT_NE(edit, nullptr) << "the focus is not in the name field";
                            EXPECT_EQ(edit->selectedText(), "Ann");
                            // A screen reader reads the text by the runs of its attributes:
                            // one run over the whole name, so that it reads all of it.
                            QAccessibleInterface* field =
                                QAccessible::queryAccessibleInterface(edit);
                            ASSERT_NE(field, nullptr);
                            QAccessibleTextInterface* text = field->textInterface();
                            ASSERT_NE(text, nullptr);
                            int start = -1;
                            int end = -1;
                            // Asks for the attribute run around offset 1, inside the name. For
                            // "Ann" it must span 0 to 3; a run broken at some letter would give a
                            // shorter text below.
                            text->attributes(1, &start, &end);
                            EXPECT_EQ(text->text(start, end), "Ann");
                            // An empty string sends no key at all, so in the first two cases Enter
                            // meets the untouched "Ann".
                            QTest::keyClicks(edit, c.typed);
                            QTest::keyClick(edit, static_cast<Qt::Key>(c.enterKey));
                        });
        EXPECT_EQ(ReadBestScore(), 16);
        EXPECT_EQ(ReadSetting("Best\\Name").value_or("?"), c.stored);
        // The next pass calls Start again, so this pass's window is destroyed first.
        m_frame.reset();
    }
}

TEST_F(DialogsTest, PlayGameNumberSaysWhatIsWrongAndStaysOpenUntilANumberFits) {
    Start();
    WithModalDialog(
        [this] { m_frame->MenuAction(ID_FILE_GAMENUMBER)->trigger(); },
        [](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Play Game Number");
            auto* edit = dialog.findChild<QLineEdit*>();
            ASSERT_NE(edit, nullptr);
            // One entry for each way to fail: nothing, just below the range, just above it
            // (999999999 + 1), and no digits.
            for (const char* typed : {"", "0", "1000000000", "twelve"}) {
                edit->setText(typed);
                QTest::keyClick(edit, Qt::Key_Return);
                EXPECT_TRUE(dialog.isVisible()) << typed;
                const auto* said = qobject_cast<QLabel*>(
                    dynamic_cast<CDialogWindow&>(dialog).Control(IDC_GAME_NUMBER_ERROR));
                ASSERT_NE(said, nullptr);
                EXPECT_EQ(said->text(), "Please enter a whole number from 1 to 999999999.");
                // The size hint is the width the whole message needs, so a narrower label would
                // cut it off.
                EXPECT_GE(said->width(), said->sizeHint().width()) << "not clipped";
            }
            edit->setText("20261215");
            QTest::keyClick(edit, Qt::Key_Return);
        });
    EXPECT_EQ(g_puzzle->GetGameNumber(), 20261215u);
    EXPECT_TRUE(m_frame->windowTitle().endsWith(QString::fromUtf8("– Game 20261215")))
        << m_frame->windowTitle().toStdString();
}

TEST_F(DialogsTest, BestResultKeepsTheFirst98CharactersOfALongName) {
    Start();
    EndGameWith(1);
    // 120 characters in two halves, so the stored text shows which end was cut: the first 98 are
    // 60 times "a" and 38 times "b". The field itself still holds all 120; the cut comes only with
    // storing.
    const QString name = QString(60, 'a') + QString(60, 'b');
    WithModalDialog([this] { ClickNoButton(); },
                    [&name](QDialog& dialog) {
                        auto* edit = dialog.findChild<QLineEdit*>();
                        ASSERT_NE(edit, nullptr);
                        EXPECT_TRUE(edit->text().isEmpty());
                        QTest::keyClicks(edit, name);
                        EXPECT_EQ(edit->text(), name);
                        Button(dialog, "OK")->click();
                    });
    EXPECT_EQ(ReadSetting("Best\\Name").value_or("?"), name.left(98).toStdString());
}

// Esc and the close box end the best-result dialog without storing anything.
class BestResultDismissTest : public DialogsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(BestResultDismissTest, StoresNothing) {
    const bool useCloseBox = GetParam();
    Start();
    EndGameWith(1);
    WithModalDialog([this] { ClickNoButton(); },
                    [useCloseBox](QDialog& dialog) {
                        // A name is typed first, so that there is something which could wrongly be
                        // stored.
                        QTest::keyClicks(dialog.findChild<QLineEdit*>(), "Max");
                        if (useCloseBox) {
                            dialog.close();
                        } else {
                            QTest::keyClick(&dialog, Qt::Key_Escape);
                        }
                    });
    EXPECT_EQ(ReadBestScore(), 0);
    // Asks whether the entry exists at all, since an empty stored name would also count as
    // storing.
    EXPECT_FALSE(ReadSetting("Best\\Name").has_value());
    // The next game starts all the same.
    EXPECT_GT(g_puzzle->CountEmpty(), 50);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Names the two runs after the way of closing, so a failure report reads "Escape" or "CloseBox"
// instead of 0 or 1.
INSTANTIATE_TEST_SUITE_P(EscAndCloseBox, BestResultDismissTest, ::testing::Values(false, true),
                         [](const auto& param) { return param.param ? "CloseBox" : "Escape"; });

TEST_F(DialogsTest, AboutShowsItsTextsAndVisitsTheHomePageStayingOpen) {
    UrlRecorder recorder;
    // While this is set, http addresses go to the recorder and no browser starts.
    QDesktopServices::setUrlHandler("http", &recorder, "Open");
    Start();
    const CDialogTemplate* about = FindDialogTemplate(IDD_ABOUTBOX);
    ASSERT_NE(about, nullptr);
    WithModalDialog([this] { m_frame->MenuAction(ID_APP_ABOUT)->trigger(); },
                    [&](QDialog& dialog) {
                        EXPECT_EQ(dialog.windowTitle(), "About Pebrix");
                        const QStringList texts = LabelTexts(dialog);
                        EXPECT_TRUE(texts.contains("Pebrix Version 1.67"));
                        for (const CControlTemplate& control : about->controls) {
                            if (control.kind == CControlKind::Static) {
                                // LabelTexts leaves out empty texts, so a Static control without
                                // text in the template would fail here.
                                EXPECT_TRUE(texts.contains(QString::fromUtf8(
                                    control.text.data(), qsizetype(control.text.size()))));
                            }
                        }
                        // The icon control shows a picture.
                        bool hasPicture = false;
                        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
                            hasPicture = hasPicture || !label->pixmap().isNull();
                        }
                        // Compares with the window icon, so the test holds both with an icon and
                        // without one: the dialog must show a picture exactly when the main window
                        // has an icon.
                        EXPECT_EQ(hasPicture, !m_frame->windowIcon().isNull());
                        QPushButton* visit = Button(dialog, "Visit home page");
                        ASSERT_NE(visit, nullptr);
                        visit->click();
                        EXPECT_TRUE(dialog.isVisible());
                        Button(dialog, "OK")->click();
                    });
    // The handler is registered for the whole process and points to a local object, so it is
    // removed before the test ends.
    QDesktopServices::unsetUrlHandler("http");
    // Exactly one address for one click; the ASSERT also protects the indexing below from an empty
    // list.
    ASSERT_EQ(recorder.urls.size(), 1);
    EXPECT_EQ(recorder.urls[0].path(), "/");
    EXPECT_EQ(recorder.urls[0].query(), "from_Pebrix");
    EXPECT_EQ(recorder.urls[0].scheme(), "http");
}

TEST_F(DialogsTest, HomePageMenuOpensTheSameAddress) {
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler("http", &recorder, "Open");
    Start();
    m_frame->MenuAction(ID_HELP_HOMEPAGE)->trigger();
    QDesktopServices::unsetUrlHandler("http");
    ASSERT_EQ(recorder.urls.size(), 1);
    // Looks for path and query as one piece, the same two parts that the About test checks
    // separately.
    EXPECT_EQ(recorder.urls[0].toString().toStdString().find("/?from_Pebrix") != std::string::npos,
              true);
}

}  // namespace

#include "dialogs_test.moc"
