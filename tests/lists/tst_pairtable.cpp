// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "makelist.h"
#include "tests/filebytes.h"
#include "lists/pairlistfile.h"
#include "lists/pairtable.h"
#include "platform/textlines.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Keeps the literal's bytes exactly as written, with no byte order mark in front, so decode has to
// recognise the encoding from the bytes alone.
QByteArray utf8(const char *text) { return QByteArray(text); }
// Prefixes the UTF-8 byte order mark; the dialect rows expect "UTF-8" to be reported both with and
// without it.
QByteArray bom(const char *text) { return QByteArray("\xEF\xBB\xBF") + text; }

// Encodes text as UTF-16 by hand, starting with the byte order mark for the chosen order:
// little-endian when little is true, big-endian otherwise. Each QChar is written as one 16-bit
// unit. For example, 'a' (0x0061) becomes the bytes 61 00 in little-endian and 00 61 in
// big-endian.
QByteArray utf16(const QString &text, bool little)
{
    QByteArray out(little ? "\xFF\xFE" : "\xFE\xFF");
    for (QChar c : text) {
        const char16_t u = c.unicode();
        // Splits the code unit into its high and low bytes; each char cast keeps only the low 8
        // bits of its shift result.
        const char hi = char(u >> 8), lo = char(u & 0xFF);
        // The order of these two appends sets the byte order: little-endian writes the low byte
        // first.
        out += little ? lo : hi;
        out += little ? hi : lo;
    }
    return out;
}

}

// Exercises PairTable: decoding bytes from many spreadsheet dialects, labelled header rows, the
// writer's exact bytes, round trips through the list file format, and failures on unreadable
// paths.
class tst_PairTable : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void dialects_data();
    void dialects();
    void labelledHeaderRows();
    void writer();
    void roundTrip_data();
    void roundTrip();
    void unreadableFile();
};

