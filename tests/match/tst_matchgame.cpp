// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/matchgame.h"
#include "match/pairsource.h"
#include "platform/fakes/fakeplatform.h"
#include "platform/interfacelanguage.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Ten "english * arabic" lines. The game splits each at its last star, so on the tiles the Arabic
// word keeps a leading space and the English word a trailing one.
QStringList tenPairs()
{
    QStringList lines;
    const QStringList en = {QStringLiteral("cat"), QStringLiteral("dog"), QStringLiteral("sun"), QStringLiteral("moon"),
                            QStringLiteral("tree"), QStringLiteral("book"), QStringLiteral("door"), QStringLiteral("milk"),
                            QStringLiteral("fish"), QStringLiteral("bird")};
    const QStringList ar = {QStringLiteral("قطة"), QStringLiteral("كلب"), QStringLiteral("شمس"), QStringLiteral("قمر"),
                            QStringLiteral("شجرة"), QStringLiteral("كتاب"), QStringLiteral("باب"), QStringLiteral("حليب"),
                            QStringLiteral("سمكة"), QStringLiteral("طائر")};
    for (int i = 0; i < en.size(); ++i)
        lines << en.at(i) + QStringLiteral(" * ") + ar.at(i);
    return lines;
}

// A game with its fakes and a clip folder of its own.
struct Fixture
{
    // The program folder is the temporary folder, so the game finds only the clips made by
    // makeClip. The random service is the fake whose queue queueDeal fills.
    Fixture()
    {
        platform.programFolder.folder = dir.path();
        game = std::make_unique<MatchGame>(platform.services(), language, pairs);
    }

    // Creates the folder data/name holding frames empty files named f00.jpg onwards. The countdown
    // tests expect clipFrames to list one entry per file.
    void makeClip(const QString &name, int frames)
    {
        QDir(dir.path()).mkpath(QStringLiteral("data/") + name);
        for (int k = 0; k < frames; ++k) {
            QFile f(dir.path() + QStringLiteral("/data/") + name + QStringLiteral("/f%1.jpg").arg(k, 2, 10, QLatin1Char('0')));
            f.open(QIODevice::WriteOnly);
        }
    }

    // Deals `lines` with the places in order (place 2j holds the right half of
    // pair s + j, place 2j + 1 its left half) and the run starting at `start`.
    void deal(const QStringList &lines, double count = -1, int start = 0, int duration = 2)
    {
        pairs.lines = lines;
        // A negative count means the number of lines. A larger count acts like pairs deleted since
        // loading.
        pairs.count = count < 0 ? lines.size() : count;
        // The default duration of 2 deals no tokens, as tokensByDuration shows.
        pairs.duration = duration;
        // The random values are queued before the Start that draws them.
        queueDeal(start);
        game->Command14_Click();
    }

    // Queues the draws one deal takes: n place values, then the start of the run.
    void queueDeal(int start)
    {
        const double loaded = pairs.count;
        // Places by pairs loaded: more than 8 gives 16, more than 6 gives 12, more than 4 gives 8,
        // otherwise 4. For example, 5 loaded pairs give 8 places and 4 dealt pairs.
        const int n = loaded > 8 ? 16 : loaded > 6 ? 12 : loaded > 4 ? 8 : 4;
        const int dealt = n / 2;
        // Each value (r + 0.5) / n lies in the middle of the r-th of n equal slices. deal's
        // comment relies on this to keep the places in order.
        for (int r = 0; r < n; ++r)
            platform.random.values.enqueue((r + 0.5) / n);
        // Only lines with a star are entries, so the possible starts run from 0 to entries -
        // dealt.
        int entries = 0;
        for (const QString &l : pairs.lines)
            entries += l.contains(QLatin1Char('*')) ? 1 : 0;
        // Queues the middle of the start's slice. With 10 entries and 8 dealt there are 3 starts,
        // and start 2 queues 2.5 / 3, about 0.83.
        platform.random.values.enqueue((start + 0.5) / (entries - dealt + 1));
    }

    // Returns the first place still on the board whose text matches exactly, spaces included, or
    // -1 when none does.
    int placeOf(const QString &text) const
    {
        for (int i = 0; i < game->placeCount(); ++i)
            if (game->place(i).present && game->place(i).text == text)
                return i;
        return -1;
    }

    // A tile is pressed where the learner sees it: on its cover when covered.
    void click(int i)
    {
        // Command4_Click is the cover's handler and Command2_Click the word's.
        if (game->place(i).coverShown)
            game->Command4_Click(i);
        else
            game->Command2_Click(i);
    }

    // Declared first, so the folder is removed last, after the game that reads from it.
    QTemporaryDir dir;
    FakePlatform platform;
    FixedLanguage language;
    SimplePairSource pairs;
    std::unique_ptr<MatchGame> game;
};

}

// QTest runs the private slots in declaration order. Each _data slot supplies the rows for the
// slot of the same name that follows it.
class tst_MatchGame : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Board and dealing
    void layout_data();
    void layout();
    void layoutTwiceKeepsThePlaces();
    void dealRanges_data();
    void dealRanges();
    void splitAtTheLastStar();
    void dealIsUniform();
    void shortListDoesNotDeal_data();
    void shortListDoesNotDeal();

    // Choosing and matching
    void rightPairInEitherOrder_data();
    void rightPairInEitherOrder();
    void lookUpIgnoresSpacesAndKeepsCase();
    void sharedWordMatchesEitherItem();
    void secondClickOnTheChosenTile();
    void wrongPairAndMistakesList_data();
    void wrongPairAndMistakesList();
    void wordAlreadyListedIsNotListedAgain();
    void thirdClickAfterAWrongPair();
    void putBackRules_data();
    void putBackRules();
    void startWhileAWrongPairIsShown();
    void clickQueuedDuringTheFlipSound();
    void reentrantStartDuringTheFlipSound();
    void speaksEnglishWords_data();
    void speaksEnglishWords();
    void englishWord_data();
    void englishWord();

    // Countdown, preview and options
    void countdownRunsDownTheClip_data();
    void countdownRunsDownTheClip();
    void stopFlagFreezesTheCountdown();
    void commandStopsTheGamePlainly_data();
    void commandStopsTheGamePlainly();
    void commandAfterTheWinKeepsTheTick();
    void uncoverWithTheClockStopped();
    void missingClipsSkipOnlyTheirSteps();
    void tokensByDuration_data();
    void tokensByDuration();
    void tokenAfterTheAlarm();
    void previewStartsAndEnds_data();
    void previewStartsAndEnds();
    void stopClockDuringAPreview();
    void backIconDuringAPreview();
    void uncoverAfterARightPair();
    void optionLabelsToggle();

    // Slow tick, end of a game and records
    void challengeReturn();
    void challengeReturnComesBeforeTheWin();
    void challengeTicksCarryOver();
    void idleTimersStop_data();
    void idleTimersStop();
    void challengeWakesTheSlowTimer();
    void resetForgetsFoundPairs();
    void win_data();
    void win();
    void startAfterAnotherListIsNotRated();
    void languageChangeKeepsTheMessage();
    void resetDisablesTheBoard();
};

// ---------------------------------------------------------------- board

void tst_MatchGame::layout_data()
{
    // Columns: pairs loaded, pairs dealt, places on the board, and the top of row 0 in twips.
    QTest::addColumn<double>("loaded");
    QTest::addColumn<double>("dealt");
    QTest::addColumn<int>("places");
    QTest::addColumn<int>("firstTop");

    // Two pairs are never dealt, so only place 0 exists.
    QTest::newRow("2 pairs: place 0 alone") << 2.0 << 0.0 << 1 << 120;
    QTest::newRow("3 pairs") << 3.0 << 2.0 << 4 << 120;
    QTest::newRow("4 pairs") << 4.0 << 2.0 << 4 << 120;
    // Boards of 8 and 12 places start lower down than boards of 4 and 16.
    QTest::newRow("5 pairs") << 5.0 << 4.0 << 8 << 2500;
    QTest::newRow("6 pairs") << 6.0 << 4.0 << 8 << 2500;
    QTest::newRow("7 pairs") << 7.0 << 6.0 << 12 << 1000;
    QTest::newRow("8 pairs") << 8.0 << 6.0 << 12 << 1000;
    QTest::newRow("9 pairs") << 9.0 << 8.0 << 16 << 120;
    // Forty loaded pairs still deal only eight.
    QTest::newRow("40 pairs") << 40.0 << 8.0 << 16 << 120;
}

void tst_MatchGame::layout()
{
    QFETCH(double, loaded);
    QFETCH(double, dealt);
    QFETCH(int, places);
    QFETCH(int, firstTop);

    Fixture f;
    QStringList lines = tenPairs();
    // Repeats the ten pairs until there are enough lines, then cuts to loaded; 40 needs four
    // copies.
    while (lines.size() < loaded)
        lines += tenPairs();
    lines = lines.mid(0, int(loaded));
    // A Start refuses two pairs, so the board is arranged directly instead.
    if (loaded > 2) {
        f.deal(lines, loaded);
    } else {
        f.pairs.lines = lines;
        f.pairs.count = loaded;
        f.game->ArrangeButtons();
    }

    QVERIFY(f.game->boardShown());
    QCOMPARE(f.game->pairsDealt(), dealt);
    QCOMPARE(f.game->placeCount(), places);
    for (int i = 0; i < places; ++i) {
        const int row = i / 2;
        const bool right = i % 2;
        // Places 0 and 1 sit 10 and 5 twips left of the rows below them.
        const int left = row == 0 ? (right ? 5260 : 155) : (right ? 5265 : 165);
        QCOMPARE(f.game->place(i).left, left);
        // Rows are 1060 twips apart. On an 8-place board, place 5 is the right place of row 2, at
        // top 2500 + 2120 = 4620 and left 5265.
        QCOMPARE(f.game->place(i).top, firstTop + 1060 * row);
        QVERIFY(f.game->place(i).coverShown);
        QVERIFY(f.game->place(i).present);
    }
}

