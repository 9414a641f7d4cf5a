// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A learner's and a teacher's way through the whole main window, with the
// real widgets: open a list through the browser, play it to the win, then
// write a new list in the editor and save it.
#include "formfixture.h"

#include "browser/openfile.h"
#include "browser/openfilemodel.h"
#include "lists/editorpanel.h"
#include "lists/pairlistdocument.h"
#include "match/matchgame.h"
#include "match/matchview.h"
#include "platform/fakes/fakeplatform.h"
#include "platform/textlines.h"
#include "sentences/gra.h"
#include "sentences/sentencetile.h"
#include "spelling/spelling.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <QToolButton>

namespace {
const QStringList fruitPairs{QStringLiteral("apple * تفاحة"), QStringLiteral("banana * موز"),
                             QStringLiteral("grape * عنب"), QStringLiteral("lemon * ليمون")};

// Clicks the centre of the first item whose text matches exactly, on the list's viewport. With
// twice set, a double-click follows, which the callers use to open a file straight from the list.
void clickItem(QListWidget *list, const QString &text, bool twice = false)
{
    const auto found = list->findItems(text, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(text));
    const QPoint at = list->visualItemRect(found.first()).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    if (twice)
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// Deleted windows go away once control is back in the event loop.
void settle()
{
    // deleteLater posts DeferredDelete events, and processEvents alone does not deliver those
    // here. Sending them first makes closed windows really go away before the test checks for
    // them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The place that holds the other half of the word at place `i`.
int partnerOf(const MatchGame &game, const QStringList &pairs, int i)
{
    // Words are compared with all spaces removed, and a line is split at its last star. For
    // example, "apple * تفاحة" gives "apple" and "تفاحة", which match the tile texts whatever
    // spaces they carry.
    const QString word = game.place(i).text.simplified().remove(QLatin1Char(' '));
    for (const QString &line : pairs) {
        const int star = int(line.lastIndexOf(QLatin1Char('*')));
        const QString left = line.left(star).remove(QLatin1Char(' '));
        const QString right = line.mid(star + 1).remove(QLatin1Char(' '));
        const QString other = word == left ? right : word == right ? left : QString();
        if (other.isEmpty())
            continue;
        for (int j = 0; j < game.placeCount(); ++j)
            if (j != i && game.place(j).present && game.place(j).text.simplified().remove(QLatin1Char(' ')) == other)
                return j;
    }
    return -1;
}

QAbstractButton *visibleAt(MatchView &view, int place)
{
    QAbstractButton *cover = view.coverTile(place);
    // The click goes to whichever tile the player sees: the cover while it is shown, otherwise the
    // word.
    return cover->isVisible() ? cover : view.wordTile(place);
}

// With every pair found, the slow timer's next tick ends the game with the
// win sound; won without a wrong try, the rating goes into the portfolio
// under the list's subject.
void winOnNextTick(FormFixture &f, const QString &subject, QString *rating)
{
    // The checks here return only from this helper, which is why each caller asks
    // QTest::currentTestFailed() before going on. The rating must be one of the three Arabic
    // ratings, and the portfolio holds exactly one entry, "subject - rating".
    MatchGame &game = f.form.game();
    game.Timer2_Timer();
    QCOMPARE(game.dial(), MatchGame::DialTick);
    QVERIFY(f.platform.sound.names().contains(QStringLiteral("win.WAV")));
    *rating = f.form.matchView().infoLabel()->text();
    QVERIFY(QStringList({QStringLiteral("جيد"), QStringLiteral("جيد جدا"), QStringLiteral("ممتاز")}).contains(*rating));
    QCOMPARE(game.List4(), QStringList{subject + QStringLiteral(" - ") + *rating});
}
}

class tst_TypicalUse : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void learnerOpensAndWins();
    void queuedClicksFinishTheBoard();
    void teacherWritesAndSaves();
    void exercisesFromTheOptionsPanel_data();
    void exercisesFromTheOptionsPanel();
};

void tst_TypicalUse::learnerOpensAndWins()
{
    QTemporaryDir dir;
    QVERIFY(writeLines(dir.filePath(QStringLiteral("fruit.zelm")),
                       QStringList{"Fruit words", "English", "2014", "1"} + fruitPairs));
    // The fixed random fallback makes the deal the same on every run.
    FormFixture f([](FakePlatform &platform) { platform.random.fallback = 0.37; });
    QVERIFY(f.show(false));

    // Closing the about panel opens the browser for reading.
    QTest::mouseClick(f.form.Command23, Qt::LeftButton);
    QVERIFY(!f.form.Update->isVisible());
    OpenFile *browser = f.form.browser();
    QVERIFY(browser && browser->isVisible());
    QVERIFY(!browser->model().saveBannerShown());
    QVERIFY(browser->model().openFolder(dir.path()));
    clickItem(browser->findChild<QListWidget *>(QStringLiteral("File1")), QStringLiteral("fruit.zelm"));
    QCOMPARE(browser->model().selectedFile(), QStringLiteral("fruit.zelm"));
    // ClearData loads the selected file and closes the browser. The browser is deleted later, so
    // settle() runs before checking that it is gone.
    QTest::mouseClick(browser->findChild<QPushButton *>(QStringLiteral("ClearData")), Qt::LeftButton);
    settle();
    QVERIFY(!f.form.browser());
    QVERIFY(f.form.isEnabled());
    // FileN shows the list's second header line.
    QCOMPARE(f.form.FileN->text(), QStringLiteral("English"));
    QCOMPARE(f.form.document().pairs(), fruitPairs);
    QCOMPARE(f.form.document().loadedPairCount(), 4.0);

    // With four pairs the start button deals two of them onto four places.
    MatchView &view = f.form.matchView();
    MatchGame &game = f.form.game();
    QVERIFY(view.startButton()->isVisible());
    QTest::mouseClick(view.startButton(), Qt::LeftButton);
    QVERIFY(view.board()->isVisible());
    QCOMPARE(game.placeCount(), 4);

    // Each present place is clicked together with its partner, so no wrong try is made and the
    // tries label stays at 0.
    for (int first = 0; first < game.placeCount(); ++first) {
        if (!game.place(first).present)
            continue;
        const int second = partnerOf(game, fruitPairs, first);
        QVERIFY(second >= 0);
        QTest::mouseClick(visibleAt(view, first), Qt::LeftButton);
        QTest::mouseClick(visibleAt(view, second), Qt::LeftButton);
        QVERIFY(!game.place(first).present && !game.place(second).present);
    }
    QCOMPARE(view.correctLabel()->text(), QStringLiteral("2"));
    QCOMPARE(view.triesLabel()->text(), QStringLiteral("0"));

    QString rating;
    winOnNextTick(f, QStringLiteral("English"), &rating);
    if (QTest::currentTestFailed())
        return;

    // The portfolio from the menu.
    f.form.Label7_Click(4);
    QVERIFY(view.frame2()->isVisible());
    QVERIFY(view.list4()->isVisible());
    QCOMPARE(view.list4()->item(0)->text(), QStringLiteral("English - ") + rating);
}

// A quick pupil on a slow computer: the second click of the last pair is
// already queued when the first one's flip sound lets pending events run.
void tst_TypicalUse::queuedClicksFinishTheBoard()
{
    FormFixture f([](FakePlatform &platform) { platform.random.fallback = 0.37; });
    QVERIFY(f.show(false));
    // The list goes straight into the document without the browser. Its subject "Fruit" is what
    // the portfolio entry must carry.
    PairList list;
    list.header = {QStringLiteral("Fruit words"), QStringLiteral("Fruit"), QStringLiteral("2014")};
    list.duration = 1;
    list.pairs = fruitPairs;
    list.loadedPairCount = 4;
    f.form.document().setData(list);

    MatchView &view = f.form.matchView();
    MatchGame &game = f.form.game();
    game.Command14_Click();
    QCOMPARE(game.placeCount(), 4);
    for (int round = 0; round < 2; ++round) {
        int first = 0;
        while (!game.place(first).present)
            ++first;
        const int second = partnerOf(game, fruitPairs, first);
        QVERIFY(second >= 0);
        QWidget *target = visibleAt(view, second);
        const QPoint at = target->rect().center();
        // The press and release on the second tile are only posted, so they wait in the queue. The
        // synchronous click on the first tile below runs them while it is still being handled,
        // which is how both halves of a pair arrive almost at once.
        QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonPress, at, target->mapToGlobal(at),
                                                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonRelease, at, target->mapToGlobal(at),
                                                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
        QTest::mouseClick(visibleAt(view, first), Qt::LeftButton);
        QVERIFY(!game.place(first).present && !game.place(second).present);
    }
    QCOMPARE(view.correctLabel()->text(), QStringLiteral("2"));

    // The slow timer still runs, and its next tick ends the game.
    QVERIFY(view.timer(MatchGame::SlowTimer)->isActive());
    QString rating;
    winOnNextTick(f, QStringLiteral("Fruit"), &rating);
    if (QTest::currentTestFailed())
        return;
    // After the win the start button is offered again.
    QVERIFY(view.startButton()->isVisible());
}

void tst_TypicalUse::teacherWritesAndSaves()
{
    QTemporaryDir dir;
    FormFixture f;
    QVERIFY(f.show(false));

    // Create or edit from the menu: the editor in front, header fields empty.
    f.form.Label7_Click(1);
    EditorPanel &editor = f.form.editorPanel();
    QVERIFY(editor.isVisible());
    QVERIFY(!f.form.Update->isVisible());
    const QStringList header{QStringLiteral("Fruit words"), QStringLiteral("English"), QStringLiteral("2014")};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(editor.FileInfo[i]->text(), QString());
        QTest::keyClicks(editor.FileInfo[i], header.at(i));
    }
    // With Option1[1] chosen, the saved file's fourth line reads "1".
    QTest::mouseClick(editor.Option1[1], Qt::LeftButton);
    for (const QString &line : fruitPairs) {
        const int star = int(line.indexOf(QLatin1Char('*')));
        // The English half is typed up to the star, trailing space included. The document's pairs
        // still come back equal to the original lines.
        QTest::keyClicks(editor.Text1, line.left(star));
        // Arabic arrives as an input method's committed text.
        editor.Text2->setFocus();
        QInputMethodEvent typed;
        typed.setCommitString(line.mid(star + 1));
        QCoreApplication::sendEvent(editor.Text2, &typed);
        QTest::mouseClick(editor.Go, Qt::LeftButton);
    }
    QCOMPARE(editor.SaveList->count(), 4);
    QCOMPARE(f.form.document().pairs(), fruitPairs);

