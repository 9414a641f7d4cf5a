// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "makelist.h"
#include "tests/filebytes.h"
#include "lists/pairlistfile.h"
#include "platform/textlines.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Reads `bytes` as the reader finds them in a file.
bool readAsFile(const QByteArray &bytes, PairList &list)
{
    // The directory and the file in it are removed when this function returns, which happens only
    // after the read has finished with the path.
    QTemporaryDir dir;
    const QString path = dir.filePath("in.zelm");
    // If writing the bytes fails, the read never runs and false is returned, so callers can tell a
    // setup failure from a read failure only by the row's data.
    return writeBytes(path, bytes) && PairListFile::read(path, false, list);
}

// The shared sample has three header fields, duration 1 and four Arabic pairs. The writer,
// round-trip, failed-read and failed-write cases all build on it.
PairList fruitWords()
{
    return makeList(QStringLiteral("Fruit words"), QStringLiteral("English"), QStringLiteral("2014"), 1,
                    {QStringLiteral("apple * تفاحة"), QStringLiteral("banana * موز"),
                     QStringLiteral("grape * عنب"), QStringLiteral("lemon * ليمون")});
}

// Lets rows spell code-page bytes as hex, so the source file holds no raw non-UTF-8 bytes.
QByteArray fromHex(const char *hex) { return QByteArray::fromHex(hex); }

}

// Qt Test cases for PairListFile, driven by data rows. Each row is a document, list or failure
// kind. A slot checks the bytes the writer produces, or what the reader puts into a PairList or
// PairListDocument. The failure cases also check that the old file or document is left unchanged.
class tst_PairListFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void writer_data();
    void writer();
    void lostCharacters_data();
    void lostCharacters();
    void reader_data();
    void reader();
    void exampleRoundTrip();
    void encodingDetection_data();
    void encodingDetection();
    void failedReadLeavesDocument_data();
    void failedReadLeavesDocument();
    void unreadableFile();
    void badInputNeverCrashes_data();
    void badInputNeverCrashes();
    void failedWriteLeavesFile_data();
    void failedWriteLeavesFile();
    void writeReplacesFile();
};

void tst_PairListFile::writer_data()
{
    QTest::addColumn<PairList>("list");
    QTest::addColumn<QByteArray>("bytes");

    // Expected output is CR LF after every line, including the last. The duration line comes after
    // the three header lines, and the Arabic text is in single-byte code-page form.
    QTest::newRow("example document")
        << fruitWords()
        << QByteArray("Fruit words\r\nEnglish\r\n2014\r\n1\r\napple * " + fromHex("caddc7cdc9")
                      + "\r\nbanana * " + fromHex("e3e6d2") + "\r\ngrape * " + fromHex("dae4c8")
                      + "\r\nlemon * " + fromHex("e1ede3e6e4") + "\r\n");
    // With PairList::noDuration the fourth line is left out entirely, so only the three header
    // lines are written.
    QTest::newRow("no duration line, no pairs")
        << makeList("a", "b", "c", PairList::noDuration, {}) << QByteArray("a\r\nb\r\nc\r\n");
    QTest::newRow("empty header fields, duration 3")
        << makeList("", "", "", 3, {"x * y"}) << QByteArray("\r\n\r\n\r\n3\r\nx * y\r\n");
    // The CJK character and the emoji both become '?', while the trademark sign maps to byte 0x99
    // because the code page has it.
    QTest::newRow("characters the code page lacks")
        << makeList("-", "-", "-", 0, {QStringLiteral("水 * 😀"), QString(QChar(0x2122)) + " * e"})
        << QByteArray("-\r\n-\r\n-\r\n0\r\n? * ?\r\n\x99 * e\r\n");
    // A single lam-alef ligature is written as two bytes, and a ligature followed by another
    // letter as three. This shows the ligature is split into separate letters before encoding.
    QTest::newRow("lam-alef ligatures folded")
        << makeList("-", "-", "-", 2,
                    {QStringLiteral("no * ") + QChar(0xFEFB), QString(QChar(0xFEF5)) + QChar(0xFE8D)})
        << QByteArray("-\r\n-\r\n-\r\n2\r\nno * " + fromHex("e1c7") + "\r\n" + fromHex("e1c2c7") + "\r\n");
    // Only the CR of the CR LF inside the field becomes a space and the LF stays, so "Eng\r\nlish"
    // comes out as "Eng \nlish".
    QTest::newRow("CR inside a field written as a space")
        << makeList("Eng\r\nlish", "-", "-", 0, {"a\r * b"})
        << QByteArray("Eng \nlish\r\n-\r\n-\r\n0\r\na  * b\r\n");
    QTest::newRow("lone LF kept inside a line")
        << makeList("a\nb", "-", "-", PairList::noDuration, {}) << QByteArray("a\nb\r\n-\r\n-\r\n");
    // Digits in both Arabic-Indic ranges are written as ASCII, in the header and in the pairs
    // alike.
    QTest::newRow("Arabic-Indic digits written as 0-9")
        << makeList("-", "-", QStringLiteral("٢٠٢٤"), PairList::noDuration, {QStringLiteral("۱۲ * ٣٩")})
        << QByteArray("-\r\n-\r\n2024\r\n12 * 39\r\n");
}

