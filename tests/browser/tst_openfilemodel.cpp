// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakebrowserhost.h"

#include "browser/openfilemodel.h"
#include "platform/fakes/fakeplatform.h"
#include "platform/messageboxes.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Expected message and caption texts, shared by several tests.
const QString alertTitle = QStringLiteral("   رسالة تنبيه   ");
const QString openError = QStringLiteral(" عذرًا، حصل خطأ أثناء فتح الملف ");
const QString arabicFileName = QStringLiteral("اسم الملف");
// The main window: 933 x 703 pixels at 100, 50.
const QRect mainWindow(1500, 750, 13995, 10545);
}

// Tests of OpenFileModel without widgets. The model is set up against a main-window rectangle in
// twips, and the tests check its lists, captions and geometry, and the calls it makes to
// FakeBrowserHost and the fake platform.
class tst_OpenFileModel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void setUp_data();
    void setUp();
    void startFolderGone();
    void clickFile_data();
    void clickFile();
    void confirmWithEmptyEntry();
    void confirmStartsRoutine_data();
    void confirmStartsRoutine();
    void stayedRoutineSetsPattern();
    void doubleClickConfirms();
    void closeAction();
    void drives();
    void folders();
    void refresh();
    void addFolder_data();
    void addFolder();
    void deleteFile_data();
    void deleteFile();
    void quickLinks_data();
    void quickLinks();
    void besideDesktop_data();
    void besideDesktop();
    void pathInFolderWithSeparator();
    void dragging();

private:
    // Absolute path of a name inside the temporary tree.
    QString path(const QString &relative) const { return m_dir->filePath(relative); }
    void touch(const QString &relative);
    void makeModel();

    // Each of these is rebuilt by init and torn down by cleanup for every test function.
    QScopedPointer<QTemporaryDir> m_dir;
    QScopedPointer<FakePlatform> m_platform;
    QScopedPointer<FakeBrowserHost> m_host;
    QScopedPointer<OpenFileModel> m_model;
};

// Creates an empty file. A QVERIFY failure here returns from touch only, but still fails the test.
void tst_OpenFileModel::touch(const QString &relative)
{
    QFile f(path(relative));
    QVERIFY(f.open(QIODevice::WriteOnly));
}

void tst_OpenFileModel::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    QDir root(m_dir->path());
    // sub is the only folder under lessons.
    for (const char *folder : {"lessons/sub", "home/teacher/Desktop", "home/teacher/Documents", "home/teacher/Downloads"})
        QVERIFY(root.mkpath(QLatin1String(folder)));
    // Mixed-case extensions and a .txt file, to exercise the *.zelm filter and the sort.
    for (const char *file : {"lessons/b.zelm", "lessons/A.zelm", "lessons/c.ZELM", "lessons/notes.txt",
                             "home/teacher/Documents/plan.zelm", "home/teacher/Desktop/today.zelm"})
        touch(QLatin1String(file));
    m_platform.reset(new FakePlatform);
    // The temporary folder is a volume of its own, beside the root.
    m_platform->files.fakeDrives = QStringList{QStringLiteral("/"), m_dir->path() + QLatin1Char('/')};
    m_host.reset(new FakeBrowserHost);
    makeModel();
}

void tst_OpenFileModel::makeModel()
{
    // The host's language is read at set-up, so tests that change english call makeModel again.
    m_model.reset(new OpenFileModel(*m_host, m_platform->services()));
    m_model->setUp(mainWindow, path(QStringLiteral("lessons")));
}

void tst_OpenFileModel::cleanup()
{
    // The model goes first, since it holds a reference to the host.
    m_model.reset();
    m_host.reset();
    m_platform.reset();
    m_dir.reset();
}

void tst_OpenFileModel::setUp_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QString>("switchCaption");

    // Each row gives the captions, then the language the switch offers, which is the other one.
    QTest::newRow("arabic") << false
                            << QStringList{"سطح المكتب", "المستندات", "التنزيلات", "اسم الملف", "موافق", "إغلاق"}
                            << " English ";
    QTest::newRow("english") << true << QStringList{"Desktop", "Documents", "Downloads", "File Name", "OK", "Close"}
                             << " Arabic ";
}

