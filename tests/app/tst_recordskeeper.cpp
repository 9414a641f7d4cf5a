// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/form1model.h"
#include "app/recordskeeper.h"

#include "platform/fakes/fakeplatform.h"
#include "platform/textlines.h"
#include "records/recordstore.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Ended games of the real match game reach the pupils' records (a real
// SQLite file), once each, with how they ended.
class tst_RecordsKeeper : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void wonGameWithItsMistakes();
    void portfolioNamesThePupil();
    void howGamesEnd_data();
    void howGamesEnd();
    void failingRecordsSayItOnce();
    void noLocationKeepsNothing();
};

namespace {

const QStringList eightPairs{"cat * قطة", "dog * كلب", "sun * شمس", "moon * قمر",
                             "tree * شجرة", "book * كتاب", "door * باب", "milk * حليب"};

// The fixture's clock lambda captures this, so a fixture must stay where it was built. The model
// reads `now` on every call, so a test can move `now` between calls to control the seconds each
// game is recorded with.
struct Fixture
{
    explicit Fixture(const QString &records)
    {
        // With a fixed fallback for the fake random source, each run deals the same board.
        platform.random.fallback = 0.41;
        model.records().setClock([this] { return now; });
        model.records().setLocation(records);
    }
    // Loads a list from a file through the browser's load.
    void load(const QString &folder, const QString &name, const QString &duration = QStringLiteral("3"))
    {
        QFile file(folder + u'/' + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The list file has four header lines, then the eight pairs. The second header line is
        // what the record later carries as its subject ("Animals"), and the fourth is the
        // duration. howGamesEnd passes "1" so that the countdown can run out within its tick loop.
        file.write(TextLines::join(QStringList{"Pets", "Animals", "2026", duration} + eightPairs));
        file.close();
        QCOMPARE(model.load(folder, name).status, BrowserHost::Outcome::Done);
    }
    MatchGame &game() { return model.game(); }
    // A place whose cover is shown takes Command4_Click, and an uncovered one takes
    // Command2_Click. Each click goes through the handler that fits how the place looks at that
    // moment.
    void click(int i)
    {
        if (game().place(i).coverShown)
            game().Command4_Click(i);
        else
            game().Command2_Click(i);
    }
    // The place holding the other half of the pair at place i.
    int partner(int i)
    {
        // List2 and List1 hold the two halves of each row. If the word equals one side of a row,
        // the other side of that row is the partner. The result is -1 when no other present place
        // holds it.
        const QString word = game().place(i).text;
        const QStringList a = game().List2(), b = game().List1();
        for (int r = 0; r < a.size(); ++r) {
            const QString other = a.at(r) == word ? b.at(r) : (b.at(r) == word ? a.at(r) : QString());
            if (other.isEmpty())
                continue;
            for (int j = 0; j < game().placeCount(); ++j)
                if (j != i && game().place(j).present && game().place(j).text == other)
                    return j;
        }
        return -1;
    }
    // Two present places that are not a pair.
    std::pair<int, int> wrongPair()
    {
        // Returns the first ordered pair of present places that do not match, or {-1, -1} when
        // there is none.
        for (int i = 0; i < game().placeCount(); ++i)
            for (int j = 0; j < game().placeCount(); ++j)
                if (i != j && game().place(i).present && game().place(j).present && partner(i) != j)
                    return {i, j};
        return {-1, -1};
    }
    void tryWrong()
    {
        const auto [a, b] = wrongPair();
        QVERIFY(a >= 0);
        click(a);
        click(b);
        // The wrong pair is put back before the next try.
        for (int t = 0; t < 6; ++t)
            game().Timer2_Timer();
    }
    void findAll()
    {
        // Once a pair is found, both of its places stop being present. The partner's own turn
        // later in the loop is then skipped, so each pair is clicked exactly once.
        for (int i = 0; i < game().placeCount(); ++i) {
            if (!game().place(i).present)
                continue;
            const int j = partner(i);
            QVERIFY(j >= 0);
            click(i);
            click(j);
        }
    }
    QList<GameRecord> games(const QString &pupil)
    {
        // store() is null once recording is off, as in failingRecordsSayItOnce. This returns an
        // empty list in that case.
        RecordStore *store = model.records().store();
        return store ? store->games(pupil) : QList<GameRecord>();
    }

    FakePlatform platform;
    Form1Model model{platform.services()};
    QDateTime now = QDateTime(QDate(2026, 12, 7), QTime(10, 0), Qt::UTC);
};

} // namespace

void tst_RecordsKeeper::wonGameWithItsMistakes()
{
    QTemporaryDir dir;
    Fixture f(dir.filePath(QStringLiteral("records.sqlite")));
    f.load(dir.path(), QStringLiteral("pets.zelm"));
    // The spaces around the name are not kept: the game is looked up under "Ali".
    f.game().setText4(QStringLiteral("  Ali "));
    f.game().Command14_Click();
    // Forty seconds pass on the fake clock after the start, which is where secondsUsed = 40 comes
    // from.
    f.now = f.now.addSecs(40);
    f.tryWrong();
    f.findAll();
    // The spy is made only after all the clicks, so the single count comes from the tick that ends
    // the game.
    QSignalSpy recorded(&f.model.records(), &RecordsKeeper::recorded);
    f.game().Timer2_Timer();
    QCOMPARE(f.game().dial(), MatchGame::DialTick);
    QCOMPARE(recorded.count(), 1);

    const QList<GameRecord> games = f.games(QStringLiteral("Ali"));
    QCOMPARE(games.size(), 1);
    const GameRecord &g = games.first();
    QCOMPARE(g.outcome, GameRecord::Won);
    QCOMPARE(g.listFile, dir.filePath(QStringLiteral("pets.zelm")));
    QCOMPARE(g.subject, QStringLiteral("Animals"));
    QCOMPARE(g.boardSize, f.game().placeCount());
    QCOMPARE(g.pairsDealt, int(f.game().pairsDealt()));
    QCOMPARE(g.rightTries, g.pairsDealt);
    QCOMPARE(g.wrongTries, 1);
    QCOMPARE(g.secondsUsed, 40);
    QCOMPARE(g.rating, f.game().infoText());
    QVERIFY(!g.rating.isEmpty());
    // The wrong try as chosen, and the two pairs of the list it missed,
    // without the spaces around the list's "*".
    QCOMPARE(g.wrongPairs.size(), 1);
    QCOMPARE(g.missedPairs.size(), 2);
    // Each missed pair, joined again with " * ", must equal a line of the list exactly. That shows
    // both halves are stored without the spaces that surround the star.
    for (const GameRecord::WordPair &p : g.missedPairs)
        QVERIFY2(eightPairs.contains(p.first + QStringLiteral(" * ") + p.second), qPrintable(p.first));
    QVERIFY(!g.wrongPairs.first().first.startsWith(u' ') && !g.wrongPairs.first().first.endsWith(u' '));
    // No message box is shown while the records work.
    QVERIFY(f.platform.messages.calls.isEmpty());
}

void tst_RecordsKeeper::portfolioNamesThePupil()
{
    QTemporaryDir dir;
    Fixture f(dir.filePath(QStringLiteral("records.sqlite")));
    f.load(dir.path(), QStringLiteral("pets.zelm"));
    // The name box's own caption is no name.
    f.game().Command14_Click();
    f.findAll();
    f.game().Timer2_Timer();
    const QString rating = f.game().infoText();
    // Without a name, the portfolio line is "subject - rating", and the game is kept under
    // RecordStore::noName().
    QCOMPARE(f.game().List4(), QStringList{QStringLiteral("Animals - ") + rating});
    QCOMPARE(f.games(RecordStore::noName()).size(), 1);

    f.game().setText4(QStringLiteral("مريم"));
    f.game().Command14_Click();
    f.findAll();
    f.game().Timer2_Timer();
    // With a name, the entry is appended after the first one, with the name in front.
    QCOMPARE(f.game().List4().last(), QStringLiteral("مريم - Animals - ") + f.game().infoText());
    QCOMPARE(f.games(QStringLiteral("مريم")).size(), 1);
}

void tst_RecordsKeeper::howGamesEnd_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("recorded");
    QTest::addColumn<int>("outcome");
    // w: a wrong try; r: one right pair; R: reset; S: start again; L: another
    // list; Q: the program ends; T: the countdown runs out; K: a token.
    QTest::newRow("reset after a try") << "wR" << 1 << int(GameRecord::Abandoned);
    QTest::newRow("start again after a right pair") << "rS" << 1 << int(GameRecord::Abandoned);
    QTest::newRow("another list") << "wL" << 1 << int(GameRecord::Abandoned);
    QTest::newRow("program ends") << "rQ" << 1 << int(GameRecord::Abandoned);
    // After the countdown runs out, starting again records the game once, as TimedOut.
    QTest::newRow("time ran out") << "wTS" << 1 << int(GameRecord::TimedOut);
    // With a token taken after the run-out, the same game goes on and is later reset. It ends up
    // Abandoned, so the run-out alone did not decide the outcome.
    QTest::newRow("a token gave more time") << "wTKR" << 1 << int(GameRecord::Abandoned);
    QTest::newRow("no try, reset") << "R" << 0 << -1;
    QTest::newRow("no try, program ends") << "Q" << 0 << -1;
    // Ending the program after a reset does not add a second record for the game the reset already
    // ended.
    QTest::newRow("ended once only") << "wRQ" << 1 << int(GameRecord::Abandoned);
}

