// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays the countdown tick once a second for a minute while four busy loops
// load the CPU, then a flip / right / win sequence, through a PulseAudio
// server of its own whose only output is a null sink. The sink's monitor is
// recorded with parec; each play is looked up in the recording by its
// waveform. Prints the ticks heard, the median and worst delay from the call
// to play until the sound starts in the recording, and each sound of the
// sequence found or missing. Runs the program's player and then the old
// QSoundEffect way of playing, for comparison.
//
//   sound_bench [seconds] [mixing|effects|both]
#include "platform/mixingsoundplayer.h"
#include "platform/wavdecoder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QSoundEffect>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

namespace {

constexpr int rate = Pcm::sampleRate;

QString sound(const char *name)
{
    return QStringLiteral(ZELM_RUNTIME_DATA "/") + QLatin1String(name);
}

std::vector<qint16> decodeFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? decodeWav(f.readAll()) : std::vector<qint16>{};
}

// The program's sounds as they were played before: one QSoundEffect per file,
// preloaded, a new sound stopping the one still playing.
class EffectPlayer : public SoundPlayer
{
public:
    void preload(const QStringList &paths)
    {
        for (const QString &p : paths) {
            auto *e = new QSoundEffect(&m_owner);
            e->setSource(QUrl::fromLocalFile(p));
            m_effects.insert(p, e);
        }
    }
    void play(const QString &path) override
    {
        QSoundEffect *e = m_effects.value(path);
        if (m_playing && m_playing != e)
            m_playing->stop();
        m_playing = e;
        if (!e || e->status() == QSoundEffect::Error)
            return;
        e->stop();
        e->play();
    }

private:
    QObject m_owner;
    QHash<QString, QSoundEffect *> m_effects;
    QSoundEffect *m_playing = nullptr;
};

// parec's output, with the times its pieces arrived. The wall time of a
// recorded sample comes from the arrivals around it: the earliest arrival less
// its place in the stream bounds when the stream began. Only nearby arrivals
// count, so a slip of the recording's clock or samples lost under load do not
// shift the rest.
class Recorder
{
public:
    explicit Recorder(const QElapsedTimer &clock) : m_clock(clock)
    {
        QObject::connect(&m_parec, &QProcess::readyReadStandardOutput, [this] {
            m_raw += m_parec.readAllStandardOutput();
            m_arrivals.push_back({m_clock.nsecsElapsed() / 1e9, double(m_raw.size() / 2) / rate});
        });
    }
    bool start()
    {
        m_parec.start("parec", {"--device=zelmtest.monitor", "--raw", "--format=s16le",
                                QStringLiteral("--rate=%1").arg(rate), "--channels=1", "--latency-msec=10"});
        return m_parec.waitForStarted();
    }
    bool flowing() const { return m_raw.size() > rate / 5; }
    std::vector<qint16> stop()
    {
        m_parec.terminate();
        m_parec.waitForFinished(5000);
        std::vector<qint16> out(size_t(m_raw.size() / 2));
        std::memcpy(out.data(), m_raw.constData(), out.size() * 2);
        return out;
    }
    // When the stream began, as seen from the arrivals within two seconds of t.
    double startTimeNear(double t) const
    {
        double start = 1e18;
        for (const Arrival &a : m_arrivals) {
            if (std::abs(a.at - t) <= 2.0)
                start = std::min(start, a.at - a.recorded);
        }
        return start;
    }

private:
    struct Arrival
    {
        double at, recorded;
    };
    const QElapsedTimer &m_clock;
    QProcess m_parec;
    QByteArray m_raw;
    std::vector<Arrival> m_arrivals;
};

struct Play
{
    QString name;
    double at = 0; // seconds on the bench's clock
};

struct Found
{
    bool heard = false;
    double delayMs = 0;
    double likeness = 0;
};

double likeness(const std::vector<qint16> &rec, size_t from, const std::vector<qint16> &clip)
{
    const size_t n = std::min(clip.size(), rec.size() > from ? rec.size() - from : 0);
    if (n < clip.size() / 2)
        return 0;
    double xy = 0, xx = 0, yy = 0;
    for (size_t i = 0; i < n; ++i) {
        const double x = rec[from + i], y = clip[i];
        xy += x * y;
        xx += x * x;
        yy += y * y;
    }
    return xx > 0 && yy > 0 ? xy / std::sqrt(xx * yy) : 0;
}

