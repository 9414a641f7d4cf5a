// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sentences/sentenceexercise.h"

#include "platform/fakes/fakeplatform.h"
#include "platform/textfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using DropResult = SentenceExercise::DropResult;
using Problem = SentenceExercise::Problem;
// Registers DropResult with the meta-type system so that QTest data columns can carry it,
// including the QList<DropResult> column of drops_data.
Q_DECLARE_METATYPE(DropResult)

class tst_SentenceExercise : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void load_data();
    void load();
    void loadFailures_data();
    void loadFailures();
    void splitWords_data();
    void splitWords();
    void scrambleDealsInDrawnOrder();
    void repeatedDrawsAreRedrawn();
    void stuckGeneratorStillDeals();
    void drops_data();
    void drops();
    void restartAfterRightKeepsLineClosed();
    void restartAfterWrongReopensTiles();
    void clearSentenceKeepsTilesHidden();
    void countsSurviveNewQuestionsAndFiles();
    void longAnswersSkipped();
    void samplesGivePairs();
    void otherFolder();
    void fileWithoutPairs();

private:
    void write(const QString &name, const QByteArray &bytes);
    // Loads one pair and deals its words in sentence order.
    void openInOrder(SentenceExercise &ex, const QByteArray &question, const QByteArray &answer);

    // Recreated by init for every test function, so each test writes into an empty folder;
    // resetting the pointer deletes the previous temporary folder along with its files.
    QScopedPointer<QTemporaryDir> m_dir;
    // Stands in for the program folder: LoadSentenceFile given only a file name reads from its
    // folder field, which init points at m_dir, and otherFolder shows that a name outside it is
    // not found.
    FakeProgramFolder m_folder;
    // Scripted draws: tests queue numbers in values, and treat fallback as the draw given once the
    // queue is used up, which stuckGeneratorStillDeals relies on.
    FakeRandom m_random;
};

// Runs before every test function, so one test's files and leftover draws never reach the next.
void tst_SentenceExercise::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_folder.folder = m_dir->path();
    m_random.values.clear();
    m_random.fallback = 0.0;
}