void tst_OpenFileModel::setUp()
{
    QFETCH(bool, english);
    QFETCH(QStringList, captions);
    QFETCH(QString, switchCaption);
    m_host->english = english;
    makeModel();

    const OpenFileModel::Captions c = m_model->captions();
    QCOMPARE((QStringList{c.desktop, c.documents, c.downloads, c.fileName, c.ok, c.close}), captions);
    QCOMPARE(m_host->switchCaption, switchCaption);
    // Centred on the main window, then 2000 twips to the right.
    QCOMPARE(m_model->position(), QPoint(1500 + 13995 / 2 - 8055 / 2 + 2000, qRound(750 + 10545 / 2.0 - 5580 / 2.0)));
    QCOMPARE(m_model->height(), 5580);
    QCOMPARE(m_model->pattern(), QStringLiteral("*.zelm"));
    QCOMPARE(m_model->currentFolder(), path(QStringLiteral("lessons")));
    QCOMPARE(m_model->currentDrive(), m_dir->path() + QLatin1Char('/'));
    QCOMPARE(m_model->subfolders(), QStringList{QStringLiteral("sub")});
    // c.ZELM passes *.zelm, so the match ignores case. notes.txt is left out, and the names sort
    // as A, b, c.
    QCOMPARE(m_model->fileNames(), (QStringList{"A.zelm", "b.zelm", "c.ZELM"}));
    // No file is selected until one is clicked.
    QCOMPARE(m_model->selectedFile(), QString());
    QVERIFY(!m_model->saveBannerShown());
    QVERIFY(!m_model->optionsOpen());
    // Setting up calls nothing that the host logs.
    QVERIFY(m_host->log.isEmpty());
}

void tst_OpenFileModel::startFolderGone()
{
    // Started in a folder that was removed since (a memory stick pulled out):
    // the browser opens at the first drive.
    m_model.reset(new OpenFileModel(*m_host, m_platform->services()));
    m_model->setUp(mainWindow, path(QStringLiteral("gone")));
    // "/" is the first drive in the list.
    QCOMPARE(m_model->currentFolder(), QStringLiteral("/"));
    QCOMPARE(m_model->currentDrive(), QStringLiteral("/"));

    // No drive usable either: nothing is shown, and a new folder is not made
    // in whatever folder the program happens to run in.
    m_platform->files.fakeDrives = QStringList{path(QStringLiteral("gone/"))};
    m_model.reset(new OpenFileModel(*m_host, m_platform->services()));
    m_model->setUp(mainWindow, path(QStringLiteral("gone")));
    QCOMPARE(m_model->currentFolder(), QString());
    QCOMPARE(m_model->folderTrail(), QStringList());
    QCOMPARE(m_model->fileCount(), 0);
    m_model->openOptions();
    m_model->setNewFolderName(QStringLiteral("units"));
    m_model->addFolder();
    // The fake platform was asked to make no folder.
    QCOMPARE(m_platform->files.madeFolders, QStringList());
    // The options panel closes even though nothing was made.
    QVERIFY(!m_model->optionsOpen());
    m_model->refresh();
    m_model->deleteFile();
    // Refreshing and deleting with no folder shown raise a single message box between them.
    QCOMPARE(m_platform->messages.calls.size(), 1);
}

void tst_OpenFileModel::clickFile_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("selected");

    QTest::newRow("first") << 0 << "A.zelm";
    QTest::newRow("last") << 2 << "c.ZELM";
    // An index past the end, or -1, clears both the selection and the entry.
    QTest::newRow("past the end") << 3 << "";
    QTest::newRow("none") << -1 << "";
}

void tst_OpenFileModel::clickFile()
{
    QFETCH(int, index);
    QFETCH(QString, selected);
    // Typed text, which a click replaces with the clicked name or clears.
    m_model->setFileNameEntry(QStringLiteral("typed"));
    m_model->clickFile(index);
    QCOMPARE(m_model->selectedFile(), selected);
    QCOMPARE(m_model->fileNameEntry(), selected);
    // Selecting a file calls nothing on the host.
    QVERIFY(m_host->log.isEmpty());
}

