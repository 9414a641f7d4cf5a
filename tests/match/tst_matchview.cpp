// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/matchgame.h"
#include "match/matchview.h"
#include "match/matchwidgets.h"
#include "match/pairsource.h"
#include "platform/fakes/fakeplatform.h"
#include "platform/interfacelanguage.h"
#include "platform/twips.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Each line holds an English half and an Arabic half split at '*'; splitting keeps the spaces
// beside the star, which is why halves such as "cat " and " قطة" appear in the checks below. Ten
// lines make deal choose a 16-place board, so only the first eight pairs are played.
QStringList tenPairs()
{
    return {QStringLiteral("cat * قطة"), QStringLiteral("dog * كلب"), QStringLiteral("sun * شمس"),
            QStringLiteral("moon * قمر"), QStringLiteral("tree * شجرة"), QStringLiteral("book * كتاب"),
            QStringLiteral("door * باب"), QStringLiteral("milk * حليب"), QStringLiteral("fish * سمكة"),
            QStringLiteral("bird * طائر")};
}

// Builds a real form with a real view over a game that uses fake platform services. Tests then
// drive it with clicks, keys, or direct calls to the game's handlers.
struct Window
{
    Window()
    {
        form.resize(933, 703);
        // The game is built in the body because it takes the platform's services, the language and
        // the pair source. All three are fields declared before it, so they already exist. The
        // view gets the same game and services.
        game = std::make_unique<MatchGame>(platform.services(), language, pairs);
        view = new MatchView(&form, *game, platform.services(), language);
        form.show();
    }

    // Places in order: place 2j holds the right half of pair j, 2j + 1 its left half.
    void deal(const QStringList &lines, int duration = 2)
    {
        // The pair source is filled after the game is built, and the deal is started by clicking
        // Start. So the game reads these fields when the deal starts, not when it is made.
        pairs.lines = lines;
        pairs.count = lines.size();
        pairs.duration = duration;
        // Board size follows the line count. More than eight lines give 16 places, seven or eight
        // give 12, five or six give 8, and fewer give 4. For example, ten lines give 16 and four
        // lines give 4.
        const int n = lines.size() > 8 ? 16 : lines.size() > 6 ? 12 : lines.size() > 4 ? 8 : 4;
        // The fake random source gets n evenly spaced values in rising order, plus a trailing 0.0.
        // With n = 4 the queue is 0.125, 0.375, 0.625, 0.875, then 0.0. Every draw in the deal is
        // therefore fixed, which gives the place order described above.
        for (int r = 0; r < n; ++r)
            platform.random.values.enqueue((r + 0.5) / n);
        platform.random.values.enqueue(0.0);
        QTest::mouseClick(view->startButton(), Qt::LeftButton);
    }

    // What the learner sees at a place: its cover when covered, else its word.
    QAbstractButton *visibleAt(int place)
    {
        QAbstractButton *cover = view->coverTile(place);
        // A click must land on the widget that is showing, since a cover and its word tile share
        // one rectangle.
        return cover->isVisible() ? cover : view->wordTile(place);
    }

    FakePlatform platform;
    FixedLanguage language;
    SimplePairSource pairs;
    QWidget form;
    std::unique_ptr<MatchGame> game;
    MatchView *view = nullptr;
};

}

// Each _data slot feeds the rows of the slot with the same name.
class tst_MatchView : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void startsAsTheWindowShowsIt();
    void wholeGameByClicking();
    void coveredWordsStayHidden();
    void keyboardPlays();
    void timersFollowTheGame();
    void gameBarLabelsAndOptions();
    void mistakesAndPortfolioPanel();
    void timedGameEndToEnd();
    void clickQueuedBehindTheFlipSound();
    void messageLineFitsAboveTheRecordsPanel_data();
    void messageLineFitsAboveTheRecordsPanel();
    void longWordsFitTheirTile_data();
    void longWordsFitTheirTile();
    void wrongTriesCounterKeepsClearOfItsIcon();
    void recordsCloseMarkIsEasyToHit_data();
    void recordsCloseMarkIsEasyToHit();
    void idleTicksLeaveTheBoardAlone();
};

