// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sentences/gra.h"
#include "sentences/sentencetile.h"

#include "platform/fakes/fakeplatform.h"
#include "platform/filelists.h"
#include "platform/interfacelanguage.h"
#include "platform/twips.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// Qt Test runs each private slot as one test, calling init before it and cleanup after it; a slot
// ending in _data fills the rows that the slot of the same name reads with QFETCH, and that slot
// then runs once per row.
class tst_Gra : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void setUp();
    void openAction_data();
    void openAction();
    void tilesInOneRow();
    void tilesFitTheTray_data();
    void tilesFitTheTray();
    void arabicTilesTallEnough();
    void draggingRebuildsTheSentence_data();
    void draggingRebuildsTheSentence();
    void lineClosedAfterRightAnswer();
    void clearSentence();
    void otherDropsRefused();
    void markupShownAsWritten();
    void tileDragsWhenMoved();
    void tapsPlaceTiles_data();
    void tapsPlaceTiles();
    void keyboardOnly();
    void longTextsFit_data();
    void longTextsFit();
    void openProblems_data();
    void openProblems();
    void longAnswersReported_data();
    void longAnswersReported();
    void panelClosedBeforeAnyFile();
    void usualPlaces_data();
    void usualPlaces();
    void browseToAnotherFolder();
    void panelAgainKeepsCounts();
    void closeHotSpot();
    void closingAnyWayEnablesMain();
    void closesWithMainWindow();
    void draggingWindowAndPanel_data();
    void draggingWindowAndPanel();
    void panelStaysWithinReach_data();
    void panelStaysWithinReach();

private:
    // QVERIFY and QCOMPARE return only from the helper they fail in. A failure inside write, open
    // or click marks the test failed, but the calling test goes on until its own next check.
    void write(const QString &name, const QByteArray &bytes);
    // Creates Gra only when the test has not made one, so a test that built Gra with its own
    // language keeps it. The file name must match exactly one entry in File1.
    void open(const QString &name);
    // Looks a widget up by object name anywhere under Gra. The result is null when no widget has
    // that name or it is of another type.
    template<typename T> T *child(const char *name);
    // The tiles are sorted by tile(), so the list index doubles as the tile number that
    // tiles().at(t), dropTile(t) and exercise().tiles() use.
    QList<SentenceTile *> tiles();
    // Word tiles in dealt order are laid out left to right; gives the tile
    // numbers of the words in sentence order.
    QList<int> tilesInSentenceOrder();
    // A drop of a tile on the sentence line, through the drag events a real
    // drag delivers; true when the line took it.
    bool dropTile(int tile);
    // Presses the named Gra button through QPushButton::click, so its clicked signal fires without
    // any mouse event.
    void click(const char *button);

    // Each test gets a new temporary folder, which init makes the program folder. The folder and
    // its files are removed when the pointer is reset or destroyed.
    QScopedPointer<QTemporaryDir> m_dir;
    // A fake platform whose services are handed to Gra. Tests read back what Gra did through its
    // records: windows kept on top, message boxes shown, folders made.
    QScopedPointer<FakePlatform> m_platform;
    // The frameless window that Gra is created over. Tests check that it is disabled while Gra is
    // open and enabled again once Gra closes.
    QScopedPointer<QWidget> m_main;
    // A QPointer turns null when Gra is destroyed by its own close or by its parent. That lets
    // tests check isNull, and makes the delete in cleanup do nothing in that case.
    QPointer<Gra> m_gra;
};

// Rebuilds the whole fixture, so no test sees the files, counts or windows of another.
void tst_Gra::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_platform.reset(new FakePlatform);
    m_platform->programFolder.folder = m_dir->path();
    // random.fallback is fixed at 0.0 so that dealing is repeatable. Some tests also queue
    // explicit values in random.values before a deal.
    m_platform->random.fallback = 0.0;
    m_main.reset(new QWidget(nullptr, Qt::FramelessWindowHint));
    // The main window's origin and its twip size are the numbers that setUp uses to derive Gra's
    // expected size and position.
    m_main->setGeometry(100, 50, Twips::px(13995), Twips::px(10545));
    m_main->show();
    // Each file is a question line followed by its answer line, CRLF-terminated, with every word
    // and the punctuation separated by spaces. The ".TXT" file is listed like the ".txt" one,
    // while notes.zelm is left out of the two-file list that setUp checks.
    write("lesson.txt", "What is he ? \r\nHe is a teacher . \r\n");
    write("Another.TXT", "Who are you ? \r\nI am Ali . \r\n");
    write("notes.zelm", "x\r\n");
}

// Gra is deleted first, while the main window and the platform whose services it holds still
// exist. m_dir is not reset here; the next init replaces it.
void tst_Gra::cleanup()
{
    delete m_gra;
    m_main.reset();
    m_platform.reset();
}