void tst_RecordsKeeper::howGamesEnd()
{
    QFETCH(QString, steps);
    QFETCH(int, recorded);
    QFETCH(int, outcome);
    QTemporaryDir dir;
    Fixture f(dir.filePath(QStringLiteral("records.sqlite")));
    f.load(dir.path(), QStringLiteral("pets.zelm"), QStringLiteral("1"));
    f.game().setText4(QStringLiteral("Sami"));
    f.game().Command14_Click();
    for (const QChar step : steps) {
        switch (step.unicode()) {
        case 'w':
            f.tryWrong();
            break;
        case 'r': {
            // 'r' takes place 0 and its partner. In every row that uses it, 'r' comes first, so
            // place 0 is still present.
            const int j = f.partner(0);
            f.click(0);
            f.click(j);
            break;
        }
        case 'R':
            f.game().Command5_Click();
            break;
        case 'S':
            f.game().Command14_Click();
            break;
        case 'L':
            f.load(dir.path(), QStringLiteral("other.zelm"));
            break;
        case 'Q':
            // abandon() is how the keeper is told the program ends.
            f.model.records().abandon();
            break;
        case 'T': {
            QSignalSpy timeUp(&f.game(), &MatchGame::timeUp);
            // The loop stops at the first timeUp, and gives up after 200 ticks, so a countdown
            // that never ends fails the count check instead of hanging.
            for (int t = 0; t < 200 && timeUp.isEmpty(); ++t)
                f.game().Timer3_Timer();
            QCOMPARE(timeUp.count(), 1);
            break;
        }
        case 'K':
            f.game().Picture5_Click();
            f.game().Picture6_Click();
            break;
        }
    }
    // The name box is emptied by the reset; the game was Sami's.
    const QList<GameRecord> games = f.games(QStringLiteral("Sami"));
    QCOMPARE(int(games.size()), recorded);
    if (recorded)
        QCOMPARE(int(games.first().outcome), outcome);
}

