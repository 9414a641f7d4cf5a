#pragma once

#include <QString>

// The message line of the main window: a greeting, the phases of a game and,
// once a list has been dealt, the rating of the learner's tries.
class MessageLine
{
public:
    enum Message { Greeting = 0, Play = 1, Think = 2, Good = 3, VeryGood = 4, Excellent = 5 };

    // What the rating looks at: the number of right halves dealt from the
    // list (0 before the first deal) and the two counters as shown.
    struct Counters
    {
        int listEntries = 0;
        double right = 0;
        double wrong = 0;
    };

    // Shows message `messageNumber` in the interface language, unless the
    // rating replaces it or (too many wrong tries) leaves the line as it was.
    void infoSender(bool english, const Counters &counters);

    // Set by callers (0 to 5) before infoSender; doubled (plus one in
    // English) by it once it shows a text.
    float messageNumber = 0;
    QString text() const { return m_text; }

    static QString textOf(int index);

private:
    QString m_text;
};
