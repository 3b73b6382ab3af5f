#include "app/qt/ViewWidget.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "app/PebrixView.h"
#include "app/qt/BoardAccessible.h"
#include "app/qt/KeyMap.h"

namespace {

constexpr unsigned kLeftButtonFlag = 0x0001;  // the left button is down

}  // namespace

CViewWidget::CViewWidget(QWidget* parent)
    : QWidget(parent), m_windowDC(frame_geometry::kFrameWidth, frame_geometry::kClientHeight) {
    // Every pixel is painted from the surface: no background fill, no flicker.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    m_windowDC.SetListener([this](const CRect& rect) { ShowChanged(rect); });
    SetZoom(0);
    // Assistive technology sees the board, the panel and the turns' announcements.
    board_accessible::Install();
}

int CViewWidget::EffectiveZoom() const {
    return frame_geometry::EffectiveZoom(m_zoom);
}

void CViewWidget::SetZoom(int zoom) {
    m_zoom = zoom >= 0 && zoom <= frame_geometry::kMaxScale ? zoom : 0;
    const int z = EffectiveZoom();
    setFixedSize(frame_geometry::kFrameWidth * z, frame_geometry::kClientHeight * z);
    m_ratio = 0;  // the scale is chosen anew
    FitScale();
    InvalidateView();
}

void CViewWidget::FitScale() {
    const double ratio = devicePixelRatioF();
    if (ratio == m_ratio && !m_windowDC.Surface().IsEmpty()) {
        return;
    }
    m_ratio = ratio;
    const CFrameGeometry g(frame_geometry::ScaleForZoom(m_zoom, ratio));
    if (g.Scale() == m_windowDC.GetScale() && !m_windowDC.Surface().IsEmpty() &&
        m_windowDC.Width() == g.FrameWidth()) {
        update();  // the same surface, shown at another ratio
        return;
    }
    m_windowDC.Resize(g.FrameWidth(), g.ClientHeight(), g.Scale());
    InvalidateView();
}

void CViewWidget::InvalidateView() {
    m_invalidated = true;
    update();
}

QPoint CViewWidget::ToSurface(QPointF at, int scale, int zoom) {
    const double z = std::max(zoom, 1);
    return {static_cast<int>(std::floor(at.x() * scale / z)),
            static_cast<int>(std::floor(at.y() * scale / z))};
}

void CViewWidget::ShowChanged(const CRect& rect) {
    // Inside a paint the surface is shown once the view has drawn.
    if (m_inPaint || !isVisible()) {
        return;
    }
    // The logical pixels that show any of the changed surface pixels.
    const double k = static_cast<double>(EffectiveZoom()) / m_windowDC.GetScale();
    const int left = static_cast<int>(std::floor(rect.left * k));
    const int top = static_cast<int>(std::floor(rect.top * k));
    const int right = static_cast<int>(std::ceil(rect.right * k));
    const int bottom = static_cast<int>(std::ceil(rect.bottom * k));
    const QRect changed(left, top, right - left, bottom - top);
    if (!changed.isEmpty()) {
        m_showingChange = true;
        repaint(changed);
        m_showingChange = false;
    }
}

bool CViewWidget::event(QEvent* event) {
    // Moved to another screen: the scale is chosen anew for its pixel ratio.
    if (event->type() == QEvent::ScreenChangeInternal) {
        FitScale();
    }
    // The window came back (from a menu, a dialog, another window): the focus is told
    // anew where the view has it.
    if (event->type() == QEvent::WindowActivate) {
        TellFocusSoon();
    }
    // While the computer plays every key comes here, the accelerators' too, and stops it.
    if (event->type() == QEvent::ShortcutOverride && m_view != nullptr && m_view->IsWatching()) {
        event->accept();
        return true;
    }

    return QWidget::event(event);
}

void CViewWidget::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A new palette changes the spare row; the frame is drawn anew.
    if (event->type() == QEvent::PaletteChange) {
        InvalidateView();
    }
}

void CViewWidget::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    TellFocusSoon();
}

void CViewWidget::TellFocusSoon() {
    // After the window's activation and the toolkit's own focus event, which a screen
    // reader hears first.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus() && QApplication::activePopupWidget() == nullptr) {
            board_accessible::FocusIn(*this);
        }
    });
}

void CViewWidget::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    board_accessible::FocusOut(*this);
}

void CViewWidget::paintEvent(QPaintEvent* event) {
    // The widget may have moved to a screen of another pixel ratio.
    FitScale();
    // Only a repaint of what was just drawn may show the surface as it is; any other
    // paint (an invalidation, an exposure) has the view draw the whole frame.
    if ((m_invalidated || !m_showingChange) && m_view != nullptr) {
        m_inPaint = true;
        m_invalidated = false;
        // The erased background, the desktop's window colour, stays visible in the
        // spare row below the frame.
        const QColor window = palette().color(QPalette::Window);
        m_windowDC.FillRect(CRect{0, 0, m_windowDC.Width(), m_windowDC.Height()},
                            CBrush(Rgb(window.red(), window.green(), window.blue())));
        m_view->OnDraw(m_windowDC);
        m_inPaint = false;
    }
    const CBitmap& surface = m_windowDC.Surface();
    QPainter painter(this);
    if (surface.IsEmpty()) {
        painter.fillRect(rect(), palette().window());
        return;
    }
    const QImage image(reinterpret_cast<const uchar*>(surface.Pixels()), surface.Width(),
                       surface.Height(), static_cast<qsizetype>(surface.Width()) * 4,
                       QImage::Format_RGB32);
    // Surface pixels per logical pixel. When that is the device pixel ratio, each
    // surface pixel is one device pixel and the picture is copied as it is; otherwise
    // it is scaled smoothly to the device's pixels.
    const int z = EffectiveZoom();
    const double k = static_cast<double>(m_windowDC.GetScale()) / z;
    const bool exact = std::abs(k - devicePixelRatioF()) < frame_geometry::kRatioSlack;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, !exact);
    const QRect area = event->rect().intersected(rect());
    const QRectF source(area.x() * k, area.y() * k, area.width() * k, area.height() * k);
    painter.drawImage(QRectF(area), image, source);
}

void CViewWidget::mousePressEvent(QMouseEvent* event) {
    // Any button stops the computer playing, and does nothing else.
    if (m_view != nullptr && m_view->InterruptWatching()) {
        event->accept();
        return;
    }
    if (event->button() != Qt::LeftButton || m_view == nullptr) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Floored, never rounded: the last logical pixel of a cell stays in that cell at
    // every scale and ratio.
    const QPoint at = ToSurface(event->position(), m_windowDC.GetScale(), EffectiveZoom());
    m_view->OnLButtonDown(kLeftButtonFlag, at.x(), at.y());
}

void CViewWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}

void CViewWidget::keyPressEvent(QKeyEvent* event) {
    // Any key stops the computer playing, and does nothing else. A modifier alone is not
    // one: Ctrl+N stops it at the N, which the shortcut would otherwise take for New.
    if (m_view != nullptr && QApplication::activeModalWidget() == nullptr &&
        !IsModifierKey(event->key()) && m_view->InterruptWatching()) {
        event->accept();
        return;
    }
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
        return;
    }
    board_accessible::BackToBoard(*this);
}

bool CViewWidget::focusNextPrevChild(bool next) {
    // The keyboard stays on the board; a screen reader's focus visits Points and Best.
    return board_accessible::Tab(*this, next) || QWidget::focusNextPrevChild(next);
}
