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
    void join_data();
    void join();
    void allBytesRoundTrip();
    void tableAgreesWithQtConverter();
    void missingCharactersBecomeQuestionMarks();
};

void tst_TextLines::join_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QByteArray>("bytes");
    // No lines give no bytes, not a lone CR LF.
    QTest::newRow("none") << QStringList() << QByteArray();
    // Every line, the last and the empty ones too, ends with CR LF.
    QTest::newRow("every line ends with CR LF") << QStringList{"a", "", "b"} << QByteArray("a\r\n\r\nb\r\n");
    QTest::newRow("Arabic") << QStringList{u"تفاحة"_qs} << QByteArray("\xca\xdd\xc7\xcd\xc9\r\n");
    // Inside a line a CR becomes a space and a LF is kept, so "c\r\nd" comes out as "c \nd".
    QTest::newRow("a CR inside a line is a space, a lone LF stays")
        << QStringList{"a\rb", "c\r\nd", "e\nf"} << QByteArray("a b\r\nc \nd\r\ne\nf\r\n");
    // Digits from both Arabic-Indic ranges are written as the ASCII digits 0 to 9.
    QTest::newRow("Arabic-Indic digits as ASCII digits")
        << QStringList{u"\u0660\u0661\u0669 \u06f0\u06f5"_qs} << QByteArray("019 05\r\n");
    // A character with no byte becomes '?', and an emoji, two UTF-16 units, becomes a single '?'.
    QTest::newRow("missing character and emoji")
        << QStringList{u"a\u4e2db"_qs, QString::fromUtf8("x\xf0\x9f\x98\x80y")} << QByteArray("a?b\r\nx?y\r\n");
}

void tst_TextLines::join()
{
    QFETCH(QStringList, lines);
    QFETCH(QByteArray, bytes);
    QCOMPARE(TextLines::join(lines), bytes);
}

void tst_TextLines::allBytesRoundTrip()
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = Cp1256::decode(all);
    // One character per byte: no byte is dropped or merged.
    QCOMPARE(text.size(), 256);
    // Encoding the decoded text gives back every byte, so the mapping is one-to-one over all 256
    // bytes.
    QCOMPARE(Cp1256::encode(text), all);
}

void tst_TextLines::tableAgreesWithQtConverter()
{
    // Qt may lack this converter, depending on how it was built.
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