// Each row gives raw file bytes and what decode should report. That means the pairs as "word *
// meaning" strings, the count of rejected rows, whether any row had non-empty cells past the
// second, whether the first row was taken as a title row, and the detected encoding name.
void tst_PairTable::dialects_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("pairs");
    QTest::addColumn<int>("badRows");
    QTest::addColumn<bool>("moreColumns");
    QTest::addColumn<bool>("headerRow");
    QTest::addColumn<QString>("encoding");

    // This is the expected result of every row that holds only apple and banana; the two cells of
    // a row come back joined by " * ".
    const QStringList two = {QStringLiteral("apple * تفاحة"), QStringLiteral("banana * موز")};

    QTest::newRow("Excel CSV UTF-8: BOM, CR LF") << bom("apple,تفاحة\r\nbanana,موز\r\n") << two << 0 << false
                                                << false << "UTF-8";
    QTest::newRow("LibreOffice: no BOM, LF, no last line end")
        << utf8("apple,تفاحة\nbanana,موز") << two << 0 << false << false << "UTF-8";
    // A lone CR must end a row just as LF and CR LF do.
    QTest::newRow("old Mac: lone CR") << utf8("apple,تفاحة\rbanana,موز\r") << two << 0 << false << false << "UTF-8";
    // Quoted cells keep their commas, and a doubled quote inside quotes becomes one quote. Spaces
    // are trimmed outside the quotes, and " pen " also comes back as "pen".
    QTest::newRow("quoted: separators, quotes, outer spaces")
        << utf8("\"ice, cream\",\"آيس كريم\"\r\n\"say \"\"hi\"\"\",قل مرحبا\r\n  \" pen \" , قلم \r\n")
        << QStringList{QStringLiteral("ice, cream * آيس كريم"), QStringLiteral("say \"hi\" * قل مرحبا"),
                       QStringLiteral("pen * قلم")}
        << 0 << false << false << "UTF-8";
    // The line break inside the quoted cell becomes a single space in the pair, and the two
    // physical lines still count as one row.
    QTest::newRow("quoted cell over two lines") << utf8("\"ice\r\ncream\",آيس كريم\r\nbanana,موز\r\n")
                                               << QStringList{QStringLiteral("ice cream * آيس كريم"),
                                                              QStringLiteral("banana * موز")}
                                               << 0 << false << false << "UTF-8";
    // The separator is chosen per file. Here it is the semicolon, so "1,5 kilo" stays one cell
    // even though the file also contains commas.
    QTest::newRow("semicolon, commas inside words")
        << bom("apple;تفاحة\r\n1,5 kilo;كيلو ونصف\r\n\"a;b\";أ ب\r\n")
        << QStringList{QStringLiteral("apple * تفاحة"), QStringLiteral("1,5 kilo * كيلو ونصف"),
                       QStringLiteral("a;b * أ ب")}
        << 0 << false << false << "UTF-8";
    // The tab is taken as the separator, so both the Latin comma and the Arabic comma stay inside
    // their cells.
    QTest::newRow("tab separated, commas inside words")
        << utf8("apple, red\tتفاحة، حمراء\nbanana\tموز\n")
        << QStringList{QStringLiteral("apple, red * تفاحة، حمراء"), QStringLiteral("banana * موز")} << 0 << false
        << false << "UTF-8";
    // The UTF-16 rows carry a byte order mark, and encoding must name the byte order that was
    // found.
    QTest::newRow("Excel Unicode text: UTF-16LE BOM, tabs")
        << utf16(QStringLiteral("apple\tتفاحة\r\nbanana\tموز\r\n"), true) << two << 0 << false << false
        << "UTF-16LE";
    QTest::newRow("UTF-16BE BOM, commas") << utf16(QStringLiteral("apple,تفاحة\nbanana,موز\n"), false) << two << 0
                                         << false << false << "UTF-16BE";
    // Windows-1256 bytes carry no mark; decode must tell them apart from UTF-8 and still give the
    // same two pairs.
    QTest::newRow("Windows-1256") << Cp1256::encode(QStringLiteral("apple,تفاحة\r\nbanana,موز\r\n")) << two << 0
                                  << false << false << "Windows-1256";
    // Every Arabic letter of the code page, hamza forms and tatweel included.
    QTest::newRow("Windows-1256, whole alphabet")
        << Cp1256::encode(QStringLiteral("abc,ءآأؤإئابةتثجحخدذرزسشصضطظعغـفقكلمنهوىيًٌٍَُِّْپچژکگ\r\n"))
        << QStringList{QStringLiteral("abc * ءآأؤإئابةتثجحخدذرزسشصضطظعغـفقكلمنهوىيًٌٍَُِّْپچژکگ")} << 0 << false << false
        << "Windows-1256";
    // A first row of column names is left out of the pairs and reported through headerRow.
    QTest::newRow("title row by name") << bom("English,Arabic\r\napple,تفاحة\r\nbanana,موز\r\n") << two << 0
                                      << false << true << "UTF-8";
    // The same holds for Arabic column names with semicolons as the separator.
    QTest::newRow("Arabic title row by name") << bom("الكلمة;المعنى\r\napple;تفاحة\r\nbanana;موز\r\n") << two << 0
                                             << false << true << "UTF-8";
    // Neither cell here is a known column name; the row label says the title row is recognised by
    // script instead.
    QTest::newRow("title row by script")
        << utf8("Unit 3 words,Unit 3 list\napple,تفاحة\nbanana,موز\n") << two << 0 << false << true << "UTF-8";
    // Two Latin cells in the first row do not make it a title row when the rows below are Latin
    // too, so both rows stay as pairs.
    QTest::newRow("synonyms: first row is a pair")
        << utf8("big,large\nsmall,little\n")
        << QStringList{QStringLiteral("big * large"), QStringLiteral("small * little")} << 0 << false << false
        << "UTF-8";
    // "lonely," has an empty meaning and is rejected, but that must not change how the first row
    // is judged: it still reads as a pair.
    QTest::newRow("a bad row below does not make the first a title")
        << utf8("apple,تفاحة\nlonely,\n") << QStringList{QStringLiteral("apple * تفاحة")} << 1 << false << false
        << "UTF-8";
    // A non-empty third column sets moreColumns; its cells are dropped and the rows are not
    // counted as bad.
    QTest::newRow("three columns: first two used")
        << utf8("apple,تفاحة,noun\nbanana,موز,noun\n") << two << 0 << true << false << "UTF-8";
    // Cells past the second that are empty leave moreColumns false.
    QTest::newRow("empty trailing columns are not more columns")
        << utf8("apple,تفاحة,,\nbanana,موز,,\n") << two << 0 << false << false << "UTF-8";
    // Rows with no text in any cell, ",," included, are neither pairs nor bad rows.
    QTest::newRow("blank rows are skipped, not bad")
        << utf8("\r\napple,تفاحة\r\n,,\r\n\r\nbanana,موز\r\n\r\n") << two << 0 << false << false << "UTF-8";
    // The five rejected rows are "lonely", ",موز", "grape,", "star,a*b" and the row with the
    // unclosed quote. The banana row after that quote must still be read as a pair.
    QTest::newRow("bad rows: lone word, empty word, star in meaning, unclosed quote")
        << utf8("apple,تفاحة\r\nlonely\r\n,موز\r\ngrape,\r\nstar,a*b\r\n\"open,x\r\nbanana,موز\r\n") << two << 5
        << false << false << "UTF-8";
    // Text between a closing quote and the next separator rejects the whole row, and the rows
    // after it are read normally.
    QTest::newRow("bad row: text after a closing quote")
        << utf8("apple,تفاحة\n\"ok\"junk,موز\nbanana,موز\n") << two << 1 << false << false << "UTF-8";
    // Empty input gives no pairs and no bad rows; its encoding is left unchecked below.
    QTest::newRow("empty file") << QByteArray() << QStringList() << 0 << false << false << "UTF-8";
}

