// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/filebytes.h"
#include "app/commandline.h"
#include "app/zoom.h"

#include <QTemporaryDir>
#include <QtTest>

#include <vector>

namespace {

// Calls `parse` as main() would, with "zelm" and `args` as its arguments.
template<typename Parse>
auto withArguments(const QStringList &args, Parse parse)
{
    // bytes owns the encoded arguments for the whole call, because argv only points into its
    // buffers. "zelm" fills argv[0], so argc counts it: two arguments give argc 3.
    QList<QByteArray> bytes{"zelm"};
    // Each argument goes through the local 8-bit encoding, the form main() receives it in.
    for (const QString &a : args)
        bytes << a.toLocal8Bit();
    // The pointers come from QByteArray::data() on non-const entries, so they are writable as
    // main()'s argv is; bytes is not changed after this point.
    std::vector<char *> argv;
    for (QByteArray &b : bytes)
        argv.push_back(b.data());
    // The array ends with a null pointer, as argv[argc] does in a real main(); the count passed
    // below leaves it out.
    argv.push_back(nullptr);
    // The count comes from bytes, not argv, so the closing null is not counted: {"--fit"} gives
    // argc 2 over an argv of three entries.
    return parse(int(bytes.size()), argv.data());
}

// An exit code means the command line was handled in the terminal; an empty optional means the
// window should open.
std::optional<int> run(const QStringList &args)
{
    return withArguments(args, CommandLine::run);
}

// Empty when no zoom is asked for and also when the value is rejected, as the "wrong" row of
// zoomForTheWindow shows.
std::optional<int> zoomOf(const QStringList &args)
{
    return withArguments(args, CommandLine::zoom);
}

// Gives the list file and the records location the window is to open with.
CommandLine::WindowOptions windowOptionsOf(const QStringList &args)
{
    return withArguments(args, CommandLine::windowOptions);
}

// The example list of four pairs, as the program writes it.
const QByteArray fruitFile = QByteArray::fromHex(
    "4672756974207765726473" "0d0a" "456e676c697368" "0d0a" "32303134" "0d0a" "31" "0d0a"
    "6170706c65202a20ca dd c7 cd c9" "0d0a" "62616e616e61202a20e3 e6 d2" "0d0a"
    "6772617065202a20da e4 c8" "0d0a" "6c656d6f6e202a20e1 ed e3 e6 e4" "0d0a");

}

// Each test that has a _data slot runs once per row, and QFETCH reads that row's columns by name.
class tst_CommandLine : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void notForTheCommandLine_data();
    void notForTheCommandLine();
    void convertRoundTrip_data();
    void convertRoundTrip();
    void refused_data();
    void refused();
    void worksheet();
    void zoomForTheWindow_data();
    void zoomForTheWindow();
    void helpAndVersion_data();
    void helpAndVersion();
    void listAndRecords_data();
    void listAndRecords();
};

// The rows cover --records given as a separate value and joined with "=". A file after --zoom's
// value or after Qt's -platform value still counts as the list, and of two files the first wins.
void tst_CommandLine::listAndRecords_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("records");
    QTest::newRow("nothing") << QStringList() << QString() << QString();
    QTest::newRow("a list") << QStringList{"lesson 3.zelm"} << "lesson 3.zelm" << QString();
    QTest::newRow("records") << QStringList{"--records", "postgresql://t@school/zelm"} << QString()
                             << "postgresql://t@school/zelm";
    QTest::newRow("joined") << QStringList{"--records=/srv/records.sqlite", "a.zelm"} << "a.zelm"
                            << "/srv/records.sqlite";
    QTest::newRow("zoom's value is no list") << QStringList{"--zoom", "150", "b.zelm"} << "b.zelm" << QString();
    QTest::newRow("Qt's options are no list") << QStringList{"-platform", "offscreen", "c.zelm"} << "c.zelm" << QString();
    QTest::newRow("the first list counts") << QStringList{"d.zelm", "e.zelm"} << "d.zelm" << QString();
}

void tst_CommandLine::listAndRecords()
{
    QFETCH(QStringList, args);
    QFETCH(QString, list);
    QFETCH(QString, records);
    // A list or a records location opens the window: nothing for the terminal.
    QVERIFY(!run(args).has_value());
    // The arguments are parsed a second time from scratch, so windowOptions must give its result
    // without run having been called first.
    const CommandLine::WindowOptions options = windowOptionsOf(args);
    QCOMPARE(options.list, list);
    QCOMPARE(options.records, records);
}

