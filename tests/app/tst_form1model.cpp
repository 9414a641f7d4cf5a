// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/filebytes.h"
#include "app/form1model.h"

#include "browser/openfilemodel.h"
#include "platform/fakes/fakeplatform.h"
#include "platform/textlines.h"

#include <QDir>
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
    // The model and services are kept so that every browser this window builds gets the same pair
    // the model hands to the window.
    FakeWindow(Form1Model &model, const Services &services) : m_model(model), m_services(services) {}
    OpenFileModel &showBrowserWindow() override
    {
        // An open browser is reused, so a change to folder only takes effect after the current
        // browser is closed. A closed browser, or none yet, is replaced by a new OpenFileModel set
        // up on the current folder.
        if (!browser || browser->isClosed()) {
            browser = std::make_unique<OpenFileModel>(m_model, m_services);
            browser->setUp(QRect(0, 0, 13995, 10545), folder);
        }
        // Counts every request, including those that return a browser that was already open.
        ++shown;
        return *browser;
    }
    // Only counts calls: the failure test expects exactly one after a failed confirm.
    void bringToFront() override { ++fronts; }

    // Owns the browser, but the tests reach it through model.browser(), which becomes null after a
    // close even while this pointer still holds the closed object.
    std::unique_ptr<OpenFileModel> browser;
    // Stays empty until a test sets it; browseList points it at the fixture's temporary folder.
    QString folder;
    int shown = 0;
    int fronts = 0;

private:
    Form1Model &m_model;
    Services m_services;
};

// Members are built in declaration order: platform first, then the model from its services, then
// the window holding a reference to the model. They are destroyed in reverse, so the window never
// outlives the model.
struct Fixture
{
    // Hooks the fake window in before any test step, so each browser request from the model lands
    // in FakeWindow.
    Fixture() { model.setWindow(&window); }
    // Fakes a loaded list without a file. Every pair is appended first, and only then is the count
    // recorded as loaded: fourPairs gives a loaded count of 4.
    void loadPairs(const QStringList &pairs)
    {
        for (const QString &pair : pairs)
            model.document().appendPair(pair);
        model.document().setLoadedPairCount(pairs.size());
    }
    FakePlatform platform;
    Form1Model model{platform.services()};
    FakeWindow window{model, platform.services()};
    // QTemporaryDir removes the folder and its contents when the fixture is destroyed.
    QTemporaryDir dir;

    // The browser opens a folder of its own, which holds a list of four pairs.
    bool browseList(const QString &name, const QString &subject)
    {
        // Returns false if the file could not be written, so callers wrap the call in QVERIFY.
        window.folder = dir.path();
        return writeList(dir.path(), name, subject);
    }

    // Writes a list of four pairs as `name` in `folder`.
    static bool writeList(const QString &folder, const QString &name, const QString &subject)
    {
        // Four header lines come first, the second being the subject that later shows on the title
        // strip. They are followed by the four pairs the load tests compare against.
        return writeLines(folder + QLatin1Char('/') + name,
                          QStringList{"Pets", subject, "2014", "1", "a * b", "c * d", "e * f", "g * h"});
    }
};

// Each pair is an English word, " * " and Arabic text. The same list serves as a loaded list and
// as the teacher's unsaved list.
const QStringList fourPairs{QStringLiteral("cat * قطة"), QStringLiteral("dog * كلب"), QStringLiteral("sun * شمس"),
                            QStringLiteral("moon * قمر")};
}

// QtTest runs each private slot as a test; a slot with a matching _data slot runs once per row
// added there.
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
    void bannerAndConfirmAgree_data();
    void bannerAndConfirmAgree();
    void loadAsksBeforeLosingChanges_data();
    void loadAsksBeforeLosingChanges();
    void closedAppendIsCancelled();
    void editorOpensOnTheLoadedList();
    void failuresAreReportedByTheBrowser_data();
    void failuresAreReportedByTheBrowser();
    void listFromTheCommandLine();
    void speakOptionIsRemembered_data();
    void speakOptionIsRemembered();
    void speechProblemInTheInterfaceLanguage_data();
    void speechProblemInTheInterfaceLanguage();
};

