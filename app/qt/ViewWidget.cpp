#include "app/qt/ViewWidget.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "app/PebrixView.h"
#include "app/qt/KeyMap.h"

namespace {

constexpr Color kBackground = Rgb(255, 255, 255);
constexpr int kClientWidth = frame_geometry::kFrameWidth;
constexpr int kClientHeight = frame_geometry::kClientHeight;
constexpr unsigned kLeftButtonFlag = 0x0001;  // the left button is down

}  // namespace

CViewWidget::CViewWidget(QWidget* parent)
    : QWidget(parent), m_windowDC(kClientWidth, kClientHeight) {
    setFixedSize(kClientWidth, kClientHeight);
    // Every pixel is painted from the surface: no background fill, no flicker.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    m_windowDC.SetListener([this](const CRect& rect) { ShowChanged(rect); });
}

void CViewWidget::InvalidateView() {
    m_invalidated = true;
    update();
}

void CViewWidget::ShowChanged(const CRect& rect) {
    // Inside a paint the surface is shown once the view has drawn.
    if (m_inPaint || !isVisible()) {
        return;
    }
    const QRect changed(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    if (!changed.isEmpty()) {
        repaint(changed);
    }
}

void CViewWidget::paintEvent(QPaintEvent* event) {
    if (m_invalidated && m_view != nullptr) {
        m_inPaint = true;
        m_invalidated = false;
        // An invalidation erases the background (the system window colour) first; it
        // stays visible in the spare row below the frame.
        m_windowDC.FillRect(CRect{0, 0, kClientWidth, kClientHeight}, CBrush(kBackground));
        m_view->OnDraw(m_windowDC);
        m_inPaint = false;
    }
    const CBitmap& surface = m_windowDC.Surface();
    QPainter painter(this);
    if (surface.IsEmpty()) {
        painter.fillRect(rect(), palette().window());
        return;
    }
    // One surface pixel per logical pixel; never smoothed, so the frame stays crisp
    // at any device pixel ratio.
    const QImage image(reinterpret_cast<const uchar*>(surface.Pixels()), surface.Width(),
                       surface.Height(), static_cast<qsizetype>(surface.Width()) * 4,
                       QImage::Format_RGB32);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRect area = event->rect().intersected(image.rect());
    painter.drawImage(area, image, area);
}

void CViewWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || m_view == nullptr) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint at = event->position().toPoint();
    m_view->OnLButtonDown(kLeftButtonFlag, at.x(), at.y());
}

void CViewWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}

void CViewWidget::keyPressEvent(QKeyEvent* event) {
    const std::optional<CKey> key = FromQtKey(event->key());
    const bool otherModifier = (event->modifiers() & (Qt::AltModifier | Qt::MetaModifier)) != 0;
    // While a dialog is open no key reaches the board, whatever sent it here.
    if (!key || otherModifier || m_view == nullptr ||
        QApplication::activeModalWidget() != nullptr) {
        QWidget::keyPressEvent(event);
        return;
    }
    const bool ctrl = (event->modifiers() & Qt::ControlModifier) != 0;
    if (!m_view->OnKeyDown(*key, ctrl, event->isAutoRepeat())) {
        QWidget::keyPressEvent(event);
    }
}