void tst_RecordsKeeper::failingRecordsSayItOnce()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("broken.sqlite"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Four kilobytes of 'x' are not an SQLite database, so opening the records at this path fails.
    file.write(QByteArray(4096, 'x'));
    file.close();
    Fixture f(path);
    f.load(dir.path(), QStringLiteral("pets.zelm"));
    // Two full games are played, yet only one message is expected. After the first failure the
    // keeper turns itself off and drops its store, so the second game writes nothing and says
    // nothing.
    for (int round = 0; round < 2; ++round) {
        f.game().Command14_Click();
        f.tryWrong();
        f.findAll();
        f.game().Timer2_Timer();
        // The game itself is not touched: it is won as ever.
        QCOMPARE(f.game().dial(), MatchGame::DialTick);
    }
    QCOMPARE(f.platform.messages.calls.size(), 1);
    QVERIFY(f.platform.messages.calls.first().text.contains(QStringLiteral("سجلات التلاميذ")));
    QVERIFY(!f.model.records().enabled());
    QVERIFY(!f.model.records().store());
}

void tst_RecordsKeeper::noLocationKeepsNothing()
{
    QTemporaryDir dir;
    // An empty location turns recording off completely: no signal, no message, and no file created
    // beside the list.
    Fixture f{QString()};
    f.load(dir.path(), QStringLiteral("pets.zelm"));
    QSignalSpy recorded(&f.model.records(), &RecordsKeeper::recorded);
    f.game().Command14_Click();
    f.findAll();
    f.game().Timer2_Timer();
    QCOMPARE(recorded.count(), 0);
    QVERIFY(f.platform.messages.calls.isEmpty());
    QVERIFY(QDir(dir.path()).entryList(QDir::Files) == QStringList{QStringLiteral("pets.zelm")});
}

QTEST_GUILESS_MAIN(tst_RecordsKeeper)
#include "tst_recordskeeper.moc"
