// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/shell.h"

#include "lists/pairlistdocument.h"
#include "lists/pairlisteditor.h"
#include "match/matchgame.h"
#include "match/pairsource.h"
#include "platform/fakes/fakeplatform.h"
#include "platform/interfacelanguage.h"
#include "tests/lists/fakeeditorhost.h"

#include <QSignalSpy>
#include <QTest>

namespace {
class FakeShellHost : public ShellHost
{
public:
    // Each host call is kept by name, so a test can compare the exact order of browser and quit
    // requests.
    void showBrowser(bool saveBanner) override { calls << (saveBanner ? "browserForSaving" : "browser"); }
    void quit() override { calls << "quit"; }
    QStringList calls;
};

// The interface language is the switch's, as in the main window.
struct ShellLanguage : InterfaceLanguage
{
    // Reports Arabic while no shell is attached.
    bool isEnglish() const override { return shell && shell->isEnglish(); }
    const Shell *shell = nullptr;
};

// Members are built in declaration order. The game and the editor take the language before the
// shell exists, and the shell comes last because it needs the game, the editor and the host. The
// constructor body then links the language to the finished shell.
struct Fixture
{
    Fixture() { language.shell = &shell; }
    FakePlatform platform;
    ShellLanguage language;
    SimplePairSource pairs;
    MatchGame game{platform.services(), language, pairs};
    PairListDocument document;
    FakeEditorHost editorHost;
    PairListEditor editor{document, editorHost, platform.services(), language};
    FakeShellHost host;
    Shell shell{game, editor, host};
};
}

class tst_Shell : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void startsInArabic();
    void languageSwitch();
    void commands_data();
    void commands();
    void disabledWindowTakesNoCommand_data();
    void disabledWindowTakesNoCommand();
    void coverPictures();
    void panelsLeaveNoFrozenPreview();
    void dragging_data();
    void dragging();
};

void tst_Shell::startsInArabic()
{
    Fixture f;
    // On start-up the shell is in Arabic, shows the about panel, keeps options hidden, and uses
    // cover picture index 1.
    f.shell.startUp();
    QVERIFY(!f.shell.isEnglish());
    QCOMPARE(f.shell.switchCaption(), QStringLiteral(" En "));
    QCOMPARE(f.shell.labelCaptions().at(0), QStringLiteral("فتح ملف"));
    QCOMPARE(f.game.infoText(), QStringLiteral("مرحبا"));
    QVERIFY(f.shell.aboutShown());
    QVERIFY(!f.shell.optionsShown());
    QCOMPARE(f.shell.coverPictureIndex(), 1.0f);
}

void tst_Shell::languageSwitch()
{
    Fixture f;
    f.shell.startUp();
    // The browser's long caption lasts until the next language change.
    f.shell.setSwitchCaption(QStringLiteral(" English "));
    // The language switch drops the long caption set by the browser and goes back to the short
    // name of the other language.
    f.shell.lang_Click();
    QVERIFY(f.shell.isEnglish());
    QCOMPARE(f.shell.switchCaption(), QStringLiteral(" Ar "));
    QCOMPARE(f.shell.labelCaptions().at(9), QStringLiteral("Challange"));
    // The greeting on the info line follows the language.
    QCOMPARE(f.game.infoText(), QStringLiteral("Hi"));
    f.shell.lang_Click();
    QCOMPARE(f.shell.switchCaption(), QStringLiteral(" En "));
    QCOMPARE(f.shell.labelCaptions().at(9), QStringLiteral("تحدي"));

    // During a game the line keeps its message, in the new language.
    f.pairs.lines = QStringList{QStringLiteral("a * ب"), QStringLiteral("c * د"), QStringLiteral("e * ف"),
                                QStringLiteral("g * ح")};
    // Four pairs with count 4 are enough for Command14_Click to start a game.
    f.pairs.count = 4;
    f.game.Command14_Click();
    QCOMPARE(f.game.infoText(), QStringLiteral("اكتشف الثنائية"));
    f.shell.lang_Click();
    // The message during play is redrawn in its English form rather than replaced by the greeting.
    QCOMPARE(f.game.infoText(), QStringLiteral("Zoze Rez Izezezize"));
}

