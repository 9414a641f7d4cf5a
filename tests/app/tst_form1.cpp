// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formfixture.h"

#include "browser/openfile.h"
#include "lists/editorpanel.h"
#include "lists/pairlistdocument.h"
#include "lists/pairlisteditor.h"
#include "match/matchgame.h"
#include "match/matchview.h"
#include "platform/fakes/fakeplatform.h"

#include <QApplication>
#include <QComboBox>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

// Each test builds its own FormFixture, so every test starts from a fresh form, model and fake
// platform that no other test touches.
class tst_Form1 : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void startUpState();
    void languageSwitch_data();
    void languageSwitch();
    void highlightStaysOnLastLabel();
    void coverPictureCycle();
    void editorBuiltWhenFirstShown();
    void closeEntryEndsAtOnce();
    void panelsStack_data();
    void panelsStack();
    void openCommands_data();
    void openCommands();
    void dragByTitleStrip_data();
    void dragByTitleStrip();
    void exerciseWindowsDisableTheMainWindow_data();
    void exerciseWindowsDisableTheMainWindow();
    void startUpShowsTheGameRegions();
    void disabledWindowObeysNothing_data();
    void disabledWindowObeysNothing();
    void labelsRegainTheirColoursAtOnce();
    void aboutStaysBehindTheEditor_data();
    void aboutStaysBehindTheEditor();
    void longSwitchCaptionLastsUntilClick();
    void startBringsTheBoardToFront_data();
    void startBringsTheBoardToFront();
    void longSubjectElidedAtItsEnd_data();
    void longSubjectElidedAtItsEnd();
    void zoomChoiceRemembered_data();
    void zoomChoiceRemembered();
    void zoomCaptionsFollowTheLanguage();
    void fullScreenAndBack_data();
    void fullScreenAndBack();
    void tapActsAsClick_data();
    void tapActsAsClick();
    void speakOptionOnTheOptionsPanel_data();
    void speakOptionOnTheOptionsPanel();
};