// With no stored value the option starts on, the same as when it was stored as true.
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
    // In the first-run row the key is left out of the fake settings entirely.
    if (stored.isValid())
        platform.settings.values.insert(key, stored);
    {
        Form1Model model(platform.services());
        QCOMPARE(model.speakEnglishWords(), atStart);
        QCOMPARE(model.game().speakEnglish(), atStart);
        // Flipping the option must reach the game and the settings at once; both are checked while
        // this model is still alive.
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
    // The "available" row expects an empty text, meaning no problem is reported.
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
    // The program starts in Arabic, so a single language click switches the interface to English.
    if (english)
        f.model.shell().lang_Click();
    // Speech counts as available only when the fake reports no problem.
    QCOMPARE(f.model.speechAvailable(), problem == Speech::Problem::None);
    QCOMPARE(f.model.speechProblemText(), text);
}

void tst_Form1Model::startsInArabicWithTheAboutPanel()
{
    // A fresh model starts in Arabic with the about panel up, the window enabled, "..." on the
    // title strip, and no browser.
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
    // Each action makes the shell redraw its panels; none of them may bring the about panel back.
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
    // Entry 1 opens the editor, which hides the about panel before any of the actions runs.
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
    // Counts the shell's changed signals to show that opening the browser redraws the shell.
    QSignalSpy changed(&shell, &Shell::changed);
    // Entry 0 opens the browser, which in Arabic sets the language switch caption to " English ".
    shell.Label7_Click(0);
    QCOMPARE(shell.switchCaption(), QStringLiteral(" English "));
    QVERIFY(changed.count() > 0);
    // Closing the browser leaves the caption it wrote on the switch.
    f.model.browser()->closeAction();
    // Redraws for other reasons keep it.
    shell.Label7_Click(5);
    shell.Command16_Click();
    shell.Command12_Click();
    QCOMPARE(shell.switchCaption(), QStringLiteral(" English "));
    // Only a click on the language switch replaces the browser's caption, here with " Ar ".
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
    // Counts enable changes so the test can require exactly one disable and one enable.
    QSignalSpy enabled(&shell, &Shell::windowEnabledChanged);
    QSignalSpy quit(&f.model, &Form1Model::quitRequested);
    // Opening the browser disables the main window until the browser closes.
    shell.OpenIt_Click();
    QVERIFY(!f.model.mainWindowEnabled());
    QVERIFY(f.model.browser());
    // While the window is disabled these clicks do nothing: options stay hidden and no quit is
    // requested.
    shell.Label7_Click(5);
    shell.Image1_Click();
    QVERIFY(!shell.optionsShown());
    QCOMPARE(quit.count(), 0);

    f.model.browser()->closeAction();
    QVERIFY(f.model.mainWindowEnabled());
    QVERIFY(!f.model.browser());
    // Two signals: one when the browser opened, one when it closed.
    QCOMPARE(enabled.count(), 2);
    shell.Label7_Click(5);
    QVERIFY(shell.optionsShown());
}

// A start plays the game in front: it closes every panel over the board.
void tst_Form1Model::startBringsTheBoardToFront_data()
{
    // The menu entries used here are 5 for options, 10 for about and 1 for the editor.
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
    // Pairs are loaded so that the start command has a list to play.
    f.loadPairs(fourPairs);
    // The spy is attached after the panel opens, so only changes caused by the start are counted.
    QSignalSpy changed(&shell, &Shell::changed);
    f.model.game().Command14_Click();
    QVERIFY(f.model.game().boardShown());
    QVERIFY(!shell.aboutShown());
    QVERIFY(!shell.optionsShown());
    QVERIFY(!f.model.editor().isPanelVisible());
    // Options and about are shell panels, so hiding either one emits one change. The editor entry
    // had already hidden the about panel, leaving the shell nothing to hide and no signal to send.
    QCOMPARE(changed.count(), entry == 1 ? 0 : 1);
}

