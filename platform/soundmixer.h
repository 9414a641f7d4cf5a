// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

#include <memory>
#include <vector>

// Mixes the sounds that are playing into one stream of samples (the format of
// wavdecoder.h). Pure arithmetic, no audio device: the output adapter asks it
// for the next samples whenever the device wants them.
class SoundMixer
{
public:
    using Clip = std::shared_ptr<const std::vector<qint16>>;

    // Starts a clip from its first sample, on top of whatever plays. A clip that
    // is still playing starts over instead of sounding twice.
    void play(const Clip &clip);
    // Writes the next count samples: the sum of every playing clip, held to the
    // 16-bit range, and silence where nothing plays. Clips that reach their end
    // drop out.
    void mix(qint16 *out, qsizetype count);
    // The number of clips still sounding.
    int playing() const { return int(m_voices.size()); }
    void stopAll() { m_voices.clear(); }

private:
    struct Voice
    {
        Clip clip;
        size_t position = 0;
    };
    std::vector<Voice> m_voices;
    std::vector<qint32> m_sum;
};