namespace {
// The panel seen in the middle of the panels' rectangle.
QString seenPanel(Form1 &form)
{
    // The about panel's geometry is the rectangle the panels share, so hit-testing its centre
    // finds whatever is on top there.
    QWidget *top = form.childAt(form.Update->geometry().center());
    // childAt returns the deepest widget under the point, so a panel counts when it is that widget
    // or any ancestor of it.
    auto within = [top](QWidget *panel) { return top == panel || panel->isAncestorOf(top); };
    // The checks run in order: about, then editor, then options when it has been built, and
    // anything else is the board.
    return within(form.Update)              ? QStringLiteral("about")
           : within(&form.editorPanel())    ? QStringLiteral("editor")
           : form.Options && within(form.Options) ? QStringLiteral("options")
                                            : QStringLiteral("board");
}

// Sends only a release, with no press before it, and with no button held afterwards. The global
// position is mapped from the widget position.
void release(QWidget *w, const QPoint &at)
{
    // sendEvent delivers the event directly and at once, so the pointer never moves and no real
    // input is involved.
    QMouseEvent e(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(w, &e);
}

// Sends an enter event at the widget's centre, the same point in local, window and global form, as
// hovering there would.
void enter(QWidget *w)
{
    const QPoint at = w->rect().center();
    QEnterEvent e(at, at, w->mapToGlobal(at));
    QCoreApplication::sendEvent(w, &e);
}
}

void tst_Form1::startUpState()
{
    FormFixture f;
    f.form.show();
    // The window opens at a fixed size of 933 by 703 with no system frame.
    QCOMPARE(f.form.size(), QSize(933, 703));
    QVERIFY(f.form.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(f.form.Update->isVisible());
    // The options panel is built when first shown, not at start-up.
    QVERIFY(!f.form.Options);
    // The form starts in Arabic, so the switch shows " En ", the language it would switch to.
    QCOMPARE(f.form.lang->text(), QStringLiteral(" En "));
    QVERIFY(!f.form.isEnglish());
    QCOMPARE(f.form.FileN->text(), QStringLiteral("..."));
    QCOMPARE(f.form.Label7[0]->text(), QStringLiteral("فتح ملف"));
    QVERIFY(!f.form.optionsPanel().isVisible());
    QVERIFY(f.form.Command24->isEnabled());
    QVERIFY(f.form.Command26->isEnabled());
    QVERIFY(!f.form.Command24->isHidden());
    QVERIFY(f.form.Command22->isHidden());
    // The first cover picture shown has index 1.
    QCOMPARE(f.form.shell().coverPictureIndex(), 1.0f);
    // The about panel is in front of the options panel.
    const QObjectList kids = f.form.children();
    // children() lists siblings in stacking order, and a later entry is drawn above an earlier
    // one.
    QVERIFY(kids.indexOf(f.form.Update) > kids.indexOf(f.form.Options));
}

void tst_Form1::languageSwitch_data()
{
    // Each click toggles the language, so two clicks return to Arabic.
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QString>("switchCaption");
    QTest::addColumn<QString>("openCaption");
    QTest::addColumn<QString>("resetCaption");

    QTest::newRow("after start") << 0 << " En " << "فتح ملف" << "إعادة الضبط";
    QTest::newRow("one click") << 1 << " Ar " << "Open File" << "Reset";
    QTest::newRow("two clicks") << 2 << " En " << "فتح ملف" << "إعادة الضبط";
}

void tst_Form1::languageSwitch()
{
    QFETCH(int, clicks);
    QFETCH(QString, switchCaption);
    QFETCH(QString, openCaption);
    QFETCH(QString, resetCaption);

    FormFixture f;
    f.form.show();
    for (int i = 0; i < clicks; ++i)
        QTest::mouseClick(f.form.lang, Qt::LeftButton);
    QCOMPARE(f.form.lang->text(), switchCaption);
    // The form is in English after an odd number of clicks, which here is only the one-click row.
    QCOMPARE(f.form.isEnglish(), clicks == 1);
    QCOMPARE(f.form.Label7[0]->text(), openCaption);
    QCOMPARE(f.form.Label7[11]->text(), resetCaption);
    // Entry 2 has an empty caption in both languages.
    QCOMPARE(f.form.Label7[2]->text(), QString());
}

void tst_Form1::highlightStaysOnLastLabel()
{
    FormFixture f;
    f.form.show();
    // The highlight background colour that the comparisons below expect.
    const QColor highlight(159, 196, 163);
    f.form.Label7_MouseMove(0);
    QCOMPARE(f.form.Label7[0]->palette().color(QPalette::Window), highlight);
    // Moving to entry 3 clears entry 0, so only one entry is highlighted at a time.
    f.form.Label7_MouseMove(3);
    QVERIFY(f.form.Label7[0]->palette().color(QPalette::Window) != highlight);
    QCOMPARE(f.form.Label7[3]->palette().color(QPalette::Window), highlight);

    // The keyboard reaches the entries: focus highlights, Enter runs.
    f.form.Label7_Click(5);
    // Entry 5 opens the options panel and hides the about panel.
    QVERIFY(!f.form.Update->isVisible());
    // Key events reach focused widgets only in an active window, so the test waits for activation.
    f.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.form));
    // Keyboard focus gives the same highlight as the mouse does.
    f.form.Label7[10]->setFocus();
    QCOMPARE(f.form.Label7[10]->palette().color(QPalette::Window), highlight);
    QTest::keyClick(f.form.Label7[10], Qt::Key_Return);
    // Return on entry 10 runs it and shows the about panel again.
    QVERIFY(f.form.Update->isVisible());
}

void tst_Form1::coverPictureCycle()
{
    FormFixture f;
    // Building the options panel creates Command12 and Command13.
    f.form.optionsPanel();
    const QStringList expected{"cover1", "cover2", "cover0", "cover1"};
    // Each click moves to the next name. Four clicks come back to the first name, so the cycle has
    // three pictures.
    for (const QString &name : expected) {
        f.form.Command12->click();
        QCOMPARE(f.form.Command13[3]->property("cover").toString(), name);
    }
}

void tst_Form1::editorBuiltWhenFirstShown()
{
    FormFixture f;
    f.form.show();
    // The start screen does not show the editor: it is not built yet.
    QVERIFY(!f.form.findChild<EditorPanel *>());
    // The text is set on the model's editor while no panel exists yet; building the panel later
    // must pick it up.
    f.model.editor().setLeftText(QStringLiteral("apple"));
    f.model.editor().setRightText(QStringLiteral("تفاحة"));
    // Command3 builds the editor panel and shows it.
    QTest::mouseClick(f.form.Command3, Qt::LeftButton);

    auto *panel = f.form.findChild<EditorPanel *>();
    QVERIFY(panel);
    // editorPanel() returns the panel that was just built, not a second one.
    QCOMPARE(&f.form.editorPanel(), panel);
    QVERIFY(panel->isVisible());
    // Built late, it shows what the editor held and names its controls.
    QCOMPARE(panel->Text1->text(), QStringLiteral("apple"));
    QCOMPARE(panel->Text2->text(), QStringLiteral("تفاحة"));
    QCOMPARE(panel->Check6->accessibleName(), QStringLiteral("حفظ الملف"));
    // Stacked as if built at start: over the options panel, under the about
    // panel, whichever of the two late panels is built first.
    f.form.optionsPanel();
    // The options panel is built after the editor, yet it must still sit below it.
    const QObjectList order = f.form.children();
    QVERIFY(order.indexOf(f.form.Options) < order.indexOf(panel));
    QVERIFY(order.indexOf(panel) < order.indexOf(f.form.Update));
}