// The browser's confirm runs the model's load routine, which fills the
// document, closes the browser and names the subject on the title strip.
void tst_Form1Model::loadThroughTheBrowser()
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("pets.zelm")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file holds a header of four lines followed by the four pairs, joined by TextLines::join.
    file.write(TextLines::join(QStringList{"Pets", "Animals", "2014", "1"} + fourPairs));
    file.close();

    Fixture f;
    f.window.folder = dir.path();
    QSignalSpy caption(&f.model, &Form1Model::captionChanged);
    f.model.shell().OpenIt_Click();
    OpenFileModel *browser = f.model.browser();
    QVERIFY(browser);
    // The temporary folder holds only this file, so it is at index 0.
    QCOMPARE(browser->fileNames(), QStringList{"pets.zelm"});
    browser->clickFile(0);
    browser->confirm();
    // The browser object still exists and reports itself closed, while the model no longer hands
    // it out.
    QVERIFY(browser->isClosed());
    QVERIFY(!f.model.browser());
    QVERIFY(f.model.mainWindowEnabled());
    QCOMPARE(f.model.document().pairs(), fourPairs);
    QCOMPARE(f.model.currentFileCaption(), QStringLiteral("Animals"));
    // The last captionChanged signal carries the subject from the file's second line.
    QCOMPARE(caption.last().at(0).toString(), QStringLiteral("Animals"));
    QVERIFY(f.model.game().startButtonShown());
}

// A teacher's list ready to be saved: header filled, four pairs.
static void writeTeachersList(Form1Model &model)
{
    // The pairs are entered through the open editor, so they count as unsaved changes; the later
    // tests rely on this.
    model.shell().Label7_Click(1);
    model.document().setName(QStringLiteral("Ali"));
    model.document().setSubject(QStringLiteral("Fruit"));
    model.document().setYear(QStringLiteral("2024"));
    for (const QString &pair : fourPairs)
        model.document().appendPair(pair);
}

// Whatever switch or menu entry is used while the save browser is open, the
// browser's banner says what OK will do, and a cleared switch takes its
// browser with it instead of leaving a browser whose OK does the other thing.
void tst_Form1Model::bannerAndConfirmAgree_data()
{
    // No action leaves the save banner up. Only clearing the save switch closes the browser as
    // well.
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("browserOpen");
    QTest::addColumn<bool>("saveBanner");
    QTest::newRow("save switch cleared") << "clearSave" << false << false;
    QTest::newRow("open switch checked") << "open" << true << false;
    QTest::newRow("append switch checked") << "append" << true << false;
    QTest::newRow("menu's open file") << "menu" << true << false;
    QTest::newRow("open icon") << "openIcon" << true << false;
}

void tst_Form1Model::bannerAndConfirmAgree()
{
    QFETCH(QString, action);
    QFETCH(bool, browserOpen);
    QFETCH(bool, saveBanner);

    Fixture f;
    // Gives the browser a folder holding one file besides anything the test saves.
    QVERIFY(f.browseList(QStringLiteral("other.zelm"), QStringLiteral("Other")));
    writeTeachersList(f.model);
    PairListEditor &editor = f.model.editor();
    // Turning save mode on opens the browser with its save banner shown.
    editor.setSaveMode(true);
    OpenFileModel *saving = f.model.browser();
    QVERIFY(saving && saving->saveBannerShown());

    if (action == QLatin1String("clearSave"))
        editor.setSaveMode(false);
    else if (action == QLatin1String("open"))
        editor.setOpenMode(true);
    else if (action == QLatin1String("append"))
        editor.setAppendMode(true);
    else if (action == QLatin1String("menu"))
        f.model.shell().Label7_Click(0);
    else
        f.model.shell().OpenIt_Click();

    // Every action turns save mode off, whichever switch or menu entry was used.
    QVERIFY(!editor.saveMode());
    OpenFileModel *browser = f.model.browser();
    QCOMPARE(bool(browser), browserOpen);
    // A browser closed by clearing the switch must also give the window back.
    if (!browser) {
        QVERIFY(f.model.mainWindowEnabled());
        return;
    }
    QCOMPARE(browser->saveBannerShown(), saveBanner);
    // An open browser's OK opens: the teacher's list is asked about, never
    // overwritten silently, and no file is written.
    f.platform.messages.answers.enqueue(MessageBoxes::No);
    const int index = browser->fileNames().indexOf(QStringLiteral("other.zelm"));
    QVERIFY(index >= 0);
    browser->clickFile(index);
    browser->confirm();
    // Appending keeps the pairs in front of the file's.
    QCOMPARE(f.model.document().pairs().mid(0, 4), fourPairs);
    // Only the listed file is in the folder, showing that nothing was saved.
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files), QStringList{"other.zelm"});
}