// The QFile closes when it goes out of scope, so the bytes are on disk before LoadSentenceFile
// reads them.
void tst_SentenceExercise::write(const QString &name, const QByteArray &bytes)
{
    QFile f(m_dir->filePath(name));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The first draw, 0.0, picks the single pair. Each word i of n then draws (i + 0.5)/n, the middle
// of the i-th of n equal slots, so tile i gets word i: for n = 4 the draws 0.125, 0.375, 0.625 and
// 0.875 give words 0 to 3. The final checks confirm words() and order() before any drop.
void tst_SentenceExercise::openInOrder(SentenceExercise &ex, const QByteArray &question, const QByteArray &answer)
{
    // The answer is written as passed, so trailing or doubled spaces in test data reach the
    // loader.
    write("s.txt", question + "\r\n" + answer + "\r\n");
    QVERIFY(ex.LoadSentenceFile("s.txt"));
    // n counts the answer's words as the loader splits them, so exactly one draw is queued per
    // tile.
    const int n = int(SentenceExercise::splitWords(QString::fromUtf8(answer)).size());
    m_random.values << 0.0; // the only pair
    for (int i = 0; i < n; ++i)
        m_random.values << (i + 0.5) / n;
    ex.Scramble();
    QCOMPARE(ex.words(), SentenceExercise::splitWords(QString::fromUtf8(answer)));
    for (int i = 0; i < n; ++i)
        QCOMPARE(ex.order().at(i), i);
}

// Each row gives raw file bytes and the question and answer lists the loader must keep: spaces and
// tabs collapse to one space, ends are trimmed, blank lines are skipped, and a pair whose answer
// is one word, or a question with no answer after it, is dropped.
void tst_SentenceExercise::load_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<QStringList>("answers");

    QTest::newRow("one pair") << QByteArray("What is he ? \r\nHe is a teacher . \r\n")
                              << QStringList{"What is he ?"} << QStringList{"He is a teacher ."};
    QTest::newRow("last line without end") << QByteArray("Q one\r\nA one ")
                                           << QStringList{"Q one"} << QStringList{"A one"};
    QTest::newRow("runs of spaces are one, ends trimmed") << QByteArray("  Q  x \r\n A   b  . \r\n")
                                                          << QStringList{"Q x"} << QStringList{"A b ."};
    QTest::newRow("lone CR ends a line") << QByteArray("Q 1\rA 1\r")
                                         << QStringList{"Q 1"} << QStringList{"A 1"};
    // In a CR LF file a lone LF counts as a space; the LF-only rows below show LF ending lines in
    // a file without CR.
    QTest::newRow("lone LF in a CR LF file is a space") << QByteArray("Q\n1\r\nA 1\r\n")
                                                        << QStringList{"Q 1"} << QStringList{"A 1"};
    // The row expects these unmarked bytes to be read through the Arabic code page its name gives,
    // yielding the question shown.
    QTest::newRow("Arabic code page") << QByteArray("\xE3\xC7 \xE5\xD0\xC7\xBF\r\nIt is a book . \r\n")
                                      << QStringList{QString::fromUtf8("ما هذا؟")} << QStringList{"It is a book ."};
    QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBFQ is \xC3\xA9t\xC3\xA9\r\nA b \r\n")
                                     << QStringList{QString::fromUtf8("Q is été")} << QStringList{"A b"};
    QTest::newRow("UTF-8 without mark") << QByteArray("\xD9\x85\xD8\xA7 \xD9\x87\xD8\xB0\xD8\xA7\r\nA b \r\n")
                                        << QStringList{QString::fromUtf8("ما هذا")} << QStringList{"A b"};
    QTest::newRow("tabs are spaces") << QByteArray("Q\t1\r\nA\t\tb\r\n") << QStringList{"Q 1"} << QStringList{"A b"};
    // An empty file still loads; the lack of pairs is reported only when Scramble runs, as
    // fileWithoutPairs shows.
    QTest::newRow("empty file") << QByteArray() << QStringList{} << QStringList{};
    QTest::newRow("question at the end without answer") << QByteArray("Q 1\r\nA 1\r\nQ 2\r\n")
                                                         << QStringList{"Q 1"} << QStringList{"A 1"};

    // As teachers write them.
    QTest::newRow("blank lines between pairs")
        << QByteArray("What is this ?\r\nIt is a pen .\r\n\r\nWhat is that ?\r\nIt is a book .\r\n   \r\n\r\n"
                      "Where is Ali ?\r\nHe is at home .\r\n")
        << QStringList{"What is this ?", "What is that ?", "Where is Ali ?"}
        << QStringList{"It is a pen .", "It is a book .", "He is at home ."};
    // A one-word question is kept; the one-word rule drops pairs by their answer only.
    QTest::newRow("one-word questions")
        << QByteArray("Why?\r\nBecause it is late .\r\nWho?\r\nMy brother did .\r\n")
        << QStringList{"Why?", "Who?"} << QStringList{"Because it is late .", "My brother did ."};
    // "Yes." is a single word, so its pair goes while the pair on the next two lines stays.
    QTest::newRow("one-word answer skips only its pair")
        << QByteArray("Is it red ?\r\nYes.\r\nWhat colour is it ?\r\nIt is blue .\r\n")
        << QStringList{"What colour is it ?"} << QStringList{"It is blue ."};
    QTest::newRow("dialogue answers")
        << QByteArray("Ask and answer .\r\nIs he a pupil ? Yes he is .\r\nAnd she ?\r\nIs she a nurse ? No she is not !\r\n")
        << QStringList{"Ask and answer .", "And she ?"}
        << QStringList{"Is he a pupil ? Yes he is .", "Is she a nurse ? No she is not !"};
    QTest::newRow("trailing and doubled spaces")
        << QByteArray("Where do you live ?   \r\nI  live in  Amman .   \r\n")
        << QStringList{"Where do you live ?"} << QStringList{"I live in Amman ."};
    QTest::newRow("Arabic answers with the Arabic question mark, LF")
        << QString::fromUtf8("ترجم:\nما اسمك ؟\n\nترجم أيضا:\nأين تسكن ؟\n").toUtf8()
        << QStringList{QString::fromUtf8("ترجم:"), QString::fromUtf8("ترجم أيضا:")}
        << QStringList{QString::fromUtf8("ما اسمك ؟"), QString::fromUtf8("أين تسكن ؟")};
    QTest::newRow("LF only with blank lines")
        << QByteArray("Q one\n\nA b .\n\n\nQ two\nC d !\n")
        << QStringList{"Q one", "Q two"} << QStringList{"A b .", "C d !"};
    // The star is kept as an ordinary word of the answer.
    QTest::newRow("star is a word") << QByteArray("Mark it\r\nIt costs 5 * 2 .\r\n")
                                    << QStringList{"Mark it"} << QStringList{"It costs 5 * 2 ."};
}

