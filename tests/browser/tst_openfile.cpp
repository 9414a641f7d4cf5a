// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakebrowserhost.h"

#include "browser/openfile.h"
#include "platform/fakes/fakeplatform.h"
#include "platform/twips.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QApplication>
#include <QMouseEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// Widget tests of the file browser window. Each test builds an OpenFile over a 933 x 703 main
// widget, drives it with simulated clicks and keys, and checks its controls and what it asked of
// FakeBrowserHost.
class tst_OpenFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void opensInBothLanguages_data();
    void opensInBothLanguages();
    void recreatedRestoresSetUp();
    void doubleClickConfirms();
    void enterInFileListConfirms();
    void failingRoutineHidesAndKeepsState();
    void folderListOpensFolders();
    void optionsAndAddFolder();
    void usableWhileMainWindowDisabled_data();
    void usableWhileMainWindowDisabled();
    void vanishedDriveKeepsDriveShown();
    void linksAndCloseBox();
    void draggedByTheBackground();

private:
    OpenFile *open();
    // Finds a child control by object name. qFatal stops the run when the name is missing, rather
    // than handing a null pointer to the caller.
    template<typename T>
    T *control(OpenFile *browser, const char *name)
    {
        T *c = browser->findChild<T *>(QLatin1String(name));
        if (!c)
            qFatal("no control %s", name);
        return c;
    }
    // Item texts of a list widget, in row order.
    static QStringList texts(QListWidget *list);

    // These are made afresh by init and dropped by cleanup for each test function.
    QScopedPointer<QTemporaryDir> m_dir;
    QScopedPointer<FakePlatform> m_platform;
    QScopedPointer<FakeBrowserHost> m_host;
    QScopedPointer<QWidget> m_main;
    QString m_startFolder;
};

void tst_OpenFile::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    QDir root(m_dir->path());
    QVERIFY(root.mkpath(QStringLiteral("lessons/sub")));
    QVERIFY(root.mkpath(QStringLiteral("home/teacher/Documents")));
    QVERIFY(root.mkpath(QStringLiteral("home/teacher/Desktop")));
    for (const char *name : {"lessons/b.zelm", "lessons/A.zelm", "lessons/notes.txt"}) {
        QFile f(root.filePath(QLatin1String(name)));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    m_platform.reset(new FakePlatform);
    // Two fake volumes, the file system root and the temporary folder, so the drive list holds the
    // folder's own volume.
    m_platform->files.fakeDrives = QStringList{QStringLiteral("/"), m_dir->path() + QLatin1Char('/')};
    m_host.reset(new FakeBrowserHost);
    m_main.reset(new QWidget);
    // Same size and place as the model tests express in twips: 100, 50 becomes 1500, 750.
    m_main->setGeometry(100, 50, 933, 703);
    // The browser starts where the program was started.
    m_startFolder = QDir::currentPath();
    // Moves into lessons so each browser opens there. The previous folder is kept for cleanup.
    QVERIFY(QDir::setCurrent(root.filePath(QStringLiteral("lessons"))));
}

void tst_OpenFile::cleanup()
{
    // Leaves the temporary tree before it is removed.
    QDir::setCurrent(m_startFolder);
    // The main widget goes first and takes any browser still parented to it. The host and platform
    // services the browser was given still exist at that point.
    m_main.reset();
    m_host.reset();
    m_platform.reset();
    m_dir.reset();
}

OpenFile *tst_OpenFile::open()
{
    // Parented to the main widget, so a browser a test does not delete goes with it in cleanup.
    auto *browser = new OpenFile(m_main.data(), *m_host, m_platform->services());
    browser->show();
    return browser;
}

QStringList tst_OpenFile::texts(QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

void tst_OpenFile::opensInBothLanguages_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QStringList>("captions");

    // The Arabic captions, in the same order as the English row below.
    QTest::newRow("arabic") << false << QStringList{"سطح المكتب", "المستندات", "التنزيلات", "اسم الملف", "موافق", "إغلاق"};
    QTest::newRow("english") << true << QStringList{"Desktop", "Documents", "Downloads", "File Name", "OK", "Close"};
}

