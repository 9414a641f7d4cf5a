// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "soundmixer.h"

#include <algorithm>

void SoundMixer::play(const Clip &clip)
{
    // Null and empty clips never become voices, so mix can dereference every clip and read its
    // first sample without checks.
    if (!clip || clip->empty())
        return;
    for (Voice &voice : m_voices) {
        if (voice.clip == clip) {
            voice.position = 0;
            return;
        }
    }
    m_voices.push_back({clip, 0});
}

void SoundMixer::mix(qint16 *out, qsizetype count)
{
    if (count <= 0)
        return;
    if (m_voices.empty()) {
        std::fill(out, out + count, qint16(0));
        return;
    }
    // The sums are 32-bit so several loud clips add up without wrapping before the clamp below.
    // The buffer is reused from call to call.
    m_sum.assign(size_t(count), 0);
    for (Voice &voice : m_voices) {
        const std::vector<qint16> &samples = *voice.clip;
        // Position never passes the clip's size, because finished voices are dropped at the end of
        // each call. A clip with 100 samples left and count 256 fills only m_sum[0..99].
        const size_t n = std::min(size_t(count), samples.size() - voice.position);
        for (size_t i = 0; i < n; ++i)
            m_sum[i] += samples[voice.position + i];
        voice.position += n;
    }
    for (qsizetype i = 0; i < count; ++i)
        out[i] = qint16(std::clamp<qint32>(m_sum[size_t(i)], -32768, 32767));
    m_voices.erase(std::remove_if(m_voices.begin(), m_voices.end(),
                                  [](const Voice &v) { return v.position >= v.clip->size(); }),
                   m_voices.end());
}
