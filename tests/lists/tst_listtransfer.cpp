// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/filebytes.h"
#include "editorfixture.h"
#include "lists/pairlistfile.h"

#include <QTemporaryDir>
#include <QtTest>

using Fixture = EditorFixture;

// Paste, import, export and worksheet requests through EditorFixture, with no widgets, hence
// QTEST_GUILESS_MAIN.
class tst_ListTransfer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void paste_data();
    void paste();
    void importInBrowser_data();
    void importInBrowser();
    void importAppends();
    void nothingReadableKeepsTheList();
    void exportThroughTheBrowser();
    void worksheetNeedsPairs();
};

void tst_ListTransfer::paste_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("messages");

    // CRLF endings and tab-separated columns are read as pairs.
    QTest::newRow("spreadsheet columns") << false << QStringLiteral("apple\tتفاحة\r\nbanana\tموز\r\n")
                                         << QStringList{"apple * تفاحة", "banana * موز"} << QStringList{};
    // Lines with neither a star nor a tab are counted and reported in one message, while the good
    // lines are still added.
    QTest::newRow("bad lines, English") << true << QStringLiteral("apple * تفاحة\nno star\nnor here\nbanana * موز")
                                        << QStringList{"apple * تفاحة", "banana * موز"}
                                        << QStringList{"2 lines could not be read"};
    // "x" and "y" have no separator either: 3 bad lines in all, reported in Arabic.
    QTest::newRow("bad lines, Arabic") << false << QStringLiteral("apple * تفاحة\nno star\nx\ny")
                                       << QStringList{"apple * تفاحة"} << QStringList{"تعذرت قراءة 3 من الأسطر"};
    // "lonely\t" has an empty second column and counts as one bad line; the third column of the
    // first line is dropped with its own note in the same message.
    QTest::newRow("one bad line and a third column, English")
        << true << QStringLiteral("apple\tتفاحة\tnoun\nlonely\t")
        << QStringList{"apple * تفاحة"}
        << QStringList{"1 line could not be read\nOnly the first two columns were used."};
}

void tst_ListTransfer::paste()
{
    QFETCH(bool, english);
    QFETCH(QString, text);
    QFETCH(QStringList, added);
    QFETCH(QStringList, messages);
    Fixture f(english);
    // The existing pair stays first: paste appends and returns how many pairs it added.
    f.document.appendPair(QStringLiteral("first * أول"));
    QCOMPARE(f.transfer.paste(text), added.size());
    QCOMPARE(f.document.pairs(), QStringList{QStringLiteral("first * أول")} + added);
    QCOMPARE(f.texts(), messages);
}

void tst_ListTransfer::importInBrowser_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("pairs");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QStringList>("messages");

    // Starts with the UTF-8 byte order mark; the subject comes from the file name without its
    // extension, "Unit 3.csv" giving "Unit 3".
    QTest::newRow("plain table") << false << "Unit 3.csv" << QByteArray("\xEF\xBB\xBF" "apple,تفاحة\r\nbanana,موز\r\n")
                                 << QStringList{"apple * تفاحة", "banana * موز"} << "Unit 3" << QStringList{};
    // A table in this layout has Name, Subject, Year and Duration rows and a column-title row;
    // only the rows after them become pairs, and the subject comes from its row.
    QTest::newRow("exported table") << false << "x.tsv"
                                    << QByteArray("Name\tA\r\nSubject\tFruit\r\nYear\t2020\r\nDuration\t30\r\n"
                                                  "English\tArabic\r\napple\tتفاحة\r\n")
                                    << QStringList{"apple * تفاحة"} << "Fruit" << QStringList{};
    // "lonely" (one column) and ",موز" (empty first column) are the 2 bad lines; "x,y,z" is kept
    // as "x * y" with the third-column note.
    QTest::newRow("bad rows told, English")
        << true << "u.csv" << QByteArray("apple,تفاحة\nlonely\n,موز\nbanana,موز\nx,y,z\n")
        << QStringList{"apple * تفاحة", "banana * موز", "x * y"} << "u"
        << QStringList{"2 lines could not be read\nOnly the first two columns were used."};
}

void tst_ListTransfer::importInBrowser()
{
    QFETCH(bool, english);
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, pairs);
    QFETCH(QString, subject);
    QFETCH(QStringList, messages);
    QTemporaryDir dir;
    QVERIFY(writeBytes(dir.filePath(file), bytes));
    Fixture f(english);
    // Five pairs already in the document make it a list that asks before being replaced.
    f.fill(5);
    f.editor.setOpenMode(true);
    QSignalSpy caption(&f.editor, &PairListEditor::currentFileCaptionChanged);
    // The question is answered by the fake's default, and the load goes ahead.
    QCOMPARE(f.editor.LoadFile(dir.path(), file), PairListEditor::LoadResult::Loaded);
    QCOMPARE(f.document.pairs(), pairs);
    QCOMPARE(f.document.subject(), subject);
    // loadedPairCount is a double and equals the number of pairs read.
    QCOMPARE(f.document.loadedPairCount(), double(pairs.size()));
    // The unsaved list is given up only after the teacher said so.
    const QString question = english
        ? QStringLiteral("The list has changes that are not saved. Open the file and lose them?")
        : QStringLiteral("في القائمة تغييرات لم تحفظ، هل تريد فتح الملف وفقدانها؟");
    // The question comes first, then any note about unreadable lines.
    QCOMPARE(f.texts(), QStringList{question} + messages);
    // The caption changes once, and open mode ends after a successful load.
    QCOMPARE(caption.size(), 1);
    QVERIFY(!f.editor.openMode());
}

