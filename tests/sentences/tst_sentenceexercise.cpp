#include "sentences/sentenceexercise.h"

#include "platform/fakes/fakeplatform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using DropResult = SentenceExercise::DropResult;
using Problem = SentenceExercise::Problem;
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
    void answerWithoutQuestion();
    void fileWithoutPairs();

private:
    void write(const QString &name, const QByteArray &bytes);
    // Loads one pair and deals its words in sentence order.
    void openInOrder(SentenceExercise &ex, const QByteArray &question, const QByteArray &answer);

    QScopedPointer<QTemporaryDir> m_dir;
    FakeProgramFolder m_folder;
    FakeRandom m_random;
};

void tst_SentenceExercise::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_folder.folder = m_dir->path();
    m_random.values.clear();
    m_random.fallback = 0.0;
}

void tst_SentenceExercise::write(const QString &name, const QByteArray &bytes)
{
    QFile f(m_dir->filePath(name));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

void tst_SentenceExercise::openInOrder(SentenceExercise &ex, const QByteArray &question, const QByteArray &answer)
{
    write("s.txt", question + "\r\n" + answer + "\r\n");
    QVERIFY(ex.LoadSentenceFile("s.txt"));
    const int n = int(SentenceExercise::splitWords(QString::fromUtf8(answer)).size());
    m_random.values << 0.0; // the only pair
    for (int i = 0; i < n; ++i)
        m_random.values << (i + 0.5) / n;
    ex.Scramble();
    QCOMPARE(ex.words(), SentenceExercise::splitWords(QString::fromUtf8(answer)));
    for (int i = 0; i < n; ++i)
        QCOMPARE(ex.order().at(i), i);
}

void tst_SentenceExercise::load_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<QStringList>("answers");

    QTest::newRow("one pair") << QByteArray("What is he ? \r\nHe is a teacher . \r\n")
                              << QStringList{"What is he ? "} << QStringList{"He is a teacher . "};
    QTest::newRow("last line without end") << QByteArray("Q one\r\nA one ")
                                           << QStringList{"Q one"} << QStringList{"A one "};
    QTest::newRow("blank line swaps the lists")
        << QByteArray("Q 1\r\nA 1\r\n\r\nQ 2\r\nA 2\r\n")
        << QStringList{"Q 1", "A 2"} << QStringList{"A 1", "Q 2"};
    QTest::newRow("lines without spaces dropped but counted")
        << QByteArray("Title\r\nQ 1\r\nA 1\r\nword\r\n")
        << QStringList{"A 1"} << QStringList{"Q 1"};
    QTest::newRow("spaces kept as read") << QByteArray("  Q  \r\n A . \r\n")
                                         << QStringList{"  Q  "} << QStringList{" A . "};
    QTest::newRow("lone CR ends a line") << QByteArray("Q 1\rA 1\r")
                                         << QStringList{"Q 1"} << QStringList{"A 1"};
    QTest::newRow("lone LF stays in a CR LF line") << QByteArray("Q\n1\r\nA 1\r\n")
                                                   << QStringList{} << QStringList{"A 1"};
    QTest::newRow("line feeds alone") << QByteArray("Q 1\nA 1\n\nQ 2\n")
                                      << QStringList{"Q 1"} << QStringList{"A 1", "Q 2"};
    QTest::newRow("Arabic code page") << QByteArray("\xE3\xC7 \xE5\xD0\xC7\xBF\r\nIt is a book . \r\n")
                                      << QStringList{QString::fromUtf8("ما هذا؟")} << QStringList{"It is a book . "};
    QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBFQ is \xC3\xA9t\xC3\xA9\r\nA b \r\n")
                                     << QStringList{QString::fromUtf8("Q is été")} << QStringList{"A b "};
    QTest::newRow("UTF-8 without mark") << QByteArray("\xD9\x85\xD8\xA7 \xD9\x87\xD8\xB0\xD8\xA7\r\nA b \r\n")
                                        << QStringList{QString::fromUtf8("ما هذا")} << QStringList{"A b "};
    QTest::newRow("empty file") << QByteArray() << QStringList{} << QStringList{};
}

void tst_SentenceExercise::load()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, questions);
    QFETCH(QStringList, answers);

    write("lesson.txt", bytes);
    SentenceExercise ex(m_folder, m_random);
    QVERIFY(ex.LoadSentenceFile("lesson.txt"));
    QCOMPARE(ex.questionList(), questions);
    QCOMPARE(ex.answerList(), answers);
}

void tst_SentenceExercise::loadFailures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Problem>("problem");

    QTest::newRow("no name") << QString() << Problem::NoFile;
    QTest::newRow("missing file") << QStringLiteral("gone.txt") << Problem::Unreadable;
    QTest::newRow("a folder") << QStringLiteral("folder.txt") << Problem::Unreadable;
    QTest::newRow("far too large") << QStringLiteral("huge.txt") << Problem::Unreadable;
}

