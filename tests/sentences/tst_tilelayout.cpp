// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sentences/tilelayout.h"

#include "platform/fonts.h"
#include "platform/twips.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QTest>

// The tray and template tile of the sentence window.
namespace {
// The template tile and the tray, converted by Twips; the template's left edge is negative, and
// laid tiles must start right of its right edge.
const QRect model = Twips::rect(-150, 105, 180, 420);
const QSize tray = Twips::rect(0, 0, 11910, 795).size();
}

class tst_TileLayout : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void lay_data();
    void lay();
};

void tst_TileLayout::lay_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<int>("rows");        // rows the tiles take; 0: any
    QTest::addColumn<bool>("fullFont");   // drawn at the template's own size

    QTest::newRow("two words") << QStringList{"He", "is"} << 1 << true;
    QTest::newRow("a sentence") << QString("My brother is a teacher at the school .").split(' ') << 1 << true;
    QTest::newRow("Arabic") << QString::fromUtf8("ذهب الولد إلى المدرسة في الصباح .").split(' ') << 1 << true;
    QTest::newRow("long words shrink")
        << QString("internationalisation responsibilities characteristically incomprehensibilities "
                   "disproportionately").split(' ') << 0 << false;
    QTest::newRow("twenty-four words wrap")
        << QString("one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen "
                   "sixteen seventeen eighteen nineteen twenty twentyone twentytwo twentythree twentyfour").split(' ')
        << 0 << false;
    QTest::newRow("one word far wider than the tray") << QStringList{QString(200, QChar(u'm')), "x"} << 0 << false;
}

void tst_TileLayout::lay()
{
    QFETCH(QStringList, words);
    QFETCH(int, rows);
    QFETCH(bool, fullFont);
    const QFont base = Fonts::friendly(14.25); // the window's word font
    // Padding is the part of the template's width not taken by a star's advance in the base font;
    // it is passed to lay.
    const int padding = model.width() - QFontMetrics(base).horizontalAdvance(QStringLiteral("*"));
    const TileLayout::Row row = TileLayout::lay(words, base, model, padding, tray);

    QCOMPARE(row.places.size(), words.size());
    // The font may shrink to no less than smallestFont, with 0.01 allowed for rounding, and never
    // grow past the base size; fullFont says whether it must stay at the base size.
    QVERIFY(row.font.pointSizeF() >= TileLayout::smallestFont - 0.01);
    QVERIFY(row.font.pointSizeF() <= base.pointSizeF());
    QCOMPARE(qFuzzyCompare(row.font.pointSizeF(), base.pointSizeF()), fullFont);
    QSet<int> tops;
    for (int j = 0; j < row.places.size(); ++j) {
        const QRect &r = row.places.at(j);
        // Every tile lies in the tray, right of the template, and can be reached.
        QVERIFY2(r.left() > model.right() && r.right() < tray.width() && r.top() >= 0 && r.bottom() < tray.height(),
                 qPrintable(QStringLiteral("tile %1 outside the tray").arg(j)));
        QVERIFY(r.width() > 0 && r.height() > 0);
        for (int k = 0; k < j; ++k)
            QVERIFY2(!r.intersects(row.places.at(k)), qPrintable(QStringLiteral("tiles %1 and %2 overlap").arg(k).arg(j)));
        tops.insert(r.top());
    }
    // Distinct top edges count the rows; a rows value of 0 leaves the row count unchecked.
    if (rows > 0)
        QCOMPARE(int(tops.size()), rows);
}

// QTEST_MAIN rather than the GUI-less form, since font metrics need a GUI application.
QTEST_MAIN(tst_TileLayout)
#include "tst_tilelayout.moc"
