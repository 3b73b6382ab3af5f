// The view's size: Options > "Size" zooms the client area, the frame is drawn at the
// scale that suits the zoom and the screen, clicks are floored to frame pixels, and the
// client area has a sunken edge and a spare row in the window colour.
#include <QActionGroup>
#include <QFrame>
#include <QImage>
#include <QMenuBar>
#include <cmath>

#include "model/FrameGeometry.h"
#include "store/SettingsStore.h"
#include "tests/qt/QtTestSupport.h"

namespace {

class ViewZoomTest : public MainFrameTest {};

TEST_F(ViewZoomTest, SizeCommandsZoomTheViewAndRefitTheWindow) {
    Start();
    struct Case {
        int id;
        int zoom;
    };
    for (const Case c : {Case{ID_OPTIONS_SIZE_200, 2}, Case{ID_OPTIONS_SIZE_300, 3},
                         Case{ID_OPTIONS_SIZE_100, 1}, Case{ID_OPTIONS_SIZE_AUTO, 1}}) {
        SCOPED_TRACE(c.id);
        // The command as the menu sends it on a screen with room for the window (the
        // offscreen screen greys 200% and 300% out).
        m_frame->OnCommand(c.id);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !View().IsInvalidated(); }, 2000));
        // Offscreen, one device pixel per logical pixel: the scale is the zoom.
        EXPECT_EQ(View().size(), QSize(600 * c.zoom, 401 * c.zoom));
        EXPECT_EQ(View().WindowDC().GetScale(), c.zoom);
        EXPECT_EQ(View().WindowDC().Width(), 600 * c.zoom);
        EXPECT_EQ(View().WindowDC().Height(), 401 * c.zoom);
        EXPECT_EQ(m_frame->minimumSize(), m_frame->maximumSize());
        EXPECT_EQ(m_frame->size().width(), 600 * c.zoom + 4);
        // Clicks land in the cells of the zoomed board: the last logical pixel of
        // cell (2, 3) holds... the cell itself.
        const int last = 50 * c.zoom - 1;
        const int x = 2 * 50 * c.zoom + last;
        const int y = 3 * 50 * c.zoom + last;
        const int ball = g_puzzle->GetCell(2, 3);
        ClickAt(x, y);
        if (ball >= 0) {
            EXPECT_EQ(g_puzzle->GetSelX(), 2);
            EXPECT_EQ(g_puzzle->GetSelY(), 3);
            ClickAt(x, y);  // drops the selection again
        }
    }
    EXPECT_EQ(ReadSetting("Zoom"), std::optional<std::string>("0"));
}

TEST_F(ViewZoomTest, SizeItemsAreOneGroupOfRadioChoices) {
    Start();
    QAction* first = m_frame->MenuAction(ID_OPTIONS_SIZE_AUTO);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->actionGroup(), nullptr);
    EXPECT_TRUE(first->actionGroup()->isExclusive());
    for (const int id : {ID_OPTIONS_SIZE_100, ID_OPTIONS_SIZE_200, ID_OPTIONS_SIZE_300}) {
        EXPECT_EQ(m_frame->MenuAction(id)->actionGroup(), first->actionGroup()) << id;
    }
    // Nothing else is a radio choice.
    EXPECT_EQ(m_frame->MenuAction(ID_SKIN_PINK)->actionGroup(), nullptr);
    EXPECT_EQ(m_frame->MenuAction(ID_OPTIONS_SOUND)->actionGroup(), nullptr);
}

TEST_F(ViewZoomTest, StoredZoomSizesTheWindowFromTheStart) {
    ASSERT_TRUE(WriteSetting("Zoom", "2"));
    Start();
    EXPECT_EQ(View().size(), QSize(1200, 802));
    EXPECT_EQ(View().WindowDC().GetScale(), 2);
    // The frame shown is the one drawn at scale 2, pixel for pixel.
    const QImage shown = View().grab().toImage().convertToFormat(QImage::Format_RGB32);
    const CBitmap& surface = View().WindowDC().Surface();
    ASSERT_EQ(shown.width(), surface.Width());
    for (const QPoint p : {QPoint(10, 10), QPoint(1199, 799), QPoint(850, 300)}) {
        EXPECT_EQ(shown.pixel(p), surface.GetPixel(p.x(), p.y())) << p.x() << "," << p.y();
    }
}

// The scale for a zoom and a device pixel ratio, and the frame pixel a logical position
// falls in: the last device pixel of a cell, in logical units (fractional at ratios
// like 1.25), lands in that cell, never in the next.
TEST(ViewZoomMapping, LastPixelOfACellStaysInTheCell) {
    EXPECT_EQ(frame_geometry::ScaleForZoom(1, 1.0), 1);
    EXPECT_EQ(frame_geometry::ScaleForZoom(1, 1.25), 2);
    EXPECT_EQ(frame_geometry::ScaleForZoom(1, 1.5), 2);
    EXPECT_EQ(frame_geometry::ScaleForZoom(1, 2.0), 2);
    EXPECT_EQ(frame_geometry::ScaleForZoom(2, 1.25), 3);
    EXPECT_EQ(frame_geometry::ScaleForZoom(2, 2.0), 3);  // at most 3
    EXPECT_EQ(frame_geometry::ScaleForZoom(3, 1.0), 3);
    EXPECT_EQ(frame_geometry::ScaleForZoom(0, 1.0), 1);
    for (const double ratio : {1.0, 1.25, 1.5, 2.0}) {
        for (int zoom = 1; zoom <= 3; ++zoom) {
            const int s = frame_geometry::ScaleForZoom(zoom, ratio);
            const CFrameGeometry g(s);
            for (int cell = 0; cell < 8; ++cell) {
                // The cell's device pixels are [50 z cell r, 50 z (cell + 1) r).
                const double end = 50.0 * zoom * (cell + 1) * ratio;
                const double lastDevice = std::ceil(end) - 1;
                const QPointF at(lastDevice / ratio, lastDevice / ratio);
                const QPoint frame = CViewWidget::ToSurface(at, s, zoom);
                EXPECT_EQ(g.Unscaled(frame.x()) / 50, cell)
                    << "ratio " << ratio << " zoom " << zoom << " cell " << cell;
                // The first device pixel of the next cell is in the next cell.
                const QPointF next(std::ceil(end) / ratio, 0);
                EXPECT_EQ(g.Unscaled(CViewWidget::ToSurface(next, s, zoom).x()) / 50, cell + 1);
            }
        }
    }
}

TEST_F(ViewZoomTest, SunkenEdgeAndSpareRowInTheWindowColour) {
    Start();
    const auto* edge = qobject_cast<const QFrame*>(m_frame->centralWidget());
    ASSERT_NE(edge, nullptr);
    EXPECT_EQ(edge->frameShadow(), QFrame::Sunken);
    EXPECT_EQ(edge->frameWidth(), 2);
    EXPECT_EQ(View().geometry().topLeft(), QPoint(2, 2));
    const QColor window = View().palette().color(QPalette::Window);
    const CBitmap& surface = View().WindowDC().Surface();
    for (const int x : {0, 300, 599}) {
        EXPECT_EQ(surface.GetPixel(x, 400), Rgb(window.red(), window.green(), window.blue()));
    }
}

// An exposure (a paint that no invalidation asked for) draws the whole frame anew.
TEST_F(ViewZoomTest, ExposureDrawsTheWholeFrame) {
    Start();
    CWindowDC& dc = View().WindowDC();
    dc.ResetFrameCount();
    View().repaint();
    EXPECT_GE(dc.FrameCount(), 1);
}

}  // namespace