void tst_ListTransfer::importAppends()
{
    QTemporaryDir dir;
    QVERIFY(writeBytes(dir.filePath(QStringLiteral("more.csv")), "apple,تفاحة\r\n"));
    Fixture f;
    f.fill(2);
    // In append mode the two existing pairs stay and the file's pair follows them.
    f.editor.setAppendMode(true);
    QCOMPARE(f.editor.LoadFile(dir.path(), QStringLiteral("more.csv")), PairListEditor::LoadResult::Loaded);
    QCOMPARE(f.document.pairs(), (QStringList{"word0 * كلمة", "word1 * كلمة", "apple * تفاحة"}));
    // loadedPairCount counts only the pair appended, not the whole list.
    QCOMPARE(f.document.loadedPairCount(), 1.0);
    QVERIFY(!f.editor.appendMode());
}

void tst_ListTransfer::nothingReadableKeepsTheList()
{
    QTemporaryDir dir;
    // Three lines with no separator give nothing readable, and an empty file gives nothing at all.
    QVERIFY(writeBytes(dir.filePath(QStringLiteral("junk.csv")), "one\ntwo\nthree\n"));
    QVERIFY(writeBytes(dir.filePath(QStringLiteral("empty.csv")), ""));
    Fixture f(true);
    f.fill(4);
    const PairList before = f.document.data();
    f.editor.setOpenMode(true);
    // The reason goes back to the browser, which shows it under its error.
    QString failure;
    // The reason comes back through the out-parameter; the document is unchanged.
    QCOMPARE(f.editor.LoadFile(dir.path(), QStringLiteral("junk.csv"), &failure), PairListEditor::LoadResult::Failed);
    QCOMPARE(f.document.data(), before);
    QCOMPARE(failure, QStringLiteral("3 lines could not be read"));
    failure.clear();
    QCOMPARE(f.editor.LoadFile(dir.path(), QStringLiteral("empty.csv"), &failure), PairListEditor::LoadResult::Failed);
    QCOMPARE(f.document.data(), before);
    QVERIFY(!failure.isEmpty());
    // No message was shown, not even the unsaved-list question, so that question comes only after
    // a file proves readable.
    QVERIFY(f.texts().isEmpty());
    // Open mode stays on, so another file can be picked.
    QVERIFY(f.editor.openMode());
}

void tst_ListTransfer::exportThroughTheBrowser()
{
    Fixture f;
    f.fill(3);
    // With three pairs, an export request neither opens the browser nor sets save mode.
    f.transfer.exportRequest();
    QVERIFY(!f.host.calls.join(u' ').contains(QLatin1String("browserForSaving")));
    QVERIFY(!f.editor.saveMode());

    // A fourth pair, with a comma inside its word, makes the list long enough to export.
    f.document.appendPair(QStringLiteral("ice, cream * آيس كريم"));
    f.platform.messages.calls.clear();
    f.transfer.exportRequest();
    QVERIFY(f.editor.saveMode());
    // The suggested name is the subject that fill sets, plus ".csv".
    QCOMPARE(f.host.calls.last(), QStringLiteral("browserForSaving:English.csv"));

    // The save routine writes a table for that name, not "English.csv.zelm".
    QTemporaryDir dir;
    // A .csv name is written as a table under exactly that name.
    const auto result = f.editor.Save(dir.path(), QStringLiteral("English.csv"));
    QCOMPARE(result.status, PairListEditor::SaveResult::Saved);
    QCOMPARE(result.fileName, QStringLiteral("English.csv"));
    const QByteArray bytes = readBytes(dir.filePath(QStringLiteral("English.csv")));
    // The table starts with a byte order mark and a Name row; the word holding a comma is quoted,
    // and rows end in CRLF.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBFName,Fruit words\r\n"));
    QVERIFY(bytes.endsWith("\r\n\"ice, cream\",آيس كريم\r\n"));
    // fileNameFor keeps a name that already has .tsv and adds .zelm to a bare name.
    QCOMPARE(PairListEditor::fileNameFor(QStringLiteral("lesson.tsv")), QStringLiteral("lesson.tsv"));
    QCOMPARE(PairListEditor::fileNameFor(QStringLiteral("lesson")), QStringLiteral("lesson.zelm"));
}

void tst_ListTransfer::worksheetNeedsPairs()
{
    Fixture f(true);
    // A line without a star is no pair, so the worksheet is refused with a message.
    f.document.appendPair(QStringLiteral("no star"));
    QVERIFY(!f.transfer.worksheetRequest());
    QCOMPARE(f.texts(), QStringList{"There are no pairs to print."});
    f.document.appendPair(QStringLiteral("apple * تفاحة"));
    // Two values are queued for the fake random source, so the two requests can draw different
    // seeds.
    f.platform.random.values << 0.25 << 0.5;
    QVERIFY(f.transfer.worksheetRequest());
    const quint64 first = f.transfer.worksheetSeed();
    // Each request draws its own seed, so two requests in a row give different worksheets.
    QVERIFY(f.transfer.worksheetRequest());
    QVERIFY(f.transfer.worksheetSeed() != first);
}

// No widgets are created, so no GUI application is needed.
QTEST_GUILESS_MAIN(tst_ListTransfer)
#include "tst_listtransfer.moc"
