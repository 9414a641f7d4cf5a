// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QSize>
#include <QString>

// How large the whole program is drawn. Qt scales every window, font and
// picture by one factor, so positions given in twips keep their proportions.
namespace Zoom {
// The zoom that asks for the largest size at which the main window fits.
constexpr int fitToScreen = 0;
// The main window's natural size in logical pixels.
constexpr QSize mainWindow(933, 703);
// What the options panel offers, in its order.
QList<int> choices();
// 50 to 400 percent, or fit to screen.
bool acceptable(int zoom);
// The largest factor at which the main window fits the given space, in
// hundredths so that the window never comes out a pixel too large.
double fitFactor(const QSize &available);
// The factor for a zoom; fit to screen needs the available space.
double factor(int zoom, const QSize &available);
// The options panel's caption of a choice.
QString caption(int zoom, bool english);
}
