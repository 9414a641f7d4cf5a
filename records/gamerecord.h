#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// One ended game of the match game, as the records keep it.
struct GameRecord
{
    enum Outcome { Won, TimedOut, Abandoned };

    struct WrongPair
    {
        QString first;
        QString second;
        bool operator==(const WrongPair &o) const { return first == o.first && second == o.second; }
    };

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
    QList<WrongPair> wrongPairs;

    // right ÷ (right + wrong); 0 for a game without tries.
    double accuracy() const
    {
        const int tries = rightTries + wrongTries;
        return tries ? double(rightTries) / tries : 0.0;
    }
};

// A pair a pupil got wrong, and how often.
struct MissedPair
{
    QString first;
    QString second;
    int count = 0;
};
