// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QList>
#include <QWidget>

// Accuracy (0 to 1) of each game, oldest on the left, as points on a line.
class AccuracyChart : public QWidget
{
    Q_OBJECT
public:
    explicit AccuracyChart(QWidget *parent = nullptr);

    struct Point
    {
        QDateTime played;
        double accuracy = 0;
    };
    void setPoints(const QList<Point> &points);
    void setEmptyText(const QString &text);
    QSize sizeHint() const override { return {420, 180}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<Point> m_points;
    QString m_emptyText;
};
