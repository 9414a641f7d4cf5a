// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/textfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using LineEnds = TextFile::LineEnds;
using Contents = TextFile::Contents;
// QTest data columns and QFETCH need their types registered as metatypes, so both enums are
// declared here for the tables below.
Q_DECLARE_METATYPE(TextFile::LineEnds)
Q_DECLARE_METATYPE(TextFile::Contents::Status)

class tst_TextFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Each _data slot fills a table of rows, and QTest runs the slot of the same name once per
    // row.
    void lines_data();
    void lines();
    void sinkStopsReading();
    void read_data();
    void read();
    void unreadableFile();
};

void tst_TextFile::lines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<LineEnds>("ends");
    QTest::addColumn<QStringList>("lines");

    const auto cr = LineEnds::CrOnly;
    const auto noCrLf = LineEnds::LfWithoutCrLf;
    const auto noCr = LineEnds::LfWithoutCr;
    // No bytes give no lines at all, not one empty line.
    QTest::newRow("empty") << QByteArray() << noCrLf << QStringList{};
    QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << cr << QStringList{"a", "b"};
    QTest::newRow("lone cr") << QByteArray("a\rb\r") << cr << QStringList{"a", "b"};
    QTest::newRow("lone lf stays") << QByteArray("a\nb\r\nc") << noCrLf << QStringList{"a\nb", "c"};
    QTest::newRow("last line without end") << QByteArray("a\r\nlast") << cr << QStringList{"a", "last"};
    // The two leading endings each give an empty line, but the ending after "x" adds no empty line
    // after it.
    QTest::newRow("empty lines") << QByteArray("\r\n\r\nx\r\n") << cr << QStringList{"", "", "x"};
    // The first CR ends "a" on its own, then CR LF ends an empty line.
    QTest::newRow("cr cr lf") << QByteArray("a\r\r\nb") << cr << QStringList{"a", "", "b"};
    // Under CrOnly a LF is ordinary text: it stays in "a\n" and only the CR ends the line.
    QTest::newRow("lf cr") << QByteArray("a\n\rb") << cr << QStringList{"a\n", "b"};
    QTest::newRow("only lf, never split") << QByteArray("\n") << cr << QStringList{"\n"};
    // With no CR LF anywhere in the bytes, this rule splits on LF.
    QTest::newRow("lf file, pair-list rule") << QByteArray("a\n\nb\n") << noCrLf << QStringList{"a", "", "b"};
    QTest::newRow("lf file, no-cr rule") << QByteArray("a\n\nb\n") << noCr << QStringList{"a", "", "b"};
    // Under LfWithoutCr a file with no CR splits on LF, and its single ending gives one empty
    // line.
    QTest::newRow("only lf, split") << QByteArray("\n") << noCr << QStringList{""};
    // LF and lone CR, but no CR LF: the rules part here.
    QTest::newRow("lf and cr, pair-list rule") << QByteArray("a\nb\rc") << noCrLf << QStringList{"a", "b", "c"};
    // The single CR makes this rule treat LF as text, so "a\nb" stays whole.
    QTest::newRow("lf and cr, no-cr rule") << QByteArray("a\nb\rc") << noCr << QStringList{"a\nb", "c"};
    // Decoding: a byte-order mark is no character of the first line.
    QTest::newRow("utf-8 with mark") << QByteArray("\xEF\xBB\xBFname\r\n\xD9\x82\r\n") << cr
                                     << QStringList{"name", QStringLiteral("ق")};
    // Valid UTF-8 without a byte-order mark is still read as UTF-8.
    QTest::newRow("utf-8 without mark, lf")
        << QByteArray("cat * \xD9\x82\xD8\xB7\xD8\xA9\n") << noCr << QStringList{QStringLiteral("cat * قطة")};
    // Bytes that are not valid UTF-8 are decoded as Windows-1256.
    QTest::newRow("windows-1256") << QByteArray("\xDE\xD8\xC9\r\nx") << noCrLf << QStringList{QStringLiteral("قطة"), "x"};
    // One broken sequence anywhere makes the whole file Windows-1256.
    QTest::newRow("utf-8 broken at the end") << QByteArray("\xD9\x82\r\n\xD8") << cr
                                             << QStringList{QStringLiteral("ظ‚"), QStringLiteral("ط")};
}