void tst_PairListFile::lostCharacters_data()
{
    QTest::addColumn<PairList>("list");
    QTest::addColumn<QString>("lost");
    QTest::newRow("Arabic, English and digits are kept")
        << makeList("Ali", "English", QStringLiteral("٢٠٢٤"), 0, {QStringLiteral("cat * قطة"), "tea * \u00e9"})
        << "";
    // "水" turns up in the name and again in a pair, and "😀" in two pairs. Each is reported once,
    // in order of first appearance across header and pairs, giving "水😀✓".
    QTest::newRow("each lost character once, in order")
        << makeList("水", "-", "-", 0, {QStringLiteral("水 * 😀"), QStringLiteral("ش * ✓😀")})
        << QStringLiteral("水😀✓");
    QTest::newRow("ligatures fold to letters the file has")
        << makeList("-", "-", "-", 0, {QString(QChar(0xFEFB)) + " * x"}) << "";
}

void tst_PairListFile::lostCharacters()
{
    QFETCH(PairList, list);
    QFETCH(QString, lost);
    QCOMPARE(PairListFile::lostCharacters(list), lost);
    // Exactly these become '?'.
    const qsizetype marks = PairListFile::encode(list).count('?');
    // Only the presence of '?' is compared, not the count, since a character lost twice gives two
    // marks but appears once in the lost string.
    QCOMPARE(marks > 0, !lost.isEmpty());
}

void tst_PairListFile::writer()
{
    QFETCH(PairList, list);
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath("out.zelm");
    QString error;
    // The error text is printed only when write fails, so the cause shows up in the test log.
    QVERIFY2(PairListFile::write(list, path, &error), qPrintable(error));
    QCOMPARE(readBytes(path), bytes);
    // Only the target file may remain in the directory, so no temporary or backup file may be left
    // behind after a successful write.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"out.zelm"});
}

