// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/form1.h"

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
    QWidget *top = form.childAt(form.Update->geometry().center());
    auto within = [top](QWidget *panel) { return top == panel || panel->isAncestorOf(top); };
    return within(form.Update)              ? QStringLiteral("about")
           : within(&form.editorPanel())    ? QStringLiteral("editor")
           : within(form.Options)           ? QStringLiteral("options")
                                            : QStringLiteral("board");
}

void release(QWidget *w, const QPoint &at)
{
    QMouseEvent e(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(w, &e);
}

void enter(QWidget *w)
{
    const QPoint at = w->rect().center();
    QEnterEvent e(at, at, w->mapToGlobal(at));
    QCoreApplication::sendEvent(w, &e);
}
}

void tst_Form1::startUpState()
{
    FakePlatform platform;
    Form1Model model(platform.services());
    Form1 form(model, platform.services());
    form.show();
    QCOMPARE(form.size(), QSize(933, 703));
    QVERIFY(form.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(form.Update->isVisible());
    QVERIFY(!form.Options->isVisible());
    QCOMPARE(form.lang->text(), QStringLiteral(" En "));
    QVERIFY(!form.isEnglish());
    QCOMPARE(form.FileN->text(), QStringLiteral("..."));
    QCOMPARE(form.Label7[0]->text(), QStringLiteral("فتح ملف"));
    QVERIFY(form.Command24->isEnabled());
    QVERIFY(form.Command26->isEnabled());
    QVERIFY(!form.Command24->isHidden());
    QVERIFY(form.Command22->isHidden());
    QCOMPARE(form.shell().coverPictureIndex(), 1.0f);
    // The about panel is in front of the options panel.
    const QObjectList kids = form.children();
    QVERIFY(kids.indexOf(form.Update) > kids.indexOf(form.Options));
}

void tst_Form1::languageSwitch_data()
{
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

    FakePlatform platform;
    Form1Model model(platform.services());
    Form1 form(model, platform.services());
    form.show();
    for (int i = 0; i < clicks; ++i)
        QTest::mouseClick(form.lang, Qt::LeftButton);
    QCOMPARE(form.lang->text(), switchCaption);
    QCOMPARE(form.isEnglish(), clicks == 1);
    QCOMPARE(form.Label7[0]->text(), openCaption);
    QCOMPARE(form.Label7[11]->text(), resetCaption);
    QCOMPARE(form.Label7[2]->text(), QString());
}

void tst_Form1::highlightStaysOnLastLabel()
{
    FakePlatform platform;
    Form1Model model(platform.services());
    Form1 form(model, platform.services());
    form.show();
    const QColor highlight(159, 196, 163);
    form.Label7_MouseMove(0);
    QCOMPARE(form.Label7[0]->palette().color(QPalette::Window), highlight);
    form.Label7_MouseMove(3);
    QVERIFY(form.Label7[0]->palette().color(QPalette::Window) != highlight);
    QCOMPARE(form.Label7[3]->palette().color(QPalette::Window), highlight);

    // The keyboard reaches the entries: focus highlights, Enter runs.
    form.Label7_Click(5);
    QVERIFY(!form.Update->isVisible());
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.Label7[10]->setFocus();
    QCOMPARE(form.Label7[10]->palette().color(QPalette::Window), highlight);
    QTest::keyClick(form.Label7[10], Qt::Key_Return);
    QVERIFY(form.Update->isVisible());
}

void tst_Form1::coverPictureCycle()
{
    FakePlatform platform;
    Form1Model model(platform.services());
    Form1 form(model, platform.services());
    const QStringList expected{"cover1", "cover2", "cover0", "cover1"};
    for (const QString &name : expected) {
        form.Command12->click();
        QCOMPARE(form.Command13[3]->property("cover").toString(), name);
    }
}

void tst_Form1::editorBuiltWhenFirstShown()
{
    FakePlatform platform;
    Form1Model model(platform.services());
    Form1 form(model, platform.services());
    form.show();
    // The start screen does not show the editor: it is not built yet.
    QVERIFY(!form.findChild<EditorPanel *>());
    model.editor().setLeftText(QStringLiteral("apple"));
    model.editor().setRightText(QStringLiteral("تفاحة"));
    QTest::mouseClick(form.Command3, Qt::LeftButton);

    auto *panel = form.findChild<EditorPanel *>();
    QVERIFY(panel);
    QCOMPARE(&form.editorPanel(), panel);
    QVERIFY(panel->isVisible());
    // Built late, it shows what the editor held and names its controls.
    QCOMPARE(panel->Text1->text(), QStringLiteral("apple"));
    QCOMPARE(panel->Text2->text(), QStringLiteral("تفاحة"));
    QCOMPARE(panel->Check6->accessibleName(), QStringLiteral("حفظ الملف"));
    // Stacked as if built at start: over the options panel, under the about panel.
    const QObjectList order = form.children();
    QVERIFY(order.indexOf(form.Options) < order.indexOf(panel));
    QVERIFY(order.indexOf(panel) < order.indexOf(form.Update));
}

void tst_Form1::closeEntryEndsAtOnce()
{
    FakePlatform platform;
    Form1Model model(platform.services());
    Form1 form(model, platform.services());
    QSignalSpy quit(&model, &Form1Model::quitRequested);
    form.Label7_Click(6);
    QCOMPARE(quit.count(), 1);
    QVERIFY(platform.messages.calls.isEmpty());
}

void tst_Form1::startUpShowsTheGameRegions()
{
    FakePlatform platform;
    Form1Model model(platform.services());
    Form1 form(model, platform.services());
    form.show();
    MatchView &view = form.matchView();
    QVERIFY(!view.board()->isVisible());
    QCOMPARE(view.triesLabel()->text(), QStringLiteral("0"));
    QCOMPARE(view.correctLabel()->text(), QStringLiteral("0"));
    QCOMPARE(view.infoLabel()->text(), QStringLiteral("مرحبا"));
    QVERIFY(!view.startButton()->isVisible());
    QVERIFY(!view.label7(7)->isVisible());
    QCOMPARE(form.game().dial(), MatchGame::DialStop);
    QVERIFY(!form.editorPanel().isVisible());

    QCOMPARE(form.editorPanel().Check6->accessibleName(), QStringLiteral("حفظ الملف"));
    QTest::mouseClick(form.lang, Qt::LeftButton);
    QCOMPARE(view.infoLabel()->text(), QStringLiteral("Hi"));
    QCOMPARE(view.label7(9)->text(), QStringLiteral("Challange"));
    QCOMPARE(view.label7(8)->text(), QStringLiteral("Do not Cover Words"));
    // Screen readers hear the editor in the new language too.
    QCOMPARE(form.editorPanel().Check6->accessibleName(), QStringLiteral("Save the file"));
}

// Which panel is seen after a sequence of commands; a panel left behind
// another one is seen again when the front one hides.
void tst_Form1::panelsStack_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("seen");

    QTest::newRow("start") << QStringList{} << "about";
    QTest::newRow("options") << QStringList{"options"} << "options";
    QTest::newRow("options then editor") << QStringList{"options", "create"} << "editor";
    QTest::newRow("editor closed shows options again") << QStringList{"options", "create", "closeEditor"} << "options";
    QTest::newRow("about over the editor") << QStringList{"create", "about"} << "about";
    QTest::newRow("about closed over the editor") << QStringList{"create", "about", "closeAbout"} << "board";
    QTest::newRow("options hides the editor") << QStringList{"create", "options"} << "options";
    QTest::newRow("options closed: the options command hid the about panel") << QStringList{"options", "closeOptions"} << "board";
}

