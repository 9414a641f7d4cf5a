// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qtspeech.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextToSpeech>
#include <QVoice>

namespace {
// Sets an English locale and a voice for it; false when the engine has none.
bool chooseEnglishVoice(QTextToSpeech &tts, const QStringList &preferred)
{
    const QList<QLocale> locales = tts.availableLocales();
    for (QLocale::Territory territory : {QLocale::UnitedStates, QLocale::UnitedKingdom, QLocale::AnyTerritory}) {
        for (const QLocale &locale : locales) {
            if (locale.language() != QLocale::English)
                continue;
            if (territory != QLocale::AnyTerritory && locale.territory() != territory)
                continue;
            tts.setLocale(locale);
            const QList<QVoice> voices = tts.availableVoices();
            if (voices.isEmpty())
                continue;
            for (const QString &name : preferred) {
                for (const QVoice &voice : voices) {
                    if (voice.name() == name) {
                        tts.setVoice(voice);
                        return true;
                    }
                }
            }
            if (!voices.contains(tts.voice()))
                tts.setVoice(voices.first());
            return true;
        }
    }
    return false;
}
}

QStringList QtSpeech::defaultEngines()
{
    // speech-dispatcher when its server runs and has an English voice; flite,
    // built into its plugin, needs no service at all.
    return {QStringLiteral("speechd"), QStringLiteral("flite")};
}

QStringList QtSpeech::defaultVoices()
{
    // flite's American voices. kal16 first: with it the fewest words fail
    // in Qt 6.4's flite engine (rms always loses "elephant" and "kitchen"),
    // and it starts soonest.
    return {QStringLiteral("kal16"), QStringLiteral("kal"), QStringLiteral("rms"), QStringLiteral("slt")};
}

QString QtSpeech::defaultHelper()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/zelm-speak");
}

QtSpeech::QtSpeech(QObject *parent)
    : QtSpeech(defaultEngines(), defaultVoices(), defaultHelper(), parent)
{
}

QtSpeech::QtSpeech(const QStringList &engines, const QStringList &voices, const QString &helper, QObject *parent)
    : QObject(parent)
    , m_engines(engines)
    , m_voices(voices)
    , m_helper(helper)
{
}

QtSpeech::~QtSpeech()
{
    for (QProcess *p : {m_waiting.data(), m_speaking.data()}) {
        if (!p)
            continue;
        p->disconnect(this);
        p->kill();
        p->waitForFinished(1000);
    }
}

void QtSpeech::fail(Problem problem, const QString &why)
{
    // The most telling reason wins: a missing device says more than a
    // missing server when another engine would have had a voice.
    if (int(problem) >= int(m_problem) || m_whyNot.isEmpty()) {
        m_problem = problem;
        m_whyNot = why;
    }
}

void QtSpeech::setUp()
{
    if (m_setUp)
        return;
    m_setUp = true;
    const QStringList installed = QTextToSpeech::availableEngines();
    QStringList order;
    for (const QString &name : m_engines)
        if (installed.contains(name))
            order << name;
    for (const QString &name : installed)
        if (!order.contains(name))
            order << name;
    if (order.isEmpty()) {
        fail(Problem::NoEngine, QStringLiteral("No text-to-speech engine is installed."));
        return;
    }
    for (const QString &name : std::as_const(order)) {
        tryEngine(name);
        if (m_tts)
            return;
    }
}

bool QtSpeech::soundOutputPresent() const
{
    // The helper asks Qt Multimedia, which the program itself does not load;
    // without the helper the first word tells (a playback error).
    if (!QFileInfo(m_helper).isExecutable())
        return true;
    QProcess probe;
    probe.start(m_helper, {QStringLiteral("--probe")});
    if (!probe.waitForFinished(5000)) {
        probe.kill();
        probe.waitForFinished(1000);
        return true;
    }
    return !(probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 3);
}

void QtSpeech::tryEngine(const QString &name)
{
    // flite plays through Qt's own audio output; without one it cannot speak.
    if (name == QLatin1String("flite") && !soundOutputPresent()) {
        fail(Problem::NoDevice, QStringLiteral("No sound device."));
        return;
    }
    auto *tts = new QTextToSpeech(name, this);
    if (tts->state() == QTextToSpeech::Error) {
        fail(Problem::NoEngine, QStringLiteral("The %1 engine does not start: %2").arg(name, tts->errorString()));
        delete tts;
        return;
    }
    if (!chooseEnglishVoice(*tts, m_voices)) {
        fail(Problem::NoVoice, QStringLiteral("The %1 engine has no English voice.").arg(name));
        delete tts;
        return;
    }
    m_tts = tts;
    m_problem = Problem::None;
    m_whyNot.clear();
    m_useHelper = name == QLatin1String("flite") && QFileInfo(m_helper).isExecutable();
    if (m_useHelper) {
        m_waiting = startHelper();
        return;
    }
    connect(tts, &QTextToSpeech::stateChanged, this, [this, tts](QTextToSpeech::State state) {
        Q_EMIT stateChanged(state);
        // A server lost while running ends speech for the rest of the run,
        // so its error is met once and not at every word.
        if (state != QTextToSpeech::Error || m_tts != tts)
            return;
        m_tts = nullptr;
        m_problem = tts->errorReason() == QTextToSpeech::ErrorReason::Playback ? Problem::NoDevice : Problem::NoEngine;
        m_whyNot = tts->errorString();
        tts->deleteLater();
    });
}

QProcess *QtSpeech::startHelper()
{
    auto *helper = new QProcess(this);
    helper->setProcessChannelMode(QProcess::SeparateChannels);
    helper->setStandardErrorFile(QProcess::nullDevice());
    connect(helper, &QProcess::finished, helper, &QObject::deleteLater);
    connect(helper, &QProcess::readyReadStandardOutput, this, [this, helper] {
        while (helper->canReadLine()) {
            const QByteArray line = helper->readLine().trimmed();
            if (helper != m_speaking)
                continue;
            if (line == "speaking")
                Q_EMIT stateChanged(QTextToSpeech::Speaking);
            else if (line == "ready")
                Q_EMIT stateChanged(QTextToSpeech::Ready);
            else if (line.startsWith("error")) {
                m_lastError = QString::fromUtf8(line.mid(6));
                Q_EMIT stateChanged(QTextToSpeech::Error);
            }
        }
    });
    helper->start(m_helper, {m_tts->engine(), m_tts->voice().name(), m_tts->locale().name()});
    return helper;
}

Speech::Problem QtSpeech::problem()
{
    setUp();
    return m_problem;
}

QString QtSpeech::whyNot()
{
    setUp();
    return m_whyNot;
}

void QtSpeech::speak(const QString &text)
{
    setUp();
    if (!m_tts || text.trimmed().isEmpty())
        return;
    if (!m_useHelper) {
        m_tts->say(text);
        return;
    }
    if (m_speaking)
        m_speaking->kill();
    if (!m_waiting)
        m_waiting = startHelper();
    m_speaking = m_waiting;
    m_speaking->write(text.simplified().toUtf8() + '\n');
    m_speaking->closeWriteChannel();
    // The next word's helper gets ready while this one speaks.
    m_waiting = startHelper();
}

QTextToSpeech *QtSpeech::textToSpeech()
{
    setUp();
    return m_tts;
}

QString QtSpeech::engineName()
{
    setUp();
    return m_tts ? m_tts->engine() : QString();
}

bool QtSpeech::usesHelper()
{
    setUp();
    return m_tts && m_useHelper;
}

QString QtSpeech::voiceName()
{
    setUp();
    return m_tts ? m_tts->voice().name() : QString();
}
