// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The one choice the program remembers between runs: how large it is drawn.
class DisplaySettings
{
public:
    virtual ~DisplaySettings() = default;
    // Percent of the natural size; 0 asks for the largest size that fits the screen.
    virtual int zoom() const = 0;
    virtual void setZoom(int percent) = 0;
};
