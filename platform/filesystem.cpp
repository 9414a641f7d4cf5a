// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "filesystem.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>

namespace FileNames {

// Splitting on ';' and recursing keeps each part a plain pattern; an empty part, as in "*.csv;",
// matches only an empty name.
bool matches(const QString &pattern, const QString &name)
{
    // "*.zelm;*.csv" lists the names that match any of its parts.
    if (pattern.contains(u';')) {
        const QStringList parts = pattern.split(u';');
        return std::any_of(parts.begin(), parts.end(), [&](const QString &part) { return matches(part, name); });
    }
    // '*' and '?' are the only wildcards; everything else matches itself.
    const QString p = pattern.toCaseFolded();
    const QString n = name.toCaseFolded();
    // star holds where the last '*' stood and mark how far into the name that star is taken to
    // reach; on a mismatch the star takes one more character and matching starts again just after
    // it.
    qsizetype pi = 0, ni = 0, star = -1, mark = 0;
    // For "*.CSV" and "a.csv", both folded, the star first covers nothing, '.' fails against 'a',
    // so the star takes the 'a' and ".csv" then matches to the end.
    while (ni < n.size()) {
        if (pi < p.size() && (p.at(pi) == QLatin1Char('?') || p.at(pi) == n.at(ni))) {
            ++pi;
            ++ni;
        } else if (pi < p.size() && p.at(pi) == QLatin1Char('*')) {
            star = pi++;
            mark = ni;
        } else if (star >= 0) {
            pi = star + 1;
            ni = ++mark;
        } else {
            return false;
        }
    }
    // Stars left at the end match the empty rest, so "a*" matches "a"; any other leftover pattern
    // means the name ran out too early.
    while (pi < p.size() && p.at(pi) == QLatin1Char('*'))
        ++pi;
    return pi == p.size();
}

void sortIgnoringCase(QStringList &names)
{
    // Stable, so names that differ only in letter case keep the order they came in, which for the
    // folder listings is the file system's unsorted order.
    std::stable_sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
}

QString join(const QString &folder, const QString &name)
{
    // An empty folder gives the bare name, and a folder already ending in either separator gets
    // none added: "C:/" and "a" make "C:/a", while "/usr" and "a" make "/usr/a".
    if (folder.isEmpty())
        return name;
    if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

}

QStringList LocalFileSystem::drives() const
{
    QStringList roots;
    const auto volumes = QStorageInfo::mountedVolumes();
    for (const QStorageInfo &v : volumes) {
        // Volumes that are not ready, such as an empty removable drive, are left out.
        if (!v.isValid() || !v.isReady())
            continue;
        QString root = v.rootPath();
        if (!root.endsWith(QLatin1Char('/')))
            root += QLatin1Char('/');
        // Pseudo file systems are no place for a teacher's lists.
        const QByteArray type = v.fileSystemType();
        // The root "/" is kept whatever its type, so only the other mounts are filtered by file
        // system type.
        if (root != QLatin1String("/") && (type == "proc" || type == "sysfs" || type == "devtmpfs" || type == "tmpfs"
                                          || type == "cgroup" || type == "cgroup2" || type == "overlay" || type == "devpts"
                                          || type == "mqueue" || type == "securityfs" || type == "debugfs"))
            continue;
        // Several mounts can report one root path; each appears once.
        if (!roots.contains(root))
            roots.append(root);
    }
    FileNames::sortIgnoringCase(roots);
    // The system root goes first after sorting, and is put there even when no volume reported it.
    const QString first = QDir::rootPath();
    roots.removeAll(first);
    roots.prepend(first);
    return roots;
}

bool LocalFileSystem::isFolder(const QString &path) const
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

bool LocalFileSystem::isFile(const QString &path) const
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

QStringList LocalFileSystem::subfolders(const QString &folder) const
{
    // A path that is empty or not a folder yields an empty list, not an error.
    if (!isFolder(folder))
        return {};
    // Hidden folders are the system's and the programs' own, not the user's.
    QStringList names = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
    names.removeIf([](const QString &name) { return name.startsWith(QLatin1Char('.')); });
    FileNames::sortIgnoringCase(names);
    return names;
}

QStringList LocalFileSystem::files(const QString &folder, const QString &pattern) const
{
    if (!isFolder(folder))
        return {};
    QStringList names;
    // Only files are listed, so folders never reach the pattern test; names starting with '.' are
    // skipped as hidden.
    const QStringList all = QDir(folder).entryList(QDir::Files, QDir::NoSort);
    for (const QString &name : all)
        if (!name.startsWith(QLatin1Char('.')) && FileNames::matches(pattern, name))
            names.append(name);
    FileNames::sortIgnoringCase(names);
    return names;
}

bool LocalFileSystem::makeFolder(const QString &path)
{
    // QDir::mkdir makes only the last folder of the path, so this fails when the parent is missing
    // or the folder already exists.
    return !path.isEmpty() && QDir().mkdir(path);
}

bool LocalFileSystem::removeFile(const QString &path)
{
    // Only a path that is an existing file is removed; anything else returns false without
    // touching the disk.
    return isFile(path) && QFile::remove(path);
}