    // The save switch opens the browser with the subject as the file name.
    QTest::mouseClick(editor.Check6, Qt::LeftButton);
    OpenFile *browser = f.form.browser();
    QVERIFY(browser && browser->isVisible());
    QVERIFY(browser->model().saveBannerShown());
    // The proposed file name is the subject, "English", and the saved file gets the .zelm ending.
    QCOMPARE(browser->model().fileNameEntry(), QStringLiteral("English"));
    QVERIFY(browser->model().openFolder(dir.path()));
    // When the saved message shows, the browser already lists the new file.
    QStringList listedAtMessage;
    QString entryAtMessage = QStringLiteral("unset");
    // The hook runs while the saved message is showing. It copies the browser's file list and name
    // entry at that moment. It is reset right after the click because it captures local variables
    // by reference.
    f.platform.messages.onShow = [&](const FakeMessageBoxes::Call &) {
        listedAtMessage = browser->model().fileNames();
        entryAtMessage = browser->model().fileNameEntry();
    };
    QTest::mouseClick(browser->findChild<QPushButton *>(QStringLiteral("ClearData")), Qt::LeftButton);
    f.platform.messages.onShow = nullptr;
    QVERIFY(listedAtMessage.contains(QStringLiteral("English.zelm")));
    QCOMPARE(entryAtMessage, QString());
    settle();

