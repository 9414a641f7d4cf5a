// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>
#include <QtTest>

// The program's own files: pictures compiled in, sounds and clips in the
// data folder beside the executable.
class tst_Assets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs each of these slots once per row that the matching _data slot adds, handing it
    // that row's columns through QFETCH.
    void picture_data();
    void picture();
    void clip_data();
    void clip();
    void sound_data();
    void sound();
};

void tst_Assets::picture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");

    // The width and height are compared with the size the SVG file declares, then used as the size
    // it is drawn at.
    const struct {
        const char *name;
        int width, height;
    } pictures[] = {
        {"background", 933, 703}, {"title", 1772, 29}, {"board", 695, 579}, {"menu", 233, 235},
        {"about", 204, 132}, {"options", 255, 260},
        // cover tiles have the word tiles' proportions, 5000 x 960 twips
        {"cover0", 333, 64}, {"cover1", 333, 64}, {"cover2", 333, 64},
        {"dial_stop", 185, 188}, {"dial_tick", 185, 188}, {"token1", 70, 29}, {"token2", 67, 29},
        {"icon_open", 26, 23}, {"icon_edit", 26, 23}, {"icon_save", 26, 23}, {"icon_options", 26, 23},
        {"icon_reset", 26, 23}, {"icon_stopclock", 25, 25}, {"icon_back", 25, 25},
        {"icon_wrong", 32, 32}, {"icon_right", 32, 32},
        {"spelling", 933, 380}, {"sentences", 801, 674}, {"browser", 537, 453}, {"browser_save", 84, 31},
        {"icon", 256, 256},
        // buttons and title strips of the other windows
        {"icon_undo", 32, 32}, {"icon_help", 32, 32}, {"icon_power", 32, 32},
        {"icon_refresh", 24, 24}, {"icon_newfolder", 24, 24}, {"sentences_title", 856, 30},
    };
    // The row name is the picture name and the path points into the compiled-in resources, so
    // "menu" becomes ":/pictures/menu.svg" with QSize(233, 235).
    for (const auto &p : pictures)
        QTest::newRow(p.name) << QStringLiteral(":/pictures/%1.svg").arg(QLatin1String(p.name)) << QSize(p.width, p.height);
}

void tst_Assets::picture()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);

    // Checking existence first makes a missing resource fail with its path instead of as an
    // invalid renderer.
    QVERIFY2(QFile::exists(name), qPrintable(name));
    QSvgRenderer svg(name);
    QVERIFY(svg.isValid());
    QCOMPARE(svg.defaultSize(), size);

    // a picture that parses but draws nothing would pass unnoticed in the windows
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage's pixels are not initialised, so the fill is needed: after it, only pixels the
    // renderer touches have nonzero alpha.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
    painter.end();
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y) {
        // In this format each pixel is one QRgb, so a scan line can be read as an array of them.
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            drawn += qAlpha(line[x]) > 0;
    }
    // More than a quarter of the pixels must be drawn: for "menu", 233 × 235 = 54755 and 54755 / 4
    // = 13688, so at least 13689 pixels need alpha above zero. The failure message gives the
    // count.
    QVERIFY2(drawn > image.width() * image.height() / 4, qPrintable(QString::number(drawn)));
}

void tst_Assets::clip_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("frames");

    // The frame count equals the clip's length in seconds. The folder lies under
    // ZELM_RUNTIME_DATA.
    QTest::newRow("30 seconds") << QStringLiteral("30sec") << 30;
    QTest::newRow("15 seconds") << QStringLiteral("15sec") << 15;
}