// Every pair a file holds is asked the right way round, and the answer
// dropped in its own order is marked right and never wrong.
void tst_SentenceExercise::load()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, questions);
    QFETCH(QStringList, answers);

    // Each row's bytes go to one file, loaded by name from the program folder.
    write("lesson.txt", bytes);
    SentenceExercise ex(m_folder, m_random);
    QVERIFY(ex.LoadSentenceFile("lesson.txt"));
    QCOMPARE(ex.questionList(), questions);
    QCOMPARE(ex.answerList(), answers);
    QCOMPARE(ex.longAnswersSkipped(), 0);

    for (int k = 0; k < answers.size(); ++k) {
        const QStringList words = SentenceExercise::splitWords(answers.at(k));
        m_random.values.clear();
        // For pair k of m, (k + 0.5)/m lies in the middle of the k-th of m equal slots: with m = 3
        // and k = 1 the draw is 0.5, and 0.5 × 3 = 1.5 picks pair 1.
        m_random.values << (k + 0.5) / answers.size();
        // Dealt in reverse order, so that tile numbers and places differ.
        for (int i = 0; i < words.size(); ++i)
            m_random.values << (words.size() - 1 - i + 0.5) / words.size();
        ex.Scramble();
        QCOMPARE(ex.question(), questions.at(k));
        QCOMPARE(ex.words(), words);
        for (const auto &tile : ex.tiles())
            QVERIFY2(!tile.word.isEmpty(), "no blank tile");
        // Word i sits on tile n − 1 − i: in a five-word answer word 0 is on tile 4 and the full
        // stop on tile 0, so dropping tiles 4, 3, 2, 1, 0 rebuilds the sentence and only the last
        // drop returns Right.
        for (int i = 0; i < words.size(); ++i) {
            const int tile = int(words.size()) - 1 - i;
            QCOMPARE(ex.tiles().at(tile).word, words.at(i));
            QCOMPARE(ex.DropWord(tile), i + 1 == words.size() ? DropResult::Right : DropResult::None);
        }
        // Each dropped word is followed by one space in the line, so a rebuilt answer ends with a
        // trailing space.
        QCOMPARE(ex.sentenceLine(), answers.at(k) + QLatin1Char(' '));
    }
    // Every pair was answered right once and no drop was marked wrong, so the right count equals
    // the number of pairs.
    QCOMPARE(ex.rightCount(), answers.size());
    QCOMPARE(ex.wrongCount(), 0);
}

// Each row names the file loaded after a good one and the problem that must be reported;
// loadFailures makes all the files.
void tst_SentenceExercise::loadFailures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Problem>("problem");

    // An empty name counts as no file rather than as an unreadable one.
    QTest::newRow("no name") << QString() << Problem::NoFile;
    QTest::newRow("missing file") << QStringLiteral("gone.txt") << Problem::Unreadable;
    // A folder with a .txt name cannot be read as a file.
    QTest::newRow("a folder") << QStringLiteral("folder.txt") << Problem::Unreadable;
    QTest::newRow("far too large") << QStringLiteral("huge.txt") << Problem::TooLarge;
    QTest::newRow("just too large") << QStringLiteral("big.txt") << Problem::TooLarge;
    QTest::newRow("a picture") << QStringLiteral("picture.txt") << Problem::NotText;
}