void tst_Shell::commands_data()
{
    // The command column names a shell handler. The other columns give the host calls expected
    // afterwards, the two panels, the game's countdown stop flag and back icon, and whether the
    // window is still enabled.
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("hostCalls");
    QTest::addColumn<bool>("about");
    QTest::addColumn<bool>("options");
    QTest::addColumn<bool>("stopFlag");
    QTest::addColumn<bool>("backIcon");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("open-file entry") << "label0" << QStringList{"browser"} << false << false << true << true << true;
    // Unlike the open-file entry, the open icon keeps the about panel up, hides the back icon and
    // disables the window until the browser gives it back.
    QTest::newRow("open icon") << "openIt" << QStringList{"browser"} << true << false << true << false << false;
    QTest::newRow("about closed") << "command23" << QStringList{"browser"} << false << false << true << false << true;
    QTest::newRow("options entry") << "label5" << QStringList{} << false << true << true << true << true;
    // Label 2 leads to the same result as label 5.
    QTest::newRow("hidden label 2 is options too") << "label2" << QStringList{} << false << true << true << true << true;
    // The about entry and the close entries leave the stop flag clear, while the browser and
    // options rows set it.
    QTest::newRow("about entry") << "label10" << QStringList{} << true << false << false << true << true;
    QTest::newRow("close entry") << "label6" << QStringList{"quit"} << true << false << false << true << true;
    QTest::newRow("close hot spot") << "image1" << QStringList{"quit"} << true << false << false << false << true;
    QTest::newRow("mistakes entry") << "label3" << QStringList{} << true << false << false << true << true;
}

void tst_Shell::commands()
{
    QFETCH(QString, command);
    QFETCH(QStringList, hostCalls);
    QFETCH(bool, about);
    QFETCH(bool, options);
    QFETCH(bool, stopFlag);
    QFETCH(bool, backIcon);
    QFETCH(bool, enabled);

    Fixture f;
    f.shell.startUp();
    // For example, "label10" gives mid(5) = "10", so Label7_Click(10) runs.
    if (command.startsWith(QLatin1String("label")))
        f.shell.Label7_Click(command.mid(5).toInt());
    else if (command == QLatin1String("openIt"))
        f.shell.OpenIt_Click();
    else if (command == QLatin1String("command23"))
        f.shell.Command23_Click();
    else if (command == QLatin1String("image1"))
        f.shell.Image1_Click();
    QCOMPARE(f.host.calls, hostCalls);
    QCOMPARE(f.shell.windowEnabled(), enabled);
    QCOMPARE(f.shell.aboutShown(), about);
    QCOMPARE(f.shell.optionsShown(), options);
    QCOMPARE(f.game.countdownStopFlag(), stopFlag);
    QCOMPARE(f.game.backIconShown(), backIcon);
}

// While the browser holds the window disabled, no command of its own runs.
void tst_Shell::disabledWindowTakesNoCommand_data()
{
    QTest::addColumn<QString>("command");
    // These are the label indices tried while the window is disabled.
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9, 10, 11})
        QTest::newRow(qPrintable(QStringLiteral("label %1").arg(i))) << QStringLiteral("label%1").arg(i);
    for (const char *c : {"lang", "openIt", "command3", "command5", "command18", "command16", "command12", "command23",
                          "image1", "drag"})
        QTest::newRow(c) << QString::fromLatin1(c);
}

