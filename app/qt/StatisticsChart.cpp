/*
 * Paints two charts one above the other, a histogram and a line of the last scores, and tells the
 * same statistics as text to assistive technology. The layout functions give places relative to a
 * chart's own corner, which paintEvent shifts into the widget. After the statistics change,
 * Refresh has to be called to renew both the text and the picture.
 */
#include "app/qt/StatisticsChart.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QStringList>

namespace {

QRectF ToRect(const CChartRect& r, QPointF origin) {
    return {origin.x() + r.x, origin.y() + r.y, r.width, r.height};
}

}  // namespace

CStatisticsChart::CStatisticsChart(const CStatistics& stats, const QString& name, QWidget* parent)
    : QWidget(parent), m_stats(stats) {
    setAccessibleName(name);
    Refresh();
}

void CStatisticsChart::Refresh() {
    QStringList lines;
    for (const std::string& line : StatisticsLines(m_stats)) {
        lines << QString::fromStdString(line);
    }
    setAccessibleDescription(lines.join(QLatin1Char('\n')));
    update();
}

void CStatisticsChart::paintEvent(QPaintEvent* event) {
    (void)event;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& colours = palette();
    const QFontMetrics metrics(font());
    const double margin = metrics.height() / 2.0;
    const double w = width() - 2 * margin;
    // Three margins: above, between and below the charts. With a margin of 8 and a height of 224
    // each half is 100, so the lower chart runs from 116 to 216.
    const double half = (height() - 3 * margin) / 2;
    painter.fillRect(rect(), colours.base());

    // The histogram, its bars' lower scores below them.
    const double labels = metrics.height() * 1.2;
    const CHistogramChart chart = LayOutHistogram(m_stats, w, half, labels);
    const QPointF top(margin, margin);
    // Bars, labels and the histogram's entries are matched by index, so the layout must keep their
    // order and number.
    for (std::size_t i = 0; i < chart.bars.size(); ++i) {
        const bool last = m_stats.histogram[i].holdsLast;
        const QRectF bar = ToRect(chart.bars[i], top);
        painter.fillRect(bar, last ? colours.highlight() : colours.mid());
        QFont labelFont = font();
        labelFont.setBold(last);
        painter.setFont(labelFont);
        painter.setPen(colours.text().color());
        // Twice the bar's width around the same centre, giving a label more room than its bar: a
        // bar from 40 to 60 gets a label from 30 to 70.
        const QRectF place(bar.x() - bar.width() / 2, top.y() + chart.plot.height, bar.width() * 2,
                           labels);
        painter.drawText(place, Qt::AlignHCenter | Qt::AlignVCenter,
                         QString::fromStdString(chart.labels[i]));
    }
    painter.setPen(QPen(colours.text().color(), 1));
    painter.drawLine(QPointF(top.x(), top.y() + chart.plot.height),
                     QPointF(top.x() + w, top.y() + chart.plot.height));

    // The last scores as a line.
    const QPointF below(margin, 2 * margin + half);
    painter.setPen(QPen(colours.mid().color(), 1));
    painter.drawRect(QRectF(below, QSizeF(w, half)));
    const std::vector<CChartPoint> points = LayOutScoreLine(m_stats, w, half);
    // Without scores the empty frame remains; front and back below need at least one point.
    if (points.empty()) {
        return;
    }
    QPainterPath line;
    line.moveTo(below + QPointF(points.front().x, points.front().y));
    for (const CChartPoint& p : points) {
        line.lineTo(below + QPointF(p.x, p.y));
    }
    painter.setPen(
        QPen(colours.highlight().color(), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(line);
    const CChartPoint& end = points.back();
    // Set only after the path is drawn, since a brush would also fill the area that the line
    // encloses.
    painter.setBrush(colours.highlight());
    painter.drawEllipse(below + QPointF(end.x, end.y), 3, 3);
}