void tst_SentenceExercise::loadFailures()
{
    QFETCH(QString, name);
    QFETCH(Problem, problem);

    // Every row makes all the failing files, though it loads only one: a folder, a 64 MiB file
    // made by resizing, big.txt of 5 header bytes plus maxFileSize/4 four-byte copies, which lands
    // 2 to 5 bytes past maxFileSize, and a picture.
    QVERIFY(QDir(m_dir->path()).mkdir("folder.txt"));
    {
        QFile huge(m_dir->filePath("huge.txt"));
        QVERIFY(huge.open(QIODevice::WriteOnly));
        QVERIFY(huge.resize(qint64(64) * 1024 * 1024));
    }
    // Ten megabytes of short words would make millions of tiles.
    write("big.txt", "Q ?\r\n" + QByteArray("a b ").repeated(int(SentenceExercise::maxFileSize / 4)));
    // The explicit length of 22 keeps the embedded zero bytes, which would otherwise end the
    // literal's length at the first one.
    write("picture.txt", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR a b c\r\n", 22));
    // A good file is loaded and dealt first, so the checks below show that a failed load discards
    // its pairs, question and tiles.
    write("good.txt", "Q 1\r\nA 1 \r\n");
    SentenceExercise ex(m_folder, m_random);
    QVERIFY(ex.LoadSentenceFile("good.txt"));
    ex.Scramble();

    // A failed load leaves nothing of the file before it.
    QVERIFY(!ex.LoadSentenceFile(name));
    QVERIFY(ex.questionList().isEmpty());
    QVERIFY(ex.answerList().isEmpty());
    // problem() must name the failed load's reason after Scramble, even though a good file was
    // loaded before it.
    ex.Scramble();
    QCOMPARE(ex.problem(), problem);
    QVERIFY(ex.question().isEmpty());
    QVERIFY(ex.tiles().isEmpty());
    QVERIFY(!ex.acceptingDrops());
    // With no tiles, tile 0 is out of range and the drop changes nothing.
    QCOMPARE(ex.DropWord(0), DropResult::None);
}

// Words are the pieces between spaces; empty pieces from leading, trailing or doubled spaces are
// dropped, and a line of spaces gives no words.
void tst_SentenceExercise::splitWords_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("words");

    QTest::newRow("ends with a space") << "He is a teacher . " << QStringList{"He", "is", "a", "teacher", "."};
    QTest::newRow("two spaces are one") << "He  is " << QStringList{"He", "is"};
    QTest::newRow("leading space") << " Go " << QStringList{"Go"};
    QTest::newRow("end of line ends the last word") << "He is here" << QStringList{"He", "is", "here"};
    QTest::newRow("spaces only") << "   " << QStringList{};
}

void tst_SentenceExercise::splitWords()
{
    QFETCH(QString, answer);
    QFETCH(QStringList, words);
    QCOMPARE(SentenceExercise::splitWords(answer), words);
}

void tst_SentenceExercise::scrambleDealsInDrawnOrder()
{
    write("s.txt", "What is he ? \r\nHe is a teacher . \r\nWho are you ? \r\nI am Ali . \r\n");
    SentenceExercise ex(m_folder, m_random);
    QVERIFY(ex.LoadSentenceFile("s.txt"));
    // 0.3 picks pair 0 of 2 (0.3 × 2 = 0.6); for five words 0.9, 0.1, 0.5, 0.7 and 0.3 then give
    // words 4, 0, 2, 3 and 1 for tiles 0 to 4 in turn.
    m_random.values << 0.3 << 0.9 << 0.1 << 0.5 << 0.7 << 0.3;
    ex.Scramble();

    QCOMPARE(ex.problem(), Problem::None);
    QCOMPARE(ex.question(), QString("What is he ?"));
    QCOMPARE(ex.targetSentence(), QString("He is a teacher ."));
    // order() lists, tile by tile in dealing order, the number of the word the tile carries.
    QCOMPARE(ex.order(), (QList<int>{4, 0, 2, 3, 1}));
    QStringList dealt;
    for (const auto &t : ex.tiles()) {
        QVERIFY(t.shown);
        dealt << t.word;
    }
    QCOMPARE(dealt, (QStringList{".", "He", "a", "teacher", "is"}));
    QVERIFY(ex.acceptingDrops());
    // A deal starts with every tile shown and an empty sentence line.
    QVERIFY(ex.sentenceLine().isEmpty());

    // 0.99 picks pair 1 of 2; its four words then draw 0.0, 0.5, 0.4 and 0.8, giving words 0, 2, 1
    // and 3.
    m_random.values << 0.99 << 0.0 << 0.5 << 0.4 << 0.8;
    ex.Scramble();
    QCOMPARE(ex.question(), QString("Who are you ?"));
    QCOMPARE(ex.order(), (QList<int>{0, 2, 1, 3}));
}

