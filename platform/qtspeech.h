// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "speech.h"

#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QStringList>
#include <QTextToSpeech>

// Speech through Qt TextToSpeech with an English voice (United States, else
// British, else any English), whatever the desktop's language. Nothing is
// loaded until speech is first asked about.
//
// Qt 6.4's flite engine fails, and often crashes, when it plays a second
// word in the same process, and it fails on some words outright. So flite's
// words are spoken by the helper program beside this one, one process per
// word, which tries a failed word again at a slightly other speed. A helper
// is started ahead and waits for its word; a new word stops the one still
// speaking. Without the helper, words are spoken in this process.
class QtSpeech : public QObject, public Speech
{
    Q_OBJECT
public:
    // The engines tried first, in order; any other installed engine after them.
    static QStringList defaultEngines();
    // Voices preferred, by name, when the engine has several English ones.
    static QStringList defaultVoices();
    // The helper beside the running program.
    static QString defaultHelper();

    explicit QtSpeech(QObject *parent = nullptr);
    QtSpeech(const QStringList &engines, const QStringList &voices, const QString &helper,
             QObject *parent = nullptr);
    ~QtSpeech() override;

    Problem problem() override;
    QString whyNot() override;
    void speak(const QString &text) override;

    // The engine chosen, set up if need be; null when speech is unavailable.
    QTextToSpeech *textToSpeech();
    QString engineName();
    QString voiceName();
    // Whether words go through the helper program.
    bool usesHelper();
    // What the engine said of the last word that failed.
    QString lastError() const { return m_lastError; }

Q_SIGNALS:
    // The state of the word last asked for: Speaking, then Ready or Error.
    void stateChanged(QTextToSpeech::State state);

private:
    void setUp();
    void tryEngine(const QString &name);
    bool soundOutputPresent() const;
    void fail(Problem problem, const QString &why);
    QProcess *startHelper();

    QStringList m_engines;
    QStringList m_voices;
    QString m_helper;
    bool m_setUp = false;
    QTextToSpeech *m_tts = nullptr;
    bool m_useHelper = false;
    QPointer<QProcess> m_waiting;  // started, waiting for its word
    QPointer<QProcess> m_speaking; // speaking the last word
    Problem m_problem = Problem::NoEngine;
    QString m_whyNot;
    QString m_lastError;
};