void tst_SentenceExercise::loadFailures()
{
    QFETCH(QString, name);
    QFETCH(Problem, problem);

    QVERIFY(QDir(m_dir->path()).mkdir("folder.txt"));
    {
        QFile huge(m_dir->filePath("huge.txt"));
        QVERIFY(huge.open(QIODevice::WriteOnly));
        QVERIFY(huge.resize(qint64(64) * 1024 * 1024));
    }
    write("good.txt", "Q 1\r\nA 1 \r\n");
    SentenceExercise ex(m_folder, m_random);
    QVERIFY(ex.LoadSentenceFile("good.txt"));
    ex.Scramble();

    // A failed load leaves nothing of the file before it.
    QVERIFY(!ex.LoadSentenceFile(name));
    QVERIFY(ex.questionList().isEmpty());
    QVERIFY(ex.answerList().isEmpty());
    ex.Scramble();
    QCOMPARE(ex.problem(), problem);
    QVERIFY(ex.question().isEmpty());
    QVERIFY(ex.tiles().isEmpty());
    QVERIFY(!ex.acceptingDrops());
    QCOMPARE(ex.DropWord(0), DropResult::None);
}

void tst_SentenceExercise::splitWords_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("words");

    QTest::newRow("ends with a space") << "He is a teacher . " << QStringList{"He", "is", "a", "teacher", "."};
    QTest::newRow("two spaces give an empty word") << "He  is " << QStringList{"He", "", "is"};
    QTest::newRow("leading space") << " Go " << QStringList{"", "Go"};
    QTest::newRow("end of line ends the last word") << "He is here" << QStringList{"He", "is", "here"};
    QTest::newRow("a single space") << " " << QStringList{""};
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
    m_random.values << 0.3 << 0.9 << 0.1 << 0.5 << 0.7 << 0.3;
    ex.Scramble();

    QCOMPARE(ex.problem(), Problem::None);
    QCOMPARE(ex.question(), QString("What is he ? "));
    QCOMPARE(ex.targetSentence(), QString("He is a teacher . "));
    QCOMPARE(ex.order(), (QList<int>{4, 0, 2, 3, 1}));
    QStringList dealt;
    for (const auto &t : ex.tiles()) {
        QVERIFY(t.shown);
        dealt << t.word;
    }
    QCOMPARE(dealt, (QStringList{".", "He", "a", "teacher", "is"}));
    QVERIFY(ex.acceptingDrops());
    QVERIFY(ex.sentenceLine().isEmpty());

    m_random.values << 0.99 << 0.0 << 0.5 << 0.4 << 0.8;
    ex.Scramble();
    QCOMPARE(ex.question(), QString("Who are you ? "));
    QCOMPARE(ex.order(), (QList<int>{0, 2, 1, 3}));
}

void tst_SentenceExercise::repeatedDrawsAreRedrawn()
{
    write("s.txt", "Q 1\r\na b c \r\n");
    SentenceExercise ex(m_folder, m_random);
    QVERIFY(ex.LoadSentenceFile("s.txt"));
    m_random.values << 0.0 << 0.5 << 0.5 << 0.6 << 0.0 << 0.9;
    ex.Scramble();
    QCOMPARE(ex.order(), (QList<int>{1, 0, 2}));
}

void tst_SentenceExercise::stuckGeneratorStillDeals()
{
    write("s.txt", "Q 1\r\na b c d \r\n");
    SentenceExercise ex(m_folder, m_random);
    QVERIFY(ex.LoadSentenceFile("s.txt"));
    m_random.fallback = 0.0;
    ex.Scramble();
    QCOMPARE(ex.order(), (QList<int>{0, 1, 2, 3}));
}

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
    QTest::newRow("in order") << teacher << QList<int>{0, 1, 2, 3, 4} << QList<DropResult>{N, N, N, N, R}
                              << "He is a teacher . " << false << 1 << 0;
    QTest::newRow("full stop first") << teacher << QList<int>{4} << QList<DropResult>{W}
                                     << ". " << true << 0 << 1;
    QTest::newRow("wrong order shows at the full stop")
        << teacher << QList<int>{1, 0, 2, 3, 4} << QList<DropResult>{N, N, N, N, W}
        << "is He a teacher . " << true << 0 << 1;
    QTest::newRow("question mark ends a question") << QByteArray("What is he ? ") << QList<int>{0, 2, 3}
                                                   << QList<DropResult>{N, N, W} << "What he ? " << true << 0 << 1;
    QTest::newRow("a dropped tile cannot be dropped again")
        << teacher << QList<int>{0, 0, 1} << QList<DropResult>{N, N, N} << "He is " << true << 0 << 0;
    QTest::newRow("no drop after a right answer")
        << QByteArray("Go . ") << QList<int>{0, 1, 1} << QList<DropResult>{N, R, N} << "Go . " << false << 1 << 0;
    QTest::newRow("empty word dropped in its place")
        << QByteArray("He  is . ") << QList<int>{0, 1, 2, 3} << QList<DropResult>{N, N, N, R}
        << "He  is . " << false << 1 << 0;
    QTest::newRow("empty word left out") << QByteArray("He  is . ") << QList<int>{0, 2, 3}
                                         << QList<DropResult>{N, N, W} << "He is . " << true << 0 << 1;
    QTest::newRow("star tile ignored") << QByteArray("a * b . ") << QList<int>{0, 1, 2}
                                       << QList<DropResult>{N, N, N} << "a b " << true << 0 << 0;
    QTest::newRow("answer without a trailing space")
        << QByteArray("He is here") << QList<int>{0, 1, 2} << QList<DropResult>{N, N, R}
        << "He is here " << false << 1 << 0;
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
        if (t >= 0 && t < ex.tiles().size())
            QCOMPARE(ex.tiles().at(t).shown, ex.tiles().at(t).word == "*");
    }
    QCOMPARE(ex.sentenceLine(), line);
    QCOMPARE(ex.acceptingDrops(), accepting);
    QCOMPARE(ex.rightCount(), right);
    QCOMPARE(ex.wrongCount(), wrong);
    QCOMPARE(ex.targetSentence(), QString::fromUtf8(answer));
}

