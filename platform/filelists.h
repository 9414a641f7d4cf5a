// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QStringList>

class FileSystem;

// The drive, folder and file lists of a window: state and change notification.
// They do not follow each other; the window pairs them in its change handlers.

// What the three share: the file system they read and the one signal.
class FileSystemList : public QObject
{
    Q_OBJECT
public:
    explicit FileSystemList(FileSystem &fs, QObject *parent = nullptr)
        : QObject(parent)
        , m_fs(fs)
    {
    }

    // Reads the entries again, keeping the place in the file system.
    virtual void refresh() = 0;

Q_SIGNALS:
    void changed();

protected:
    FileSystem &m_fs;
};

class DriveList : public FileSystemList
{
    Q_OBJECT
public:
    explicit DriveList(FileSystem &fs, QObject *parent = nullptr);

    QStringList drives() const { return m_drives; }
    QString drive() const { return m_drive; }
    // Fails, leaving the list as it was, when the volume is not there.
    bool setDrive(const QString &drive);
    void refresh() override;

private:
    QStringList m_drives;
    QString m_drive;
};

class FolderList : public FileSystemList
{
    Q_OBJECT
public:
    using FileSystemList::FileSystemList;

    QString path() const { return m_path; }
    QStringList subfolders() const { return m_subfolders; }
    // Fails, leaving the list as it was, when the folder does not exist.
    bool setPath(const QString &path);
    void refresh() override;

private:
    QString m_path;
    QStringList m_subfolders;
};

class FileList : public FileSystemList
{
    Q_OBJECT
public:
    using FileSystemList::FileSystemList;

    QString path() const { return m_path; }
    bool setPath(const QString &path);
    QString pattern() const { return m_pattern; }
    void setPattern(const QString &pattern);
    QStringList names() const { return m_names; }
    int count() const { return int(m_names.size()); }
    int selectedIndex() const { return m_selected; }
    void setSelectedIndex(int index);
    // Empty when nothing is selected.
    QString selectedName() const;
    void refresh() override;

private:
    QString m_path;
    QString m_pattern = QStringLiteral("*.*");
    QStringList m_names;
    int m_selected = -1;
};