void tst_OpenFileModel::confirmWithEmptyEntry()
{
    m_host->english = true;
    makeModel();
    QSignalSpy hidden(m_model.data(), &OpenFileModel::hideRequested);
    m_model->clickFile(1);
    // b.zelm is selected, but the entry is emptied.
    m_model->setFileNameEntry(QString());
    QCOMPARE(m_model->captions().fileName, QStringLiteral("File Name"));

    m_model->confirm();
    // Opening with an empty entry only enables the main window; no load routine runs.
    QCOMPARE(m_host->log, (QStringList{"enable"}));
    // The caption turns Arabic in the English interface too.
    QCOMPARE(m_model->captions().fileName, arabicFileName);
    QVERIFY(m_platform->messages.calls.isEmpty());
    // The browser is neither hidden nor closed.
    QCOMPARE(hidden.count(), 0);
    QVERIFY(!m_model->isClosed());

    // Saving, the routine is asked so that it can say a name is needed.
    m_model->setSaveBannerShown(true);
    m_model->confirm();
    // The second confirm adds another enable and then the save call, with an empty name.
    QCOMPARE(m_host->log, (QStringList{"enable", "enable", "save"}));
    QCOMPARE(m_host->givenName, QString());
}

void tst_OpenFileModel::confirmStartsRoutine_data()
{
    QTest::addColumn<bool>("saveBanner");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QString>("message"); // empty: none

    using O = BrowserHost::Outcome;
    const QString why = QStringLiteral("why");
    // A shown banner means save, otherwise load. Done closes the browser, Stayed keeps it, and
    // Failed hides it and shows the message.
    QTest::newRow("save") << true << int(O::Done) << false << QStringList{"enable", "save"} << true << "";
    QTest::newRow("load") << false << int(O::Done) << false << QStringList{"enable", "load"} << true << "";
    QTest::newRow("load stopped, browser stays") << false << int(O::Stayed) << false
                                                 << QStringList{"enable", "load"} << false << "";
    QTest::newRow("failing save, Arabic") << true << int(O::Failed) << false
                                          << QStringList{"enable", "save", "front"} << false
                                          << QStringLiteral(" عذرًا، حصل خطأ أثناء حفظ الملف \nwhy");
    QTest::newRow("failing save, English") << true << int(O::Failed) << true
                                           << QStringList{"enable", "save", "front"} << false
                                           << QStringLiteral("Sorry, the file could not be saved.\nwhy");
    // The failing-load row expects the Arabic open error, even though english is set.
    QTest::newRow("failing load") << false << int(O::Failed) << true << QStringList{"enable", "load", "front"}
                                  << false << openError + QStringLiteral("\nwhy");
}

void tst_OpenFileModel::confirmStartsRoutine()
{
    QFETCH(bool, saveBanner);
    QFETCH(int, status);
    QFETCH(bool, english);
    QFETCH(QStringList, log);
    QFETCH(bool, closes);
    QFETCH(QString, message);
    m_host->english = english;
    m_model->setSaveBannerShown(saveBanner);
    // The second field stays empty. The third, "why", is appended to the failure text after a
    // newline.
    m_host->outcome = {BrowserHost::Outcome::Status(status), QString(), QStringLiteral("why")};
    QSignalSpy hidden(m_model.data(), &OpenFileModel::hideRequested);
    QSignalSpy closed(m_model.data(), &OpenFileModel::closeRequested);
    // b.zelm is selected, then the typed entry is set to lesson.
    m_model->clickFile(1);
    m_model->setFileNameEntry(QStringLiteral("lesson"));

    m_model->confirm();
    QCOMPARE(m_host->log, log);
    // The routine is handed the folder and the entry or selection.
    QCOMPARE(m_host->givenFolder, path(QStringLiteral("lessons")));
    // Save takes the entry, while load takes the selected file, even though the entry was typed
    // over.
    QCOMPARE(m_host->givenName, saveBanner ? QStringLiteral("lesson") : QStringLiteral("b.zelm"));
    // Only Done closes the browser, and only a failure, which shows a message, hides it.
    QCOMPARE(closed.count(), closes ? 1 : 0);
    QCOMPARE(hidden.count(), message.isEmpty() ? 0 : 1);
    if (message.isEmpty()) {
        QVERIFY(m_platform->messages.calls.isEmpty());
    } else {
        QCOMPARE(m_platform->messages.calls.size(), 1);
        QCOMPARE(m_platform->messages.calls[0].text, message);
        QCOMPARE(m_platform->messages.calls[0].title, alertTitle);
        // Enter answers OK, which does what it says.
        QCOMPARE(m_platform->messages.calls[0].buttonSet, int(MessageBoxes::OkOnly));
        // Hidden, the browser keeps what it showed.
        QCOMPARE(m_model->fileNameEntry(), QStringLiteral("lesson"));
    }
}

