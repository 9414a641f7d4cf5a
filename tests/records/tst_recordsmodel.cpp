// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/interfacelanguage.h"
#include "records/recordsmodel.h"
#include "records/recordstore.h"
#include "records/recordswindow.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTest>

// The records window's model and the window over it, on a real SQLite file.
class tst_RecordsModel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void pupilsAndChoice();
    void practiseItems_data();
    void practiseItems();
    void everyTextInBothLanguages();
    void windowShowsChosenPupil();
    void exportToAFile();

private:
    void add(const QString &pupil, int right, int wrong, QList<GameRecord::WordPair> missed = {});
    // One folder for the whole run; every test's database file is made inside it.
    QTemporaryDir m_dir;
    RecordStore *m_store = nullptr;
    FixedLanguage m_language;
    // Counts up across all tests: init() uses it for the file name and add() for the play time, so
    // no two tests share a file and each added game is a minute later than the one before.
    int m_minute = 0;
};

void tst_RecordsModel::init()
{
    m_store = new RecordStore;
    QVERIFY(m_store->open(m_dir.filePath(QStringLiteral("r%1.sqlite").arg(m_minute++))));
}

void tst_RecordsModel::cleanup()
{
    delete m_store;
    // Back to Arabic, so a test that switched to English does not change the next one.
    m_language.english = false;
}

void tst_RecordsModel::add(const QString &pupil, int right, int wrong, QList<GameRecord::WordPair> missed)
{
    GameRecord g;
    g.pupil = pupil;
    g.played = QDateTime(QDate(2026, 11, 2), QTime(8, 0), Qt::UTC).addSecs(60 * ++m_minute);
    g.subject = QStringLiteral("Animals");
    g.pairsDealt = 8;
    g.rightTries = right;
    g.wrongTries = wrong;
    // With 8 pairs dealt, only a game with all 8 right counts as won; any other is timed out.
    g.outcome = right == 8 ? GameRecord::Won : GameRecord::TimedOut;
    g.missedPairs = std::move(missed);
    QVERIFY(m_store->record(g));
}

void tst_RecordsModel::pupilsAndChoice()
{
    add(QStringLiteral("Yousef"), 8, 0);
    add(QStringLiteral("Amal"), 6, 2);
    RecordsModel model(*m_store, m_language);
    QSignalSpy changed(&model, &RecordsModel::changed);
    model.refresh();
    // Pupils come sorted, and the first one is chosen without asking: Amal before Yousef, and
    // Amal's one game is shown.
    QCOMPARE(model.pupils(), (QStringList{QStringLiteral("Amal"), QStringLiteral("Yousef")}));
    QCOMPARE(model.pupil(), QStringLiteral("Amal"));
    QCOMPARE(model.games().size(), 1);
    QVERIFY(changed.count() >= 1);

    model.choosePupil(QStringLiteral("Yousef"));
    QCOMPARE(model.games().first().rightTries, 8);
    // A new game shows after a refresh, and the choice stays.
    add(QStringLiteral("Yousef"), 7, 1);
    model.refresh();
    QCOMPARE(model.pupil(), QStringLiteral("Yousef"));
    QCOMPARE(model.games().size(), 2);
    // A name nobody has chooses nobody.
    model.choosePupil(QStringLiteral("ghost"));
    QVERIFY(model.pupil().isEmpty());
    QVERIFY(model.games().isEmpty());
}

// Each item is the two words joined by a star, most-missed first and cut to the limit: in the
// first row dog was missed twice and cat once.
void tst_RecordsModel::practiseItems_data()
{
    QTest::addColumn<QList<GameRecord::WordPair>>("missed");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QStringList>("items");
    using P = GameRecord::WordPair;
    QTest::newRow("most first") << QList<P>{{"cat", "قطة"}, {"dog", "كلب"}, {"dog", "كلب"}} << 16
                                << QStringList{"dog*كلب", "cat*قطة"};
    QTest::newRow("limit") << QList<P>{{"a", "أ"}, {"b", "ب"}, {"b", "ب"}, {"c", "ج"}} << 2
                           << QStringList{"b*ب", "a*أ"};
    QTest::newRow("a star inside a word would split the item")
        << QList<P>{{"a*b", "x"}, {"ok", "حسن"}} << 16 << QStringList{"ok*حسن"};
    QTest::newRow("nothing missed") << QList<P>{} << 16 << QStringList{};
}

