// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/mixingsoundplayer.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The real player against a PulseAudio server of the test's own, whose only
// output is a null sink; what the player sends there is recorded from the
// sink's monitor with parec.
class tst_MixingSoundPlayer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void noServerIsSilentAndSaysSoOnce();
    void playedSoundsAreHeardOnOneStream();
    void serverGoneAndBack();

private:
    bool startServer();
    void stopServer();
    bool startRecording();
    QByteArray stopRecording();
    int streamCount();

    QTemporaryDir m_dir;
    QProcess m_server;
    QProcess m_recorder;
    QByteArray m_recorded;
};

static QString sound(const char *name)
{
    return QStringLiteral(ZELM_RUNTIME_DATA "/") + QLatin1String(name);
}

// The loudest sample of a stretch of recorded s16le mono.
static int peak(const QByteArray &raw)
{
    const auto *s = reinterpret_cast<const qint16 *>(raw.constData());
    int top = 0;
    for (qsizetype i = 0; i < raw.size() / 2; ++i)
        top = qMax(top, qAbs(int(s[i])));
    return top;
}

void tst_MixingSoundPlayer::initTestCase()
{
    if (QStandardPaths::findExecutable("pulseaudio").isEmpty()
        || QStandardPaths::findExecutable("parec").isEmpty()
        || QStandardPaths::findExecutable("pactl").isEmpty())
        QSKIP("pulseaudio and pulseaudio-utils are not installed");
    QVERIFY(m_dir.isValid());
    // Everything PulseAudio and its clients look for lives in the temporary
    // folder, so neither a user's server nor a user's settings take part.
    qputenv("XDG_RUNTIME_DIR", m_dir.path().toLocal8Bit());
    qputenv("PULSE_RUNTIME_PATH", (m_dir.path() + "/pulse").toLocal8Bit());
    qputenv("HOME", m_dir.path().toLocal8Bit());
    qunsetenv("PULSE_SERVER");
    m_recorder.setProcessChannelMode(QProcess::SeparateChannels);
    connect(&m_recorder, &QProcess::readyReadStandardOutput, this,
            [this] { m_recorded += m_recorder.readAllStandardOutput(); });
}

void tst_MixingSoundPlayer::cleanupTestCase()
{
    stopRecording();
    stopServer();
}

bool tst_MixingSoundPlayer::startServer()
{
    m_server.setProgram("pulseaudio");
    m_server.setArguments({"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                           "--disable-shm=yes", "-L", "module-null-sink sink_name=zelmtest",
                           "-L", "module-native-protocol-unix"});
    m_server.setStandardOutputFile(QProcess::nullDevice());
    m_server.setStandardErrorFile(QProcess::nullDevice());
    m_server.start();
    if (!m_server.waitForStarted())
        return false;
    return QTest::qWaitFor([] {
        QProcess pactl;
        pactl.setStandardOutputFile(QProcess::nullDevice());
        pactl.setStandardErrorFile(QProcess::nullDevice());
        pactl.start("pactl", {"info"});
        return pactl.waitForFinished() && pactl.exitStatus() == QProcess::NormalExit && pactl.exitCode() == 0;
    }, 10000);
}

void tst_MixingSoundPlayer::stopServer()
{
    if (m_server.state() == QProcess::NotRunning)
        return;
    m_server.terminate();
    if (!m_server.waitForFinished(5000)) {
        m_server.kill();
        m_server.waitForFinished();
    }
}

bool tst_MixingSoundPlayer::startRecording()
{
    m_recorded.clear();
    m_recorder.start("parec", {"--device=zelmtest.monitor", "--raw", "--format=s16le", "--rate=44100",
                               "--channels=1", "--latency-msec=20"});
    if (!m_recorder.waitForStarted())
        return false;
    // The recording has begun once the monitor's silence arrives.
    return QTest::qWaitFor([this] { return m_recorded.size() > 4410; }, 10000);
}

