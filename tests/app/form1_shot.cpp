// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Saves screenshots of the main window in both languages: about, options,
// editor, browser, a dealt board, the records panel, a won game, the
// spelling and sentence windows and a message box.
// Run on a real X server: form1_shot <folder>; QT_SCALE_FACTOR shows a zoom.
#include "app/form1.h"

#include "browser/openfile.h"
#include "browser/openfilemodel.h"
#include "lists/editorpanel.h"
#include "lists/pairlistdocument.h"
#include "match/matchgame.h"
#include "match/matchview.h"
#include "platform/fakes/fakeplatform.h"
#include "platform/qtmessageboxes.h"
#include "platform/textlines.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace {
// The folder every picture is saved into: the first argument when given, otherwise /tmp.
QString out;

// Waits 400 ms for the windows to paint, then grabs the whole primary screen through window id 0
// rather than one widget, so separate windows and message boxes are pictured too; the file is
// out/name.png.
void shot(const QString &name)
{
    QTest::qWait(400);
    QGuiApplication::primaryScreen()->grabWindow(0).save(out + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Ten "word * meaning" lines; the word "swimming pool" holds a space, which becomes a tile of its
// own in the spelling window.
const QStringList pairs{QStringLiteral("apple * تفاحة"),  QStringLiteral("banana * موز"),  QStringLiteral("grape * عنب"),
                        QStringLiteral("lemon * ليمون"),  QStringLiteral("orange * برتقال"), QStringLiteral("peach * خوخ"),
                        QStringLiteral("cherry * كرز"),  QStringLiteral("melon * شمام"),   QStringLiteral("swimming pool * مسبح"),
                        QStringLiteral("fig * تين")};
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp");
    QDir().mkpath(out);
    // The folder and both lists in it are removed when dir goes out of scope as main returns.
    QTemporaryDir dir;
    {
        // Four starless header lines (name, subject, year and the duration digit 2) precede the
        // pairs, the layout SpellingList::readPairs skips as a header.
        QFile f(dir.filePath(QStringLiteral("fruit.zelm")));
        f.open(QIODevice::WriteOnly);
        f.write(TextLines::join(QStringList{QStringLiteral("Fruit words"), QStringLiteral("English"), QStringLiteral("2014"), QStringLiteral("2")} + pairs));
        // animals.zelm stays empty. Leaving the block destroys both QFile objects, which closes
        // them, so the bytes are on disk before the browser opens the folder.
        QFile g(dir.filePath(QStringLiteral("animals.zelm")));
        g.open(QIODevice::WriteOnly);
    }

    // Each pass builds its own fake platform, model and window, Arabic first and then English
    // after the language button, so the file names differ only by their _ar or _en suffix.
    for (const bool english : {false, true}) {
        const QString lang = english ? QStringLiteral("_en") : QStringLiteral("_ar");
        FakePlatform platform;
        // The same fallback value for the fake random source in both passes.
        platform.random.fallback = 0.37;
        Form1Model model(platform.services());
        Form1 form(model, platform.services());
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            return 1;
        if (english)
            form.lang->click();
        shot(QStringLiteral("1_about") + lang);

        // Entry 5 of the menu opens the options panel; entry 1 below opens the editor and entry 0
        // the browser.
        form.Label7_MouseMove(5);
        form.Label7_Click(5);
        shot(QStringLiteral("2_options") + lang);

        form.Label7_Click(1);
        EditorPanel &editor = form.editorPanel();
        editor.FileInfo[0]->setText(QStringLiteral("Fruit words"));
        editor.FileInfo[1]->setText(QStringLiteral("English"));
        editor.FileInfo[2]->setText(QStringLiteral("2014"));
        for (int i = 0; i < 5; ++i)
            form.document().appendPair(pairs.at(i));
        editor.Text1->setText(QStringLiteral("peach"));
        editor.Text2->setFocus();
        // The meaning arrives as committed input-method text, the way a keyboard input method
        // delivers Arabic, rather than through setText.
        QInputMethodEvent typed;
        typed.setCommitString(QStringLiteral("خوخ"));
        QCoreApplication::sendEvent(editor.Text2, &typed);
        shot(QStringLiteral("3_editor") + lang);

        form.Label7_Click(0);
        form.browser()->model().openFolder(dir.path());
        form.browser()->model().clickFile(1);
        shot(QStringLiteral("4_browser") + lang);
        form.browser()->model().confirm();
        QTest::qWait(50);

        form.optionsPanel();
        form.Command16->click();
        QTest::mouseClick(form.matchView().startButton(), Qt::LeftButton);
        MatchGame &game = form.game();
        for (int i = 0; i < 6; ++i)
            game.Timer3_Timer();
        // One wrong pair shown, its words uncovered.
        int a = 0, b = 1;
        game.Command4_Click(a);
        game.Command4_Click(b);
        shot(QStringLiteral("5_board") + lang);

        form.Label7_Click(3);
        shot(QStringLiteral("6_mistakes") + lang);
        form.matchView().hideFrame2();

        game.Image13_Click(0);
        shot(QStringLiteral("7_stopped") + lang);

        // Play the rest to the win.
        game.flipBackStep();
        // Pairs the first present place with each other present place until the count of correct
        // pairs grows, flipping each failed try back; the guard ends the loop after 100 tries even
        // if the game never reaches pairsDealt.
        for (int guard = 0; guard < 100 && game.CorrectL() < game.pairsDealt(); ++guard) {
            int first = -1;
            for (int i = 0; i < game.placeCount() && first < 0; ++i)
                if (game.place(i).present)
                    first = i;
            for (int j = 0; j < game.placeCount(); ++j) {
                if (j == first || !game.place(j).present)
                    continue;
                const int before = int(game.CorrectL());
                game.Command4_Click(first);
                game.Command2_Click(first);
                game.Command4_Click(j);
                game.Command2_Click(j);
                if (int(game.CorrectL()) > before)
                    break;
                game.flipBackStep();
            }
        }
        game.Timer2_Timer();
        shot(QStringLiteral("8_won") + lang);

        form.Command26_Click();
        // Command26 opens the spelling window. It is then found among the top-level widgets by
        // class name and deleted, so the sentences window is pictured without it.
        shot(QStringLiteral("9_spelling") + lang);
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != &form && w->isVisible() && w->inherits("Spelling"))
                delete w;
        // The short waits let deferred events from the deleted window run before the next step.
        QTest::qWait(50);
        form.Command24_Click();
        shot(QStringLiteral("10_sentences") + lang);
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != &form && w->isVisible() && w->inherits("Gra"))
                delete w;
        QTest::qWait(50);

        // A real message box, pictured while it waits for its answer.
        QtMessageBoxes boxes(QStringLiteral("Zelm"));
        // show() waits for an answer, so this zero-delay timer fires inside its loop: it takes the
        // picture and closes the active modal widget, which lets show() return.
        QTimer::singleShot(0, [lang] {
            shot(QStringLiteral("11_message") + lang);
            if (QWidget *box = QApplication::activeModalWidget())
                box->close();
        });
        boxes.show(english ? QStringLiteral("Write the word and its meaning first.")
                           : QStringLiteral("اكتب الكلمة ومعناها أولاً."),
                   QStringLiteral("Zelm"), 0);
    }
    return 0;
}