void tst_MatchGame::layoutTwiceKeepsThePlaces()
{
    Fixture f;
    f.deal(tenPairs());
    QCOMPARE(f.game->placeCount(), 16);
    // Arranging again must reuse the sixteen places, not add to them.
    f.game->ArrangeButtons();
    f.game->ArrangeButtons();
    QCOMPARE(f.game->placeCount(), 16);
    // A smaller deal drops the places it no longer needs.
    f.deal(tenPairs().mid(0, 5));
    QCOMPARE(f.game->placeCount(), 8);
}

void tst_MatchGame::dealRanges_data()
{
    // Each start lies in 0 to pairs - dealt, so every row is a run the list can hold; for example,
    // 3 pairs dealing 2 allow starts 0 and 1.
    QTest::addColumn<int>("pairs");
    QTest::addColumn<int>("dealt");
    QTest::addColumn<int>("start");

    QTest::newRow("3 pairs, run from the second") << 3 << 2 << 1;
    QTest::newRow("4 pairs, run from the third") << 4 << 2 << 2;
    QTest::newRow("5 pairs") << 5 << 4 << 1;
    QTest::newRow("6 pairs") << 6 << 4 << 2;
    QTest::newRow("7 pairs") << 7 << 6 << 0;
    QTest::newRow("8 pairs") << 8 << 6 << 2;
    QTest::newRow("9 pairs") << 9 << 8 << 1;
    QTest::newRow("10 pairs, run from the third") << 10 << 8 << 2;
}

void tst_MatchGame::dealRanges()
{
    QFETCH(int, pairs);
    QFETCH(int, dealt);
    QFETCH(int, start);

    Fixture f;
    f.deal(tenPairs().mid(0, pairs), pairs, start);
    QCOMPARE(f.game->pairsDealt(), double(dealt));
    QCOMPARE(f.game->placeCount(), 2 * dealt);
    // List1 and List2 hold every loaded pair, not only the dealt ones.
    QCOMPARE(f.game->List1().size(), pairs);
    // The run from start: place 2j shows List1 entry start + j, and place 2j + 1 shows the
    // matching List2 entry.
    for (int j = 0; j < dealt; ++j) {
        QCOMPARE(f.game->place(2 * j).text, f.game->List1().at(start + j));
        QCOMPARE(f.game->place(2 * j + 1).text, f.game->List2().at(start + j));
    }
    for (int i = 0; i < f.game->placeCount(); ++i) {
        const MatchGame::Place &p = f.game->place(i);
        QVERIFY(p.present && p.enabled && p.coverShown && p.coverEnabled && !p.highlighted);
    }
    QCOMPARE(f.game->CorrectL(), 0);
    QCOMPARE(f.game->TriesL(), 0);
    QVERIFY(f.game->ListCha().isEmpty());
}

void tst_MatchGame::splitAtTheLastStar()
{
    Fixture f;
    // Tests the split rules. A line without a star is dropped, the split falls at the last star,
    // and spaces stay where they were.
    const QStringList lines = {QStringLiteral("cat * قطة"), QStringLiteral("no star here"),
                               QStringLiteral("a*b * ج"), QStringLiteral("x*y")};
    // Four pairs loaded but only three entries, so two pairs are dealt from start 0.
    f.deal(lines, 4);
    // List1 takes the part after the last star, and List2 the part before it.
    QCOMPARE(f.game->List1(), (QStringList{QStringLiteral(" قطة"), QStringLiteral(" ج"), QStringLiteral("y")}));
    QCOMPARE(f.game->List2(), (QStringList{QStringLiteral("cat "), QStringLiteral("a*b "), QStringLiteral("x")}));
    // The editor's spaces stay with the words on the tiles.
    QCOMPARE(f.game->place(0).text, QStringLiteral(" قطة"));
    QCOMPARE(f.game->place(1).text, QStringLiteral("cat "));
}

void tst_MatchGame::dealIsUniform()
{
    Fixture f;
    // A seeded real source replaces the fixture's queue, on a second game that shares the
    // fixture's fakes and pair source.
    SystemRandom random(20240607);
    Services services = f.platform.services();
    services.random = &random;
    MatchGame game(services, f.language, f.pairs);
    f.pairs.lines = tenPairs();
    f.pairs.count = 10;
    f.pairs.duration = 2;

    int starts[3] = {0, 0, 0};
    int firstPlace[16] = {};
    // Ten pairs deal eight, so each of the 600 deals picks one of 3 starts, each expected about
    // 200 times.
    const int deals = 600;
    for (int d = 0; d < deals; ++d) {
        game.Command14_Click();
        QCOMPARE(game.List3().size(), 16);
        const QStringList order = game.List3();
        // The sixteen entries of List3 must name sixteen different places.
        QCOMPARE(QSet<QString>(order.begin(), order.end()).size(), 16);
        // The place that List3 names first must hold a List1 word at index 0 to 2; the test reads
        // that index as the start of the run.
        const int s = int(game.List1().indexOf(game.place(game.List3().at(0).toInt()).text));
        QVERIFY(s >= 0 && s <= 2);
        ++starts[s];
        ++firstPlace[game.List3().at(0).toInt()];
        for (int i = 0; i < 16; ++i)
            QVERIFY(!game.place(i).text.isEmpty());
    }
    // Each start must come up between 121 and 279 times out of 600.
    for (int s : starts)
        QVERIFY2(s > deals / 3 - 80 && s < deals / 3 + 80, qPrintable(QString::number(s)));
    // Every place must come first more than ten times; the mean is 37.5.
    for (int c : firstPlace)
        QVERIFY2(c > 10, qPrintable(QString::number(c)));
}

void tst_MatchGame::shortListDoesNotDeal_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<double>("loaded");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("message");

    // With fewer than 3 pairs loaded the message asks for 3. Otherwise it asks for the pairs the
    // loaded count would deal: 10 loaded asks for 8, and 4 loaded with one starred line asks for
    // 2.
    const QString three = QStringLiteral("هذه القائمة قصيرة: تحتاج اللعبة إلى 3 من الأزواج على الأقل");
    QTest::newRow("2 pairs loaded") << tenPairs().mid(0, 2) << 2.0 << false << three;
    QTest::newRow("no pairs loaded") << QStringList() << 0.0 << false << three;
    QTest::newRow("no pairs, English") << QStringList() << 0.0 << true
                                       << QStringLiteral("This list is too short: a game needs at least 3 pairs.");
    QTest::newRow("pairs deleted since loading") << tenPairs().mid(0, 5) << 10.0 << true
                                                 << QStringLiteral("This list is too short: a game needs at least 8 pairs.");
    // Four loaded lines, only one of them with a star.
    QTest::newRow("items without stars") << (tenPairs().mid(0, 1) << QStringLiteral("x") << QStringLiteral("y") << QStringLiteral("z")) << 4.0
                                         << false << QStringLiteral("هذه القائمة قصيرة: تحتاج اللعبة إلى 2 من الأزواج على الأقل");
}

void tst_MatchGame::shortListDoesNotDeal()
{
    QFETCH(QStringList, lines);
    QFETCH(double, loaded);
    QFETCH(bool, english);
    QFETCH(QString, message);

    Fixture f;
    f.language.english = english;
    f.pairs.lines = lines;
    f.pairs.count = loaded;
    // Records every timer interval the game sets; a refused Start must set none.
    QSignalSpy intervals(f.game.get(), &MatchGame::intervalSet);
    QVERIFY(!f.game->canDeal());
    f.game->Command14_Click();
    // The teacher is told how many pairs a game needs, in an OK box with
    // the program's own title.
    QCOMPARE(f.platform.messages.calls.size(), 1);
    QCOMPARE(f.platform.messages.calls.at(0).text, message);
    QCOMPARE(f.platform.messages.calls.at(0).title, QString());
    QCOMPARE(f.platform.messages.calls.at(0).buttonSet, int(MessageBoxes::OkOnly));
    QVERIFY(!f.game->boardShown());
    // Only place 0 exists and nothing is dealt, as after arranging two pairs.
    QCOMPARE(f.game->placeCount(), 1);
    QCOMPARE(f.game->pairsDealt(), 0.0);
    QVERIFY(f.game->List1().isEmpty());
    QCOMPARE(intervals.count(), 0);

    // A dealt board stays as it was.
    f.deal(tenPairs());
    const QString word = f.game->place(5).text;
    // The short list is loaded again over the dealt board. The refused Start shows a second
    // message and leaves all sixteen places as they were.
    f.pairs.lines = lines;
    f.pairs.count = loaded;
    f.game->Command14_Click();
    QCOMPARE(f.platform.messages.calls.size(), 2);
    QCOMPARE(f.game->placeCount(), 16);
    QCOMPARE(f.game->place(5).text, word);
    QVERIFY(f.game->boardShown());
}

// ---------------------------------------------------------------- matching

void tst_MatchGame::rightPairInEitherOrder_data()
{
    QTest::addColumn<bool>("rightHalfFirst");
    QTest::newRow("English first") << false;
    QTest::newRow("Arabic first") << true;
}

void tst_MatchGame::rightPairInEitherOrder()
{
    QFETCH(bool, rightHalfFirst);
    Fixture f;
    f.deal(tenPairs().mid(0, 4));
    // Place 0 holds the Arabic half and place 1 the English half of the first pair, so a and b set
    // the click order.
    const int a = rightHalfFirst ? 0 : 1;
    const int b = rightHalfFirst ? 1 : 0;

    f.click(a);
    QCOMPARE(f.game->Choice1(), f.game->place(a).text);
    QVERIFY(f.game->place(a).highlighted);
    QVERIFY(!f.game->place(a).coverShown);
    // A first choice leaves the slow timer stopped and sets the flip-back delay to 5.
    QCOMPARE(f.game->interval(MatchGame::SlowTimer), 0);
    QCOMPARE(f.game->TimeL(), 5);

    f.click(b);
    // A right pair takes both places off the board, so neither shows a cover.
    QVERIFY(!f.game->place(0).present && !f.game->place(1).present);
    QVERIFY(!f.game->place(0).coverShown && !f.game->place(1).coverShown);
    QCOMPARE(f.game->CorrectL(), 1);
    // TriesL counts only wrong tries.
    QCOMPARE(f.game->TriesL(), 0);
    // ListCha records the pair in click order, e.g. "1*0" when the English half is clicked first.
    QCOMPARE(f.game->ListCha(), QStringList{QStringLiteral("%1*%2").arg(a).arg(b)});
    QVERIFY(f.game->Choice1().isEmpty() && f.game->Choice2().isEmpty());
    QCOMPARE(f.platform.sound.names(), (QStringList{QStringLiteral("Flip.WAV"), QStringLiteral("Right.WAV")}));
    QCOMPARE(f.pairs.selected, 0);

    // A found pair takes no more clicks.
    f.game->Command2_Click(a);
    f.game->Command4_Click(a);
    QVERIFY(f.game->Choice1().isEmpty());
}

