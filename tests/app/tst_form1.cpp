#include "app/form1.h"

#include "browser/openfile.h"
#include "lists/editorpanel.h"
#include "lists/pairlisteditor.h"
#include "match/matchgame.h"
#include "match/matchview.h"
#include "platform/fakes/fakeplatform.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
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
};

void tst_Form1::startUpState()
{
    FakePlatform platform;
    Form1 form(platform.services());
    form.show();
    QCOMPARE(form.size(), QSize(933, 703));
    QVERIFY(form.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(form.Update->isVisible());
    QVERIFY(!form.Options->isVisible());
    QCOMPARE(form.lang->text(), QStringLiteral(" En "));
    QVERIFY(!form.isEnglish());
    QCOMPARE(form.FileN->text(), QStringLiteral("..."));
    QCOMPARE(form.Label7[0]->text(), QStringLiteral("فتح ملف"));
    QVERIFY(!form.Command24->isEnabled());
    QVERIFY(!form.Command26->isEnabled());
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
    Form1 form(platform.services());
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
    Form1 form(platform.services());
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
    Form1 form(platform.services());
    const QStringList expected{"cover1", "cover2", "cover0", "cover1"};
    for (const QString &name : expected) {
        form.Command12->click();
        QCOMPARE(form.Command13[3]->property("cover").toString(), name);
    }
}

void tst_Form1::closeEntryEndsAtOnce()
{
    FakePlatform platform;
    Form1 form(platform.services());
    QSignalSpy quit(&form, &Form1::quitRequested);
    form.Label7_Click(6);
    QCOMPARE(quit.count(), 1);
    QVERIFY(platform.messages.calls.isEmpty());
}

void tst_Form1::startUpShowsTheGameRegions()
{
    FakePlatform platform;
    Form1 form(platform.services());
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

    QTest::mouseClick(form.lang, Qt::LeftButton);
    QCOMPARE(view.infoLabel()->text(), QStringLiteral("Hi"));
    QCOMPARE(view.label7(9)->text(), QStringLiteral("Challange"));
    QCOMPARE(view.label7(8)->text(), QStringLiteral("Do not Cover Words"));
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
    Form1 form(platform.services());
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
    // The widget under the middle of the panels' rectangle.
    QWidget *top = form.childAt(form.Update->geometry().center());
    auto within = [top](QWidget *panel) { return top == panel || panel->isAncestorOf(top); };
    const QString actual = within(form.Update) ? QStringLiteral("about")
                           : within(&form.editorPanel()) ? QStringLiteral("editor")
                           : within(form.Options)        ? QStringLiteral("options")
                                                          : QStringLiteral("board");
    QCOMPARE(actual, seen);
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
    Form1 form(platform.services());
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
    Form1 form(platform.services());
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
    Form1 form(platform.services());
    form.show();
    // The buttons themselves stay disabled; a click does nothing.
    QTest::mouseClick(spelling ? form.Command26 : form.Command24, Qt::LeftButton);
    QVERIFY(form.isEnabled());

    spelling ? form.Command26_Click() : form.Command24_Click();
    QVERIFY(!form.isEnabled());
    QWidget *window = QApplication::topLevelWidgets().last();
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != &form && w->isVisible() && w->isWindow() && w->parentWidget() == nullptr)
            window = w;
    QVERIFY(window && window != &form);
    QCOMPARE(window->y(), form.y() + 30);
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(form.isEnabled());
}

QTEST_MAIN(tst_Form1)
#include "tst_form1.moc"