void tst_SentenceExercise::restartAfterRightKeepsLineClosed()
{
    SentenceExercise ex(m_folder, m_random);
    openInOrder(ex, "Q ?", "Go home . ");
    ex.DropWord(0);
    ex.DropWord(1);
    QCOMPARE(ex.DropWord(2), DropResult::Right);

    ex.Restart();
    QVERIFY(ex.sentenceLine().isEmpty());
    for (const auto &t : ex.tiles())
        QVERIFY(t.shown);
    QVERIFY(!ex.acceptingDrops());
    QCOMPARE(ex.DropWord(0), DropResult::None);
    QVERIFY(ex.sentenceLine().isEmpty());
    QVERIFY(ex.tiles().at(0).shown);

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
    QCOMPARE(ex.DropWord(2), DropResult::Wrong);
    ex.Restart();
    QVERIFY(ex.tiles().at(2).shown);
    ex.DropWord(0);
    ex.DropWord(1);
    QCOMPARE(ex.DropWord(2), DropResult::Right);
    QCOMPARE(ex.rightCount(), 1);
    QCOMPARE(ex.wrongCount(), 1);
}

void tst_SentenceExercise::clearSentenceKeepsTilesHidden()
{
    SentenceExercise ex(m_folder, m_random);
    openInOrder(ex, "Q ?", "Go home . ");
    ex.DropWord(0);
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
    openInOrder(ex, "Q ?", "Go . ");
    QCOMPARE(ex.DropWord(1), DropResult::Wrong);
    QCOMPARE(ex.rightCount(), 1);
    QCOMPARE(ex.wrongCount(), 1);
}

void tst_SentenceExercise::answerWithoutQuestion()
{
    // The title line moves the first question to the answers.
    write("s.txt", "Q 1\r\nA 1 \r\nTitle\r\nQ 2\r\n");
    SentenceExercise ex(m_folder, m_random);
    QVERIFY(ex.LoadSentenceFile("s.txt"));
    QCOMPARE(ex.questionList().size(), 1);
    QCOMPARE(ex.answerList().size(), 2);

    m_random.values << 0.9 << 0.0 << 0.6;
    ex.Scramble();
    QCOMPARE(ex.problem(), Problem::NoQuestion);
    QVERIFY(ex.question().isEmpty());
    QCOMPARE(ex.targetSentence(), QString("Q 2"));
    QCOMPARE(ex.tiles().size(), 2);
    QVERIFY(ex.acceptingDrops());

    m_random.values << 0.1 << 0.0 << 0.6;
    ex.Scramble();
    QCOMPARE(ex.problem(), Problem::None);
    QCOMPARE(ex.question(), QString("Q 1"));
}

void tst_SentenceExercise::fileWithoutPairs()
{
    write("s.txt", "Only a question\r\n");
    SentenceExercise ex(m_folder, m_random);
    QCOMPARE(ex.problem(), Problem::NoFile);
    QVERIFY(ex.LoadSentenceFile("s.txt"));
    ex.Scramble();
    QCOMPARE(ex.problem(), Problem::NoPairs);
    QVERIFY(ex.tiles().isEmpty());
    QVERIFY(!ex.acceptingDrops());
    ex.Restart();
    ex.ClearSentence();
    QCOMPARE(ex.DropWord(0), DropResult::None);
}

QTEST_GUILESS_MAIN(tst_SentenceExercise)
#include "tst_sentenceexercise.moc"
