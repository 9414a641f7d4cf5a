// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "openfilemodel.h"

#include "browserhost.h"

#include "platform/desktopfolder.h"
#include "platform/filesystem.h"
#include "platform/messageboxes.h"
#include "platform/texts.h"

#include <QDir>
#include <QtMath>

namespace {
const QString alertCaption = QString::fromUtf16(Texts::Arabic::AlertTitle);
const QString openError = QString::fromUtf16(Texts::Arabic::OpenFailed);
const QString noFileToDelete = QStringLiteral(" لم يتم تحديد ملف لحذفه ");
const QString askDelete = QStringLiteral(" هل تريد حذف الملف؟ ");

bool sameCaseRules(const QString &a, const QString &b)
{
#ifdef Q_OS_WIN
    return a.compare(b, Qt::CaseInsensitive) == 0;
#else
    return a == b;
#endif
}

// True when path is root itself or lies below it.
bool isUnder(const QString &path, const QString &root)
{
    if (root.isEmpty())
        return false;
    QString r = root;
    if (!r.endsWith(QLatin1Char('/')))
        r += QLatin1Char('/');
    QString p = path;
    if (!p.endsWith(QLatin1Char('/')))
        p += QLatin1Char('/');
    return sameCaseRules(p.left(r.size()), r);
}
}

OpenFileModel::OpenFileModel(BrowserHost &host, const Services &services, QObject *parent)
    : QObject(parent)
    , m_host(host)
    , m_services(services)
    , m_drives(*services.files)
    , m_folders(*services.files)
    , m_files(*services.files)
{
}

void OpenFileModel::setUp(const QRect &mainWindow, const QString &workingFolder)
{
    m_position = QPoint(qRound(mainWindow.left() + mainWindow.width() / 2.0 - width / 2.0 + 2000),
                        qRound(mainWindow.top() + mainWindow.height() / 2.0 - height() / 2.0));
    m_files.setPattern(QStringLiteral("*.zelm"));

    const QString start = QDir::fromNativeSeparators(workingFolder);
    if (!moveToFolder(start) && !m_drives.drives().isEmpty())
        moveToFolder(m_drives.drives().first());

    const bool english = m_host.isEnglish();
    m_captions = {Texts::Desktop.in(english), Texts::Documents.in(english), Texts::Downloads.in(english),
                  Texts::FileNameCaption.in(english), Texts::Ok.in(english), Texts::Close.in(english)};
    m_host.setLanguageSwitchCaption(Texts::LongLanguageSwitch.in(english));
    Q_EMIT moved();
    Q_EMIT changed();
}

void OpenFileModel::setSaveBannerShown(bool shown)
{
    if (shown == m_saveBanner)
        return;
    m_saveBanner = shown;
    Q_EMIT changed();
}

void OpenFileModel::setFileNameEntry(const QString &text)
{
    if (text == m_fileNameEntry)
        return;
    m_fileNameEntry = text;
    Q_EMIT changed();
}

void OpenFileModel::setPattern(const QString &pattern)
{
    m_files.setPattern(pattern);
    Q_EMIT changed();
}

void OpenFileModel::refreshFiles()
{
    m_files.refresh();
    Q_EMIT changed();
}

void OpenFileModel::closeBrowser()
{
    if (m_closed)
        return;
    m_closed = true;
    Q_EMIT closeRequested();
}

void OpenFileModel::setNewFolderName(const QString &text)
{
    if (text == m_newFolderName)
        return;
    m_newFolderName = text;
    Q_EMIT changed();
}