void tst_MatchView::startsAsTheWindowShowsIt()
{
    Window w;
    // Before any deal, the board, the Start button, the clock icons, the token pictures and the
    // records panel are all hidden. Only the option labels and their check boxes show.
    QVERIFY(!w.view->board()->isVisible());
    QVERIFY(!w.view->startButton()->isVisible());
    QVERIFY(!w.view->label7(7)->isVisible());
    QVERIFY(w.view->label7(8)->isVisible() && w.view->label7(9)->isVisible());
    QVERIFY(w.view->check3()->isVisible() && w.view->check5()->isVisible());
    QVERIFY(!w.view->image13(0)->isVisible() && !w.view->image13(1)->isVisible());
    QVERIFY(!w.view->picture5()->isVisible() && !w.view->picture6()->isVisible());
    QVERIFY(!w.view->frame2()->isVisible());
    QCOMPARE(w.view->triesLabel()->text(), QStringLiteral("0"));
    QCOMPARE(w.view->correctLabel()->text(), QStringLiteral("0"));
    QCOMPARE(w.view->triesLabel()->toolTip(), QStringLiteral("عدد المحاولات الخاطئة"));
    QCOMPARE(w.view->correctLabel()->toolTip(), QStringLiteral("عدد المحاولات الصحيحة"));
    // These absolute rectangles are checked in the 933 by 703 form the fixture shows. The records
    // panel starts at y 337 and the message label at y 311, so only the label's top 26 pixels stay
    // clear of the panel; a later test relies on this.
    QCOMPARE(w.view->board()->geometry(), QRect(7, 70, 695, 579));
    QCOMPARE(w.view->gameBar()->geometry(), QRect(104, 644, 490, 49));
    QCOMPARE(w.view->dial()->geometry(), QRect(724, 28, 185, 188));
    QCOMPARE(w.view->frame2()->geometry(), QRect(704, 337, 229, 288));
    QCOMPARE(w.view->infoLabel()->geometry(), QRect(718, 311, 205, 56));

    // The view does not watch the language flag. It reads the flag only when languageChanged is
    // called, which is why the call is repeated after switching to English.
    w.view->languageChanged();
    QCOMPARE(w.view->infoLabel()->text(), QStringLiteral("مرحبا"));
    w.language.english = true;
    w.view->languageChanged();
    QCOMPARE(w.view->infoLabel()->text(), QStringLiteral("Hi"));
}

void tst_MatchView::wholeGameByClicking()
{
    Window w;
    // The Start button is hidden until the game asks for it.
    w.game->setStartButtonShown(true);
    QVERIFY(w.view->startButton()->isVisible());
    w.deal(tenPairs());

    QVERIFY(w.view->board()->isVisible());
    QCOMPARE(w.game->placeCount(), 16);
    for (int i = 0; i < 16; ++i) {
        QVERIFY(w.view->coverTile(i)->isVisible());
        // A cover and its word tile sit on the same rectangle, stacked, so uncovering is only a
        // change of visibility.
        QCOMPARE(w.view->coverTile(i)->geometry(), w.view->wordTile(i)->geometry());
    }
    // The tiles form two columns of 333-pixel-wide tiles. Place 0 is at the top left, place 3 is
    // in the right column of the second row, and place 15 is in the right column of the last row.
    QCOMPARE(w.view->coverTile(0)->geometry(), QRect(10, 8, 333, 64));
    QCOMPARE(w.view->coverTile(3)->geometry(), QRect(351, 79, 333, 64));
    QCOMPARE(w.view->coverTile(15)->geometry(), QRect(351, 503, 333, 64));

    // One wrong try first, then every pair.
    QTest::mouseClick(w.visibleAt(1), Qt::LeftButton);
    // Place 1 is the left half of pair 0 and place 2 is the right half of pair 1, so this counts
    // one wrong try. Both words stay uncovered.
    QTest::mouseClick(w.visibleAt(2), Qt::LeftButton);
    QCOMPARE(w.view->triesLabel()->text(), QStringLiteral("1"));
    QVERIFY(w.view->wordTile(1)->isVisible() && w.view->wordTile(2)->isVisible());
    // The wrong pair stays face up, so for j = 0 and j = 1 one click lands on an uncovered word
    // rather than a cover. The game must accept that as a choice. A matched pair then disappears
    // entirely, cover and word alike.
    for (int j = 0; j < 8; ++j) {
        QTest::mouseClick(w.visibleAt(2 * j + 1), Qt::LeftButton);
        QVERIFY(w.view->wordTile(2 * j + 1)->isVisible());
        QCOMPARE(w.view->wordTile(2 * j + 1)->text(), w.game->List2().at(j));
        QTest::mouseClick(w.visibleAt(2 * j), Qt::LeftButton);
        QVERIFY(!w.view->wordTile(2 * j)->isVisible() && !w.view->coverTile(2 * j)->isVisible());
        QVERIFY(!w.view->wordTile(2 * j + 1)->isVisible());
        QCOMPARE(w.view->correctLabel()->text(), QString::number(j + 1));
    }
    // The end of the game shows only on the next slow-timer tick, which is driven by hand here.
    // That tick brings back the Start button and sets the dial.
    w.game->Timer2_Timer();
    QVERIFY(w.view->startButton()->isVisible());
    QCOMPARE(w.game->dial(), MatchGame::DialTick);

    // The wrong try gives two flips. Each pair then gives one flip for its first click and only
    // the right sound for its second, and the win sound ends the list. Every "fa_defau.wav" is
    // dropped so that only the order of these sounds is compared.
    QStringList expected = {QStringLiteral("Flip.WAV"), QStringLiteral("Flip.WAV")};
    for (int j = 0; j < 8; ++j)
        expected << QStringLiteral("Flip.WAV") << QStringLiteral("Right.WAV");
    expected << QStringLiteral("win.WAV");
    QStringList asked = w.platform.sound.names();
    asked.removeAll(QStringLiteral("fa_defau.wav"));
    QCOMPARE(asked, expected);
}