void tst_OpenFile::opensInBothLanguages()
{
    QFETCH(bool, english);
    QFETCH(QStringList, captions);
    m_host->english = english;
    QPointer<OpenFile> browser = open();

    // Label1 to Label3 are the quick links, Label16 is the file-name caption, ClearData is OK and
    // Command4 is Close, matching the order of the captions column.
    QCOMPARE((QStringList{control<QLabel>(browser, "Label1")->text(), control<QLabel>(browser, "Label2")->text(),
                          control<QLabel>(browser, "Label3")->text(), control<QLabel>(browser, "Label16")->text(),
                          control<QPushButton>(browser, "ClearData")->text(), control<QPushButton>(browser, "Command4")->text()}),
             captions);
    // The options button keeps its Arabic caption in both languages.
    QCOMPARE(control<QPushButton>(browser, "Command3")->text(), QStringLiteral("خيارات"));
    // The browser asked the platform to keep it on top, and no other window did.
    QCOMPARE(m_platform->keepOnTop.windows, QList<QWidget *>{browser.data()});
    QVERIFY(browser->windowFlags() & Qt::FramelessWindowHint);
    // 8055 x 5580 twips at 15 twips per pixel.
    QCOMPARE(browser->size(), QSize(537, 372));
    // Centred on the main window and 2000 twips (133 pixels) to the right.
    QVERIFY(qAbs(browser->x() - (100 + 933 / 2.0 - 537 / 2.0 + 2000 / 15.0)) <= 1);
    // Vertically the window is only centred: 50 + 351.5 - 186 = 215.5.
    QVERIFY(qAbs(browser->y() - (50 + 703 / 2.0 - 372 / 2.0)) <= 1);
    // notes.txt is filtered out, and A.zelm sorts before b.zelm, so upper and lower case sort
    // together.
    QCOMPARE(texts(control<QListWidget>(browser, "File1")), (QStringList{"A.zelm", "b.zelm"}));
    // The drive box shows the temporary folder's volume, the one that holds lessons.
    QCOMPARE(control<QComboBox>(browser, "Drive1")->currentText(), m_dir->path() + QLatin1Char('/'));
    QVERIFY(control<QListWidget>(browser, "Dir1")->currentItem()->text().endsWith(QLatin1String("lessons")));
    QVERIFY(!control<QLabel>(browser, "SaveImage")->isVisible());
    // Controls under the options panel line are cut off by the window.
    QVERIFY(!browser->rect().contains(control<QPushButton>(browser, "Command2")->geometry()));
    delete browser;
}

void tst_OpenFile::recreatedRestoresSetUp()
{
    m_host->english = true;
    QPointer<OpenFile> browser = open();
    // A changed pattern and a shown save banner, neither of which the next browser may inherit.
    browser->model().setPattern(QStringLiteral("*.txt"));
    browser->model().setSaveBannerShown(true);
    QVERIFY(control<QLabel>(browser, "SaveImage")->isVisible());
    // Opens the options panel, which makes the window taller.
    QTest::mouseClick(control<QPushButton>(browser, "Command3"), Qt::LeftButton);
    // No name yet: the save routine asks for one and the browser stays.
    m_host->outcome.status = BrowserHost::Outcome::Stayed;
    QTest::mouseClick(control<QPushButton>(browser, "ClearData"), Qt::LeftButton);
    // The empty entry turns the name caption Arabic, even in the English interface.
    QCOMPARE(control<QLabel>(browser, "Label16")->text(), QStringLiteral("اسم الملف"));
    // Moved away so that the next browser's position shows it is worked out again.
    browser->move(0, 0);

    m_host->log.clear();
    // Close clears the open, save and append modes, then enables the main window.
    QTest::mouseClick(control<QPushButton>(browser, "Command4"), Qt::LeftButton);
    QCOMPARE(m_host->log, (QStringList{"clearOpen", "clearSave", "clearAppend", "enable"}));
    QVERIFY(browser->isHidden());
    // The closed browser is deleted later. Delivering DeferredDelete destroys it, and the QPointer
    // goes null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(browser.isNull());

    // Cleared so the check below shows the new browser sets the caption again.
    m_host->switchCaption.clear();
    browser = open();
    // The new browser is back to the default pattern, the closed-options height, no banner, the
    // English caption and the computed x of 431 rather than 0.
    QCOMPARE(browser->model().pattern(), QStringLiteral("*.zelm"));
    QCOMPARE(texts(control<QListWidget>(browser, "File1")), (QStringList{"A.zelm", "b.zelm"}));
    QCOMPARE(control<QLabel>(browser, "Label16")->text(), QStringLiteral("File Name"));
    QCOMPARE(browser->height(), 372);
    QVERIFY(!control<QLabel>(browser, "SaveImage")->isVisible());
    QVERIFY(qAbs(browser->x() - 431) <= 1);
    // In English the switch offers Arabic.
    QCOMPARE(m_host->switchCaption, QStringLiteral(" Arabic "));
    delete browser;
}

void tst_OpenFile::doubleClickConfirms()
{
    QPointer<OpenFile> browser = open();
    auto *files = control<QListWidget>(browser, "File1");
    // What a double click delivers: press and release, then the double click.
    const QPoint at = files->visualItemRect(files->item(1)).center();
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, at);
    // The main window is enabled before the load routine is called with the clicked file.
    QCOMPARE(m_host->log, (QStringList{"enable", "load"}));
    // Closed by the routine; gone once back in the event loop.
    QVERIFY(browser->isHidden());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(browser.isNull());
}

