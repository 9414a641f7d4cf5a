// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The message line of the main window: a greeting, the phases of a game and,
// once a list has been dealt, the rating of the learner's tries.
class MessageLine
{
public:
    enum Message { Greeting = 0, Play = 1, Think = 2, Good = 3, VeryGood = 4, Excellent = 5 };

    // What the rating looks at: the pairs dealt in the game being rated
    // (0 when there is none) and the two counters as shown.
    struct Counters
    {
        double dealt = 0;
        double right = 0;
        double wrong = 0;
    };

    // Shows message `messageNumber` in the interface language, unless the
    // rating replaces it. A game with as many wrong tries as pairs earns no
    // rating: the caller's message shows.
    void infoSender(bool english, const Counters &counters);
    // Shows the message on the line again in the other language; the
    // greeting when nothing has been shown yet.
    void retranslate(bool english);

    // Set by callers (0 to 5) before infoSender; doubled (plus one in
    // English) by it once it shows a text.
    float messageNumber = 0;
    QString text() const { return m_text; }

    static QString textOf(int index);

private:
    void show(int index);

    QString m_text;
    int m_shown = -1; // index of the text on the line

};
