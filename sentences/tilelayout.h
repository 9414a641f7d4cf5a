// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QList>
#include <QRect>
#include <QSize>
#include <QStringList>

// Where the word tiles of an answer go in the tray, worked out from the words
// and the template tile alone; the window only places its tiles there.
namespace TileLayout {

// The smallest tile font still easy to read from a classroom seat.
constexpr double smallestFont = 8.0;

struct Row
{
    QFont font;
    QList<QRect> places; // one per word, in pixels of the tray
};

// `model` is the template tile in pixels of the tray, `base` its font and
// `padding` its width less that of its text; `tray` the tray's size.
Row lay(const QStringList &words, const QFont &base, const QRect &model, int padding, const QSize &tray);

}