void tst_PairListFile::reader_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("append");
    QTest::addColumn<PairList>("expected");

    const QStringList existing{"old * one", "old * two"};
    // QStringList::value gives an empty string past the end, so {"n"} becomes the header {"n", "",
    // ""}. The count is passed as a double and stored in loadedPairCount.
    auto expect = [](QStringList header, int duration, QStringList pairs, double count) {
        PairList l;
        l.header = {header.value(0), header.value(1), header.value(2)};
        l.duration = duration;
        l.pairs = pairs;
        l.loadedPairCount = count;
        return l;
    };
    // The list read into starts with "old" pairs and duration 0.
    QTest::newRow("no duration line: first pair is a pair")
        << QByteArray("n\r\ns\r\ny\r\na * 1\r\nb * 2\r\nc * 3\r\n") << false
        << expect({"n", "s", "y"}, 0, {"a * 1", "b * 2", "c * 3"}, 2);
    // A star on the first line makes every line a pair, even "c", which has no star, and the
    // header stays empty.
    QTest::newRow("first line with a star: pairs only")
        << QByteArray("a * 1\r\nb * 2\r\nc\r\n") << false << expect({}, 0, {"a * 1", "b * 2", "c"}, 3);
    // A star on the second line makes that line and all later ones pairs. Only the name is kept,
    // the "2" is not taken as a duration, and the count is 0.
    QTest::newRow("star in the subject field")
        << QByteArray("n\r\ns*x\r\ny\r\n2\r\n") << false << expect({"n"}, 0, {"s*x", "y", "2"}, 0);
    QTest::newRow("name then a pair: count goes below zero")
        << QByteArray("n\r\na * b\r\n") << false << expect({"n"}, 0, {"a * b"}, -2);
    // Blank lines after the duration line are kept as empty pairs. The seven lines give a count of
    // 7.
    QTest::newRow("lines from the fifth on are pairs, empty ones too")
        << QByteArray("n\r\ns\r\ny\r\n3\r\n\r\nplain\r\n\r\n") << false
        << expect({"n", "s", "y"}, 3, {"", "plain", ""}, 7);
    QTest::newRow("empty file") << QByteArray() << false << expect({}, 0, {}, 0);
    QTest::newRow("empty file, appending") << QByteArray() << true << expect({}, 0, existing, 0);
    QTest::newRow("header ends early") << QByteArray("n\r\ns") << false << expect({"n", "s"}, 0, {}, 2);
    QTest::newRow("append adds after the existing pairs and counts the file only")
        << QByteArray("n\r\ns\r\ny\r\n1\r\nx * 1\r\n") << true
        << expect({"n", "s", "y"}, 1, existing + QStringList{"x * 1"}, 1);
    // Lines split as n | s | "y\n2" | 1 | "a * b". The fourth line, "1", becomes the duration, and
    // the trailing lone CR ends the last pair without adding an empty one.
    QTest::newRow("lone CR ends a line, lone LF does not")
        << QByteArray("n\rs\r\ny\n2\r1\r\na * b\r") << false << expect({"n", "s", "y\n2"}, 1, {"a * b"}, 1);
    // When there is no CR LF anywhere, a lone LF ends lines. Compare the CR LF row below, where
    // one CR LF keeps lone LFs inside lines.
    QTest::newRow("LF line ends from another editor")
        << QByteArray("n\ns\ny\n2\na * 1\nb * 2\n") << false << expect({"n", "s", "y"}, 2, {"a * 1", "b * 2"}, 2);
    QTest::newRow("LF line ends, no last line end, a lone CR too")
        << QByteArray("n\ns\ny\n1\na * 1\rb * 2") << false << expect({"n", "s", "y"}, 1, {"a * 1", "b * 2"}, 2);
    QTest::newRow("LF line ends, UTF-8 Arabic")
        << QByteArray("n\ns\ny\n0\ncat * \xd9\x82\xd8\xb7\xd8\xa9\n") << false
        << expect({"n", "s", "y"}, 0, {QStringLiteral("cat * قطة")}, 1);
    QTest::newRow("one CR LF: a lone LF stays in the line")
        << QByteArray("n\ns\r\ny\r\n") << false << expect({"n\ns", "y"}, 0, {}, 2);
    // Spaces around the duration are ignored, so " 2 " reads as 2.
    QTest::newRow("duration with spaces") << QByteArray("n\r\ns\r\ny\r\n 2 \r\n") << false
                                          << expect({"n", "s", "y"}, 2, {}, 4);
    QTest::newRow("Windows-1256 Arabic")
        << QByteArray("n\r\ns\r\ny\r\n0\r\ncat * " + fromHex("ded8c9") + "\r\n") << false
        << expect({"n", "s", "y"}, 0, {QStringLiteral("cat * قطة")}, 1);
    QTest::newRow("empty name: count stays the number of lines")
        << QByteArray("\r\ns\r\ny\r\na * 1\r\n") << false << expect({"", "s", "y"}, 0, {"a * 1"}, 4);
}

void tst_PairListFile::reader()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, append);
    QFETCH(PairList, expected);

    QTemporaryDir dir;
    const QString path = dir.filePath("in.zelm");
    QVERIFY(writeBytes(path, bytes));
    PairListDocument document;
    // Every row starts from a document holding two "old" pairs. Append rows must keep them in
    // front of the file's pairs, and all other rows must replace them.
    document.setData(makeList("old", "old", "old", 0, {"old * one", "old * two"}));
    QString error;
    QVERIFY2(PairListFile::read(path, append, document, &error), qPrintable(error));
    QCOMPARE(document.data().header, expected.header);
    QCOMPARE(document.duration(), expected.duration);
    QCOMPARE(document.pairs(), expected.pairs);
    QCOMPARE(document.loadedPairCount(), expected.loadedPairCount);
}

void tst_PairListFile::exampleRoundTrip()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("fruit.zelm");
    QVERIFY(PairListFile::write(fruitWords(), path));
    PairListDocument document;
    QVERIFY(PairListFile::read(path, false, document));
    PairList expected = fruitWords();
    // Reading the four sample pairs after a duration line sets loadedPairCount to 4, which the
    // written list does not carry.
    expected.loadedPairCount = 4;
    QCOMPARE(document.data(), expected);
}