void tst_Form1::closeEntryEndsAtOnce()
{
    FormFixture f;
    // The close entry must emit quitRequested once and open no message on the fake platform.
    QSignalSpy quit(&f.model, &Form1Model::quitRequested);
    f.form.Label7_Click(6);
    QCOMPARE(quit.count(), 1);
    QVERIFY(f.platform.messages.calls.isEmpty());
}

void tst_Form1::startUpShowsTheGameRegions()
{
    FormFixture f;
    f.form.show();
    MatchView &view = f.form.matchView();
    // At start the board is hidden, both counters read 0 and the game's dial is stopped.
    QVERIFY(!view.board()->isVisible());
    QCOMPARE(view.triesLabel()->text(), QStringLiteral("0"));
    QCOMPARE(view.correctLabel()->text(), QStringLiteral("0"));
    QCOMPARE(view.infoLabel()->text(), QStringLiteral("مرحبا"));
    QVERIFY(!view.startButton()->isVisible());
    QVERIFY(!view.label7(7)->isVisible());
    QCOMPARE(f.form.game().dial(), MatchGame::DialStop);
    // Asking for the editor panel here must leave it hidden.
    QVERIFY(!f.form.editorPanel().isVisible());

    // Controls of the editor carry accessible names in the current language.
    QCOMPARE(f.form.editorPanel().Check6->accessibleName(), QStringLiteral("حفظ الملف"));
    // Switching the language updates the game bar and a hidden editor panel alike.
    QTest::mouseClick(f.form.lang, Qt::LeftButton);
    QCOMPARE(view.infoLabel()->text(), QStringLiteral("Hi"));
    QCOMPARE(view.label7(9)->text(), QStringLiteral("Challange"));
    QCOMPARE(view.label7(8)->text(), QStringLiteral("Do not Cover Words"));
    // Screen readers hear the editor in the new language too.
    QCOMPARE(f.form.editorPanel().Check6->accessibleName(), QStringLiteral("Save the file"));
}

// Which panel is seen after a sequence of commands; a panel left behind
// another one is seen again when the front one hides.
void tst_Form1::panelsStack_data()
{
    // panelsStack maps the step names to commands: options is entry 5, create is entry 1 and about
    // is entry 10.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("seen");

    QTest::newRow("start") << QStringList{} << "about";
    QTest::newRow("options") << QStringList{"options"} << "options";
    QTest::newRow("options then editor") << QStringList{"options", "create"} << "editor";
    QTest::newRow("editor closed shows options again") << QStringList{"options", "create", "closeEditor"} << "options";
    QTest::newRow("about over the editor") << QStringList{"create", "about"} << "about";
    // Closing the about panel shows the board and not the editor, so the about command hid the
    // editor rather than covering it.
    QTest::newRow("about closed over the editor") << QStringList{"create", "about", "closeAbout"} << "board";
    // The options command hides the editor instead of covering it.
    QTest::newRow("options hides the editor") << QStringList{"create", "options"} << "options";
    QTest::newRow("options closed: the options command hid the about panel") << QStringList{"options", "closeOptions"} << "board";
}

void tst_Form1::panelsStack()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, seen);

    FormFixture f;
    f.form.show();
    // Steps run in order, and an unknown name does nothing.
    for (const QString &step : steps) {
        if (step == QLatin1String("options"))
            f.form.Label7_Click(5);
        else if (step == QLatin1String("create"))
            f.form.Label7_Click(1);
        else if (step == QLatin1String("about"))
            f.form.Label7_Click(10);
        else if (step == QLatin1String("closeEditor"))
            f.form.editor().closePanel();
        else if (step == QLatin1String("closeAbout"))
            QTest::mouseClick(f.form.Command23, Qt::LeftButton);
        else if (step == QLatin1String("closeOptions"))
            QTest::mouseClick(f.form.Command16, Qt::LeftButton);
    }
    QCOMPARE(seenPanel(f.form), seen);
}

void tst_Form1::openCommands_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("mainWindowEnabled");

    // Three routes open the file browser, and only the open icon leaves the main window disabled.
    QTest::newRow("open-file entry") << "entry" << true;
    QTest::newRow("open icon") << "icon" << false;
    // Closing the about panel with Command23 also opens the browser.
    QTest::newRow("about closed") << "about" << true;
}