void tst_MatchGame::lookUpIgnoresSpacesAndKeepsCase()
{
    Fixture f;
    const QStringList lines = {QStringLiteral("New York * نيو يورك"), QStringLiteral("Bat * خفاش"),
                               QStringLiteral("bat * مضرب"), QStringLiteral("sun * شمس")};
    f.deal(lines);
    // Places: 0 " نيو يورك", 1 "New York ", 2 " خفاش", 3 "Bat ".
    f.click(1);
    f.click(0);
    QCOMPARE(f.game->CorrectL(), 1);

    // "Bat" only pairs with its own meaning; "bat" is another item.
    f.pairs.lines = {QStringLiteral("Bat * خفاش"), QStringLiteral("bat * مضرب"),
                     QStringLiteral("BAT * مضرب"), QStringLiteral("sun * شمس")};
    // Start 1 deals the second and third lines, which share one Arabic word.
    f.queueDeal(1);
    f.game->Command14_Click();
    // Places: 0 " مضرب", 1 "bat ", 2 " مضرب", 3 "BAT ".
    f.click(3);
    f.click(0);
    QCOMPARE(f.game->CorrectL(), 1);
    // bat then takes the other copy of that word.
    f.click(1);
    f.click(2);
    QCOMPARE(f.game->CorrectL(), 2);
    QCOMPARE(f.game->TriesL(), 0);

    f.pairs.lines = {QStringLiteral("Bat * خفاش"), QStringLiteral("bat * مضرب"),
                     QStringLiteral("sun * شمس"), QStringLiteral("moon * قمر")};
    // Start 0 deals Bat and bat, whose Arabic words differ.
    f.queueDeal(0);
    f.game->Command14_Click();
    // Places: 0 " خفاش", 1 "Bat ", 2 " مضرب", 3 "bat ".
    f.click(3);
    f.click(0);
    QCOMPARE(f.game->CorrectL(), 0);
    QCOMPARE(f.game->TriesL(), 1);
}

void tst_MatchGame::sharedWordMatchesEitherItem()
{
    Fixture f;
    f.deal({QStringLiteral("big * كبير"), QStringLiteral("large * كبير"),
            QStringLiteral("sun * شمس"), QStringLiteral("moon * قمر")});
    // Places: 0 " كبير" (of big), 1 "big ", 2 " كبير" (of large), 3 "large ".
    f.click(3);
    // large matches the copy dealt with big, because both items share the word.
    f.click(0);
    QCOMPARE(f.game->CorrectL(), 1);
    // big then takes the copy dealt with large.
    f.click(2);
    f.click(1);
    QCOMPARE(f.game->CorrectL(), 2);
}

void tst_MatchGame::secondClickOnTheChosenTile()
{
    Fixture f;
    f.deal(tenPairs().mid(0, 4));
    f.click(1);
    QCOMPARE(f.game->interval(MatchGame::SlowTimer), 0);
    // Clicking the chosen place's word again counts no try. It records the second index and starts
    // the slow timer at 1000.
    f.game->Command2_Click(1);
    QCOMPARE(f.game->secondIndex(), 1);
    QCOMPARE(f.game->Choice1(), f.game->place(1).text);
    QCOMPARE(f.game->interval(MatchGame::SlowTimer), 1000);
    QCOMPARE(f.game->TriesL(), 0);
    QCOMPARE(f.game->CorrectL(), 0);

    // Five slow ticks later the highlight goes; the tile stays chosen.
    for (int t = 0; t < 6; ++t)
        f.game->Timer2_Timer();
    QVERIFY(!f.game->place(1).highlighted);
    QVERIFY(!f.game->place(1).coverShown);
    QCOMPARE(f.game->Choice1(), f.game->place(1).text);
    // The place is still the first choice, so its partner completes the pair.
    f.click(0);
    QCOMPARE(f.game->CorrectL(), 1);
}

void tst_MatchGame::wrongPairAndMistakesList_data()
{
    // listed is the word expected in List5 after first is clicked and then second.
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("listed");

    const QString bookAr = QStringLiteral("كتاب");
    // Words ending in ya and alef maksura lie outside the Arabic range checked.
    const QString ya = QStringLiteral("كرسي");
    const QString maksura = QStringLiteral("مستشفى");
    // An English interface lists the first word clicked. An Arabic interface lists the first word
    // unless it falls in the Arabic range checked, and then lists the second.
    QTest::newRow("English interface, English first") << true << QStringLiteral("cat") << bookAr << QStringLiteral("cat");
    QTest::newRow("English interface, Arabic first") << true << bookAr << QStringLiteral("cat") << bookAr;
    QTest::newRow("Arabic interface, English first") << false << QStringLiteral("cat") << bookAr << QStringLiteral("cat");
    QTest::newRow("Arabic interface, Arabic first") << false << bookAr << QStringLiteral("cat") << QStringLiteral("cat");
    QTest::newRow("Arabic interface, ya") << false << ya << QStringLiteral("cat") << ya;
    QTest::newRow("Arabic interface, alef maksura") << false << maksura << QStringLiteral("cat") << maksura;
    // A digit lies outside that range, so it is listed.
    QTest::newRow("Arabic interface, digit") << false << QStringLiteral("7") << bookAr << QStringLiteral("7");
}

void tst_MatchGame::wrongPairAndMistakesList()
{
    QFETCH(bool, english);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, listed);

    Fixture f;
    f.language.english = english;
    // No spaces, so the last letter of each tile is the word's own.
    f.deal({first + QStringLiteral("*x1"), QStringLiteral("y1*") + second, QStringLiteral("a*b"), QStringLiteral("c*d")});
    const int a = f.placeOf(first);
    const int b = f.placeOf(second);
    QVERIFY(a >= 0 && b >= 0);
    // The deal's sounds are cleared, so only the two flips remain.
    f.platform.sound.played.clear();

    f.click(a);
    f.click(b);
    QCOMPARE(f.game->List5(), QStringList{listed});
    QCOMPARE(f.game->TriesL(), 1);
    QCOMPARE(f.game->wrongTries(), 1.0f);
    QCOMPARE(f.game->CorrectL(), 0);
    // The first choice is cleared, but the second is kept while the wrong pair is shown.
    QVERIFY(f.game->Choice1().isEmpty());
    QCOMPARE(f.game->Choice2(), second);
    QVERIFY(f.game->wrongPairShown() && f.game->restorePending());
    QVERIFY(f.game->place(a).highlighted && f.game->place(b).highlighted);
    QVERIFY(!f.game->place(a).coverShown && !f.game->place(b).coverShown);
    // The pair stays up for a flip-back delay of 5 slow ticks; the fast timer, at 100, is what
    // puts it back.
    QCOMPARE(f.game->TimeL(), 5);
    QCOMPARE(f.game->interval(MatchGame::SlowTimer), 1000);
    QCOMPARE(f.game->interval(MatchGame::FastTimer), 100);
    QCOMPARE(f.platform.sound.names(), (QStringList{QStringLiteral("Flip.WAV"), QStringLiteral("Flip.WAV")}));
    QCOMPARE(f.pairs.selected, 3);
}

void tst_MatchGame::wordAlreadyListedIsNotListedAgain()
{
    Fixture f;
    f.deal(tenPairs().mid(0, 4));
    // Places: 0 " قطة", 1 "cat ", 2 " كلب", 3 "dog ".
    f.click(1);
    f.click(2);
    QCOMPARE(f.game->List5(), QStringList{QStringLiteral("cat ")});
    // The same pair again, and a pair sharing one listed word: nothing new.
    f.click(1);
    f.click(2);
    f.click(2);
    f.click(1);
    QCOMPARE(f.game->List5(), QStringList{QStringLiteral("cat ")});
    // Three wrong tries in all, but List5 still holds one entry.
    QCOMPARE(f.game->TriesL(), 3);
    // A right pair never lowers the wrong tries.
    f.click(0);
    // After the wrong pair (2, 1), a click on place 0 puts it back and chooses place 0; place 1
    // then completes the pair.
    f.click(1);
    QCOMPARE(f.game->CorrectL(), 1);
    QCOMPARE(f.game->TriesL(), 3);
}

void tst_MatchGame::thirdClickAfterAWrongPair()
{
    Fixture f;
    f.deal(tenPairs().mid(0, 4));
    f.click(1);
    f.click(2);
    QVERIFY(f.game->wrongPairShown());

    // A third click while the wrong pair is up puts it back at once, without waiting for the
    // timers.
    f.click(3);
    // The wrong pair is covered again and face coloured; place 3 is chosen.
    QVERIFY(f.game->place(1).coverShown && f.game->place(2).coverShown);
    QVERIFY(!f.game->place(1).highlighted && !f.game->place(2).highlighted);
    QVERIFY(f.game->place(3).highlighted && !f.game->place(3).coverShown);
    QCOMPARE(f.game->firstIndex(), 3);
    QCOMPARE(f.game->Choice1(), QStringLiteral("dog "));
    QVERIFY(f.game->Choice2().isEmpty());
    QVERIFY(!f.game->wrongPairShown() && !f.game->restorePending());
    // Place 2's cover is back, and a click there pairs it with place 3.
    f.click(2);
    QCOMPARE(f.game->CorrectL(), 1);
}