// Enter in the file list confirms the file under the cursor.
void tst_OpenFile::enterInFileListConfirms()
{
    QPointer<OpenFile> browser = open();
    auto *files = control<QListWidget>(browser, "File1");
    files->setFocus();
    // With only two rows, two Down presses end on the last one, b.zelm.
    QTest::keyClick(files, Qt::Key_Down);
    QTest::keyClick(files, Qt::Key_Down);
    QCOMPARE(files->currentRow(), 1);
    QTest::keyClick(files, Qt::Key_Return);
    QCOMPARE(m_host->log, (QStringList{"enable", "load"}));
    QCOMPARE(m_host->givenName, QStringLiteral("b.zelm"));
    QVERIFY(browser->isHidden());
    delete browser;
}

void tst_OpenFile::failingRoutineHidesAndKeepsState()
{
    QPointer<OpenFile> browser = open();
    m_host->saveSwitch = true;
    browser->model().setSaveBannerShown(true);
    // The next save routine reports a failure.
    m_host->outcome.status = BrowserHost::Outcome::Failed;
    auto *entry = control<QLineEdit>(browser, "Text1");
    QTest::keyClicks(entry, QStringLiteral("lesson"));
    QTest::keyClick(entry, Qt::Key_Return);
    // After the failed save the main window is brought to the front, and one message box is shown.
    QCOMPARE(m_host->log, (QStringList{"enable", "save", "front"}));
    QCOMPARE(m_platform->messages.calls.size(), 1);
    QVERIFY(browser->isHidden());
    // The browser is hidden but not scheduled for deletion, so it survives the posted events.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!browser.isNull());

    browser->show();
    // Shown again, the browser still holds the typed name.
    QCOMPARE(entry->text(), QStringLiteral("lesson"));
    delete browser;
}

