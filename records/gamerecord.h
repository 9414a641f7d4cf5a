// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// One ended game of the match game, as the records keep it.
struct GameRecord
{
    enum Outcome { Won, TimedOut, Abandoned };

    struct WordPair
    {
        QString first;
        QString second;
        bool operator==(const WordPair &o) const { return first == o.first && second == o.second; }
    };
    using WrongPair = WordPair;

    QString pupil;          // empty: recorded under "no name"
    QDateTime played;       // when the game ended
    QString listFile;
    QString subject;
    int boardSize = 0;      // places on the board
    int pairsDealt = 0;
    int rightTries = 0;
    int wrongTries = 0;
    QString rating;         // empty when the game earned none
    int secondsUsed = 0;
    int tokensUsed = 0;
    bool challenge = false;
    bool noCover = false;
    Outcome outcome = Abandoned;
    // The two words of each wrong try, as chosen.
    QList<WordPair> wrongPairs;
    // The list's pairs those words belong to, the ones the pupil missed.
    QList<WordPair> missedPairs;

    // right ÷ (right + wrong); 0 for a game without tries.
    double accuracy() const
    {
        const int tries = rightTries + wrongTries;
        return tries ? double(rightTries) / tries : 0.0;
    }
};

// A pair of the list a pupil missed, and how often.
struct MissedPair
{
    QString first;
    QString second;
    int count = 0;
};