void tst_PairListFile::encodingDetection_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("UTF-8 with byte-order mark")
        << QByteArray("\xEF\xBB\xBF" "cat * ") + QStringLiteral("قطة").toUtf8() << QStringLiteral("cat * قطة");
    QTest::newRow("byte-order mark, ASCII only") << QByteArray("\xEF\xBB\xBFname") << QStringLiteral("name");
    QTest::newRow("UTF-8 without mark") << QStringLiteral("قطة é").toUtf8() << QStringLiteral("قطة é");
    QTest::newRow("Windows-1256 Arabic") << fromHex("ded8c9") << QStringLiteral("قطة");
    // Valid-looking pairs that are also plain Windows-1256 text.
    QTest::newRow("Windows-1256 that is not UTF-8") << fromHex("c7e1dad1c8ed") << QStringLiteral("العربي");
    // These three bytes are not complete UTF-8, so the whole input is decoded with the code page
    // instead, and the expected text is built the same way.
    QTest::newRow("UTF-8 broken at the end") << QByteArray("\xD9\x82\xD8") << Cp1256::decode("\xD9\x82\xD8");
    QTest::newRow("overlong form is not UTF-8") << QByteArray("\xC0\xAF") << Cp1256::decode("\xC0\xAF");
    QTest::newRow("surrogate is not UTF-8") << QByteArray("\xED\xA0\x80") << Cp1256::decode("\xED\xA0\x80");
    QTest::newRow("ASCII") << QByteArray("plain") << QStringLiteral("plain");
}

void tst_PairListFile::encodingDetection()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    // Through the reader itself, as a file: a pair line when it holds a star,
    // else the name line.
    PairList list;
    QVERIFY(readAsFile(bytes, list));
    // None of these rows has a line break. A row with a star is read as a single pair, and a row
    // without one is read as the name.
    QCOMPARE(list.pairs.isEmpty() ? list.header[PairList::Name] : list.pairs.first(), text);
}

void tst_PairListFile::failedReadLeavesDocument_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("append");
    QTest::newRow("missing file") << "missing" << false;
    QTest::newRow("folder") << "folder" << false;
    // A named pipe has no writer, so the reader must reject it without blocking on open or read.
    QTest::newRow("pipe (would block)") << "fifo" << false;
    QTest::newRow("duration not a number") << "badDuration" << false;
    // Duration 3 is accepted in the reader rows, so 4 is just past the accepted values. Appending
    // must still leave the document untouched when this fails.
    QTest::newRow("duration out of range, appending") << "duration4" << true;
    QTest::newRow("empty duration line") << "emptyDuration" << false;
    QTest::newRow("larger than any pair list") << "huge" << false;
}

