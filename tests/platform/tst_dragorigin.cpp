// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/dragorigin.h"

#include <QTest>

// DragOrigin keeps the point where the pointer was pressed and moves a position by the pointer's
// offset from that point.
class tst_DragOrigin : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void moved_data();
    void moved();
    void onlyLeftHeld();
};

void tst_DragOrigin::moved_data()
{
    QTest::addColumn<QPoint>("origin");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<QPoint>("expected");

    // moved returns position + (pointer − origin): in the next row, (1000, 2000) + (45, 15) gives
    // (1045, 2015).
    QTest::newRow("pointer still") << QPoint(300, 150) << QPoint(1000, 2000) << QPoint(300, 150) << QPoint(1000, 2000);
    QTest::newRow("right and down") << QPoint(300, 150) << QPoint(1000, 2000) << QPoint(345, 165) << QPoint(1045, 2015);
    // (15, 30) + (−300, −150) gives (−285, −120), so the result is not clamped to the screen.
    QTest::newRow("left and up, past the screen's edge") << QPoint(300, 150) << QPoint(15, 30) << QPoint(0, 0)
                                                          << QPoint(-285, -120);
}

void tst_DragOrigin::moved()
{
    QFETCH(QPoint, origin);
    QFETCH(QPoint, position);
    QFETCH(QPoint, pointer);
    QFETCH(QPoint, expected);
    DragOrigin drag;
    drag.press(origin);
    QCOMPARE(drag.origin(), origin);
    QCOMPARE(drag.moved(position, pointer), expected);
}

void tst_DragOrigin::onlyLeftHeld()
{
    // Only the left button on its own counts; no button, the right button, or left together with
    // right all return false.
    QVERIFY(DragOrigin::onlyLeftHeld(Qt::LeftButton));
    QVERIFY(!DragOrigin::onlyLeftHeld(Qt::NoButton));
    QVERIFY(!DragOrigin::onlyLeftHeld(Qt::RightButton));
    QVERIFY(!DragOrigin::onlyLeftHeld(Qt::LeftButton | Qt::RightButton));
}

QTEST_GUILESS_MAIN(tst_DragOrigin)
#include "tst_dragorigin.moc"
