// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Asynchronous playback of a WAV file by path. Sounds may overlap; a new play
// of a sound that is still playing starts it over. A missing or unreadable
// file plays nothing and raises nothing.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QString &path) = 0;
};
