// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

// Faces from Debian's Noto families: every Arabic word is shaped, and Latin
// text keeps a plain sans-serif look close to the classic Windows faces.
namespace Fonts {
// Arial-like, with Arabic.
QFont sans(double pointSize, bool bold = false);
// Tahoma-like caption face, with Arabic.
QFont caption(double pointSize, bool bold = false);
// A friendly rounded Latin face for letter tiles.
QFont friendly(double pointSize, bool bold = false);
// Layout direction for a text: right to left when its first strong letter is.
Qt::LayoutDirection directionOf(const QString &text);
}