void tst_MatchGame::putBackRules_data()
{
    QTest::addColumn<bool>("noCover");
    QTest::addColumn<bool>("challenge");
    QTest::addColumn<bool>("coveredByTimer");
    QTest::addColumn<bool>("coveredByClick");

    // The timer leaves a wrong pair uncovered unless challenged; a click
    // covers it again unless covers are off.
    QTest::newRow("covers in use") << false << false << false << true;
    QTest::newRow("challenge") << false << true << true << true;
    QTest::newRow("no cover") << true << false << false << false;
    QTest::newRow("no cover and challenge") << true << true << false << false;
}

void tst_MatchGame::putBackRules()
{
    QFETCH(bool, noCover);
    QFETCH(bool, challenge);
    QFETCH(bool, coveredByTimer);
    QFETCH(bool, coveredByClick);

    // Each row runs twice on a fresh fixture: once left to the timers, and once put back by a
    // click on place 0.
    for (bool byTimer : {true, false}) {
        Fixture f;
        // A running countdown is needed, because after the alarm the fast timer no longer puts a
        // wrong pair back.
        f.makeClip(QStringLiteral("30sec"), 5);
        f.deal(tenPairs().mid(0, 4));
        if (noCover)
            f.game->Check3_Click();
        if (challenge)
            f.game->Check5_Click();
        f.click(1);
        f.click(2);
        if (byTimer) {
            // Nothing is put back before the delay runs out.
            f.game->Timer1_Timer();
            QVERIFY(f.game->restorePending());
            // Five slow ticks run the delay of 5 down to 0; the pair stays up until the next fast
            // tick.
            for (int t = 0; t < 5; ++t)
                f.game->Timer2_Timer();
            QCOMPARE(f.game->TimeL(), 0);
            QVERIFY(f.game->place(1).highlighted);
            f.game->Timer1_Timer();
            QCOMPARE(f.game->place(1).coverShown, coveredByTimer);
            QCOMPARE(f.game->place(2).coverShown, coveredByTimer);
            QVERIFY(!f.game->place(1).highlighted && !f.game->place(2).highlighted);
            QVERIFY(!f.game->wrongPairShown() && !f.game->restorePending());
            QVERIFY(f.game->Choice1().isEmpty() && f.game->Choice2().isEmpty());
            // Covers left alone: place 0 is still covered.
            QVERIFY(f.game->place(0).coverShown);
        } else {
            // A third click puts the pair back at once.
            f.click(0);
            QCOMPARE(f.game->place(1).coverShown, coveredByClick);
            QCOMPARE(f.game->place(2).coverShown, coveredByClick);
        }
    }
}

void tst_MatchGame::startWhileAWrongPairIsShown()
{
    Fixture f;
    f.deal(tenPairs().mid(0, 4));
    f.click(1);
    f.click(2);
    QVERIFY(f.game->wrongPairShown());
    // "Do not Cover Words" ticked: a put-back by click would uncover places.
    f.game->Check3_Click();

    // Start 1 deals the second and third pairs, so place 0 shows dog's Arabic word.
    f.deal(tenPairs().mid(0, 4), -1, 1);
    // A fresh board at once; the old wrong pair is forgotten with the old board.
    QCOMPARE(f.game->place(0).text, QStringLiteral(" كلب"));
    QVERIFY(f.game->Choice1().isEmpty() && f.game->Choice2().isEmpty());
    QCOMPARE(f.game->TriesL(), 0);
    QCOMPARE(f.game->wrongTries(), 0.0f);
    for (int i = 0; i < 4; ++i)
        QVERIFY(f.game->place(i).coverShown && !f.game->place(i).highlighted);
    QVERIFY(!f.game->wrongPairShown());
    QVERIFY(!f.game->restorePending());
    // A fresh deal sets the delay to 6, one more than a choice sets.
    QCOMPARE(f.game->TimeL(), 6);

    // The first click uncovers its own place and no other.
    f.click(3);
    QCOMPARE(f.game->Choice1(), QStringLiteral("sun "));
    for (int i : {0, 1, 2})
        QVERIFY2(f.game->place(i).coverShown, qPrintable(QString::number(i)));
}

void tst_MatchGame::clickQueuedDuringTheFlipSound()
{
    Fixture f;
    f.deal(tenPairs().mid(0, 4));
    int pumped = 0;
    QString choiceSeen;
    // The pump runs while a click's flip sound plays; its first call clicks place 0 from inside
    // the click on place 1.
    f.game->setEventPump([&] {
        if (pumped++ == 0) {
            // The first choice is already visible to the queued click.
            choiceSeen = f.game->Choice1();
            QVERIFY(!f.game->place(1).coverShown);
            f.click(0);
        }
    });
    f.click(1);
    // The queued click made the right pair and ended the try; the outer
    // choice leaves the slow timer running as the right pair left it.
    QCOMPARE(choiceSeen, QStringLiteral("cat "));
    QCOMPARE(f.game->CorrectL(), 1);
    QVERIFY(!f.game->place(0).present && !f.game->place(1).present);
    QCOMPARE(f.game->interval(MatchGame::SlowTimer), 1000);
    // The inner click's Right sound is recorded before the outer click's Flip.
    QCOMPARE(f.platform.sound.names(),
             (QStringList{QStringLiteral("Right.WAV"), QStringLiteral("Flip.WAV")}));
    // The last pair found the same way: the next slow tick wins.
    pumped = 0;
    // Replaces the earlier pump; pumped is reset so the new pump fires once.
    f.game->setEventPump([&] {
        if (pumped++ == 0)
            f.click(3);
    });
    f.click(2);
    QCOMPARE(f.game->CorrectL(), 2);
    // CorrectL reaches the two dealt pairs while the slow timer runs, so its next tick wins.
    QVERIFY(f.game->interval(MatchGame::SlowTimer) > 0);
    f.game->Timer2_Timer();
    QCOMPARE(f.game->dial(), MatchGame::DialTick);
    QCOMPARE(f.platform.sound.names().last(), QStringLiteral("win.WAV"));
    QVERIFY(f.game->startButtonShown());

    // A queued click that makes a wrong pair: the pair is shown for five
    // slow ticks and then put back, not left highlighted.
    Fixture w;
    // Ten frames keep the countdown running, so the fast timer can still put the pair back.
    w.makeClip(QStringLiteral("30sec"), 10);
    w.deal(tenPairs().mid(0, 4));
    pumped = 0;
    w.game->setEventPump([&] {
        if (pumped++ == 0)
            w.click(2);
    });
    w.click(1);
    // Cleared so the ticks below run without the pump.
    w.game->setEventPump({});
    QCOMPARE(w.game->TriesL(), 1);
    QVERIFY(w.game->restorePending());
    QCOMPARE(w.game->interval(MatchGame::SlowTimer), 1000);
    QCOMPARE(w.game->interval(MatchGame::FastTimer), 100);
    QCOMPARE(w.game->TimeL(), 5);
    // Five slow ticks run the delay out, the fast tick puts the pair back, and one more slow tick
    // leaves neither place highlighted.
    for (int t = 0; t < 5; ++t)
        w.game->Timer2_Timer();
    w.game->Timer1_Timer();
    QVERIFY(!w.game->restorePending() && !w.game->wrongPairShown());
    w.game->Timer2_Timer();
    QVERIFY(!w.game->place(1).highlighted && !w.game->place(2).highlighted);

    // A cover clicked while a wrong pair is being shown puts that pair back
    // and starts the next try; the outer wrong pair then only finishes.
    Fixture g;
    // Five loaded pairs deal four, on eight places.
    g.deal(tenPairs().mid(0, 5));
    // Places: 0 " قطة", 1 "cat ", 2 " كلب", 3 "dog ", 4 " شمس", 5 "sun ", ...
    g.click(1);
    pumped = 0;
    g.game->setEventPump([&] {
        if (pumped++ == 0)
            g.click(4);
    });
    g.click(2);
    // Only the wrong pair (1, 2) is counted, and the state left is that of the choice made inside
    // the pump.
    QCOMPARE(g.game->TriesL(), 1);
    QCOMPARE(g.game->Choice1(), QStringLiteral(" شمس"));
    QCOMPARE(g.game->firstIndex(), 4);
    QVERIFY(!g.game->wrongPairShown() && !g.game->restorePending());
    QVERIFY(g.game->place(1).coverShown && g.game->place(2).coverShown);
    QVERIFY(!g.game->place(1).highlighted && g.game->place(4).highlighted);
    // Place 5 holds sun's English word, which completes the choice made inside the pump.
    g.click(5);
    QCOMPARE(g.game->CorrectL(), 1);
}

void tst_MatchGame::reentrantStartDuringTheFlipSound()
{
    Fixture f;
    f.deal(tenPairs());
    bool once = true;
    f.game->setEventPump([&] {
        if (once) {
            once = false;
            // A Start inside the click on place 15 deals three pairs onto four places while the
            // outer click is still running.
            f.deal(tenPairs().mid(0, 3));
        }
    });
    f.click(15);
    // The outer click finished on a board of four places without harm.
    QCOMPARE(f.game->placeCount(), 4);
    // firstIndex keeps 15 even though the board shrank to four places.
    QCOMPARE(f.game->firstIndex(), 15);
    f.game->setEventPump({});
    f.click(0);
    f.click(1);
    QCOMPARE(f.game->CorrectL(), 1);
    // Both timers then tick once on the small board.
    f.game->Timer1_Timer();
    f.game->Timer2_Timer();
}

// ---------------------------------------------------------------- countdown

void tst_MatchGame::countdownRunsDownTheClip_data()
{
    QTest::addColumn<int>("frames");
    QTest::newRow("5 frames") << 5;
    QTest::newRow("2 frames") << 2;
    QTest::newRow("1 frame") << 1;
}