void tst_PairTable::dialects()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, pairs);
    QFETCH(int, badRows);
    QFETCH(bool, moreColumns);
    QFETCH(bool, headerRow);
    QFETCH(QString, encoding);

    // The second argument is used as the subject whenever the bytes carry no labelled header rows.
    const PairTable::ReadResult result = PairTable::decode(bytes, QStringLiteral("lesson"));
    QCOMPARE(result.list.pairs, pairs);
    QCOMPARE(result.badRows, badRows);
    QCOMPARE(result.moreColumns, moreColumns);
    QCOMPARE(result.headerRow, headerRow);
    // An empty array offers nothing to detect an encoding from, so the reported name is compared
    // only for non-empty input.
    if (!bytes.isEmpty())
        QCOMPARE(result.encoding, encoding);
    // A table without header rows: the file's name is the subject, and the
    // name field is not empty, so the written list reads back with its count.
    QCOMPARE(result.list.header[PairList::Name], QStringLiteral("-"));
    QCOMPARE(result.list.header[PairList::Subject], QStringLiteral("lesson"));
    QCOMPARE(result.list.duration, 0);
}

// Labels match whatever their case ("name", "Subject"), and a quoted value keeps the separator
// inside it. After the labels, the English;Arabic row is taken as the title row and left out of
// the pairs.
void tst_PairTable::labelledHeaderRows()
{
    const QByteArray bytes = bom("name;Fruit words\r\nSubject;\"English; Year 5\"\r\nYear;2014\r\nDuration;none\r\n"
                                 "English;Arabic\r\napple;تفاحة\r\n");
    // The name passed here should not appear anywhere, because the file labels its own subject.
    const PairTable::ReadResult result = PairTable::decode(bytes, QStringLiteral("ignored"));
    QCOMPARE(result.list.header[0], QStringLiteral("Fruit words"));
    QCOMPARE(result.list.header[1], QStringLiteral("English; Year 5"));
    QCOMPARE(result.list.header[2], QStringLiteral("2014"));
    QCOMPARE(result.list.duration, 3);
    QCOMPARE(result.list.pairs, QStringList{QStringLiteral("apple * تفاحة")});
    QCOMPARE(result.badRows, 0);

    // Three of the four labels are a list that happens to hold such words.
    const PairTable::ReadResult words = PairTable::decode(utf8("name,اسم\nsubject,مادة\nyear,سنة\n"), QString());
    QCOMPARE(words.list.pairs.size(), 3);
    // The name slot keeps its placeholder, so none of the three rows was taken as a label.
    QCOMPARE(words.list.header[0], QStringLiteral("-"));
}

// The expected bytes start with a UTF-8 byte order mark and end every line with CR LF. Four
// labelled rows and an English,Arabic title row come before the pairs. A field is quoted when it
// holds the separator, a quote or a leading space, and quotes inside it are doubled.
void tst_PairTable::writer()
{
    const PairList list = makeList(QStringLiteral("Fruit, words"), QStringLiteral("say \"hi\""),
                                   QStringLiteral(" 2014"), 1,
                                   {QStringLiteral("apple * تفاحة"), QStringLiteral("a, b * أ، ب")});
    QCOMPARE(PairTable::encode(list),
             bom("Name,\"Fruit, words\"\r\nSubject,\"say \"\"hi\"\"\"\r\nYear,\" 2014\"\r\nDuration,60\r\n"
                 "English,Arabic\r\napple,تفاحة\r\n\"a, b\",أ، ب\r\n"));
    // With a tab separator, "Fruit, words" and "a, b" lose their quotes because a comma is no
    // longer special. The field with quotes and the field with a leading space stay quoted.
    QCOMPARE(PairTable::encode(list, u'\t'),
             bom("Name\tFruit, words\r\nSubject\t\"say \"\"hi\"\"\"\r\nYear\t\" 2014\"\r\nDuration\t60\r\n"
                 "English\tArabic\r\napple\tتفاحة\r\na, b\tأ، ب\r\n"));
}