void tst_MatchView::coveredWordsStayHidden()
{
    Window w;
    w.deal(tenPairs().mid(0, 4));
    for (int i = 0; i < 4; ++i) {
        QAbstractButton *cover = w.view->coverTile(i);
        QVERIFY(!w.view->wordTile(i)->isVisible());
        // While covered, neither the word tile nor the cover carries the word. The cover's
        // accessible name is checked against every trimmed half, so a screen reader cannot reveal
        // it either.
        QVERIFY(w.view->wordTile(i)->text().isEmpty());
        QVERIFY(cover->text().isEmpty());
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(cover);
        QVERIFY(a);
        const QString name = a->text(QAccessible::Name);
        QVERIFY(!name.isEmpty());
        for (const QString &line : tenPairs().mid(0, 4))
            for (const QString &half : line.split(QLatin1Char('*')))
                QVERIFY(!name.contains(half.trimmed()));
    }
    // Uncovered, the tile carries its word and its direction.
    QTest::mouseClick(w.visibleAt(0), Qt::LeftButton);
    // Place 0 holds the right half of pair 0, leading space included, and is laid out right to
    // left. Place 3 holds "dog ", the left half of pair 1, and runs left to right.
    QCOMPARE(w.view->wordTile(0)->text(), QStringLiteral(" قطة"));
    QCOMPARE(w.view->wordTile(0)->layoutDirection(), Qt::RightToLeft);
    QTest::mouseClick(w.visibleAt(3), Qt::LeftButton);
    QCOMPARE(w.view->wordTile(3)->layoutDirection(), Qt::LeftToRight);
}

void tst_MatchView::keyboardPlays()
{
    Window w;
    // The window is activated so that setFocus takes effect and the key events reach the cover.
    w.form.activateWindow();
    w.deal(tenPairs().mid(0, 4));
    w.view->coverTile(1)->setFocus();
    QTest::keyClick(w.view->coverTile(1), Qt::Key_Space);
    // Space on a cover picks it like a click. Place 1 is the left half of pair 0, so the first
    // choice is "cat " with its trailing space.
    QCOMPARE(w.game->Choice1(), QStringLiteral("cat "));
    // Focus stays on the place just uncovered.
    QCOMPARE(w.form.focusWidget(), w.view->wordTile(1));
    w.view->coverTile(0)->setFocus();
    QTest::keyClick(w.view->coverTile(0), Qt::Key_Space);
    // Place 0 completes pair 0 from the keyboard, so the right count becomes 1.
    QCOMPARE(w.game->CorrectL(), 1);
}