void tst_MatchGame::countdownRunsDownTheClip()
{
    QFETCH(int, frames);
    Fixture f;
    f.makeClip(QStringLiteral("30sec"), frames);
    f.deal(tenPairs().mid(0, 4));
    QVERIFY(f.game->longClip());
    // The countdown starts at frames - 1, e.g. 4 for a 5-frame clip.
    QCOMPARE(f.game->countdownRemaining(), float(frames - 1));
    QCOMPARE(f.game->interval(MatchGame::CountdownTimer), 1000);
    QCOMPARE(f.game->clipFrames().size(), frames);
    // The deal's sounds are cleared, so the count below covers the ticks only.
    f.platform.sound.played.clear();

    // Frames N-2 down to 0, one per tick, then the alarm on tick N.
    for (int k = frames - 2; k >= 0; --k) {
        f.game->Timer3_Timer();
        QCOMPARE(f.game->dial(), MatchGame::DialFrame);
        QCOMPARE(f.game->dialFramePath(), f.game->clipFrames().at(k));
        QCOMPARE(f.platform.sound.names().last(), QStringLiteral("fa_defau.wav"));
    }
    // One tick sound per frame shown, frames - 1 in all; a one-frame clip plays none.
    QCOMPARE(f.platform.sound.played.size(), frames - 1);
    QCOMPARE(f.game->interval(MatchGame::CountdownTimer), 1000);
    // Tick N plays the alarm and stops the countdown timer.
    f.game->Timer3_Timer();
    QCOMPARE(f.platform.sound.names().last(), QStringLiteral("ALRMOFF.WAV"));
    QCOMPARE(f.game->interval(MatchGame::CountdownTimer), 0);

    // After the alarm a wrong pair is no longer put back by the fast timer.
    f.click(1);
    f.click(2);
    for (int t = 0; t < 5; ++t)
        f.game->Timer2_Timer();
    f.game->Timer1_Timer();
    QVERIFY(f.game->restorePending());
    QVERIFY(f.game->place(1).highlighted);
}

void tst_MatchGame::stopFlagFreezesTheCountdown()
{
    Fixture f;
    f.makeClip(QStringLiteral("30sec"), 6);
    f.deal(tenPairs().mid(0, 4));
    // Six frames start the countdown at 5; one tick leaves 4.
    f.game->Timer3_Timer();
    QCOMPARE(f.game->countdownRemaining(), 4.0f);
    const int sounds = int(f.platform.sound.played.size());

    f.game->setCountdownStopFlag(true);
    // Ten ticks while frozen show no frame and play no sound, yet the interval stays at 1000.
    for (int t = 0; t < 10; ++t)
        f.game->Timer3_Timer();
    QCOMPARE(f.game->countdownRemaining(), 4.0f);
    QCOMPARE(f.platform.sound.played.size(), sounds);
    QCOMPARE(f.game->interval(MatchGame::CountdownTimer), 1000);
    QCOMPARE(f.game->dialFramePath(), f.game->clipFrames().at(4));

    // Clearing the flag resumes from the frozen frame.
    f.game->setCountdownStopFlag(false);
    f.game->Timer3_Timer();
    QCOMPARE(f.game->countdownRemaining(), 3.0f);
    QCOMPARE(f.game->dialFramePath(), f.game->clipFrames().at(3));
}

void tst_MatchGame::commandStopsTheGamePlainly_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("preview");
    QTest::addColumn<bool>("noCover");

    // Each command runs once during the plain countdown and once during a preview. The last row
    // checks that a panel during a preview leaves the words uncovered when covers are off.
    for (const char *command : {"panel", "browser", "reset"}) {
        QTest::addRow("%s during the countdown", command) << QString::fromLatin1(command) << false << false;
        QTest::addRow("%s during the preview", command) << QString::fromLatin1(command) << true << false;
    }
    QTest::newRow("panel during the preview, no covers") << QStringLiteral("panel") << true << true;
}

// A panel, the browser or the reset stops the clock; what is left is a game
// that goes on untimed or a plainly stopped one, never a frozen preview.
void tst_MatchGame::commandStopsTheGamePlainly()
{
    QFETCH(QString, command);
    QFETCH(bool, preview);
    QFETCH(bool, noCover);

    Fixture f;
    f.language.english = true;
    // Clips long enough that neither runs out before the command: 20 and 15 frames.
    f.makeClip(QStringLiteral("30sec"), 20);
    f.makeClip(QStringLiteral("15sec"), 15);
    // Duration 0, so both tokens are dealt.
    f.deal(tenPairs().mid(0, 4), -1, 0, 0);
    // Hidden here, so the later check shows that the command brings the start button back.
    f.game->setStartButtonShown(false);
    if (noCover)
        f.game->Check3_Click();
    if (preview)
        f.game->Label7_Click(7);
    // One tick puts a frame on the dial.
    f.game->Timer3_Timer();
    QCOMPARE(f.game->dial(), MatchGame::DialFrame);
    QCOMPARE(f.game->Check2(), preview ? 1 : 0);

    if (command == QLatin1String("reset")) {
        f.game->Command5_Click();
    } else {
        // A panel only sets the stop flag; the browser also disables the tiles.
        f.game->setCountdownStopFlag(true);
        if (command == QLatin1String("browser"))
            f.game->disableAllTiles();
    }
    // Twenty seconds later.
    for (int t = 0; t < 20; ++t) {
        f.game->Timer3_Timer();
        for (int k = 0; k < 10; ++k)
            f.game->Timer1_Timer();
        f.game->Timer2_Timer();
    }
    QVERIFY(f.game->countdownStopFlag());
    QCOMPARE(f.game->dial(), MatchGame::DialStop);
    QVERIFY(!f.game->stopClockShown());
    QCOMPARE(f.game->Check2(), 0);
    QVERIFY(f.game->startButtonShown());
    // The covers come back after a preview unless covers are off.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(f.game->place(i).coverShown, !noCover);
    // A stopped preview restores the English message shown after a start.
    if (preview)
        QCOMPARE(f.game->infoText(), QStringLiteral("Zoze Rez Izezezize"));

    if (command == QLatin1String("panel")) {
        // The game goes on, untimed.
        f.click(0);
        f.click(1);
        QCOMPARE(f.game->CorrectL(), 1);
    } else {
        // Plainly stopped: no tile takes a click until the next start.
        f.click(0);
        QVERIFY(f.game->Choice1().isEmpty());
        f.deal(tenPairs().mid(0, 4));
        QVERIFY(!f.game->countdownStopFlag());
        f.click(0);
        f.click(1);
        QCOMPARE(f.game->CorrectL(), 1);
    }
}

void tst_MatchGame::commandAfterTheWinKeepsTheTick()
{
    Fixture f;
    f.deal(tenPairs().mid(0, 4));
    // Clicking places 0 to 3 in order finds both pairs.
    for (int i = 0; i < 4; ++i)
        f.click(i);
    f.game->Timer2_Timer();
    QCOMPARE(f.game->dial(), MatchGame::DialTick);
    // Stopping the clock after the win keeps the tick dial and the start button.
    f.game->setCountdownStopFlag(true);
    QCOMPARE(f.game->dial(), MatchGame::DialTick);
    QVERIFY(f.game->startButtonShown());
}

// A stopped clock would never end a preview: the words are shown at once
// and the tiles take clicks, as with no duration.
void tst_MatchGame::uncoverWithTheClockStopped()
{
    Fixture f;
    f.makeClip(QStringLiteral("30sec"), 8);
    f.makeClip(QStringLiteral("15sec"), 4);
    f.deal(tenPairs().mid(0, 4));
    // The clock is stopped first; uncovering then shows the words without any preview.
    f.game->Image13_Click(0);
    f.game->Label7_Click(7);
    QCOMPARE(f.game->Check2(), 0);
    for (int i = 0; i < 4; ++i)
        QVERIFY(!f.game->place(i).coverShown);
    f.click(0);
    f.click(1);
    QCOMPARE(f.game->CorrectL(), 1);

    // Opening the browser then covers the words it leaves unplayable.
    f.game->setCountdownStopFlag(true);
    f.game->disableAllTiles();
    for (int i = 2; i < 4; ++i)
        QVERIFY(f.game->place(i).coverShown && f.game->visibleWord(i).isEmpty());

    // A board that takes no clicks keeps its covers.
    f.deal(tenPairs().mid(0, 4));
    // Reset disables the tiles, so the uncover that follows is refused.
    f.game->Command5_Click();
    f.game->Label7_Click(7);
    QCOMPARE(f.game->Check2(), 0);
    for (int i = 0; i < 4; ++i)
        QVERIFY(f.game->place(i).coverShown && f.game->visibleWord(i).isEmpty());
}

void tst_MatchGame::missingClipsSkipOnlyTheirSteps()
{
    Fixture f;
    // No clip at all: the game is dealt and the countdown ends at once.
    f.deal(tenPairs().mid(0, 4));
    QCOMPARE(f.game->placeCount(), 4);
    // -1 means no frame at all, so the first tick plays the alarm.
    QCOMPARE(f.game->countdownRemaining(), -1.0f);
    f.game->Timer3_Timer();
    QCOMPARE(f.platform.sound.names().last(), QStringLiteral("ALRMOFF.WAV"));

    // Without a 15-second clip the preview runs on the clip loaded before.
    f.makeClip(QStringLiteral("30sec"), 4);
    f.deal(tenPairs().mid(0, 4));
    // The preview starts, but on the 30sec frames, because the short clip is missing.
    f.game->uncoverWords();
    QCOMPARE(f.game->Check2(), 1);
    QVERIFY(!f.game->longClip());
    QCOMPARE(f.game->clipFrames().size(), 4);
    QVERIFY(f.game->clipFrames().first().contains(QStringLiteral("30sec")));
}

