// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;
class QTableView;
class GamesTable;
class RecordsModel;
class AccuracyChart;

// The teacher's view of the records: pupils on one side, the chosen pupil's
// games, accuracy chart and most-missed pairs on the other.
class RecordsWindow : public QWidget
{
    Q_OBJECT
public:
    explicit RecordsWindow(RecordsModel &model, QWidget *parent = nullptr);

    // Redraws every text in the interface language (and its direction).
    void relabel();

Q_SIGNALS:
    // The teacher asked to save the records as CSV.
    void exportRequested();

private:
    void redraw();

    RecordsModel &m_model;
    QLabel *m_pupilsCaption;
    QLabel *m_gamesCaption;
    QLabel *m_chartCaption;
    QLabel *m_missedCaption;
    QListWidget *m_pupils;
    QTableView *m_games;
    GamesTable *m_table;
    AccuracyChart *m_chart;
    QListWidget *m_missed;
    QPushButton *m_practise;
    QPushButton *m_export;
    QPushButton *m_close;
};