void tst_SentenceExercise::repeatedDrawsAreRedrawn()
{
    write("s.txt", "Q 1\r\na b c \r\n");
    SentenceExercise ex(m_folder, m_random);
    QVERIFY(ex.LoadSentenceFile("s.txt"));
    // After 0.0 picks the only pair, 0.5 gives word 1 of three; the next 0.5 and 0.6 give word 1
    // again and are discarded, then 0.0 and 0.9 give words 0 and 2.
    m_random.values << 0.0 << 0.5 << 0.5 << 0.6 << 0.0 << 0.9;
    ex.Scramble();
    QCOMPARE(ex.order(), (QList<int>{1, 0, 2}));
}

void tst_SentenceExercise::stuckGeneratorStillDeals()
{
    write("s.txt", "Q 1\r\na b c d \r\n");
    SentenceExercise ex(m_folder, m_random);
    QVERIFY(ex.LoadSentenceFile("s.txt"));
    // With the queue empty every draw is 0.0 and repeats word 0; Scramble must still deal each of
    // the four words once, here in sentence order.
    m_random.fallback = 0.0;
    ex.Scramble();
    QCOMPARE(ex.order(), (QList<int>{0, 1, 2, 3}));
}

// Columns give the tile numbers dropped, each drop's result, then the line, whether drops are
// still taken and the right and wrong counts; openInOrder deals tile i with word i, so a tile
// number is also the word's place in the answer.
void tst_SentenceExercise::drops_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QList<int>>("dropped"); // word numbers, dealt in sentence order
    QTest::addColumn<QList<DropResult>>("results");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("accepting");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("wrong");

    const QByteArray teacher("He is a teacher . ");
    const auto N = DropResult::None, R = DropResult::Right, W = DropResult::Wrong;
    // Only the drop that completes the line in order returns Right, and after it drops are
    // refused.
    QTest::newRow("in order") << teacher << QList<int>{0, 1, 2, 3, 4} << QList<DropResult>{N, N, N, N, R}
                              << "He is a teacher . " << false << 1 << 0;
    // An end mark dropped ahead of its place is judged at once as Wrong, yet drops are still taken
    // afterwards.
    QTest::newRow("full stop first") << teacher << QList<int>{4} << QList<DropResult>{W}
                                     << ". " << true << 0 << 1;
    // Words in a wrong order go unjudged until the end mark arrives.
    QTest::newRow("wrong order shows at the full stop")
        << teacher << QList<int>{1, 0, 2, 3, 4} << QList<DropResult>{N, N, N, N, W}
        << "is He a teacher . " << true << 0 << 1;
    QTest::newRow("question mark ends a question") << QByteArray("What is he ? ") << QList<int>{0, 2, 3}
                                                   << QList<DropResult>{N, N, W} << "What he ? " << true << 0 << 1;
    QTest::newRow("exclamation mark ends a sentence") << QByteArray("Well done ! ") << QList<int>{2}
                                                      << QList<DropResult>{W} << "! " << true << 0 << 1;
    QTest::newRow("answer ending in an exclamation mark")
        << QByteArray("Well done ! ") << QList<int>{0, 1, 2} << QList<DropResult>{N, N, R} << "Well done ! " << false
        << 1 << 0;
    QTest::newRow("Arabic question mark ends a question")
        << QString::fromUtf8("ما اسمك ؟").toUtf8() << QList<int>{2} << QList<DropResult>{W}
        << QString::fromUtf8("؟ ") << true << 0 << 1;
    QTest::newRow("answer ending in the Arabic question mark")
        << QString::fromUtf8("ما اسمك ؟").toUtf8() << QList<int>{0, 1, 2} << QList<DropResult>{N, N, R}
        << QString::fromUtf8("ما اسمك ؟ ") << false << 1 << 0;
    // The inner question mark, dropped in its place after the words before it, is not judged; only
    // the final full stop returns Right.
    QTest::newRow("end mark in its place inside a dialogue")
        << QByteArray("Is he a pupil ? Yes he is . ") << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}
        << QList<DropResult>{N, N, N, N, N, N, N, N, R} << "Is he a pupil ? Yes he is . " << false << 1 << 0;
    QTest::newRow("end mark of a dialogue dropped early")
        << QByteArray("Is he a pupil ? Yes he is . ") << QList<int>{0, 1, 4} << QList<DropResult>{N, N, W}
        << "Is he ? " << true << 0 << 1;
    // Without an end mark, the drop that fills the line is the one judged.
    QTest::newRow("full line in a wrong order without an end mark")
        << QByteArray("red and blue") << QList<int>{2, 1, 0} << QList<DropResult>{N, N, W} << "blue and red " << true
        << 0 << 1;
    // After the Wrong on the first drop, filling the line in a wrong order adds no second Wrong.
    QTest::newRow("marked wrong once only") << teacher << QList<int>{4, 0, 1, 2, 3}
                                            << QList<DropResult>{W, N, N, N, N} << ". He is a teacher " << true << 0
                                            << 1;
    // Tile 0 is already hidden after its first drop, so dropping it again adds nothing to the
    // line.
    QTest::newRow("a dropped tile cannot be dropped again")
        << teacher << QList<int>{0, 0, 1} << QList<DropResult>{N, N, N} << "He is " << true << 0 << 0;
    QTest::newRow("no drop after a right answer")
        << QByteArray("Go home . ") << QList<int>{0, 1, 2, 2} << QList<DropResult>{N, N, R, N} << "Go home . "
        << false << 1 << 0;
    QTest::newRow("doubled spaces give no blank tile")
        << QByteArray("He  is . ") << QList<int>{0, 1, 2} << QList<DropResult>{N, N, R} << "He is . " << false << 1
        << 0;
    QTest::newRow("star tile dropped like any word") << QByteArray("a * b . ") << QList<int>{0, 1, 2, 3}
                                                     << QList<DropResult>{N, N, N, R} << "a * b . " << false << 1
                                                     << 0;
    QTest::newRow("answer without a trailing space")
        << QByteArray("He is here") << QList<int>{0, 1, 2} << QList<DropResult>{N, N, R}
        << "He is here " << false << 1 << 0;
    // -1 and 5 lie outside the five tiles; both return None and leave the line empty.
    QTest::newRow("tile numbers out of range") << teacher << QList<int>{-1, 5} << QList<DropResult>{N, N}
                                               << "" << true << 0 << 0;
}