void tst_Shell::disabledWindowTakesNoCommand()
{
    QFETCH(QString, command);

    Fixture f;
    f.shell.startUp();
    // The open icon disables the window, as the commands test shows.
    f.shell.OpenIt_Click();
    QVERIFY(!f.shell.windowEnabled());
    // The stop flag is cleared and the host calls from OpenIt are dropped, so any command that
    // still ran would show up in the checks below.
    f.game.setCountdownStopFlag(false);
    f.host.calls.clear();
    QSignalSpy changed(&f.shell, &Shell::changed);

    if (command.startsWith(QLatin1String("label")))
        f.shell.Label7_Click(command.mid(5).toInt());
    else if (command == QLatin1String("lang"))
        f.shell.lang_Click();
    else if (command == QLatin1String("openIt"))
        f.shell.OpenIt_Click();
    else if (command == QLatin1String("command3"))
        f.shell.Command3_Click();
    else if (command == QLatin1String("command5"))
        f.shell.Command5_Click();
    else if (command == QLatin1String("command18"))
        f.shell.Command18_Click();
    else if (command == QLatin1String("command16"))
        f.shell.Command16_Click();
    else if (command == QLatin1String("command12"))
        f.shell.Command12_Click();
    else if (command == QLatin1String("command23"))
        f.shell.Command23_Click();
    else if (command == QLatin1String("image1"))
        f.shell.Image1_Click();
    if (command == QLatin1String("drag")) {
        f.shell.press(QPoint(300, 10));
        // While the window is disabled a press and a move give no offset, so the window does not
        // move.
        QVERIFY(!f.shell.move(QPoint(340, 4), true));
    }

    QCOMPARE(changed.count(), 0);
    QVERIFY(f.host.calls.isEmpty());
    QVERIFY(!f.shell.isEnglish());
    QVERIFY(f.shell.aboutShown());
    QVERIFY(!f.shell.optionsShown());
    QVERIFY(!f.editor.isPanelVisible());
    QVERIFY(!f.game.countdownStopFlag());
    QVERIFY(!f.game.backIconShown());
    QCOMPARE(f.game.Check5(), 0);

    // The browser enables the window again; then the commands run.
    f.shell.setWindowEnabled(true);
    // Once the window is enabled, label 5 opens the options panel, so the earlier silence came
    // from the disabled state.
    f.shell.Label7_Click(5);
    QVERIFY(f.shell.optionsShown());
}

void tst_Shell::panelsLeaveNoFrozenPreview()
{
    Fixture f;
    f.shell.startUp();
    f.pairs.lines = QStringList{QStringLiteral("a * ب"), QStringLiteral("c * د"), QStringLiteral("e * ف"),
                                QStringLiteral("g * ح")};
    f.pairs.count = 4;
    f.game.Command14_Click();
    // The start button is hidden first, so seeing it again proves that closing options brought it
    // back.
    f.game.setStartButtonShown(false);

    // Options during the preview, then closed: the covers are back and the
    // game takes clicks, with the clock plainly stopped.
    f.shell.Label7_Click(7);
    QCOMPARE(f.game.Check2(), 1);
    f.shell.Command18_Click();
    f.shell.Command16_Click();
    QCOMPARE(f.game.Check2(), 0);
    QCOMPARE(f.game.dial(), MatchGame::DialStop);
    QVERIFY(f.game.startButtonShown());
    for (int i = 0; i < f.game.placeCount(); ++i)
        QVERIFY(f.game.place(i).coverShown);
    // After the panels close, a click on a covered place is accepted and fills Choice1.
    f.game.Command4_Click(0);
    QVERIFY(!f.game.Choice1().isEmpty());
}

void tst_Shell::coverPictures()
{
    Fixture f;
    f.shell.startUp();
    QSignalSpy changed(&f.shell, &Shell::changed);
    // Stored pictures 1, 2, 0, then 1 again, on the board as well.
    for (int expected : {1, 2, 0, 1}) {
        f.shell.Command12_Click();
        QCOMPARE(f.shell.coverPicture(), expected);
        QCOMPARE(f.game.coverPicture(), expected);
    }
    // Each of the four clicks emits changed once.
    QCOMPARE(changed.count(), 4);
}

void tst_Shell::dragging_data()
{
    QTest::addColumn<bool>("onlyLeft");
    QTest::addColumn<bool>("moves");
    QTest::newRow("left button") << true << true;
    QTest::newRow("other buttons") << false << false;
}

void tst_Shell::dragging()
{
    QFETCH(bool, onlyLeft);
    QFETCH(bool, moves);
    Fixture f;
    f.shell.press(QPoint(300, 10));
    // Pressing at (300, 10) and moving to (340, 4) gives an offset of (340 - 300, 4 - 10) = (40,
    // -6). When the move does not require the left button alone, there is no offset.
    const auto offset = f.shell.move(QPoint(340, 4), onlyLeft);
    QCOMPARE(offset.has_value(), moves);
    if (moves)
        QCOMPARE(*offset, QPoint(40, -6));
}

QTEST_GUILESS_MAIN(tst_Shell)
#include "tst_shell.moc"
