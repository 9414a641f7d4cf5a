// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/messageline.h"

#include <QTest>

// Checks which text a MessageLine shows and what messageNumber it leaves after infoSender and
// retranslate; every row's numberAfter fits 2 × message + 1 in English and 2 × message otherwise,
// so Good (3) in English gives 7.
class tst_MessageLine : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rating_data();
    void rating();
    void languageChangeShowsTheSameMessage();
};

void tst_MessageLine::rating_data()
{
    // callerMessage is the messageNumber set just before infoSender; dealt, right and wrong are
    // the three counts passed with it.
    QTest::addColumn<int>("callerMessage");
    QTest::addColumn<bool>("english");
    QTest::addColumn<double>("dealt");
    QTest::addColumn<double>("right");
    QTest::addColumn<double>("wrong");
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("numberAfter");

    QTest::newRow("greeting before a deal") << 0 << false << 0.0 << 0.0 << 0.0 << QStringLiteral("مرحبا") << 0.0f;
    QTest::newRow("greeting in English") << 0 << true << 0.0 << 0.0 << 0.0 << QStringLiteral("Hi") << 1.0f;
    QTest::newRow("Good chosen in English") << 3 << true << 0.0 << 0.0 << 0.0 << QStringLiteral("Good") << 7.0f;
    QTest::newRow("play message") << 1 << false << 0.0 << 0.0 << 0.0 << QStringLiteral("اكتشف الثنائية") << 2.0f;
    QTest::newRow("think message") << 2 << true << 0.0 << 0.0 << 0.0 << QStringLiteral("Think of the ansewrs for awhile") << 5.0f;
    // Eight pairs dealt (a list of ten or more).
    QTest::newRow("8 dealt, 8 right: 100") << 0 << true << 8.0 << 8.0 << 0.0 << QStringLiteral("Excellent") << 11.0f;
    // Each row name's score is 100 × right / (right + wrong): 8 / 9 gives 88.9 here, and 8 / 10
    // gives 80 in the next row.
    QTest::newRow("8 dealt, 8 right, 1 wrong: 88.9") << 1 << true << 8.0 << 8.0 << 1.0 << QStringLiteral("Very Good") << 9.0f;
    QTest::newRow("8 dealt, 8 right, 2 wrong: 80") << 1 << false << 8.0 << 8.0 << 2.0 << QStringLiteral("جيد") << 6.0f;
    QTest::newRow("2 dealt, 2 right: 100") << 3 << false << 2.0 << 2.0 << 0.0 << QStringLiteral("ممتاز") << 10.0f;
    // These rows pin the band edges: 91 rates Excellent but 90.5 only Very Good, 81 rates Very
    // Good but 80.5 only Good, and 71 rates Good but 70 falls back to the caller's message.
    QTest::newRow("X 91: Excellent") << 0 << true << 91.0 << 91.0 << 9.0 << QStringLiteral("Excellent") << 11.0f;
    QTest::newRow("X 90.5: Very Good overrides") << 0 << true << 181.0 << 181.0 << 19.0 << QStringLiteral("Very Good") << 9.0f;
    QTest::newRow("X 81: Very Good") << 0 << true << 81.0 << 81.0 << 19.0 << QStringLiteral("Very Good") << 9.0f;
    QTest::newRow("X 80.5: Good overrides") << 0 << true << 161.0 << 161.0 << 39.0 << QStringLiteral("Good") << 7.0f;
    QTest::newRow("X 71: Good") << 0 << true << 71.0 << 71.0 << 29.0 << QStringLiteral("Good") << 7.0f;
    QTest::newRow("X 70: caller's message") << 1 << true << 70.0 << 70.0 << 30.0 << QStringLiteral("Zoze Rez Izezezize") << 3.0f;
    // Right is capped at dealt, as the trailing 4 / 7 = 57 shows, so 6 right do not count; 57 is
    // too low for any rating and the caller's greeting shows.
    QTest::newRow("right above dealt") << 0 << true << 4.0 << 6.0 << 1.0 << QStringLiteral("Hi") << 1.0f; // 100*4/7
    // As many wrong tries as pairs dealt, or more: no rating, the caller's
    // message shows (never the line's old text).
    QTest::newRow("wrong = dealt") << 4 << true << 8.0 << 8.0 << 8.0 << QStringLiteral("Very Good") << 9.0f;
    // With no rating, the line must drop the think text set first and show the caller's greeting
    // in Arabic.
    QTest::newRow("wrong above dealt") << 0 << false << 2.0 << 1.0 << 5.0 << QStringLiteral("مرحبا") << 0.0f;
}

void tst_MessageLine::rating()
{
    QFETCH(int, callerMessage);
    QFETCH(bool, english);
    QFETCH(double, dealt);
    QFETCH(double, right);
    QFETCH(double, wrong);
    QFETCH(QString, text);
    QFETCH(float, numberAfter);

    // The think message goes up first, so each row proves that the line's previous text is
    // replaced rather than kept.
    MessageLine line;
    line.messageNumber = float(MessageLine::Think);
    line.infoSender(false, {});
    line.messageNumber = float(callerMessage);
    line.infoSender(english, {dealt, right, wrong});
    QCOMPARE(line.text(), text);
    QCOMPARE(line.messageNumber, numberAfter);
}

void tst_MessageLine::languageChangeShowsTheSameMessage()
{
    // A rated message must survive language switches in both directions, with messageNumber moving
    // between its Arabic and English numbers.
    MessageLine line;
    line.retranslate(false);
    QCOMPARE(line.text(), QStringLiteral("مرحبا"));

    line.messageNumber = float(MessageLine::Good);
    // 3 right and 1 wrong score 75, inside the Good band, so the rating agrees with the preset
    // Good.
    line.infoSender(false, {8, 3, 1});
    QCOMPARE(line.text(), QStringLiteral("جيد"));
    line.retranslate(true);
    QCOMPARE(line.text(), QStringLiteral("Good"));
    // 7 is Good's English number, 2 × 3 + 1.
    QCOMPARE(line.messageNumber, 7.0f);
    line.retranslate(false);
    QCOMPARE(line.text(), QStringLiteral("جيد"));

    line.messageNumber = float(MessageLine::Think);
    line.infoSender(false, {});
    line.retranslate(true);
    QCOMPARE(line.text(), QStringLiteral("Think of the ansewrs for awhile"));
    // Retranslating to the language already shown leaves the text as it was.
    line.retranslate(true);
    QCOMPARE(line.text(), QStringLiteral("Think of the ansewrs for awhile"));
}

QTEST_GUILESS_MAIN(tst_MessageLine)
#include "tst_messageline.moc"
