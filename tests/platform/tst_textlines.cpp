// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/textlines.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>

class tst_TextLines : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void joinEndsEveryLineWithCrLf();
    void allBytesRoundTrip();
    void tableAgreesWithQtConverter();
    void missingCharactersBecomeQuestionMarks();
};

void tst_TextLines::joinEndsEveryLineWithCrLf()
{
    QCOMPARE(TextLines::join({}), QByteArray());
    QCOMPARE(TextLines::join({QStringLiteral("a"), QString(), QStringLiteral("b")}), QByteArray("a\r\n\r\nb\r\n"));
    QCOMPARE(TextLines::join({QStringLiteral("تفاحة")}), QByteArray("\xca\xdd\xc7\xcd\xc9\r\n"));
}

void tst_TextLines::allBytesRoundTrip()
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = Cp1256::decode(all);
    QCOMPARE(text.size(), 256);
    QCOMPARE(Cp1256::encode(text), all);
}

void tst_TextLines::tableAgreesWithQtConverter()
{
    QStringDecoder decoder("windows-1256");
    if (!decoder.isValid())
        QSKIP("this Qt has no windows-1256 converter");
    for (int b = 0; b < 256; ++b) {
        const QByteArray one(1, char(b));
        QCOMPARE(Cp1256::decode(one), decoder.decode(one));
    }
}

void tst_TextLines::missingCharactersBecomeQuestionMarks()
{
    QCOMPARE(Cp1256::encode(QStringLiteral("a\u4e2db")), QByteArray("a?b"));
    QCOMPARE(Cp1256::encode(QString::fromUtf8("x\xf0\x9f\x98\x80y")), QByteArray("x?y")); // one emoji, one '?'
    QCOMPARE(Cp1256::byteFor(u'\u0644'), 0xe1);
}

QTEST_GUILESS_MAIN(tst_TextLines)
#include "tst_textlines.moc"
