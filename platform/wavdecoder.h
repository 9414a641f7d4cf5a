// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <vector>

// The one format every sound is kept and mixed in: mono, signed 16-bit,
// 44 100 frames a second (the rate of the program's own sounds).
namespace Pcm {
constexpr int sampleRate = 44100;
}

// Decodes a RIFF WAVE file of 8- or 16-bit PCM into the mixing format:
// channels are averaged and other rates resampled. Anything else, or a file
// without audio, gives an empty result.
std::vector<qint16> decodeWav(const QByteArray &bytes);
