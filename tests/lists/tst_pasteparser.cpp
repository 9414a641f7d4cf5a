// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lists/pasteparser.h"

#include <QtTest>

// Checks how PasteParser turns pasted text into pairs and how it decides whether text holds pairs
// at all.
class tst_PasteParser : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void parse_data();
    void parse();
    void holdsPairs_data();
    void holdsPairs();
};

// Each row gives the pasted text, the expected "word * meaning" pairs, the count of rejected lines
// and whether any line had more than two columns.
void tst_PasteParser::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("pairs");
    QTest::addColumn<int>("badLines");
    QTest::addColumn<bool>("moreColumns");

    const QStringList two = {QStringLiteral("apple * تفاحة"), QStringLiteral("banana * موز")};
    QTest::newRow("spreadsheet columns") << QStringLiteral("apple\tتفاحة\nbanana\tموز\n") << two << 0 << false;
    // Cells are trimmed on both sides, CR LF ends a line, and the last line needs no line end.
    QTest::newRow("document table, CR LF, spaces") << QStringLiteral(" apple \t تفاحة \r\nbanana\tموز") << two << 0
                                                   << false;
    // A quoted cell across two lines becomes one cell with a space in place of the break.
    QTest::newRow("spreadsheet cell with a line break")
        << QStringLiteral("\"ice\ncream\"\tآيس كريم\nbanana\tموز\n")
        << QStringList{QStringLiteral("ice cream * آيس كريم"), QStringLiteral("banana * موز")} << 0 << false;
    QTest::newRow("three columns") << QStringLiteral("apple\tتفاحة\tnoun\nbanana\tموز\tnoun") << two << 0 << true;
    // A first line of column titles is dropped and not counted as a bad line.
    QTest::newRow("column titles are left out") << QStringLiteral("English\tArabic\napple\tتفاحة\nbanana\tموز")
                                                << two << 0 << false;
    // The line "lonely" with an empty second cell is counted as bad.
    QTest::newRow("one column cut from a row") << QStringLiteral("apple\tتفاحة\nlonely\t\nbanana\tموز") << two << 1
                                               << false;
    // Lines without tabs are split at a star; spaces around the star are optional and the empty
    // line is skipped.
    QTest::newRow("star lines") << QStringLiteral("apple * تفاحة\n\nbanana*موز\n") << two << 0 << false;
    // Only the last star splits the line, so "x*y" stays the word.
    QTest::newRow("star lines split at the last star")
        << QStringLiteral("x*y * س\r\n") << QStringList{QStringLiteral("x*y * س")} << 0 << false;
    // The three bad lines are "no star here", " * موز" with its empty word, and "word *" with its
    // empty meaning.
    QTest::newRow("star lines with bad lines")
        << QStringLiteral("apple * تفاحة\nno star here\n * موز\nbanana * موز\nword *")
        << two << 3 << false;
}

void tst_PasteParser::parse()
{
    QFETCH(QString, text);
    QFETCH(QStringList, pairs);
    QFETCH(int, badLines);
    QFETCH(bool, moreColumns);
    const PasteParser::Result result = PasteParser::parse(text);
    QCOMPARE(result.pairs, pairs);
    QCOMPARE(result.badLines, badLines);
    QCOMPARE(result.moreColumns, moreColumns);
}

// A single line without a tab or a star is not taken as pairs, even with spaces in it; a tab, a
// star line or a second line is enough.
void tst_PasteParser::holdsPairs_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("pairs");
    QTest::newRow("a word") << QStringLiteral("apple") << false;
    QTest::newRow("words with spaces") << QStringLiteral("ice cream") << false;
    QTest::newRow("tab") << QStringLiteral("apple\tتفاحة") << true;
    QTest::newRow("two lines") << QStringLiteral("apple\nbanana") << true;
    QTest::newRow("star line") << QStringLiteral("apple * تفاحة") << true;
}

void tst_PasteParser::holdsPairs()
{
    QFETCH(QString, text);
    QFETCH(bool, pairs);
    QCOMPARE(PasteParser::holdsPairs(text), pairs);
}

QTEST_GUILESS_MAIN(tst_PasteParser)
#include "tst_pasteparser.moc"