// A refused replace leaves the file list showing the name it would replace.
void tst_OpenFileModel::stayedRoutineSetsPattern()
{
    m_model->setSaveBannerShown(true);
    // The name in the Stayed outcome becomes the file pattern, and nothing closes.
    m_host->outcome = {BrowserHost::Outcome::Stayed, QStringLiteral("a.zelm"), QString()};
    m_model->setFileNameEntry(QStringLiteral("a"));
    m_model->confirm();
    QCOMPARE(m_model->pattern(), QStringLiteral("a.zelm"));
    QVERIFY(!m_model->isClosed());
}

void tst_OpenFileModel::doubleClickConfirms()
{
    // A double click selects row 2 and confirms as a load, since the banner is off.
    m_model->doubleClickFile(2);
    QCOMPARE(m_host->log, (QStringList{"enable", "load"}));
    QCOMPARE(m_host->givenName, QStringLiteral("c.ZELM"));
}

void tst_OpenFileModel::closeAction()
{
    // Set so that the check below shows that closing clears the save switch as well.
    m_host->saveSwitch = true;
    QSignalSpy closed(m_model.data(), &OpenFileModel::closeRequested);
    m_model->closeAction();
    // The open, save and append modes are cleared in that order, then the main window is enabled.
    QCOMPARE(m_host->log, (QStringList{"clearOpen", "clearSave", "clearAppend", "enable"}));
    QCOMPARE(closed.count(), 1);
    QVERIFY(!m_host->saveSwitch && !m_host->openSwitch && !m_host->appendSwitch);

    // A closed browser takes no further action.
    m_model->setFileNameEntry(QStringLiteral("x"));
    m_model->confirm();
    m_model->closeAction();
    // The log still has its four entries, and closeRequested was emitted once.
    QCOMPARE(m_host->log.size(), 4);
    QCOMPARE(closed.count(), 1);
}

void tst_OpenFileModel::drives()
{
    const QString tmpDrive = m_dir->path() + QLatin1Char('/');
    const QString gone = path(QStringLiteral("gone/"));
    // The fake list holds this drive, but its folder does not exist.
    m_platform->files.fakeDrives << gone;
    // refresh reads the drive list again.
    m_model->refresh();
    QCOMPARE(m_model->drives(), (QStringList{"/", tmpDrive, gone}));

    // Switching to "/" opens its root.
    QVERIFY(m_model->selectDrive(QStringLiteral("/")));
    QCOMPARE(m_model->currentDrive(), QStringLiteral("/"));
    QCOMPARE(m_model->currentFolder(), QStringLiteral("/"));

    // Back on a drive: the folder last shown there.
    QVERIFY(m_model->selectDrive(tmpDrive));
    QCOMPARE(m_model->currentFolder(), path(QStringLiteral("lessons")));
    QCOMPARE(m_model->fileCount(), 3);

    // A volume that vanished is ignored: drive and folder stay.
    QVERIFY(!m_model->selectDrive(gone));
    QCOMPARE(m_model->currentDrive(), tmpDrive);
    QCOMPARE(m_model->currentFolder(), path(QStringLiteral("lessons")));
    QCOMPARE(m_model->fileCount(), 3);
}

