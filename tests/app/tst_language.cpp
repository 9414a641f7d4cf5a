// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/language.h"

#include <QTest>

class tst_Language : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void table();
    void captions_data();
    void captions();
};

// captionTable() is one flat list of 26 entries, 13 caption pairs numbered from 1. Pair n puts its
// Arabic text at 2n - 2 and its English text at 2n - 1. For example, pair 10 gives index 19,
// "Challange", which is the same text labelCaptions(true) shows at its index 9. Pair 3 (indices 4
// and 5) and pair 13's Arabic entry (index 24) are empty.
void tst_Language::table()
{
    const QStringList table = Language::captionTable();
    QCOMPARE(table.size(), 26);
    // Pair n at 2n - 2 (Arabic) and 2n - 1 (English).
    QCOMPARE(table.at(4), QString());
    QCOMPARE(table.at(5), QString());
    QCOMPARE(table.at(24), QString());
    QCOMPARE(table.at(19), QStringLiteral("Challange"));
}

// Each row picks one language and one index into the 12-entry list. Index 2 is empty in both
// languages. The trailing space of "Options " is part of the expected text, so trimming it would
// fail that row.
void tst_Language::captions_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");

    QTest::newRow("ar open") << false << 0 << QStringLiteral("فتح ملف");
    QTest::newRow("en open") << true << 0 << QStringLiteral("Open File");
    QTest::newRow("en create") << true << 1 << QStringLiteral("Creat / Edit File");
    QTest::newRow("ar index 2 empty") << false << 2 << QString();
    QTest::newRow("en index 2 empty") << true << 2 << QString();
    QTest::newRow("ar mistakes") << false << 3 << QStringLiteral("قائمة الأخطاء");
    QTest::newRow("en portfolio") << true << 4 << QStringLiteral("Portfolio Assessment");
    QTest::newRow("en options keeps its space") << true << 5 << QStringLiteral("Options ");
    QTest::newRow("ar close") << false << 6 << QStringLiteral("إغلاق");
    QTest::newRow("en uncover") << true << 7 << QStringLiteral("Uncover Words");
    QTest::newRow("ar do not cover") << false << 8 << QStringLiteral("لا تخفي الكلمات");
    QTest::newRow("en challenge") << true << 9 << QStringLiteral("Challange");
    QTest::newRow("ar about") << false << 10 << QStringLiteral("حول");
    QTest::newRow("en reset") << true << 11 << QStringLiteral("Reset");
}

void tst_Language::captions()
{
    QFETCH(bool, english);
    QFETCH(int, index);
    QFETCH(QString, caption);
    // Every row also checks the list size and the switch caption. The switch shows the other
    // language's short name with a space on each side.
    const QStringList captions = Language::labelCaptions(english);
    QCOMPARE(captions.size(), 12);
    QCOMPARE(captions.at(index), caption);
    QCOMPARE(Language::switchCaption(english), english ? QStringLiteral(" Ar ") : QStringLiteral(" En "));
}

QTEST_GUILESS_MAIN(tst_Language)
#include "tst_language.moc"
