// Shows a window, and once its first exposure has been painted prints the
// resident memory and ends. Built twice: with the program's main window and
// with a bare one.
#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>

#ifdef STARTUP_REAL_WINDOW
#include "app/form1.h"
#include "app/program.h"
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
                std::printf("shown %ld\n", residentKiB());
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
    FirstExpose watcher;
    window.winId();
    window.windowHandle()->installEventFilter(&watcher);
    window.show();
    return app.exec();
}
