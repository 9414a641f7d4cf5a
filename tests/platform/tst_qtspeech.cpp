// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qtspeech.h"
#include "platform/fakes/nullsink.h"

#include <QSignalSpy>
#include <QTest>
#include <QTextToSpeech>

// Against the real engines. With ZELM_SPEECH_NO_DEVICE set the process is
// given no sound server, so flite has nowhere to speak.
class tst_QtSpeech : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void wordReachesSpeakingThenReady_data();
    void wordReachesSpeakingThenReady();
    void englishVoiceWhateverTheDesktopLanguage();
    void withoutDeviceSaysWhyOnceAndStaysQuiet();

private:
    // The variable is read on each call, so every test sees the environment it was started with.
    bool noDevice() const { return qEnvironmentVariableIsSet("ZELM_SPEECH_NO_DEVICE"); }
    NullSink m_sink;
    // Filled with the reason when the null sink cannot start; it stays empty when the sink started
    // or when initTestCase returned early without a device.
    QString m_noSink;
};

void tst_QtSpeech::initTestCase()
{
    if (noDevice())
        return;
    // The sink is used in this process only when it started.
    if (m_sink.start(&m_noSink))
        m_sink.useInThisProcess();
}

void tst_QtSpeech::wordReachesSpeakingThenReady_data()
{
    QTest::addColumn<bool>("helper");
    QTest::newRow("helper process per word") << true;
    QTest::newRow("in this process") << false;
}

void tst_QtSpeech::wordReachesSpeakingThenReady()
{
    if (noDevice())
        QSKIP("run without a sound device");
    if (!m_noSink.isEmpty())
        QSKIP(qPrintable(QStringLiteral("no null sink: ") + m_noSink));
    QFETCH(bool, helper);
    // An empty helper path asks for speech without a helper process; ZELM_SPEAK_HELPER comes from
    // the build.
    QtSpeech speech(QtSpeech::defaultEngines(), QtSpeech::defaultVoices(),
                    helper ? QStringLiteral(ZELM_SPEAK_HELPER) : QString());
    if (!speech.available())
        QSKIP(qPrintable(QStringLiteral("no speech: ") + speech.whyNot()));
    QVERIFY(speech.whyNot().isEmpty());
    // A helper row means nothing if the engine in use speaks in this process, so it is skipped.
    if (helper && !speech.usesHelper())
        QSKIP("the engine speaks in this process");

    QSignalSpy states(&speech, &QtSpeech::stateChanged);
    speech.speak(QStringLiteral("elephant"));
    // Reads the state carried by the most recent stateChanged signal.
    auto last = [&states] { return states.last().at(0).value<QTextToSpeech::State>(); };
    // Waits up to 15 seconds for at least two state changes ending in Ready or Error; the first
    // change must then be Speaking.
    QTRY_VERIFY_WITH_TIMEOUT(states.size() >= 2 && (last() == QTextToSpeech::Ready || last() == QTextToSpeech::Error),
                             15000);
    QCOMPARE(states.first().at(0).value<QTextToSpeech::State>(), QTextToSpeech::Speaking);
    // In this process Qt 6.4's flite output may lose even a first word to
    // PulseAudio; that is why flite's words go through the helper.
    if (!helper && last() == QTextToSpeech::Error)
        QSKIP("the engine's own audio output failed in this process");
    QVERIFY2(last() == QTextToSpeech::Ready, qPrintable(speech.lastError()));
    if (!helper)
        return;
    // Each word has a process of its own, so later words speak as the first.
    for (const QString &word : {QStringLiteral("window"), QStringLiteral("teacher"), QStringLiteral("yellow")}) {
        // Cleared so that first and last refer only to this word's signals.
        states.clear();
        speech.speak(word);
        QTRY_VERIFY_WITH_TIMEOUT(states.size() >= 2 && (last() == QTextToSpeech::Ready || last() == QTextToSpeech::Error),
                                 15000);
        QVERIFY2(last() == QTextToSpeech::Ready, qPrintable(word + QStringLiteral(": ") + speech.lastError()));
    }
}

void tst_QtSpeech::englishVoiceWhateverTheDesktopLanguage()
{
    if (noDevice())
        QSKIP("run without a sound device");
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    // With its helper, as the program has it.
    QtSpeech speech(QtSpeech::defaultEngines(), QtSpeech::defaultVoices(), QStringLiteral(ZELM_SPEAK_HELPER));
    const bool available = speech.available();
    // The default locale is restored before any QSKIP can return, so an Arabic default cannot
    // carry over into later tests.
    QLocale::setDefault(before);
    if (!available)
        QSKIP(qPrintable(QStringLiteral("no speech: ") + speech.whyNot()));
    // The voice is expected to be US or UK English even though the default locale was Arabic when
    // speech was set up.
    const QLocale locale = speech.textToSpeech()->locale();
    QCOMPARE(locale.language(), QLocale::English);
    QVERIFY2(locale.territory() == QLocale::UnitedStates || locale.territory() == QLocale::UnitedKingdom,
             qPrintable(locale.name()));
    QVERIFY(!speech.voiceName().isEmpty());
}

void tst_QtSpeech::withoutDeviceSaysWhyOnceAndStaysQuiet()
{
    if (!noDevice())
        QSKIP("run with ZELM_SPEECH_NO_DEVICE set");
    // Static because the handler is a captureless lambda turned into a function pointer, which
    // cannot capture a local.
    static QStringList messages;
    const auto previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) {
        messages << text;
    });
    // With its helper, as the program has it.
    QtSpeech speech(QtSpeech::defaultEngines(), QtSpeech::defaultVoices(), QStringLiteral(ZELM_SPEAK_HELPER));
    const bool available = speech.available();
    // Speaking, asking availability and asking why, three times over, must not print the same
    // message again.
    for (int i = 0; i < 3; ++i) {
        speech.speak(QStringLiteral("cat"));
        speech.available();
        speech.whyNot();
    }
    // Lets queued work print its messages before the handler is removed.
    QCoreApplication::processEvents();
    qInstallMessageHandler(previous);

    QVERIFY(!available);
    QVERIFY(!speech.whyNot().isEmpty());
    QVERIFY(!speech.textToSpeech());
    // NoDevice is only expected when the flite engine is present.
    if (QTextToSpeech::availableEngines().contains(QStringLiteral("flite")))
        QCOMPARE(speech.problem(), Speech::Problem::NoDevice);
    for (const QString &m : std::as_const(messages))
        QVERIFY2(messages.count(m) == 1, qPrintable(QStringLiteral("printed more than once: ") + m));
}

QTEST_GUILESS_MAIN(tst_QtSpeech)
#include "tst_qtspeech.moc"
