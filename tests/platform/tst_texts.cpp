// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/texts.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>

// Every entry of the catalogue is checked for the slips a change of wording
// can bring: a side left empty, the two sides swapped, a placeholder lost.
class tst_Texts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void entry_data();
    void entry();
    void namesAreUnique();
};

namespace {

bool hasArabicLetter(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x0600 && c.unicode() <= 0x06FF && c.isLetter())
            return true;
    }
    return false;
}

// The %N placeholders of a text, in number order.
QList<int> placeholders(const QString &text)
{
    static const QRegularExpression placeholder(QStringLiteral("%(\\d+)"));
    QList<int> found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();) {
        const int n = it.next().captured(1).toInt();
        if (!found.contains(n))
            found << n;
    }
    std::sort(found.begin(), found.end());
    return found;
}

// Entries whose Arabic side rightly holds no Arabic letter: the switch
// names the other language in Latin letters.
const QSet<QString> latinArabicSide = {QStringLiteral("LanguageSwitch"), QStringLiteral("LongLanguageSwitch")};

}

void tst_Texts::entry_data()
{
    QTest::addColumn<QString>("arabic");
    QTest::addColumn<QString>("english");
    QTest::addColumn<bool>("latinArabic");
    for (const Texts::Named &named : Texts::all()) {
        const QString name = QString::fromLatin1(named.name);
        QTest::newRow(named.name) << named.text.in(false) << named.text.in(true) << latinArabicSide.contains(name);
    }
}

void tst_Texts::entry()
{
    QFETCH(QString, arabic);
    QFETCH(QString, english);
    QFETCH(bool, latinArabic);
    QVERIFY(!arabic.trimmed().isEmpty());
    QVERIFY(!english.trimmed().isEmpty());
    QVERIFY2(!hasArabicLetter(english), qPrintable(english));
    QCOMPARE(hasArabicLetter(arabic), !latinArabic);
    QCOMPARE(placeholders(arabic), placeholders(english));
}

void tst_Texts::namesAreUnique()
{
    QSet<QByteArray> seen;
    for (const Texts::Named &named : Texts::all()) {
        const QByteArray name(named.name);
        QVERIFY2(!seen.contains(name), name.constData());
        seen.insert(name);
    }
}

QTEST_GUILESS_MAIN(tst_Texts)
#include "tst_texts.moc"