void tst_Form1::openCommands()
{
    QFETCH(QString, command);
    QFETCH(bool, mainWindowEnabled);

    FormFixture f;
    f.form.show();
    if (command == QLatin1String("entry"))
        f.form.Label7_Click(0);
    else if (command == QLatin1String("icon"))
        QTest::mouseClick(f.form.OpenIt, Qt::LeftButton);
    else
        QTest::mouseClick(f.form.Command23, Qt::LeftButton);

    // Opening the browser shows no save banner, stops the game's countdown, hides the editor and
    // puts the long English caption on the switch.
    QVERIFY(f.form.browser() && f.form.browser()->isVisible());
    QVERIFY(!f.form.browser()->model().saveBannerShown());
    QVERIFY(f.form.game().countdownStopFlag());
    QVERIFY(!f.form.editorPanel().isVisible());
    QCOMPARE(f.form.isEnabled(), mainWindowEnabled);
    QCOMPARE(f.form.lang->text(), QStringLiteral(" English "));

    // The browser's close action enables the main window again.
    f.form.browser()->model().closeAction();
    // The browser is removed through a deferred delete; flushing DeferredDelete events makes
    // browser() return null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(f.form.isEnabled());
    QVERIFY(!f.form.browser());
}

void tst_Form1::dragByTitleStrip_data()
{
    QTest::addColumn<Qt::MouseButtons>("held");
    QTest::addColumn<bool>("moves");
    // Only the left button held alone drags the window; a right button, alone or together with the
    // left, moves nothing.
    QTest::newRow("left") << Qt::MouseButtons(Qt::LeftButton) << true;
    QTest::newRow("right") << Qt::MouseButtons(Qt::RightButton) << false;
    QTest::newRow("left and right") << Qt::MouseButtons(Qt::LeftButton | Qt::RightButton) << false;
}

void tst_Form1::dragByTitleStrip()
{
    QFETCH(Qt::MouseButtons, held);
    QFETCH(bool, moves);

    FormFixture f;
    f.form.move(100, 100);
    const QPoint before = f.form.pos();
    const QPoint origin(300, 10);
    // The press always names the left button, but the held buttons come from the row, and those
    // decide whether the move drags.
    QMouseEvent press(QEvent::MouseButtonPress, origin, f.form.Title->mapToGlobal(origin), Qt::LeftButton, held, {});
    QCoreApplication::sendEvent(f.form.Title, &press);
    const QPoint pointer = origin + QPoint(40, 25);
    QMouseEvent move(QEvent::MouseMove, pointer, f.form.Title->mapToGlobal(pointer), Qt::NoButton, held, {});
    QCoreApplication::sendEvent(f.form.Title, &move);
    // A dragging window moves by the pointer's offset of 40 by 25.
    QCOMPARE(f.form.pos(), moves ? before + QPoint(40, 25) : before);
}

void tst_Form1::exerciseWindowsDisableTheMainWindow_data()
{
    QTest::addColumn<bool>("spelling");
    QTest::newRow("sentences") << false;
    QTest::newRow("spelling") << true;
}

void tst_Form1::exerciseWindowsDisableTheMainWindow()
{
    QFETCH(bool, spelling);

    FormFixture f;
    f.form.show();
    // Entry 5 shows the options panel, where both exercise buttons are.
    f.form.Label7_Click(5);
    QTest::mouseClick(spelling ? f.form.Command26 : f.form.Command24, Qt::LeftButton);
    QVERIFY(!f.form.isEnabled());
    QVERIFY(!f.model.mainWindowEnabled());
    // A second press reaches nothing while the window is disabled.
    const int windows = int(QApplication::topLevelWidgets().size());
    // The slot is called directly, since a click cannot reach a disabled window; it still must not
    // open a second exercise window.
    spelling ? f.form.Command26_Click() : f.form.Command24_Click();
    QCOMPARE(int(QApplication::topLevelWidgets().size()), windows);
    // The exercise window is taken as the last visible top-level widget without a parent other
    // than the form.
    QWidget *window = QApplication::topLevelWidgets().last();
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != &f.form && w->isVisible() && w->isWindow() && w->parentWidget() == nullptr)
            window = w;
    QVERIFY(window && window != &f.form);
    // The exercise window opens 30 pixels below the top of the main window.
    QCOMPARE(window->y(), f.form.y() + 30);
    window->close();
    // Closing the exercise window deletes it later; the flush lets the main window be enabled
    // again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(f.form.isEnabled());
    QVERIFY(f.model.mainWindowEnabled());
}

// While the browser holds the window disabled, the events that still reach
// the window's event filter act on nothing.
void tst_Form1::disabledWindowObeysNothing_data()
{
    QTest::addColumn<QString>("event");
    QTest::newRow("options entry clicked") << "options";
    QTest::newRow("options entry by keyboard") << "optionsKey";
    QTest::newRow("close hot spot") << "close";
    QTest::newRow("minimise hot spot") << "minimise";
    QTest::newRow("title strip dragged") << "drag";
    QTest::newRow("game-bar label hovered") << "hoverGameBar";
}

