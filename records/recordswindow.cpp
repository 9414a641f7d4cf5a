#include "recordswindow.h"

#include "records/accuracychart.h"
#include "records/recordsmodel.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

RecordsWindow::RecordsWindow(RecordsModel &model, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_model(model)
    , m_pupilsCaption(new QLabel(this))
    , m_gamesCaption(new QLabel(this))
    , m_chartCaption(new QLabel(this))
    , m_missedCaption(new QLabel(this))
    , m_pupils(new QListWidget(this))
    , m_games(new QTableWidget(this))
    , m_chart(new AccuracyChart(this))
    , m_missed(new QListWidget(this))
    , m_practise(new QPushButton(this))
    , m_export(new QPushButton(this))
    , m_close(new QPushButton(this))
{
    setObjectName(QStringLiteral("RecordsWindow"));
    resize(900, 620);

    m_games->setColumnCount(8);
    m_games->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_games->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_games->verticalHeader()->hide();
    m_games->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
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
    m_games->setHorizontalHeaderLabels({m_model.text(RecordsModel::DateColumn),
                                        m_model.text(RecordsModel::SubjectColumn),
                                        m_model.text(RecordsModel::PairsColumn),
                                        m_model.text(RecordsModel::RightColumn),
                                        m_model.text(RecordsModel::WrongColumn),
                                        m_model.text(RecordsModel::AccuracyColumn),
                                        m_model.text(RecordsModel::RatingColumn),
                                        m_model.text(RecordsModel::OutcomeColumn)});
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
    m_games->setUpdatesEnabled(false);
    m_games->setRowCount(int(games.size()));
    QList<AccuracyChart::Point> points;
    points.reserve(games.size());
    for (int i = 0; i < games.size(); ++i) {
        const GameRecord &g = games.at(i);
        points.append({g.played, g.accuracy()});
        const int row = int(games.size()) - 1 - i;
        const QStringList cells{QLocale().toString(g.played.toLocalTime(), QLocale::ShortFormat),
                                g.subject,
                                QString::number(g.pairsDealt),
                                QString::number(g.rightTries),
                                QString::number(g.wrongTries),
                                QStringLiteral("%1%").arg(qRound(100 * g.accuracy())),
                                g.rating,
                                m_model.outcomeText(g.outcome)};
        for (int c = 0; c < cells.size(); ++c) {
            QTableWidgetItem *item = m_games->item(row, c);
            if (!item) {
                item = new QTableWidgetItem;
                m_games->setItem(row, c, item);
            }
            item->setText(cells.at(c));
        }
    }
    m_games->setUpdatesEnabled(true);
    m_chart->setPoints(points);

    m_missed->clear();
    for (const MissedPair &p : m_model.missed())
        m_missed->addItem(QStringLiteral("%1 — %2  (%3)").arg(p.first, p.second).arg(p.count));
    if (m_model.missed().isEmpty() && !m_model.pupil().isEmpty())
        m_missed->addItem(m_model.text(RecordsModel::NothingMissed));
    m_practise->setEnabled(!m_model.practiseItems().isEmpty());
}
