// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QChar>
#include <QString>

// Speaks English words aloud. A new word replaces one still being spoken.
// Whether speech works is known only once the engine has been asked, so an
// implementation may set itself up on the first call of any function here.
class Speech
{
public:
    enum class Problem {
        None,
        NoEngine, // no text-to-speech engine, or none that starts
        NoVoice,  // engines, but none with an English voice
        NoDevice, // nothing to play the sound on
    };

    virtual ~Speech() = default;
    bool available() { return problem() == Problem::None; }
    virtual Problem problem() = 0;
    // Why speech is unavailable, in English; empty when it is available.
    virtual QString whyNot() = 0;
    // Does nothing when speech is unavailable.
    virtual void speak(const QString &text) = 0;

    // Latin letters and no Arabic ones: the only words an English voice can
    // be relied on for.
    static bool isEnglishWord(const QString &word)
    {
        bool latin = false;
        for (const QChar c : word) {
            const char16_t u = c.unicode();
            if ((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z'))
                latin = true;
            else if (c.script() == QChar::Script_Arabic)
                return false;
        }
        return latin;
    }
};
