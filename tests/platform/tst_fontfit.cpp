// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/fontfit.h"

#include <QGuiApplication>
#include <QTest>

// Checks FontFit::shrink's stepping rules with a fits test that depends only on point size, and
// checks that FontFit::Cache reuses a fitting.
class tst_FontFit : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void shrink_data();
    void shrink();
    void cacheMeasuresOncePerTextAndBox();
};

void tst_FontFit::shrink_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("points");
    QTest::addColumn<double>("smallest");
    QTest::addColumn<double>("fitsAt"); // the largest size that fits
    QTest::addColumn<double>("expected");

    // Each row shrinks from start by its factor and points until a size fits, and never takes a
    // step below smallest.
    QTest::newRow("fits at once") << 12.0 << 1.0 << 0.5 << 6.0 << 20.0 << 12.0;
    QTest::newRow("points") << 12.0 << 1.0 << 0.5 << 6.0 << 10.2 << 10.0;
    // With factor steps, 10 × 0.9 = 9 is still too big, and 9 × 0.9 = 8.1 fits under 8.5.
    QTest::newRow("factor") << 10.0 << 0.9 << 0.0 << 6.0 << 8.5 << 8.1;
    // Half-point steps reach exactly 8 and stop there, because 7.5 would fall below the smallest.
    QTest::newRow("never below the smallest") << 12.0 << 1.0 << 0.5 << 8.0 << 1.0 << 8.0;
    // 7.29 × 0.9 = 6.561 is below 7, so that step is skipped and 7.29 stays instead of being
    // clamped to 7.
    QTest::newRow("factor stops above the smallest") << 10.0 << 0.9 << 0.0 << 7.0 << 1.0 << 7.29;
    // Factor 1 with no points leaves the size unchanged, so the loop ends instead of repeating.
    QTest::newRow("a step that does not shrink ends") << 12.0 << 1.0 << 0.0 << 6.0 << 1.0 << 12.0;
}

void tst_FontFit::shrink()
{
    QFETCH(double, start);
    QFETCH(double, factor);
    QFETCH(double, points);
    QFETCH(double, smallest);
    QFETCH(double, fitsAt);
    QFETCH(double, expected);
    QFont font;
    font.setPointSizeF(start);
    const QFont f = FontFit::shrink(font, {factor, points, smallest},
                                    [fitsAt](const QFont &f) { return f.pointSizeF() <= fitsAt + 1e-9; });
    // Sizes are compared to hundredths for the same rounding reason.
    QCOMPARE(qRound(f.pointSizeF() * 100), qRound(expected * 100));
}

// A long text in an unchanged box is measured once, not at every paint.
void tst_FontFit::cacheMeasuresOncePerTextAndBox()
{
    FontFit::Cache cache;
    QFont font;
    font.setPointSizeF(12);
    int measured = 0;
    const auto fits = [&measured](const QFont &f) {
        ++measured;
        return f.pointSizeF() <= 9;
    };
    const QString text(500, QLatin1Char('x'));
    for (int paint = 0; paint < 5; ++paint)
        QCOMPARE(cache.fitted(text, QSize(100, 20), font, {}, fits).pointSizeF(), 9.0);
    QCOMPARE(cache.fittings(), 1);
    // Seven measures from 12 down to 9 mean the default parameters step down by half a point.
    QCOMPARE(measured, 7); // 12, 11.5, ..., 9
    cache.fitted(text, QSize(120, 20), font, {}, fits);
    cache.fitted(QStringLiteral("short"), QSize(100, 20), font, {}, fits);
    // A wider box and a different text each force a new fitting, which makes three in all.
    QCOMPARE(cache.fittings(), 3);
}

QTEST_MAIN(tst_FontFit)
#include "tst_fontfit.moc"