void tst_MatchGame::tokensByDuration_data()
{
    QTest::addColumn<int>("duration");
    QTest::addColumn<bool>("picture5");
    QTest::addColumn<bool>("picture6");
    QTest::addColumn<bool>("stopped");

    // Durations 0, 1 and 2 deal two, one and no tokens. 3 deals with the clock already stopped,
    // and -1 deals none with the clock running.
    QTest::newRow("90 seconds: two") << 0 << true << true << false;
    QTest::newRow("60 seconds: one") << 1 << false << true << false;
    QTest::newRow("30 seconds: none") << 2 << false << false << false;
    QTest::newRow("no countdown") << 3 << false << false << true;
    QTest::newRow("nothing chosen") << -1 << false << false << false;
}

void tst_MatchGame::tokensByDuration()
{
    QFETCH(int, duration);
    QFETCH(bool, picture5);
    QFETCH(bool, picture6);
    QFETCH(bool, stopped);

    Fixture f;
    f.makeClip(QStringLiteral("30sec"), 5);
    f.deal(tenPairs().mid(0, 4), -1, 0, duration);
    QCOMPARE(f.game->picture5Shown(), picture5);
    QCOMPARE(f.game->picture6Shown(), picture6);
    QVERIFY(f.game->stopClockShown());
    QVERIFY(f.game->uncoverLabelShown());
    // The deal starts the 30-second clip whatever the duration.
    QCOMPARE(f.game->countdownRemaining(), 4.0f);
    QCOMPARE(f.game->countdownStopFlag(), stopped);
    f.game->Timer3_Timer();
    // A stopped clock keeps 4 and shows the stop dial.
    QCOMPARE(f.game->countdownRemaining(), stopped ? 4.0f : 3.0f);
    QCOMPARE(f.game->dial(), stopped ? MatchGame::DialStop : MatchGame::DialFrame);

    // Each token restarts the countdown from its first frame, once.
    int clicks = 0;
    // At most three rounds. Each round ticks once, then presses Picture5 while it is shown and
    // Picture6 otherwise.
    for (int t = 0; t < 3; ++t) {
        const bool five = f.game->picture5Shown();
        const bool six = f.game->picture6Shown();
        if (!five && !six)
            break;
        f.game->Timer3_Timer();
        five ? f.game->Picture5_Click() : f.game->Picture6_Click();
        ++clicks;
        QCOMPARE(f.game->countdownRemaining(), 4.0f);
        QCOMPARE(f.game->countdownStopFlag(), stopped);
    }
    // One restart per token dealt.
    QCOMPARE(clicks, int(picture5) + int(picture6));
    // Pressing both after they are gone must not bring either back.
    f.game->Picture5_Click();
    f.game->Picture6_Click();
    QVERIFY(!f.game->picture5Shown() && !f.game->picture6Shown());
}

void tst_MatchGame::tokenAfterTheAlarm()
{
    Fixture f;
    f.makeClip(QStringLiteral("30sec"), 3);
    // Duration 1 deals only Picture6. Three frames tick down, with the alarm on the third tick.
    f.deal(tenPairs().mid(0, 4), -1, 0, 1);
    for (int t = 0; t < 3; ++t)
        f.game->Timer3_Timer();
    QCOMPARE(f.game->interval(MatchGame::CountdownTimer), 0);
    // The token restarts even a finished countdown, from frames - 1 = 2.
    f.game->Picture6_Click();
    QCOMPARE(f.game->interval(MatchGame::CountdownTimer), 1000);
    QCOMPARE(f.game->countdownRemaining(), 2.0f);
    QVERIFY(!f.game->picture6Shown());
}

void tst_MatchGame::previewStartsAndEnds_data()
{
    QTest::addColumn<bool>("noCover");
    QTest::newRow("covers in use") << false;
    QTest::newRow("no cover") << true;
}

void tst_MatchGame::previewStartsAndEnds()
{
    QFETCH(bool, noCover);
    Fixture f;
    f.language.english = true;
    f.makeClip(QStringLiteral("30sec"), 5);
    f.makeClip(QStringLiteral("15sec"), 3);
    // Duration 0 deals both tokens, which stay shown during the preview.
    f.deal(tenPairs().mid(0, 4), -1, 0, 0);
    if (noCover)
        f.game->Label7_Click(8);
    // Counts requests to hide the editor panel from this point on.
    QSignalSpy editorHidden(f.game.get(), &MatchGame::editorPanelHideRequested);

    f.game->Label7_Click(7);
    QVERIFY(f.game->backIconShown());
    QVERIFY(!f.game->uncoverLabelShown());
    QCOMPARE(f.game->Check2(), 1);
    QCOMPARE(f.game->infoText(), QStringLiteral("Think of the ansewrs for awhile"));
    for (int i = 0; i < 4; ++i)
        QVERIFY(!f.game->place(i).coverShown);
    // The preview runs on the 15sec clip: 3 frames start at 2, and the fast timer runs at 500.
    QVERIFY(!f.game->longClip());
    QCOMPARE(f.game->countdownRemaining(), 2.0f);
    QCOMPARE(f.game->interval(MatchGame::FastTimer), 500);
    QVERIFY(f.game->picture5Shown() && f.game->picture6Shown());
    QVERIFY(editorHidden.count() >= 1);

    // Clicks are ignored while it runs.
    f.game->Command2_Click(1);
    QVERIFY(f.game->Choice1().isEmpty());

    f.platform.sound.played.clear();
    // A preview tick plays the short clip's sound.
    f.game->Timer3_Timer();
    QCOMPARE(f.platform.sound.names(), QStringList{QStringLiteral("BLIP.wav")});
    // With a frame left, the fast tick keeps the preview going.
    f.game->Timer1_Timer();
    QCOMPARE(f.game->Check2(), 1);
    f.game->Timer3_Timer();
    f.game->Timer1_Timer();

    // No frame left: the preview ends and the game's countdown starts.
    QCOMPARE(f.game->Check2(), 0);
    QVERIFY(!f.game->picture5Shown() && !f.game->picture6Shown());
    QVERIFY(f.game->longClip());
    // The long clip restarts: 5 frames, so 4 remaining.
    QCOMPARE(f.game->countdownRemaining(), 4.0f);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(f.game->place(i).coverShown, !noCover);
    QCOMPARE(f.game->infoText(), QStringLiteral("Zoze Rez Izezezize"));
    f.click(1);
    QCOMPARE(f.game->Choice1(), QStringLiteral("cat "));
}

void tst_MatchGame::stopClockDuringAPreview()
{
    Fixture f;
    f.makeClip(QStringLiteral("30sec"), 5);
    f.makeClip(QStringLiteral("15sec"), 3);
    f.deal(tenPairs().mid(0, 4));
    f.game->Label7_Click(7);
    QCOMPARE(f.game->Check2(), 1);

    // Stopping the clock ends the preview, covers every word and hides both icons.
    f.game->Image13_Click(0);
    QCOMPARE(f.game->Check2(), 0);
    QVERIFY(f.game->countdownStopFlag());
    QCOMPARE(f.game->dial(), MatchGame::DialStop);
    QVERIFY(!f.game->stopClockShown());
    QVERIFY(!f.game->backIconShown());
    for (int i = 0; i < 4; ++i)
        QVERIFY(f.game->place(i).coverShown);
    const float left = f.game->countdownRemaining();
    // The countdown stays frozen at what was left.
    f.game->Timer3_Timer();
    QCOMPARE(f.game->countdownRemaining(), left);

    // Only places still holding a word are covered again.
    f.click(0);
    f.click(1);
    f.game->Image13_Click(0);
    QVERIFY(!f.game->place(0).coverShown && !f.game->place(1).coverShown);
    QVERIFY(f.game->place(2).coverShown);
}

void tst_MatchGame::backIconDuringAPreview()
{
    Fixture f;
    f.makeClip(QStringLiteral("30sec"), 5);
    f.makeClip(QStringLiteral("15sec"), 3);
    f.deal(tenPairs().mid(0, 4));
    f.game->Label7_Click(7);
    // Back ends the preview and restarts the long clip from its first frame, with the clock
    // running.
    f.game->Image13_Click(1);
    QCOMPARE(f.game->Check2(), 0);
    QVERIFY(f.game->longClip());
    QCOMPARE(f.game->countdownRemaining(), 4.0f);
    QVERIFY(!f.game->countdownStopFlag());
    QVERIFY(!f.game->backIconShown());
    for (int i = 0; i < 4; ++i)
        QVERIFY(f.game->place(i).coverShown);
}

void tst_MatchGame::uncoverAfterARightPair()
{
    Fixture f;
    f.makeClip(QStringLiteral("30sec"), 5);
    f.makeClip(QStringLiteral("15sec"), 3);
    f.deal(tenPairs().mid(0, 4));
    f.click(0);
    f.click(1);
    // Uncovering after a pair was found starts no preview. The label hides, the info text changes,
    // and the remaining places stay covered.
    f.game->uncoverWords();
    QCOMPARE(f.game->Check2(), 0);
    QVERIFY(!f.game->uncoverLabelShown());
    QCOMPARE(f.game->infoText(), QStringLiteral("فكر في الإجابة للحظة"));
    QVERIFY(f.game->place(2).coverShown && f.game->place(3).coverShown);
    // The running countdown now ticks with the short clip's sound.
    QCOMPARE(f.game->countdownRemaining(), 4.0f);
    f.game->Timer3_Timer();
    QCOMPARE(f.platform.sound.names().last(), QStringLiteral("BLIP.wav"));
}

void tst_MatchGame::optionLabelsToggle()
{
    Fixture f;
    f.deal(tenPairs().mid(0, 4));
    // Label 8 ticks the no-cover option and shows the back icon, and label 9 ticks the challenge;
    // each Check click toggles its option.
    f.game->Label7_Click(8);
    QCOMPARE(f.game->Check3(), 1);
    QVERIFY(f.game->backIconShown());
    f.game->Check3_Click();
    QCOMPARE(f.game->Check3(), 0);
    f.game->Label7_Click(9);
    QCOMPARE(f.game->Check5(), 1);
    f.game->Check5_Click();
    QCOMPARE(f.game->Check5(), 0);
    f.game->Check5_Click();
    // Every start clears the challenge.
    f.deal(tenPairs().mid(0, 4));
    QCOMPARE(f.game->Check5(), 0);
}