    QFile saved(dir.filePath(QStringLiteral("English.zelm")));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // The file holds exactly the three header lines, the "1", and the four pairs, joined by
    // TextLines::join.
    QCOMPARE(saved.readAll(), TextLines::join(header + QStringList{QStringLiteral("1")} + fruitPairs));
    QVERIFY(!f.platform.messages.calls.isEmpty());
    QCOMPARE(f.platform.messages.calls.last().text, QStringLiteral("تم حفظ الملف"));

    // Loaded back from the menu, the saved list plays.
    f.form.document().clearPairs();
    f.form.Label7_Click(0);
    browser = f.form.browser();
    QVERIFY(browser && browser->isVisible());
    QVERIFY(browser->model().openFolder(dir.path()));
    // A double-click on the file opens it with no ClearData click.
    clickItem(browser->findChild<QListWidget *>(QStringLiteral("File1")), QStringLiteral("English.zelm"), true);
    settle();
    QVERIFY(!f.form.browser());
    QCOMPARE(f.form.document().pairs(), fruitPairs);
    QCOMPARE(f.form.FileN->text(), QStringLiteral("English"));
    MatchView &view = f.form.matchView();
    QVERIFY(view.startButton()->isVisible());
    QTest::mouseClick(view.startButton(), Qt::LeftButton);
    MatchGame &game = f.form.game();
    QCOMPARE(game.placeCount(), 4);
    const int second = partnerOf(game, fruitPairs, 0);
    QTest::mouseClick(visibleAt(view, 0), Qt::LeftButton);
    QTest::mouseClick(visibleAt(view, second), Qt::LeftButton);
    QCOMPARE(view.correctLabel()->text(), QStringLiteral("1"));
}

void tst_TypicalUse::exercisesFromTheOptionsPanel_data()
{
    QTest::addColumn<bool>("spelling");
    QTest::addColumn<bool>("english");
    QTest::newRow("spelling, Arabic interface") << true << false;
    QTest::newRow("spelling, English interface") << true << true;
    QTest::newRow("sentences, Arabic interface") << false << false;
    QTest::newRow("sentences, English interface") << false << true;
}

