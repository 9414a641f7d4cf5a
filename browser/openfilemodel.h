// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/dragorigin.h"
#include "platform/filelists.h"
#include "platform/services.h"

#include <QHash>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QStringList>

class BrowserHost;

// State and actions of the program's own file browser. Positions and sizes
// are in twips; the window only draws this model and forwards events.
class OpenFileModel : public QObject
{
    Q_OBJECT
public:
    static constexpr int width = 8055;

    // The message a failed save or open shows: what failed, then why.
    static QString failureText(bool saving, bool english, const QString &reason);
    static QString alertTitle();
    static constexpr int closedHeight = 5580;
    static constexpr int openHeight = 6795;

    struct Captions
    {
        QString desktop;   // Label1
        QString documents; // Label2
        QString downloads; // Label3
        QString fileName;  // Label16
        QString ok;        // ClearData
        QString close;     // Command4
    };

    OpenFileModel(BrowserHost &host, const Services &services, QObject *parent = nullptr);

    // Runs once per creation: position beside the main window (given in
    // twips), the pair-list pattern, the lists at the working folder and the
    // captions of the current interface language.
    void setUp(const QRect &mainWindow, const QString &workingFolder);

    // --- state
    QStringList drives() const { return m_drives.drives(); }
    QString currentDrive() const { return m_drives.drive(); }
    QString currentFolder() const { return m_folders.path(); }
    QStringList subfolders() const { return m_folders.subfolders(); }
    QString pattern() const { return m_files.pattern(); }
    QStringList fileNames() const { return m_files.names(); }
    int fileCount() const { return m_files.count(); }
    int selectedIndex() const { return m_files.selectedIndex(); }
    QString selectedFile() const { return m_files.selectedName(); }
    QString fileNameEntry() const { return m_fileNameEntry; }
    QString newFolderName() const { return m_newFolderName; }
    bool optionsOpen() const { return m_optionsOpen; }
    bool saveBannerShown() const { return m_saveBanner; }
    QPoint dragOrigin() const { return m_drag.origin(); }
    Captions captions() const { return m_captions; }
    QPoint position() const { return m_position; }
    int height() const { return m_optionsOpen ? openHeight : closedHeight; }
    bool isClosed() const { return m_closed; }

    // --- operations of the main window (and its save and load routines)
    void setSaveBannerShown(bool shown);
    void setFileNameEntry(const QString &text);
    void setPattern(const QString &pattern);
    void refreshFiles();
    // Discards the browser; no further action runs.
    void closeBrowser();

    // --- user actions
    void setNewFolderName(const QString &text);
    void confirm();                       // ClearData_Click, File1 double click
    void clickFile(int index);            // File1_Click
    void doubleClickFile(int index);
    void closeAction();                   // Command4_Click, Image2_Click
    bool selectDrive(const QString &drive); // Drive1_Change; false when not ready
    bool openFolder(const QString &path); // Dir1 navigation, then Dir1_Change
    // Full paths from the drive root down to the current folder.
    QStringList folderTrail() const;
    void refresh();                       // ComdRefresh_Click
    void openOptions();                   // Command3_Click
    void addFolder();                     // Command1_Click
    void deleteFile();                    // Command2_Click
    void openDesktop();                   // Label1_Click
    void openDocuments();                 // Label2_Click
    void openDownloads();                 // Label3_Click
    void pressBackground(const QPoint &pointer); // Form_MouseDown
    void moveBackground(const QPoint &pointer, bool onlyLeftButton); // Form_MouseMove

    // The Desktop folder, or empty.
    QString desktopPath() const;
    // The folder beside the Desktop (Documents, Downloads), with a trailing
    // separator; empty when the Desktop path is unusable.
    static QString besideDesktop(const QString &desktop, const QString &name);

Q_SIGNALS:
    // Any state above changed.
    void changed();
    void moved();
    // Hide, keeping the state: a later show brings it back as it was.
    void hideRequested();
    void closeRequested();

private:
    QString driveOf(const QString &path) const;
    void goTo(const QString &folder, bool keepDrive);
    bool moveToFolder(const QString &path, bool keepDrive = false);
    void quickLink(const QString &folder);
    QString userFolder(const QString &own, const QString &name) const;

    BrowserHost &m_host;
    Services m_services;
    DriveList m_drives;
    FolderList m_folders;
    FileList m_files;
    QHash<QString, QString> m_driveFolders;
    QString m_fileNameEntry;
    QString m_newFolderName;
    bool m_optionsOpen = false;
    bool m_saveBanner = false;
    bool m_closed = false;
    DragOrigin m_drag;
    QPoint m_position;
    Captions m_captions;
};
