// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QtMath>

// Positions are given in twips; Qt's logical pixels are 15 twips at 96 dpi.
namespace Twips {
constexpr int perPixel = 15;
inline int px(int twips) { return qRound(twips / double(perPixel)); }
inline int twips(int pixels) { return pixels * perPixel; }
inline QRect rect(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}
}