// ---------------------------------------------------------------- slow tick

void tst_MatchGame::challengeReturn()
{
    Fixture f;
    f.deal(tenPairs().mid(0, 4));
    f.game->Check5_Click();
    // Clicking place 3 and then place 2 finds the second pair, listed as "3*2".
    f.click(3);
    f.click(2);
    QCOMPARE(f.game->ListCha(), QStringList{QStringLiteral("3*2")});
    // Five slow ticks: the pair stays found.
    for (int t = 0; t < 5; ++t)
        f.game->Timer2_Timer();
    QVERIFY(!f.game->place(3).present);
    QCOMPARE(f.game->challengeTicks(), 5.0f);

    // Pair r of the whole list comes back: a right half on the first place.
    f.platform.random.values.enqueue(0.8);
    // The queued 0.8 picks the returning pair. Here it is moon, the last of the four loaded pairs,
    // even though only the first two were dealt.
    f.game->Timer2_Timer();
    QVERIFY(f.game->place(3).present && f.game->place(2).present);
    QVERIFY(f.game->place(3).coverShown && f.game->place(2).coverShown);
    QCOMPARE(f.game->place(3).text, QStringLiteral(" قمر"));
    QCOMPARE(f.game->place(2).text, QStringLiteral("moon "));
    QCOMPARE(f.game->CorrectL(), 0);
    QVERIFY(f.game->ListCha().isEmpty());
    // The return undoes the find and resets the tick count.
    QCOMPARE(f.game->challengeTicks(), 0.0f);
    // The returned places match like any other pair.
    f.click(2);
    f.click(3);
    QCOMPARE(f.game->CorrectL(), 1);
}

void tst_MatchGame::challengeReturnComesBeforeTheWin()
{
    Fixture f;
    f.deal(tenPairs().mid(0, 4));
    f.game->Check5_Click();
    f.click(0);
    f.click(1);
    for (int t = 0; t < 5; ++t)
        f.game->Timer2_Timer();
    f.click(2);
    f.click(3);
    QCOMPARE(f.game->CorrectL(), 2);
    // Both pairs are found, yet this sixth tick since the first find returns a pair instead of
    // winning.
    f.game->Timer2_Timer();
    QCOMPARE(f.game->CorrectL(), 1);
    QCOMPARE(f.game->dial(), MatchGame::DialStop);
    QVERIFY(!f.platform.sound.names().contains(QStringLiteral("win.WAV")));
    QVERIFY(f.game->place(0).present);
}

void tst_MatchGame::challengeTicksCarryOver()
{
    Fixture f;
    f.deal(tenPairs().mid(0, 4));
    f.game->Check5_Click();
    f.click(0);
    f.click(1);
    for (int t = 0; t < 3; ++t)
        f.game->Timer2_Timer();
    // A Start clears the challenge but keeps the three ticks already counted.
    f.deal(tenPairs().mid(0, 4));
    QCOMPARE(f.game->challengeTicks(), 3.0f);
    f.game->Check5_Click();
    f.click(0);
    f.click(1);
    // Three carried ticks plus two make five, so the pair stays found.
    for (int t = 0; t < 2; ++t)
        f.game->Timer2_Timer();
    QVERIFY(!f.game->place(0).present);
    // The sixth tick brings it back.
    f.game->Timer2_Timer();
    QVERIFY(f.game->place(0).present);
}

// Ticks a timer the way the window's timer would: only while it runs.
static void runTimer(MatchGame &game, MatchGame::Timer timer, int ticks)
{
    // Stops early once the interval is 0; for example, the countdown ends at its alarm even when
    // more ticks are asked for.
    for (int t = 0; t < ticks && game.interval(timer) != 0; ++t) {
        switch (timer) {
        case MatchGame::FastTimer: game.Timer1_Timer(); break;
        case MatchGame::SlowTimer: game.Timer2_Timer(); break;
        case MatchGame::CountdownTimer: game.Timer3_Timer(); break;
        }
    }
}

void tst_MatchGame::idleTimersStop_data()
{
    QTest::addColumn<bool>("countdownEnds");
    QTest::addColumn<bool>("wrongPair");
    QTest::newRow("countdown ended, no click") << true << false;
    QTest::newRow("wrong pair put back") << false << true;
    QTest::newRow("wrong pair after the alarm") << true << true;
}

void tst_MatchGame::idleTimersStop()
{
    QFETCH(bool, countdownEnds);
    QFETCH(bool, wrongPair);
    Fixture f;
    f.makeClip(QStringLiteral("30sec"), 3);
    f.deal(tenPairs().mid(0, 4));
    if (countdownEnds) {
        // Ticks until the alarm stops the countdown; three frames need three ticks.
        runTimer(*f.game, MatchGame::CountdownTimer, 10);
        QCOMPARE(f.platform.sound.names().last(), QStringLiteral("ALRMOFF.WAV"));
    }
    if (wrongPair) {
        f.click(1);
        f.click(2);
        QCOMPARE(f.game->interval(MatchGame::FastTimer), 100);
    }
    // The slow tick counts the flip-back delay down and turns the tiles to
    // face the player; the fast tick puts a wrong pair back while the clock runs.
    for (int round = 0; round < 10; ++round) {
        runTimer(*f.game, MatchGame::SlowTimer, 1);
        runTimer(*f.game, MatchGame::FastTimer, 1);
    }
    // With nothing left to do, both timers stop.
    QCOMPARE(f.game->interval(MatchGame::SlowTimer), 0);
    QCOMPARE(f.game->interval(MatchGame::FastTimer), 0);
    QVERIFY(!f.game->place(1).highlighted && !f.game->place(2).highlighted);
    // A wrong pair stays pending only after the alarm, since the fast timer no longer puts it back
    // then.
    QCOMPARE(f.game->restorePending(), countdownEnds && wrongPair);

    // The next pair chosen gives the slow timer work again.
    f.click(0);
    f.click(1);
    QCOMPARE(f.game->CorrectL(), 1);
    QCOMPARE(f.game->interval(MatchGame::SlowTimer), 1000);
}

void tst_MatchGame::challengeWakesTheSlowTimer()
{
    Fixture f;
    f.deal(tenPairs().mid(0, 4));
    f.click(3);
    f.click(2);
    QCOMPARE(f.game->ListCha(), QStringList{QStringLiteral("3*2")});
    // Without the challenge, the slow timer stops within twenty ticks and the pair stays found.
    runTimer(*f.game, MatchGame::SlowTimer, 20);
    QCOMPARE(f.game->interval(MatchGame::SlowTimer), 0);

    // With the challenge on, the found pair comes back after six ticks.
    f.game->Check5_Click();
    // Turning the challenge on restarts the slow timer at 1000.
    QCOMPARE(f.game->interval(MatchGame::SlowTimer), 1000);
    runTimer(*f.game, MatchGame::SlowTimer, 6);
    QVERIFY(f.game->place(3).present && f.game->place(2).present);
    QVERIFY(f.game->ListCha().isEmpty());
}

void tst_MatchGame::win_data()
{
    QTest::addColumn<int>("pairs");
    QTest::addColumn<int>("duration");
    QTest::addColumn<int>("wrongTries");
    QTest::addColumn<QString>("message");

    // Rated against the pairs dealt: no wrong try is always Excellent.
    QTest::newRow("4 pairs, none wrong, no token") << 4 << 2 << 0 << QStringLiteral("Excellent");
    // Ten loaded pairs deal eight.
    QTest::newRow("10 pairs, 8 right, none wrong") << 10 << 2 << 0 << QStringLiteral("Excellent");
    // Twelve loaded pairs still deal eight.
    QTest::newRow("12 pairs, none wrong") << 12 << 2 << 0 << QStringLiteral("Excellent");
    QTest::newRow("10 pairs, one wrong try") << 10 << 0 << 1 << QStringLiteral("Very Good");
    QTest::newRow("10 pairs, two wrong tries") << 10 << 0 << 2 << QStringLiteral("Good");
    // Two pairs dealt, one wrong try: X = 66.7, so the tokens decide.
    QTest::newRow("one wrong, two tokens left") << 4 << 0 << 1 << QStringLiteral("Excellent");
    QTest::newRow("one wrong, one token left") << 4 << 1 << 1 << QStringLiteral("Very Good");
    QTest::newRow("one wrong, no token left") << 4 << 2 << 1 << QStringLiteral("Good");
    // As many wrong tries as pairs dealt: no rating, the tokens' message.
    QTest::newRow("wrong tries = pairs dealt") << 4 << 1 << 2 << QStringLiteral("Very Good");
}

void tst_MatchGame::win()
{
    QFETCH(int, pairs);
    QFETCH(int, duration);
    QFETCH(int, wrongTries);
    QFETCH(QString, message);

    QStringList lines = tenPairs();
    // Twelve lines, for the twelve-pair row.
    lines << QStringLiteral("red * أحمر") << QStringLiteral("blue * أزرق");
    Fixture f;
    f.language.english = true;
    f.pairs.subjectField = QStringLiteral("Animals");
    f.makeClip(QStringLiteral("30sec"), 5);
    f.deal(lines.mid(0, pairs), -1, 0, duration);
    f.game->setStartButtonShown(false);
    // Each wrong try pairs place 1 with place 2, which hold words of different pairs.
    for (int k = 0; k < wrongTries; ++k) {
        f.click(1);
        f.click(2);
    }
    QCOMPARE(f.game->TriesL(), wrongTries);
    const int dealt = int(f.game->pairsDealt());
    // A slow tick before each pair, with the start button hidden throughout play. For j = 0 after
    // wrong tries, the click on place 0 puts the wrong pair back and chooses place 0.
    for (int j = 0; j < dealt; ++j) {
        f.game->Timer2_Timer();
        QVERIFY(!f.game->startButtonShown());
        f.click(2 * j);
        f.click(2 * j + 1);
    }
    QCOMPARE(f.game->CorrectL(), dealt);
    // This tick sees every pair found and wins.
    f.game->Timer2_Timer();

    QCOMPARE(f.game->interval(MatchGame::SlowTimer), 0);
    QVERIFY(f.game->countdownStopFlag());
    QCOMPARE(f.game->dial(), MatchGame::DialTick);
    QCOMPARE(f.platform.sound.names().last(), QStringLiteral("win.WAV"));
    QCOMPARE(f.game->infoText(), message);
    QVERIFY(f.game->startButtonShown());
    // List4 records "subject - rating" only for a game without a wrong try.
    QCOMPARE(f.game->List4(), wrongTries ? QStringList() : QStringList{QStringLiteral("Animals - ") + message});

    // The countdown is frozen on the tick picture.
    f.game->Timer3_Timer();
    QCOMPARE(f.game->dial(), MatchGame::DialTick);
}

