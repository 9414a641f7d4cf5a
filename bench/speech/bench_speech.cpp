// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Speaks the English words of a pair list into a private PulseAudio null
// sink, records the sink with parec, and prints for each word the delay from
// the request to the onset of sound and how long the word sounds, then the
// median delay.
//   bench_speech [--engine NAME] [--voice NAME] [list.zelm]
#include "lists/pairlistfile.h"
#include "platform/fakes/nullsink.h"
#include "platform/qtspeech.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTextToSpeech>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
// parec records one channel of signed 16-bit samples at this rate, so every timing below is a
// sample count divided by 16000.
constexpr int rate = 16000;
// 16000 / 100 = 160 samples per frame.
constexpr int frame = rate / 100; // 10 ms
// A 10 ms frame whose RMS passes this counts as sound (about -40 dBFS).
constexpr double soundLevel = 330.0;

// Holds the recorder process and every byte it has delivered so far. The bytes are little-endian
// 16-bit mono samples, two bytes each.
struct Recording
{
    QProcess parec;
    QByteArray bytes;
    // An odd trailing byte is not counted, because of the integer division.
    qint64 samples() const { return bytes.size() / 2; }
    // The low byte comes first. For example, bytes 0x34, 0x12 give 0x1234 = 4660, and bytes 0xFF,
    // 0xFF give -1 once read as signed.
    qint16 at(qint64 i) const { return qint16(quint16(quint8(bytes[2 * i])) | quint16(quint8(bytes[2 * i + 1])) << 8); }
    // Callers must keep frameStart + frame within samples(). A frame of constant amplitude 400 has
    // an RMS of 400, which passes 330 and counts as sound.
    bool loud(qint64 frameStart) const
    {
        double sum = 0;
        for (qint64 i = frameStart; i < frameStart + frame; ++i)
            sum += double(at(i)) * at(i);
        return std::sqrt(sum / frame) > soundLevel;
    }
};