// Each list goes through both .csv and .tsv. The later rows cover quoting in header and pair
// fields, a list without a duration line, and empty header fields with no pairs.
void tst_PairTable::roundTrip_data()
{
    QTest::addColumn<PairList>("list");
    QTest::addColumn<QString>("extension");

    const PairList fruit = makeList(QStringLiteral("Fruit words"), QStringLiteral("English"), QStringLiteral("2014"), 1,
                                    {QStringLiteral("apple * تفاحة"), QStringLiteral("banana * موز"),
                                     QStringLiteral("grape * عنب"), QStringLiteral("lemon * ليمون")});
    QTest::newRow("example list, csv") << fruit << ".csv";
    QTest::newRow("example list, tsv") << fruit << ".tsv";
    PairList awkward = makeList(QStringLiteral("Unit 4, part \"B\""), QStringLiteral("صف; خامس"),
                                QStringLiteral("-"), 3,
                                {QStringLiteral("ice, cream * آيس كريم"), QStringLiteral("x*y * س"),
                                 QStringLiteral("tab;semi * فاصلة، منقوطة"), QStringLiteral("\"quote\" * اقتباس")});
    QTest::newRow("separators and quotes in fields") << awkward << ".csv";
    QTest::newRow("separators and quotes in fields, tsv") << awkward << ".tsv";
    PairList noDuration = fruit;
    noDuration.duration = PairList::noDuration;
    QTest::newRow("no duration line") << noDuration << ".csv";
    QTest::newRow("empty header fields, no pairs")
        << makeList(QString(), QString(), QString(), 2, {}) << ".csv";
}

// The list is first written and read back as a list file, so the comparison starts from what that
// format keeps. After a trip through a table in the given format it is written again, and the two
// list files must match byte for byte.
void tst_PairTable::roundTrip()
{
    QFETCH(PairList, list);
    QFETCH(QString, extension);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString zelm = dir.filePath(QStringLiteral("list.zelm"));
    const QString table = dir.filePath(QStringLiteral("list") + extension);
    const QString back = dir.filePath(QStringLiteral("back.zelm"));

    QVERIFY(PairListFile::write(list, zelm));
    PairList read;
    QVERIFY(PairListFile::read(zelm, false, read));
    QVERIFY(PairTable::write(read, table));
    PairTable::ReadResult result;
    QVERIFY(PairTable::read(table, result));
    QCOMPARE(result.badRows, 0);
    // The separator found on reading must be the one the extension calls for, so .csv and .tsv
    // each round-trip with their own separator.
    QCOMPARE(result.separator, PairTable::separatorForPath(table));
    QVERIFY(PairListFile::write(result.list, back));
    QCOMPARE(readBytes(back), readBytes(zelm));
}

// A missing file, a folder and a path under a folder that does not exist must each make read or
// write return false; for the missing file the error text is filled in.
void tst_PairTable::unreadableFile()
{
    QTemporaryDir dir;
    PairTable::ReadResult result;
    QString error;
    QVERIFY(!PairTable::read(dir.filePath(QStringLiteral("missing.csv")), result, &error));
    QVERIFY(!error.isEmpty());
    // Reading a directory path must fail rather than return an empty list.
    QVERIFY(!PairTable::read(dir.path(), result, &error));
    QVERIFY(!PairTable::write(PairList(), dir.filePath(QStringLiteral("no/such/folder.csv")), &error));
    // The base name without its extension is the subject of a plain table.
    QVERIFY(writeBytes(dir.filePath(QStringLiteral("Unit 5.tsv")), "a\tb\n"));
    QVERIFY(PairTable::read(dir.filePath(QStringLiteral("Unit 5.tsv")), result));
    QCOMPARE(result.list.header[PairList::Subject], QStringLiteral("Unit 5"));
}

QTEST_GUILESS_MAIN(tst_PairTable)
#include "tst_pairtable.moc"
