// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spelling/spellinglist.h"
#include "spelling/spellinground.h"

#include "platform/fakes/fakeplatform.h"
#include "platform/random.h"
#include "platform/textlines.h"

#include <QFile>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using State = SpellingRound::State;

// A list read from a file of pair lines and put to use, with a round on it.
struct Fixture
{
    // Members are built in declaration order, so the folder, the fake generator and the list all
    // exist before round takes references to list and random; moving round above them would hand
    // it unbuilt objects.
    QTemporaryDir dir;
    FakeRandom random;
    SpellingList list;
    SpellingRound round{list, random};

    // Writes pairLines through Cp1256::encode into a file inside the temporary folder and reads it
    // back with ReadSpellingFile. CloseListPanel is what gives the round words to draw:
    // loadedButNotInUse passes putToUse = false and DealWord then deals nothing.
    explicit Fixture(const QString &pairLines, bool putToUse = true)
    {
        QFile f(dir.filePath(QStringLiteral("w.zelm")));
        if (f.open(QIODevice::WriteOnly))
            f.write(Cp1256::encode(pairLines));
        f.close();
        list.ReadSpellingFile(dir.path(), QStringLiteral("w.zelm"));
        if (putToUse)
            list.CloseListPanel();
    }

    // Tiles are numbered from 1 to tileCount; hidden tiles are skipped, so the result holds only
    // the dealt letters, in tile order.
    QStringList shownLetters() const
    {
        QStringList out;
        for (int k = 1; k <= SpellingRound::tileCount; ++k) {
            if (round.tile(k).shown)
                out << round.tile(k).letter;
        }
        return out;
    }

    // Clicks, for each letter, the first (or last) free tile carrying it.
    bool spell(const QString &text, bool fromTheEnd = false)
    {
        // SpellingRound::letters splits the text the same way the round splits its target, so a
        // space in "ice cream" is looked for as a tile of its own.
        for (const QString &letter : SpellingRound::letters(text)) {
            int found = 0;
            for (int k = 1; k <= SpellingRound::tileCount; ++k) {
                const SpellingRound::Tile t = round.tile(k);
                // The letter comparison is case-sensitive, so "a" never matches an "A" tile. A
                // placed tile is no longer enabled, so the second "l" of "small" lands on the
                // other "l" tile.
                if (t.shown && t.enabled && t.letter == letter) {
                    found = k;
                    // Without a break the loop runs on and keeps the last match, so fromTheEnd
                    // clicks the later of two equal tiles first.
                    if (!fromTheEnd)
                        break;
                }
            }
            // Returns before placing anything for a letter with no free tile, which is why
            // capitalMustBeTheCapitalTile still sees an empty answer.
            if (!found)
                return false;
            round.PlaceTile(found);
        }
        return true;
    }
};

// Takes the list by value, so the caller's list stays in its order.
static QStringList sorted(QStringList l)
{
    l.sort();
    return l;
}