// Looks for the clip from a little before the play (the recording's time is
// an estimate) until half a second after:
// the first loud sample, set back by the clip's own lead-in, then the best
// fit within two milliseconds of that.
Found find(const std::vector<qint16> &rec, double recStart, const Play &play, const std::vector<qint16> &clip)
{
    constexpr int loud = 1500;
    Found f;
    const auto lead = size_t(std::find_if(clip.begin(), clip.end(), [](qint16 s) { return std::abs(s) > loud; })
                             - clip.begin());
    const double expected = (play.at - recStart) * rate;
    const auto from = size_t(std::max(0.0, expected - 0.03 * rate));
    const auto to = std::min(rec.size(), size_t(expected + 0.5 * rate));
    size_t at = from;
    while (at < to && std::abs(rec[at]) <= loud)
        ++at;
    if (at >= to || at < lead)
        return f;
    const size_t guess = at - lead;
    size_t best = guess;
    const auto slack = size_t(0.002 * rate);
    for (size_t s = guess > slack ? guess - slack : 0; s <= guess + slack; ++s) {
        const double l = likeness(rec, s, clip);
        if (l > f.likeness) {
            f.likeness = l;
            best = s;
        }
    }
    f.heard = f.likeness >= 0.8;
    f.delayMs = (double(best) - expected) * 1000.0 / rate;
    return f;
}

