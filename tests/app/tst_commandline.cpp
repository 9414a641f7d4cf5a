#include "app/commandline.h"

#include <QTemporaryDir>
#include <QtTest>

#include <vector>

namespace {

std::optional<int> run(const QStringList &args)
{
    QList<QByteArray> bytes{"zelm"};
    for (const QString &a : args)
        bytes << a.toLocal8Bit();
    std::vector<char *> argv;
    for (QByteArray &b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    return CommandLine::run(int(bytes.size()), argv.data());
}

QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The example list of four pairs, as the program writes it.
const QByteArray fruitFile = QByteArray::fromHex(
    "4672756974207765726473" "0d0a" "456e676c697368" "0d0a" "32303134" "0d0a" "31" "0d0a"
    "6170706c65202a20ca dd c7 cd c9" "0d0a" "62616e616e61202a20e3 e6 d2" "0d0a"
    "6772617065202a20da e4 c8" "0d0a" "6c656d6f6e202a20e1 ed e3 e6 e4" "0d0a");

}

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
};

void tst_CommandLine::notForTheCommandLine_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("no arguments") << QStringList();
    QTest::newRow("a Qt option") << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen")};
    QTest::newRow("a file") << QStringList{QStringLiteral("list.zelm")};
}

void tst_CommandLine::notForTheCommandLine()
{
    QFETCH(QStringList, args);
    QVERIFY(!run(args).has_value());
}

void tst_CommandLine::convertRoundTrip_data()
{
    QTest::addColumn<QString>("table");
    QTest::newRow("csv") << "list.csv";
    QTest::newRow("tsv") << "list.tsv";
    QTest::newRow("upper-case extension") << "LIST.CSV";
}

void tst_CommandLine::convertRoundTrip()
{
    QFETCH(QString, table);
    QTemporaryDir dir;
    const QString zelm = dir.filePath(QStringLiteral("fruit.zelm"));
    QVERIFY(writeBytes(zelm, fruitFile));
    QCOMPARE(run({QStringLiteral("--convert"), zelm, dir.filePath(table)}), std::optional<int>(0));
    QVERIFY(readBytes(dir.filePath(table)).startsWith("\xEF\xBB\xBFName"));
    QCOMPARE(run({QStringLiteral("--convert"), dir.filePath(table), dir.filePath(QStringLiteral("back.zelm"))}),
             std::optional<int>(0));
    QCOMPARE(readBytes(dir.filePath(QStringLiteral("back.zelm"))), fruitFile);
}

void tst_CommandLine::refused_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    QTest::newRow("one path") << QStringList{QStringLiteral("--convert"), QStringLiteral("IN/fruit.zelm")} << 2;
    QTest::newRow("three paths") << QStringList{QStringLiteral("--convert"), QStringLiteral("IN/fruit.zelm"),
                                                QStringLiteral("OUT/a.csv"), QStringLiteral("OUT/b.csv")}
                                 << 2;
    QTest::newRow("unknown output") << QStringList{QStringLiteral("--convert"), QStringLiteral("IN/fruit.zelm"),
                                                   QStringLiteral("OUT/out.xlsx")}
                                    << 2;
    QTest::newRow("unknown input") << QStringList{QStringLiteral("--convert"), QStringLiteral("IN/fruit.txt"),
                                                  QStringLiteral("OUT/out.csv")}
                                   << 1;
    QTest::newRow("missing input") << QStringList{QStringLiteral("--convert"), QStringLiteral("IN/none.csv"),
                                                  QStringLiteral("OUT/out.zelm")}
                                   << 1;
    QTest::newRow("folder not there") << QStringList{QStringLiteral("--convert"), QStringLiteral("IN/fruit.zelm"),
                                                     QStringLiteral("OUT/no/such/out.csv")}
                                      << 1;
}

void tst_CommandLine::refused()
{
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QTemporaryDir dir;
    QVERIFY(writeBytes(dir.filePath(QStringLiteral("fruit.zelm")), fruitFile));
    QVERIFY(writeBytes(dir.filePath(QStringLiteral("fruit.txt")), fruitFile));
    for (QString &a : args)
        a.replace(QLatin1String("IN/"), dir.path() + u'/').replace(QLatin1String("OUT/"), dir.path() + u'/');
    QCOMPARE(run(args), std::optional<int>(code));
    // Nothing is written beside the two inputs.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

void tst_CommandLine::worksheet()
{
    QTemporaryDir dir;
    const QString zelm = dir.filePath(QStringLiteral("fruit.zelm"));
    QVERIFY(writeBytes(zelm, fruitFile));
    const QString pdf = dir.filePath(QStringLiteral("fruit.pdf"));
    QCOMPARE(run({QStringLiteral("--worksheet"), zelm, pdf, QStringLiteral("--english")}), std::optional<int>(0));
    QVERIFY(readBytes(pdf).startsWith("%PDF"));
    QCOMPARE(run({QStringLiteral("--worksheet"), dir.filePath(QStringLiteral("none.zelm")), pdf}),
             std::optional<int>(1));
}

QTEST_MAIN(tst_CommandLine)
#include "tst_commandline.moc"
