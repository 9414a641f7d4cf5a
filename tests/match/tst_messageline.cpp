#include "match/messageline.h"

#include <QTest>

class tst_MessageLine : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rating_data();
    void rating();
    void tooManyWrongTriesLeavesTheLine();
};

void tst_MessageLine::rating_data()
{
    QTest::addColumn<int>("callerMessage");
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("listEntries");
    QTest::addColumn<double>("right");
    QTest::addColumn<double>("wrong");
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("numberAfter");

    QTest::newRow("greeting before a deal") << 0 << false << 0 << 0.0 << 0.0 << QStringLiteral("مرحبا") << 0.0f;
    QTest::newRow("greeting in English") << 0 << true << 0 << 0.0 << 0.0 << QStringLiteral("Hi") << 1.0f;
    QTest::newRow("Good chosen in English") << 3 << true << 0 << 0.0 << 0.0 << QStringLiteral("Good") << 7.0f;
    QTest::newRow("play message") << 1 << false << 0 << 0.0 << 0.0 << QStringLiteral("اكتشف الثنائية") << 2.0f;
    QTest::newRow("think message") << 2 << true << 0 << 0.0 << 0.0 << QStringLiteral("Think of the ansewrs for awhile") << 5.0f;
    // Ten pairs (n = 9).
    QTest::newRow("10 pairs, 8 right: 88.9") << 0 << true << 10 << 8.0 << 0.0 << QStringLiteral("Very Good") << 9.0f;
    QTest::newRow("10 pairs, 8 right, 1 wrong: 80") << 1 << true << 10 << 8.0 << 1.0 << QStringLiteral("Good") << 7.0f;
    QTest::newRow("9 pairs, 8 right: 100") << 0 << false << 9 << 8.0 << 0.0 << QStringLiteral("ممتاز") << 10.0f;
    QTest::newRow("X 91: Excellent") << 0 << true << 92 << 91.0 << 9.0 << QStringLiteral("Excellent") << 11.0f;
    QTest::newRow("X 90.5: Very Good overrides") << 0 << true << 182 << 181.0 << 19.0 << QStringLiteral("Very Good") << 9.0f;
    QTest::newRow("X 81: Very Good") << 0 << true << 82 << 81.0 << 19.0 << QStringLiteral("Very Good") << 9.0f;
    QTest::newRow("X 80.5: Good overrides") << 0 << true << 162 << 161.0 << 39.0 << QStringLiteral("Good") << 7.0f;
    QTest::newRow("X 71: Good") << 0 << true << 72 << 71.0 << 29.0 << QStringLiteral("Good") << 7.0f;
    QTest::newRow("X 70: caller's message") << 1 << true << 71 << 70.0 << 30.0 << QStringLiteral("Zoze Rez Izezezize") << 3.0f;
    QTest::newRow("right above n") << 0 << true << 5 << 6.0 << 1.0 << QStringLiteral("Hi") << 1.0f; // 100*4/7
}

void tst_MessageLine::rating()
{
    QFETCH(int, callerMessage);
    QFETCH(bool, english);
    QFETCH(int, listEntries);
    QFETCH(double, right);
    QFETCH(double, wrong);
    QFETCH(QString, text);
    QFETCH(float, numberAfter);

    MessageLine line;
    line.messageNumber = float(callerMessage);
    line.infoSender(english, {listEntries, right, wrong});
    QCOMPARE(line.text(), text);
    QCOMPARE(line.messageNumber, numberAfter);
}

void tst_MessageLine::tooManyWrongTriesLeavesTheLine()
{
    MessageLine line;
    line.infoSender(false, {});
    QCOMPARE(line.text(), QStringLiteral("مرحبا"));

    // As many wrong tries as the list has pairs minus one: nothing changes,
    // not even for the greeting after a language change.
    line.messageNumber = 0;
    line.infoSender(true, {10, 3, 9});
    QCOMPARE(line.text(), QStringLiteral("مرحبا"));
    QCOMPARE(line.messageNumber, 0.0f);
    line.infoSender(true, {10, 3, 12});
    QCOMPARE(line.text(), QStringLiteral("مرحبا"));
}

QTEST_GUILESS_MAIN(tst_MessageLine)
#include "tst_messageline.moc"
