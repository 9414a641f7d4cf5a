// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the match game on a form the size of the main window and saves
// pictures of a few moments of a timed game: match_shot <output folder>.
#include "match/matchgame.h"
#include "match/matchview.h"
#include "match/pairsource.h"
#include "platform/fakes/fakeplatform.h"
#include "platform/interfacelanguage.h"

#include <QApplication>
#include <QPainter>
#include <QSvgRenderer>
#include <QWidget>

namespace {
// Paints the background picture over the whole widget, so the game is drawn on the same backdrop
// as in the main window.
class Form : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        QSvgRenderer(QStringLiteral(":/pictures/background.svg")).render(&p, rect());
    }
};
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The first argument names the output folder, with /tmp used when it is absent; a second
    // argument "en" selects the English interface.
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp");

    FakePlatform platform;
    // Points the fake platform's program folder at the parent of the ZELM_RUNTIME_DATA folder.
    platform.programFolder.folder = QStringLiteral(ZELM_RUNTIME_DATA "/..");
    // The fixed seed makes every run deal the same order, so the pictures come out the same from
    // run to run.
    SystemRandom random(7);
    Services services = platform.services();
    services.random = &random;
    const bool english = argc > 2 && QString::fromLocal8Bit(argv[2]) == QLatin1String("en");
    FixedLanguage language(english);
    SimplePairSource pairs;
    pairs.lines = {QStringLiteral("cat * قطة"), QStringLiteral("dog * كلب"), QStringLiteral("sun * شمس"),
                   QStringLiteral("moon * قمر"),
                   // A word far too long for a tile still shows whole.
                   QStringLiteral("internationalisationwithoutanyspaceatallinit * تدويلبلامسافاتعلىالإطلاقفيهاطويلةجدا"),
                   QStringLiteral("tree * شجرة"), QStringLiteral("book * كتاب"),
                   QStringLiteral("door * باب"), QStringLiteral("milk * حليب"),
                   QStringLiteral("swimming pool * حمام السباحة"), QStringLiteral("bird * طائر")};
    // The count must match the lines given.
    pairs.count = pairs.lines.size();
    pairs.duration = 0;
    pairs.subjectField = QStringLiteral("English");

    Form form;
    form.resize(933, 703);
    MatchGame game(services, language, pairs);
    MatchView view(&form, game, services, language);
    if (english) {
        // The window's language routine gives the game bar these captions.
        view.setLabel7Caption(7, QStringLiteral("Uncover Words"));
        view.setLabel7Caption(8, QStringLiteral("Do not Cover Words"));
        view.setLabel7Caption(9, QStringLiteral("Challange"));
    }
    form.show();
    game.setStartButtonShown(true);
    app.processEvents();
    form.grab().save(out + QStringLiteral("/match_start.png"));

    game.Command14_Click();
    // Six ticks of Timer3_Timer pass before the first words are uncovered.
    for (int t = 0; t < 6; ++t)
        game.Timer3_Timer();
    // Uncover two words: the first of a try, then a wrong second.
    auto placeOf = [&](const QString &w) {
        for (int i = 0; i < game.placeCount(); ++i)
            if (game.place(i).present && game.place(i).text.trimmed() == w)
                return i;
        return -1;
    };
    const QStringList words = game.List2();
    // Place 1 is used if "swimming pool" is not on the board.
    game.Command4_Click(placeOf(QStringLiteral("swimming pool")) >= 0 ? placeOf(QStringLiteral("swimming pool")) : 1);
    // The last entry of List1 is looked up on the board as the wrong second word; place 2 stands
    // in if it is not found.
    const int wrong = placeOf(game.List1().at(game.List1().size() - 1).trimmed());
    game.Command4_Click(wrong >= 0 ? wrong : 2);
    app.processEvents();
    form.grab().save(out + QStringLiteral("/match_dealt.png"));

    game.Image13_Click(0);
    // The stopped picture is taken with Frame2 shown, and the frame is hidden again before play
    // goes on.
    view.showFrame2(true);
    app.processEvents();
    form.grab().save(out + QStringLiteral("/match_stopped.png"));
    view.hideFrame2();

    // Play to the win, pair by pair.
    auto playToTheWin = [&] {
        for (int guard = 0; guard < 40 && game.CorrectL() < game.pairsDealt(); ++guard) {
            int a = -1;
            for (int i = 0; i < game.placeCount() && a < 0; ++i)
                if (game.place(i).present)
                    a = i;
            const int at = int(game.List1().indexOf(game.place(a).text));
            // When the text is not in List1, it is looked up in List2 and its partner is taken
            // from List1.
            const QString other = at >= 0 ? game.List2().at(at) : game.List1().at(game.List2().indexOf(game.place(a).text));
            int b = -1;
            // If several present places hold the partner's text, the last one found is used.
            for (int i = 0; i < game.placeCount(); ++i)
                if (i != a && game.place(i).present && game.place(i).text == other)
                    b = i;
            game.place(a).coverShown ? game.Command4_Click(a) : game.Command2_Click(a);
            game.place(b).coverShown ? game.Command4_Click(b) : game.Command2_Click(b);
        }
        game.Timer2_Timer();
    };
    playToTheWin();
    app.processEvents();
    form.grab().save(out + QStringLiteral("/match_won.png"));

    // A second game without a wrong try earns a portfolio entry.
    game.Command14_Click();
    game.Label7_Click(7);
    game.Timer3_Timer();
    app.processEvents();
    form.grab().save(out + QStringLiteral("/match_preview.png"));
    game.Image13_Click(1);
    game.Picture5_Click();
    for (int t = 0; t < 12; ++t)
        game.Timer3_Timer();
    app.processEvents();
    form.grab().save(out + QStringLiteral("/match_second.png"));
    playToTheWin();
    view.showFrame2(false);
    app.processEvents();
    form.grab().save(out + QStringLiteral("/match_portfolio.png"));
    return 0;
}
