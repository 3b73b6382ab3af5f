#pragma once

#include <QWidget>

#include "app/Statistics.h"

// The statistics' charts, drawn with the toolkit from the geometry the core lays out: the
// histogram of scores (the last game's bar marked) above, the last scores as a line
// below. Drawn in logical pixels, so it stays sharp at every pixel ratio. Its accessible
// description is the figures as text.
class CStatisticsChart : public QWidget {
    Q_OBJECT
public:
    CStatisticsChart(const CStatistics& stats, const QString& name, QWidget* parent);
    // The figures changed: describes and draws them anew.
    void Refresh();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const CStatistics& m_stats;
};