class tst_SpellingRound : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nothingLoaded()
    {
        Fixture f{QString()};
        QSignalSpy changed(&f.round, &SpellingRound::changed);
        // With nothing loaded, DealWord leaves the round in NoRound without emitting changed, and
        // leaves isFirstUndo false, unlike loadedButNotInUse where loaded words make the deal
        // reset it to true.
        f.round.DealWord();
        QCOMPARE(f.round.state(), State::NoRound);
        QVERIFY(!f.round.isFirstUndo());
        QCOMPARE(changed.count(), 0);
        QVERIFY(f.round.isHintEnabled());
        QVERIFY(f.round.isUndoEnabled());

        // A hint before any deal is empty but shown; undo does nothing.
        f.round.ShowHint();
        QVERIFY(f.round.isHintShown());
        QCOMPARE(f.round.hint(), QString());
        f.round.UndoTile();
        QCOMPARE(f.round.answer(), QString());
    }

    void loadedButNotInUse()
    {
        // Loaded words with an empty practice list: the commands are reset,
        // no word is dealt.
        Fixture f(QStringLiteral("cat*qit\r\n"), false);
        // The hint is shown before the deal so the test can see DealWord reset it: hidden, with
        // hintCount back to 0.
        f.round.ShowHint();
        f.round.DealWord();
        QVERIFY(f.round.isFirstUndo());
        QVERIFY(!f.round.isHintShown());
        QCOMPARE(f.round.hintCount(), 0);
        QCOMPARE(f.round.state(), State::NoRound);
        QVERIFY(f.shownLetters().isEmpty());
    }

    void scrambleOrder_data()
    {
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<QStringList>("tiles");
        QTest::addColumn<QList<int>>("positions");

        // The word draw first, then one position of the target per letter,
        // drawn again while it was dealt already.
        QTest::newRow("no repeat") << QList<double>{0.0, 0.99, 0.0, 0.5} << QStringList{"c", "a", "b"}
                                   << QList<int>{3, 1, 2};
        // Word draw 0.0, then 0.4 gives position 2, 0.5 and 0.6 give 2 again and are drawn anew,
        // 0.9 gives 3 and 0.1 gives 1; a draw r maps to floor(3r) + 1, as in the first row where
        // 0.99, 0.0 and 0.5 give 3, 1 and 2.
        QTest::newRow("a dealt position is drawn again")
            << QList<double>{0.0, 0.4, 0.5, 0.6, 0.9, 0.1} << QStringList{"b", "c", "a"} << QList<int>{2, 3, 1};
        // A generator that keeps answering the same finishes all the same.
        QTest::newRow("stuck generator") << QList<double>{0.0} << QStringList{"a", "b", "c"} << QList<int>{1, 2, 3};
    }

    void scrambleOrder()
    {
        QFETCH(QList<double>, draws);
        QFETCH(QStringList, tiles);
        QFETCH(QList<int>, positions);
        Fixture f(QStringLiteral("abc*x\r\n"));
        for (double r : draws)
            f.random.values << r;
        f.round.DealWord();
        QCOMPARE(f.round.scrambledLetters(), tiles);
        // usedPositions lists, per tile, the position of its letter in the target: tile 1 showing
        // "c" records 3.
        QCOMPARE(f.round.usedPositions(), positions);
        QCOMPARE(f.shownLetters(), tiles);
        // Three letters fill tiles 1 to 3; tile 4 stays hidden.
        QVERIFY(!f.round.tile(4).shown);
        QVERIFY(f.random.values.isEmpty()); // every scripted draw was used
    }

    void scrambleReachesEveryOrder()
    {
        Fixture f(QStringLiteral("abc*x\r\n"));
        // A seeded generator keeps the run repeatable: 300 deals must reach all 3! = 6 orders of
        // "abc".
        SystemRandom random(12345);
        SpellingRound round(f.list, random);
        QSet<QString> orders;
        for (int i = 0; i < 300; ++i) {
            round.DealWord();
            orders.insert(round.scrambledLetters().join(QString()));
        }
        QCOMPARE(orders.size(), 6);
    }

    void generatorAtOne()
    {
        Fixture f(QStringLiteral("ab*x\r\ncd*y\r\n"));
        // With the queue empty every draw returns the fallback; 1.0 is the top of the range and
        // must still pick the last entry, "cd", rather than run past the end of the list.
        f.random.fallback = 1.0;
        f.round.DealWord();
        QCOMPARE(f.round.target(), QStringLiteral("cd"));
        QCOMPARE(sorted(f.shownLetters()), (QStringList{"c", "d"}));
    }

    void spellToWin_data()
    {
        QTest::addColumn<QString>("lines");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("clue");
        QTest::addColumn<QStringList>("letters");
        QTest::addColumn<bool>("fromTheEnd");

        QTest::newRow("one letter") << "a*x\r\n" << "a" << "x" << QStringList{"a"} << false;
        QTest::newRow("repeated letter, first tile first")
            << "small*tiny\r\n" << "small" << "tiny" << QStringList{"a", "l", "l", "m", "s"} << false;
        QTest::newRow("repeated letter, other tile first")
            << "small*tiny\r\n" << "small" << "tiny" << QStringList{"a", "l", "l", "m", "s"} << true;
        QTest::newRow("capital kept") << "Apple*x\r\n" << "Apple" << "x" << QStringList{"A", "e", "l", "p", "p"} << false;
        // The spaces around the star are dropped from the target and the clue, while the space
        // inside the word is dealt as a tile.
        QTest::newRow("space inside") << "ice cream * x \r\n" << "ice cream" << "x"
                                      << QStringList{" ", "a", "c", "c", "e", "e", "i", "m", "r"} << false;
        // Leading spaces are dropped from the target; the hint test shows they are kept in the
        // stored word.
        QTest::newRow("leading spaces") << "   cat*x\r\n" << "cat" << "x" << QStringList{"a", "c", "t"} << false;
        // Eighteen letters need at least eighteen tiles, so this row bounds tileCount from below.
        QTest::newRow("eighteen letters") << "abcdefghijklmnopqr*x\r\n" << "abcdefghijklmnopqr" << "x"
                                          << sorted(SpellingRound::letters(QStringLiteral("abcdefghijklmnopqr")))
                                          << false;
    }

    void spellToWin()
    {
        QFETCH(QString, lines);
        QFETCH(QString, target);
        QFETCH(QString, clue);
        QFETCH(QStringList, letters);
        QFETCH(bool, fromTheEnd);

        Fixture f(lines);
        // A constant draw repeats positions on every letter, so the scramble must finish even when
        // the generator never varies.
        f.random.fallback = 0.37;
        f.round.DealWord();
        QCOMPARE(f.round.state(), State::Running);
        QCOMPARE(f.round.target(), target);
        QCOMPARE(f.round.clue(), clue);
        QCOMPARE(sorted(f.shownLetters()), letters);
        QVERIFY(f.round.isHintEnabled());
        QVERIFY(f.round.isUndoEnabled());

        QVERIFY(f.spell(target, fromTheEnd));
        QCOMPARE(f.round.answer(), target);
        QCOMPARE(f.round.state(), State::Won);
        QVERIFY(!f.round.isHintEnabled());
        QVERIFY(!f.round.isUndoEnabled());
        // After a win every dealt tile is disabled, including the ones still unplaced when the
        // round ended.
        for (int k = 1; k <= letters.size(); ++k)
            QVERIFY(!f.round.tile(k).enabled);
        QCOMPARE(f.round.placedTiles().size(), letters.size());
    }

    void capitalMustBeTheCapitalTile()
    {
        Fixture f(QStringLiteral("Apple*x\r\n"));
        f.round.DealWord();
        QVERIFY(!f.spell(QStringLiteral("apple")));
        QCOMPARE(f.round.answer(), QString());
    }

    void winDisablesHintAndUndoAtOnce()
    {
        Fixture f(QStringLiteral("ab*x\r\n"));
        f.random.values << 0.0 << 0.0 << 0.0; // tiles "a", "b"
        f.round.DealWord();
        f.round.PlaceTile(1);
        // The spy is attached after the first placement so only the winning placement is counted:
        // state, hint and undo must change with a single changed signal.
        QSignalSpy changed(&f.round, &SpellingRound::changed);
        f.round.PlaceTile(2);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(f.round.state(), State::Won);
        QVERIFY(!f.round.isHintEnabled());
        QVERIFY(!f.round.isUndoEnabled());
        // Disabled commands do nothing.
        f.round.UndoTile();
        f.round.ShowHint();
        QCOMPARE(f.round.answer(), QStringLiteral("ab"));
        QVERIFY(!f.round.isHintShown());
    }

    void lostRound()
    {
        Fixture f(QStringLiteral("abc*x\r\n"));
        // Four zeros: one for the word draw, then the tiles come out as "a", "b", "c" in tiles 1
        // to 3.
        f.random.values << 0.0 << 0.0 << 0.0 << 0.0; // tiles "a", "b", "c"
        f.round.DealWord();
        f.round.PlaceTile(3);
        f.round.PlaceTile(1);
        QCOMPARE(f.round.state(), State::Running);
        QVERIFY(f.round.isUndoEnabled());
        // Placing the last tile ends the round; the answer "cab" differs from "abc", so the state
        // is Lost, undo turns off and the hint stays on.
        f.round.PlaceTile(2);
        QCOMPARE(f.round.answer(), QStringLiteral("cab"));
        QCOMPARE(f.round.state(), State::Lost);
        QVERIFY(!f.round.isUndoEnabled());
        QVERIFY(f.round.isHintEnabled());

        f.round.UndoTile();
        QCOMPARE(f.round.answer(), QStringLiteral("cab"));
        QVERIFY(!f.round.tile(2).enabled);

        f.round.ShowHint();
        // Two presses reveal two letters of the target, "ab".
        f.round.ShowHint();
        QVERIFY(f.round.isHintShown());
        QCOMPARE(f.round.hint(), QStringLiteral("ab"));

        // A placed tile cannot be placed again.
        f.round.PlaceTile(1);
        QCOMPARE(f.round.answer(), QStringLiteral("cab"));

        // Dealing again after a loss resets the answer, the hint and every tile.
        f.round.DealWord();
        QCOMPARE(f.round.state(), State::Running);
        QVERIFY(f.round.isUndoEnabled());
        QVERIFY(!f.round.isHintShown());
        QCOMPARE(f.round.answer(), QString());
        QVERIFY(f.round.tile(1).enabled && f.round.tile(2).enabled && f.round.tile(3).enabled);
    }

    void undo()
    {
        Fixture f(QStringLiteral("abc*x\r\n"));
        f.random.values << 0.0 << 0.0 << 0.0 << 0.0;
        f.round.DealWord();
        // isFirstUndo is true right after a deal and turns false after the first UndoTile.
        QVERIFY(f.round.isFirstUndo());
        f.round.PlaceTile(2);
        f.round.ShowHint();
        f.round.PlaceTile(1);
        QVERIFY(!f.round.isHintShown()); // placing hides the hint
        QCOMPARE(f.round.answer(), QStringLiteral("ba"));
        QCOMPARE(f.round.placedTiles(), (QList<int>{2, 1}));

        // Undo takes back the last placed tile (1) and re-enables it, while tile 2 stays placed.
        f.round.UndoTile();
        QCOMPARE(f.round.answer(), QStringLiteral("b"));
        QCOMPARE(f.round.placedTiles(), QList<int>{2});
        QVERIFY(f.round.tile(1).enabled);
        QVERIFY(!f.round.tile(2).enabled);
        QVERIFY(!f.round.isFirstUndo());

        f.round.UndoTile();
        // The third undo meets an empty answer and changes nothing; the round keeps running.
        f.round.UndoTile();
        QCOMPARE(f.round.answer(), QString());
        QCOMPARE(f.round.state(), State::Running);

        QVERIFY(f.spell(QStringLiteral("abc")));
        QCOMPARE(f.round.state(), State::Won);
    }

    void emptyWord()
    {
        // A line starting with the star gives an empty word: no tiles are shown, clicking the
        // hidden tile 1 is ignored, and the round stays Running because an empty answer never
        // completes it.
        Fixture f(QStringLiteral("*only a clue\r\n"));
        f.round.DealWord();
        QCOMPARE(f.round.clue(), QStringLiteral("only a clue"));
        QVERIFY(f.shownLetters().isEmpty());
        f.round.PlaceTile(1);
        QCOMPARE(f.round.answer(), QString());
        QCOMPARE(f.round.state(), State::Running);
        f.round.ShowHint();
        QCOMPARE(f.round.hint(), QString());
    }

    void hint_data()
    {
        QTest::addColumn<QString>("lines");
        QTest::addColumn<int>("presses");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<int>("count");

        QTest::newRow("one press") << "cat*x" << 1 << "c" << 1;
        QTest::newRow("whole word") << "cat*x" << 3 << "cat" << 3;
        // The count stops at the stored word's length, here 3, however often the hint is pressed.
        QTest::newRow("past the end") << "cat*x" << 40000 << "cat" << 3;
        // The hint walks the stored word, leading spaces included: three presses on "  cat" give "
        // c".
        QTest::newRow("stored spaces come first") << "  cat*x" << 3 << "  c" << 3;
        // "cat * x" stores "cat " with the space before the star, so the hint reaches four
        // characters even though the target is "cat".
        QTest::newRow("trailing space of the editor") << "cat * x" << 9 << "cat " << 4;
    }

    void hint()
    {
        QFETCH(QString, lines);
        QFETCH(int, presses);
        QFETCH(QString, hint);
        QFETCH(int, count);
        Fixture f(lines);
        f.round.DealWord();
        for (int i = 0; i < presses; ++i)
            f.round.ShowHint();
        QVERIFY(f.round.isHintShown());
        QCOMPARE(f.round.hint(), hint);
        QCOMPARE(f.round.hintCount(), count);
        f.round.HideHint();
        QVERIFY(!f.round.isHintShown());
        // A new word starts its hint again.
        f.round.DealWord();
        f.round.ShowHint();
        QCOMPARE(f.round.hintCount(), 1);
    }

    void drawsFromTheList_data()
    {
        QTest::addColumn<QString>("lines");
        QTest::addColumn<QStringList>("dealt");
        QTest::newRow("one entry") << "only*x\r\n" << QStringList{"only"};
        QTest::newRow("two entries") << "first*1\r\nsecond*2\r\n" << QStringList{"first", "second"};
    }

    void drawsFromTheList()
    {
        QFETCH(QString, lines);
        QFETCH(QStringList, dealt);
        Fixture f(lines);
        // A seeded generator and 100 deals; both entries of the two-entry list must turn up.
        SystemRandom random(7);
        SpellingRound round(f.list, random);
        QSet<QString> seen;
        for (int i = 0; i < 100; ++i) {
            round.DealWord();
            seen.insert(round.currentWord());
            // The clue is the meaning of the dealt word.
            QCOMPARE(round.clue(), f.list.loadedMeanings().at(f.list.practiceList().indexOf(round.currentWord())));
        }
        QCOMPARE(sorted(QStringList(seen.cbegin(), seen.cend())), dealt);
    }
};

QTEST_GUILESS_MAIN(tst_SpellingRound)
#include "tst_spellinground.moc"