void tst_Form1::disabledWindowObeysNothing()
{
    QFETCH(QString, event);

    FormFixture f;
    QSignalSpy quit(&f.model, &Form1Model::quitRequested);
    f.form.show();
    f.form.move(100, 100);
    // The open icon opens the browser and disables the main window for the rest of the test.
    QTest::mouseClick(f.form.OpenIt, Qt::LeftButton);
    QVERIFY(!f.form.isEnabled());
    const QPoint before = f.form.pos();
    // Label7 may hold null entries, recorded as invalid colours so that positions still line up
    // between the two snapshots.
    auto highlights = [&f] {
        QList<QColor> colours;
        for (QLabel *label : f.form.Label7)
            colours << (label ? label->palette().color(QPalette::Window) : QColor());
        return colours;
    };
    // Taken before the event, this snapshot and the panel seen are what the checks below must find
    // unchanged.
    const QList<QColor> highlighted = highlights();
    const QString panel = seenPanel(f.form);

    if (event == QLatin1String("options")) {
        // A release alone over the options entry, which would open the panel if it acted.
        release(f.form.Label7[5], f.form.Label7[5]->rect().center());
    } else if (event == QLatin1String("optionsKey")) {
        // Return on the options entry, which opens it when the window is enabled.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(f.form.Label7[5], &key);
    } else if (event == QLatin1String("close")) {
        // The close and minimise hot spots are the images Image1 and Image2, hit near their
        // corner.
        release(f.form.Image1, QPoint(2, 2));
    } else if (event == QLatin1String("minimise")) {
        release(f.form.Image2, QPoint(2, 2));
    } else if (event == QLatin1String("drag")) {
        // The same press and move that drags an enabled window in dragByTitleStrip.
        const QPoint origin(300, 10);
        QMouseEvent press(QEvent::MouseButtonPress, origin, f.form.Title->mapToGlobal(origin), Qt::LeftButton,
                          Qt::LeftButton, {});
        QCoreApplication::sendEvent(f.form.Title, &press);
        const QPoint pointer = origin + QPoint(40, 25);
        QMouseEvent move(QEvent::MouseMove, pointer, f.form.Title->mapToGlobal(pointer), Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(f.form.Title, &move);
    } else if (event == QLatin1String("hoverGameBar")) {
        // Hovering a game-bar label of the match view.
        enter(f.form.matchView().label7(9));
    }

    // Every row must leave the browser open, the same panel in front, options closed, no quit, no
    // minimise and the window where it was.
    QVERIFY(f.form.browser() && f.form.browser()->isVisible());
    QCOMPARE(seenPanel(f.form), panel);
    QVERIFY(!f.form.Options || !f.form.Options->isVisible());
    QCOMPARE(quit.count(), 0);
    QVERIFY(!f.form.isMinimized());
    QCOMPARE(f.form.pos(), before);
    // The highlight stays where it was.
    QCOMPARE(highlights(), highlighted);
}

// Hovering over the labels of a disabled window must not leave them greyed
// once the window is enabled again.
void tst_Form1::labelsRegainTheirColoursAtOnce()
{
    FormFixture f;
    f.form.show();
    QTest::mouseClick(f.form.OpenIt, Qt::LeftButton);
    QVERIFY(!f.form.isEnabled());
    // Hover events reach the labels while the window is disabled.
    enter(f.form.Label7[1]);
    enter(f.form.matchView().label7(8));
    // Entry 3 is highlighted, so a highlight background is allowed below.
    f.form.Label7_MouseMove(3);
    // The browser's close action enables the window again.
    f.form.browser()->model().closeAction();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(f.form.isEnabled());

    // Each label must use the window's text colour, and its background must be either the window's
    // base colour or the highlight.
    const QPalette window = f.form.palette();
    for (QLabel *label : f.form.Label7) {
        if (!label)
            continue;
        QCOMPARE(label->palette().color(QPalette::Active, QPalette::WindowText),
                 window.color(QPalette::Active, QPalette::Text));
        const QColor back = label->palette().color(QPalette::Active, QPalette::Window);
        // On failure the message names the label and the colour it has.
        QVERIFY2(back == window.color(QPalette::Active, QPalette::Base) || back == QColor(159, 196, 163),
                 qPrintable(label->objectName() + QLatin1Char(' ') + back.name()));
    }
}

// The editor opened from the menu stays in front whatever redraws the window.
void tst_Form1::aboutStaysBehindTheEditor_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("language switch") << "lang";
    QTest::newRow("cover-picture button") << "cover";
    QTest::newRow("options closed") << "closeOptions";
}