void tst_Form1::panelsStack()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, seen);

    FakePlatform platform;
    Form1Model model(platform.services());
    Form1 form(model, platform.services());
    form.show();
    for (const QString &step : steps) {
        if (step == QLatin1String("options"))
            form.Label7_Click(5);
        else if (step == QLatin1String("create"))
            form.Label7_Click(1);
        else if (step == QLatin1String("about"))
            form.Label7_Click(10);
        else if (step == QLatin1String("closeEditor"))
            form.editor().closePanel();
        else if (step == QLatin1String("closeAbout"))
            QTest::mouseClick(form.Command23, Qt::LeftButton);
        else if (step == QLatin1String("closeOptions"))
            QTest::mouseClick(form.Command16, Qt::LeftButton);
    }
    QCOMPARE(seenPanel(form), seen);
}

void tst_Form1::openCommands_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("mainWindowEnabled");

    QTest::newRow("open-file entry") << "entry" << true;
    QTest::newRow("open icon") << "icon" << false;
    QTest::newRow("about closed") << "about" << true;
}

void tst_Form1::openCommands()
{
    QFETCH(QString, command);
    QFETCH(bool, mainWindowEnabled);

    FakePlatform platform;
    Form1Model model(platform.services());
    Form1 form(model, platform.services());
    form.show();
    if (command == QLatin1String("entry"))
        form.Label7_Click(0);
    else if (command == QLatin1String("icon"))
        QTest::mouseClick(form.OpenIt, Qt::LeftButton);
    else
        QTest::mouseClick(form.Command23, Qt::LeftButton);

    QVERIFY(form.browser() && form.browser()->isVisible());
    QVERIFY(!form.browser()->model().saveBannerShown());
    QVERIFY(form.game().countdownStopFlag());
    QVERIFY(!form.editorPanel().isVisible());
    QCOMPARE(form.isEnabled(), mainWindowEnabled);
    QCOMPARE(form.lang->text(), QStringLiteral(" English "));

    // The browser's close action enables the main window again.
    form.browser()->model().closeAction();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(form.isEnabled());
    QVERIFY(!form.browser());
}

