// The view widget: clicks reach the turn, a double click counts once, frames of a
// turn reach the screen at once.
#include <QImage>

#include "tests/qt/QtTestSupport.h"

namespace {

class ViewInputTest : public MainFrameTest {
protected:
    // The first cell, in reading order, that holds a ball (or is empty).
    static QPoint FindCell(bool ball) {
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                if ((g_puzzle->GetCell(x, y) >= 0) == ball) {
                    return {x, y};
                }
            }
        }
        return {-1, -1};
    }
    static QPoint Centre(QPoint cell) { return {cell.x() * 50 + 25, cell.y() * 50 + 25}; }
};

TEST_F(ViewInputTest, ClickOnABallSelectsItAndPlaysDown) {
    Start();
    const QPoint ball = FindCell(true);
    ASSERT_GE(ball.x(), 0);
    ClickAt(Centre(ball).x(), Centre(ball).y());
    EXPECT_EQ(g_puzzle->GetSelX(), ball.x());
    EXPECT_EQ(g_puzzle->GetSelY(), ball.y());
    EXPECT_EQ(m_sounds, std::vector<std::string>{"DOWN"});
}

TEST_F(ViewInputTest, ClickOnAReachableCellMovesTheSelectedBall) {
    Start();
    // A board with one ball in the corner and room around it.
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            g_puzzle->SetCell(x, y, -1);
        }
    }
    g_puzzle->SetCell(0, 0, 2);
    ClickAt(25, 25);
    const int history = g_puzzle->GetHistorySize();
    CWindowDC& dc = View().WindowDC();
    dc.ResetFrameCount();
    ClickAt(Centre({5, 6}).x(), Centre({5, 6}).y());
    EXPECT_EQ(g_puzzle->GetCell(5, 6), 2);
    EXPECT_EQ(g_puzzle->GetHistorySize(), history + 1);
    EXPECT_EQ(g_puzzle->CountEmpty(), 64 - 1 - 3);
    EXPECT_GE(dc.FrameCount(), 1);
}

TEST_F(ViewInputTest, DoubleClickCountsAsOneClick) {
    Start();
    const QPoint ball = FindCell(true);
    ASSERT_GE(ball.x(), 0);
    const QPoint at = View().mapTo(m_frame.get(), Centre(ball));
    QTest::mouseDClick(m_frame->windowHandle(), Qt::LeftButton, {}, at);
    // Only the first press selected the ball; a second click would have dropped it.
    EXPECT_EQ(g_puzzle->GetSelX(), ball.x());
    EXPECT_EQ(g_puzzle->GetSelY(), ball.y());
    EXPECT_EQ(m_sounds.size(), 1u);
}

TEST_F(ViewInputTest, RightClickDoesNothing) {
    Start();
    const QPoint ball = FindCell(true);
    QTest::mouseClick(m_frame->windowHandle(), Qt::RightButton, {},
                      View().mapTo(m_frame.get(), Centre(ball)));
    EXPECT_EQ(g_puzzle->GetSelX(), -1);
    EXPECT_TRUE(m_sounds.empty());
}

TEST_F(ViewInputTest, PanelNewGameButtonStartsANewGameObject) {
    Start();
    g_puzzle->SetTileset(131);
    ClickAt(401, 0);
    EXPECT_EQ(g_puzzle->GetTileset(), 142);
    EXPECT_TRUE(m_sounds.empty());
}

TEST_F(ViewInputTest, FramesOfAClickReachTheScreenAtOnce) {
    Start();
    const QPoint ball = FindCell(true);
    ClickAt(Centre(ball).x(), Centre(ball).y());
    // No event is processed between the click and the grab: what the widget shows
    // must already be the surface the turn drew.
    const QImage shown = View().grab().toImage().convertToFormat(QImage::Format_RGB32);
    const CBitmap& surface = View().WindowDC().Surface();
    ASSERT_EQ(shown.width(), surface.Width());
    for (const QPoint p : {Centre(ball), QPoint(450, 200), QPoint(10, 10), QPoint(599, 399)}) {
        EXPECT_EQ(shown.pixel(p), surface.GetPixel(p.x(), p.y())) << p.x() << "," << p.y();
    }
}

TEST_F(ViewInputTest, SpareRowUnderTheFrameShowsTheBackground) {
    Start();
    const CBitmap& surface = View().WindowDC().Surface();
    ASSERT_EQ(surface.Height(), 401);
    // The desktop's window colour.
    const QColor window = View().palette().color(QPalette::Window);
    for (const int x : {0, 200, 450, 599}) {
        EXPECT_EQ(surface.GetPixel(x, 400), Rgb(window.red(), window.green(), window.blue())) << x;
    }
}

TEST_F(ViewInputTest, InvalidationRedrawsTheWholeFrameOnTheNextPaint) {
    Start();
    CWindowDC& dc = View().WindowDC();
    dc.ResetFrameCount();
    m_frame->MenuAction(ID_SKIN_PINK)->trigger();
    EXPECT_TRUE(View().IsInvalidated());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !View().IsInvalidated(); }, 2000));
    EXPECT_GE(dc.FrameCount(), 1);
}

}  // namespace
