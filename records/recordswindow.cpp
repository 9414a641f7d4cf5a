// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordswindow.h"

#include "records/accuracychart.h"
#include "records/recordsmodel.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QAbstractTableModel>
#include <QTableView>
#include <QVBoxLayout>

// The chosen pupil's games, newest first, read from the model as the view
// asks: thousands of games cost no widget items.
class GamesTable : public QAbstractTableModel
{
public:
    explicit GamesTable(RecordsModel &model, QObject *parent)
        : QAbstractTableModel(parent)
        , m_model(model)
    {
    }
    void reload()
    {
        beginResetModel();
        endResetModel();
    }
    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_model.games().size());
    }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 8; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= rowCount())
            return {};
        const GameRecord &g = m_model.games().at(rowCount() - 1 - index.row());
        if (role == Qt::TextAlignmentRole)
            return index.column() == 1 || index.column() == 6 ? QVariant() : QVariant(Qt::AlignCenter);
        if (role != Qt::DisplayRole)
            return {};
        switch (index.column()) {
        case 0:
            return QLocale().toString(g.played.toLocalTime(), QLocale::ShortFormat);
        case 1:
            return g.subject;
        case 2:
            return g.pairsDealt;
        case 3:
            return g.rightTries;
        case 4:
            return g.wrongTries;
        case 5:
            return QStringLiteral("%1%").arg(qRound(100 * g.accuracy()));
        case 6:
            return g.rating;
        default:
            return m_model.outcomeText(g.outcome);
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section > 7)
            return QAbstractTableModel::headerData(section, orientation, role);
        static const RecordsModel::Text columns[] = {
            RecordsModel::DateColumn,  RecordsModel::SubjectColumn,  RecordsModel::PairsColumn,
            RecordsModel::RightColumn, RecordsModel::WrongColumn,    RecordsModel::AccuracyColumn,
            RecordsModel::RatingColumn, RecordsModel::OutcomeColumn};
        return m_model.text(columns[section]);
    }

private:
    RecordsModel &m_model;
};