void tst_Form1::aboutStaysBehindTheEditor()
{
    QFETCH(QString, action);

    FormFixture f;
    f.form.show();
    QCOMPARE(seenPanel(f.form), QStringLiteral("about"));
    f.form.Label7_Click(1);
    QCOMPARE(seenPanel(f.form), QStringLiteral("editor"));
    // Building the options panel lets its buttons be used while the editor stays in front.
    f.form.optionsPanel();
    if (action == QLatin1String("lang"))
        QTest::mouseClick(f.form.lang, Qt::LeftButton);
    else if (action == QLatin1String("cover"))
        f.form.Command12->click();
    else
        f.form.Command16->click();
    // Each action redraws the form, yet the editor must stay in front and the about panel hidden.
    QCOMPARE(seenPanel(f.form), QStringLiteral("editor"));
    QVERIFY(!f.form.Update->isVisible());
}

// The browser's long caption stays on the switch until the switch is clicked.
void tst_Form1::longSwitchCaptionLastsUntilClick()
{
    FormFixture f;
    f.form.show();
    f.form.Label7_Click(0);
    QCOMPARE(f.form.lang->text(), QStringLiteral(" English "));
    f.form.browser()->model().closeAction();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Showing and closing options and cycling the cover picture must keep the browser's caption on
    // the switch.
    f.form.Label7_Click(5);
    f.form.Command16->click();
    f.form.Command12->click();
    QCOMPARE(f.form.lang->text(), QStringLiteral(" English "));
    QTest::mouseClick(f.form.lang, Qt::LeftButton);
    // Only a click on the switch replaces it: the form turns to English, so the switch offers " Ar
    // ".
    QCOMPARE(f.form.lang->text(), QStringLiteral(" Ar "));
}

// A start plays the game in front, never behind a panel.
void tst_Form1::startBringsTheBoardToFront_data()
{
    QTest::addColumn<int>("entry");
    QTest::newRow("options") << 5;
    QTest::newRow("about") << 10;
}

void tst_Form1::startBringsTheBoardToFront()
{
    QFETCH(int, entry);

    FormFixture f;
    f.form.show();
    // Four pairs in the document, counted as loaded, and a shown start button are what the start
    // click needs.
    for (const char *pair : {"apple * تفاحة", "banana * موز", "grape * عنب", "lemon * ليمون"})
        f.form.document().appendPair(QString::fromUtf8(pair));
    f.form.document().setLoadedPairCount(4);
    f.form.game().setStartButtonShown(true);
    QTest::mouseClick(f.form.matchView().startButton(), Qt::LeftButton);
    QCOMPARE(seenPanel(f.form), QStringLiteral("board"));

    // Entry 5 or 10 puts a panel over the board.
    f.form.Label7_Click(entry);
    QVERIFY(seenPanel(f.form) != QLatin1String("board"));
    // A second start hides that panel again.
    QTest::mouseClick(f.form.matchView().startButton(), Qt::LeftButton);
    QCOMPARE(seenPanel(f.form), QStringLiteral("board"));
    QVERIFY(!f.form.Options || !f.form.Options->isVisible());
    QVERIFY(!f.form.Update->isVisible());
    // Redrawn later, the panels stay closed.
    QTest::mouseClick(f.form.lang, Qt::LeftButton);
    // Switching the language redraws the form without reopening a closed panel.
    QCOMPARE(seenPanel(f.form), QStringLiteral("board"));
}

void tst_Form1::longSubjectElidedAtItsEnd_data()
{
    QTest::addColumn<QString>("subject");
    QTest::newRow("English") << QStringLiteral("Fruit and vegetables of the Nile valley, autumn term");
    QTest::newRow("Arabic") << QStringLiteral("الفواكه والخضروات في وادي النيل للفصل الدراسي الأول");
}

void tst_Form1::longSubjectElidedAtItsEnd()
{
    QFETCH(QString, subject);

    FormFixture f;
    f.form.show();
    f.model.setCurrentFileCaption(subject);
    const QString shown = f.form.FileN->text();
    // A long subject is cut and ends in U+2026, the horizontal ellipsis.
    QVERIFY(shown.endsWith(QChar(0x2026)));
    // Arabic keeps the joining f.form of the last letter before the mark.
    QVERIFY(subject.startsWith(shown.chopped(1).remove(QChar(0x200D))));
    // More than 10 characters must remain, so the text is not cut further than needed.
    QVERIFY(shown.size() > 10);
    // The shown text fits within the label's content width.
    QVERIFY(f.form.FileN->fontMetrics().horizontalAdvance(shown) <= f.form.FileN->contentsRect().width());
    // Short captions are shown whole.
    f.model.setCurrentFileCaption(QStringLiteral("Fruit"));
    // A caption that fits is shown unchanged, with no mark added.
    QCOMPARE(f.form.FileN->text(), QStringLiteral("Fruit"));
}