// None of these rows asks for terminal work: a Qt option, a file, a zoom and --fit are all for the
// window.
void tst_CommandLine::notForTheCommandLine_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("no arguments") << QStringList();
    QTest::newRow("a Qt option") << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen")};
    QTest::newRow("a file") << QStringList{QStringLiteral("list.zelm")};
    QTest::newRow("a zoom") << QStringList{QStringLiteral("--zoom"), QStringLiteral("150")};
    QTest::newRow("fit") << QStringList{QStringLiteral("--fit")};
}

void tst_CommandLine::notForTheCommandLine()
{
    QFETCH(QStringList, args);
    // An empty result lets the caller go on and start the window.
    QVERIFY(!run(args).has_value());
}

void tst_CommandLine::convertRoundTrip_data()
{
    // The extension of the table name chooses the format; the upper-case row requires that the
    // match ignore case.
    QTest::addColumn<QString>("table");
    QTest::newRow("csv") << "list.csv";
    QTest::newRow("tsv") << "list.tsv";
    QTest::newRow("upper-case extension") << "LIST.CSV";
}

// Converts the example list to a table and back again, then requires the result to match the
// original byte for byte, so neither direction may lose or change anything, line endings included.
void tst_CommandLine::convertRoundTrip()
{
    QFETCH(QString, table);
    // QTemporaryDir removes the folder and everything written in it when the test returns.
    QTemporaryDir dir;
    const QString zelm = dir.filePath(QStringLiteral("fruit.zelm"));
    QVERIFY(writeBytes(zelm, fruitFile));
    QCOMPARE(run({QStringLiteral("--convert"), zelm, dir.filePath(table)}), std::optional<int>(0));
    // The table must begin with exactly these bytes, followed by the first header name.
    QVERIFY(readBytes(dir.filePath(table)).startsWith("\xEF\xBB\xBFName"));
    QCOMPARE(run({QStringLiteral("--convert"), dir.filePath(table), dir.filePath(QStringLiteral("back.zelm"))}),
             std::optional<int>(0));
    QCOMPARE(readBytes(dir.filePath(QStringLiteral("back.zelm"))), fruitFile);
}

// Misuse of the arguments gives 2: a wrong number of paths, an unknown output type or a bad zoom.
// Failures met while working give 1: an unknown or missing input, or an output folder that is not
// there.
void tst_CommandLine::refused_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    // refused() rewrites the IN/ and OUT/ prefixes to the temporary folder before running.
    QTest::newRow("one path") << QStringList{QStringLiteral("--convert"), QStringLiteral("IN/fruit.zelm")} << 2;
    QTest::newRow("three paths") << QStringList{QStringLiteral("--convert"), QStringLiteral("IN/fruit.zelm"),
                                                QStringLiteral("OUT/a.csv"), QStringLiteral("OUT/b.csv")}
                                 << 2;
    QTest::newRow("unknown output") << QStringList{QStringLiteral("--convert"), QStringLiteral("IN/fruit.zelm"),
                                                   QStringLiteral("OUT/out.xlsx")}
                                    << 2;
    // fruit.txt holds the valid example list, so this row fails on the extension alone and not on
    // the content.
    QTest::newRow("unknown input") << QStringList{QStringLiteral("--convert"), QStringLiteral("IN/fruit.txt"),
                                                  QStringLiteral("OUT/out.csv")}
                                   << 1;
    QTest::newRow("missing input") << QStringList{QStringLiteral("--convert"), QStringLiteral("IN/none.csv"),
                                                  QStringLiteral("OUT/out.zelm")}
                                   << 1;
    QTest::newRow("zoom without a value") << QStringList{QStringLiteral("--zoom")} << 2;
    QTest::newRow("zoom not a number") << QStringList{QStringLiteral("--zoom"), QStringLiteral("big")} << 2;
    // 49 is one below 50, the smallest zoom accepted in zoomForTheWindow.
    QTest::newRow("zoom too small") << QStringList{QStringLiteral("--zoom"), QStringLiteral("49")} << 2;
    // 401 is one above the largest accepted, 400, and this row also checks the joined form.
    QTest::newRow("zoom too large") << QStringList{QStringLiteral("--zoom=401")} << 2;
    QTest::newRow("zoom of nought") << QStringList{QStringLiteral("--zoom"), QStringLiteral("0")} << 2;
    QTest::newRow("folder not there") << QStringList{QStringLiteral("--convert"), QStringLiteral("IN/fruit.zelm"),
                                                     QStringLiteral("OUT/no/such/out.csv")}
                                      << 1;
}

