// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QLatin1String>
#include <QStringList>

// Faces from Debian's Noto families: every Arabic word is shaped, and Latin
// text keeps a plain sans-serif look close to the classic Windows faces.
namespace Fonts {
// Every family the program draws with.
inline constexpr QLatin1String NotoSans{"Noto Sans"};
inline constexpr QLatin1String NotoSansArabic{"Noto Sans Arabic"};
inline constexpr QLatin1String NotoKufiArabic{"Noto Kufi Arabic"};
inline constexpr QLatin1String NotoNaskhArabic{"Noto Naskh Arabic"};
inline constexpr QLatin1String NotoSansDisplay{"Noto Sans Display"};
inline constexpr QLatin1String UrwGothic{"URW Gothic"};
// A wide-coverage face for letters the Noto faces above lack.
inline constexpr QLatin1String DejaVuSans{"DejaVu Sans"};
QStringList ownFamilies();

// Lets the font library offer the program only its own families. Matching a
// face costs time for every installed font, and a school computer may have
// hundreds: with this, start-up does the same work on any of them. Call it
// before the first text is laid out. Changes nothing and returns false when
// the Latin or the Arabic face is not installed.
bool keepToOwnFamilies();

// Arial-like, with Arabic.
QFont sans(double pointSize, bool bold = false);
// Tahoma-like caption face, with Arabic.
QFont caption(double pointSize, bool bold = false);
// A friendly rounded Latin face for letter tiles.
QFont friendly(double pointSize, bool bold = false);
// Layout direction for a text: right to left when its first strong letter is.
Qt::LayoutDirection directionOf(const QString &text);
}
