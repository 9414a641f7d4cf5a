// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Shows a window, and once its first exposure has been painted prints the
// resident memory and the CPU time spent so far, and ends. Built three times:
// with the program's main window, with a bare window, and with a bare window
// that shows one Arabic and one English label (the least any window that
// shows shaped Arabic pays for its fonts).
#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <sys/resource.h>

#ifdef STARTUP_REAL_WINDOW
#include "app/form1.h"
#include "app/program.h"
#endif
#ifdef STARTUP_TEXT_WINDOW
#include <QLabel>
#endif

namespace {
long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// User and system time of every thread of the process, in milliseconds.
double cpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

class FirstExpose : public QObject
{
    bool m_seen = false;

public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The window paints while it handles the exposure; the timer runs
        // right after that.
        if (event->type() == QEvent::Expose && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, [] {
                std::printf("shown %ld %.2f\n", residentKiB(), cpuMs());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }
};
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
#ifdef STARTUP_REAL_WINDOW
    Program program;
    QWidget &window = program.mainWindow();
#else
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.resize(933, 703);
#endif
#ifdef STARTUP_TEXT_WINDOW
    QLabel arabic(QStringLiteral("حول البرنامج"), &window);
    QFont naskh(QStringLiteral("Noto Naskh Arabic"));
    naskh.setPointSizeF(14);
    arabic.setFont(naskh);
    arabic.setGeometry(200, 100, 500, 40);
    QLabel english(QStringLiteral("Hi"), &window);
    QFont sans(QStringLiteral("Noto Sans"));
    sans.setPointSizeF(10);
    english.setFont(sans);
    english.setGeometry(200, 200, 500, 40);
#endif
    FirstExpose watcher;
    window.winId();
    window.windowHandle()->installEventFilter(&watcher);
    window.show();
    return app.exec();
}
