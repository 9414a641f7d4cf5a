// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/speech.h"

#include <QString>
#include <QStringList>

// Captions of the menu and game-bar labels in both interface languages.
namespace Language {
// Twenty-six texts, Arabic then English for each label in turn.
QStringList captionTable();
// The twelve label captions, label index 0 to 11, in one language.
QStringList labelCaptions(bool english);
// The switch names the language a click switches to.
QString switchCaption(bool english);
// What the file browser writes on the switch while it is open.
QString longSwitchCaption(bool english);
// The options panel's check box that turns speech on and off.
QString speakOptionCaption(bool english);
// Why speech cannot be turned on.
QString speechProblemText(Speech::Problem problem, bool english);
}