void tst_MatchView::timersFollowTheGame()
{
    Window w;
    // Timer indices 0 to 2 cover all three timers the view exposes, and none runs before a deal.
    for (int t = 0; t < 3; ++t)
        QVERIFY(!w.view->timer(t)->isActive());
    w.deal(tenPairs().mid(0, 4));
    QVERIFY(w.view->timer(MatchGame::SlowTimer)->isActive());
    QCOMPARE(w.view->timer(MatchGame::SlowTimer)->interval(), 250);
    QVERIFY(w.view->timer(MatchGame::CountdownTimer)->isActive());
    QCOMPARE(w.view->timer(MatchGame::CountdownTimer)->interval(), 1000);
    // The first pick stops the slow timer. The wrong second pick (places 0 and 3) brings it back
    // at 1000 ms and starts the fast timer at 100 ms.
    QTest::mouseClick(w.visibleAt(0), Qt::LeftButton);
    QVERIFY(!w.view->timer(MatchGame::SlowTimer)->isActive());
    QTest::mouseClick(w.visibleAt(3), Qt::LeftButton);
    QCOMPARE(w.view->timer(MatchGame::SlowTimer)->interval(), 1000);
    QCOMPARE(w.view->timer(MatchGame::FastTimer)->interval(), 100);
    QVERIFY(w.view->timer(MatchGame::FastTimer)->isActive());
}

