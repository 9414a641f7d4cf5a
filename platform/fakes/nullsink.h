// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A private PulseAudio server whose only sink is a null sink, so tests and
// benches can play and record sound on machines without a sound card and
// without touching the user's own server.
class NullSink
{
public:
    explicit NullSink(const QString &sinkName = QStringLiteral("zelm_null"));
    ~NullSink();

    // Starts the server and waits until it answers; false with a reason when
    // there is no pulseaudio or it does not come up.
    bool start(QString *why = nullptr);
    // Points this process's PulseAudio clients (Qt Multimedia among them)
    // at the server. Call before anything opens an audio device.
    void useInThisProcess() const;
    QString serverAddress() const;
    QString sinkName() const { return m_sink; }
    // The environment for pactl, parec and the like.
    QProcessEnvironment environment() const;

    // Starts parec on the sink's monitor, writing 16-bit mono WAV at `rate`.
    bool startRecording(const QString &wavFile, int rate = 16000);
    // Stops the recording and lets parec finish the file.
    void stopRecording();

private:
    QString m_sink;
    QTemporaryDir m_dir;
    QProcess m_server;
    QProcess m_recorder;
};
