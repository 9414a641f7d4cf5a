// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lists/worksheet.h"
#include "lists/worksheetcontent.h"
#include "platform/random.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Builds a list of count pairs from twenty fixed words, cycling through them. From index 20 on,
// the index is appended to the word and a second Arabic word to the meaning, so every pair stays
// distinct. For example, i = 21 gives "banana21 * موز أصفر", since (21 + 7) % 20 = 8 picks أصفر.
PairList makeList(int count)
{
    static const char *english[] = {"apple", "banana", "library", "teacher", "window", "mountain", "river",
                                    "garden", "yellow", "journey", "kitchen", "question", "answer", "bridge",
                                    "summer", "winter", "pencil", "notebook", "friendly", "careful"};
    static const char16_t *arabic[] = {u"تفاحة", u"موز", u"مكتبة", u"معلم", u"نافذة", u"جبل", u"نهر",
                                       u"حديقة", u"أصفر", u"رحلة", u"مطبخ", u"سؤال", u"جواب", u"جسر",
                                       u"صيف", u"شتاء", u"قلم رصاص", u"دفتر", u"ودود", u"حذر"};
    PairList list;
    // The second header field is the subject, which pdfText expects on every page of a matching
    // sheet.
    list.header = {QStringLiteral("Class 5"), QStringLiteral("Fruit and more"), QStringLiteral("2024")};
    list.duration = 1;
    for (int i = 0; i < count; ++i) {
        QString e = QString::fromLatin1(english[i % 20]), a = QString::fromUtf16(arabic[i % 20]);
        if (i >= 20) {
            e += QString::number(i);
            a += u' ' + QString::fromUtf16(arabic[(i + 7) % 20]);
        }
        list.pairs << e + QStringLiteral(" * ") + a;
    }
    return list;
}

// The text of the file as pdftotext reads it, one entry per page, with the
// bidi marks it adds removed and Arabic presentation forms as plain letters.
QStringList pdfPages(const QString &path)
{
    QProcess p;
    // Passing "-" as the output file makes pdftotext write to standard output, and -enc UTF-8
    // fixes the encoding of that text.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    // A run longer than 30000 ms or a non-zero exit gives no pages, which the page count check
    // then reports.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    // NFKC normalisation folds Arabic presentation forms back into base letters, so the words can
    // be matched against the list.
    QString text = QString::fromUtf8(p.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
    text.remove(QRegularExpression(QStringLiteral("[\\x{200E}\\x{200F}\\x{202A}-\\x{202E}\\x{2066}-\\x{2069}]")));
    // Pages are separated by form feeds. If the output ends in a form feed, the split leaves an
    // empty last piece, which is dropped.
    QStringList pages = text.split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

}

class tst_Worksheet : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void letters_data();
    void letters();
    void pairsOf();
    void matchingPages_data();
    void matchingPages();
    void pdfText_data();
    void pdfText();
};

// Two-letter names start at index 26, so 51 = 26 + 25 gives AZ and 52 gives BA.
void tst_Worksheet::letters_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("letter");
    QTest::newRow("first") << 0 << "A";
    QTest::newRow("last single") << 25 << "Z";
    QTest::newRow("first double") << 26 << "AA";
    QTest::newRow("AZ") << 51 << "AZ";
    QTest::newRow("BA") << 52 << "BA";
}

void tst_Worksheet::letters()
{
    QFETCH(int, index);
    QFETCH(QString, letter);
    QCOMPARE(WorksheetContent::letter(index), letter);
}

// Entries with no star, an empty word or no text are dropped, and the split is at the last star,
// so two of the five entries remain and "x*y" is a word.
void tst_Worksheet::pairsOf()
{
    const QList<WorksheetContent::Pair> pairs = WorksheetContent::pairsOf(
        {QStringLiteral("apple * تفاحة"), QStringLiteral("no star"), QStringLiteral(" * موز"), QString(),
         QStringLiteral("x*y * س")});
    QCOMPARE(pairs.size(), 2);
    QCOMPARE(pairs.at(0).english, QStringLiteral("apple"));
    QCOMPARE(pairs.at(0).meaning, QStringLiteral("تفاحة"));
    QCOMPARE(pairs.at(1).english, QStringLiteral("x*y"));
}

// Pairs fill pages of at most rows each, in order, and no pairs give no pages. For example, 45
// pairs in rows of 20 give pages of 20, 20 and 5.
void tst_Worksheet::matchingPages_data()
{
    QTest::addColumn<int>("pairs");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<int>>("sizes");
    QTest::newRow("one page") << 8 << 20 << QList<int>{8};
    QTest::newRow("exactly full") << 20 << 20 << QList<int>{20};
    QTest::newRow("three pages") << 45 << 20 << QList<int>{20, 20, 5};
    QTest::newRow("last page of one") << 21 << 20 << QList<int>{20, 1};
    QTest::newRow("two pairs") << 2 << 20 << QList<int>{2};
    QTest::newRow("nothing") << 0 << 20 << QList<int>{};
}