void tst_Form1Model::loadAsksBeforeLosingChanges_data()
{
    QTest::addColumn<QString>("before");
    // Rows with 0 queue no answer and expect no message box at all.
    QTest::addColumn<int>("answer"); // 0: no question expected
    QTest::addColumn<bool>("loaded");
    QTest::newRow("written, then Yes") << "write" << int(MessageBoxes::Yes) << true;
    QTest::newRow("written, then No") << "write" << int(MessageBoxes::No) << false;
    QTest::newRow("one pair removed, No") << "loadThenEdit" << int(MessageBoxes::No) << false;
    QTest::newRow("saved") << "writeAndSave" << 0 << true;
    QTest::newRow("loaded, untouched") << "load" << 0 << true;
    QTest::newRow("nothing written") << "none" << 0 << true;
    QTest::newRow("a new empty list") << "new" << 0 << true;
}

void tst_Form1Model::loadAsksBeforeLosingChanges()
{
    QFETCH(QString, before);
    QFETCH(int, answer);
    QFETCH(bool, loaded);

    Fixture f;
    QVERIFY(f.browseList(QStringLiteral("other.zelm"), QStringLiteral("Other")));
    PairListEditor &editor = f.model.editor();
    // A QVERIFY failing inside the lambda returns only from the lambda; the test then goes on to
    // the checks that follow the call.
    auto loadOther = [&] {
        f.model.shell().OpenIt_Click();
        OpenFileModel *browser = f.model.browser();
        QVERIFY(browser);
        browser->clickFile(browser->fileNames().indexOf(QStringLiteral("other.zelm")));
        browser->confirm();
    };
    // Both "write" and "writeAndSave" start with the teacher's unsaved list.
    if (before.startsWith(QLatin1String("write")))
        writeTeachersList(f.model);
    if (before == QLatin1String("writeAndSave")) {
        editor.setSaveMode(true);
        // The entry "fruit" is saved as fruit.zelm, as the next check shows.
        f.model.browser()->setFileNameEntry(QStringLiteral("fruit"));
        f.model.browser()->confirm();
        QVERIFY(QFile::exists(f.dir.filePath(QStringLiteral("fruit.zelm"))));
        // The title strip names the list just saved, not the empty selection.
        QCOMPARE(f.model.currentFileCaption(), QStringLiteral("Fruit"));
    } else if (before == QLatin1String("load") || before == QLatin1String("loadThenEdit")) {
        loadOther();
        // Removing a pair after a load turns an untouched list into a changed one, so the next
        // load must ask.
        if (before == QLatin1String("loadThenEdit"))
            f.model.document().removePair(0);
    } else if (before == QLatin1String("new")) {
        // Opening the editor on an empty document writes nothing, so no question is expected.
        f.model.shell().Label7_Click(1);
    }
    // Drops the messages from earlier steps, so that only the final load is counted.
    f.platform.messages.calls.clear();
    if (answer)
        f.platform.messages.answers.enqueue(answer);

    loadOther();
    // One question when an answer was queued, otherwise none.
    QCOMPARE(f.platform.messages.calls.size(), answer ? 1 : 0);
    if (answer) {
        QCOMPARE(f.platform.messages.calls[0].buttonSet, int(MessageBoxes::YesNo));
        QCOMPARE(f.platform.messages.calls[0].text,
                 QStringLiteral("في القائمة تغييرات لم تحفظ، هل تريد فتح الملف وفقدانها؟"));
    }
    // These are the pairs writeList puts in other.zelm.
    const QStringList filePairs{"a * b", "c * d", "e * f", "g * h"};
    QCOMPARE(f.model.document().pairs() == filePairs, loaded);
    // Kept, the list stays with the browser open to choose again.
    QCOMPARE(bool(f.model.browser()), !loaded);
}

