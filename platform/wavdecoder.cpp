// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wavdecoder.h"

#include <QtEndian>

namespace {

// RIFF stores numbers little-endian. Callers must have 2 or 4 readable bytes at p.
quint16 u16(const char *p) { return qFromLittleEndian<quint16>(p); }
quint32 u32(const char *p) { return qFromLittleEndian<quint32>(p); }

struct Format
{
    int channels = 0;
    int rate = 0;
    int bits = 0;
};

constexpr quint16 formatPcm = 1;
constexpr quint16 formatExtensible = 0xFFFE;

bool readFormat(const char *p, quint32 size, Format &f)
{
    // The basic fmt body is 16 bytes: tag, channels, rate, byte rate, block align, then bits per
    // sample at offset 14.
    if (size < 16)
        return false;
    quint16 tag = u16(p);
    // An extensible header names its real format in the first two bytes of its GUID.
    if (tag == formatExtensible && size >= 26)
        tag = u16(p + 24);
    // Only integer PCM is decoded; any other tag rejects the file.
    if (tag != formatPcm)
        return false;
    f.channels = u16(p + 2);
    f.rate = int(u32(p + 4));
    f.bits = u16(p + 14);
    // Requiring at least one channel and whole-byte samples keeps frameBytes above zero in toMono.
    return f.channels > 0 && f.rate > 0 && (f.bits == 8 || f.bits == 16);
}

std::vector<qint16> toMono(const char *p, quint32 size, const Format &f)
{
    const int bytesPerSample = f.bits / 8;
    const qsizetype frameBytes = qsizetype(bytesPerSample) * f.channels;
    // 16-bit stereo has 4-byte frames, so a 10-byte body gives 2 frames.
    const qsizetype frames = size / frameBytes; // a trailing partial frame is dropped
    std::vector<qint16> out(size_t(frames), 0);
    for (qsizetype i = 0; i < frames; ++i) {
        const char *frame = p + i * frameBytes;
        int sum = 0;
        for (int c = 0; c < f.channels; ++c) {
            // The 8-bit case scales to 16 bits: byte 0 becomes -32768 and byte 255 becomes 32512.
            if (bytesPerSample == 2)
                sum += qint16(u16(frame + 2 * c));
            else // 8-bit samples are unsigned around 128
                sum += (int(quint8(frame[c])) - 128) * 256;
        }
        // Averaging the channels keeps the result within 16 bits.
        out[size_t(i)] = qint16(sum / f.channels);
    }
    return out;
}

std::vector<qint16> resample(const std::vector<qint16> &in, int rate)
{
    if (rate == Pcm::sampleRate || in.empty())
        return in;
    // Step is the number of input samples per output sample. Each output linearly interpolates
    // between its two neighbours.
    const double step = double(rate) / Pcm::sampleRate;
    const auto count = size_t(double(in.size()) / step);
    std::vector<qint16> out(count);
    for (size_t i = 0; i < count; ++i) {
        const double pos = double(i) * step;
        const auto at = size_t(pos);
        const double frac = pos - double(at);
        const int a = in[at];
        // The last input sample is held past the end. With in = {0, 100} and step 0.5, count is 4
        // and the output is 0, 50, 100, 100.
        const int b = at + 1 < in.size() ? in[at + 1] : a;
        out[i] = qint16(a + (b - a) * frac);
    }
    return out;
}

} // namespace

std::vector<qint16> decodeWav(const QByteArray &bytes)
{
    const char *data = bytes.constData();
    const qsizetype size = bytes.size();
    // The RIFF size field at offset 4 is ignored; the chunk walk relies on the real byte count.
    if (size < 12 || qstrncmp(data, "RIFF", 4) != 0 || qstrncmp(data + 8, "WAVE", 4) != 0)
        return {};

    Format format;
    bool haveFormat = false;
    qsizetype at = 12;
    // A chunk header is read only when all 8 of its bytes are present.
    while (at + 8 <= size) {
        const char *id = data + at;
        const quint32 declared = u32(data + at + 4);
        const char *body = data + at + 8;
        const qsizetype left = size - at - 8;
        // A chunk cut short by the end of the file keeps what is there.
        const auto chunkSize = quint32(qMin<qsizetype>(declared, left));
        if (qstrncmp(id, "fmt ", 4) == 0) {
            haveFormat = readFormat(body, chunkSize, format);
            // An unusable fmt chunk rejects the whole file rather than waiting for another.
            if (!haveFormat)
                return {};
        } else if (qstrncmp(id, "data", 4) == 0) {
            // A data chunk before any fmt chunk cannot be read.
            if (!haveFormat)
                return {};
            return resample(toMono(body, chunkSize, format), format.rate);
        }
        // Chunks are padded to an even length.
        at += 8 + qsizetype(declared) + (declared & 1);
    }
    // Reached when the file has no data chunk.
    return {};
}
