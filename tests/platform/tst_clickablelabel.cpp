// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/clickablelabel.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

namespace {
// Counts the presses that fall through to it.
class Parent : public QWidget
{
public:
    // Counts the mouse presses the label passed on to this parent instead of accepting them.
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};
}

// Drives a ClickableLabel with QTest mouse and key events and counts its clicked and hovered
// signals, while Parent records the presses that reached it from the label.
class tst_ClickableLabel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void clicks_data();
    void clicks();
    void hovers();
};

// Each row names a gesture, the clicked signals it should raise, and the presses that should reach
// the parent.
void tst_ClickableLabel::clicks_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("fallThrough");

    QTest::newRow("left click") << "click" << 1 << 0;
    QTest::newRow("released outside") << "outside" << 0 << 0;
    // The label does not take a right press, so the press reaches the parent and is counted there,
    // and no click is raised.
    QTest::newRow("right click") << "right" << 0 << 1;
    // The double-click sequence follows a first click, and the row expects one click for each
    // press rather than one for the whole gesture.
    QTest::newRow("double click is two clicks") << "double" << 2 << 0;
    QTest::newRow("space") << "space" << 1 << 0;
    QTest::newRow("return") << "return" << 1 << 0;
    QTest::newRow("enter") << "enter" << 1 << 0;
    QTest::newRow("other key") << "a" << 0 << 0;
}

void tst_ClickableLabel::clicks()
{
    QFETCH(QString, gesture);
    QFETCH(int, clicks);
    QFETCH(int, fallThrough);
    Parent parent;
    parent.resize(200, 100);
    auto *label = new ClickableLabel(&parent);
    // The label covers parent coordinates 10 to 90 by 10 to 40, so label point (20, 10) is inside
    // it, while (150, 60) lies beyond its 80 by 30 size.
    label->setGeometry(10, 10, 80, 30);
    QSignalSpy clicked(label, &ClickableLabel::clicked);
    const QPoint inside(20, 10);
    if (gesture == "click") {
        QTest::mouseClick(label, Qt::LeftButton, {}, inside);
    } else if (gesture == "outside") {
        QTest::mousePress(label, Qt::LeftButton, {}, inside);
        // Pressing inside and releasing outside raises no click, and the press the label took
        // still does not reach the parent.
        QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(150, 60));
    } else if (gesture == "right") {
        QTest::mouseClick(label, Qt::RightButton, {}, inside);
    } else if (gesture == "double") {
        QTest::mouseClick(label, Qt::LeftButton, {}, inside);
        QTest::mouseDClick(label, Qt::LeftButton, {}, inside);
        QTest::mouseRelease(label, Qt::LeftButton, {}, inside);
    } else {
        // Space, Return and Enter each click once; any other gesture name maps to Key_A, which
        // clicks nothing.
        const Qt::Key key = gesture == "space" ? Qt::Key_Space
            : gesture == "return"              ? Qt::Key_Return
            : gesture == "enter"               ? Qt::Key_Enter
                                               : Qt::Key_A;
        QTest::keyClick(label, key);
    }
    QCOMPARE(clicked.count(), clicks);
    QCOMPARE(parent.presses, fallThrough);
}

// Pointer arrival and focus highlight a label; a disabled one stays quiet.
void tst_ClickableLabel::hovers()
{
    QWidget parent;
    auto *label = new ClickableLabel(&parent);
    label->setFocusPolicy(Qt::TabFocus);
    QSignalSpy hovered(label, &ClickableLabel::hovered);
    QSignalSpy clicked(label, &ClickableLabel::clicked);
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    // Enter and focus events go straight to the label through sendEvent, without the window being
    // shown.
    QApplication::sendEvent(label, &enter);
    QCOMPARE(hovered.count(), 1);
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(label, &focus);
    QCOMPARE(hovered.count(), 2);

    label->setEnabled(false);
    QApplication::sendEvent(label, &enter);
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(1, 1));
    QCOMPARE(hovered.count(), 2);
    QCOMPARE(clicked.count(), 0);
}

QTEST_MAIN(tst_ClickableLabel)
#include "tst_clickablelabel.moc"