// Append, then Close: the next ordinary open replaces the pairs.
void tst_Form1Model::closedAppendIsCancelled()
{
    Fixture f;
    QVERIFY(f.browseList(QStringLiteral("other.zelm"), QStringLiteral("Other")));
    writeTeachersList(f.model);
    PairListEditor &editor = f.model.editor();
    // Turning append mode on opens the browser for choosing the file to append.
    editor.setAppendMode(true);
    QVERIFY(f.model.browser());
    // Closing the browser turns append mode off, so the next open is an ordinary load.
    f.model.browser()->closeAction();
    QVERIFY(!editor.appendMode());
    QVERIFY(!f.model.browser());

    f.model.shell().OpenIt_Click();
    // The teacher's list is still modified, so the load asks and Yes lets it replace the list.
    f.platform.messages.answers.enqueue(MessageBoxes::Yes);
    OpenFileModel *browser = f.model.browser();
    browser->clickFile(browser->fileNames().indexOf(QStringLiteral("other.zelm")));
    browser->confirm();
    // Four pairs, not eight: the pairs were replaced, not appended.
    QCOMPARE(f.model.document().pairCount(), 4);
    QCOMPARE(f.model.document().subject(), QStringLiteral("Other"));
    // A list just read from a file counts as unchanged.
    QVERIFY(!editor.isModified());

    // Pairs appended from a file make a list no file holds: it counts as changed.
    editor.setAppendMode(true);
    browser = f.model.browser();
    browser->clickFile(browser->fileNames().indexOf(QStringLiteral("other.zelm")));
    browser->confirm();
    // The file's four pairs follow the four already loaded, giving eight.
    QCOMPARE(f.model.document().pairCount(), 8);
    QVERIFY(editor.isModified());
}

// The menu's editor button after a load shows the list to correct, pairs and all.
void tst_Form1Model::editorOpensOnTheLoadedList()
{
    Fixture f;
    QVERIFY(f.browseList(QStringLiteral("pets.zelm"), QStringLiteral("Animals")));
    // Menu entry 0 opens the browser, as the open button does.
    f.model.shell().Label7_Click(0);
    OpenFileModel *browser = f.model.browser();
    browser->clickFile(0);
    browser->confirm();
    QCOMPARE(f.model.document().pairCount(), 4);

    // Command3 is the menu's editor button; it must not clear the loaded list.
    f.model.shell().Command3_Click();
    QVERIFY(f.model.editor().isPanelVisible());
    QCOMPARE(f.model.document().pairs(), (QStringList{"a * b", "c * d", "e * f", "g * h"}));
    QCOMPARE(f.model.document().subject(), QStringLiteral("Animals"));
    QVERIFY(!f.model.editor().isModified());
    // The editor's own command still starts a new list.
    f.model.editor().emptyList();
    QCOMPARE(f.model.document().pairCount(), 0);
}

// A failed save or load goes back to the browser, which says what failed and
// why in the interface language, then hides; the title strip keeps its caption.
void tst_Form1Model::failuresAreReportedByTheBrowser_data()
{
    QTest::addColumn<bool>("saving");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("text");
    // Both load rows start with this Arabic open-error text; the reason follows after a newline.
    const QString openError = QStringLiteral(" عذرًا، حصل خطأ أثناء فتح الملف ");
    QTest::newRow("load, English") << false << true << openError + "\nThe file is not a word-pair list.";
    QTest::newRow("load, Arabic") << false << false << openError + "\nالملف ليس قائمة كلمات متشابهة.";
    QTest::newRow("save, English") << true << true
                                   << "Sorry, the file could not be saved.\nThe folder does not exist.";
    QTest::newRow("save, Arabic") << true << false
                                  << QStringLiteral(" عذرًا، حصل خطأ أثناء حفظ الملف \nالمجلد غير موجود.");
}

