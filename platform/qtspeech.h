#pragma once

#include "speech.h"

#include <QLocale>
#include <QObject>
#include <QStringList>

class QTextToSpeech;
class QVoice;

// Speech through Qt TextToSpeech with an English voice (United States, else
// British, else any English), whatever the desktop's language. Nothing is
// loaded until speech is first asked about.
class QtSpeech : public QObject, public Speech
{
    Q_OBJECT
public:
    // The engines tried first, in order; any other installed engine after them.
    static QStringList defaultEngines();
    // Voices preferred, by name, when the engine has several English ones.
    static QStringList defaultVoices();

    explicit QtSpeech(QObject *parent = nullptr);
    QtSpeech(const QStringList &engines, const QStringList &voices, QObject *parent = nullptr);
    ~QtSpeech() override;

    Problem problem() override;
    QString whyNot() override;
    void speak(const QString &text) override;

    // The engine that speaks the next word, set up if need be; null when
    // speech is unavailable.
    QTextToSpeech *textToSpeech();
    QString engineName();
    QString voiceName();

private:
    void setUp();
    void tryEngine(const QString &name);
    void fail(Problem problem, const QString &why);
    void watch(QTextToSpeech *tts);
    QTextToSpeech *freshEngine(const QString &name, const QLocale &locale, const QVoice &voice);

    QStringList m_engines;
    QStringList m_voices;
    bool m_setUp = false;
    QTextToSpeech *m_tts = nullptr;
    // flite's engine in Qt 6.4 breaks when its audio sink plays a second
    // word, so each word gets an engine of its own.
    bool m_enginePerWord = false;
    bool m_used = false;
    Problem m_problem = Problem::NoEngine;
    QString m_whyNot;
};