void tst_Form1::dragByTitleStrip_data()
{
    QTest::addColumn<Qt::MouseButtons>("held");
    QTest::addColumn<bool>("moves");
    QTest::newRow("left") << Qt::MouseButtons(Qt::LeftButton) << true;
    QTest::newRow("right") << Qt::MouseButtons(Qt::RightButton) << false;
    QTest::newRow("left and right") << Qt::MouseButtons(Qt::LeftButton | Qt::RightButton) << false;
}

void tst_Form1::dragByTitleStrip()
{
    QFETCH(Qt::MouseButtons, held);
    QFETCH(bool, moves);

    FakePlatform platform;
    Form1Model model(platform.services());
    Form1 form(model, platform.services());
    form.move(100, 100);
    const QPoint before = form.pos();
    const QPoint origin(300, 10);
    QMouseEvent press(QEvent::MouseButtonPress, origin, form.Title->mapToGlobal(origin), Qt::LeftButton, held, {});
    QCoreApplication::sendEvent(form.Title, &press);
    const QPoint pointer = origin + QPoint(40, 25);
    QMouseEvent move(QEvent::MouseMove, pointer, form.Title->mapToGlobal(pointer), Qt::NoButton, held, {});
    QCoreApplication::sendEvent(form.Title, &move);
    QCOMPARE(form.pos(), moves ? before + QPoint(40, 25) : before);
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

    FakePlatform platform;
    Form1Model model(platform.services());
    Form1 form(model, platform.services());
    form.show();
    form.Label7_Click(5);
    QTest::mouseClick(spelling ? form.Command26 : form.Command24, Qt::LeftButton);
    QVERIFY(!form.isEnabled());
    QVERIFY(!model.mainWindowEnabled());
    // A second press reaches nothing while the window is disabled.
    const int windows = int(QApplication::topLevelWidgets().size());
    spelling ? form.Command26_Click() : form.Command24_Click();
    QCOMPARE(int(QApplication::topLevelWidgets().size()), windows);
    QWidget *window = QApplication::topLevelWidgets().last();
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != &form && w->isVisible() && w->isWindow() && w->parentWidget() == nullptr)
            window = w;
    QVERIFY(window && window != &form);
    QCOMPARE(window->y(), form.y() + 30);
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(form.isEnabled());
    QVERIFY(model.mainWindowEnabled());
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

    FakePlatform platform;
    Form1Model model(platform.services());
    Form1 form(model, platform.services());
    QSignalSpy quit(&model, &Form1Model::quitRequested);
    form.show();
    form.move(100, 100);
    QTest::mouseClick(form.OpenIt, Qt::LeftButton);
    QVERIFY(!form.isEnabled());
    const QPoint before = form.pos();
    auto highlights = [&form] {
        QList<QColor> colours;
        for (QLabel *label : form.Label7)
            colours << (label ? label->palette().color(QPalette::Window) : QColor());
        return colours;
    };
    const QList<QColor> highlighted = highlights();
    const QString panel = seenPanel(form);

    if (event == QLatin1String("options")) {
        release(form.Label7[5], form.Label7[5]->rect().center());
    } else if (event == QLatin1String("optionsKey")) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(form.Label7[5], &key);
    } else if (event == QLatin1String("close")) {
        release(form.Image1, QPoint(2, 2));
    } else if (event == QLatin1String("minimise")) {
        release(form.Image2, QPoint(2, 2));
    } else if (event == QLatin1String("drag")) {
        const QPoint origin(300, 10);
        QMouseEvent press(QEvent::MouseButtonPress, origin, form.Title->mapToGlobal(origin), Qt::LeftButton,
                          Qt::LeftButton, {});
        QCoreApplication::sendEvent(form.Title, &press);
        const QPoint pointer = origin + QPoint(40, 25);
        QMouseEvent move(QEvent::MouseMove, pointer, form.Title->mapToGlobal(pointer), Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(form.Title, &move);
    } else if (event == QLatin1String("hoverGameBar")) {
        enter(form.matchView().label7(9));
    }

    QVERIFY(form.browser() && form.browser()->isVisible());
    QCOMPARE(seenPanel(form), panel);
    QVERIFY(!form.Options->isVisible());
    QCOMPARE(quit.count(), 0);
    QVERIFY(!form.isMinimized());
    QCOMPARE(form.pos(), before);
    // The highlight stays where it was.
    QCOMPARE(highlights(), highlighted);
}