void tst_Form1Model::failuresAreReportedByTheBrowser()
{
    QFETCH(bool, saving);
    QFETCH(bool, english);
    QFETCH(QString, text);

    QTemporaryDir dir;
    // Save rows browse into this subfolder, which is deleted before the confirm so that the save
    // fails.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("gone")));
    {
        QFile bad(dir.filePath(QStringLiteral("bad.zelm")));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        // A file the browser lists but whose content the load rejects.
        bad.write("n\r\ns\r\ny\r\nnine\r\na * b\r\n");
    }
    Fixture f;
    // Load rows browse the parent folder, which holds bad.zelm.
    f.window.folder = saving ? dir.filePath(QStringLiteral("gone")) : dir.path();
    if (english)
        f.model.shell().lang_Click();
    // The teacher's list must stay in place after either failure.
    writeTeachersList(f.model);
    f.platform.messages.calls.clear();
    if (saving)
        f.model.editor().setSaveMode(true);
    else
        f.model.shell().OpenIt_Click();
    OpenFileModel *browser = f.model.browser();
    QVERIFY(browser);
    QSignalSpy hidden(browser, &OpenFileModel::hideRequested);
    if (saving) {
        // Removed only after the browser has opened, so the browser can still be set up on the
        // folder.
        QVERIFY(QDir(dir.filePath(QStringLiteral("gone"))).removeRecursively());
    } else {
        // Yes lets the load go ahead despite the unsaved list, so the failure comes from reading
        // the file.
        f.platform.messages.answers.enqueue(MessageBoxes::Yes);
        browser->clickFile(browser->fileNames().indexOf(QStringLiteral("bad.zelm")));
    }
    browser->confirm();

    QCOMPARE(f.platform.messages.calls.size(), 1);
    QCOMPARE(f.platform.messages.calls[0].text, text);
    QCOMPARE(f.platform.messages.calls[0].buttonSet, int(MessageBoxes::OkOnly));
    // The browser asks once to be hidden, yet the model still holds it and the window is brought
    // to the front once.
    QCOMPARE(hidden.count(), 1);
    QVERIFY(f.model.browser());
    QCOMPARE(f.window.fronts, 1);
    // The caption, the pairs and the save switch are all left as they were before the failed
    // attempt.
    QCOMPARE(f.model.currentFileCaption(), QStringLiteral("..."));
    QCOMPARE(f.model.document().pairs(), fourPairs);
    QCOMPARE(f.model.editor().saveMode(), saving);
}

void tst_Form1Model::listFromTheCommandLine()
{
    QTemporaryDir dir;
    // writeList is static, so it can write into a folder the fixtures below do not own.
    QVERIFY(Fixture::writeList(dir.path(), QStringLiteral("pets.zelm"), QStringLiteral("Pets and farm")));
    {
        Fixture f;
        // Loads the path directly without opening a browser, and sets the caption from the file's
        // subject.
        f.model.openAtStart(dir.filePath(QStringLiteral("pets.zelm")));
        QCOMPARE(f.model.document().pairCount(), 4);
        QCOMPARE(f.model.currentFileCaption(), QStringLiteral("Pets and farm"));
        QVERIFY(f.model.game().startButtonShown());
        // A list read successfully at start shows no message box.
        QVERIFY(f.platform.messages.calls.isEmpty());
    }
    {
        // A list that cannot be read says so as the browser does, and
        // leaves the program as it started.
        Fixture f;
        f.model.openAtStart(dir.filePath(QStringLiteral("missing.zelm")));
        QCOMPARE(f.model.document().pairCount(), 0);
        QCOMPARE(f.model.currentFileCaption(), QStringLiteral("..."));
        QCOMPARE(f.platform.messages.calls.size(), 1);
        // The message starts with the same open-error text the browser shows.
        QVERIFY(f.platform.messages.calls.first().text.startsWith(QStringLiteral(" عذرًا، حصل خطأ أثناء فتح الملف ")));
    }
}

// Runs the tests under a QCoreApplication, with no widgets needed.
QTEST_GUILESS_MAIN(tst_Form1Model)
#include "tst_form1model.moc"
