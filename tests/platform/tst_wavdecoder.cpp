// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/wavdecoder.h"

#include <QFile>
#include <QTest>
#include <QtEndian>

class tst_WavDecoder : public QObject
{
    Q_OBJECT
private slots:
    void decodes_data();
    void decodes();
    void otherRateIsResampled();
    void programSoundsDecode_data();
    void programSoundsDecode();
};

using Samples = std::vector<qint16>;
// Registers the sample vector as a metatype so it can be a QTest column.
Q_DECLARE_METATYPE(Samples)

static QByteArray le16(int v)
{
    QByteArray b(2, 0);
    // Casting to quint16 writes negative values in two's complement, so -2 becomes the bytes FE
    // FF.
    qToLittleEndian<quint16>(quint16(v), b.data());
    return b;
}

static QByteArray le32(quint32 v)
{
    QByteArray b(4, 0);
    qToLittleEndian<quint32>(v, b.data());
    return b;
}

// The size field counts the body only; an odd body gets one zero pad byte after it, as RIFF keeps
// chunks at even offsets, so "abc" makes 4 + 4 + 3 + 1 = 12 bytes.
static QByteArray chunk(const char *id, const QByteArray &body)
{
    QByteArray c = QByteArray(id, 4) + le32(quint32(body.size())) + body;
    if (body.size() % 2)
        c += '\0';
    return c;
}

static QByteArray fmt(int tag, int channels, int rate, int bits)
{
    // block is bytes per frame and the byte rate is rate times block, e.g. 2 channels of 16 bits
    // give 4 and 176400 at 44100.
    const int block = channels * bits / 8;
    return chunk("fmt ", le16(tag) + le16(channels) + le32(quint32(rate)) + le32(quint32(rate * block))
                             + le16(block) + le16(bits));
}

static QByteArray riff(const QByteArray &chunks)
{
    // The RIFF size counts the "WAVE" tag plus all chunks after it.
    return "RIFF" + le32(quint32(4 + chunks.size())) + "WAVE" + chunks;
}

static QByteArray pcm16(std::initializer_list<int> samples)
{
    QByteArray b;
    for (int s : samples)
        b += le16(s);
    return b;
}

void tst_WavDecoder::decodes_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Samples>("expected");

    const QByteArray mono = fmt(1, 1, 44100, 16);
    QTest::newRow("16-bit mono") << riff(mono + chunk("data", pcm16({1, -2, 32767, -32768})))
                                 << Samples{1, -2, 32767, -32768};
    // Each pair is averaged: (100 + 300) / 2 = 200, two -32768s stay -32768 without overflow, and
    // (5 - 6) / 2 comes out 0.
    QTest::newRow("stereo is averaged")
        << riff(fmt(1, 2, 44100, 16) + chunk("data", pcm16({100, 300, -32768, -32768, 5, -6})))
        << Samples{200, -32768, 0};
    // 8-bit samples are unsigned with 128 as zero and are scaled by 256: 0x80 gives 0, 0xFF gives
    // 127 * 256 and 0x00 gives -128 * 256.
    QTest::newRow("8-bit is unsigned around 128")
        << riff(fmt(1, 1, 44100, 8) + chunk("data", QByteArray("\x80\xff\x00", 3)))
        << Samples{0, 127 * 256, -128 * 256};
    // The one-byte data chunk is followed by its pad byte, which must be skipped to reach LIST;
    // 0x81 gives (129 - 128) * 256 = 256.
    QTest::newRow("odd 8-bit chunk is padded before the next")
        << riff(fmt(1, 1, 44100, 8) + chunk("data", QByteArray("\x81", 1)) + chunk("LIST", "xx"))
        << Samples{256};
    // Chunks of unknown id are skipped wherever they stand, including the odd-sized LIST with its
    // pad.
    QTest::newRow("other chunks are skipped")
        << riff(chunk("LIST", "abc") + mono + chunk("fact", le32(2)) + chunk("data", pcm16({7, 8})))
        << Samples{7, 8};
    // Tag 0xFFFE with a 22-byte extension: 16 valid bits, a channel mask, then a 16-byte
    // sub-format whose first two bytes hold 1, which is what marks the samples as PCM here.
    QTest::newRow("extensible header naming PCM")
        << riff(chunk("fmt ", le16(0xFFFE) + le16(1) + le32(44100) + le32(88200) + le16(2) + le16(16)
                                  + le16(22) + le16(16) + le32(4) + le16(1) + QByteArray(14, 'g'))
                + chunk("data", pcm16({9})))
        << Samples{9};
    // The header claims 100 bytes but only five follow: the two whole samples are kept and the
    // stray byte is dropped.
    QTest::newRow("data cut short keeps whole samples")
        << riff(mono + "data" + le32(100) + pcm16({5, 6}) + "\x01") << Samples{5, 6};
    QTest::newRow("no data chunk") << riff(mono) << Samples{};
    // Samples before any format chunk cannot be read, so nothing comes out.
    QTest::newRow("data before format") << riff(chunk("data", pcm16({1})) + mono) << Samples{};
    QTest::newRow("compressed format") << riff(fmt(2, 1, 44100, 16) + chunk("data", pcm16({1}))) << Samples{};
    QTest::newRow("24-bit") << riff(fmt(1, 1, 44100, 24) + chunk("data", QByteArray(3, 1))) << Samples{};
    QTest::newRow("no channels") << riff(fmt(1, 0, 44100, 16) + chunk("data", pcm16({1}))) << Samples{};
    QTest::newRow("not RIFF") << QByteArray("RIFX0000WAVE") << Samples{};
    // Bytes 8 to 11 hold the form type, replaced here.
    QTest::newRow("not WAVE") << riff(QByteArray()).replace(8, 4, "AVI ") << Samples{};
    QTest::newRow("empty file") << QByteArray() << Samples{};
    QTest::newRow("truncated chunk header") << riff(mono + "dat") << Samples{};
}

void tst_WavDecoder::decodes()
{
    QFETCH(QByteArray, file);
    QFETCH(Samples, expected);
    QCOMPARE(decodeWav(file), expected);
}

// A sound at half the rate comes out twice as long, its steps joined by
// straight lines.
void tst_WavDecoder::otherRateIsResampled()
{
    // At half the target rate each input sample is followed by the midpoint to the next, and the
    // last is repeated since it has no next.
    const Samples out = decodeWav(riff(fmt(1, 1, Pcm::sampleRate / 2, 16) + chunk("data", pcm16({0, 1000, -1000}))));
    QCOMPARE(out, (Samples{0, 500, 1000, 0, -1000, -1000}));
}

void tst_WavDecoder::programSoundsDecode_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"Flip.WAV", "Right.WAV", "BLIP.wav", "fa_defau.wav", "ALRMOFF.WAV", "win.WAV"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// The program's own files decode to their whole length: 44-byte header, mono.
void tst_WavDecoder::programSoundsDecode()
{
    QFETCH(QString, name);
    QFile file(QStringLiteral(ZELM_RUNTIME_DATA "/") + name);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QByteArray bytes = file.readAll();
    const Samples out = decodeWav(bytes);
    // With a 44-byte header and 16-bit mono samples, decoding the whole length gives (size - 44) /
    // 2 samples.
    QCOMPARE(qsizetype(out.size()), (bytes.size() - 44) / 2);
    // At least one loud sample shows the output is not silence.
    QVERIFY(std::any_of(out.begin(), out.end(), [](qint16 s) { return qAbs(s) > 1000; }));
}

// Runs the tests without creating any application object.
QTEST_APPLESS_MAIN(tst_WavDecoder)
#include "tst_wavdecoder.moc"