// The start's message rates the game before it only when that game was
// dealt from the list now open.
void tst_MatchGame::startAfterAnotherListIsNotRated()
{
    Fixture f;
    f.language.english = true;
    f.deal(tenPairs().mid(0, 4));
    // Clicking places 0 to 3 in order finds both pairs; the slow tick then wins.
    for (int i = 0; i < 4; ++i)
        f.click(i);
    f.game->Timer2_Timer();
    QCOMPARE(f.game->infoText(), QStringLiteral("Excellent"));

    // The same list again: the finished game is still rated.
    f.deal(tenPairs().mid(0, 4));
    QCOMPARE(f.game->infoText(), QStringLiteral("Excellent"));
    for (int i = 0; i < 4; ++i)
        f.click(i);
    f.game->Timer2_Timer();

    // Another list loaded: the start shows its own message.
    f.deal(tenPairs().mid(4, 4));
    QCOMPARE(f.game->infoText(), QStringLiteral("Zoze Rez Izezezize"));
}

void tst_MatchGame::languageChangeKeepsTheMessage()
{
    Fixture f;
    f.deal(tenPairs().mid(0, 4));
    // The interface is Arabic by default; after the switch, the same start message is shown in
    // English.
    QCOMPARE(f.game->infoText(), QStringLiteral("اكتشف الثنائية"));
    f.language.english = true;
    f.game->languageChanged();
    QCOMPARE(f.game->infoText(), QStringLiteral("Zoze Rez Izezezize"));

    // A game won with too many wrong tries for a rating.
    f.language.english = false;
    f.game->languageChanged();
    // Two wrong tries with two pairs dealt leave no rating. Duration 2 leaves no token, so the
    // tokens' message is the Good rating.
    for (int k = 0; k < 2; ++k) {
        f.click(1);
        f.click(2);
    }
    for (int i = 0; i < 4; ++i)
        f.click(i);
    f.game->Timer2_Timer();
    QCOMPARE(f.game->infoText(), QStringLiteral("جيد"));
    // The switch turns the Arabic rating into Good.
    f.language.english = true;
    f.game->languageChanged();
    QCOMPARE(f.game->infoText(), QStringLiteral("Good"));
}

void tst_MatchGame::resetDisablesTheBoard()
{
    Fixture f;
    f.deal(tenPairs().mid(0, 4));
    f.click(1);
    f.click(2);
    f.game->setText4(QStringLiteral("Mona"));
    // Reset clears the text, both lists and the counters, stops the clock and disables every tile.
    f.game->Command5_Click();
    QVERIFY(f.game->Text4().isEmpty());
    QVERIFY(f.game->List5().isEmpty() && f.game->List4().isEmpty());
    QCOMPARE(f.game->TriesL(), 0);
    QCOMPARE(f.game->CorrectL(), 0);
    QVERIFY(f.game->countdownStopFlag());
    for (int i = 0; i < 4; ++i) {
        QVERIFY(!f.game->place(i).enabled && !f.game->place(i).coverEnabled);
        // Neither handler takes a click on a disabled tile.
        f.game->Command4_Click(i);
        f.game->Command2_Click(i);
    }
    QVERIFY(f.game->Choice1().isEmpty());
    // The wrong pair's flag is still set after the Reset, as checked here.
    QVERIFY(f.game->wrongPairShown());

    // The next Start enables every place again.
    f.deal(tenPairs().mid(0, 4));
    for (int i = 0; i < 4; ++i)
        QVERIFY(f.game->place(i).enabled && f.game->place(i).coverEnabled);
    f.click(0);
    QCOMPARE(f.game->Choice1(), QStringLiteral(" قطة"));
}

void tst_MatchGame::resetForgetsFoundPairs()
{
    Fixture f;
    f.deal(tenPairs().mid(0, 4));
    f.game->Check5_Click();
    f.click(3);
    f.click(2);
    QCOMPARE(f.game->CorrectL(), 1);
    // Reset empties ListCha, so twelve slow ticks bring nothing back.
    f.game->Command5_Click();
    QVERIFY(f.game->ListCha().isEmpty());
    for (int t = 0; t < 12; ++t)
        f.game->Timer2_Timer();
    QCOMPARE(f.game->CorrectL(), 0);
    QVERIFY(!f.game->place(3).present && !f.game->place(2).present);
}

// ---------------------------------------------------------------- speech

void tst_MatchGame::speaksEnglishWords_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<bool>("optionOn");
    QTest::addColumn<bool>("available");
    // Each spoken word with the sound played last before it.
    QTest::addColumn<QStringList>("heard");

    const QString cat = QStringLiteral("cat"), qitta = QStringLiteral("قطة"), dog = QStringLiteral("dog");
    // An English choice is spoken after its flip; an Arabic choice is silent.
    QTest::newRow("english first choice") << QStringList{cat} << true << true << QStringList{"Flip.WAV:cat"};
    QTest::newRow("arabic first choice") << QStringList{qitta} << true << true << QStringList{};
    // A found pair speaks its English word after the Right sound.
    QTest::newRow("pair found from its english word")
        << QStringList{cat, qitta} << true << true << QStringList{"Flip.WAV:cat", "Right.WAV:cat"};
    QTest::newRow("pair found from its arabic word")
        << QStringList{qitta, cat} << true << true << QStringList{"Right.WAV:cat"};
    // A wrong pair speaks each English word after its flip.
    QTest::newRow("wrong pair, english second") << QStringList{qitta, dog} << true << true << QStringList{"Flip.WAV:dog"};
    QTest::newRow("wrong pair, both english")
        << QStringList{cat, dog} << true << true << QStringList{"Flip.WAV:cat", "Flip.WAV:dog"};
    // With two English words, the second one clicked is spoken after Right.
    QTest::newRow("synonyms found")
        << QStringList{"big", "large"} << true << true << QStringList{"Flip.WAV:big", "Right.WAV:large"};
    // Clicking the chosen tile again speaks nothing new.
    QTest::newRow("same tile twice") << QStringList{cat, cat} << true << true << QStringList{"Flip.WAV:cat"};
    // Digits, and lines mixing Latin and Arabic letters, are not spoken.
    QTest::newRow("digits only") << QStringList{"12"} << true << true << QStringList{};
    QTest::newRow("latin and arabic letters") << QStringList{"TV جهاز"} << true << true << QStringList{};
    // Nothing is spoken with the option off or with no speech device.
    QTest::newRow("option off") << QStringList{cat, qitta} << false << true << QStringList{};
    QTest::newRow("no speech") << QStringList{cat, qitta} << true << false << QStringList{};
}

void tst_MatchGame::speaksEnglishWords()
{
    QFETCH(QStringList, clicks);
    QFETCH(bool, optionOn);
    QFETCH(bool, available);
    QFETCH(QStringList, heard);

    Fixture f;
    // Reports NoDevice for rows where speech is unavailable.
    f.platform.speech.problemToReport = available ? Speech::Problem::None : Speech::Problem::NoDevice;
    QStringList got;
    // Each spoken word is recorded together with the last sound played before it.
    f.platform.speech.onSpeak = [&](const QString &word) {
        const QStringList sounds = f.platform.sound.names();
        got << (sounds.isEmpty() ? QString() : sounds.last()) + QLatin1Char(':') + word;
    };
    // Eight lines deal six pairs on twelve places from start 0, so every word clicked below is on
    // the board.
    f.deal({QStringLiteral("cat * قطة"), QStringLiteral("dog * كلب"), QStringLiteral("big * large"),
            QStringLiteral("12 * اثنا عشر"), QStringLiteral("TV جهاز * تلفاز"), QStringLiteral("sun * شمس"),
            QStringLiteral("moon * قمر"), QStringLiteral("tree * شجرة")});
    f.game->setSpeakEnglish(optionOn);
    for (const QString &word : std::as_const(clicks)) {
        int i = 0;
        // Finds the place by its trimmed text, so the split's spaces do not matter.
        while (i < f.game->placeCount() && f.game->place(i).text.trimmed() != word)
            ++i;
        QVERIFY2(i < f.game->placeCount(), qPrintable(word));
        f.click(i);
    }
    QCOMPARE(got, heard);
}

void tst_MatchGame::englishWord_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("english");
    // Letters, a hyphen and a space count as English; Arabic, mixed text, digits and the empty
    // string do not.
    QTest::newRow("lower case") << QStringLiteral("cat") << true;
    QTest::newRow("two words with a hyphen") << QStringLiteral("ice-cream cone") << true;
    QTest::newRow("arabic") << QStringLiteral("قطة") << false;
    QTest::newRow("arabic ending in ya") << QStringLiteral("كرسي") << false;
    QTest::newRow("mixed") << QStringLiteral("TV جهاز") << false;
    QTest::newRow("digits") << QStringLiteral("2024") << false;
    QTest::newRow("empty") << QString() << false;
}

void tst_MatchGame::englishWord()
{
    QFETCH(QString, word);
    QFETCH(bool, english);
    QCOMPARE(MatchGame::isEnglishWord(word), english);
}

// Runs the slots under a core application, with no GUI.
QTEST_GUILESS_MAIN(tst_MatchGame)
#include "tst_matchgame.moc"
