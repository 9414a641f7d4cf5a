// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard-layout adapter against a real X server: an Xvfb of its own,
// started before the application connects, with an English and an Arabic
// XKB group. Skipped where Xvfb or setxkbmap is missing.

#include "lists/pairlistdocument.h"
#include "lists/editorhost.h"
#include "lists/pairlisteditor.h"
#include "platform/fakes/fakeplatform.h"
#include "platform/interfacelanguage.h"
#include "platform/xkeyboardlayouts.h"

#include <QGuiApplication>
#include <QStandardPaths>
#include <QTest>

#include <X11/XKBlib.h>

#include <csignal>
#include <cstdlib>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// An Xvfb server for the life of the test program.
class XServer
{
public:
    XServer()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        const QString setxkbmap = QStandardPaths::findExecutable(QStringLiteral("setxkbmap"));
        if (xvfb.isEmpty() || setxkbmap.isEmpty()) {
            problem = "Xvfb and setxkbmap (x11-xkb-utils) are needed";
            return;
        }
        int fds[2];
        if (pipe(fds) != 0) {
            problem = "no pipe";
            return;
        }
        m_pid = fork();
        if (m_pid == 0) {
            close(fds[0]);
            const QByteArray fd = QByteArray::number(fds[1]);
            const QByteArray path = xvfb.toLocal8Bit();
            // No reset when setxkbmap, its first client, goes: that would drop the groups.
            execl(path.constData(), "Xvfb", "-displayfd", fd.constData(), "-noreset", "-screen", "0", "640x480x24", "-nolisten",
                  "tcp", static_cast<char *>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        // Xvfb writes its display number once it accepts clients.
        QByteArray number;
        pollfd p{fds[0], POLLIN, 0};
        char buffer[16];
        while (!number.contains('\n') && poll(&p, 1, 20000) > 0) {
            const ssize_t n = read(fds[0], buffer, sizeof buffer);
            if (n <= 0)
                break;
            number.append(buffer, n);
        }
        close(fds[0]);
        if (m_pid < 0 || !number.contains('\n')) {
            problem = "Xvfb did not start";
            return;
        }
        display = ":" + number.trimmed();
        const QByteArray command = setxkbmap.toLocal8Bit() + " -display " + display + " -layout us,ara";
        if (std::system(command.constData()) != 0) {
            problem = "setxkbmap failed";
            return;
        }
        ok = true;
    }
    ~XServer()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }

    bool ok = false;
    QByteArray display;
    const char *problem = "";

private:
    pid_t m_pid = -1;
};

XServer *server = nullptr;

class English : public InterfaceLanguage
{
public:
    bool isEnglish() const override { return true; }
};

class NoHost : public EditorHost
{
public:
    void hideStartButton() override {}
    void hideAboutPanel() override {}
    void hideBoard() override {}
    void setMainWindowEnabled(bool) override {}
    void stopCountdown() override {}
    void disableTiles() override {}
    void showBrowserForSaving(const QString &) override {}
    void showBrowserForOpening() override {}
};

Display *display()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

int lockedGroup()
{
    XkbStateRec state{};
    if (XkbGetState(display(), XkbUseCoreKbd, &state) != Success)
        return -1;
    return state.locked_group;
}

}

class tst_XKeyboardLayouts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void focusLocksTheGroup_data();
    void focusLocksTheGroup();
};

void tst_XKeyboardLayouts::initTestCase()
{
    if (!server->ok)
        QSKIP(server->problem);
    QVERIFY(display());
}

// Group 0 is English (us), group 1 Arabic (ara). Each box, when it gains the
// focus with its switch on, locks its group; with its switch off it leaves
// the group as it is.
void tst_XKeyboardLayouts::focusLocksTheGroup_data()
{
    QTest::addColumn<bool>("englishSwitch");
    QTest::addColumn<bool>("arabicSwitch");
    QTest::addColumn<QString>("focus"); // L: left box, R: right box
    QTest::addColumn<QList<int>>("groups"); // after each focus change
    QTest::newRow("both switches") << true << true << "RLRRL" << QList<int>{1, 0, 1, 1, 0};
    QTest::newRow("Arabic switch only") << false << true << "RLR" << QList<int>{1, 1, 1};
    QTest::newRow("English switch only") << true << false << "RL" << QList<int>{0, 0};
    QTest::newRow("no switch") << false << false << "RL" << QList<int>{0, 0};
}

void tst_XKeyboardLayouts::focusLocksTheGroup()
{
    QFETCH(bool, englishSwitch);
    QFETCH(bool, arabicSwitch);
    QFETCH(QString, focus);
    QFETCH(QList<int>, groups);

    XkbLockGroup(display(), XkbUseCoreKbd, 0);
    QCOMPARE(lockedGroup(), 0);
    XKeyboardLayouts layouts;
    FakePlatform platform;
    Services services = platform.services();
    services.keyboard = &layouts;
    English language;
    NoHost host;
    PairListDocument document;
    PairListEditor editor(document, host, services, language);
    editor.setEnglishLayout(englishSwitch);
    editor.setArabicLayout(arabicSwitch);

    for (int i = 0; i < focus.size(); ++i) {
        if (focus.at(i) == u'L')
            editor.leftBoxFocused();
        else
            editor.rightBoxFocused();
        QCOMPARE(lockedGroup(), groups.at(i));
    }
}

int main(int argc, char **argv)
{
    XServer x;
    server = &x;
    if (x.ok) {
        qputenv("DISPLAY", x.display);
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    tst_XKeyboardLayouts test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_xkeyboardlayouts.moc"