void OpenFileModel::confirm()
{
    if (m_closed)
        return;
    m_host.setMainWindowEnabled(true);
    // The title strip names the list that is open: the load routine sets it
    // once a list is really read, not here from a selection.
    m_captions.fileName = Texts::FileNameCaption.in(false);
    Q_EMIT changed();
    // Saving without a name is answered by the save routine: a name is needed.
    if (m_fileNameEntry.isEmpty() && !m_saveBanner)
        return;

    // The routine may close the browser; the window goes away only once
    // control is back in the event loop, so this object is still alive.
    // The banner says what OK does.
    const bool saving = m_saveBanner;
    const BrowserHost::Outcome outcome = saving ? m_host.save(currentFolder(), m_fileNameEntry)
                                                : m_host.load(currentFolder(), selectedFile());
    switch (outcome.status) {
    case BrowserHost::Outcome::Done:
        closeBrowser();
        return;
    case BrowserHost::Outcome::Stayed:
        if (!outcome.pattern.isEmpty() && !m_closed)
            setPattern(outcome.pattern);
        return;
    case BrowserHost::Outcome::Failed:
        break;
    }
    m_services.messages->show(failureText(saving, m_host.isEnglish(), outcome.failure), alertTitle(),
                              MessageBoxes::OkOnly);
    if (!m_closed)
        Q_EMIT hideRequested();
    m_host.bringMainWindowToFront();
}

QString OpenFileModel::failureText(bool saving, bool english, const QString &reason)
{
    // What failed, then why, in the interface language.
    const QString what = saving ? Texts::SaveError.in(english) : openError;
    return reason.isEmpty() ? what : what + QLatin1Char('\n') + reason;
}

QString OpenFileModel::alertTitle()
{
    return alertCaption;
}

void OpenFileModel::clickFile(int index)
{
    if (m_closed)
        return;
    m_files.setSelectedIndex(index);
    m_fileNameEntry = m_files.selectedName();
    Q_EMIT changed();
}

void OpenFileModel::doubleClickFile(int index)
{
    clickFile(index);
    confirm();
}

void OpenFileModel::closeAction()
{
    if (m_closed)
        return;
    m_host.clearOpenMode();
    m_host.clearSaveMode();
    // A cancelled append is no longer wanted by the next open.
    m_host.clearAppendMode();
    closeBrowser();
    m_host.setMainWindowEnabled(true);
}

QString OpenFileModel::driveOf(const QString &path) const
{
    QString best;
    const QStringList roots = m_drives.drives();
    for (const QString &root : roots)
        if (isUnder(path, root) && root.size() > best.size())
            best = root;
    return best;
}

void OpenFileModel::goTo(const QString &folder, bool keepDrive)
{
    // Walking the folder list stays on the shown drive while the folder lies
    // on it; otherwise the drive is the volume that holds the folder.
    QString drive = m_drives.drive();
    if (!keepDrive || !isUnder(folder, drive))
        drive = driveOf(folder);
    if (!drive.isEmpty())
        m_drives.setDrive(drive);
    m_folders.setPath(folder);
    m_files.setPath(folder);
    m_files.setSelectedIndex(-1);
    if (!drive.isEmpty())
        m_driveFolders.insert(drive, folder);
}

bool OpenFileModel::moveToFolder(const QString &path, bool keepDrive)
{
    if (!m_services.files->isFolder(path))
        return false;
    goTo(path, keepDrive);
    return true;
}

bool OpenFileModel::selectDrive(const QString &drive)
{
    if (m_closed)
        return false;
    if (drive == m_drives.drive() || !m_drives.setDrive(drive)) {
        Q_EMIT changed();
        return drive == m_drives.drive();
    }
    // Back to where the user last was on that drive, else its root.
    const QString last = m_driveFolders.value(drive);
    if (last.isEmpty() || !moveToFolder(last, true))
        moveToFolder(drive, true);
    Q_EMIT changed();
    return true;
}

bool OpenFileModel::openFolder(const QString &path)
{
    if (m_closed)
        return false;
    const bool ok = moveToFolder(path, true);
    Q_EMIT changed();
    return ok;
}

QStringList OpenFileModel::folderTrail() const
{
    const QString drive = m_drives.drive();
    const QString folder = currentFolder();
    if (folder.isEmpty())
        return {};
    if (drive.isEmpty() || !isUnder(folder, drive))
        return {folder};
    QStringList trail{drive};
    QString at = drive;
    const QStringList parts = folder.mid(drive.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        at = FileNames::join(at, part);
        trail << at;
    }
    return trail;
}