void tst_OpenFileModel::folders()
{
    m_model->clickFile(0);
    // Opening a folder drops the earlier selection.
    QVERIFY(m_model->openFolder(path(QStringLiteral("lessons/sub"))));
    QCOMPARE(m_model->fileNames(), QStringList());
    QCOMPARE(m_model->selectedFile(), QString());
    // The trail runs from the drive down to the opened folder.
    QCOMPARE(m_model->folderTrail(),
             (QStringList{m_dir->path() + QLatin1Char('/'), path(QStringLiteral("lessons")), path(QStringLiteral("lessons/sub"))}));

    // A folder that is not there leaves the lists where they were.
    QVERIFY(!m_model->openFolder(path(QStringLiteral("lessons/none"))));
    QCOMPARE(m_model->currentFolder(), path(QStringLiteral("lessons/sub")));

    // Up again; the selection is not carried into another folder.
    QVERIFY(m_model->openFolder(path(QStringLiteral("lessons"))));
    QCOMPARE(m_model->fileCount(), 3);
    QCOMPARE(m_model->selectedIndex(), -1);
}

void tst_OpenFileModel::refresh()
{
    // Made after setUp, so the new file and folder stay unseen until refresh. "0 new" sorts first.
    touch(QStringLiteral("lessons/0 new.zelm"));
    QVERIFY(QDir(path(QStringLiteral("lessons"))).mkdir(QStringLiteral("added")));
    // Still three files before the refresh.
    QCOMPARE(m_model->fileCount(), 3);
    m_platform->files.fakeDrives << QStringLiteral("/mnt/usb/");
    m_model->refresh();
    QCOMPARE(m_model->fileNames().first(), QStringLiteral("0 new.zelm"));
    // Subfolders are sorted, too.
    QCOMPARE(m_model->subfolders(), (QStringList{"added", "sub"}));
    QVERIFY(m_model->drives().contains(QStringLiteral("/mnt/usb/")));
}

void tst_OpenFileModel::addFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("failMake");
    QTest::addColumn<QString>("endsIn");

    // Each row gives the typed name, whether the fake folder creation fails, and the folder the
    // model ends in.
    QTest::newRow("new folder") << "units" << false << "lessons/units";
    QTest::newRow("arabic name") << "دروس" << false << "lessons/دروس";
    // An existing folder is opened, not reported as an error.
    QTest::newRow("existing folder") << "sub" << false << "lessons/sub";
    QTest::newRow("creation fails") << "units" << true << "lessons";
    QTest::newRow("empty name") << "" << false << "lessons";
    // A name that climbs out of the current folder is refused.
    QTest::newRow("leaves the folder") << "../escape" << false << "lessons";
}

void tst_OpenFileModel::addFolder()
{
    QFETCH(QString, name);
    QFETCH(bool, failMake);
    QFETCH(QString, endsIn);
    m_platform->files.failMakeFolder = failMake;
    m_model->openOptions();
    // Opening twice leaves the panel open at 6795 twips rather than shutting it.
    m_model->openOptions();
    QCOMPARE(m_model->height(), 6795);
    m_model->setNewFolderName(name);

    m_model->addFolder();
    QCOMPARE(m_model->currentFolder(), path(endsIn));
    // Every row, failures included, ends with the panel closed at 5580 twips and the typed name
    // kept.
    QCOMPARE(m_model->height(), 5580);
    QCOMPARE(m_model->newFolderName(), name);
    // The ../escape row made nothing beside lessons.
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("escape"))));
    // Rows that opened a folder show it empty, sub included; the other rows still list the three
    // files of lessons.
    if (endsIn != QLatin1String("lessons")) {
        QCOMPARE(m_model->fileNames(), QStringList());
        QVERIFY(m_model->subfolders().isEmpty());
    } else {
        QCOMPARE(m_model->fileCount(), 3);
    }
}

void tst_OpenFileModel::deleteFile_data()
{
    QTest::addColumn<int>("select");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("failRemove");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("remaining");

    const QStringList all{"A.zelm", "b.zelm", "c.ZELM"};
    const QString ask = QStringLiteral(" هل تريد حذف الملف؟ ");
    // With no selection there is one OK-only notice and no question.
    QTest::newRow("nothing selected") << -1 << 0 << false << QStringList{" لم يتم تحديد ملف لحذفه "} << all;
    QTest::newRow("answered no") << 1 << int(MessageBoxes::No) << false << QStringList{ask} << all;
    QTest::newRow("answered yes") << 1 << int(MessageBoxes::Yes) << false << QStringList{ask}
                                  << QStringList{"A.zelm", "c.ZELM"};
    // A failed removal adds a second notice and leaves both the list and the file as they were.
    QTest::newRow("deletion fails") << 1 << int(MessageBoxes::Yes) << true
                                    << QStringList{ask, " تعذّر حذف الملف، فقد يكون للقراءة فقط أو لم يعد موجودًا "} << all;
}