// The file is closed and flushed when f goes out of scope at the end of this function.
void tst_Gra::write(const QString &name, const QByteArray &bytes)
{
    QFile f(m_dir->filePath(name));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

template<typename T> T *tst_Gra::child(const char *name)
{
    return m_gra->findChild<T *>(QLatin1String(name));
}

// Selecting the item and pressing OpenFile is the same route as the "Open button" row of
// openAction.
void tst_Gra::open(const QString &name)
{
    if (!m_gra) {
        m_gra = new Gra(m_main.data(), m_platform->services());
        m_gra->show();
    }
    auto *list = child<QListWidget>("File1");
    const auto found = list->findItems(name, Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    list->setCurrentItem(found.first());
    click("OpenFile");
}

// The QVERIFY stops a missing button from being dereferenced as null.
void tst_Gra::click(const char *button)
{
    auto *b = child<QPushButton>(button);
    QVERIFY(b);
    b->click();
}

QList<SentenceTile *> tst_Gra::tiles()
{
    // findChildren may also return tiles from an earlier deal that are still waiting for deferred
    // deletion. Tests that deal again flush DeferredDelete first.
    QList<SentenceTile *> out = m_gra->findChildren<SentenceTile *>();
    std::sort(out.begin(), out.end(), [](SentenceTile *a, SentenceTile *b) { return a->tile() < b->tile(); });
    return out;
}

// Matching is greedy: each answer word takes the first unused tile with the same text, so repeated
// words map to different tiles. For example, with tiles dealt as is, He, ., a, teacher, the answer
// "He is a teacher ." gives [1, 0, 3, 4, 2]. A word that no tile carries is skipped, so the list
// can be shorter than the answer.
QList<int> tst_Gra::tilesInSentenceOrder()
{
    const QStringList words = m_gra->exercise().words();
    const auto all = tiles();
    QList<int> order;
    QList<bool> used(all.size(), false);
    for (const QString &w : words) {
        for (int j = 0; j < all.size(); ++j) {
            if (!used.at(j) && all.at(j)->text() == w) {
                used[j] = true;
                order << j;
                break;
            }
        }
    }
    return order;
}

// Sends enter, move and drop in turn to the centre of the Sentence label, synchronously. It stops
// with false at the first event the label does not accept, as a real drag would.
bool tst_Gra::dropTile(int tile)
{
    auto *line = child<QLabel>("Sentence");
    // No QDrag takes the mime data here, so the scoped pointer owns it and frees it after all
    // three events.
    QScopedPointer<QMimeData> data(SentenceTile::mimeDataFor(tile));
    const QPoint at = line->rect().center();
    QDragEnterEvent enter(at, Qt::MoveAction, data.data(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(line, &enter);
    if (!enter.isAccepted())
        return false;
    QDragMoveEvent move(at, Qt::MoveAction, data.data(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(line, &move);
    if (!move.isAccepted())
        return false;
    QDropEvent drop(at, Qt::MoveAction, data.data(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(line, &drop);
    return drop.isAccepted();
}

// Constructing Gra alone disables the main window, registers Gra with keepOnTop and makes it
// frameless, all before show.
void tst_Gra::setUp()
{
    m_gra = new Gra(m_main.data(), m_platform->services());
    QVERIFY(!m_main->isEnabled());
    QCOMPARE(m_platform->keepOnTop.windows, QList<QWidget *>{m_gra.data()});
    QVERIFY(m_gra->windowFlags().testFlag(Qt::FramelessWindowHint));
    // The main window's height less its title strip and 800 twips.
    QCOMPARE(m_gra->size(), QSize(Twips::px(12015), Twips::px(10545 - 435 - 800)));
    // Gra keeps the main window's x of 100. Its y is 450 twips below the main window's top of 50.
    QCOMPARE(m_gra->pos(), QPoint(100, 50 + Twips::px(450)));
    m_gra->show();

    QVERIFY(child<QWidget>("OpenFilePic")->isVisible());
    QVERIFY(!child<QWidget>("QuesPic")->isVisible());
    QCOMPARE(child<QWidget>("lesson")->geometry(), Twips::rect(0, 0, 12015, 10545 - 435));
    // Only the two .txt files of the program folder are listed, in the order Another.TXT then
    // lesson.txt. notes.zelm is not shown.
    QCOMPARE(child<QListWidget>("File1")->count(), 2);
    QCOMPARE(child<QListWidget>("File1")->item(0)->text(), QString("Another.TXT"));
    QCOMPARE(child<QListWidget>("File1")->item(1)->text(), QString("lesson.txt"));
    QCOMPARE(child<QPushButton>("OpenFile")->text(), QString("Open"));
}

namespace {
// A desktop set to open items with a single click.
class SingleClickStyle : public QProxyStyle
{
public:
    // Reports "activate on single click" for the item-view hint and leaves every other hint to the
    // base style. On such a desktop, a single click alone would emit itemActivated.
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *data) const override
    {
        if (hint == SH_ItemView_ActivateItemOnSingleClick)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};
}

// The three real opening gestures must open the file. A single click must not, even when the style
// activates items on a single click.
void tst_Gra::openAction_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("opens");
    QTest::newRow("Open button") << "button" << true;
    QTest::newRow("double click") << "double click" << true;
    QTest::newRow("Enter") << "Enter" << true;
    QTest::newRow("single click on a single-click desktop") << "single click" << false;
}

// Each row builds its own Gra and applies the single-click style to File1 only, so every gesture
// runs under that style.
void tst_Gra::openAction()
{
    QFETCH(QString, how);
    QFETCH(bool, opens);
    m_gra = new Gra(m_main.data(), m_platform->services());
    m_gra->show();
    auto *list = child<QListWidget>("File1");
    SingleClickStyle singleClick;
    // setStyle does not take ownership, and the style is a local object. It is removed again
    // before any return, so the list never keeps a style that has been destroyed.
    list->setStyle(&singleClick);
    QListWidgetItem *item = list->findItems("lesson.txt", Qt::MatchExactly).value(0);
    QVERIFY(item);
    const QPoint at = list->visualItemRect(item).center();
    if (how == "double click") {
        // A double click arrives after the press and release of its first click.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    } else if (how == "single click") {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    } else if (how == "Enter") {
        list->setCurrentItem(item);
        QTest::keyClick(list, Qt::Key_Return);
    } else {
        list->setCurrentItem(item);
        click("OpenFile");
    }
    list->setStyle(nullptr);
    // A file that does not open leaves the panel up and the question page hidden. The item stays
    // selected, so the click still selected it.
    if (!opens) {
        QVERIFY(child<QWidget>("OpenFilePic")->isVisible());
        QVERIFY(!child<QWidget>("QuesPic")->isVisible());
        QCOMPARE(list->currentItem(), item);
        return;
    }

    QVERIFY(!child<QWidget>("OpenFilePic")->isVisible());
    auto *page = child<QWidget>("QuesPic");
    QVERIFY(page->isVisible());
    // The question page sits 400 twips from the top, spans Gra's full width and is 8480 twips
    // tall.
    QCOMPARE(page->geometry(), QRect(0, Twips::px(400), m_gra->width(), Twips::px(8480)));
    QCOMPARE(child<QLabel>("Label2")->text(), QString("  Question:"));
    QCOMPARE(child<QLabel>("Label3")->text(), QString("  Answer:"));
    QCOMPARE(child<QLabel>("Label1")->text(), QString("What is he ?"));
    QCOMPARE(child<QLabel>("Sentence")->text(), QString());
    QStringList words;
    for (auto *t : tiles())
        words << t->text();
    // The deal order depends on the random values, so the words are sorted and compared as a set
    // of five.
    words.sort();
    QCOMPARE(words, (QStringList{".", "He", "a", "is", "teacher"}));
}

void tst_Gra::tilesInOneRow()
{
    // Six values are queued for this deal. Any further draws would fall back to 0.0.
    m_platform->random.values << 0.0 << 0.0 << 0.2 << 0.4 << 0.6 << 0.8;
    open("lesson.txt");
    const auto all = tiles();
    QCOMPARE(all.size(), 5);
    auto *tray = child<QWidget>("Picture30");
    auto *first = all.first();
    QCOMPARE(first->parentWidget(), tray);
    // The first tile starts 230 twips into the Picture30 tray. Every tile sits on the row 105
    // twips down and is 420 twips tall.
    QCOMPARE(first->x(), Twips::px(230));
    for (int j = 0; j < all.size(); ++j) {
        QCOMPARE(all.at(j)->text(), m_gra->exercise().tiles().at(j).word);
        QCOMPARE(all.at(j)->y(), Twips::px(105));
        QCOMPARE(all.at(j)->height(), Twips::px(420));
        // Sized to its word: wide enough for it, no wider than a little frame.
        const int advance = all.at(j)->fontMetrics().horizontalAdvance(all.at(j)->text());
        // A tile is wider than its text's advance but by less than 24 pixels, so it is sized to
        // its word, not to a fixed width.
        QVERIFY(all.at(j)->width() > advance);
        QVERIFY(all.at(j)->width() < advance + 24);
        // Each tile starts 200 twips after the previous one's right edge. One pixel of tolerance
        // absorbs rounding in the twip conversion.
        if (j > 0)
            QVERIFY(qAbs(all.at(j)->x() - (all.at(j - 1)->geometry().right() + 1 + Twips::px(200))) <= 1);
    }
}

// fullSize means the tiles keep Label49's point size. oneRow means every tile is on the single
// 105-twip row. wholeWords means every tile is wider than its word. The rows run from an answer
// that fits as laid out, through ones that need a smaller font or more rows, to ones that must cut
// words.
void tst_Gra::tilesFitTheTray_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("fullSize");
    QTest::addColumn<bool>("oneRow");
    QTest::addColumn<bool>("wholeWords");

    QTest::newRow("fits as laid out") << QByteArray("He is a teacher . ") << true << true << true;
    QTest::newRow("a little too long")
        << QByteArray("My grandfather and my grandmother visited us yesterday evening after dinner . ")
        << false << true << true;
    QTest::newRow("a long sentence")
        << QByteArray("The tall boy with the red shirt and the blue cap was playing football with his three brothers in the garden . ")
        << false << false << true;
    QTest::newRow("long words") << QByteArray("extraordinarily ").repeated(10) + ". " << false << false << true;
    QTest::newRow("the most words an answer may have")
        << QByteArray("word ").repeated(SentenceExercise::maxAnswerWords) << false << false << true;
    // Here maxAnswerWords copies of a 15-letter word are expected to leave some words cut, unlike
    // the same count of "word".
    QTest::newRow("the most long words") << QByteArray("extraordinarily ").repeated(SentenceExercise::maxAnswerWords)
                                         << false << false << false;
    // A single 400-letter word cannot fit any tile width, so its tile must show part of it and
    // carry the rest in a tooltip.
    QTest::newRow("one endless word") << QByteArray("x").repeated(400) + " . " << false << false << false;
}

// Every tile must lie in the tray where it can be pressed and dragged.
void tst_Gra::tilesFitTheTray()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, fullSize);
    QFETCH(bool, oneRow);
    QFETCH(bool, wholeWords);

    // "Q ?" is the question line. Only the answer line varies between rows.
    write("long.txt", "Q ? \r\n" + answer + "\r\n");
    open("long.txt");
    auto *tray = child<QWidget>("Picture30");
    const auto all = tiles();
    QCOMPARE(all.size(), m_gra->exercise().tiles().size());
    const QFont font = all.first()->font();
    // Comparing against Label49's point size tells whether the tiles were shrunk. The font never
    // goes below 8 points, whatever the row.
    QCOMPARE(font.pointSizeF() == child<QLabel>("Label49")->font().pointSizeF(), fullSize);
    QVERIFY(font.pointSizeF() >= 8.0);
    QCOMPARE(all.first()->x(), Twips::px(230));
    for (int j = 0; j < all.size(); ++j) {
        SentenceTile *t = all.at(j);
        // Containment in tray->rect() keeps each tile fully inside the tray's own coordinates,
        // where it can be pressed.
        QVERIFY2(tray->rect().contains(t->geometry()), qPrintable(t->text()));
        QVERIFY(t->isVisible());
        QCOMPARE(t->font(), font);
        if (oneRow)
            QCOMPARE(t->geometry(), QRect(t->x(), Twips::px(105), t->width(), Twips::px(420)));
        if (wholeWords)
            QVERIFY(t->width() > t->fontMetrics().horizontalAdvance(t->text()));
        else if (t->width() <= t->fontMetrics().horizontalAdvance(t->text()))
            QCOMPARE(t->toolTip(), t->text());
        // Every pair of tiles is checked, so no two tiles overlap anywhere, even across rows.
        for (int k = 0; k < j; ++k)
            QVERIFY(!all.at(k)->geometry().intersects(t->geometry()));
    }
    // Tiles on one row keep their order and spacing.
    for (int j = 1; j < all.size(); ++j) {
        if (wholeWords && all.at(j)->y() == all.at(j - 1)->y())
            QVERIFY(qAbs(all.at(j)->x() - (all.at(j - 1)->geometry().right() + 1 + Twips::px(200))) <= 1);
    }
}

// Arabic marks above and below the letters stay inside the tiles.
void tst_Gra::arabicTilesTallEnough()
{
    // The Arabic text is passed through QString and written as UTF-8 bytes.
    write("arabic.txt", QString::fromUtf8("Translate: I like books .\r\nأحب الكتب .\r\n").toUtf8());
    open("arabic.txt");
    auto *tray = child<QWidget>("Picture30");
    for (SentenceTile *t : tiles()) {
        QFont face = t->font();
        face.setFamilies({QStringLiteral("Noto Sans Arabic"), QStringLiteral("Noto Naskh Arabic")});
        // The tile's font is measured with two Noto Arabic families set, and the tile must be at
        // least 2 pixels taller than that font's line height. The tile must still lie inside the
        // tray.
        QVERIFY2(t->height() >= QFontMetrics(face).height() + 2, qPrintable(t->text()));
        QVERIFY(tray->rect().contains(t->geometry()));
    }
    QStringList words;
    for (SentenceTile *t : tiles())
        words << t->text();
    words.sort();
    QCOMPARE(words, (QStringList{".", QString::fromUtf8("أحب"), QString::fromUtf8("الكتب")}));
}

// "full stop first" drops only the last word in sentence order. The line then shows ". ", Label4
// stays "0" and Label5 becomes "1", so a wrong word is counted as soon as it is placed. Every
// placed word is shown with a trailing space.
void tst_Gra::draggingRebuildsTheSentence_data()
{
    QTest::addColumn<bool>("inOrder");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("wrong");
    QTest::newRow("in order") << true << "He is a teacher . " << "1" << "0";
    QTest::newRow("full stop first") << false << ". " << "0" << "1";
}

void tst_Gra::draggingRebuildsTheSentence()
{
    QFETCH(bool, inOrder);
    QFETCH(QString, line);
    QFETCH(QString, right);
    QFETCH(QString, wrong);

    open("lesson.txt");
    const QList<int> order = tilesInSentenceOrder();
    const QList<int> drops = inOrder ? order : QList<int>{order.last()};
    for (int t : drops) {
        QVERIFY(dropTile(t));
        // A tile that is placed on the line is hidden from the tray.
        QVERIFY(!tiles().at(t)->isVisible());
    }
    QCOMPARE(child<QLabel>("Sentence")->text(), line);
    QCOMPARE(child<QLabel>("Label4")->text(), right);
    QCOMPARE(child<QLabel>("Label5")->text(), wrong);
}

void tst_Gra::lineClosedAfterRightAnswer()
{
    open("lesson.txt");
    for (int t : tilesInSentenceOrder())
        QVERIFY(dropTile(t));
    // Once the whole answer is right, the line stops accepting drops.
    QVERIFY(!child<QLabel>("Sentence")->acceptDrops());

    // After Command15 all tiles are shown again and the line is empty, yet drops stay refused and
    // tile 0 stays in the tray.
    click("Command15");
    for (auto *t : tiles())
        QVERIFY(t->isVisible());
    QVERIFY(child<QLabel>("Sentence")->text().isEmpty());
    QVERIFY(!dropTile(0));
    QVERIFY(tiles().at(0)->isVisible());

    // Command31 reopens the line and deals five tiles.
    click("Command31");
    QVERIFY(child<QLabel>("Sentence")->acceptDrops());
    // The old tiles waiting for deferred deletion are destroyed first, so tiles() holds only the
    // new deal. Label4 still reads "1" after a drop on the new question.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(tiles().size(), 5);
    QVERIFY(dropTile(0));
    QCOMPARE(child<QLabel>("Label4")->text(), QString("1"));
}

void tst_Gra::clearSentence()
{
    open("lesson.txt");
    const QList<int> order = tilesInSentenceOrder();
    QVERIFY(dropTile(order.at(0)));
    QCOMPARE(child<QLabel>("Sentence")->text(), QString("He "));
    // Command34 empties the line, but the tile already placed stays hidden and the line still
    // accepts drops.
    click("Command34");
    QVERIFY(child<QLabel>("Sentence")->text().isEmpty());
    QVERIFY(!tiles().at(order.at(0))->isVisible());
    QVERIFY(child<QLabel>("Sentence")->acceptDrops());
}

void tst_Gra::otherDropsRefused()
{
    open("lesson.txt");
    auto *line = child<QLabel>("Sentence");
    QMimeData text;
    text.setText("He");
    // Plain text dragged from elsewhere is refused at the enter stage.
    QDragEnterEvent enter(line->rect().center(), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(line, &enter);
    QVERIFY(!enter.isAccepted());
    // A drop that arrives without an accepted enter still adds nothing to the line.
    QDropEvent drop(line->rect().center(), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(line, &drop);
    QVERIFY(line->text().isEmpty());
    // Dropping a tile on the tray or the question does nothing.
    QScopedPointer<QMimeData> data(SentenceTile::mimeDataFor(0));
    for (const char *name : {"Picture30", "Label1"}) {
        auto *w = child<QWidget>(name);
        QDragEnterEvent e(w->rect().center(), Qt::MoveAction, data.data(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
        // The tray and the question label either refuse a tile or take no drops at all. The tile
        // then stays in the tray and the line stays empty.
        QVERIFY(!e.isAccepted() || !w->acceptDrops());
    }
    QVERIFY(tiles().at(0)->isVisible());
    QVERIFY(line->text().isEmpty());
}

void tst_Gra::markupShownAsWritten()
{
    // Tags are taken as plain words. The answer splits into "<i>He</i>", "is", "<br>" and ".",
    // which is why four tiles are expected.
    write("tags.txt", "<b>Who</b> is he ? \r\n<i>He</i> is <br> . \r\n");
    open("tags.txt");
    const QList<int> order = tilesInSentenceOrder();
    QCOMPARE(order.size(), 4);
    QVERIFY(dropTile(order.at(0)));
    QVERIFY(dropTile(order.at(1)));
    QList<QLabel *> shown{child<QLabel>("Label1"), child<QLabel>("Sentence")};
    // The third tile in sentence order is the lone "<br>" word, which rich text would draw as a
    // line break instead of its characters.
    shown << tiles().at(order.at(2));
    for (QLabel *label : shown) {
        // Markup would be taken out of the text and draw narrower.
        QVERIFY2(label->sizeHint().width() >= label->fontMetrics().horizontalAdvance(label->text()),
                 qPrintable(label->text()));
    }
    // The line keeps the tags as literal text together with the words' trailing spaces.
    QCOMPARE(child<QLabel>("Sentence")->text(), QString("<i>He</i> is "));
}

void tst_Gra::tileDragsWhenMoved()
{
    open("lesson.txt");
    SentenceTile *tile = tiles().at(3);
    // The press alone must not start a drag.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), tile->mapToGlobal(QPointF(3, 3)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(tile, &press);
    QVERIFY(tile->findChildren<QDrag *>().isEmpty());
    // A move two pixels past the platform's start-drag distance must start one.
    const QPointF far(3 + QApplication::startDragDistance() + 2, 3);
    QMouseEvent move(QEvent::MouseMove, far, tile->mapToGlobal(far), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(tile, &move);
    // The drag is found as a child of the tile, so the tile creates its QDrag with itself as the
    // parent. tileOf reads tile number 3 back from the drag's mime data.
    const auto drags = tile->findChildren<QDrag *>();
    QCOMPARE(drags.size(), 1);
    QCOMPARE(SentenceTile::tileOf(drags.first()->mimeData()), 3);
    // Nothing a text field would take.
    QVERIFY(!drags.first()->mimeData()->hasText());
    // A drag that ends nowhere places nothing.
    QCOMPARE(child<QLabel>("Sentence")->text(), QString());
}

void tst_Gra::tapsPlaceTiles_data()
{
    QTest::addColumn<bool>("inOrder");
    QTest::newRow("in order") << true;
    QTest::newRow("full stop first") << false;
}

// A click that does not move places the tile at the end of the line.
void tst_Gra::tapsPlaceTiles()
{
    QFETCH(bool, inOrder);
    open("lesson.txt");
    const auto all = tiles();
    QList<int> order = tilesInSentenceOrder();
    // Index 4 of the sentence order of "He is a teacher ." is the full stop. Moving it to the
    // front makes the first tap a wrong word.
    if (!inOrder)
        order.move(4, 0);
    for (int j : order) {
        // A hidden tile ends the taps, since a tile that is no longer shown cannot be clicked.
        if (!all.at(j)->isVisible())
            break;
        // The click at (4, 4) does not move between press and release, so it places the tile
        // instead of starting a drag.
        QTest::mouseClick(all.at(j), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    }
    if (inOrder) {
        QCOMPARE(child<QLabel>("Sentence")->text(), QString("He is a teacher . "));
        QCOMPARE(child<QLabel>("Label4")->text(), QString("1"));
        QCOMPARE(child<QLabel>("Label5")->text(), QString("0"));
        // The line is closed: taps do nothing until the next question.
        click("Command15");
        QTest::mouseClick(all.at(0), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
        QVERIFY(all.at(0)->isVisible());
        QCOMPARE(child<QLabel>("Sentence")->text(), QString());
    } else {
        // In the out-of-order case, the taps leave no right answer and one wrong one.
        QCOMPARE(child<QLabel>("Label4")->text(), QString("0"));
        QCOMPARE(child<QLabel>("Label5")->text(), QString("1"));
    }
}

// The whole exercise from the keyboard: a file chosen with the arrows and
// Enter, the tiles walked with Tab and placed with Enter, the next question
// with Enter on its button.
void tst_Gra::keyboardOnly()
{
    m_gra = new Gra(m_main.data(), m_platform->services());
    m_gra->show();
    m_gra->activateWindow();
    // Focus and keyboard events depend on Gra being the active window, so the test waits for that
    // before checking that File1 holds focus.
    QVERIFY(QTest::qWaitForWindowActive(m_gra));
    auto *list = child<QListWidget>("File1");
    QCOMPARE(QApplication::focusWidget(), list);
    list->setCurrentItem(list->findItems("lesson.txt", Qt::MatchExactly).value(0));
    QTest::keyClick(list, Qt::Key_Return);
    QVERIFY(child<QWidget>("QuesPic")->isVisible());

    const QStringList words = m_gra->exercise().words();
    for (const QString &word : words) {
        // Tab until the focused tile carries the next word.
        for (int i = 0; i < 20; ++i) {
            auto *focused = qobject_cast<SentenceTile *>(QApplication::focusWidget());
            if (focused && focused->text() == word)
                break;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        auto *focused = qobject_cast<SentenceTile *>(QApplication::focusWidget());
        QVERIFY(focused && focused->text() == word);
        QTest::keyClick(focused, Qt::Key_Return);
    }
    QCOMPARE(child<QLabel>("Sentence")->text(), QString("He is a teacher . "));
    QCOMPARE(child<QLabel>("Label4")->text(), QString("1"));
    auto *next = child<QPushButton>("Command31");
    next->setFocus(Qt::TabFocusReason);
    // These values are queued for the deal of the next question that the Return on Command31
    // starts.
    m_platform->random.values << 0.0 << 0.1 << 0.3 << 0.5 << 0.7 << 0.9;
    QTest::keyClick(next, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(tiles().size(), 5);
    // After the new deal, focus is on one of the new tiles, so the keyboard walk can go on at
    // once.
    QVERIFY(qobject_cast<SentenceTile *>(QApplication::focusWidget()));
    QVERIFY(child<QLabel>("Sentence")->text().isEmpty());
}

// Six repeats make a question of about 61 characters ("Where " plus six "and when " plus "?").
// Fourteen make about 133. Both are over the 50 characters that the test requires.
void tst_Gra::longTextsFit_data()
{
    QTest::addColumn<int>("repeats");
    QTest::newRow("a little too long") << 6;
    QTest::newRow("far too long") << 14;
}

void tst_Gra::longTextsFit()
{
    QFETCH(int, repeats);
    write("long.txt", "Where " + QByteArray("and when ").repeated(repeats) + "? \r\nGo . \r\n");
    open("long.txt");
    auto *question = child<QLabel>("Label1");
    const QFontMetrics fm(question->font());
    const QString text = question->text();
    QVERIFY(text.size() > 50);
    // Whichever way Label1 lays the question out, it must fit. Wrapped text must fit the label's
    // height, and a single line must fit its width.
    if (question->wordWrap()) {
        const QRect needed = fm.boundingRect(question->contentsRect(), Qt::TextWordWrap | Qt::AlignCenter, text);
        QVERIFY(needed.height() <= question->contentsRect().height());
    } else {
        QVERIFY(fm.horizontalAdvance(text) <= question->contentsRect().width());
    }
}

void tst_Gra::openProblems_data()
{
    QTest::addColumn<QString>("file"); // empty: nothing selected
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("box");

    // An empty file column means nothing is selected. Only those rows show their message in Label1
    // without a message box.
    QTest::newRow("nothing selected") << "" << QByteArray() << true << "Choose a sentence file, then press Open."
                                      << false;
    QTest::newRow("nothing selected, Arabic") << "" << QByteArray() << false
                                              << QString::fromUtf8("اختر ملف جمل لتبدأ.") << false;
    // For "file gone", an "x" file is written so it can be listed and selected, then deleted
    // before Open is pressed.
    QTest::newRow("file gone") << "gone.txt" << QByteArray() << true << "This sentence file cannot be read." << true;
    QTest::newRow("file gone, Arabic") << "gone.txt" << QByteArray() << false
                                       << QString::fromUtf8("لا يمكن قراءة ملف الجمل هذا.") << true;
    QTest::newRow("no pairs") << "title.txt" << QByteArray("Title\r\nWords\r\n") << true
                              << "This file holds no questions with their answers." << true;
    QTest::newRow("no pairs, Arabic") << "title.txt" << QByteArray("Title\r\nWords\r\n") << false
                                      << QString::fromUtf8("لا يحوي هذا الملف أسئلة مع أجوبتها.") << true;
    // The length 16 is given so that the embedded NUL bytes are kept. Without it, QByteArray would
    // stop at the first NUL.
    QTest::newRow("binary") << "picture.txt" << QByteArray("GIF89a\0\0\x01 x y\r\n", 16) << true
                            << "This file is not a text file of sentences." << true;
    QTest::newRow("binary, Arabic") << "picture.txt" << QByteArray("GIF89a\0\0\x01 x y\r\n", 16) << false
                                    << QString::fromUtf8("هذا الملف ليس ملفا نصيا للجمل.") << true;
    // (maxFileSize / 3 + 1) copies of the 3-byte "ab " total at least maxFileSize + 1 bytes,
    // because integer division loses at most 2. The file is therefore over the limit even before
    // the "Q ?" line is added.
    const QByteArray big = "Q ?\r\n" + QByteArray("ab ").repeated(int(SentenceExercise::maxFileSize / 3) + 1);
    QTest::newRow("too large") << "big.txt" << big << true << "This file is too large to be a sentence file." << true;
    QTest::newRow("too large, Arabic") << "big.txt" << big << false
                                       << QString::fromUtf8("هذا الملف أكبر من أن يكون ملف جمل.") << true;
}

void tst_Gra::openProblems()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, english);
    QFETCH(QString, message);
    QFETCH(bool, box);

    if (!file.isEmpty())
        write(file, bytes.isEmpty() ? QByteArray("x") : bytes);
    // The language object lives on the stack, so Gra must be deleted before this function returns.
    FixedLanguage language(english);
    m_gra = new Gra(m_main.data(), m_platform->services(), &language);
    m_gra->show();
    if (!file.isEmpty()) {
        auto *list = child<QListWidget>("File1");
        list->setCurrentItem(list->findItems(file, Qt::MatchExactly).value(0));
        if (bytes.isEmpty())
            QVERIFY(QFile::remove(m_dir->filePath(file)));
    }
    click("OpenFile");
    QCOMPARE(child<QLabel>("Label1")->text(), message);
    // Errors other than "nothing selected" also raise one OK-only message box with the same text
    // as Label1.
    if (box) {
        QCOMPARE(m_platform->messages.calls.size(), 1);
        QCOMPARE(m_platform->messages.calls.first().text, message);
        QCOMPARE(m_platform->messages.calls.first().buttonSet, int(MessageBoxes::OkOnly));
    } else {
        QVERIFY(m_platform->messages.calls.isEmpty());
    }
    QVERIFY(tiles().isEmpty());
    QVERIFY(!child<QLabel>("Sentence")->acceptDrops());
    // Still usable: the other buttons do no harm and a good file opens.
    click("Command31");
    click("Command15");
    click("Command34");
    click("Command1");
    QVERIFY(child<QWidget>("OpenFilePic")->isVisible());
    open("lesson.txt");
    QCOMPARE(child<QLabel>("Label1")->text(), QString("What is he ?"));
    delete m_gra; // before the language it was given
}

void tst_Gra::longAnswersReported_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("message");
    // The count at the end is the number of answers left out, here one.
    QTest::newRow("English") << true
                             << QString("Answers left out for having more than %1 words, too many to show: 1.")
                                    .arg(SentenceExercise::maxAnswerWords);
    QTest::newRow("Arabic") << false
                            << QString::fromUtf8("أجوبة تُركت لأن في كل منها أكثر من %1 كلمة، وهذا أكثر مما يُعرض: 1.")
                                   .arg(SentenceExercise::maxAnswerWords);
}

// A file with one answer too long for the tray: the rest is asked, and the
// message says what was left out.
void tst_Gra::longAnswersReported()
{
    QFETCH(bool, english);
    QFETCH(QString, message);
    // The first answer has maxAnswerWords + 1 words, one more than allowed. It is skipped, and the
    // second pair becomes the first question asked.
    write("mixed.txt", "Long one ?\r\n" + QByteArray("w ").repeated(SentenceExercise::maxAnswerWords + 1)
                           + "\r\nWhat is he ?\r\nHe is a teacher .\r\n");
    FixedLanguage language(english);
    m_gra = new Gra(m_main.data(), m_platform->services(), &language);
    m_gra->show();
    open("mixed.txt");
    QCOMPARE(m_platform->messages.calls.size(), 1);
    QCOMPARE(m_platform->messages.calls.first().text, message);
    QCOMPARE(child<QLabel>("Label1")->text(), QString("What is he ?"));
    QCOMPARE(tiles().size(), 5);
    delete m_gra;
}

// Closing the panel before a file was opened leaves the page with its
// button that brings the panel back, and the panel lists new files.
void tst_Gra::panelClosedBeforeAnyFile()
{
    // Built without a language, Gra shows the Arabic "choose a file" message when its panel is
    // closed with nothing opened.
    m_gra = new Gra(m_main.data(), m_platform->services());
    m_gra->show();
    auto *image4 = child<QLabel>("Image4");
    // Image4 acts as the panel's close box.
    QTest::mouseClick(image4, Qt::LeftButton, Qt::NoModifier, image4->rect().center());
    QVERIFY(!child<QWidget>("OpenFilePic")->isVisible());
    QVERIFY(child<QWidget>("QuesPic")->isVisible());
    QVERIFY(child<QPushButton>("Command1")->isVisible());
    QCOMPARE(child<QLabel>("Label1")->text(), QString::fromUtf8("اختر ملف جمل لتبدأ."));
    QVERIFY(tiles().isEmpty());
    // The file is written after Gra lists the folder. Command1 must list it again for later.txt to
    // be found.
    write("later.txt", "Where is it ?\r\nIt is here .\r\n");
    click("Command1");
    QVERIFY(child<QWidget>("OpenFilePic")->isVisible());
    open("later.txt");
    QCOMPARE(child<QLabel>("Label1")->text(), QString("Where is it ?"));
}

void tst_Gra::usualPlaces_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("home");
    QTest::newRow("English") << true << "Sentence files";
    QTest::newRow("Arabic") << false << QString::fromUtf8("ملفات الجمل");
}

// The panel lists the program's sentence files, the samples that come with
// it and the user's own folder, which is made when it is missing.
void tst_Gra::usualPlaces()
{
    QFETCH(bool, english);
    QFETCH(QString, home);
    // Samples are read from data/samples under the program folder.
    QVERIFY(QDir(m_dir->path()).mkpath("data/samples"));
    write("data/samples/sample.txt", "Who is she ?\r\nShe is my sister .\r\n");
    const QString mine = m_dir->filePath("Documents/Zelm sentences");
    // Only Documents is created here. Gra itself must make the "Zelm sentences" folder, through
    // the fake platform's files service and on disk.
    QVERIFY(QDir(m_dir->path()).mkpath("Documents"));
    m_platform->userFolder.folder = mine;
    FixedLanguage language(english);
    m_gra = new Gra(m_main.data(), m_platform->services(), &language);
    m_gra->show();
    QVERIFY(m_platform->files.madeFolders.contains(mine));
    QVERIFY(QDir(mine).exists());
    QCOMPARE(child<QPushButton>("Home")->text(), home);
    // The folder list starts in the user's folder.
    QCOMPARE(m_gra->folderList().path(), mine);

    write("Documents/Zelm sentences/mine.txt", "Where do you live ?\r\nI live in Irbid .\r\n");
    // Command1 lists again, so mine.txt, written after construction, appears.
    click("Command1");
    QStringList listed;
    // Entries come grouped by place, in this order: the program folder, then the samples, then the
    // user's folder.
    for (const Gra::Entry &entry : m_gra->entries())
        listed << QDir(m_dir->path()).relativeFilePath(entry.folder) + ": " + entry.name;
    QCOMPARE(listed, (QStringList{".: Another.TXT", ".: lesson.txt", "data/samples: sample.txt",
                                  "Documents/Zelm sentences: mine.txt"}));
    open("mine.txt");
    QCOMPARE(child<QLabel>("Label1")->text(), QString("Where do you live ?"));
    click("Command1");
    open("sample.txt");
    QCOMPARE(child<QLabel>("Label1")->text(), QString("Who is she ?"));
    delete m_gra;
}

// Any other folder is reached with the drive and folder lists; the button
// below them brings the usual places back.
void tst_Gra::browseToAnotherFolder()
{
    QVERIFY(QDir(m_dir->path()).mkpath("usb/grade 5"));
    write("usb/grade 5/unit1.txt", "What time is it ?\r\nIt is ten o'clock .\r\n");
    write("usb/grade 5/list.zelm", "x*y\r\n");
    m_gra = new Gra(m_main.data(), m_platform->services());
    m_gra->show();
    // setPath returns false when the folder cannot be shown. The test fails at that point instead
    // of searching an empty list.
    QVERIFY(m_gra->folderList().setPath(m_dir->filePath("usb")));
    auto *folders = child<QListWidget>("Dir1");
    // Dir1 items are matched on how their text ends, since an item's text may carry more than the
    // folder name.
    const auto found = folders->findItems("grade 5", Qt::MatchEndsWith);
    QCOMPARE(found.size(), 1);
    const QPoint at = folders->visualItemRect(found.first()).center();
    QTest::mouseClick(folders->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(folders->viewport(), Qt::LeftButton, {}, at);
    auto *files = child<QListWidget>("File1");
    // Only unit1.txt is listed. list.zelm in the same folder is left out.
    QCOMPARE(files->count(), 1);
    QCOMPARE(files->item(0)->text(), QString("unit1.txt"));
    open("unit1.txt");
    QCOMPARE(child<QLabel>("Label1")->text(), QString("What time is it ?"));

    // Reopening the panel keeps the browsed folder, with its one file. Home returns to the usual
    // places, which here are the program folder's two files.
    click("Command1");
    QCOMPARE(files->count(), 1);
    click("Home");
    QCOMPARE(files->count(), 2);
    QCOMPARE(files->item(1)->text(), QString("lesson.txt"));
}

void tst_Gra::panelAgainKeepsCounts()
{
    open("lesson.txt");
    // The last word in sentence order is the full stop, so this single drop counts one wrong
    // answer.
    QVERIFY(dropTile(tilesInSentenceOrder().last()));
    click("Command1");
    QVERIFY(child<QWidget>("OpenFilePic")->isVisible());
    // While the panel is open again, the question page behind it keeps the current question.
    QCOMPARE(child<QLabel>("Label1")->text(), QString("What is he ?"));
    open("Another.TXT");
    QCOMPARE(child<QLabel>("Label1")->text(), QString("Who are you ?"));
    // Opening another file keeps the wrong count of 1 from the first one.
    QCOMPARE(child<QLabel>("Label5")->text(), QString("1"));

    // Its close box hides the panel.
    click("Command1");
    auto *box = child<QLabel>("Image4");
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
    QVERIFY(!child<QWidget>("OpenFilePic")->isVisible());
}

void tst_Gra::closeHotSpot()
{
    m_gra = new Gra(m_main.data(), m_platform->services());
    m_gra->show();
    auto *hotSpot = child<QLabel>("Image2");
    // Image2 has no picture until it is pressed. While pressed, it shows the same picture as
    // Image3.
    QVERIFY(hotSpot->pixmap().isNull());
    QTest::mousePress(hotSpot, Qt::LeftButton, Qt::NoModifier, hotSpot->rect().center());
    QCOMPARE(hotSpot->pixmap().toImage(), child<QLabel>("Image3")->pixmap().toImage());
    // Released outside: the pressed look stays and so does the window.
    QTest::mouseRelease(hotSpot, Qt::LeftButton, Qt::NoModifier, QPoint(-40, 5));
    QVERIFY(m_gra->isVisible());
    QVERIFY(!m_main->isEnabled());

    QTest::mouseClick(hotSpot, Qt::LeftButton, Qt::NoModifier, hotSpot->rect().center());
    // A full click on the hot spot re-enables the main window. Gra is then destroyed at the next
    // deferred delete, which nulls the QPointer.
    QVERIFY(m_main->isEnabled());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m_gra.isNull());
}

void tst_Gra::closingAnyWayEnablesMain()
{
    m_gra = new Gra(m_main.data(), m_platform->services());
    m_gra->show();
    QVERIFY(!m_main->isEnabled());
    // close() alone must re-enable the main window, whichever way Gra is closed.
    m_gra->close();
    QVERIFY(m_main->isEnabled());
}

void tst_Gra::closesWithMainWindow()
{
    m_gra = new Gra(m_main.data(), m_platform->services());
    m_gra->show();
    // Destroying the main window hides Gra. Gra is gone after the posted deferred deletions run.
    m_main.reset();
    QVERIFY(!m_gra->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m_gra.isNull());
}

void tst_Gra::draggingWindowAndPanel_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<Qt::MouseButtons>("held");
    QTest::addColumn<bool>("moves");
    // Pressing the "title" widget moves the whole Gra window, while pressing the panel moves only
    // the panel. Only a move with the left button alone held drags. Right alone, or left and right
    // together, leave the position unchanged.
    QTest::newRow("window, left button") << "title" << Qt::MouseButtons(Qt::LeftButton) << true;
    QTest::newRow("window, right button") << "title" << Qt::MouseButtons(Qt::RightButton) << false;
    QTest::newRow("window, two buttons") << "title" << (Qt::LeftButton | Qt::RightButton) << false;
    QTest::newRow("panel, left button") << "OpenFilePic" << Qt::MouseButtons(Qt::LeftButton) << true;
    QTest::newRow("panel, right button") << "OpenFilePic" << Qt::MouseButtons(Qt::RightButton) << false;
}

void tst_Gra::draggingWindowAndPanel()
{
    QFETCH(QString, element);
    QFETCH(Qt::MouseButtons, held);
    QFETCH(bool, moves);

    m_gra = new Gra(m_main.data(), m_platform->services());
    m_gra->show();
    QWidget *w = m_gra->findChild<QWidget *>(element);
    QWidget *moved = element == "title" ? m_gra.data() : w;
    const QPoint before = moved->pos();

    // The press is always made with the left button. Only the buttons held during the move change
    // between rows, and a move from (200, 10) to (230, 25) shifts by exactly (30, 15).
    const QPointF from(200, 10), to(230, 25);
    QMouseEvent press(QEvent::MouseButtonPress, from, w->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QMouseEvent move(QEvent::MouseMove, to, w->mapToGlobal(to), Qt::NoButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
    QCOMPARE(moved->pos(), moves ? before + QPoint(30, 15) : before);
}

void tst_Gra::panelStaysWithinReach_data()
{
    QTest::addColumn<QPointF>("to");
    // The panel is dragged far past each corner of Gra.
    QTest::newRow("far right and down") << QPointF(5000, 5000);
    QTest::newRow("far left and up") << QPointF(-5000, -5000);
}

void tst_Gra::panelStaysWithinReach()
{
    QFETCH(QPointF, to);
    m_gra = new Gra(m_main.data(), m_platform->services());
    m_gra->show();
    auto *panel = child<QWidget>("OpenFilePic");
    const QPointF from(200, 10);
    QMouseEvent press(QEvent::MouseButtonPress, from, panel->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(panel, &press);
    QMouseEvent move(QEvent::MouseMove, to, panel->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(panel, &move);
    // Its title band can still be pressed to bring it back.
    const QRect band(panel->x(), panel->y(), panel->width(), Twips::px(450));
    const QRect inReach = band.intersected(m_gra->rect());
    QVERIFY(inReach.width() >= 30);
    QVERIFY(inReach.height() >= 20);
}

// QTEST_MAIN creates the application object, because this test uses widgets, and runs every slot
// of tst_Gra.
QTEST_MAIN(tst_Gra)
#include "tst_gra.moc"
