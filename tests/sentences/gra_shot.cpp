// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Opens the sentence window on real sentence files and rebuilds a sentence by
// dragging its tiles, saving pictures of each step:
//   xvfb-run -a -s "-screen 0 1280x1024x24" ./gra_shot /tmp/out
#include "sentences/gra.h"
#include "sentences/sentencetile.h"

#include "platform/fakes/fakeplatform.h"
#include "platform/random.h"
#include "platform/twips.h"
#include "platform/windowkeepontop.h"

#include <QApplication>
#include <QDrag>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {
// Writes the text as UTF-8; if the file cannot be opened nothing is written and nothing is
// reported.
void write(const QTemporaryDir &dir, const QString &name, const QString &text)
{
    QFile f(dir.filePath(name));
    if (f.open(QIODevice::WriteOnly))
        f.write(text.toUtf8());
}

void save(QWidget *w, const QString &folder, const QString &name)
{
    const QString path = QDir(folder).filePath(name);
    // Saves the widget's current painting under folder/name and logs the path.
    w->grab().save(path);
    qInfo("saved %s", qPrintable(path));
}

// Drags one tile onto the sentence line with the mouse: the press starts the
// drag, and the pointer moves and is released over the line.
void dragTile(Gra *gra, SentenceTile *tile, QLabel *line)
{
    QWindow *window = gra->windowHandle();
    const QPoint start = tile->mapTo(gra, tile->rect().center());
    const QPoint end = line->mapTo(gra, line->rect().center());
    // The press starts a drag whose QDrag::exec runs its own event loop and does not return until
    // the drop, so the moves and the release are queued with timers to run inside that loop before
    // the press is even sent.
    QTimer::singleShot(0, gra, [=] {
        QTest::mouseMove(window, start + QPoint(8, 0));
        QTest::mouseMove(window, (start + end) / 2);
        QTest::mouseMove(window, end);
        // The release waits for the next turn of the loop, after the moves have been handled, and
        // comes with one more small move over the line.
        QTimer::singleShot(0, gra, [=] {
            QTest::mouseMove(window, end + QPoint(1, 0));
            QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, end + QPoint(1, 0));
        });
    });
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, start);
}
}

// Writes four sentence files to a temporary folder, points the fake platform's program folder at
// it with real random and keep-on-top services, and shows the sentence window in a frameless host
// sized in twips. It answers one sentence by dragging and then opens three more files, saving a
// picture at each step; it exits 0 when rightCount is exactly 1, 1 otherwise, and 2 if the window
// never appears.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath();

    QTemporaryDir dir;
    // Lines end in CRLF, and punctuation stands apart from the words with a space before it.
    write(dir, "unit1.txt",
          "Unit1\r\n\r\nWhat is he ? \r\nHe is a teacher . \r\nWhere do you live ? \r\nI live in a small town . \r\n");
    write(dir, QString::fromUtf8("الدرس الثاني.txt"),
          QString::fromUtf8("ما عمل أبيك؟ \r\nMy father is a doctor . \r\n"));
    write(dir, "questions.TXT",
          "Which of the children in the garden behind the old school was playing football with his brothers yesterday afternoon ? \r\n"
          "The tall boy with the red shirt and the blue cap was playing football with his three brothers in the garden . \r\n");

    // The counting run is repeated six times, giving 60 words before the full stop.
    write(dir, "crowded.txt", "Count them ? \r\n" + QString("one two three four five six seven eight nine ten ").repeated(6) + ". \r\n");

    FakePlatform fakes;
    fakes.programFolder.folder = dir.path();
    SystemRandom random;
    WindowKeepOnTop keepOnTop;
    Services services = fakes.services();
    services.random = &random;
    services.keepOnTop = &keepOnTop;

    QWidget main(nullptr, Qt::FramelessWindowHint);
    main.setGeometry(40, 20, Twips::px(13995), Twips::px(10545));
    main.show();

    auto *gra = new Gra(&main, services);
    gra->show();
    if (!QTest::qWaitForWindowExposed(gra))
        return 2;
    save(gra, out, "sentences_panel.png");

    auto *list = gra->findChild<QListWidget *>("File1");
    list->setCurrentRow(list->count() - 1);
    gra->findChild<QPushButton *>("OpenFile")->click();
    save(gra, out, "sentences_question.png");

    auto *line = gra->findChild<QLabel *>("Sentence");
    const QStringList words = gra->exercise().words();
    QList<SentenceTile *> tiles = gra->findChildren<SentenceTile *>();
    // Words are taken in the answer's order, each dragged from the first visible tile showing that
    // text.
    for (const QString &w : words) {
        for (SentenceTile *t : tiles) {
            if (t->isVisible() && t->text() == w) {
                dragTile(gra, t, line);
                break;
            }
        }
        // A picture after the second word is placed.
        if (w == words.at(1))
            save(gra, out, "sentences_midway.png");
    }
    qInfo("line \"%s\", right %d, wrong %d", qPrintable(gra->exercise().sentenceLine()),
          gra->exercise().rightCount(), gra->exercise().wrongCount());
    save(gra, out, "sentences_right.png");

    // Another file, over the answered question.
    gra->findChild<QPushButton *>("Command1")->click();
    list->setCurrentItem(list->findItems("unit1.txt", Qt::MatchExactly).value(0));
    save(gra, out, "sentences_panel_again.png");
    gra->findChild<QPushButton *>("OpenFile")->click();
    save(gra, out, "sentences_english.png");

    // A long question and an answer longer than the tray.
    gra->findChild<QPushButton *>("Command1")->click();
    list->setCurrentItem(list->findItems("questions.TXT", Qt::MatchExactly).value(0));
    gra->findChild<QPushButton *>("OpenFile")->click();
    save(gra, out, "sentences_long.png");

    // More words than the tray holds at any readable size.
    gra->findChild<QPushButton *>("Command1")->click();
    list->setCurrentItem(list->findItems("crowded.txt", Qt::MatchExactly).value(0));
    gra->findChild<QPushButton *>("OpenFile")->click();
    save(gra, out, "sentences_crowded.png");
    // Only the first question was answered, so one right answer means the drags worked.
    return gra->exercise().rightCount() == 1 ? 0 : 1;
}
