// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/gamerecord.h"
#include "records/recordstore.h"

#include <QDateTime>
#include <QObject>

#include <functional>
#include <memory>

class InterfaceLanguage;
class MatchGame;
class MessageBoxes;
class PairSource;

// Writes every ended game of the match game into the pupils' records: won,
// timed out, or abandoned (a start, the reset, another list or the end of the
// program after at least one try). The database is opened at the first game
// that ends; when it cannot be written, one message says so and the records
// stay off for the rest of the run. Nothing of the game depends on it.
class RecordsKeeper : public QObject
{
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;

    RecordsKeeper(MatchGame &game, PairSource &pairs, InterfaceLanguage &language, MessageBoxes *messages,
                  Clock clock = {}, QObject *parent = nullptr);
    ~RecordsKeeper() override;

    // Where the records live: a file path or a postgresql:// location.
    // Empty: no records are kept.
    void setLocation(const QString &location);
    QString location() const { return m_location; }
    void setClock(Clock clock) { m_clock = std::move(clock); }
    // The list file the next games are dealt from.
    void setListFile(const QString &path) { m_listFile = path; }

    // The game in progress, if it had a try, ends without a win.
    void abandon();

    // False once the records failed; they stay off for the run.
    bool enabled() const { return !m_failed && !m_location.isEmpty(); }
    // The open store for the records window; null when there are no records.
    RecordStore *store();

Q_SIGNALS:
    void recorded();

private:
    void onStarted();
    void onWrongTry(const QString &first, const QString &second);
    void finish(GameRecord::Outcome outcome);
    void fail(const QString &reason);
    GameRecord::WordPair pairOf(const QString &word) const;

    MatchGame &m_game;
    PairSource &m_pairs;
    InterfaceLanguage &m_language;
    MessageBoxes *m_messages;
    Clock m_clock;
    QString m_location;
    QString m_listFile;
    std::unique_ptr<RecordStore> m_store;
    bool m_failed = false;

    // The game in progress.
    bool m_inGame = false;
    bool m_timedOut = false;
    QDateTime m_startedAt;
    int m_tokensUsed = 0;
    QList<GameRecord::WordPair> m_wrong;
    QList<GameRecord::WordPair> m_missed;
};