void OpenFileModel::refresh()
{
    if (m_closed)
        return;
    m_drives.refresh();
    m_folders.refresh();
    m_files.refresh();
    Q_EMIT changed();
}

void OpenFileModel::openOptions()
{
    if (m_closed || m_optionsOpen)
        return;
    m_optionsOpen = true;
    Q_EMIT changed();
}

void OpenFileModel::addFolder()
{
    if (m_closed)
        return;
    // A name that would leave the current folder is no folder name.
    const QString name = m_newFolderName;
    // Nor is there a place for it while no folder is shown.
    const bool usable = !currentFolder().isEmpty() && !name.trimmed().isEmpty() && !name.contains(QLatin1Char('/'))
        && !name.contains(QLatin1Char('\\')) && name != QLatin1String(".") && name != QLatin1String("..");
    const QString path = usable ? FileNames::join(currentFolder(), name) : QString();
    if (usable)
        m_services.files->makeFolder(path);
    m_folders.refresh();
    if (usable)
        moveToFolder(path, true);
    m_optionsOpen = false;
    Q_EMIT changed();
}

void OpenFileModel::deleteFile()
{
    if (m_closed)
        return;
    const QString name = selectedFile();
    MessageBoxes &boxes = *m_services.messages;
    if (name.isEmpty()) {
        boxes.show(noFileToDelete, alertCaption, MessageBoxes::OkOnly);
        return;
    }
    if (boxes.show(askDelete, alertCaption, MessageBoxes::YesNo) != MessageBoxes::Yes)
        return;
    const bool removed = m_services.files->removeFile(FileNames::join(currentFolder(), name));
    m_files.refresh();
    Q_EMIT changed();
    if (!removed)
        boxes.show(Texts::DeleteFailed.in(m_host.isEnglish()), alertCaption, MessageBoxes::OkOnly);
}

QString OpenFileModel::desktopPath() const
{
    return QDir::fromNativeSeparators(m_services.desktop->desktopPath());
}

QString OpenFileModel::besideDesktop(const QString &desktop, const QString &name)
{
    // Registry values use backslashes; no Desktop folder has one in a name.
    QString path = desktop;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    const qsizetype cut = path.lastIndexOf(QLatin1Char('/'));
    if (path.isEmpty() || cut < 0)
        return {};
    return path.left(cut) + QLatin1Char('/') + name + QLatin1Char('/');
}

void OpenFileModel::quickLink(const QString &folder)
{
    if (m_closed)
        return;
    if (!folder.isEmpty())
        moveToFolder(folder);
    Q_EMIT changed();
}

void OpenFileModel::openDesktop()
{
    quickLink(desktopPath());
}

QString OpenFileModel::userFolder(const QString &own, const QString &name) const
{
    // The user's real folder, named in the desktop's language; the folder
    // beside the Desktop only where the system names none that exists.
    const QString path = QDir::fromNativeSeparators(own);
    if (!path.isEmpty() && m_services.files->isFolder(path))
        return path;
    return besideDesktop(desktopPath(), name);
}

void OpenFileModel::openDocuments()
{
    const QString own = m_services.desktop->documentsPath();
    quickLink(userFolder(own, QStringLiteral("Documents")));
}

void OpenFileModel::openDownloads()
{
    const QString own = m_services.desktop->downloadsPath();
    quickLink(userFolder(own, QStringLiteral("Downloads")));
}

void OpenFileModel::pressBackground(const QPoint &pointer)
{
    m_drag.press(pointer);
}

void OpenFileModel::moveBackground(const QPoint &pointer, bool onlyLeftButton)
{
    if (!onlyLeftButton || m_closed)
        return;
    m_position = m_drag.moved(m_position, pointer);
    Q_EMIT moved();
}