void tst_Worksheet::matchingPages()
{
    QFETCH(int, pairs);
    QFETCH(int, rows);
    QFETCH(QList<int>, sizes);
    const QList<WorksheetContent::Pair> all = WorksheetContent::pairsOf(makeList(pairs).pairs);
    // Forty seeds are tried so that the shuffle checks hold for many orders, not just one.
    for (quint64 seed = 1; seed <= 40; ++seed) {
        SystemRandom random(seed);
        const QList<WorksheetContent::MatchingPage> pages = WorksheetContent::matchingPages(all, rows, random);
        QList<int> got;
        int number = 1;
        for (const WorksheetContent::MatchingPage &page : pages) {
            got << int(page.pairs.size());
            // Numbering continues across pages: with 45 pairs and 20 rows the pages start at 1, 21
            // and 41.
            QCOMPARE(page.firstNumber, number);
            number += int(page.pairs.size());
            // The meanings are a shuffle of the page's own, and the key
            // letters lead back to each word's meaning.
            QList<int> order = page.meaningOrder;
            // A sorted copy must read 0, 1, 2, …, which proves meaningOrder is a permutation of
            // the page's own indexes.
            std::sort(order.begin(), order.end());
            for (int i = 0; i < order.size(); ++i)
                QCOMPARE(order.at(i), i);
            // A page of one pair cannot be shuffled, so the not-in-place check is only armed for
            // two or more pairs.
            bool allInPlace = page.pairs.size() >= 2;
            for (int i = 0; i < page.pairs.size(); ++i) {
                // indexOf finds the position where pair i's meaning is shown, and that position's
                // letter must be the key's answer for pair i.
                const int shownAt = int(page.meaningOrder.indexOf(i));
                QCOMPARE(page.answerFor(i), WorksheetContent::letter(shownAt));
                allInPlace = allInPlace && shownAt == i;
            }
            QVERIFY2(!allInPlace, "every meaning stands beside its own word");
        }
        QCOMPARE(got, sizes);
    }
}

// A matching sheet gives one sheet page and one key page for each page of pairs, so 30 pairs give
// four pages. Flash cards give a front and a back for every ten pairs, so 14 pairs also give four.
void tst_Worksheet::pdfText_data()
{
    QTest::addColumn<int>("pairs");
    QTest::addColumn<bool>("english");
    QTest::addColumn<Worksheet::Kind>("kind");
    QTest::addColumn<int>("pages");
    QTest::newRow("sheet and key, Arabic interface") << 8 << false << Worksheet::Kind::MatchingSheet << 2;
    QTest::newRow("sheet and key, English interface") << 8 << true << Worksheet::Kind::MatchingSheet << 2;
    QTest::newRow("long list: two sheets, two keys") << 30 << true << Worksheet::Kind::MatchingSheet << 4;
    QTest::newRow("flash cards: front and back") << 8 << false << Worksheet::Kind::FlashCards << 2;
    QTest::newRow("flash cards: two sheets") << 14 << true << Worksheet::Kind::FlashCards << 4;
}

void tst_Worksheet::pdfText()
{
    QFETCH(int, pairs);
    QFETCH(bool, english);
    QFETCH(Worksheet::Kind, kind);
    QFETCH(int, pages);
    // The test is skipped rather than failed where pdftotext cannot be found.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");

    const PairList list = makeList(pairs);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
    QString error;
    QVERIFY2(Worksheet::writePdf(list, kind, english, 7, path, &error), qPrintable(error));
    const QStringList text = pdfPages(path);
    QCOMPARE(text.size(), pages);

    const QList<WorksheetContent::Pair> all = WorksheetContent::pairsOf(list.pairs);
    if (kind == Worksheet::Kind::MatchingSheet) {
        // The first half of the pages are sheets and the second half are keys.
        const int sheets = pages / 2;
        const QString sheetText = text.mid(0, sheets).join(u'\n');
        const QString keyText = text.mid(sheets).join(u'\n');
        for (const QString &page : text)
            QVERIFY2(page.contains(list.header[PairList::Subject]), qPrintable(page));
        // Every word and every meaning, the Arabic in logical order, on the
        // sheet and again on the key.
        for (const WorksheetContent::Pair &pair : all) {
            for (const QString &t : {sheetText, keyText}) {
                QVERIFY2(t.contains(pair.english), qPrintable(pair.english));
                QVERIFY2(t.contains(pair.meaning), qPrintable(pair.meaning));
            }
        }
        QVERIFY(sheetText.contains(english ? QStringLiteral("Name:") : QStringLiteral("الاسم")));
        QVERIFY(keyText.contains(english ? QStringLiteral("Answer key") : QStringLiteral("مفتاح الإجابة")));
    } else {
        // Page p is the front of a flash card sheet and p + 1 its back, and p / 2 * 10 is that
        // sheet's first pair. For example, with 14 pairs, p = 2 checks pairs 10 to 13.
        for (int p = 0; p < pages; p += 2) {
            for (int i = p / 2 * 10; i < std::min<int>(all.size(), p / 2 * 10 + 10); ++i) {
                QVERIFY2(text.at(p).contains(all.at(i).english), qPrintable(all.at(i).english));
                // A meaning must never appear on a front page, and a word must never appear on its
                // back page.
                QVERIFY(!text.at(p).contains(all.at(i).meaning));
                QVERIFY2(text.at(p + 1).contains(all.at(i).meaning), qPrintable(all.at(i).meaning));
                QVERIFY(!text.at(p + 1).contains(all.at(i).english));
            }
        }
    }
}

QTEST_MAIN(tst_Worksheet)
#include "tst_worksheet.moc"