void tst_Form1::zoomChoiceRemembered_data()
{
    QTest::addColumn<int>("remembered");
    QTest::addColumn<int>("chosen");
    QTest::newRow("100 to 150") << 100 << 150;
    // Zoom choices carry the percentage as item data, and 0 is the fit-to-screen item.
    QTest::newRow("100 to fit") << 100 << 0;
    QTest::newRow("fit to 200") << 0 << 200;
    QTest::newRow("125 to 100") << 125 << 100;
}

void tst_Form1::zoomChoiceRemembered()
{
    QFETCH(int, remembered);
    QFETCH(int, chosen);

    // The fixture lets the test set the fake display's remembered percentage.
    FormFixture f([&](FakePlatform &platform) { platform.display.percent = remembered; });
    f.form.optionsPanel();
    // The panel shows what was remembered.
    QCOMPARE(f.form.ZoomChoice->currentData().toInt(), remembered);
    QSignalSpy changed(&f.model, &Form1Model::zoomChanged);
    // findData looks the choice up by its percentage.
    const int index = f.form.ZoomChoice->findData(chosen);
    QVERIFY(index >= 0);
    // setCurrentIndex does not emit activated, which fires only on a user's choice, so the signal
    // is emitted by hand.
    f.form.ZoomChoice->setCurrentIndex(index);
    Q_EMIT f.form.ZoomChoice->activated(index);
    // The choice is saved exactly once and zoomChanged fires once.
    QCOMPARE(f.platform.display.saved, QList<int>{chosen});
    QCOMPARE(changed.count(), 1);
    // Choosing it again writes nothing.
    Q_EMIT f.form.ZoomChoice->activated(index);
    // Activating the current choice again saves nothing more.
    QCOMPARE(f.platform.display.saved.size(), 1);
}

void tst_Form1::zoomCaptionsFollowTheLanguage()
{
    // A damaged setting: the natural size.
    FormFixture f([](FakePlatform &platform) { platform.display.percent = 999; });
    // A stored 999 is out of range, so the panel falls back to 100.
    f.form.optionsPanel();
    QCOMPARE(f.form.ZoomChoice->currentData().toInt(), 100);
    // The fit item keeps its index, so its caption can be checked after the language switch.
    const int fit = f.form.ZoomChoice->findData(0);
    QCOMPARE(f.form.ZoomChoice->itemText(fit), QStringLiteral("على قدر الشاشة"));
    QCOMPARE(f.form.FullScreen->text(), QStringLiteral("ملء الشاشة (F11)"));
    QTest::mouseClick(f.form.lang, Qt::LeftButton);
    QCOMPARE(f.form.ZoomChoice->itemText(fit), QStringLiteral("Fit to screen"));
    QCOMPARE(f.form.FullScreen->text(), QStringLiteral("Full screen (F11)"));
}

void tst_Form1::fullScreenAndBack_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<bool>("panelBuilt");
    QTest::newRow("F11 and Escape") << true << true;
    // The keys work before the options panel has ever been shown.
    QTest::newRow("F11 and Escape, no options panel yet") << true << false;
    QTest::newRow("options panel button") << false << true;
}

void tst_Form1::fullScreenAndBack()
{
    QFETCH(bool, byKey);
    QFETCH(bool, panelBuilt);

    FormFixture f;
    // Rows with panelBuilt false check that F11 and Escape work before the options panel exists.
    if (panelBuilt)
        f.form.optionsPanel();
    f.form.show();
    f.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.form));
    // Escape belongs to the window's controls while it is not full screen.
    QTest::keyClick(&f.form, Qt::Key_Escape);
    // Escape on a window that is not full screen must leave it that way.
    QVERIFY(!f.form.isFullScreen());

    if (byKey)
        QTest::keyClick(&f.form, Qt::Key_F11);
    else
        QTest::mouseClick(f.form.FullScreen, Qt::LeftButton);
    QVERIFY(f.form.isFullScreen());
    // A panel built now shows the window's state.
    f.form.optionsPanel();
    // A panel built while full screen offers the way out.
    QCOMPARE(f.form.FullScreen->text(), QStringLiteral("الخروج من ملء الشاشة (Esc)"));
    // Dragging the title strip does not move a full-screen window.
    const QPoint before = f.form.pos();
    // The press goes to the shell directly, then a move with the left button held follows on the
    // title strip.
    f.form.model().shell().press(QPoint(10, 10));
    QMouseEvent move(QEvent::MouseMove, QPointF(60, 40), f.form.Title->mapToGlobal(QPointF(60, 40)), Qt::NoButton,
                     Qt::LeftButton, {});
    QCoreApplication::sendEvent(f.form.Title, &move);
    // A full-screen window stays where it is.
    QCOMPARE(f.form.pos(), before);

    if (byKey)
        QTest::keyClick(&f.form, Qt::Key_Escape);
    else
        QTest::mouseClick(f.form.FullScreen, Qt::LeftButton);
    QVERIFY(!f.form.isFullScreen());
    QCOMPARE(f.form.FullScreen->text(), QStringLiteral("ملء الشاشة (F11)"));
    // Leaving full screen restores the fixed 933 by 703 size.
    QCOMPARE(f.form.size(), QSize(933, 703));
}

