#include "qtspeech.h"

#include <QMediaDevices>
#include <QAudioDevice>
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
    // flite's American voices, the steadiest first; its default is Scottish.
    return {QStringLiteral("rms"), QStringLiteral("kal16"), QStringLiteral("slt"), QStringLiteral("kal")};
}

QtSpeech::QtSpeech(QObject *parent)
    : QtSpeech(defaultEngines(), defaultVoices(), parent)
{
}

QtSpeech::QtSpeech(const QStringList &engines, const QStringList &voices, QObject *parent)
    : QObject(parent)
    , m_engines(engines)
    , m_voices(voices)
{
}

QtSpeech::~QtSpeech() = default;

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

void QtSpeech::tryEngine(const QString &name)
{
    // flite plays through Qt's own audio output; without one it cannot speak.
    if (name == QLatin1String("flite") && QMediaDevices::defaultAudioOutput().isNull()) {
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
    m_enginePerWord = name == QLatin1String("flite");
    watch(tts);
}

void QtSpeech::watch(QTextToSpeech *tts)
{
    // A server lost while running ends speech for the rest of the run, so its
    // error is met once and not at every word.
    connect(tts, &QTextToSpeech::stateChanged, this, [this, tts](QTextToSpeech::State state) {
        if (state != QTextToSpeech::Error || m_tts != tts)
            return;
        m_tts = nullptr;
        m_problem = tts->errorReason() == QTextToSpeech::ErrorReason::Playback ? Problem::NoDevice : Problem::NoEngine;
        m_whyNot = tts->errorString();
        tts->deleteLater();
    });
}

QTextToSpeech *QtSpeech::freshEngine(const QString &name, const QLocale &locale, const QVoice &voice)
{
    if (QMediaDevices::defaultAudioOutput().isNull()) {
        m_problem = Problem::NoDevice;
        m_whyNot = QStringLiteral("No sound device.");
        return nullptr;
    }
    auto *tts = new QTextToSpeech(name, this);
    if (tts->state() == QTextToSpeech::Error) {
        m_problem = Problem::NoEngine;
        m_whyNot = tts->errorString();
        delete tts;
        return nullptr;
    }
    tts->setLocale(locale);
    tts->setVoice(voice);
    watch(tts);
    return tts;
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
    if (m_enginePerWord && m_used) {
        // The old engine goes first: flite's voices are shared by every
        // engine and freed with any one of them. Its word, if any, stops.
        const QString name = m_tts->engine();
        const QLocale locale = m_tts->locale();
        const QVoice voice = m_tts->voice();
        delete m_tts;
        m_tts = nullptr;
        m_tts = freshEngine(name, locale, voice);
        if (!m_tts)
            return;
    }
    m_tts->say(text);
    m_used = true;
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

QString QtSpeech::voiceName()
{
    setUp();
    return m_tts ? m_tts->voice().name() : QString();
}