void tst_PairListFile::failedReadLeavesDocument()
{
    QFETCH(QString, kind);
    QFETCH(bool, append);
    QTemporaryDir dir;
    const QString path = dir.filePath("in.zelm");
    if (kind == "folder")
        QVERIFY(QDir(dir.path()).mkdir("in.zelm"));
    else if (kind == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == "badDuration")
        QVERIFY(writeBytes(path, "n\r\ns\r\ny\r\nx\r\na * b\r\n"));
    else if (kind == "duration4")
        QVERIFY(writeBytes(path, "n\r\ns\r\ny\r\n4\r\na * b\r\n"));
    else if (kind == "emptyDuration")
        QVERIFY(writeBytes(path, "n\r\ns\r\ny\r\n\r\n"));
    else if (kind == "huge") {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // resize makes a file one byte over the limit without writing the data, so the size check
        // has to fail before any content is read.
        QVERIFY(f.resize(PairListFile::maxFileSize + 1)); // sparse
    }

    PairListDocument document;
    const PairList before = fruitWords();
    // The data is set before the spies are attached, so they count only signals sent by the failed
    // read.
    document.setData(before);
    QSignalSpy headers(&document, &PairListDocument::headerFieldChanged);
    QSignalSpy pairs(&document, &PairListDocument::pairsReset);
    QString error;
    QVERIFY(!PairListFile::read(path, append, document, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(document.data(), before);
    QCOMPARE(headers.count(), 0);
    QCOMPARE(pairs.count(), 0);
}

void tst_PairListFile::unreadableFile()
{
    // Root can open a file with no permission bits, so the read would succeed and the check would
    // be meaningless.
    if (::geteuid() == 0)
        QSKIP("Permissions do not stop root");
    QTemporaryDir dir;
    const QString path = dir.filePath("locked.zelm");
    QVERIFY(writeBytes(path, "n\r\ns\r\ny\r\n"));
    QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
    PairListDocument document;
    QVERIFY(!PairListFile::read(path, false, document));
    // After the failed read, the fresh document's name is expected to be still "-".
    QCOMPARE(document.name(), QStringLiteral("-"));
}

void tst_PairListFile::badInputNeverCrashes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("pairCount");

    QByteArray garbage(4096, Qt::Uninitialized);
    for (int i = 0; i < garbage.size(); ++i)
        garbage[i] = char((i * 7919 + 13) % 251); // no CR: 251 > 13 and 13 never repeats early
    garbage.replace('\r', 'x');
    garbage.replace('\n', 'x'); // LF alone would end lines too
    QTest::newRow("binary garbage, one line") << garbage << 1;
    // The length is passed because the literal holds NUL bytes. The first line becomes the name,
    // and the second, which has a star, is the one pair.
    QTest::newRow("NUL bytes") << QByteArray("\0\0\0\r\n\0*\0\r\n", 10) << 1;
    // One line without a star is read as the name, so no pairs result.
    QTest::newRow("single 10 MB line") << QByteArray(10 * 1024 * 1024, 'a') << 0;
    QByteArray big;
    const QByteArray line = "word * " + fromHex("caddc7cdc9") + "\r\n";
    big.reserve(50 * 1024 * 1024);
    // Only whole lines are added, up to 50 MiB, so the size divides exactly by the line length and
    // gives the pair count.
    while (big.size() + line.size() <= 50 * 1024 * 1024)
        big += line;
    QTest::newRow("50 MB file") << big << int(big.size() / line.size());
}

void tst_PairListFile::badInputNeverCrashes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, pairCount);
    PairList list;
    QVERIFY(readAsFile(bytes, list));
    QCOMPARE(list.pairs.size(), pairCount);
}

void tst_PairListFile::failedWriteLeavesFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("disk full while writing") << "sizeLimit";
    QTest::newRow("folder missing") << "noFolder";
    QTest::newRow("a folder has the name") << "folder";
}

void tst_PairListFile::failedWriteLeavesFile()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QString path = dir.filePath("lesson.zelm");
    const QByteArray old = "old\r\nfile\r\n-\r\n";
    QVERIFY(writeBytes(path, old));

    PairList list = fruitWords();
    // The 200 extra pairs make the encoded file far larger than the 512-byte limit set below, so
    // the write is sure to hit it.
    for (int i = 0; i < 200; ++i)
        list.pairs << QStringLiteral("word%1 * كلمة").arg(i);
    QString error;
    bool written = true;
    if (kind == "sizeLimit") {
        // A file size limit makes the write fail for root as well.
        rlimit saved{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        // Going past RLIMIT_FSIZE raises SIGXFSZ, which would otherwise end the test process. With
        // the signal ignored, the write fails with an error instead.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        small.rlim_cur = 512;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
        written = PairListFile::write(list, path, &error);
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
    } else if (kind == "noFolder") {
        written = PairListFile::write(list, dir.filePath("gone/lesson.zelm"), &error);
    } else {
        QVERIFY(QDir(dir.path()).mkdir("taken.zelm"));
        written = PairListFile::write(list, dir.filePath("taken.zelm"), &error);
        // The folder taking the name must still be a folder, not replaced by a file.
        QVERIFY(QFileInfo(dir.filePath("taken.zelm")).isDir());
    }
    QVERIFY(!written);
    QVERIFY(!error.isEmpty());
    QCOMPARE(readBytes(path), old);
    // Hidden entries are listed so that leftover temporary files beginning with a dot are caught.
    // "taken.zelm" is allowed only because the folder case makes it.
    const QStringList left = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    QVERIFY2(left == QStringList{"lesson.zelm"} || left == (QStringList{"lesson.zelm", "taken.zelm"}),
             qPrintable(left.join(", ")));
}

void tst_PairListFile::writeReplacesFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("lesson.zelm");
    // The old content is far longer than the new, so any leftover tail would show up in the byte
    // comparison.
    QVERIFY(writeBytes(path, QByteArray(5000, 'x')));
    const PairList list = makeList("a", "b", "c", 0, {});
    QVERIFY(PairListFile::write(list, path));
    QCOMPARE(readBytes(path), QByteArray("a\r\nb\r\nc\r\n0\r\n"));
}

QTEST_GUILESS_MAIN(tst_PairListFile)
#include "tst_pairlistfile.moc"
