// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/speech.h"

#include <QString>
#include <QStringList>

// The menu and game-bar captions and the other texts the shell picks, drawn
// from the one catalogue of texts (platform/texts.inc).
namespace Language {
// Twenty-six texts, Arabic then English for each label in turn.
QStringList captionTable();
// The twelve label captions, label index 0 to 11, in one language.
QStringList labelCaptions(bool english);
// The switch names the language a click switches to.
QString switchCaption(bool english);
// Why speech cannot be turned on.
QString speechProblemText(Speech::Problem problem, bool english);
}
