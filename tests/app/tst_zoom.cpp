// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/zoom.h"

#include <QtTest>

// Data-driven QtTest cases for the zoom helpers. The rows of each _data slot reach the slot of the
// same name through QFETCH.
class tst_Zoom : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fitFactor_data();
    void fitFactor();
    void factor_data();
    void factor();
    void captions();
};

void tst_Zoom::fitFactor_data()
{
    QTest::addColumn<QSize>("available");
    QTest::addColumn<double>("factor");
    // The height limits a wide screen, the width a tall one.
    QTest::newRow("projector 1920x1080") << QSize(1920, 1080) << 1.53;
    // A 40-pixel task bar leaves 1040 rows. 1040 / 703 = 1.479 is cut to 1.47 rather than rounded
    // to 1.48, so the scaled window still fits.
    QTest::newRow("with a task bar") << QSize(1920, 1040) << 1.47;
    QTest::newRow("laptop 1280x800") << QSize(1280, 800) << 1.13;
    // In portrait the width limits: 1080 / 933 = 1.157, which gives 1.15.
    QTest::newRow("portrait 1080x1920") << QSize(1080, 1920) << 1.15;
    QTest::newRow("exactly the window") << QSize(933, 703) << 1.0;
    QTest::newRow("4K") << QSize(3840, 2160) << 3.07;
    // 800 / 933 = 0.857 and 600 / 703 = 0.853. The smaller one, from the height, wins and gives
    // 0.85.
    QTest::newRow("small screen shrinks") << QSize(800, 600) << 0.85;
    // 320 / 933 = 0.34 is below the floor, so the expected value is the 0.5 limit.
    QTest::newRow("tiny screen stops at half") << QSize(320, 240) << 0.5;
    QTest::newRow("huge screen stops at four") << QSize(8000, 6000) << 4.0;
    // A default, invalid QSize expects the natural size 1.0.
    QTest::newRow("no screen") << QSize() << 1.0;
}

void tst_Zoom::fitFactor()
{
    QFETCH(QSize, available);
    QFETCH(double, factor);
    const double fit = Zoom::fitFactor(available);
    QCOMPARE(fit, factor);
    // Whatever was asked, the window never comes out larger than the space.
    if (available.isValid() && fit > 0.5 && fit < 4.0) {
        // The scaled size is rounded up, since a window cannot be part of a pixel wide.
        QVERIFY(qCeil(Zoom::mainWindow.width() * fit) <= available.width());
        QVERIFY(qCeil(Zoom::mainWindow.height() * fit) <= available.height());
    }
}

void tst_Zoom::factor_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<double>("factor");
    QTest::newRow("100") << 100 << 1.0;
    QTest::newRow("125") << 125 << 1.25;
    QTest::newRow("200") << 200 << 2.0;
    // factor() is given 1920 x 1080 below, so the fit choice must equal the projector row's 1.53.
    QTest::newRow("fit") << Zoom::fitToScreen << 1.53;
    QTest::newRow("out of range is the natural size") << 1000 << 1.0;
    QTest::newRow("negative is the natural size") << -150 << 1.0;
}

void tst_Zoom::factor()
{
    QFETCH(int, zoom);
    QFETCH(double, factor);
    QCOMPARE(Zoom::factor(zoom, QSize(1920, 1080)), factor);
}

void tst_Zoom::captions()
{
    // The choices are listed in menu order and end with the fit entry.
    QCOMPARE(Zoom::choices(), (QList<int>{100, 125, 150, 200, Zoom::fitToScreen}));
    for (const int zoom : Zoom::choices())
        QVERIFY(Zoom::acceptable(zoom));
    QCOMPARE(Zoom::caption(150, true), QStringLiteral("150 %"));
    QCOMPARE(Zoom::caption(150, false), QStringLiteral("150 %"));
    // The second argument picks the language: true gives the English caption and false the Arabic
    // one. A percentage reads the same in both.
    QCOMPARE(Zoom::caption(Zoom::fitToScreen, true), QStringLiteral("Fit to screen"));
    QCOMPARE(Zoom::caption(Zoom::fitToScreen, false), QStringLiteral("على قدر الشاشة"));
}

QTEST_GUILESS_MAIN(tst_Zoom)
#include "tst_zoom.moc"
