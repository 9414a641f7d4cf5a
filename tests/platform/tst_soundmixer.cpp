// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/soundmixer.h"

#include <QTest>

// Each row is a script of steps run against one mixer: "a", "b", "c", "e"
// play that clip, a number mixes that many samples. The samples of every mix
// are joined and compared, and so is the number of clips left playing.
class tst_SoundMixer : public QObject
{
    Q_OBJECT
private slots:
    void mixes_data();
    void mixes();
    void sameClipAgainWhileOthersPlay();
};

using Samples = std::vector<qint16>;
// Registers Samples so it can be used as a QTest data column.
Q_DECLARE_METATYPE(Samples)

static SoundMixer::Clip clip(const QString &name)
{
    // "b" lies near the 16-bit limits so that sums with "c" overflow; "e" is empty. An unknown
    // name such as "x" gives an empty Clip through value().
    static const QHash<QString, SoundMixer::Clip> clips = {
        {"a", std::make_shared<const Samples>(Samples{100, 200, 300})},
        {"b", std::make_shared<const Samples>(Samples{30000, 30000, -30000})},
        {"c", std::make_shared<const Samples>(Samples{10000, -10000, -10000, 5})},
        {"e", std::make_shared<const Samples>(Samples{})},
    };
    return clips.value(name);
}

void tst_SoundMixer::mixes_data()
{
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<Samples>("expected");
    QTest::addColumn<int>("playingAfter");

    QTest::newRow("nothing playing is silence") << QStringList{"4"} << Samples{0, 0, 0, 0} << 0;
    QTest::newRow("a clip then silence") << QStringList{"a", "5"} << Samples{100, 200, 300, 0, 0} << 0;
    QTest::newRow("a clip across mixes")
        << QStringList{"a", "2", "2"} << Samples{100, 200, 300, 0} << 0;
    QTest::newRow("still playing after a short mix") << QStringList{"a", "2"} << Samples{100, 200} << 1;
    QTest::newRow("ends exactly at the mix's end") << QStringList{"a", "3"} << Samples{100, 200, 300} << 0;
    // 100+10000=10100, 200-10000=-9800, 300-10000=-9700, and 5 from c alone.
    QTest::newRow("two clips sum") << QStringList{"a", "c", "4"} << Samples{10100, -9800, -9700, 5} << 0;
    QTest::newRow("second clip joins later")
        << QStringList{"a", "1", "c", "3"} << Samples{100, 10200, -9700, -10000} << 1;
    // 30000+10000=40000 is held at 32767, and both clips keep playing.
    QTest::newRow("loud sum held at the top") << QStringList{"b", "c", "1"} << Samples{32767} << 2;
    QTest::newRow("loud sum held at the bottom")
        << QStringList{"b", "c", "3"} << Samples{32767, 20000, -32768} << 1;
    QTest::newRow("a play restarts the clip")
        << QStringList{"a", "2", "a", "4"} << Samples{100, 200, 100, 200, 300, 0} << 0;
    QTest::newRow("restart does not double the clip")
        << QStringList{"a", "a", "3"} << Samples{100, 200, 300} << 0;
    QTest::newRow("a finished clip plays again")
        << QStringList{"a", "4", "a", "1"} << Samples{100, 200, 300, 0, 100} << 1;
    QTest::newRow("empty clip plays nothing") << QStringList{"e", "2"} << Samples{0, 0} << 0;
    QTest::newRow("no clip plays nothing") << QStringList{"x", "1"} << Samples{0} << 0;
    QTest::newRow("zero-length mix keeps the place")
        << QStringList{"a", "0", "3"} << Samples{100, 200, 300} << 0;
}

void tst_SoundMixer::mixes()
{
    QFETCH(QStringList, script);
    QFETCH(Samples, expected);
    QFETCH(int, playingAfter);

    SoundMixer mixer;
    Samples out;
    for (const QString &step : script) {
        bool isCount = false;
        // Any step that parses as an integer, "0" included, is a mix; anything else is played as a
        // clip name.
        const int count = step.toInt(&isCount);
        if (!isCount) {
            mixer.play(clip(step));
            continue;
        }
        // Filled with a marker, so a sample the mixer leaves unwritten shows.
        Samples part(size_t(count), qint16(-1));
        mixer.mix(part.data(), count);
        // Each mix is appended, so a row's expected samples run across all its mixes.
        out.insert(out.end(), part.begin(), part.end());
    }
    QCOMPARE(out, expected);
    QCOMPARE(mixer.playing(), playingAfter);
}

// Restarting one clip leaves the others where they were.
void tst_SoundMixer::sameClipAgainWhileOthersPlay()
{
    SoundMixer mixer;
    mixer.play(clip("c"));
    mixer.play(clip("a"));
    Samples out(2);
    mixer.mix(out.data(), 2);
    mixer.play(clip("a"));
    mixer.mix(out.data(), 2);
    // The first mix gives c's first two samples plus a's; a then restarts, so the second mix is
    // -10000+100 and 5+200. c has ended and a has 300 left, so one clip is playing.
    QCOMPARE(out, (Samples{-10000 + 100, 5 + 200}));
    QCOMPARE(mixer.playing(), 1);
}

QTEST_APPLESS_MAIN(tst_SoundMixer)
#include "tst_soundmixer.moc"