void tst_Assets::clip()
{
    QFETCH(QString, folder);
    QFETCH(int, frames);

    const QDir dir(QStringLiteral(ZELM_RUNTIME_DATA "/") + folder);
    QVERIFY2(dir.exists(), qPrintable(dir.path()));
    // the countdown takes the frames in file-name order, letter case ignored
    const QStringList names = dir.entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    QCOMPARE(names.size(), frames);
    for (int k = 0; k < names.size(); ++k) {
        // Names must run f00.jpg, f01.jpg and on, padded to two digits (k = 7 gives "f07.jpg"), so
        // that name order matches numeric order.
        QCOMPARE(names[k], QStringLiteral("f%1.jpg").arg(k, 2, 10, QLatin1Char('0')));
        // Decoding catches a frame with the right name but unreadable content.
        const QImage frame(dir.filePath(names[k]));
        QVERIFY2(!frame.isNull(), qPrintable(names[k]));
        // four times the dial's size: sharp at the largest zoom
        QCOMPARE(frame.size(), QSize(740, 752));
    }
}

void tst_Assets::sound_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("longest");

    // names exactly as the game asks for them: letter case matters on Linux
    QTest::newRow("flip") << QStringLiteral("Flip.WAV") << 0.3;
    QTest::newRow("right pair") << QStringLiteral("Right.WAV") << 1.0;
    QTest::newRow("15-second tick") << QStringLiteral("BLIP.wav") << 0.15;
    QTest::newRow("30-second tick") << QStringLiteral("fa_defau.wav") << 0.15;
    QTest::newRow("alarm") << QStringLiteral("ALRMOFF.WAV") << 1.5;
    QTest::newRow("win") << QStringLiteral("win.WAV") << 2.0;
}

void tst_Assets::sound()
{
    QFETCH(QString, name);
    QFETCH(double, longest);

    QFile file(QStringLiteral(ZELM_RUNTIME_DATA "/") + name);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QByteArray wav = file.readAll();
    // 44 bytes is the smallest header holding the RIFF header (12), a "fmt " chunk (8 + 16) and a
    // "data" chunk header (8).
    QVERIFY(wav.size() > 44);
    QCOMPARE(wav.left(4), QByteArray("RIFF"));
    QCOMPARE(wav.mid(8, 4), QByteArray("WAVE"));

    // walk the chunks: "fmt " must come before "data"
    const auto u16 = [&](qsizetype at) { return qFromLittleEndian<quint16>(wav.constData() + at); };
    const auto u32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(wav.constData() + at); };
    quint16 format = 0, channels = 0, bits = 0;
    quint32 rate = 0, dataBytes = 0;
    // Chunks start after the 12-byte RIFF header. Each has a 4-byte id and a 4-byte little-endian
    // length, and the loop stops when fewer than 8 bytes remain.
    for (qsizetype at = 12; at + 8 <= wav.size();) {
        const QByteArray id = wav.mid(at, 4);
        const quint32 length = u32(at + 4);
        if (id == "fmt ") {
            // The offsets inside the fmt body are: format at 0, channels at 2, rate at 4 and bits
            // per sample at 14.
            QVERIFY(length >= 16 && at + 8 + 16 <= wav.size());
            format = u16(at + 8);
            channels = u16(at + 10);
            rate = u32(at + 12);
            bits = u16(at + 22);
        } else if (id == "data") {
            dataBytes = length;
            QVERIFY(at + 8 + qsizetype(length) <= wav.size());
            // Stopping at "data" ignores any chunks after it. If no "fmt " chunk comes first, the
            // fields stay zero and the comparisons below fail.
            break;
        }
        // Chunk bodies are padded to an even length, so a chunk at 12 with length 5 puts the next
        // chunk at 12 + 8 + 5 + 1 = 26.
        at += 8 + length + (length & 1);
    }
    // Format 1 is plain PCM. With one channel at 16 bits, every sample is 2 bytes.
    QCOMPARE(format, quint16(1));
    QCOMPARE(channels, quint16(1));
    QCOMPARE(bits, quint16(16));
    QVERIFY2(rate == 22050 || rate == 44100, qPrintable(QString::number(rate)));
    QVERIFY(dataBytes > 0);
    // For example, 13230 bytes at 22050 Hz gives 13230 / 2 / 22050 = 0.3 s, exactly the limit for
    // Flip.WAV.
    const double seconds = dataBytes / 2.0 / rate;
    QVERIFY2(seconds <= longest, qPrintable(QString::number(seconds)));
}

QTEST_MAIN(tst_Assets)
#include "tst_assets.moc"