void tst_TextFile::lines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(LineEnds, ends);
    QFETCH(QStringList, lines);
    QCOMPARE(TextFile::lines(bytes, ends), lines);
}

void tst_TextFile::sinkStopsReading()
{
    QStringList seen;
    // The sink gets each line in order and returns whether reading goes on.
    TextFile::forEachLine("a\r\nstop\r\nc\r\n", LineEnds::CrOnly, [&seen](QString &&line) {
        seen << line;
        return line != QLatin1String("stop");
    });
    // The line whose call returned false is still delivered, but nothing after it.
    QCOMPARE(seen, (QStringList{"a", "stop"}));
}

void tst_TextFile::read_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<Contents::Status>("status");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("plain file") << "plain" << Contents::Ok << QByteArray("a\r\nb");
    QTest::newRow("empty file") << "empty" << Contents::Ok << QByteArray();
    // Exactly the limit of 100 bytes passed by read() is still read whole.
    QTest::newRow("at the limit") << "limit" << Contents::Ok << QByteArray(100, 'x');
    // 101 bytes exceed the limit by one: the status is TooBig and no bytes come back.
    QTest::newRow("one byte beyond") << "beyond" << Contents::TooBig << QByteArray();
    QTest::newRow("missing file") << "missing" << Contents::NoFile << QByteArray();
    // A missing parent folder is reported apart from a missing file.
    QTest::newRow("missing folder") << "nofolder" << Contents::NoFolder << QByteArray();
    // Cases that even root cannot read.
    QTest::newRow("a folder") << "folder" << Contents::NotAFile << QByteArray();
    // A named pipe, like a folder, is reported as NotAFile rather than read.
    QTest::newRow("a pipe") << "fifo" << Contents::NotAFile << QByteArray();
}

void tst_TextFile::read()
{
    QFETCH(QString, kind);
    QFETCH(Contents::Status, status);
    QFETCH(QByteArray, bytes);
    // The temporary folder and everything made in it are removed when dir goes out of scope.
    QTemporaryDir dir;
    QString path = dir.filePath("in.txt");
    // Returns false on a failed open or a short write, so the QVERIFY around it stops the row at
    // once.
    auto write = [&path](const QByteArray &b) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(b) == b.size();
    };
    // Each kind prepares the path its own way: "missing" has no branch and leaves in.txt absent,
    // "nofolder" moves the path into a folder never made, "folder" puts a directory where the file
    // would be, and mkfifo returns 0 on success.
    if (kind == "plain")
        QVERIFY(write("a\r\nb"));
    else if (kind == "empty")
        QVERIFY(write({}));
    else if (kind == "limit")
        QVERIFY(write(QByteArray(100, 'x')));
    else if (kind == "beyond")
        QVERIFY(write(QByteArray(101, 'x')));
    else if (kind == "nofolder")
        path = dir.filePath("gone/in.txt");
    else if (kind == "folder")
        QVERIFY(QDir(dir.path()).mkdir("in.txt"));
    else if (kind == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);

    const Contents c = TextFile::read(path, 100);
    QCOMPARE(c.status, status);
    // Every failing status is expected to come with empty bytes.
    QCOMPARE(c.bytes, bytes);
}

void tst_TextFile::unreadableFile()
{
    // A process with effective user id 0 opens files regardless of their permission bits, so the
    // checks below could not hold.
    if (::geteuid() == 0)
        QSKIP("Permissions do not stop root; the folder and pipe cases stand in");
    QTemporaryDir dir;
    const QString path = dir.filePath("locked.txt");
    {
        // The inner scope closes the file before its permissions are taken away.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("secret");
    }
    // An empty permission set clears every mode bit, so the file exists but cannot be opened,
    // which read() reports as NotOpened rather than NoFile.
    QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
    const Contents c = TextFile::read(path, 100);
    QCOMPARE(c.status, Contents::NotOpened);
    QVERIFY(!c.readable);
    QVERIFY(c.bytes.isEmpty());
}

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(tst_TextFile)
#include "tst_textfile.moc"