void tst_OpenFile::folderListOpensFolders()
{
    // The list is redrawn from inside its own double-click and Enter handling.
    QPointer<OpenFile> browser = open();
    auto *folders = control<QListWidget>(browser, "Dir1");
    auto *files = control<QListWidget>(browser, "File1");
    // Folder rows may hold longer texts, so sub is found by its ending. Exactly one row must
    // match.
    const QList<QListWidgetItem *> sub = folders->findItems(QStringLiteral("sub"), Qt::MatchEndsWith);
    QCOMPARE(sub.size(), 1);
    const QPoint at = folders->visualItemRect(sub.first()).center();
    QTest::mouseClick(folders->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(folders->viewport(), Qt::LeftButton, {}, at);
    // A double click on a folder row opens that folder, and sub holds no files.
    QCOMPARE(browser->model().currentFolder(), m_dir->filePath(QStringLiteral("lessons/sub")));
    QCOMPARE(files->count(), 0);

    // Up again with the keyboard.
    folders->setFocus();
    // The row above the current folder is its parent, lessons, as the checks below show.
    folders->setCurrentRow(folders->currentRow() - 1);
    QTest::keyClick(folders, Qt::Key_Return);
    QCOMPARE(browser->model().currentFolder(), m_dir->filePath(QStringLiteral("lessons")));
    QCOMPARE(texts(files), (QStringList{"A.zelm", "b.zelm"}));
    // Moving between folders calls nothing on the host.
    QVERIFY(m_host->log.isEmpty());
    delete browser;
}

void tst_OpenFile::optionsAndAddFolder()
{
    QPointer<OpenFile> browser = open();
    // A second click leaves the panel open, as the height check shows.
    QTest::mouseClick(control<QPushButton>(browser, "Command3"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(browser, "Command3"), Qt::LeftButton);
    // 6795 twips is 453 pixels, tall enough to bring the panel's frame and Command2 inside the
    // window.
    QCOMPARE(browser->height(), Twips::px(6795));
    QVERIFY(browser->rect().contains(control<QFrame>(browser, "Frame1")->geometry()));
    QVERIFY(browser->rect().contains(control<QPushButton>(browser, "Command2")->geometry()));

    // Text2 takes the new folder's name, and Command1 makes the folder.
    QTest::keyClicks(control<QLineEdit>(browser, "Text2"), QStringLiteral("units"));
    QTest::mouseClick(control<QPushButton>(browser, "Command1"), Qt::LeftButton);
    // Adding closes the panel back to 5580 twips and opens the new, empty folder, while the typed
    // name stays.
    QCOMPARE(browser->height(), Twips::px(5580));
    QVERIFY(QFileInfo(m_dir->filePath(QStringLiteral("lessons/units"))).isDir());
    QVERIFY(control<QListWidget>(browser, "Dir1")->currentItem()->text().endsWith(QLatin1String("units")));
    QCOMPARE(control<QListWidget>(browser, "File1")->count(), 0);
    QCOMPARE(control<QLineEdit>(browser, "Text2")->text(), QStringLiteral("units"));
    delete browser;
}

void tst_OpenFile::usableWhileMainWindowDisabled_data()
{
    QTest::addColumn<bool>("alreadyOpen");
    QTest::addColumn<bool>("hiddenFirst");

    // The open icon and the editor's open switch disable the main window and
    // then show the browser, which may be open already or hidden after a failure.
    QTest::newRow("disabled, then opened") << false << false;
    QTest::newRow("disabled while open") << true << false;
    QTest::newRow("disabled while hidden, shown again") << true << true;
}

void tst_OpenFile::usableWhileMainWindowDisabled()
{
    QFETCH(bool, alreadyOpen);
    QFETCH(bool, hiddenFirst);
    QPointer<OpenFile> browser;
    // In the last two rows the browser is open before the main widget is disabled, and in the
    // third it is also hidden.
    if (alreadyOpen)
        browser = open();
    if (hiddenFirst)
        browser->hide();
    // The browser is a child of the main widget, yet it must stay enabled and clickable while the
    // main widget is disabled.
    m_main->setEnabled(false);
    if (!alreadyOpen)
        browser = open();
    browser->show();

    QVERIFY(browser->isEnabled());
    QVERIFY(control<QPushButton>(browser, "ClearData")->isEnabled());
    QTest::mouseClick(control<QPushButton>(browser, "ClearData"), Qt::LeftButton);
    // With an empty entry and no save banner, OK only enables the main window; no routine runs.
    QCOMPARE(m_host->log, (QStringList{"enable"}));
    m_main->setEnabled(true);
    QVERIFY(browser->isEnabled());
    delete browser;
}

void tst_OpenFile::vanishedDriveKeepsDriveShown()
{
    // The drive list offers this drive, but its folder does not exist on disk.
    m_platform->files.fakeDrives << m_dir->filePath(QStringLiteral("gone/"));
    QPointer<OpenFile> browser = open();
    auto *drives = control<QComboBox>(browser, "Drive1");
    const QString before = drives->currentText();
    const int gone = drives->findText(m_dir->filePath(QStringLiteral("gone/")));
    QVERIFY(gone >= 0);
    drives->setCurrentIndex(gone);
    // setCurrentIndex does not emit activated, the user-choice signal, so the test emits it as a
    // user's pick would.
    Q_EMIT drives->activated(gone);
    // The browser turns the box back to the previous drive and keeps its two files.
    QCOMPARE(drives->currentText(), before);
    QCOMPARE(control<QListWidget>(browser, "File1")->count(), 2);
    delete browser;
}

void tst_OpenFile::linksAndCloseBox()
{
    // With the desktop under the temporary tree, the Documents link opens the Documents folder
    // beside it, with a trailing separator.
    m_platform->desktop.path = m_dir->filePath(QStringLiteral("home/teacher/Desktop"));
    QPointer<OpenFile> browser = open();
    QTest::mouseClick(control<QLabel>(browser, "Label2"), Qt::LeftButton);
    QCOMPARE(browser->model().currentFolder(), m_dir->filePath(QStringLiteral("home/teacher/Documents/")));
    QVERIFY(control<QListWidget>(browser, "Dir1")->currentItem()->text().endsWith(QLatin1String("Documents")));

    // Image2, the close box, behaves as the Close button does.
    QTest::mouseClick(control<QLabel>(browser, "Image2"), Qt::LeftButton);
    QCOMPARE(m_host->log, (QStringList{"clearOpen", "clearSave", "clearAppend", "enable"}));
    QVERIFY(browser->isHidden());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(browser.isNull());
}

void tst_OpenFile::draggedByTheBackground()
{
    QPointer<OpenFile> browser = open();
    const QPoint start = browser->pos();
    // Sends mouse events straight to the browser with positions in its own coordinates, as the
    // window itself receives them.
    auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, browser->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(browser.data(), &event);
    };
    // A press at 250, 10 and a move to 270, 5 shift the window by the pointer's offset of 20, -5.
    send(QEvent::MouseButtonPress, QPoint(250, 10), Qt::LeftButton);
    send(QEvent::MouseMove, QPoint(270, 5), Qt::LeftButton);
    QCOMPARE(browser->pos(), start + QPoint(20, -5));
    // With the right button also down, the move is ignored.
    send(QEvent::MouseMove, QPoint(300, 40), Qt::LeftButton | Qt::RightButton);
    QCOMPARE(browser->pos(), start + QPoint(20, -5));
    delete browser;
}

QTEST_MAIN(tst_OpenFile)
#include "tst_openfile.moc"
