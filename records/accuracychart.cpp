// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accuracychart.h"

#include <QPainter>
#include <QPainterPath>

AccuracyChart::AccuracyChart(QWidget *parent)
    : QWidget(parent)
{
    // Time runs from left to right in either interface language.
    setLayoutDirection(Qt::LeftToRight);
    setMinimumSize(240, 140);
}

void AccuracyChart::setPoints(const QList<Point> &points)
{
    m_points = points;
    update();
}

void AccuracyChart::setEmptyText(const QString &text)
{
    m_emptyText = text;
    update();
}

void AccuracyChart::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), palette().base());
    const QFontMetrics fm(font());
    // The left margin fits the widest label, "100%", plus a gap; the bottom margin leaves a text
    // row for the dates.
    const int left = fm.horizontalAdvance(QStringLiteral("100%")) + 10;
    const int bottom = fm.height() + 8;
    const QRectF plot(left, 8, width() - left - 12, height() - bottom - 16);
    // In a widget too small for a plot, only the background is painted.
    if (plot.width() < 10 || plot.height() < 10)
        return;

    p.setPen(QPen(palette().mid().color(), 1));
    // The pen switches to the text colour for each label and back to the grid colour for the next
    // line.
    for (int percent : {0, 50, 100}) {
        const qreal y = plot.bottom() - plot.height() * percent / 100.0;
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        p.setPen(palette().text().color());
        p.drawText(QRectF(0, y - fm.height() / 2.0, left - 6, fm.height()), Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("%1%").arg(percent));
        p.setPen(QPen(palette().mid().color(), 1));
    }
    if (m_points.isEmpty()) {
        p.setPen(palette().text().color());
        p.drawText(plot, Qt::AlignCenter, m_emptyText);
        return;
    }

    const int n = int(m_points.size());
    auto at = [&](int i) {
        // Points are spread by index, not by date: with n = 3 and a plot 200 wide, x is left + 0,
        // 100 and 200; a single point sits in the middle.
        const qreal x = n == 1 ? plot.center().x() : plot.left() + plot.width() * i / (n - 1);
        // Accuracy is clamped to 0..1, so 0.75 in a plot 100 high lands 75 above the bottom.
        return QPointF(x, plot.bottom() - plot.height() * qBound(0.0, m_points.at(i).accuracy, 1.0));
    };
    QPainterPath line(at(0));
    for (int i = 1; i < n; ++i)
        line.lineTo(at(i));
    p.setPen(QPen(palette().highlight().color(), 2));
    p.drawPath(line);
    p.setBrush(palette().highlight());
    // Points only while they stay apart; a long history reads as a line.
    if (plot.width() / n >= 6) {
        for (int i = 0; i < n; ++i)
            p.drawEllipse(at(i), 3, 3);
    }
    p.setPen(palette().text().color());
    // Dates are shown in local time. With one game, the first and last are the same, so only the
    // left date is drawn.
    const QString first = m_points.first().played.toLocalTime().date().toString(Qt::ISODate);
    const QString last = m_points.last().played.toLocalTime().date().toString(Qt::ISODate);
    p.drawText(QRectF(plot.left(), plot.bottom() + 4, plot.width(), fm.height()), Qt::AlignLeft, first);
    if (n > 1)
        p.drawText(QRectF(plot.left(), plot.bottom() + 4, plot.width(), fm.height()), Qt::AlignRight, last);
}
