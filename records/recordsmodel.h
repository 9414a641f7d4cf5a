// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/gamerecord.h"

#include <QObject>
#include <QStringList>

class InterfaceLanguage;
class RecordStore;

// What the records window shows: the pupils, and for the chosen pupil the
// games, the accuracy over time and the most-missed pairs.
class RecordsModel : public QObject
{
    Q_OBJECT
public:
    RecordsModel(RecordStore &store, InterfaceLanguage &language, QObject *parent = nullptr);

    // Reads the pupils again and keeps the chosen one where it still exists.
    void refresh();
    QStringList pupils() const { return m_pupils; }
    QString pupil() const { return m_pupil; }
    void choosePupil(const QString &name);

    const QList<GameRecord> &games() const { return m_games; }
    const QList<MissedPair> &missed() const { return m_missed; }

    // The most-missed pairs as a new list: "first*second" items, most first.
    QStringList practiseItems(int limit = 16) const;
    void practise() { Q_EMIT practiseRequested(practiseItems(), m_pupil); }

    QByteArray exportCsv() const;
    // Writes the CSV to `path`; false when it could not be written whole.
    bool exportTo(const QString &path) const;

    // Texts in the interface language.
    enum Text {
        WindowTitle, PupilsCaption, GamesCaption, ChartCaption, MissedCaption, PractiseButton, ExportButton,
        CloseButton, DateColumn, SubjectColumn, PairsColumn, RightColumn, WrongColumn, AccuracyColumn,
        RatingColumn, SecondsColumn, OutcomeColumn, WonOutcome, TimedOutOutcome, AbandonedOutcome,
        NoGames, NothingMissed, ExportDone, ExportFailed, TextCount
    };
    QString text(Text which) const;
    QString outcomeText(GameRecord::Outcome outcome) const;
    bool isEnglish() const;

Q_SIGNALS:
    void changed();
    // A new pair list of the pupil's most-missed pairs is to open in the editor.
    void practiseRequested(const QStringList &items, const QString &pupil);

private:
    RecordStore &m_store;
    InterfaceLanguage &m_language;
    QStringList m_pupils;
    QString m_pupil;
    QList<GameRecord> m_games;
    QList<MissedPair> m_missed;
};