// Waits while still delivering queued signals, such as parec's output and the speech state, which
// a plain sleep would hold back.
void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Returns at most count words, and an empty list when the file cannot be read.
QStringList englishWords(const QString &path, int count)
{
    PairList list;
    QString error;
    if (!PairListFile::read(path, false, list, &error)) {
        std::fprintf(stderr, "cannot read %s: %s\n", qPrintable(path), qPrintable(error));
        return {};
    }
    QStringList words;
    for (const QString &line : std::as_const(list.pairs)) {
        // The word is the text before the last '*', so "cat*X" gives "cat". A line without '*' is
        // used whole.
        const int star = line.lastIndexOf(QLatin1Char('*'));
        const QString left = (star < 0 ? line : line.left(star)).trimmed();
        if (!left.isEmpty() && words.size() < count)
            words << left;
    }
    return words;
}
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList engines = QtSpeech::defaultEngines();
    QStringList voices = QtSpeech::defaultVoices();
    QString listPath = QStringLiteral(ZELM_SPEECH_LIST);
    const QStringList args = app.arguments().mid(1);
    // Each --engine or --voice that has a value replaces the default list with that one name. Any
    // other argument, including a trailing flag with no value, becomes the list path, and the last
    // one wins.
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--engine") && i + 1 < args.size())
            engines = {args[++i]};
        else if (args[i] == QLatin1String("--voice") && i + 1 < args.size())
            voices = {args[++i]};
        else
            listPath = args[i];
    }
    // An empty result, from an unreadable list or one with no usable words, ends the program with
    // status 1.
    const QStringList words = englishWords(listPath, 20);
    if (words.isEmpty())
        return 1;

    NullSink sink(QStringLiteral("zelm_bench"));
    QString why;
    if (!sink.start(&why)) {
        std::fprintf(stderr, "no null sink: %s\n", qPrintable(why));
        return 1;
    }
    sink.useInThisProcess();

    // Times only the construction of the speech object, up to the check that it is available.
    QElapsedTimer setUpClock;
    setUpClock.start();
    QtSpeech speech(engines, voices, QStringLiteral(ZELM_SPEAK_HELPER));
    if (!speech.available()) {
        std::fprintf(stderr, "speech unavailable: %s\n", qPrintable(speech.whyNot()));
        return 1;
    }
    std::printf("engine %s, voice %s, locale %s%s; set up in %lld ms\n", qPrintable(speech.engineName()),
                qPrintable(speech.voiceName()), qPrintable(speech.textToSpeech()->locale().name()),
                speech.usesHelper() ? ", one helper process per word" : "", setUpClock.elapsed());
    std::fflush(stdout);

    Recording rec;
    // Takes the sink's environment, so parec reaches the same sound server as the speech. It then
    // records that sink's monitor source.
    rec.parec.setProcessEnvironment(sink.environment());
    QObject::connect(&rec.parec, &QProcess::readyReadStandardOutput, [&rec] { rec.bytes += rec.parec.readAllStandardOutput(); });
    rec.parec.start(QStandardPaths::findExecutable(QStringLiteral("parec")),
                    {QStringLiteral("--device=%1.monitor").arg(sink.sinkName()), QStringLiteral("--raw"),
                     QStringLiteral("--format=s16le"), QStringLiteral("--channels=1"),
                     QStringLiteral("--rate=%1").arg(rate), QStringLiteral("--latency-msec=5")});
    if (!rec.parec.waitForStarted(5000)) {
        std::fprintf(stderr, "parec does not start\n");
        return 1;
    }
    // Let the stream settle before the first word.
    runFor(500);

    // One word at a time: the request's place in the recording is what has
    // arrived when it is made, so the delay also holds parec's own buffering.
    QList<qint64> requestAt;
    // Events are handled and output is drained before the sample count is noted. This way the
    // request's position counts everything that has arrived so far.
    for (const QString &word : words) {
        QCoreApplication::processEvents();
        rec.bytes += rec.parec.readAllStandardOutput();
        requestAt << rec.samples();
        if (qEnvironmentVariableIsSet("ZELM_BENCH_TRACE"))
            std::fprintf(stderr, "speaking %s\n", qPrintable(word));
        // Starts as Speaking, so the wait does not stop before the engine reports its first state.
        // The loop runs for at least 200 ms, then until the state leaves Speaking or 5 s have
        // passed. An engine that finishes at 900 ms ends the wait at about 900 ms.
        QTextToSpeech::State state = QTextToSpeech::Speaking;
        const auto follow = QObject::connect(&speech, &QtSpeech::stateChanged, [&state](QTextToSpeech::State s) { state = s; });
        speech.speak(word);
        QElapsedTimer wait;
        wait.start();
        while (wait.elapsed() < 200 || (state == QTextToSpeech::Speaking && wait.elapsed() < 5000))
            runFor(10);
        // The lambda refers to this iteration's state, so it must not be called once the iteration
        // ends.
        QObject::disconnect(follow);
        // The gap keeps one word's tail apart from the next word's onset in the recording.
        runFor(400);
    }
    runFor(300);
    rec.bytes += rec.parec.readAllStandardOutput();
    rec.parec.terminate();
    rec.parec.waitForFinished(3000);
    // This final boundary makes every word's span run from requestAt[w] to requestAt[w + 1].
    requestAt << rec.samples();

    QList<double> onsets;
    int shortWords = 0;
    std::printf("%-12s %9s %9s\n", "word", "onset ms", "sound s");
    for (int w = 0; w < words.size(); ++w) {
        qint64 first = -1, last = -1;
        // Only whole frames are tested. A partial frame at the end of a span is skipped.
        for (qint64 f = requestAt[w]; f + frame <= requestAt[w + 1]; f += frame) {
            if (rec.loud(f)) {
                if (first < 0)
                    first = f;
                // Length runs from the first loud frame to the end of the last one, silent gaps
                // between them included.
                last = f + frame;
            }
        }
        if (first < 0) {
            std::printf("%-12s %9s %9s\n", qPrintable(words[w]), "-", "silent");
            ++shortWords;
            continue;
        }
        // For example, a first loud frame 4800 samples after the request gives an onset of 300 ms.
        // A length of 8000 samples gives 0.5 s.
        const double onset = 1000.0 * double(first - requestAt[w]) / rate;
        const double length = double(last - first) / rate;
        onsets << onset;
        if (length < 0.3)
            ++shortWords;
        std::printf("%-12s %9.0f %9.2f\n", qPrintable(words[w]), onset, length);
    }
    std::sort(onsets.begin(), onsets.end());
    // With an odd count this is the middle value, and with an even count the mean of the two
    // middle values. When every word was silent it is NAN.
    const double median = onsets.isEmpty() ? NAN
        : onsets.size() % 2 ? onsets[onsets.size() / 2]
                            : (onsets[onsets.size() / 2 - 1] + onsets[onsets.size() / 2]) / 2;
    std::printf("words %lld, median onset %.0f ms (aim <= 300), words under 0.3 s of sound: %d (aim 0)\n",
                qlonglong(words.size()), median, shortWords);
    // The exit status does not depend on whether the aims are met.
    return 0;
}
