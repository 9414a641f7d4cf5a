#pragma once

#include "speech.h"

#include <QObject>
#include <QStringList>

class QTextToSpeech;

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

    // The engine in use, set up if need be; null when speech is unavailable.
    QTextToSpeech *textToSpeech();
    QString engineName();
    QString voiceName();

private:
    void setUp();
    void tryEngine(const QString &name);
    void fail(Problem problem, const QString &why);

    QStringList m_engines;
    QStringList m_voices;
    bool m_setUp = false;
    QTextToSpeech *m_tts = nullptr;
    Problem m_problem = Problem::NoEngine;
    QString m_whyNot;
};