void tst_OpenFileModel::deleteFile()
{
    QFETCH(int, select);
    QFETCH(int, answer);
    QFETCH(bool, failRemove);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, remaining);
    m_platform->files.failRemoveFile = failRemove;
    // The fake message boxes take their answer to the yes/no question from this queue.
    m_platform->messages.answers.enqueue(answer);
    m_model->clickFile(select);

    m_model->deleteFile();
    QStringList shown;
    for (const FakeMessageBoxes::Call &call : std::as_const(m_platform->messages.calls)) {
        shown << call.text;
        QCOMPARE(call.title, alertTitle);
    }
    QCOMPARE(shown, messages);
    // The first box is the yes/no question when a file is selected, and the OK-only notice when
    // none is.
    QCOMPARE(m_platform->messages.calls.first().buttonSet, int(select < 0 ? MessageBoxes::OkOnly : MessageBoxes::YesNo));
    QCOMPARE(m_model->fileNames(), remaining);
    // The disk agrees with the list.
    QCOMPARE(QFile::exists(path(QStringLiteral("lessons/b.zelm"))), remaining.contains(QStringLiteral("b.zelm")));
}

void tst_OpenFileModel::quickLinks_data()
{
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<int>("link");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("own"); // the system's user folder, made when it ends in "/"

    const QString teacher = QStringLiteral("home/teacher/");
    // The user's own folders have Arabic names, so they differ from the Documents and Downloads
    // folders beside the desktop.
    QTest::newRow("documents: the user's own folder") << teacher + "Desktop" << 2 << teacher + "مستنداتي"
                                                      << teacher + "مستنداتي/";
    QTest::newRow("downloads: the user's own folder") << teacher + "Desktop" << 3 << teacher + "تنزيلاتي"
                                                      << teacher + "تنزيلاتي/";
    // The system names a folder that is not there, so the link falls back to Documents beside the
    // desktop.
    QTest::newRow("own folder missing: beside the desktop") << teacher + "Desktop" << 2 << teacher + "Documents/"
                                                            << teacher + "gone";
    QTest::newRow("desktop") << teacher + "Desktop" << 1 << teacher + "Desktop" << "";
    QTest::newRow("documents") << teacher + "Desktop" << 2 << teacher + "Documents/" << "";
    QTest::newRow("downloads") << teacher + "Desktop" << 3 << teacher + "Downloads/" << "";
    QTest::newRow("desktop with separator") << teacher + "Desktop/" << 2 << teacher + "Documents/" << "";
    // With no desktop path, each of the three links leaves lessons shown.
    QTest::newRow("empty desktop, desktop") << "" << 1 << "lessons" << "";
    QTest::newRow("empty desktop, documents") << "" << 2 << "lessons" << "";
    QTest::newRow("empty desktop, downloads") << "" << 3 << "lessons" << "";
    // A desktop path that does not exist does the same.
    QTest::newRow("desktop not there") << "nowhere/Desktop" << 1 << "lessons" << "";
    // A desktop at lessons/sub puts Documents at lessons/Documents, which does not exist.
    QTest::newRow("no documents beside it") << "lessons/sub" << 2 << "lessons" << "";
}