// Hovering over the labels of a disabled window must not leave them greyed
// once the window is enabled again.
void tst_Form1::labelsRegainTheirColoursAtOnce()
{
    FakePlatform platform;
    Form1Model model(platform.services());
    Form1 form(model, platform.services());
    form.show();
    QTest::mouseClick(form.OpenIt, Qt::LeftButton);
    QVERIFY(!form.isEnabled());
    enter(form.Label7[1]);
    enter(form.matchView().label7(8));
    form.Label7_MouseMove(3);
    form.browser()->model().closeAction();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(form.isEnabled());

    const QPalette window = form.palette();
    for (QLabel *label : form.Label7) {
        if (!label)
            continue;
        QCOMPARE(label->palette().color(QPalette::Active, QPalette::WindowText),
                 window.color(QPalette::Active, QPalette::Text));
        const QColor back = label->palette().color(QPalette::Active, QPalette::Window);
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

    FakePlatform platform;
    Form1Model model(platform.services());
    Form1 form(model, platform.services());
    form.show();
    QCOMPARE(seenPanel(form), QStringLiteral("about"));
    form.Label7_Click(1);
    QCOMPARE(seenPanel(form), QStringLiteral("editor"));
    if (action == QLatin1String("lang"))
        QTest::mouseClick(form.lang, Qt::LeftButton);
    else if (action == QLatin1String("cover"))
        form.Command12->click();
    else
        form.Command16->click();
    QCOMPARE(seenPanel(form), QStringLiteral("editor"));
    QVERIFY(!form.Update->isVisible());
}

// The browser's long caption stays on the switch until the switch is clicked.
void tst_Form1::longSwitchCaptionLastsUntilClick()
{
    FakePlatform platform;
    Form1Model model(platform.services());
    Form1 form(model, platform.services());
    form.show();
    form.Label7_Click(0);
    QCOMPARE(form.lang->text(), QStringLiteral(" English "));
    form.browser()->model().closeAction();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    form.Label7_Click(5);
    form.Command16->click();
    form.Command12->click();
    QCOMPARE(form.lang->text(), QStringLiteral(" English "));
    QTest::mouseClick(form.lang, Qt::LeftButton);
    QCOMPARE(form.lang->text(), QStringLiteral(" Ar "));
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

    FakePlatform platform;
    Form1Model model(platform.services());
    Form1 form(model, platform.services());
    form.show();
    for (const char *pair : {"apple * تفاحة", "banana * موز", "grape * عنب", "lemon * ليمون"})
        form.document().appendPair(QString::fromUtf8(pair));
    form.document().setLoadedPairCount(4);
    form.game().setStartButtonShown(true);
    QTest::mouseClick(form.matchView().startButton(), Qt::LeftButton);
    QCOMPARE(seenPanel(form), QStringLiteral("board"));

    form.Label7_Click(entry);
    QVERIFY(seenPanel(form) != QLatin1String("board"));
    QTest::mouseClick(form.matchView().startButton(), Qt::LeftButton);
    QCOMPARE(seenPanel(form), QStringLiteral("board"));
    QVERIFY(!form.Options->isVisible());
    QVERIFY(!form.Update->isVisible());
    // Redrawn later, the panels stay closed.
    QTest::mouseClick(form.lang, Qt::LeftButton);
    QCOMPARE(seenPanel(form), QStringLiteral("board"));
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

    FakePlatform platform;
    Form1Model model(platform.services());
    Form1 form(model, platform.services());
    form.show();
    model.setCurrentFileCaption(subject);
    const QString shown = form.FileN->text();
    QVERIFY(shown.endsWith(QChar(0x2026)));
    // Arabic keeps the joining form of the last letter before the mark.
    QVERIFY(subject.startsWith(shown.chopped(1).remove(QChar(0x200D))));
    QVERIFY(shown.size() > 10);
    QVERIFY(form.FileN->fontMetrics().horizontalAdvance(shown) <= form.FileN->contentsRect().width());
    // Short captions are shown whole.
    model.setCurrentFileCaption(QStringLiteral("Fruit"));
    QCOMPARE(form.FileN->text(), QStringLiteral("Fruit"));
}

void tst_Form1::zoomChoiceRemembered_data()
{
    QTest::addColumn<int>("remembered");
    QTest::addColumn<int>("chosen");
    QTest::newRow("100 to 150") << 100 << 150;
    QTest::newRow("100 to fit") << 100 << 0;
    QTest::newRow("fit to 200") << 0 << 200;
    QTest::newRow("125 to 100") << 125 << 100;
}

void tst_Form1::zoomChoiceRemembered()
{
    QFETCH(int, remembered);
    QFETCH(int, chosen);

    FakePlatform platform;
    platform.display.percent = remembered;
    Form1Model model(platform.services());
    Form1 form(model, platform.services());
    // The panel shows what was remembered.
    QCOMPARE(form.ZoomChoice->currentData().toInt(), remembered);
    QSignalSpy changed(&model, &Form1Model::zoomChanged);
    const int index = form.ZoomChoice->findData(chosen);
    QVERIFY(index >= 0);
    form.ZoomChoice->setCurrentIndex(index);
    Q_EMIT form.ZoomChoice->activated(index);
    QCOMPARE(platform.display.saved, QList<int>{chosen});
    QCOMPARE(changed.count(), 1);
    // Choosing it again writes nothing.
    Q_EMIT form.ZoomChoice->activated(index);
    QCOMPARE(platform.display.saved.size(), 1);
}

void tst_Form1::zoomCaptionsFollowTheLanguage()
{
    FakePlatform platform;
    platform.display.percent = 999; // damaged: the natural size
    Form1Model model(platform.services());
    Form1 form(model, platform.services());
    QCOMPARE(form.ZoomChoice->currentData().toInt(), 100);
    const int fit = form.ZoomChoice->findData(0);
    QCOMPARE(form.ZoomChoice->itemText(fit), QStringLiteral("على قدر الشاشة"));
    QCOMPARE(form.FullScreen->text(), QStringLiteral("ملء الشاشة (F11)"));
    QTest::mouseClick(form.lang, Qt::LeftButton);
    QCOMPARE(form.ZoomChoice->itemText(fit), QStringLiteral("Fit to screen"));
    QCOMPARE(form.FullScreen->text(), QStringLiteral("Full screen (F11)"));
}

void tst_Form1::fullScreenAndBack_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("F11 and Escape") << true;
    QTest::newRow("options panel button") << false;
}