void tst_SentenceExercise::drops()
{
    QFETCH(QByteArray, answer);
    QFETCH(QList<int>, dropped);
    QFETCH(QList<DropResult>, results);
    QFETCH(QString, line);
    QFETCH(bool, accepting);
    QFETCH(int, right);
    QFETCH(int, wrong);

    SentenceExercise ex(m_folder, m_random);
    openInOrder(ex, "Q ?", answer);
    for (int i = 0; i < dropped.size(); ++i) {
        QCOMPARE(ex.DropWord(dropped.at(i)), results.at(i));
        const int t = dropped.at(i);
        // Every dropped tile, including repeated drops and a drop after Right, must end hidden;
        // only out-of-range numbers are skipped.
        if (t >= 0 && t < ex.tiles().size())
            QVERIFY(!ex.tiles().at(t).shown);
    }
    QCOMPARE(ex.sentenceLine(), line);
    QCOMPARE(ex.acceptingDrops(), accepting);
    QCOMPARE(ex.rightCount(), right);
    QCOMPARE(ex.wrongCount(), wrong);
    // The target is the answer's words joined by single spaces, with no trailing space, whatever
    // spacing the file had.
    QCOMPARE(ex.targetSentence(), SentenceExercise::splitWords(QString::fromUtf8(answer)).join(' '));
}

