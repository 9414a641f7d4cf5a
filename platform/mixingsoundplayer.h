// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sound.h"
#include "soundmixer.h"

#include <QHash>
#include <QStringList>

#include <memory>

// Plays WAV files through one output stream (SDL's audio, which feeds the
// device from a thread of its own) that stays open and carries the mix of
// every sound that is playing. Nothing of audio exists until the first play:
// then the sounds are decoded and the stream is opened. Without an output
// device the program stays silent and says so once on standard error; a play
// after the device is back opens the stream again. SDL itself, with the
// sound libraries it draws in, is loaded at the first play too.
class MixingSoundPlayer : public SoundPlayer
{
public:
    MixingSoundPlayer();
    ~MixingSoundPlayer() override;
    MixingSoundPlayer(const MixingSoundPlayer &) = delete;
    MixingSoundPlayer &operator=(const MixingSoundPlayer &) = delete;

    // Files decoded together at the first play, so that none of them waits for
    // its file later. Reads nothing now.
    void setKnownSounds(const QStringList &paths);
    void play(const QString &path) override;

    // Whether an output stream is open and running (for tests and measurements).
    bool isStreamOpen() const;

private:
    SoundMixer::Clip clipFor(const QString &path);
    bool openStream();
    void closeStream();
    void sayOnce();

    // The SDL functions used, from the library loaded at the first play.
    struct Sdl;
    std::unique_ptr<Sdl> m_sdl;
    // Touched by the audio thread, always under the device's lock.
    SoundMixer m_mixer;
    quint32 m_device = 0;
    bool m_audioStarted = false;
    QStringList m_known;
    QHash<QString, SoundMixer::Clip> m_clips;
    bool m_said = false;
};