// The options panel opens each exercise; one round is played to a right
// answer, and closing the window gives the main window back.
void tst_TypicalUse::exercisesFromTheOptionsPanel()
{
    QFETCH(bool, spelling);
    QFETCH(bool, english);

    // The lesson has a single pair, so the spelling target must be "grape" with the clue "عنب".
    LessonForm lesson({QStringLiteral("grape * عنب")});
    Form1Model &model = lesson.model;
    Form1 &form = lesson.form;
    QVERIFY(lesson.show(english));

    // Menu entry 5 opens the options panel. Command26 starts spelling and Command24 starts
    // sentences, and either one disables the main window while its exercise is open.
    form.Label7_Click(5);
    QVERIFY(form.Options->isVisible());
    QPushButton *button = spelling ? form.Command26 : form.Command24;
    QVERIFY(button->isVisible() && button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(!form.isEnabled());
    QVERIFY(!model.mainWindowEnabled());

    QWidget *window = nullptr;
    if (spelling) {
        Spelling *w = shownWindow<Spelling>();
        QVERIFY(w);
        window = w;
        // The exercise window opens 30 pixels lower than the main window.
        QCOMPARE(w->y(), form.y() + 30);
        clickItem(w->findChild<QListWidget *>(QStringLiteral("File1")), QStringLiteral("fruit.zelm"), true);
        QCOMPARE(w->round().target(), QStringLiteral("grape"));
        QCOMPARE(w->round().clue(), QStringLiteral("عنب"));
        // Each letter of the word from a tile that carries it.
        QList<bool> used(SpellingRound::tileCount + 1, false);
        for (const QChar letter : QStringLiteral("grape")) {
            int k = 1;
            while (k <= SpellingRound::tileCount && (used.at(k) || w->round().tile(k).letter != QString(letter)))
                ++k;
            QVERIFY(k <= SpellingRound::tileCount);
            used[k] = true;
            QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("scrmbled%1").arg(k)), Qt::LeftButton);
        }
        QCOMPARE(w->round().state(), SpellingRound::State::Won);
        // Command12 in the spelling window closes it, as the checks after settle() show.
        QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("Command12")), Qt::LeftButton);
    } else {
        Gra *w = shownWindow<Gra>();
        QVERIFY(w);
        window = w;
        QCOMPARE(w->y(), form.y() + 30);
        clickItem(w->findChild<QListWidget *>(QStringLiteral("File1")), QStringLiteral("lesson.txt"), true);
        QCOMPARE(w->exercise().question(), QStringLiteral("What is he?"));
        auto *line = w->findChild<QLabel *>(QStringLiteral("Sentence"));
        const QList<SentenceExercise::Tile> tiles = w->exercise().tiles();
        QList<bool> used(tiles.size(), false);
        for (const QString &word : w->exercise().words()) {
            int j = 0;
            while (j < tiles.size() && (used.at(j) || tiles.at(j).word != word))
                ++j;
            QVERIFY(j < tiles.size());
            used[j] = true;
            // Each word is dropped onto the Sentence label from the first unused tile that carries
            // it. The scoped pointer owns the mime data, which both events only borrow, and both
            // the drag-enter and the drop must be accepted.
            QScopedPointer<QMimeData> data(SentenceTile::mimeDataFor(j));
            const QPoint at = line->rect().center();
            QDragEnterEvent enter(at, Qt::MoveAction, data.data(), Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(line, &enter);
            QVERIFY(enter.isAccepted());
            QDropEvent drop(at, Qt::MoveAction, data.data(), Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(line, &drop);
            QVERIFY(drop.isAccepted());
        }
        // The sentence line shows every word followed by a space, and the answer counts as one
        // right answer with no wrong one.
        QCOMPARE(line->text(), QStringLiteral("He is a teacher . "));
        QCOMPARE(w->exercise().rightCount(), 1);
        QCOMPARE(w->exercise().wrongCount(), 0);
        QCOMPARE(line->text(), QStringLiteral("He is a teacher . "));
        w->close();
    }
    // A QPointer becomes null when its widget is deleted. After settle() this shows the closed
    // exercise window was actually destroyed, and the main window is enabled again.
    QPointer<QWidget> gone = window;
    settle();
    QVERIFY(!gone);
    QVERIFY(form.isEnabled());
    QVERIFY(model.mainWindowEnabled());
    // The panel is still there to open the other window.
    QVERIFY(form.Options->isVisible());
}

QTEST_MAIN(tst_TypicalUse)
#include "tst_typicaluse.moc"
