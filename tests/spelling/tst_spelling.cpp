// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spelling/fittedtext.h"
#include "spelling/spelling.h"

#include "platform/fakes/fakeplatform.h"
#include "platform/filelists.h"
#include "platform/interfacelanguage.h"
#include "platform/textlines.h"
#include "platform/twips.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Set ZELM_SHOTS to a folder to keep pictures of the window.
static void shoot(QWidget *w, const QString &name)
{
    // Pictures are kept only when ZELM_SHOTS names a folder; otherwise shoot does nothing.
    const QByteArray folder = qgetenv("ZELM_SHOTS");
    if (!folder.isEmpty())
        w->grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(name));
}

class tst_Spelling : public QObject
{
    Q_OBJECT

private:
    // One folder for the whole test object, filled once by initTestCase; tests that add files
    // there remove them again, since opening expects exactly three lists at the top.
    QTemporaryDir m_dir;
    // Fake platform services shared by every window; tests that change its program folder, drives
    // or speech put them back afterwards.
    FakePlatform m_platform;
    // Parent window: an open Spelling window disables it, and closing re-enables it.
    QWidget m_main;

    // The window is parented to m_main; the close helper below deletes it.
    Spelling *openWindow()
    {
        auto *w = new Spelling(&m_main, m_platform.services());
        w->open();
        return w;
    }

    template<typename T>
    static T *member(Spelling *w, const QString &name)
    {
        T *found = w->findChild<T *>(name);
        if (!found)
            qWarning("no member %s", qPrintable(name));
        return found;
    }

    // Tiles are numbered from 1; the tests use scrmbled1 to scrmbled18.
    static QPushButton *tile(Spelling *w, int k) { return member<QPushButton>(w, QStringLiteral("scrmbled%1").arg(k)); }