void tst_MatchView::gameBarLabelsAndOptions()
{
    Window w;
    QSignalSpy clicks(w.view, &MatchView::label7Clicked);
    QTest::mouseClick(w.view->label7(9), Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(clicks.at(0).at(0).toInt(), 9);
    // Clicking an option label only emits label7Clicked with its index; the game state is
    // unchanged. The test then calls Label7_Click itself, as the main window would.
    QCOMPARE(w.game->Check5(), 0); // the main window forwards the click

    w.game->Label7_Click(9);
    QVERIFY(w.view->check5()->isChecked());
    QVERIFY(w.view->image13(1)->isVisible());
    QTest::mouseClick(w.view->check3(), Qt::LeftButton);
    QCOMPARE(w.game->Check3(), 1);
    QVERIFY(w.view->check3()->isChecked());
    QTest::mouseClick(w.view->check3(), Qt::LeftButton);
    QCOMPARE(w.game->Check3(), 0);
    QVERIFY(!w.view->check3()->isChecked());

    // An English caption switches the label to left to right. Asking for an index with no label,
    // such as 3, gives null.
    w.view->setLabel7Caption(8, QStringLiteral("Do not Cover Words"));
    QCOMPARE(w.view->label7(8)->text(), QStringLiteral("Do not Cover Words"));
    QCOMPARE(w.view->label7(8)->layoutDirection(), Qt::LeftToRight);
    QVERIFY(!w.view->label7(3));
}

void tst_MatchView::mistakesAndPortfolioPanel()
{
    Window w;
    w.deal(tenPairs().mid(0, 4));
    QTest::mouseClick(w.visibleAt(0), Qt::LeftButton);
    // Places 0 and 3 make a wrong try. The panel's mistakes list then holds the half picked
    // second, "dog ".
    QTest::mouseClick(w.visibleAt(3), Qt::LeftButton);
    w.view->showFrame2(true);
    QVERIFY(w.view->frame2()->isVisible());
    QVERIFY(w.view->list5()->isVisible() && !w.view->list4()->isVisible());
    QCOMPARE(w.view->list5()->count(), 1);
    QCOMPARE(w.view->list5()->item(0)->text(), QStringLiteral("dog "));
    // The name box starts with an Arabic placeholder word. Typed text is appended to it and
    // mirrored into the game's Text4.
    QCOMPARE(w.view->text4()->text(), QStringLiteral("الاسم"));
    w.view->showFrame2(false);
    QVERIFY(!w.view->list5()->isVisible() && w.view->list4()->isVisible());

    QTest::keyClicks(w.view->text4(), QStringLiteral("x"));
    QCOMPARE(w.game->Text4(), QStringLiteral("الاسمx"));
    // Command5_Click empties the name box and the mistakes list, and leaves cover 1 disabled.
    w.game->Command5_Click();
    QVERIFY(w.view->text4()->text().isEmpty());
    QCOMPARE(w.view->list5()->count(), 0);
    QVERIFY(!w.view->coverTile(1)->isEnabled());

    QSignalSpy closed(w.view, &MatchView::frame2Closed);
    // The close mark is found by its object name. One click must hide the panel and emit
    // frame2Closed exactly once.
    QTest::mouseClick(w.view->frame2()->findChild<QWidget *>(QStringLiteral("Image9")), Qt::LeftButton);
    QVERIFY(!w.view->frame2()->isVisible());
    QCOMPARE(closed.count(), 1);
}

// The program's own clips and sounds, ticks driven by hand.
void tst_MatchView::timedGameEndToEnd()
{
    Window w;
    // This test uses the real data folder set at build time, so the clip frames and pictures below
    // are actual files.
    QCOMPARE(w.platform.programFolder.folder + QStringLiteral("/data"), QStringLiteral(ZELM_RUNTIME_DATA));
    auto *dial = static_cast<MatchWidgets::Dial *>(w.view->dial());
    QCOMPARE(dial->picture(), QStringLiteral(":/pictures/dial_stop.svg"));
    w.language.english = true;
    w.pairs.subjectField = QStringLiteral("Animals");
    // English, with the subject "Animals" and a duration of 0. This deal loads a 30-frame clip and
    // shows both token pictures and the clock icon.
    w.deal(tenPairs(), 0);
    QCOMPARE(w.game->clipFrames().size(), 30);
    QVERIFY(w.view->picture5()->isVisible() && w.view->picture6()->isVisible());
    QVERIFY(w.view->image13(0)->isVisible());

    // The dial runs down the clip's frames.
    for (int t = 0; t < 3; ++t)
        w.view->timer(MatchGame::CountdownTimer)->timeout({});
    QVERIFY(!dial->frame().isNull());
    QCOMPARE(w.view->cachedFrameCount(), 3);
    // Made for the largest zoom, a frame is kept at the size the dial shows.
    const QSize shown = (QSizeF(dial->size()) * dial->devicePixelRatioF()).toSize();
    QVERIFY(qAbs(dial->frame().height() - shown.height()) <= 1);
    QVERIFY(dial->frame().width() >= shown.width() - 1 && dial->frame().width() < 740);

    // A token restarts the clip; frames seen before are not decoded again.
    QTest::mouseClick(w.view->picture5(), Qt::LeftButton);
    QVERIFY(!w.view->picture5()->isVisible() && w.view->picture6()->isVisible());
    for (int t = 0; t < 4; ++t)
        w.game->Timer3_Timer();
    QCOMPARE(w.view->cachedFrameCount(), 4);

    // Stop the clock, then play every pair; the slow timer's tick wins.
    QTest::mouseClick(w.view->image13(0), Qt::LeftButton);
    QCOMPARE(dial->picture(), QStringLiteral(":/pictures/dial_stop.svg"));
    QVERIFY(!w.view->image13(0)->isVisible());
    for (int j = 0; j < 8; ++j) {
        QTest::mouseClick(w.visibleAt(2 * j), Qt::LeftButton);
        QTest::mouseClick(w.visibleAt(2 * j + 1), Qt::LeftButton);
        // A slow tick after each pair lets the game check for the end. After the last pair that
        // tick sets the tick dial and shows "Excellent".
        w.game->Timer2_Timer();
    }
    QCOMPARE(dial->picture(), QStringLiteral(":/pictures/dial_tick.svg"));
    QCOMPARE(w.view->infoLabel()->text(), QStringLiteral("Excellent"));
    QVERIFY(w.view->startButton()->isVisible());
    w.view->showFrame2(false);
    QCOMPARE(w.view->list4()->count(), 1);
    // Ending the game adds one record, built as the subject, a dash and the final message.
    QCOMPARE(w.view->list4()->item(0)->text(), QStringLiteral("Animals - Excellent"));
    QVERIFY(!w.view->timer(MatchGame::SlowTimer)->isActive());
}

void tst_MatchView::clickQueuedBehindTheFlipSound()
{
    Window w;
    w.deal(tenPairs().mid(0, 4));
    // A click on place 0 waits in the queue while place 1 is pressed.
    QWidget *queued = w.view->coverTile(0);
    const QPointF at = QRectF(queued->rect()).center();
    // Press and release for place 0 are only posted, so they wait in the event queue. They are
    // delivered only if something runs the event loop while place 1's click is being handled.
    QCoreApplication::postEvent(queued, new QMouseEvent(QEvent::MouseButtonPress, at, queued->mapToGlobal(at),
                                                         Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(queued, new QMouseEvent(QEvent::MouseButtonRelease, at, queued->mapToGlobal(at),
                                                         Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    QTest::mouseClick(w.view->coverTile(1), Qt::LeftButton);
    // The queued click on place 0, the right half of pair 0, was handled before mouseClick
    // returned, completing the pair. Right comes before Flip in the sound list, so that click
    // finished while place 1's flip was still under way.
    QCOMPARE(w.game->CorrectL(), 1);
    QVERIFY(!w.view->wordTile(0)->isVisible() && !w.view->coverTile(0)->isVisible());
    QVERIFY(!w.view->wordTile(1)->isVisible());
    QCOMPARE(w.view->correctLabel()->text(), QStringLiteral("1"));
    QCOMPARE(w.platform.sound.names().mid(w.platform.sound.names().size() - 2),
             (QStringList{QStringLiteral("Right.WAV"), QStringLiteral("Flip.WAV")}));
}

void tst_MatchView::messageLineFitsAboveTheRecordsPanel_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("message");

    // Each row pairs a language with a message number for showMessage; the row names give the
    // message's wording.
    QTest::newRow("Very Good, Arabic") << false << 4;
    QTest::newRow("Excellent, Arabic") << false << 5;
    QTest::newRow("think, Arabic") << false << 2;
    QTest::newRow("think, English") << true << 2;
    QTest::newRow("play, English") << true << 1;
}

// The records panel covers the lower part of the message line; what is left
// in sight must still hold the whole message.
void tst_MatchView::messageLineFitsAboveTheRecordsPanel()
{
    QFETCH(bool, english);
    QFETCH(int, message);

    Window w;
    w.language.english = english;
    w.game->showMessage(message);
    QLabel *info = w.view->infoLabel();
    // Returns the box the label's text needs when wrapped at the label's width. The height of
    // 10000 only leaves room for any number of lines.
    const auto needed = [info] {
        return QFontMetrics(info->font())
            .boundingRect(QRect(0, 0, info->width(), 10000), Qt::AlignHCenter | Qt::TextWordWrap, info->text());
    };
    const double fullSize = info->font().pointSizeF();
    QVERIFY(needed().height() <= info->height());

    for (bool mistakes : {true, false}) {
        w.view->showFrame2(mistakes);
        // The part of the label above the panel's top edge, 26 pixels with the starting geometry,
        // must hold the whole wrapped message in both panel modes.
        const int inSight = w.view->frame2()->y() - info->y();
        QVERIFY2(needed().height() <= inSight, qPrintable(QString::number(needed().height())));
        QVERIFY(needed().width() <= info->width());
        // A message shown while the panel is up fits as well.
        w.game->showMessage(message == 5 ? 4 : 5);
        QVERIFY(needed().height() <= inSight);
        w.game->showMessage(message);
    }
    w.view->hideFrame2();
    // Once the panel is hidden, the label must return to the point size it had before.
    QCOMPARE(info->font().pointSizeF(), fullSize);
}

void tst_MatchView::longWordsFitTheirTile_data()
{
    QTest::addColumn<QString>("word");
    // fullSize says whether the word should fit at the tile's own point size or needs a smaller
    // one.
    QTest::addColumn<bool>("fullSize");

    QTest::newRow("short word") << QStringLiteral("cat") << true;
    QTest::newRow("Arabic phrase") << QStringLiteral("حمام السباحة") << true;
    QTest::newRow("phrase on two lines") << QStringLiteral("the swimming pool behind the old school") << true;
    // Arabic fonts keep much room above and below: the lines are set closer.
    QTest::newRow("Arabic phrase on two lines") << QStringLiteral("حمام السباحة خلف المدرسة القديمة في قريتنا") << true;
    QTest::newRow("longer Arabic phrase on two lines") << QStringLiteral("يذهب الطلاب إلى المدرسة كل صباح باكرا مع أصدقائهم") << true;
    QTest::newRow("long phrase") << QStringLiteral("the swimming pool behind the old school in our village, near the river") << false;
    QTest::newRow("one very long word") << QStringLiteral("internationalisation").repeated(4) << false;
    QTest::newRow("one very long Arabic word") << QStringLiteral("تدويلبلامسافات").repeated(6) << false;
    // 200000 characters check that fitting caps the laid-out text rather than measuring all of it.
    QTest::newRow("a whole line of a broken file") << QStringLiteral("x").repeated(200000) << false;
}

void tst_MatchView::longWordsFitTheirTile()
{
    QFETCH(QString, word);
    QFETCH(bool, fullSize);

    Window w;
    // Place 0 gets the right half of the first pair, so its tile shows the word under test with a
    // leading space.
    w.deal({QStringLiteral("short * ") + word, QStringLiteral("dog * كلب"), QStringLiteral("sun * شمس"),
            QStringLiteral("moon * قمر")});
    QTest::mouseClick(w.visibleAt(0), Qt::LeftButton);
    auto *tile = static_cast<MatchWidgets::WordTile *>(w.view->wordTile(0));
    QCOMPARE(tile->text(), QLatin1Char(' ') + word);
    // fit returns the text to draw (at most 160 characters), its font and its area, and drawnRect
    // must lie inside that area. Only the returned font shrinks; the tile's own font stays 14.25.
    const MatchWidgets::WordTile::TextFit fit = tile->fit(tile->text());
    QVERIFY(fit.text.size() <= 160);
    const QRectF need = tile->drawnRect(fit);
    QVERIFY2(QRectF(fit.area).contains(need),
             qPrintable(QStringLiteral("%1x%2").arg(need.width()).arg(need.height())));
    QCOMPARE(fit.font.pointSizeF() == tile->font().pointSizeF(), fullSize);
    QCOMPARE(tile->font().pointSizeF(), 14.25);
    QVERIFY(!tile->grab().isNull());

    // The mistakes list shows such a word without laying it out whole.
    QTest::mouseClick(w.visibleAt(3), Qt::LeftButton);
    w.view->showFrame2(true);
    QCOMPARE(w.game->List5().size(), 1);
    QVERIFY(w.view->list5()->item(0)->text().size() <= 160);
}

// Up to three digits, the wrong-tries count never runs into its icon nor
// into the right-tries count.
void tst_MatchView::wrongTriesCounterKeepsClearOfItsIcon()
{
    Window w;
    w.deal(tenPairs().mid(0, 4));
    QLabel *tries = w.view->triesLabel();
    const QRect icon = w.view->triesLabel()->parentWidget()->findChild<QWidget *>(QStringLiteral("Image3"))->geometry();
    const QRect right = w.view->correctLabel()->geometry();
    // Each click goes to the handler for whatever shows at that place: Command4_Click for a cover,
    // Command2_Click for an uncovered word.
    const auto click = [&w](int i) {
        if (w.game->place(i).coverShown)
            w.game->Command4_Click(i);
        else
            w.game->Command2_Click(i);
    };
    // Places 1 and 2 never match, so after round k the wrong count reads k. Layout is checked only
    // at the digit-count edges 1, 9, 10, 99, 100 and 999, and at 888.
    for (int k = 1; k <= 999; ++k) {
        click(1);
        click(2);
        if (k != 1 && k != 9 && k != 10 && k != 99 && k != 100 && k != 888 && k != 999)
            continue;
        QCOMPARE(tries->text(), QString::number(k));
        const QFontMetrics fm(tries->font());
        // The count's text is centered in its label. Its left edge must clear the icon, and its
        // right edge must stay left of where a centered single "8" would start in the right-tries
        // label.
        QRect text(QPoint(), QSize(fm.horizontalAdvance(tries->text()), fm.height()));
        text.moveCenter(tries->geometry().center());
        QVERIFY2(text.left() > icon.right(), qPrintable(tries->text()));
        QVERIFY2(text.right() < right.left() + (right.width() - QFontMetrics(w.view->correctLabel()->font()).horizontalAdvance(QStringLiteral("8"))) / 2,
                 qPrintable(tries->text()));
        QVERIFY(tries->font().pointSizeF() >= 9);
    }
}

void tst_MatchView::recordsCloseMarkIsEasyToHit_data()
{
    QTest::addColumn<QPoint>("offset");
    // An offset of 11 stays inside the mark's clickable area. The widget is at least 24 pixels
    // wide and centered on the drawn mark, so it reaches at least 12 pixels from the center on
    // each side.
    QTest::newRow("on the mark") << QPoint(0, 0);
    QTest::newRow("above left") << QPoint(-11, -11);
    QTest::newRow("below right") << QPoint(11, 11);
    QTest::newRow("above right") << QPoint(11, -11);
}

// The close mark looks as small as ever, but a press beside it still counts.
void tst_MatchView::recordsCloseMarkIsEasyToHit()
{
    QFETCH(QPoint, offset);
    Window w;
    w.view->showFrame2(true);
    auto *mark = static_cast<MatchWidgets::Picture *>(w.view->frame2()->findChild<QWidget *>(QStringLiteral("Image9")));
    // The mark is drawn at this rectangle, given in twips. The widget keeps that drawn size but is
    // enlarged around the same center and stays inside the panel.
    const QRect drawn = Twips::rect(270, 225, 165, 180);
    QVERIFY(mark->width() >= 24 && mark->height() >= 24);
    QCOMPARE(mark->markSize(), drawn.size());
    QCOMPARE(mark->geometry().center(), drawn.center());
    QVERIFY(w.view->frame2()->rect().contains(mark->geometry()));

    QSignalSpy closed(w.view, &MatchView::frame2Closed);
    // The press point is given in the panel's coordinates and mapped into the mark's own.
    const QPoint at = mark->mapFrom(w.view->frame2(), drawn.center() + offset);
    QTest::mouseClick(mark, Qt::LeftButton, {}, at);
    QCOMPARE(closed.count(), 1);
    QVERIFY(!w.view->frame2()->isVisible());
}

namespace {
struct PaintCounter : QObject
{
    int paints = 0;
    // Counts paint events and returns false so every paint still goes through.
    bool eventFilter(QObject *, QEvent *e) override
    {
        paints += e->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};
}

// The fast timer keeps ticking for the whole game; a tick that changes
// nothing must not redraw the covers.
void tst_MatchView::idleTicksLeaveTheBoardAlone()
{
    Window w;
    w.deal(tenPairs());
    // A wrong try on places 1 and 2 leaves the fast timer running.
    QTest::mouseClick(w.visibleAt(1), Qt::LeftButton);
    QTest::mouseClick(w.visibleAt(2), Qt::LeftButton);
    QVERIFY(w.view->timer(MatchGame::FastTimer)->isActive());
    // Pending paints are flushed first, so only paints caused by the ticks below are counted.
    QCoreApplication::processEvents();

    PaintCounter counter;
    for (int i = 0; i < 16; ++i) {
        w.view->coverTile(i)->installEventFilter(&counter);
        w.view->wordTile(i)->installEventFilter(&counter);
    }
    for (int t = 0; t < 20; ++t) {
        // Each tick is followed by processEvents, so any repaint it scheduled would be delivered
        // and counted.
        w.view->timer(MatchGame::FastTimer)->timeout({});
        QCoreApplication::processEvents();
    }
    QCOMPARE(counter.paints, 0);

    // Put back by a click, the pair is covered again, covers above words.
    QTest::mouseClick(w.visibleAt(5), Qt::LeftButton);
    QVERIFY(w.view->coverTile(1)->isVisible() && !w.view->wordTile(1)->isVisible());
    // childAt returns the topmost child at a point, so this shows that the cover is stacked above
    // its word.
    QWidget *top = w.view->board()->childAt(w.view->coverTile(2)->geometry().center());
    QCOMPARE(top, w.view->coverTile(2));
}

// The view's widgets need a full application object, so the GUI main is used here.
QTEST_MAIN(tst_MatchView)
#include "tst_matchview.moc"
