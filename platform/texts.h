// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

namespace Texts {

// One text of the interface in its two languages. The wordings themselves
// are all in texts.inc, so a change of wording happens there and nowhere else.
struct Text {
    const char16_t *arabic;
    const char16_t *english;
    // The text in the interface language.
    QString in(bool inEnglish) const { return QString::fromUtf16(inEnglish ? english : arabic); }
};

#define ZELM_TEXT(name, arabic, english) inline constexpr Text name{arabic, english};
#include "platform/texts.inc"
#undef ZELM_TEXT

// The twelve captions of the menu and game-bar labels in label order, and an
// empty thirteenth. Index 2 is a label with no caption.
inline constexpr Text MenuCaptions[13] = {
    OpenFile, CreateEditFile, {u"", u""}, MistakesList, PortfolioAssessment, Options, Close,
    UncoverWords, DoNotCoverWords, Challenge, About, Reset, {u"", u""},
};

// The message line's texts in message order.
inline constexpr Text Messages[6] = {Greeting, FindThePair, ThinkOfTheAnswers, Good, VeryGood, Excellent};

// Texts shown in Arabic whatever the interface language, where more than one
// window shows them.
namespace Arabic {
inline constexpr char16_t AlertTitle[] = u"   رسالة تنبيه   ";
inline constexpr char16_t OpenFailed[] = u" عذرًا، حصل خطأ أثناء فتح الملف ";
}

// The title of the editor's file messages, the same in both languages.
inline constexpr char16_t FilesTitle[] = u"FILES";

struct Named {
    const char *name;
    Text text;
};
// Every entry of texts.inc with its name, in the file's order.
QList<Named> all();
}