RecordsWindow::RecordsWindow(RecordsModel &model, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_model(model)
    , m_pupilsCaption(new QLabel(this))
    , m_gamesCaption(new QLabel(this))
    , m_chartCaption(new QLabel(this))
    , m_missedCaption(new QLabel(this))
    , m_pupils(new QListWidget(this))
    , m_games(new QTableView(this))
    , m_table(new GamesTable(model, this))
    , m_chart(new AccuracyChart(this))
    , m_missed(new QListWidget(this))
    , m_practise(new QPushButton(this))
    , m_export(new QPushButton(this))
    , m_close(new QPushButton(this))
{
    setObjectName(QStringLiteral("RecordsWindow"));
    resize(900, 620);

    m_games->setModel(m_table);
    m_games->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_games->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_games->verticalHeader()->hide();
    m_games->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Column widths from the first rows, not from every game of a long history.
    m_games->horizontalHeader()->setResizeContentsPrecision(64);
    m_games->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_pupils->setMaximumWidth(220);
    m_missed->setMaximumWidth(300);

    auto *pupilsColumn = new QVBoxLayout;
    pupilsColumn->addWidget(m_pupilsCaption);
    pupilsColumn->addWidget(m_pupils, 1);

    auto *lower = new QHBoxLayout;
    auto *chartColumn = new QVBoxLayout;
    chartColumn->addWidget(m_chartCaption);
    chartColumn->addWidget(m_chart, 1);
    auto *missedColumn = new QVBoxLayout;
    missedColumn->addWidget(m_missedCaption);
    missedColumn->addWidget(m_missed, 1);
    missedColumn->addWidget(m_practise);
    lower->addLayout(chartColumn, 1);
    lower->addLayout(missedColumn);

    auto *detail = new QVBoxLayout;
    detail->addWidget(m_gamesCaption);
    detail->addWidget(m_games, 3);
    detail->addLayout(lower, 2);

    auto *body = new QHBoxLayout;
    body->addLayout(pupilsColumn);
    body->addLayout(detail, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_export);
    buttons->addStretch(1);
    buttons->addWidget(m_close);

    auto *outer = new QVBoxLayout(this);
    outer->addLayout(body, 1);
    outer->addLayout(buttons);

    for (QLabel *caption : {m_pupilsCaption, m_gamesCaption, m_chartCaption, m_missedCaption}) {
        QFont f = caption->font();
        f.setBold(true);
        caption->setFont(f);
    }
    m_pupilsCaption->setBuddy(m_pupils);
    m_gamesCaption->setBuddy(m_games);
    m_missedCaption->setBuddy(m_missed);

    connect(m_pupils, &QListWidget::currentTextChanged, this, [this](const QString &name) {
        if (!name.isEmpty())
            m_model.choosePupil(name);
    });
    connect(m_practise, &QPushButton::clicked, &m_model, &RecordsModel::practise);
    connect(m_export, &QPushButton::clicked, this, &RecordsWindow::exportRequested);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    connect(&m_model, &RecordsModel::changed, this, &RecordsWindow::redraw);
    relabel();
}

void RecordsWindow::relabel()
{
    setLayoutDirection(m_model.isEnglish() ? Qt::LeftToRight : Qt::RightToLeft);
    setWindowTitle(m_model.text(RecordsModel::WindowTitle));
    m_pupilsCaption->setText(m_model.text(RecordsModel::PupilsCaption));
    m_gamesCaption->setText(m_model.text(RecordsModel::GamesCaption));
    m_chartCaption->setText(m_model.text(RecordsModel::ChartCaption));
    m_missedCaption->setText(m_model.text(RecordsModel::MissedCaption));
    m_practise->setText(m_model.text(RecordsModel::PractiseButton));
    m_export->setText(m_model.text(RecordsModel::ExportButton));
    m_close->setText(m_model.text(RecordsModel::CloseButton));
    m_pupils->setAccessibleName(m_model.text(RecordsModel::PupilsCaption));
    m_games->setAccessibleName(m_model.text(RecordsModel::GamesCaption));
    m_chart->setAccessibleName(m_model.text(RecordsModel::ChartCaption));
    m_missed->setAccessibleName(m_model.text(RecordsModel::MissedCaption));
    m_chart->setEmptyText(m_model.text(RecordsModel::NoGames));
    redraw();
}

void RecordsWindow::redraw()
{
    {
        const QSignalBlocker block(m_pupils);
        if (m_pupils->count() != m_model.pupils().size()
            || [&] {
                   for (int i = 0; i < m_pupils->count(); ++i)
                       if (m_pupils->item(i)->text() != m_model.pupils().at(i))
                           return true;
                   return false;
               }()) {
            m_pupils->clear();
            m_pupils->addItems(m_model.pupils());
        }
        const int row = int(m_model.pupils().indexOf(m_model.pupil()));
        m_pupils->setCurrentRow(row);
    }

    // Newest first in the table; the chart reads oldest to newest.
    const QList<GameRecord> &games = m_model.games();
    QList<AccuracyChart::Point> points;
    points.reserve(games.size());
    for (int i = 0; i < games.size(); ++i) {
        const GameRecord &g = games.at(i);
        points.append({g.played, g.accuracy()});
    }
    m_table->reload();
    m_chart->setPoints(points);

    m_missed->clear();
    for (const MissedPair &p : m_model.missed())
        // Each word isolated, so that an Arabic word does not carry the
        // count and the dash along in its own direction.
        m_missed->addItem(QStringLiteral("\u2068%1\u2069 — \u2068%2\u2069  (%3)").arg(p.first, p.second).arg(p.count));
    if (m_model.missed().isEmpty() && !m_model.pupil().isEmpty())
        m_missed->addItem(m_model.text(RecordsModel::NothingMissed));
    m_practise->setEnabled(!m_model.practiseItems().isEmpty());
}
