#include "app/form1.h"

#include "platform/fakes/fakeplatform.h"

#include <QLabel>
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
    QCOMPARE(form.coverPictureIndex, 1.0f);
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

QTEST_MAIN(tst_Form1)
#include "tst_form1.moc"
