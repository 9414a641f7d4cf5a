// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zoom.h"

#include "platform/texts.h"

#include <algorithm>
#include <cmath>

namespace Zoom {

namespace {
constexpr int smallest = 50;
constexpr int largest = 400;
}

QList<int> choices()
{
    return {100, 125, 150, 200, fitToScreen};
}

bool acceptable(int zoom)
{
    return zoom == fitToScreen || (zoom >= smallest && zoom <= largest);
}

double fitFactor(const QSize &available)
{
    // An empty or negative space gives the natural size rather than a zero or infinite factor.
    if (available.width() <= 0 || available.height() <= 0)
        return 1.0;
    const double across = double(available.width()) / mainWindow.width();
    const double down = double(available.height()) / mainWindow.height();
    // For 800 by 600: across 0.857, down 0.853; the smaller, floored to 85, gives 0.85. Below 50
    // percent the clamp gives 0.5 and the window no longer fits.
    const int percent = int(std::floor(std::min(across, down) * 100.0));
    return std::clamp(percent, smallest, largest) / 100.0;
}

double factor(int zoom, const QSize &available)
{
    if (zoom == fitToScreen)
        return fitFactor(available);
    // A zoom out of range, say 30, falls back to 1.0 instead of being clamped.
    return acceptable(zoom) ? zoom / 100.0 : 1.0;
}

QString caption(int zoom, bool english)
{
    if (zoom == fitToScreen)
        return Texts::FitToScreen.in(english);
    return QStringLiteral("%1 %").arg(zoom);
}

}