void tst_RecordsModel::practiseItems()
{
    QFETCH(QList<GameRecord::WordPair>, missed);
    QFETCH(int, limit);
    QFETCH(QStringList, items);
    // The game is timed out, with one wrong try for each missed pair.
    add(QStringLiteral("Salma"), 4, int(missed.size()), missed);
    RecordsModel model(*m_store, m_language);
    model.refresh();
    QCOMPARE(model.practiseItems(limit), items);
    // practise() asks once even when nothing was missed, and the second argument carries the
    // chosen pupil.
    QSignalSpy asked(&model, &RecordsModel::practiseRequested);
    model.practise();
    QCOMPARE(asked.count(), 1);
    QCOMPARE(asked.first().at(1).toString(), QStringLiteral("Salma"));
}

void tst_RecordsModel::everyTextInBothLanguages()
{
    RecordsModel model(*m_store, m_language);
    // For every text up to TextCount, both languages must give something, the two must differ, and
    // the Arabic one must hold at least one letter from the Unicode Arabic block U+0600 to U+06FF.
    for (int i = 0; i < RecordsModel::TextCount; ++i) {
        m_language.english = false;
        const QString arabic = model.text(RecordsModel::Text(i));
        m_language.english = true;
        const QString english = model.text(RecordsModel::Text(i));
        QVERIFY2(!arabic.isEmpty() && !english.isEmpty(), qPrintable(QString::number(i)));
        QVERIFY2(arabic != english, qPrintable(english));
        QVERIFY2(arabic.contains(QRegularExpression(QStringLiteral("[\\x{0600}-\\x{06FF}]"))), qPrintable(english));
    }
}

void tst_RecordsModel::windowShowsChosenPupil()
{
    add(QStringLiteral("Hadi"), 8, 0);
    add(QStringLiteral("Hadi"), 5, 3, {{QStringLiteral("sun"), QStringLiteral("شمس")}});
    add(QStringLiteral("Nour"), 8, 0);
    RecordsModel model(*m_store, m_language);
    RecordsWindow window(model);
    model.refresh();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    auto *pupils = window.findChild<QListWidget *>();
    auto *games = window.findChild<QTableView *>();
    QVERIFY(pupils && games);
    QCOMPARE(pupils->count(), 2);
    // Hadi sorts before Nour, so Hadi is chosen on refresh.
    QCOMPARE(pupils->currentItem()->text(), QStringLiteral("Hadi"));
    auto cell = [games](int row, int column) { return games->model()->index(row, column).data().toString(); };
    QCOMPARE(games->model()->rowCount(), 2);
    // Newest first: the game with three wrong tries.
    QCOMPARE(cell(0, 4), QStringLiteral("3"));
    // Column 5 is right tries over all tries: 5 of 5 + 3 is 62.5%, shown rounded as 63%.
    QCOMPARE(cell(0, 5), QStringLiteral("63%"));
    QCOMPARE(window.layoutDirection(), Qt::RightToLeft);

    // Choosing a row in the list chooses that pupil in the model, and the table follows.
    pupils->setCurrentRow(1);
    QCOMPARE(model.pupil(), QStringLiteral("Nour"));
    QCOMPARE(games->model()->rowCount(), 1);

    m_language.english = true;
    // relabel() is called after the switch; it turns the layout left to right and rewrites the
    // title, the headers and the cells.
    window.relabel();
    QCOMPARE(window.layoutDirection(), Qt::LeftToRight);
    QCOMPARE(window.windowTitle(), QStringLiteral("Pupils' records"));
    QCOMPARE(games->model()->headerData(7, Qt::Horizontal).toString(), QStringLiteral("Outcome"));
    QCOMPARE(cell(0, 7), QStringLiteral("won"));
}

void tst_RecordsModel::exportToAFile()
{
    add(QStringLiteral("ريم"), 8, 0);
    RecordsModel model(*m_store, m_language);
    const QString path = m_dir.filePath(QStringLiteral("records.csv"));
    QVERIFY(model.exportTo(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file holds exactly the bytes exportCsv() returns.
    QCOMPARE(file.readAll(), model.exportCsv());
    // A folder where the file should be: nothing written, and said so.
    QVERIFY(!model.exportTo(m_dir.path()));
}

QTEST_MAIN(tst_RecordsModel)
#include "tst_recordsmodel.moc"
