// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// What the program asks of the file system: volumes, folders and files.
// Paths use '/' as separator; folder names are returned without their path.
class FileSystem
{
public:
    virtual ~FileSystem() = default;

    // The mounted volumes, root first. On Windows the drive roots ("C:/").
    virtual QStringList drives() const = 0;
    virtual bool isFolder(const QString &path) const = 0;
    virtual bool isFile(const QString &path) const = 0;
    // Sub-folder names of a folder, ordered by name ignoring letter case.
    virtual QStringList subfolders(const QString &folder) const = 0;
    // File names of a folder matching a pattern with '*' and '?' (letter case
    // ignored), ordered by name ignoring letter case.
    virtual QStringList files(const QString &folder, const QString &pattern) const = 0;
    virtual bool makeFolder(const QString &path) = 0;
    virtual bool removeFile(const QString &path) = 0;
};

// The real file system.
class LocalFileSystem : public FileSystem
{
public:
    QStringList drives() const override;
    bool isFolder(const QString &path) const override;
    bool isFile(const QString &path) const override;
    QStringList subfolders(const QString &folder) const override;
    QStringList files(const QString &folder, const QString &pattern) const override;
    bool makeFolder(const QString &path) override;
    bool removeFile(const QString &path) override;
};

namespace FileNames {
// True when name matches a pattern of '*' and '?', letter case ignored;
// patterns joined by ';' match what any of them matches.
bool matches(const QString &pattern, const QString &name);
// Orders names ascending with letter case ignored (stable for equal keys).
void sortIgnoringCase(QStringList &names);
// Joins a folder and a name with exactly one separator between them.
QString join(const QString &folder, const QString &name);
}
