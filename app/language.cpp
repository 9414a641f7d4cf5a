// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "language.h"

#include "platform/texts.h"

namespace Language {

QStringList captionTable()
{
    QStringList table;
    // Arabic, in(false), then English for each caption, so entries 2i and 2i+1 are label i's pair.
    for (const Texts::Text &caption : Texts::MenuCaptions)
        table << caption.in(false) << caption.in(true);
    return table;
}

QStringList labelCaptions(bool english)
{
    QStringList captions;
    // Only the first twelve captions are taken, one for each label.
    for (int i = 0; i < 12; ++i)
        captions << Texts::MenuCaptions[i].in(english);
    return captions;
}

QString switchCaption(bool english)
{
    return Texts::LanguageSwitch.in(english);
}

QString speechProblemText(Speech::Problem problem, bool english)
{
    switch (problem) {
    case Speech::Problem::None:
        // No problem has no text; it falls through to the empty string below.
        break;
    case Speech::Problem::NoEngine:
        return Texts::NoSpeechEngine.in(english);
    case Speech::Problem::NoVoice:
        return Texts::NoEnglishVoice.in(english);
    case Speech::Problem::NoDevice:
        return Texts::NoSoundDevice.in(english);
    }
    return QString();
}

}
