#pragma once

#include <QString>

// Asynchronous playback of a WAV file by path. A new sound replaces one that is
// still playing; a missing or unreadable file plays nothing and raises nothing.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QString &path) = 0;
};
