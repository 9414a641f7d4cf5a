// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordskeeper.h"

#include "match/matchgame.h"
#include "match/pairsource.h"
#include "platform/interfacelanguage.h"
#include "platform/messageboxes.h"
#include "platform/texts.h"

RecordsKeeper::RecordsKeeper(MatchGame &game, PairSource &pairs, InterfaceLanguage &language,
                             MessageBoxes *messages, Clock clock, QObject *parent)
    : QObject(parent)
    , m_game(game)
    , m_pairs(pairs)
    , m_language(language)
    , m_messages(messages)
    , m_clock(clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTimeUtc(); }))
{
    connect(&game, &MatchGame::started, this, &RecordsKeeper::onStarted);
    connect(&game, &MatchGame::wrongTry, this, &RecordsKeeper::onWrongTry);
    connect(&game, &MatchGame::tokenUsed, this, [this] {
        ++m_tokensUsed;
        m_timedOut = false;
    });
    connect(&game, &MatchGame::timeUp, this, [this] { m_timedOut = true; });
    connect(&game, &MatchGame::won, this, [this] { finish(GameRecord::Won); });
    connect(&game, &MatchGame::aboutToReset, this, &RecordsKeeper::abandon);
}

RecordsKeeper::~RecordsKeeper() = default;

void RecordsKeeper::setLocation(const QString &location)
{
    if (location == m_location)
        return;
    m_location = location;
    m_store.reset();
    m_failed = false;
}

RecordStore *RecordsKeeper::store()
{
    if (!enabled())
        return nullptr;
    if (m_store && !m_store->isOpen())
        m_store.reset();
    if (!m_store) {
        auto store = std::make_unique<RecordStore>();
        if (!store->open(m_location)) {
            fail(store->lastError());
            return nullptr;
        }
        m_store = std::move(store);
    }
    return m_store.get();
}

void RecordsKeeper::onStarted()
{
    // A start while a game was going on ends that game first.
    abandon();
    m_inGame = true;
    m_timedOut = false;
    m_startedAt = m_clock();
    m_tokensUsed = 0;
    m_wrong.clear();
    m_missed.clear();
}

GameRecord::WordPair RecordsKeeper::pairOf(const QString &word) const
{
    // The list holds each pair as its two halves at one index.
    const QStringList first = m_game.List2();
    const QStringList second = m_game.List1();
    for (int r = 0; r < first.size() && r < second.size(); ++r) {
        if (first.at(r) == word || second.at(r) == word)
            return {first.at(r).trimmed(), second.at(r).trimmed()};
    }
    return {};
}

void RecordsKeeper::onWrongTry(const QString &first, const QString &second)
{
    if (!m_inGame)
        return;
    // Tiles keep the spaces around the list's "*"; the records do not.
    m_wrong.append({first.trimmed(), second.trimmed()});
    for (const QString &word : {first, second}) {
        const GameRecord::WordPair pair = pairOf(word);
        if (!pair.first.isEmpty())
            m_missed.append(pair);
    }
}

void RecordsKeeper::abandon()
{
    if (m_inGame && m_game.CorrectL() + m_game.TriesL() > 0)
        finish(m_timedOut ? GameRecord::TimedOut : GameRecord::Abandoned);
    m_inGame = false;
}

void RecordsKeeper::finish(GameRecord::Outcome outcome)
{
    if (!m_inGame)
        return;
    m_inGame = false;
    if (!enabled())
        return;
    GameRecord g;
    g.pupil = m_game.pupilName();
    g.played = m_clock();
    g.listFile = m_listFile;
    g.subject = m_pairs.subject();
    g.boardSize = m_game.placeCount();
    g.pairsDealt = int(m_game.pairsDealt());
    g.rightTries = m_game.CorrectL();
    g.wrongTries = m_game.TriesL();
    // Only a rating the message line gave (Good, Very Good, Excellent); once
    // shown, its number is the index of the text, two texts a message.
    const int message = int(m_game.messageNumber()) / 2;
    if (outcome == GameRecord::Won && message >= MessageLine::Good && message <= MessageLine::Excellent)
        g.rating = m_game.infoText();
    g.secondsUsed = m_startedAt.isValid() ? int(qMax<qint64>(0, m_startedAt.secsTo(g.played))) : 0;
    g.tokensUsed = m_tokensUsed;
    g.challenge = m_game.Check5() == 1;
    g.noCover = m_game.Check3() == 1;
    g.outcome = outcome;
    g.wrongPairs = m_wrong;
    g.missedPairs = m_missed;
    RecordStore *records = store();
    if (!records)
        return;
    if (!records->record(g)) {
        fail(records->lastError());
        return;
    }
    Q_EMIT recorded();
}

void RecordsKeeper::fail(const QString &reason)
{
    if (m_failed)
        return;
    // The store stays, closed to new games: the records window may still
    // be showing what it read.
    m_failed = true;
    if (!m_messages)
        return;
    // Said once; the games go on without records.
    const QString text = Texts::RecordsNotWritten.in(m_language.isEnglish());
    m_messages->show(text + u'\n' + reason, QString(), MessageBoxes::OkOnly);
}