// Both inputs are written before each row, so a refusal can be told apart from a missing input.
void tst_CommandLine::refused()
{
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QTemporaryDir dir;
    QVERIFY(writeBytes(dir.filePath(QStringLiteral("fruit.zelm")), fruitFile));
    QVERIFY(writeBytes(dir.filePath(QStringLiteral("fruit.txt")), fruitFile));
    // The reference lets each argument be edited in place, and QString::replace returns the same
    // string, so the chained call applies both rewrites to it.
    for (QString &a : args)
        a.replace(QLatin1String("IN/"), dir.path() + u'/').replace(QLatin1String("OUT/"), dir.path() + u'/');
    // The exit code must match the row exactly, and an empty result (opening the window) also
    // fails.
    QCOMPARE(run(args), std::optional<int>(code));
    // Nothing is written beside the two inputs.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

// --english may follow the two paths. The output is recognised by its PDF header, and a missing
// input gives 1.
void tst_CommandLine::worksheet()
{
    QTemporaryDir dir;
    const QString zelm = dir.filePath(QStringLiteral("fruit.zelm"));
    QVERIFY(writeBytes(zelm, fruitFile));
    const QString pdf = dir.filePath(QStringLiteral("fruit.pdf"));
    QCOMPARE(run({QStringLiteral("--worksheet"), zelm, pdf, QStringLiteral("--english")}), std::optional<int>(0));
    // "%PDF" is how every PDF file begins.
    QVERIFY(readBytes(pdf).startsWith("%PDF"));
    QCOMPARE(run({QStringLiteral("--worksheet"), dir.filePath(QStringLiteral("none.zelm")), pdf}),
             std::optional<int>(1));
}

void tst_CommandLine::zoomForTheWindow_data()
{
    QTest::addColumn<QStringList>("args");
    // The int column cannot hold an empty optional, so zoomForTheWindow turns -1 into one.
    QTest::addColumn<int>("zoom"); // -1: none asked for
    QTest::newRow("nothing") << QStringList() << -1;
    QTest::newRow("percent") << QStringList{QStringLiteral("--zoom"), QStringLiteral("150")} << 150;
    // A trailing percent sign is accepted and dropped.
    QTest::newRow("with a sign") << QStringList{QStringLiteral("--zoom"), QStringLiteral("125%")} << 125;
    QTest::newRow("joined") << QStringList{QStringLiteral("--zoom=200")} << 200;
    QTest::newRow("smallest") << QStringList{QStringLiteral("--zoom"), QStringLiteral("50")} << 50;
    QTest::newRow("largest") << QStringList{QStringLiteral("--zoom"), QStringLiteral("400")} << 400;
    // --fit yields Zoom::fitToScreen rather than a percentage.
    QTest::newRow("fit") << QStringList{QStringLiteral("--fit")} << Zoom::fitToScreen;
    // When options conflict the later one replaces the earlier, so --fit followed by --zoom 125
    // gives 125.
    QTest::newRow("last one counts") << QStringList{QStringLiteral("--fit"), QStringLiteral("--zoom"), QStringLiteral("125")}
                                     << 125;
    QTest::newRow("among Qt's options") << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"),
                                                       QStringLiteral("--fit")}
                                        << Zoom::fitToScreen;
    // For the window a bad value gives no zoom, while run refuses the same arguments with code 2.
    QTest::newRow("wrong") << QStringList{QStringLiteral("--zoom"), QStringLiteral("big")} << -1;
}

void tst_CommandLine::zoomForTheWindow()
{
    QFETCH(QStringList, args);
    QFETCH(int, zoom);
    // A row of -1 expects an empty optional; any other row expects exactly that zoom.
    QCOMPARE(zoomOf(args), zoom < 0 ? std::optional<int>() : std::optional<int>(zoom));
}

void tst_CommandLine::helpAndVersion_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("help") << QStringList{QStringLiteral("--help")};
    QTest::newRow("short help") << QStringList{QStringLiteral("-h")};
    QTest::newRow("version") << QStringList{QStringLiteral("--version")};
    // Without --help, a zoom of 9 is below the smallest accepted and would give 2; help is handled
    // first.
    QTest::newRow("help wins over a wrong zoom") << QStringList{QStringLiteral("--zoom"), QStringLiteral("9"), QStringLiteral("--help")};
    // --convert with no paths would otherwise give 2.
    QTest::newRow("help after a command") << QStringList{QStringLiteral("--convert"), QStringLiteral("--help")};
}

void tst_CommandLine::helpAndVersion()
{
    QFETCH(QStringList, args);
    // Help and version print and then exit with 0 in every row.
    QCOMPARE(run(args), std::optional<int>(0));
}

QTEST_MAIN(tst_CommandLine)
#include "tst_commandline.moc"