    // Needs exactly one item with that text; a click selects it before the double-click at the
    // same centre.
    static void doubleClickFile(Spelling *w, const QString &name)
    {
        auto *files = member<QListWidget>(w, QStringLiteral("File1"));
        const auto items = files->findItems(name, Qt::MatchExactly);
        QCOMPARE(items.size(), 1);
        const QRect at = files->visualItemRect(items.first());
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, at.center());
        QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, at.center());
    }

    // Sending the posted DeferredDelete events carries out the deletion that closing leaves
    // pending, so a QPointer to the window reads null right after; an already deleted window is
    // not closed again.
    static void close(QPointer<Spelling> &w)
    {
        if (w)
            w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private Q_SLOTS:
    // Runs once: writes the lists every test shares and sets the program folder and the parent's
    // geometry.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_platform.programFolder.folder = m_dir.path();
        // A list as the program's editor writes it.
        QFile f(m_dir.filePath(QStringLiteral("fruit.zelm")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // A list with four header lines before its word * meaning lines, giving three words to
        // spell.
        f.write(TextLines::join({QStringLiteral("Fruit words"), QStringLiteral("English"), QStringLiteral("2014"),
                                 QStringLiteral("1"), u"apple * تفاحة"_qs, u"banana * موز"_qs,
                                 u"watermelon * بطيخ"_qs}));
        f.close();
        QFile longer(m_dir.filePath(QStringLiteral("long.zelm")));
        QVERIFY(longer.open(QIODevice::WriteOnly));
        // A one-line list without a header; its word is 3 + 1 + 5 + 1 + 8 = 18 characters with two
        // spaces, for eighteenLettersWithSpaces.
        longer.write(TextLines::join({u"ice cream sandwich * شطيرة آيس كريم"_qs}));
        longer.close();
        // notes.txt and empty.zelm stay empty: the first shows the file list keeps only .zelm
        // files, the second is a list without pairs.
        QFile notes(m_dir.filePath(QStringLiteral("notes.txt")));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        QFile empty(m_dir.filePath(QStringLiteral("empty.zelm")));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        // more/inner and more/other.zelm give a folder with one list and one subfolder, used by
        // foldersMoveTheFileList and drives.
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("more/inner")));
        QFile other(m_dir.filePath(QStringLiteral("more/other.zelm")));
        QVERIFY(other.open(QIODevice::WriteOnly));
        m_main.setGeometry(100, 100, 933, 640);
    }

    void opening()
    {
        QPointer<Spelling> w = openWindow();
        QCOMPARE(w->windowTitle(), QStringLiteral("Vovavide vo Ruv"));
        QVERIFY(!m_main.isEnabled());
        // The window is registered with the fake to be kept on top.
        QVERIFY(m_platform.keepOnTop.windows.contains(w.data()));
        // The size is 13995 − 60 by 5700 twips; equal minimum and maximum sizes fix it.
        QCOMPARE(w->size(), QSize(Twips::px(13995 - 60), Twips::px(5700)));
        QCOMPARE(w->minimumSize(), w->maximumSize());

        // The panel lies over the answer, the tiles after the first and the
        // commands; it offers the lists of the program's folder.
        auto *panel = member<QFrame>(w, QStringLiteral("Picture1"));
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->geometry(), Twips::rect(835, 1155, 9480, 3990));
        QCOMPARE(member<QWidget>(w, QStringLiteral("Label3"))->geometry(), Twips::rect(1485, 1800, 6885, 1365));
        // Tiles sit 465 twips apart from 315, so tile k starts at 315 + 465 × (k − 1): 8220 for
        // tile 18.
        QCOMPARE(tile(w, 18)->geometry(), Twips::rect(315 + 465 * 17, 3405, 465, 705));
        QCOMPARE(member<QWidget>(w, QStringLiteral("Command12"))->geometry(), Twips::rect(6105, 4395, 780, 735));
        // childAt at each covered widget's centre must hit the panel or one of its children, which
        // shows the panel lies on top.
        for (const char *covered : {"Command15", "Label3", "scrmbled2"}) {
            QWidget *hit = w->childAt(member<QWidget>(w, QLatin1String(covered))->geometry().center());
            QVERIFY2(hit == panel || panel->isAncestorOf(hit), covered);
        }
        // The program folder holds lists, so the file list opens there.
        QCOMPARE(w->fileList().path(), m_dir.path());
        QCOMPARE(member<QListWidget>(w, QStringLiteral("File1"))->count(), 3); // the .zelm files only
        // No tile is shown before a list is loaded.
        QVERIFY(!tile(w, 1)->isVisible());
        shoot(w, QStringLiteral("spelling_panel.png"));
        close(w);
        // Closing deletes the window and re-enables the parent.
        QVERIFY(!w);
        QVERIFY(m_main.isEnabled());
    }

    void freshInstallOffersTheSamples()
    {
        // A program folder whose only list lies under data/samples: the file list opens there
        // instead of at the top.
        QTemporaryDir program;
        QVERIFY(QDir(program.path()).mkpath(QStringLiteral("data/samples")));
        QVERIFY(QFile::copy(QStringLiteral(ZELM_SOURCE_DIR "/data/samples/Animals.zelm"),
                            program.filePath(QStringLiteral("data/samples/Animals.zelm"))));
        m_platform.programFolder.folder = program.path();
        QPointer<Spelling> w = openWindow();
        QCOMPARE(w->fileList().path(), program.filePath(QStringLiteral("data/samples")));
        doubleClickFile(w, QStringLiteral("Animals.zelm"));
        // Animals.zelm from the source tree holds ten words, and loading it starts a round.
        QCOMPARE(w->list().loadedWords().size(), 10);
        QCOMPARE(w->round().state(), SpellingRound::State::Running);
        close(w);
        // The shared fake is pointed back at m_dir for the tests after this one.
        m_platform.programFolder.folder = m_dir.path();
    }

    void closing_data()
    {
        QTest::addColumn<bool>("byButton");
        QTest::newRow("red button") << true;
        QTest::newRow("close box") << false;
    }

    void closing()
    {
        QFETCH(bool, byButton);
        QPointer<Spelling> w = openWindow();
        QSignalSpy closed(w.data(), &Spelling::closed);
        QVERIFY(!m_main.isEnabled());
        if (byButton) {
            // The panel lies over Command12, as opening checks, so it is hidden before the red
            // button is pressed.
            member<QWidget>(w, QStringLiteral("Picture1"))->hide();
            QTest::mouseClick(member<QPushButton>(w, QStringLiteral("Command12")), Qt::LeftButton);
        }
        // The helper closes again if the button left the window alive; closed must still fire
        // exactly once.
        close(w);
        QVERIFY(!w);
        QCOMPARE(closed.count(), 1);
        QVERIFY(m_main.isEnabled());
    }

    void spellToWin()
    {
        QPointer<Spelling> w = openWindow();
        m_platform.random.values.clear();
        // The first value, 0.9 of three words, lands on the third, watermelon.
        m_platform.random.values << 0.9 << 0.5 << 0.1 << 0.9 << 0.3 << 0.6 << 0.2 << 0.7 << 0.4 << 0.8 << 0.0;
        doubleClickFile(w, QStringLiteral("fruit.zelm"));
        QVERIFY(!member<QWidget>(w, QStringLiteral("Picture1"))->isVisible());
        auto *clue = member<FittedText>(w, QStringLiteral("Word1"));
        // The clue shown is the meaning after the star, and the word to spell is the one before
        // it.
        QCOMPARE(clue->text(), u"بطيخ"_qs);
        QCOMPARE(w->round().target(), QStringLiteral("watermelon"));
        // Ten letters, ten tiles; tile 11 stays hidden.
        for (int k = 1; k <= 10; ++k)
            QVERIFY(tile(w, k)->isVisible());
        QVERIFY(!tile(w, 11)->isVisible());

        // A few letters, a hint and a take-back on the way.
        auto click = [&](const QString &letter) {
            // Clicks the first enabled tile showing the letter, skipping disabled ones, and
            // reports whether one was found.
            for (int k = 1; k <= 10; ++k) {
                if (tile(w, k)->isEnabled() && tile(w, k)->text() == letter) {
                    QTest::mouseClick(tile(w, k), Qt::LeftButton);
                    return true;
                }
            }
            return false;
        };
        QVERIFY(click(QStringLiteral("w")));
        QVERIFY(click(QStringLiteral("t")));
        auto *answer = member<FittedText>(w, QStringLiteral("Label3"));
        QCOMPARE(answer->text(), QStringLiteral("wt"));
        // Command15 takes back the last letter, t; since watermelon has one t, its tile must be
        // clickable again for the rest of the word below.
        QTest::mouseClick(member<QPushButton>(w, QStringLiteral("Command15")), Qt::LeftButton);
        QCOMPARE(answer->text(), QStringLiteral("w"));
        // Two presses of Command10 show the word's first two letters in the hint; clicking the
        // hint hides it.
        QTest::mouseClick(member<QPushButton>(w, QStringLiteral("Command10")), Qt::LeftButton);
        QTest::mouseClick(member<QPushButton>(w, QStringLiteral("Command10")), Qt::LeftButton);
        auto *hint = member<FittedText>(w, QStringLiteral("Label4"));
        QVERIFY(hint->isVisible());
        QCOMPARE(hint->text(), QStringLiteral("wa"));
        shoot(w, QStringLiteral("spelling_hint.png"));
        QTest::mouseClick(hint, Qt::LeftButton);
        QVERIFY(!hint->isVisible());

        // Splitting on the empty string with SkipEmptyParts yields one string per character.
        for (const QString &letter : QStringLiteral("atermelon").split(QString(), Qt::SkipEmptyParts))
            QVERIFY(click(letter));
        QCOMPARE(answer->text(), QStringLiteral("watermelon"));
        // The tenth letter wins the round, which disables the hint, the take-back and every tile.
        QCOMPARE(w->round().state(), SpellingRound::State::Won);
        QVERIFY(!member<QWidget>(w, QStringLiteral("Command10"))->isEnabled());
        QVERIFY(!member<QWidget>(w, QStringLiteral("Command15"))->isEnabled());
        for (int k = 1; k <= 10; ++k)
            QVERIFY(!tile(w, k)->isEnabled());
        shoot(w, QStringLiteral("spelling_won.png"));

        // The next word; the folder button brings the panel back.
        QTest::mouseClick(member<QPushButton>(w, QStringLiteral("Command14")), Qt::LeftButton);
        // Command14 deals the next word: the hint works again and the answer is empty.
        QVERIFY(member<QWidget>(w, QStringLiteral("Command10"))->isEnabled());
        QCOMPARE(answer->text(), QString());
        QTest::mouseClick(member<QPushButton>(w, QStringLiteral("Command1")), Qt::LeftButton);
        QVERIFY(member<QWidget>(w, QStringLiteral("Picture1"))->isVisible());
        close(w);
    }

    void eighteenLettersWithSpaces()
    {
        QPointer<Spelling> w = openWindow();
        // No draws are queued; the checks below hold for any deal order.
        m_platform.random.values.clear();
        doubleClickFile(w, QStringLiteral("long.zelm"));
        QCOMPARE(member<FittedText>(w, QStringLiteral("Word1"))->text(), u"شطيرة آيس كريم"_qs);
        int spaces = 0;
        // 18 letters, two of them spaces, one tile each.
        for (int k = 1; k <= 18; ++k) {
            QVERIFY(tile(w, k)->isVisible());
            if (w->round().tile(k).letter == QLatin1String(" ")) {
                ++spaces;
                QVERIFY(!tile(w, k)->text().trimmed().isEmpty()); // a space tile is not blank
            }
        }
        QCOMPARE(spaces, 2);
        // Clicking tiles 1 to 18 in turn builds the answer in tile order, which is the scrambled
        // order of the letters.
        for (int k = 1; k <= 18; ++k)
            QTest::mouseClick(tile(w, k), Qt::LeftButton);
        QCOMPARE(member<FittedText>(w, QStringLiteral("Label3"))->text(), w->round().scrambledLetters().join(QString()));
        shoot(w, QStringLiteral("spelling_long.png"));
        close(w);
    }

    void arabicWordToWin()
    {
        // Synonyms in Arabic: the letters go on the tiles one by one and the
        // answer is built in reading order.
        QFile f(m_dir.filePath(QStringLiteral("synonyms.zelm")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // A one-line list whose word and meaning are both Arabic; its four letters take four
        // tiles.
        f.write(TextLines::join({u"كبير * عظيم"_qs}));
        f.close();
        QPointer<Spelling> w = openWindow();
        doubleClickFile(w, QStringLiteral("synonyms.zelm"));
        QCOMPARE(member<FittedText>(w, QStringLiteral("Word1"))->text(), u"عظيم"_qs);
        QTest::mouseClick(member<QPushButton>(w, QStringLiteral("Command10")), Qt::LeftButton);
        shoot(w, QStringLiteral("spelling_arabic_hint.png"));
        // SpellingRound::letters splits the word's first three letters as the tiles hold them;
        // each goes to the first enabled tile showing it.
        for (const QString &letter : SpellingRound::letters(u"كبي"_qs)) {
            for (int k = 1; k <= 4; ++k) {
                if (tile(w, k)->isEnabled() && tile(w, k)->text() == letter) {
                    QTest::mouseClick(tile(w, k), Qt::LeftButton);
                    break;
                }
            }
        }
        // The answer reads in the order the letters were clicked.
        QCOMPARE(member<FittedText>(w, QStringLiteral("Label3"))->text(), u"كبي"_qs);
        shoot(w, QStringLiteral("spelling_arabic.png"));
        close(w);
        QFile::remove(m_dir.filePath(QStringLiteral("synonyms.zelm")));
    }

    void fileWithoutPairsKeepsThePanel()
    {
        QPointer<Spelling> w = openWindow();
        // The empty list gives no word: the panel stays up and no clue is shown.
        doubleClickFile(w, QStringLiteral("empty.zelm"));
        QVERIFY(member<QWidget>(w, QStringLiteral("Picture1"))->isVisible());
        QCOMPARE(member<FittedText>(w, QStringLiteral("Word1"))->text(), QString());
        close(w);
    }

    void closePanelBeforeReading()
    {
        QPointer<Spelling> w = openWindow();
        // Command6 closes the panel without loading; Command14 then has no list to deal from, so
        // no round starts.
        QTest::mouseClick(member<QPushButton>(w, QStringLiteral("Command6")), Qt::LeftButton);
        QVERIFY(!member<QWidget>(w, QStringLiteral("Picture1"))->isVisible());
        QTest::mouseClick(member<QPushButton>(w, QStringLiteral("Command14")), Qt::LeftButton);
        QVERIFY(!tile(w, 1)->isVisible());
        QCOMPARE(w->round().state(), SpellingRound::State::NoRound);
        close(w);
    }

    void reopeningStartsEmpty()
    {
        QPointer<Spelling> w = openWindow();
        doubleClickFile(w, QStringLiteral("fruit.zelm"));
        QVERIFY(!w->list().loadedWords().isEmpty());
        close(w);
        // A window opened after closing keeps nothing of the list loaded before.
        w = openWindow();
        QVERIFY(w->list().loadedWords().isEmpty());
        QVERIFY(member<QWidget>(w, QStringLiteral("Picture1"))->isVisible());
        QVERIFY(!tile(w, 1)->isVisible());
        close(w);
    }

    void panelListsNewFiles()
    {
        QPointer<Spelling> w = openWindow();
        QVERIFY(w->folderList().setPath(m_dir.path()));
        // The panel is closed before the new file and folder exist.
        QTest::mouseClick(member<QPushButton>(w, QStringLiteral("Command6")), Qt::LeftButton);
        // Saved by the editor while the panel was closed.
        QVERIFY(QFile::copy(m_dir.filePath(QStringLiteral("fruit.zelm")), m_dir.filePath(QStringLiteral("zz.zelm"))));
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("zz folder")));
        auto *files = member<QListWidget>(w, QStringLiteral("File1"));
        auto *folders = member<QListWidget>(w, QStringLiteral("Dir1"));
        // While the panel is closed its lists are not reread.
        QVERIFY(files->findItems(QStringLiteral("zz.zelm"), Qt::MatchExactly).isEmpty());
        QVERIFY(folders->findItems(QStringLiteral("zz folder"), Qt::MatchEndsWith).isEmpty());
        // Command1 shows the panel again and rereads the folder, so both new entries appear;
        // folder items are matched by their end, as their text may hold more than the name.
        QTest::mouseClick(member<QPushButton>(w, QStringLiteral("Command1")), Qt::LeftButton);
        QCOMPARE(files->findItems(QStringLiteral("zz.zelm"), Qt::MatchExactly).size(), 1);
        QVERIFY(!folders->findItems(QStringLiteral("zz folder"), Qt::MatchEndsWith).isEmpty());
        close(w);
        // Removed so later tests find the folder as initTestCase left it.
        QFile::remove(m_dir.filePath(QStringLiteral("zz.zelm")));
        QDir(m_dir.path()).rmdir(QStringLiteral("zz folder"));
    }

    void hotSpotEndsTheProgram_data()
    {
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<int>("ends");
        // Only a left press and release inside Label1 asks to end the program.
        QTest::newRow("left click") << "click" << 1;
        QTest::newRow("released outside") << "outside" << 0;
        QTest::newRow("right click") << "right" << 0;
    }

    void hotSpotEndsTheProgram()
    {
        QFETCH(QString, gesture);
        QFETCH(int, ends);
        QPointer<Spelling> w = openWindow();
        QSignalSpy end(w.data(), &Spelling::endProgramRequested);
        auto *spot = member<QWidget>(w, QStringLiteral("Label1"));
        if (gesture == "outside") {
            QTest::mousePress(spot, Qt::LeftButton);
            // The release point lies 5 pixels past the bottom-right corner, outside the label.
            QTest::mouseRelease(spot, Qt::LeftButton, {}, QPoint(spot->width() + 5, spot->height() + 5));
        } else {
            QTest::mouseClick(spot, gesture == "right" ? Qt::RightButton : Qt::LeftButton);
        }
        QCOMPARE(end.count(), ends);
        close(w);
    }

    void foldersMoveTheFileList()
    {
        QPointer<Spelling> w = openWindow();
        auto *folders = member<QListWidget>(w, QStringLiteral("Dir1"));
        QVERIFY(w->folderList().setPath(m_dir.path()));
        const auto more = folders->findItems(QStringLiteral("more"), Qt::MatchEndsWith);
        QCOMPARE(more.size(), 1);
        // Clicked, then double-clicked at the item's centre, as with files.
        const QPoint at = folders->visualItemRect(more.first()).center();
        QTest::mouseClick(folders->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(folders->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(w->folderList().path(), m_dir.filePath(QStringLiteral("more")));
        auto *files = member<QListWidget>(w, QStringLiteral("File1"));
        // The file list follows into more, where other.zelm is the only list, and the folder list
        // then shows more's subfolder.
        QCOMPARE(files->count(), 1);
        QCOMPARE(files->item(0)->text(), QStringLiteral("other.zelm"));
        QVERIFY(!folders->findItems(QStringLiteral("inner"), Qt::MatchEndsWith).isEmpty());
        close(w);
    }

    void drives()
    {
        const QString more = m_dir.filePath(QStringLiteral("more")) + QLatin1Char('/');
        // The fake reports three drives: the root, m_dir/more and a path that does not exist; the
        // window has read them by the time open returns, so they are cleared for later tests.
        m_platform.files.fakeDrives = QStringList{QStringLiteral("/"), more, QStringLiteral("/no/such/drive/")};
        QPointer<Spelling> w = openWindow();
        m_platform.files.fakeDrives.clear();
        auto *drives = member<QComboBox>(w, QStringLiteral("Drive1"));
        QCOMPARE(drives->count(), 3);
        const QString before = w->folderList().path();
        const int shownBefore = drives->currentIndex();

        // A drive that is not there leaves every list as it was.
        Q_EMIT drives->activated(2);
        // Emitting activated stands in for a user's choice, which setCurrentIndex would not
        // signal; the combo box must return to the drive shown before.
        QCOMPARE(drives->currentIndex(), shownBefore);
        QCOMPARE(w->folderList().path(), before);

        // A new drive moves the folder list, and the folder list the file list.
        Q_EMIT drives->activated(1);
        QCOMPARE(drives->currentIndex(), 1);
        // Compared as QDir so the drive's trailing slash does not matter.
        QCOMPARE(QDir(w->folderList().path()), QDir(more));
        QCOMPARE(QDir(w->fileList().path()), QDir(more));
        QCOMPARE(member<QListWidget>(w, QStringLiteral("File1"))->item(0)->text(), QStringLiteral("other.zelm"));
        close(w);
    }

    // Eighteen wide capitals try the longest answer and hint; the other rows are long and short
    // clues in both scripts.
    void textsFitTheirBoxes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("long clue") << "Word1" << u"يغادر المكان بسرعة كبيرة"_qs;
        QTest::newRow("short clue") << "Word1" << u"تفاحة"_qs;
        QTest::newRow("eighteen-letter answer") << "Label3" << "WWWWWWWWWWWWWWWWWW";
        QTest::newRow("eighteen-letter hint") << "Label4" << "MMMMMMMMMMMMMMMMMM";
        QTest::newRow("Arabic answer") << "Label3" << u"مستشفى الأطفال الكبير"_qs;
        QTest::newRow("English clue") << "Word1" << "a very small amount of something";
    }

    void textsFitTheirBoxes()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QPointer<Spelling> w = openWindow();
        auto *box = member<FittedText>(w, name);
        box->setText(text);
        // The ink, not the advance, of the text in the font the box chose must fit inside the box.
        const QFontMetricsF fm(box->fittedFont());
        const QRectF ink = fm.tightBoundingRect(text);
        QVERIFY2(ink.width() <= box->width() && ink.height() <= box->height(),
                 qPrintable(QStringLiteral("%1x%2 in %3x%4").arg(ink.width()).arg(ink.height()).arg(box->width()).arg(box->height())));
        // Fitting may shrink the font, but to no less than 8 points.
        QVERIFY(box->fittedFont().pointSizeF() >= 8);
        box->show();
        // The data tag names the picture.
        shoot(box, QStringLiteral("spelling_fit_%1.png").arg(QLatin1String(QTest::currentDataTag())));
        close(w);
    }

    void tileLettersFit()
    {
        QPointer<Spelling> w = openWindow();
        // Tile 1 is hidden while no list is loaded, but its font and size are already set.
        QPushButton *t = tile(w, 1);
        const QFontMetricsF fm(t->font());
        for (const QString &letter : {QStringLiteral("W"), QStringLiteral("M"), QStringLiteral("g"), QStringLiteral("J"),
                                      u"ص"_qs, u"ض"_qs, u"س"_qs, u"ش"_qs}) {
            const QRectF ink = fm.tightBoundingRect(letter);
            // A margin of 4 pixels on each measure; ink and advance are both checked, since either
            // can be the wider.
            QVERIFY2(ink.width() < t->width() - 4, qPrintable(letter));
            QVERIFY2(fm.horizontalAdvance(letter) < t->width() - 4, qPrintable(letter));
            QVERIFY(ink.height() < t->height() - 4);
        }
        close(w);
    }

    void wideArabicLettersOnTiles()
    {
        QFile f(m_dir.filePath(QStringLiteral("wide.zelm")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Four wide Arabic letters, each on its own tile.
        f.write(TextLines::join({u"صضسش * wide"_qs}));
        f.close();
        QPointer<Spelling> w = openWindow();
        doubleClickFile(w, QStringLiteral("wide.zelm"));
        for (int k = 1; k <= 4; ++k) {
            QPushButton *t = tile(w, k);
            QVERIFY(t->isVisible());
            QVERIFY2(t->fontMetrics().horizontalAdvance(t->text()) < t->width() - 4, qPrintable(t->text()));
        }
        shoot(w, QStringLiteral("spelling_wide_letters.png"));
        close(w);
        QFile::remove(m_dir.filePath(QStringLiteral("wide.zelm")));
    }

    void clueFittedOncePerTextAndSize()
    {
        QPointer<Spelling> w = openWindow();
        auto *clue = member<FittedText>(w, QStringLiteral("Word1"));
        clue->setText(u"ينتقل من مكان إلى مكان آخر ببطء شديد"_qs);
        clue->show();
        // fittings() counts how often the box computed its font: three paints with unchanged text
        // and size add one, a box 10 pixels narrower one more.
        const int before = clue->fittings();
        for (int i = 0; i < 3; ++i)
            clue->grab();
        QCOMPARE(clue->fittings(), before + 1);
        clue->resize(clue->width() - 10, clue->height());
        clue->grab();
        QCOMPARE(clue->fittings(), before + 2);
        close(w);
    }

    void longClueWrapsBeforeShrinking_data()
    {
        QTest::addColumn<QString>("clue");
        QTest::addColumn<bool>("wrapped");
        QTest::addColumn<double>("minimum"); // point size
        QTest::newRow("short") << u"تفاحة"_qs << false << 12.0;
        QTest::newRow("Arabic, long") << u"ينتقل من مكان إلى مكان آخر ببطء شديد في الصباح الباكر"_qs << true << 12.0;
        QTest::newRow("English, long") << "to move slowly from one place to another early in the morning" << true << 12.0;
        // maxClueLength / 5 repeats of the five-character "word " give the longest clue allowed,
        // held to a lower minimum size.
        QTest::newRow("as long as a clue may be") << QString("word ").repeated(SpellingList::maxClueLength / 5) << true
                                                  << 10.0;
    }

    void longClueWrapsBeforeShrinking()
    {
        QFETCH(QString, clue);
        QFETCH(bool, wrapped);
        QFETCH(double, minimum);
        QPointer<Spelling> w = openWindow();
        auto *box = member<FittedText>(w, QStringLiteral("Word1"));
        box->setText(clue);
        QCOMPARE(box->isWrapped(), wrapped);
        const QFont font = box->fittedFont();
        // Clear of the answer's frame below.
        QVERIFY(box->geometry().bottom() < member<QWidget>(w, QStringLiteral("Label5"))->geometry().top());
        if (wrapped) {
            QVERIFY(font.pointSizeF() >= minimum);
            const QFontMetricsF fm(font);
            // Wrapped at the fitted font in the box inset by 1 pixel on each side, the clue must
            // fit both ways, while its single-line advance must be wider than the box.
            const QRectF needed = fm.boundingRect(QRectF(box->rect()).adjusted(1, 1, -1, -1),
                                                  Qt::AlignCenter | Qt::TextWordWrap, clue);
            // Two lines indeed: one would fit the box's width.
            QVERIFY(fm.horizontalAdvance(clue) > box->width());
            QVERIFY(needed.height() <= box->height());
            QVERIFY(needed.width() <= box->width());
        } else {
            QVERIFY(font.pointSizeF() >= 12);
        }
        QVERIFY(font.pointSizeF() >= 8);
        box->show();
        shoot(box, QStringLiteral("spelling_clue_%1.png").arg(QLatin1String(QTest::currentDataTag())));
        close(w);
    }

    void badFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // "gone": the file vanishes before it is chosen
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("dealt");

        // Four header lines as the editor writes them, with no word after.
        const QByteArray header = TextLines::join({"Fruit", "English", "2014", "1"});
        // abcdefghijklmnopqrs has 19 letters and "extraordinarily long" 20, both over 18; someLong
        // keeps cat, so it still deals.
        const QByteArray tooLong = TextLines::join({"abcdefghijklmnopqrs * x", "extraordinarily long * y"});
        const QByteArray someLong = TextLines::join({"abcdefghijklmnopqrs * x", "cat * y"});
        // A million copies of the nine bytes "far away " make 9,000,000 bytes of meaning for one
        // word.
        const QByteArray longMeaning = "go * " + QByteArray("far away ").repeated(1000000) + "\r\n";
        // Twelve bytes given explicitly, since the literal holds a zero byte.
        const QByteArray binary("GIF89a\0\x01*\0\r\n", 12);
        const auto row = [](const char *tag, const QByteArray &bytes, bool english, const QString &message, bool dealt) {
            QTest::newRow(tag) << bytes << english << message << dealt;
        };
        row("empty", QByteArray(), true,
            "This file holds no words to spell: each line needs a word, a star (*) and its meaning.", false);
        row("empty, Arabic", QByteArray(), false,
            u"لا يحوي هذا الملف كلمات للتهجئة: يحتاج كل سطر إلى كلمة ثم نجمة (*) ثم معناها."_qs, false);
        row("header only", header, true,
            "This file holds no words to spell: each line needs a word, a star (*) and its meaning.", false);
        row("binary", binary, true, "This file is not a word list.", false);
        row("binary, Arabic", binary, false, u"هذا الملف ليس قائمة كلمات."_qs, false);
        row("every word too long", tooLong, true, "Every word in this file is longer than 18 letters.", false);
        row("every word too long, Arabic", tooLong, false, u"كل كلمة في هذا الملف أطول من 18 حرفا."_qs, false);
        row("vanished", "gone", true, "This word list cannot be opened.", false);
        row("vanished, Arabic", "gone", false, u"لا يمكن فتح قائمة الكلمات هذه."_qs, false);
        row("some words too long", someLong, true, "Words left out for being longer than 18 letters: 1.", true);
        row("some words too long, Arabic", someLong, false, u"كلمات تُركت لأنها أطول من 18 حرفا: 1."_qs, true);
        row("ten megabytes of meaning", longMeaning, true, "Meanings cut short for being longer than 80 letters: 1.", true);
        row("ten megabytes of meaning, Arabic", longMeaning, false, u"معانٍ قُصّرت لأنها أطول من 80 حرفا: 1."_qs, true);
    }

    // Each bad file says what is wrong in the interface language; the window
    // stays usable and the next good file deals a word.
    void badFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, english);
        QFETCH(QString, message);
        QFETCH(bool, dealt);
        const QString name = QStringLiteral("bad.zelm");
        QFile f(m_dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();

        m_platform.messages.calls.clear();
        // Built with a fixed interface language instead of openWindow, so the message comes in the
        // language the row names.
        FixedLanguage language(english);
        QPointer<Spelling> w = new Spelling(&m_main, m_platform.services(), &language);
        w->open();
        // For the vanished file the item is chosen and the file deleted before the double-click
        // signal is emitted, so the list still shows a file that is gone.
        if (bytes == "gone") {
            auto *files = member<QListWidget>(w, QStringLiteral("File1"));
            files->setCurrentItem(files->findItems(name, Qt::MatchExactly).value(0));
            QVERIFY(QFile::remove(m_dir.filePath(name)));
            Q_EMIT files->itemDoubleClicked(files->currentItem());
        } else {
            doubleClickFile(w, name);
        }
        // Each bad file gives exactly one message, with only an OK button.
        QCOMPARE(m_platform.messages.calls.size(), 1);
        QCOMPARE(m_platform.messages.calls.first().text, message);
        QCOMPARE(m_platform.messages.calls.first().buttonSet, int(MessageBoxes::OkOnly));
        auto *panel = member<QWidget>(w, QStringLiteral("Picture1"));
        // Files that still give words deal one and hide the panel; the others keep it up.
        QCOMPARE(panel->isVisible(), !dealt);
        if (dealt) {
            // A cut meaning is at most maxClueLength long; Command1 brings the panel back to
            // choose the next file.
            QVERIFY(w->round().clue().size() <= SpellingList::maxClueLength);
            QTest::mouseClick(member<QPushButton>(w, QStringLiteral("Command1")), Qt::LeftButton);
        }
        QFile::remove(m_dir.filePath(name));
        doubleClickFile(w, QStringLiteral("fruit.zelm"));
        QVERIFY(!panel->isVisible());
        QCOMPARE(w->round().state(), SpellingRound::State::Running);
        // The good file that follows adds no message.
        QCOMPARE(m_platform.messages.calls.size(), 1);
        close(w);
    }

    void listenButtonSpeaksTheWordToSpell_data()
    {
        QTest::addColumn<bool>("available");
        QTest::newRow("speech works") << true;
        QTest::newRow("no speech") << false;
    }

    void listenButtonSpeaksTheWordToSpell()
    {
        QFETCH(bool, available);
        m_platform.speech.spoken.clear();
        // NoDevice stands for a machine without speech.
        m_platform.speech.problemToReport = available ? Speech::Problem::None : Speech::Problem::NoDevice;
        QPointer<Spelling> w = openWindow();
        auto *listen = member<QPushButton>(w, QStringLiteral("Listen"));
        // isVisibleTo judges the button against the window, whether or not the window is on
        // screen.
        QCOMPARE(listen->isVisibleTo(w), available);
        m_platform.random.values.clear();
        m_platform.random.values << 0.9 << 0.5 << 0.1 << 0.9 << 0.3 << 0.6 << 0.2 << 0.7 << 0.4 << 0.8 << 0.0;
        doubleClickFile(w, QStringLiteral("fruit.zelm"));
        QCOMPARE(w->round().target(), QStringLiteral("watermelon"));
        // The clue stays: the word is heard as well as read.
        QCOMPARE(member<FittedText>(w, QStringLiteral("Word1"))->text(), u"بطيخ"_qs);
        // The slot is called directly, since a hidden button cannot be clicked; it speaks the word
        // to spell, or nothing without speech.
        w->Listen_Click();
        QCOMPARE(m_platform.speech.spoken, available ? QStringList{QStringLiteral("watermelon")} : QStringList{});
        close(w);
        // Speech is restored for the tests after this one.
        m_platform.speech.problemToReport = Speech::Problem::None;
    }
};

QTEST_MAIN(tst_Spelling)
#include "tst_spelling.moc"