void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool serverAnswers(const QString &socket)
{
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    p.start("pactl", {"-s", socket, "stat"});
    return p.waitForFinished() && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The indexes of the server's playback streams now; each new stream gets the
// next index.
QList<int> sinkInputs()
{
    QProcess p;
    p.start("pactl", {"list", "short", "sink-inputs"});
    p.waitForFinished();
    QList<int> indexes;
    for (const QByteArray &line : p.readAllStandardOutput().split('\n')) {
        if (!line.isEmpty())
            indexes << line.split('\t').value(0).toInt();
    }
    return indexes;
}

void runPath(const char *title, SoundPlayer &player, int seconds)
{
    QElapsedTimer clock;
    clock.start();
    Recorder recorder(clock);
    if (!recorder.start()) {
        std::printf("%s: parec did not start\n", title);
        return;
    }
    while (!recorder.flowing())
        wait(20);

    std::atomic<bool> busy{true};
    std::vector<std::thread> loops;
    for (int i = 0; i < 4; ++i)
        loops.emplace_back([&busy] {
            volatile unsigned long n = 0;
            while (busy.load(std::memory_order_relaxed))
                n = n + 1;
        });

    std::vector<Play> plays;
    auto playNow = [&](const char *name) {
        plays.push_back({QLatin1String(name), clock.nsecsElapsed() / 1e9});
        player.play(sound(name));
    };
    int lowest = INT_MAX, highest = -1;
    auto noteStreams = [&] {
        for (int i : sinkInputs()) {
            lowest = std::min(lowest, i);
            highest = std::max(highest, i);
        }
    };
    // The ticks follow a one-second grid, like the countdown timer.
    const double first = clock.nsecsElapsed() / 1e9 + 0.2;
    for (int i = 0; i < seconds; ++i) {
        const double due = first + i;
        const int left = int((due - clock.nsecsElapsed() / 1e9) * 1000);
        if (left > 0)
            wait(left);
        playNow("fa_defau.wav");
        if (i % 5 == 0)
            noteStreams();
    }
    wait(1000);
    playNow("Flip.WAV");
    wait(400);
    playNow("Right.WAV");
    wait(900);
    playNow("win.WAV");
    wait(2000);
    noteStreams();
    busy = false;
    for (auto &t : loops)
        t.join();
    const std::vector<qint16> rec = recorder.stop();
    // SOUND_BENCH_DUMP=<file> keeps the recording (raw s16le mono) to look at.
    if (qEnvironmentVariableIsSet("SOUND_BENCH_DUMP")) {
        QFile dump(qEnvironmentVariable("SOUND_BENCH_DUMP") + QLatin1Char('.') + QString::fromLatin1(title).section(' ', 0, 0));
        if (dump.open(QIODevice::WriteOnly))
            dump.write(reinterpret_cast<const char *>(rec.data()), qint64(rec.size() * 2));
    }

    QHash<QString, std::vector<qint16>> clips;
    std::vector<double> delays;
    int heard = 0, ticks = 0;
    QStringList sequence, missed;
    for (const Play &p : plays) {
        if (!clips.contains(p.name))
            clips.insert(p.name, decodeFile(sound(p.name.toLatin1().constData())));
        const Found f = find(rec, recorder.startTimeNear(p.at), p, clips.value(p.name));
        if (p.name == QLatin1String("fa_defau.wav")) {
            ++ticks;
            if (f.heard) {
                ++heard;
                delays.push_back(f.delayMs);
            } else {
                missed << QStringLiteral("%1 s (likeness %2)").arg(p.at - plays.front().at, 0, 'f', 0).arg(f.likeness, 0, 'f', 2);
            }
        } else {
            sequence << (f.heard ? QStringLiteral("%1 found (%2 ms)").arg(p.name).arg(f.delayMs, 0, 'f', 1)
                                 : QStringLiteral("%1 MISSING (likeness %2)").arg(p.name).arg(f.likeness, 0, 'f', 2));
        }
    }
    std::sort(delays.begin(), delays.end());
    const double median = delays.empty() ? 0 : delays[delays.size() / 2];
    const double worst = delays.empty() ? 0 : delays.back();
    std::printf("%s: ticks heard %d of %d; delay median %.1f ms, worst %.1f ms; %s; "
                "playback streams seen %d\n",
                title, heard, ticks, median, worst, qPrintable(sequence.join(", ")),
                highest < 0 ? 0 : highest - lowest + 1);
    if (!missed.isEmpty()) {
        const qsizetype more = missed.size() - 8;
        if (more > 0)
            missed = missed.mid(0, 8) << QStringLiteral("and %1 more").arg(more);
        std::printf("  ticks not heard, seconds after the first: %s\n", qPrintable(missed.join(", ")));
    }
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int seconds = args.size() > 1 ? args.at(1).toInt() : 60;
    const QString which = args.size() > 2 ? args.at(2) : QStringLiteral("both");
    for (const char *tool : {"pulseaudio", "parec", "pactl"}) {
        if (QStandardPaths::findExecutable(tool).isEmpty()) {
            std::printf("%s is not installed (pulseaudio, pulseaudio-utils)\n", tool);
            return 1;
        }
    }

    // A server of the bench's own, found by everything through the environment.
    QTemporaryDir dir;
    qputenv("XDG_RUNTIME_DIR", dir.path().toLocal8Bit());
    qputenv("PULSE_RUNTIME_PATH", (dir.path() + "/pulse").toLocal8Bit());
    qputenv("HOME", dir.path().toLocal8Bit());
    qunsetenv("PULSE_SERVER");
    QProcess server;
    server.setStandardOutputFile(QProcess::nullDevice());
    server.setStandardErrorFile(QProcess::nullDevice());
    server.start("pulseaudio", {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                                "-L", "module-null-sink sink_name=zelmtest", "-L", "module-native-protocol-unix"});
    server.waitForStarted();
    for (int i = 0; i < 100 && !serverAnswers(dir.path() + "/pulse/native"); ++i)
        wait(100);

    std::printf("tick once a second for %d s under four busy loops, then flip / right / win\n", seconds);
    std::fflush(stdout);
    if (which != QLatin1String("effects")) {
        MixingSoundPlayer player;
        runPath("mixing player", player, seconds);
    }
    if (which != QLatin1String("mixing")) {
        EffectPlayer player;
        player.preload({sound("fa_defau.wav"), sound("Flip.WAV"), sound("Right.WAV"), sound("win.WAV")});
        wait(500);
        runPath("QSoundEffect", player, seconds);
    }
    server.terminate();
    server.waitForFinished(5000);
    return 0;
}