QByteArray tst_MixingSoundPlayer::stopRecording()
{
    if (m_recorder.state() != QProcess::NotRunning) {
        m_recorder.terminate();
        m_recorder.waitForFinished(5000);
        m_recorded += m_recorder.readAllStandardOutput();
    }
    return m_recorded;
}

int tst_MixingSoundPlayer::streamCount()
{
    QProcess pactl;
    pactl.start("pactl", {"list", "short", "sink-inputs"});
    pactl.waitForFinished();
    return int(pactl.readAllStandardOutput().count('\n'));
}

// No server: plays come and go without sound, one line on standard error in
// all, and nothing else complains. The server comes up: the next play sounds.
void tst_MixingSoundPlayer::noServerIsSilentAndSaysSoOnce()
{
    MixingSoundPlayer player;
    QTest::failOnWarning(QRegularExpression(".*"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^No sound: "));
    // The sound is decoded, but has nowhere to go.
    for (const char *name : {"Flip.WAV", "BLIP.wav", "Flip.WAV"})
        player.play(sound(name));
    QVERIFY(!player.isStreamOpen());

    QVERIFY(startServer());
    QVERIFY(startRecording());
    QVERIFY(QTest::qWaitFor([&] { player.play(sound("Right.WAV")); return player.isStreamOpen(); }, 10000));
    QVERIFY(QTest::qWaitFor([this] { return peak(m_recorded) > 3000; }, 5000));
    stopRecording();
}

void tst_MixingSoundPlayer::playedSoundsAreHeardOnOneStream()
{
    if (m_server.state() == QProcess::NotRunning)
        QVERIFY(startServer());
    MixingSoundPlayer player;
    player.setKnownSounds({sound("Flip.WAV"), sound("BLIP.wav")});
    QVERIFY(startRecording());
    QCOMPARE(peak(m_recorded), 0);

    player.play(sound("Flip.WAV"));
    QVERIFY(player.isStreamOpen());
    QVERIFY(QTest::qWaitFor([this] { return peak(m_recorded) > 3000; }, 5000));

    // Later sounds, overlapping ones too, go through the same stream.
    for (int i = 0; i < 3; ++i) {
        const qsizetype before = m_recorded.size();
        player.play(sound("BLIP.wav"));
        player.play(sound(i == 1 ? "Right.WAV" : "Flip.WAV"));
        QVERIFY(QTest::qWaitFor([&] { return peak(m_recorded.mid(before)) > 3000; }, 5000));
    }
    QCOMPARE(streamCount(), 1);

    // A file that cannot be read plays nothing, and keeps the stream.
    player.play(sound("missing.wav"));
    player.play(QStringLiteral(ZELM_SOURCE_DIR "/CMakeLists.txt"));
    QVERIFY(player.isStreamOpen());
    stopRecording();
}

// The server goes away with the stream open, and comes back: meanwhile the
// plays are silent; after, a play opens a new stream that is heard.
void tst_MixingSoundPlayer::serverGoneAndBack()
{
    if (m_server.state() == QProcess::NotRunning)
        QVERIFY(startServer());
    MixingSoundPlayer player;
    player.play(sound("BLIP.wav"));
    QVERIFY(player.isStreamOpen());

    stopServer();
    QTest::failOnWarning(QRegularExpression(".*"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^No sound: "));
    QVERIFY(QTest::qWaitFor([&] { player.play(sound("BLIP.wav")); return !player.isStreamOpen(); }, 10000));

    QVERIFY(startServer());
    QVERIFY(startRecording());
    QVERIFY(QTest::qWaitFor([&] { player.play(sound("Flip.WAV")); return player.isStreamOpen(); }, 10000));
    QVERIFY(QTest::qWaitFor([this] { return peak(m_recorded) > 3000; }, 5000));
    stopRecording();
}

QTEST_MAIN(tst_MixingSoundPlayer)
#include "tst_mixingsoundplayer.moc"
