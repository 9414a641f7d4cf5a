#include "app/form1model.h"

#include "browser/openfilemodel.h"
#include "platform/fakes/fakeplatform.h"
#include "platform/textlines.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
// A window without widgets: it sets a browser up the way the real one does.
class FakeWindow : public Form1Window
{
public:
    FakeWindow(Form1Model &model, const Services &services) : m_model(model), m_services(services) {}
    OpenFileModel &showBrowserWindow() override
    {
        if (!browser || browser->isClosed()) {
            browser = std::make_unique<OpenFileModel>(m_model, m_services);
            browser->setUp(QRect(0, 0, 13995, 10545), folder);
        }
        ++shown;
        return *browser;
    }
    void bringToFront() override { ++fronts; }

    std::unique_ptr<OpenFileModel> browser;
    QString folder;
    int shown = 0;
    int fronts = 0;

private:
    Form1Model &m_model;
    Services m_services;
};

struct Fixture
{
    Fixture() { model.setWindow(&window); }
    void loadPairs(const QStringList &pairs)
    {
        for (const QString &pair : pairs)
            model.document().appendPair(pair);
        model.document().setLoadedPairCount(pairs.size());
    }
    FakePlatform platform;
    Form1Model model{platform.services()};
    FakeWindow window{model, platform.services()};
};

const QStringList fourPairs{QStringLiteral("cat * قطة"), QStringLiteral("dog * كلب"), QStringLiteral("sun * شمس"),
                            QStringLiteral("moon * قمر")};
}

class tst_Form1Model : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void startsInArabicWithTheAboutPanel();
    void editorStaysInFrontOfTheAboutPanel_data();
    void editorStaysInFrontOfTheAboutPanel();
    void browserCaptionLastsUntilTheSwitchIsClicked();
    void browserHoldsTheWindowDisabled();
    void startBringsTheBoardToFront_data();
    void startBringsTheBoardToFront();
    void loadThroughTheBrowser();
    void speakOptionIsRemembered_data();
    void speakOptionIsRemembered();
    void speechProblemInTheInterfaceLanguage_data();
    void speechProblemInTheInterfaceLanguage();
};

void tst_Form1Model::speakOptionIsRemembered_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("atStart");
    QTest::newRow("first run") << QVariant() << true;
    QTest::newRow("turned off last time") << QVariant(false) << false;
    QTest::newRow("turned on last time") << QVariant(true) << true;
}

void tst_Form1Model::speakOptionIsRemembered()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, atStart);
    const QString key = QStringLiteral("speech/speakEnglishWords");
    FakePlatform platform;
    if (stored.isValid())
        platform.settings.values.insert(key, stored);
    {
        Form1Model model(platform.services());
        QCOMPARE(model.speakEnglishWords(), atStart);
        QCOMPARE(model.game().speakEnglish(), atStart);
        model.setSpeakEnglishWords(!atStart);
        QCOMPARE(model.game().speakEnglish(), !atStart);
        QCOMPARE(platform.settings.values.value(key).toBool(), !atStart);
    }
    // The next run starts as this one ended.
    Form1Model again(platform.services());
    QCOMPARE(again.speakEnglishWords(), !atStart);
}

void tst_Form1Model::speechProblemInTheInterfaceLanguage_data()
{
    QTest::addColumn<Speech::Problem>("problem");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("text");
    QTest::newRow("no device, arabic") << Speech::Problem::NoDevice << false << QStringLiteral("لا يوجد جهاز صوت");
    QTest::newRow("no device, english") << Speech::Problem::NoDevice << true << QStringLiteral("No sound device.");
    QTest::newRow("no voice, english") << Speech::Problem::NoVoice << true << QStringLiteral("No English voice is installed.");
    QTest::newRow("available") << Speech::Problem::None << true << QString();
}

void tst_Form1Model::speechProblemInTheInterfaceLanguage()
{
    QFETCH(Speech::Problem, problem);
    QFETCH(bool, english);
    QFETCH(QString, text);
    Fixture f;
    f.platform.speech.problemToReport = problem;
    if (english)
        f.model.shell().lang_Click();
    QCOMPARE(f.model.speechAvailable(), problem == Speech::Problem::None);
    QCOMPARE(f.model.speechProblemText(), text);
}

void tst_Form1Model::startsInArabicWithTheAboutPanel()
{
    Fixture f;
    QVERIFY(!f.model.isEnglish());
    QVERIFY(f.model.shell().aboutShown());
    QVERIFY(f.model.mainWindowEnabled());
    QCOMPARE(f.model.currentFileCaption(), QStringLiteral("..."));
    QCOMPARE(f.model.game().infoText(), QStringLiteral("مرحبا"));
    QVERIFY(!f.model.browser());
}

