#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/PebrixView.h"
#include "app/ResourceTables.h"
#include "app/qt/MainFrame.h"
#include "app/qt/SoundOut.h"
#include "app/qt/ViewWidget.h"
#include "model/Puzzle.h"
#include "model/Random.h"
#include "res/Resources.h"
#include "store/GameHistory.h"

// Keeps every sound it is given instead of playing it.
class CRecordingSoundOut : public CSoundOut {
public:
    explicit CRecordingSoundOut(std::vector<std::string>& played) : m_played(played) {}
    void Play(ResourceBytes wave) override {
        for (const char* name : {"DOWN", "REMOVE", "WIN"}) {
            const ResourceBytes known = FindResource(name, "WAVE");
            if (!known.empty() && known.data() == wave.data()) {
                m_played.emplace_back(name);
                return;
            }
        }
        m_played.emplace_back("?");
    }

private:
    std::vector<std::string>& m_played;
};

inline long long FixedTime() {
    return 1234567;
}

// A main window on the offscreen platform with its first paint done, a settings
// store in a fresh folder, a fixed random seed and sounds recorded.
class MainFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_config.isValid());
        setenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit().constData(), 1);
        setenv("XDG_DATA_HOME", (m_config.path() + "/data").toLocal8Bit().constData(), 1);
        setenv("XDG_STATE_HOME", (m_config.path() + "/state").toLocal8Bit().constData(), 1);
        SetTimeSource(&FixedTime);
        SetGameHistory(&m_history);
    }

    void TearDown() override {
        m_frame.reset();
        SetGameHistory(nullptr);
        SetTimeSource(nullptr);
    }

    // Creates and shows the window; the first paint starts the game.
    void Start() {
        m_frame = std::make_unique<CMainFrame>(std::make_unique<CRecordingSoundOut>(m_sounds));
        m_frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_frame.get()));
        ASSERT_TRUE(QTest::qWaitFor([] { return g_puzzle != nullptr; }, 2000));
        QApplication::processEvents();
    }

    CViewWidget& View() { return m_frame->ViewWidget(); }

    // A press and release of the left button at a client pixel, as the window
    // system delivers it.
    void ClickAt(int x, int y) {
        QTest::mouseClick(m_frame->windowHandle(), Qt::LeftButton, {},
                          View().mapTo(m_frame.get(), QPoint(x, y)));
    }

public:
    // Runs `interact` on the modal dialog once it shows, while `trigger` waits in its
    // nested event loop. A dialog still open two seconds after `interact` is rejected,
    // so that a failing test cannot hang.
    static void WithModalDialog(const std::function<void()>& trigger,
                                const std::function<void(QDialog&)>& interact) {
        bool seen = false;
        int ticksAfter = 0;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || !dialog->isVisible()) {
                return;
            }
            if (!seen) {
                seen = true;
                interact(*dialog);
            } else if (++ticksAfter > 200) {
                ADD_FAILURE() << "the dialog stayed open";
                dialog->done(QDialog::Rejected);
            }
        });
        poll.start();
        trigger();
        poll.stop();
        EXPECT_TRUE(seen) << "no modal dialog showed";
    }

protected:
    // Fills the board so that no run of four forms and `empty` cells stay free.
    static void FillBoard(int empty) {
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                const bool leaveEmpty = y * 8 + x < empty;
                g_puzzle->SetCell(x, y, leaveEmpty ? -1 : (x + 2 * y) % 6);
            }
        }
    }

    QTemporaryDir m_config;
    std::vector<std::string> m_sounds;
    std::unique_ptr<CMainFrame> m_frame;
    CMemoryHistory m_history;  // every game of the test
};