void tst_SentenceExercise::restartAfterRightKeepsLineClosed()
{
    SentenceExercise ex(m_folder, m_random);
    openInOrder(ex, "Q ?", "Go home . ");
    ex.DropWord(0);
    ex.DropWord(1);
    QCOMPARE(ex.DropWord(2), DropResult::Right);

    // Restart after a right answer empties the line and shows every tile again but keeps drops
    // refused, so tile 0 stays shown.
    ex.Restart();
    QVERIFY(ex.sentenceLine().isEmpty());
    for (const auto &t : ex.tiles())
        QVERIFY(t.shown);
    QVERIFY(!ex.acceptingDrops());
    QCOMPARE(ex.DropWord(0), DropResult::None);
    QVERIFY(ex.sentenceLine().isEmpty());
    QVERIFY(ex.tiles().at(0).shown);

    // Draws 0.0 for the pair, then 0.0, 0.4 and 0.9 for three words deal them in sentence order
    // again, and the new deal takes drops.
    m_random.values << 0.0 << 0.0 << 0.4 << 0.9;
    ex.Scramble();
    QVERIFY(ex.acceptingDrops());
    QCOMPARE(ex.DropWord(0), DropResult::None);
    QCOMPARE(ex.sentenceLine(), QString("Go "));
}

void tst_SentenceExercise::restartAfterWrongReopensTiles()
{
    SentenceExercise ex(m_folder, m_random);
    openInOrder(ex, "Q ?", "Go home . ");
    // The full stop, tile 2, dropped first is Wrong; Restart shows that tile again, so the whole
    // sentence can then be rebuilt.
    QCOMPARE(ex.DropWord(2), DropResult::Wrong);
    ex.Restart();
    QVERIFY(ex.tiles().at(2).shown);
    ex.DropWord(0);
    ex.DropWord(1);
    QCOMPARE(ex.DropWord(2), DropResult::Right);
    // Restart keeps the counts: the earlier Wrong and the later Right are both counted.
    QCOMPARE(ex.rightCount(), 1);
    QCOMPARE(ex.wrongCount(), 1);
}

void tst_SentenceExercise::clearSentenceKeepsTilesHidden()
{
    SentenceExercise ex(m_folder, m_random);
    openInOrder(ex, "Q ?", "Go home . ");
    ex.DropWord(0);
    // Unlike Restart, ClearSentence empties the line without showing the dropped tile again.
    ex.ClearSentence();
    QVERIFY(ex.sentenceLine().isEmpty());
    QVERIFY(!ex.tiles().at(0).shown);
    QVERIFY(ex.acceptingDrops());
    // Without "Go" the line can no longer be rebuilt.
    ex.DropWord(1);
    QCOMPARE(ex.DropWord(2), DropResult::Wrong);
    QCOMPARE(ex.sentenceLine(), QString("home . "));
}

void tst_SentenceExercise::countsSurviveNewQuestionsAndFiles()
{
    SentenceExercise ex(m_folder, m_random);
    openInOrder(ex, "Q ?", "Go . ");
    ex.DropWord(0);
    QCOMPARE(ex.DropWord(1), DropResult::Right);
    // Loading and dealing anew keeps the counts from the first round; the early full stop of the
    // second adds one Wrong.
    openInOrder(ex, "Q ?", "Go . ");
    QCOMPARE(ex.DropWord(1), DropResult::Wrong);
    QCOMPARE(ex.rightCount(), 1);
    QCOMPARE(ex.wrongCount(), 1);
}

