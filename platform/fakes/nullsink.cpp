// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "nullsink.h"

#include <QDeadlineTimer>
#include <QStandardPaths>
#include <QThread>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/prctl.h>
#endif

NullSink::NullSink(const QString &sinkName)
    : m_sink(sinkName)
{
}

NullSink::~NullSink()
{
    // The recorder stops first so parec can finish its file while the server it reads from is
    // still running.
    stopRecording();
    if (m_server.state() != QProcess::NotRunning) {
        // SIGTERM first, with up to 3 s to end, and only then SIGKILL; every wait is bounded, so a
        // hung server holds up the destructor for at most 6 s.
        m_server.terminate();
        if (!m_server.waitForFinished(3000)) {
            m_server.kill();
            m_server.waitForFinished(3000);
        }
    }
}

QString NullSink::serverAddress() const
{
    // The same socket path that start() hands to module-native-protocol-unix, in PulseAudio's
    // unix: address form.
    return QStringLiteral("unix:") + m_dir.filePath(QStringLiteral("native"));
}

QProcessEnvironment NullSink::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // XDG_RUNTIME_DIR and HOME point into the temporary folder, so neither the server nor its
    // clients find or write the user's own PulseAudio state, and PULSE_SERVER sends clients to
    // this server's socket.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
    env.insert(QStringLiteral("HOME"), m_dir.path());
    env.insert(QStringLiteral("PULSE_SERVER"), serverAddress());
    return env;
}

bool NullSink::start(QString *why)
{
    // Every failure goes through here: the reason is stored only when the caller passed somewhere
    // to put it, and false is returned.
    auto failed = [why](const QString &text) {
        if (why)
            *why = text;
        return false;
    };
    // QTemporaryDir could not create its folder, so there is nowhere for the socket or the log.
    if (!m_dir.isValid())
        return failed(QStringLiteral("no temporary folder"));
    const QString pulseaudio = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    const QString pactl = QStandardPaths::findExecutable(QStringLiteral("pactl"));
    if (pulseaudio.isEmpty() || pactl.isEmpty())
        return failed(QStringLiteral("pulseaudio or pactl is not installed"));

    m_server.setProcessEnvironment(environment());
#ifdef Q_OS_LINUX
    // The server ends with the test or bench that started it, even when
    // that one crashes.
    m_server.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
#endif
    // Standard output and error both go to server.log in the temporary folder, so a failed start
    // leaves its output there.
    m_server.setProcessChannelMode(QProcess::MergedChannels);
    m_server.setStandardOutputFile(m_dir.filePath(QStringLiteral("server.log")));
    // -n loads no default configuration, so the only modules are the ones listed: the anonymous
    // unix socket, the null sink and module-always-sink. An idle time of -1 and --disallow-exit
    // keep the server running until it is terminated.
    m_server.start(pulseaudio,
                   {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                    QStringLiteral("--use-pid-file=no"), QStringLiteral("--disallow-exit"),
                    QStringLiteral("-L"),
                    QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=%1")
                        .arg(m_dir.filePath(QStringLiteral("native"))),
                    QStringLiteral("-L"), QStringLiteral("module-null-sink sink_name=%1").arg(m_sink),
                    QStringLiteral("-L"), QStringLiteral("module-always-sink")});
    // Started only means the process launched; its socket may not be open yet.
    if (!m_server.waitForStarted(5000))
        return failed(QStringLiteral("pulseaudio does not start"));

    // The server takes a moment to open its socket; ask until it answers.
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        // A server that has exited will never answer, so give up at once rather than wait out the
        // 10 s.
        if (m_server.state() == QProcess::NotRunning)
            return failed(QStringLiteral("pulseaudio stopped at once"));
        QProcess probe;
        probe.setProcessEnvironment(environment());
        // set-default-sink both checks that the server answers and makes the null sink the default
        // for later clients.
        probe.start(pactl, {QStringLiteral("set-default-sink"), m_sink});
        if (probe.waitForFinished(3000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0)
            return true;
        QThread::msleep(50);
    }
    return failed(QStringLiteral("pulseaudio does not answer"));
}

void NullSink::useInThisProcess() const
{
    // qputenv changes this process's own environment, which later child processes inherit unless
    // they are given one of their own.
    qputenv("PULSE_SERVER", serverAddress().toLocal8Bit());
}

bool NullSink::startRecording(const QString &wavFile, int rate)
{
    const QString parec = QStandardPaths::findExecutable(QStringLiteral("parec"));
    if (parec.isEmpty())
        return false;
    m_recorder.setProcessEnvironment(environment());
    // A null sink's monitor source carries whatever is played into the sink; a 10 ms latency keeps
    // little audio buffered between playing and recording.
    m_recorder.start(parec, {QStringLiteral("--device=%1.monitor").arg(m_sink), QStringLiteral("--file-format=wav"),
                             QStringLiteral("--format=s16le"), QStringLiteral("--channels=1"),
                             QStringLiteral("--rate=%1").arg(rate), QStringLiteral("--latency-msec=10"), wavFile});
    // Only the launch is checked here.
    return m_recorder.waitForStarted(5000);
}

void NullSink::stopRecording()
{
    // This return lets the destructor call stopRecording after an explicit stop without signalling
    // a finished process.
    if (m_recorder.state() == QProcess::NotRunning)
        return;
    // parec writes the WAV header's lengths when it ends on SIGTERM.
    m_recorder.terminate();
    if (!m_recorder.waitForFinished(3000)) {
        m_recorder.kill();
        m_recorder.waitForFinished(3000);
    }
}