// The editor hides the about panel through the model, so no later redraw
// brings the about panel back over it.
void tst_Form1Model::editorStaysInFrontOfTheAboutPanel_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("language switch") << "lang";
    QTest::newRow("cover-picture button") << "cover";
    QTest::newRow("options panel closed") << "closeOptions";
}

void tst_Form1Model::editorStaysInFrontOfTheAboutPanel()
{
    QFETCH(QString, action);

    Fixture f;
    Shell &shell = f.model.shell();
    shell.Label7_Click(1);
    QVERIFY(f.model.editor().isPanelVisible());
    QVERIFY(!shell.aboutShown());
    if (action == QLatin1String("lang"))
        shell.lang_Click();
    else if (action == QLatin1String("cover"))
        shell.Command12_Click();
    else
        shell.Command16_Click();
    QVERIFY(!shell.aboutShown());
    QVERIFY(f.model.editor().isPanelVisible());
}

void tst_Form1Model::browserCaptionLastsUntilTheSwitchIsClicked()
{
    Fixture f;
    Shell &shell = f.model.shell();
    QSignalSpy changed(&shell, &Shell::changed);
    shell.Label7_Click(0);
    QCOMPARE(shell.switchCaption(), QStringLiteral(" English "));
    QVERIFY(changed.count() > 0);
    f.model.browser()->closeAction();
    // Redraws for other reasons keep it.
    shell.Label7_Click(5);
    shell.Command16_Click();
    shell.Command12_Click();
    QCOMPARE(shell.switchCaption(), QStringLiteral(" English "));
    shell.lang_Click();
    QCOMPARE(shell.switchCaption(), QStringLiteral(" Ar "));

    // In English the browser writes " Arabic ".
    shell.Label7_Click(0);
    QCOMPARE(shell.switchCaption(), QStringLiteral(" Arabic "));
}

void tst_Form1Model::browserHoldsTheWindowDisabled()
{
    Fixture f;
    Shell &shell = f.model.shell();
    QSignalSpy enabled(&shell, &Shell::windowEnabledChanged);
    QSignalSpy quit(&f.model, &Form1Model::quitRequested);
    shell.OpenIt_Click();
    QVERIFY(!f.model.mainWindowEnabled());
    QVERIFY(f.model.browser());
    shell.Label7_Click(5);
    shell.Image1_Click();
    QVERIFY(!shell.optionsShown());
    QCOMPARE(quit.count(), 0);

    f.model.browser()->closeAction();
    QVERIFY(f.model.mainWindowEnabled());
    QVERIFY(!f.model.browser());
    QCOMPARE(enabled.count(), 2);
    shell.Label7_Click(5);
    QVERIFY(shell.optionsShown());
}

// A start plays the game in front: it closes every panel over the board.
void tst_Form1Model::startBringsTheBoardToFront_data()
{
    QTest::addColumn<int>("entry");
    QTest::newRow("options") << 5;
    QTest::newRow("about") << 10;
    QTest::newRow("editor") << 1;
}

void tst_Form1Model::startBringsTheBoardToFront()
{
    QFETCH(int, entry);

    Fixture f;
    Shell &shell = f.model.shell();
    shell.Label7_Click(entry);
    f.loadPairs(fourPairs);
    QSignalSpy changed(&shell, &Shell::changed);
    f.model.game().Command14_Click();
    QVERIFY(f.model.game().boardShown());
    QVERIFY(!shell.aboutShown());
    QVERIFY(!shell.optionsShown());
    QVERIFY(!f.model.editor().isPanelVisible());
    QCOMPARE(changed.count(), entry == 1 ? 0 : 1);
}

// The browser's confirm runs the model's load routine, which fills the
// document, closes the browser and names the subject on the title strip.
void tst_Form1Model::loadThroughTheBrowser()
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("pets.zelm")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(TextLines::join(QStringList{"Pets", "Animals", "2014", "1"} + fourPairs));
    file.close();

    Fixture f;
    f.window.folder = dir.path();
    QSignalSpy caption(&f.model, &Form1Model::captionChanged);
    f.model.shell().OpenIt_Click();
    OpenFileModel *browser = f.model.browser();
    QVERIFY(browser);
    QCOMPARE(browser->fileNames(), QStringList{"pets.zelm"});
    browser->clickFile(0);
    browser->confirm();
    QVERIFY(browser->isClosed());
    QVERIFY(!f.model.browser());
    QVERIFY(f.model.mainWindowEnabled());
    QCOMPARE(f.model.document().pairs(), fourPairs);
    QCOMPARE(f.model.currentFileCaption(), QStringLiteral("Animals"));
    QCOMPARE(caption.last().at(0).toString(), QStringLiteral("Animals"));
    QVERIFY(f.model.game().startButtonShown());
}

QTEST_GUILESS_MAIN(tst_Form1Model)
#include "tst_form1model.moc"