void tst_SentenceExercise::longAnswersSkipped()
{
    // One answer more than the tray shows, and one just within.
    QByteArray tooLong, longest;
    // With a limit of N words, tooLong gets the N + 1 words w0 to wN and longest the N words w0 to
    // wN−1.
    for (int i = 0; i <= SentenceExercise::maxAnswerWords; ++i) {
        tooLong += "w" + QByteArray::number(i) + " ";
        if (i < SentenceExercise::maxAnswerWords)
            longest += "w" + QByteArray::number(i) + " ";
    }
    write("s.txt", "Q 1\r\n" + tooLong + "\r\nQ 2\r\n" + longest + "\r\nQ 3\r\nA b .\r\n");
    SentenceExercise ex(m_folder, m_random);
    QVERIFY(ex.LoadSentenceFile("s.txt"));
    // The too-long pair is dropped and counted, while an answer of exactly maxAnswerWords words is
    // kept.
    QCOMPARE(ex.longAnswersSkipped(), 1);
    QCOMPARE(ex.questionList(), (QStringList{"Q 2", "Q 3"}));
    QCOMPARE(SentenceExercise::splitWords(ex.answerList().at(0)).size(), SentenceExercise::maxAnswerWords);

    // Every answer too long: no pairs, nothing dealt.
    write("t.txt", "Q 1\r\n" + tooLong + "\r\n");
    // A file whose only answer is too long still loads, and its count of 1 shows the count
    // restarts with each load.
    QVERIFY(ex.LoadSentenceFile("t.txt"));
    QCOMPARE(ex.longAnswersSkipped(), 1);
    ex.Scramble();
    // With no pair left, Scramble reports NoPairs and deals nothing.
    QCOMPARE(ex.problem(), Problem::NoPairs);
    QVERIFY(ex.tiles().isEmpty());
}

// The sample files that come with the program give whole pairs.
void tst_SentenceExercise::samplesGivePairs()
{
    // ZELM_SOURCE_DIR comes from the build and points at the source tree holding the sample files.
    const QString samples = QStringLiteral(ZELM_SOURCE_DIR "/data/samples");
    const QStringList names = QDir(samples).entryList({"*.txt"}, QDir::Files);
    QVERIFY(names.size() >= 3);
    for (const QString &name : names) {
        QFile f(QDir(samples).filePath(name));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // Counts the lines with words, split in TextFile's LfWithoutCr mode; each must belong to a
        // pair, so the pairs are exactly half of them.
        int lines = 0;
        for (const QString &line : TextFile::lines(bytes, TextFile::LineEnds::LfWithoutCr))
            lines += SentenceExercise::splitWords(line).isEmpty() ? 0 : 1;
        SentenceExercise ex(m_folder, m_random);
        // The two-argument form reads from the given folder instead of the program folder.
        QVERIFY(ex.LoadSentenceFile(samples, name));
        QVERIFY2(ex.answerList().size() >= 4, qPrintable(name));
        QCOMPARE(ex.answerList().size() * 2, lines);
        QCOMPARE(ex.longAnswersSkipped(), 0);
    }
}

void tst_SentenceExercise::otherFolder()
{
    QTemporaryDir other;
    QFile f(other.filePath("mine.txt"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("Q 1\r\nA b\r\n");
    f.close();
    SentenceExercise ex(m_folder, m_random);
    // By name alone the file is looked for in the program folder, where it does not exist.
    QVERIFY(!ex.LoadSentenceFile("mine.txt"));
    QVERIFY(ex.LoadSentenceFile(other.path(), "mine.txt"));
    QCOMPARE(ex.answerList(), QStringList{"A b"});
}

void tst_SentenceExercise::fileWithoutPairs()
{
    write("s.txt", "Only a question\r\nOne\r\n\r\n");
    SentenceExercise ex(m_folder, m_random);
    // Before any load the problem is NoFile.
    QCOMPARE(ex.problem(), Problem::NoFile);
    // The file loads although its only answer is one word and so gives no pair.
    QVERIFY(ex.LoadSentenceFile("s.txt"));
    ex.Scramble();
    QCOMPARE(ex.problem(), Problem::NoPairs);
    QVERIFY(ex.tiles().isEmpty());
    QVERIFY(!ex.acceptingDrops());
    // Restart, ClearSentence and DropWord do nothing harmful without tiles; the drop returns None.
    ex.Restart();
    ex.ClearSentence();
    QCOMPARE(ex.DropWord(0), DropResult::None);
}

QTEST_GUILESS_MAIN(tst_SentenceExercise)
#include "tst_sentenceexercise.moc"