void tst_Form1::fullScreenAndBack()
{
    QFETCH(bool, byKey);

    FakePlatform platform;
    Form1Model model(platform.services());
    Form1 form(model, platform.services());
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Escape belongs to the window's controls while it is not full screen.
    QTest::keyClick(&form, Qt::Key_Escape);
    QVERIFY(!form.isFullScreen());

    if (byKey)
        QTest::keyClick(&form, Qt::Key_F11);
    else
        QTest::mouseClick(form.FullScreen, Qt::LeftButton);
    QVERIFY(form.isFullScreen());
    QCOMPARE(form.FullScreen->text(), QStringLiteral("الخروج من ملء الشاشة (Esc)"));
    // Dragging the title strip does not move a full-screen window.
    const QPoint before = form.pos();
    form.model().shell().press(QPoint(10, 10));
    QMouseEvent move(QEvent::MouseMove, QPointF(60, 40), form.Title->mapToGlobal(QPointF(60, 40)), Qt::NoButton,
                     Qt::LeftButton, {});
    QCoreApplication::sendEvent(form.Title, &move);
    QCOMPARE(form.pos(), before);

    if (byKey)
        QTest::keyClick(&form, Qt::Key_Escape);
    else
        QTest::mouseClick(form.FullScreen, Qt::LeftButton);
    QVERIFY(!form.isFullScreen());
    QCOMPARE(form.FullScreen->text(), QStringLiteral("ملء الشاشة (F11)"));
    QCOMPARE(form.size(), QSize(933, 703));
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

    static QPointingDevice *screen = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
    auto tap = [touch](QWidget *w) {
        const QPoint at = w->rect().center();
        if (!touch) {
            QTest::mouseClick(w, Qt::LeftButton, {}, at);
            return;
        }
        QTest::touchEvent(w->window(), screen).press(0, at, w);
        QTest::touchEvent(w->window(), screen).release(0, at, w);
    };

    FakePlatform platform;
    Form1Model model(platform.services());
    Form1 form(model, platform.services());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // A menu entry.
    tap(form.Label7[5]);
    QCOMPARE(seenPanel(form), QStringLiteral("options"));

    // A tile: the same choice, sound and picture as a click.
    for (const char *pair : {"apple * تفاحة", "banana * موز", "grape * عنب", "lemon * ليمون"})
        form.document().appendPair(QString::fromUtf8(pair));
    form.document().setLoadedPairCount(4);
    form.game().setStartButtonShown(true);
    tap(form.matchView().startButton());
    QCOMPARE(seenPanel(form), QStringLiteral("board"));
    platform.sound.played.clear();
    QAbstractButton *cover = form.matchView().coverTile(0);
    QVERIFY(cover->isVisible());
    tap(cover);
    QCOMPARE(platform.sound.names(), QStringList{QStringLiteral("Flip.WAV")});
    QVERIFY(!cover->isVisible());
    QVERIFY(form.matchView().wordTile(0)->isVisible());
}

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
    FakePlatform platform;
    platform.speech.problemToReport = available ? Speech::Problem::None : Speech::Problem::NoDevice;
    Form1Model model(platform.services());
    Form1 form(model, platform.services());
    form.show();
    if (english)
        form.lang->click();
    // Speech is not asked about before it is needed.
    QCOMPARE(platform.speech.asked, 0);

    form.Command18->click();
    QVERIFY(form.SpeakWords->isVisible());
    QCOMPARE(form.SpeakWords->text(), caption);
    QVERIFY(form.SpeakWords->isChecked());
    QCOMPARE(form.SpeakWords->isEnabled(), available);
    QCOMPARE(form.SpeakWords->toolTip(), toolTip);
    if (!available)
        return;
    form.SpeakWords->click();
    QVERIFY(!form.SpeakWords->isChecked());
    QVERIFY(!model.game().speakEnglish());
    QCOMPARE(platform.settings.values.value(QStringLiteral("speech/speakEnglishWords")), QVariant(false));
}