void tst_OpenFileModel::quickLinks()
{
    QFETCH(QString, desktop);
    QFETCH(int, link);
    QFETCH(QString, folder);
    QFETCH(QString, own);
    // home/ is a volume of its own, so the drive box must follow when a link lands under it.
    m_platform->files.fakeDrives << path(QStringLiteral("home/"));
    m_model->refresh();
    m_platform->desktop.path = desktop.isEmpty() ? QString() : path(desktop);
    // An own value ending in "/" makes that folder first and drops the slash. Other values name a
    // missing folder or none at all.
    const bool made = own.endsWith(QLatin1Char('/'));
    if (made) {
        own.chop(1);
        QVERIFY(QDir().mkpath(path(own)));
    }
    const QString ownPath = own.isEmpty() ? QString() : path(own);
    // Both system folders point at the same path, and an empty path means the system gives none.
    m_platform->desktop.documents = ownPath;
    m_platform->desktop.downloads = ownPath;

    // 1 opens the desktop, 2 the documents, and any other value the downloads.
    switch (link) {
    case 1: m_model->openDesktop(); break;
    case 2: m_model->openDocuments(); break;
    default: m_model->openDownloads(); break;
    }
    QCOMPARE(m_model->currentFolder(), path(folder));
    // The drive list follows to the volume that holds the folder.
    const QString drive = folder.startsWith(QLatin1String("home")) ? path(QStringLiteral("home/")) : m_dir->path() + QLatin1Char('/');
    QCOMPARE(m_model->currentDrive(), drive);
    // Downloads holds no files, and a freshly made own folder is empty. Desktop, Documents and
    // lessons each hold files.
    QCOMPARE(m_model->fileNames().isEmpty(), folder.contains(QLatin1String("Downloads")) || made);
}

void tst_OpenFileModel::besideDesktop_data()
{
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<QString>("documents");

    // The result is the folder beside the desktop, with a trailing separator.
    QTest::newRow("home") << "/home/teacher/Desktop" << "/home/teacher/Documents/";
    QTest::newRow("trailing separator") << "/home/teacher/Desktop/" << "/home/teacher/Documents/";
    // Backslashes come back as forward slashes, so C:\Users\Teacher\Desktop gives
    // C:/Users/Teacher/Documents/.
    QTest::newRow("windows") << "C:\\Users\\Teacher\\Desktop" << "C:/Users/Teacher/Documents/";
    QTest::newRow("at the root") << "/Desktop" << "/Documents/";
    // With no separator, or an empty path, there is no parent, and the result is empty.
    QTest::newRow("no separator") << "Desktop" << "";
    QTest::newRow("empty") << "" << "";
}

void tst_OpenFileModel::besideDesktop()
{
    QFETCH(QString, desktop);
    QFETCH(QString, documents);
    QCOMPARE(OpenFileModel::besideDesktop(desktop, QStringLiteral("Documents")), documents);
}

void tst_OpenFileModel::pathInFolderWithSeparator()
{
    // The Documents link leaves a folder that ends in a separator; the file's
    // path still has a single one.
    m_platform->desktop.path = path(QStringLiteral("home/teacher/Desktop"));
    // Opens home/teacher/Documents/, trailing separator included.
    m_model->openDocuments();
    m_model->clickFile(0);
    m_model->deleteFile();
    // There is a single separator between the folder and the name.
    QCOMPARE(m_platform->files.removedFiles, QStringList{path(QStringLiteral("home/teacher/Documents/plan.zelm"))});
    QCOMPARE(m_model->fileCount(), 0);

    m_model->openOptions();
    m_model->setNewFolderName(QStringLiteral("term"));
    m_model->addFolder();
    QCOMPARE(m_platform->files.madeFolders, QStringList{path(QStringLiteral("home/teacher/Documents/term"))});
}

void tst_OpenFileModel::dragging()
{
    QSignalSpy moved(m_model.data(), &OpenFileModel::moved);
    const QPoint start = m_model->position();
    // The press records the drag origin in window coordinates.
    m_model->pressBackground(QPoint(300, 150));
    QCOMPARE(m_model->dragOrigin(), QPoint(300, 150));

    // A move with the left button shifts the window by 450 - 300 = 150 and 100 - 150 = -50.
    m_model->moveBackground(QPoint(450, 100), true);
    QCOMPARE(m_model->position(), start + QPoint(150, -50));
    // The origin stays: the pointer is back there once the window followed.
    m_model->moveBackground(QPoint(300, 150), true);
    QCOMPARE(m_model->position(), start + QPoint(150, -50));
    // Other buttons, or none, do not move the window.
    m_model->moveBackground(QPoint(900, 900), false);
    QCOMPARE(m_model->position(), start + QPoint(150, -50));
    // Both left-button moves emit moved, the one with no offset too; the move without the button
    // does not.
    QCOMPARE(moved.count(), 2);
}

QTEST_GUILESS_MAIN(tst_OpenFileModel)
#include "tst_openfilemodel.moc"