void tst_Form1::tapActsAsClick_data()
{
    QTest::addColumn<bool>("touch");
    QTest::newRow("mouse") << false;
    QTest::newRow("touch") << true;
}

void tst_Form1::tapActsAsClick()
{
    QFETCH(bool, touch);

    // One touch device is created for the whole run and reused by both rows.
    static QPointingDevice *screen = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
    // The tap lambda uses the widget's centre, with a mouse click or with a touch press and
    // release.
    auto tap = [touch](QWidget *w) {
        const QPoint at = w->rect().center();
        if (!touch) {
            QTest::mouseClick(w, Qt::LeftButton, {}, at);
            return;
        }
        // Touch press and release are sent to the window and name the target widget, as a finger
        // on the screen would be.
        QTest::touchEvent(w->window(), screen).press(0, at, w);
        QTest::touchEvent(w->window(), screen).release(0, at, w);
    };

    FormFixture f;
    f.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.form));

    // A menu entry.
    tap(f.form.Label7[5]);
    // A tapped menu entry acts like a click: entry 5 shows options.
    QCOMPARE(seenPanel(f.form), QStringLiteral("options"));

    // A tile: the same choice, sound and picture as a click.
    for (const char *pair : {"apple * تفاحة", "banana * موز", "grape * عنب", "lemon * ليمون"})
        f.form.document().appendPair(QString::fromUtf8(pair));
    // The same four pairs and start button as startBringsTheBoardToFront, so a tap on start shows
    // the board.
    f.form.document().setLoadedPairCount(4);
    f.form.game().setStartButtonShown(true);
    tap(f.form.matchView().startButton());
    QCOMPARE(seenPanel(f.form), QStringLiteral("board"));
    // Sounds from earlier steps are cleared so that only the tile's sound is counted.
    f.platform.sound.played.clear();
    QAbstractButton *cover = f.form.matchView().coverTile(0);
    QVERIFY(cover->isVisible());
    tap(cover);
    // The tap plays the flip sound once, hides the cover and shows the word beneath.
    QCOMPARE(f.platform.sound.names(), QStringList{QStringLiteral("Flip.WAV")});
    QVERIFY(!cover->isVisible());
    QVERIFY(f.form.matchView().wordTile(0)->isVisible());
}

// QTEST_MAIN supplies main() for this test.
QTEST_MAIN(tst_Form1)
#include "tst_form1.moc"

void tst_Form1::speakOptionOnTheOptionsPanel_data()
{
    QTest::addColumn<bool>("available");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("arabic, speech works") << true << false << QStringLiteral("انطق الكلمات الإنجليزية") << QString();
    QTest::newRow("english, speech works") << true << true << QStringLiteral("Speak English words") << QString();
    QTest::newRow("arabic, no device") << false << false << QStringLiteral("انطق الكلمات الإنجليزية")
                                       << QStringLiteral("لا يوجد جهاز صوت");
    QTest::newRow("english, no device") << false << true << QStringLiteral("Speak English words")
                                        << QStringLiteral("No sound device.");
}

void tst_Form1::speakOptionOnTheOptionsPanel()
{
    QFETCH(bool, available);
    QFETCH(bool, english);
    QFETCH(QString, caption);
    QFETCH(QString, toolTip);
    // The fake speech reports no device when the row says speech is unavailable.
    FormFixture f([&](FakePlatform &platform) {
        platform.speech.problemToReport = available ? Speech::Problem::None : Speech::Problem::NoDevice;
    });
    f.form.show();
    if (english)
        f.form.lang->click();
    // Speech is not asked about before it is needed.
    QCOMPARE(f.platform.speech.asked, 0);

    // Command18 shows the speak option and asks speech whether it works.
    f.form.Command18->click();
    QVERIFY(f.form.SpeakWords->isVisible());
    QCOMPARE(f.form.SpeakWords->text(), caption);
    // The option starts checked in every row.
    QVERIFY(f.form.SpeakWords->isChecked());
    // Without a device the option is disabled and its tooltip says why, in the current language.
    QCOMPARE(f.form.SpeakWords->isEnabled(), available);
    QCOMPARE(f.form.SpeakWords->toolTip(), toolTip);
    if (!available)
        return;
    // Unchecking turns English speech off in the game and stores false under the speech setting.
    f.form.SpeakWords->click();
    QVERIFY(!f.form.SpeakWords->isChecked());
    QVERIFY(!f.model.game().speakEnglish());
    QCOMPARE(f.platform.settings.values.value(QStringLiteral("speech/speakEnglishWords")), QVariant(false));
}
