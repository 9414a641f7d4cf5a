// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "filelists.h"

#include "filesystem.h"

DriveList::DriveList(FileSystem &fs, QObject *parent)
    : FileSystemList(fs, parent)
{
    // refresh() fills the drive list, and the first drive becomes current; with no drives, m_drive
    // stays empty.
    refresh();
    if (!m_drives.isEmpty())
        m_drive = m_drives.first();
}

bool DriveList::setDrive(const QString &drive)
{
    // An empty or missing drive is refused and the current one kept; changed() fires only on a
    // real change, so choosing the current drive again is silent.
    if (drive.isEmpty() || !m_fs.isFolder(drive))
        return false;
    if (drive != m_drive) {
        m_drive = drive;
        Q_EMIT changed();
    }
    return true;
}

void DriveList::refresh()
{
    m_drives = m_fs.drives();
}

bool FolderList::setPath(const QString &path)
{
    if (!m_fs.isFolder(path))
        return false;
    // Setting the same path again still rereads the subfolders but does not emit changed().
    const bool moved = path != m_path;
    m_path = path;
    m_subfolders = m_fs.subfolders(path);
    if (moved)
        Q_EMIT changed();
    return true;
}

void FolderList::refresh()
{
    m_subfolders = m_fs.subfolders(m_path);
}

bool FileList::setPath(const QString &path)
{
    if (!m_fs.isFolder(path))
        return false;
    // Unlike FolderList, every accepted path emits changed(), through refresh(), even when it is
    // the same path.
    m_path = path;
    refresh();
    return true;
}

void FileList::setPattern(const QString &pattern)
{
    m_pattern = pattern;
    refresh();
}

void FileList::setSelectedIndex(int index)
{
    m_selected = (index >= 0 && index < m_names.size()) ? index : -1;
}

QString FileList::selectedName() const
{
    return m_selected >= 0 ? m_names.at(m_selected) : QString();
}

void FileList::refresh()
{
    // The selection follows the file by name. For example, b.txt selected at index 1 becomes index
    // 2 in the new list [a, a2, b.txt], and -1 if b.txt is gone.
    const QString selected = selectedName();
    // With no path set yet, for example when setPattern runs first, the list is empty and the file
    // system is not read.
    m_names = m_path.isEmpty() ? QStringList() : m_fs.files(m_path, m_pattern);
    m_selected = selected.isEmpty() ? -1 : int(m_names.indexOf(selected));
    Q_EMIT changed();
}
