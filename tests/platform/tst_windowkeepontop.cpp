// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/windowkeepontop.h"

#include <QGuiApplication>
#include <QTest>
#include <QWidget>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

// The real adapter on a real X server: a window kept on top asks the window
// manager for it (_NET_WM_STATE_ABOVE) and keeps its place and size.
class tst_WindowKeepOnTop : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void asksTheWindowManager_data();
    void asksTheWindowManager();
};

namespace {

QStringList netWmState(QWidget &window)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display *display = x11 ? x11->display() : nullptr;
    if (!display)
        return {};
    XSync(display, False);
    const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    QStringList names;
    if (XGetWindowProperty(display, Window(window.winId()), state, 0, 64, False, XA_ATOM, &type, &format, &count,
                           &after, &data) == Success && data) {
        const auto *atoms = reinterpret_cast<const Atom *>(data);
        for (unsigned long i = 0; i < count; ++i) {
            char *name = XGetAtomName(display, atoms[i]);
            names << QString::fromLatin1(name);
            XFree(name);
        }
        XFree(data);
    }
    return names;
}

} // namespace

void tst_WindowKeepOnTop::asksTheWindowManager_data()
{
    QTest::addColumn<bool>("shownFirst");
    QTest::newRow("before it is shown") << false;
    // A window already shown asks the window manager by a message, which a
    // bare X server leaves unanswered: only with a window manager running.
    if (qEnvironmentVariableIsSet("ZELM_TEST_WINDOW_MANAGER"))
        QTest::newRow("while it is shown") << true;
}

void tst_WindowKeepOnTop::asksTheWindowManager()
{
    QFETCH(bool, shownFirst);
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (run under xvfb-run with QT_QPA_PLATFORM=xcb)");
    QWidget window;
    window.setGeometry(100, 120, 300, 200);
    if (shownFirst) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!netWmState(window).contains(QStringLiteral("_NET_WM_STATE_ABOVE")));
    }
    WindowKeepOnTop().keepOnTop(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(netWmState(window).contains(QStringLiteral("_NET_WM_STATE_ABOVE")));
    QCOMPARE(window.size(), QSize(300, 200));
    // Asked twice, it changes nothing.
    WindowKeepOnTop().keepOnTop(&window);
    QVERIFY(window.isVisible());
    QVERIFY(netWmState(window).contains(QStringLiteral("_NET_WM_STATE_ABOVE")));
}

QTEST_MAIN(tst_WindowKeepOnTop)
#include "tst_windowkeepontop.moc"
