// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picturestore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {
// Group and key come from the program, not the user, but a name never leaves
// the folder: anything but letters, digits, '.', '_' and '@' becomes '_'.
QString safe(const QString &name)
{
    QString out = name;
    for (QChar &c : out)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'.' && c != u'_' && c != u'@')
            c = u'_';
    return out;
}
}

FolderPictureStore::FolderPictureStore(const QString &folder)
    : m_folder(folder)
{
}

QString FolderPictureStore::fileName(const QString &group, const QString &key) const
{
    return m_folder + u'/' + safe(group) + u'-' + safe(key) + QStringLiteral(".pixels");
}

QByteArray FolderPictureStore::read(const QString &group, const QString &key) const
{
    if (m_folder.isEmpty())
        return {};
    QFile file(fileName(group, key));
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxEntrySize)
        return {};
    return file.readAll();
}

void FolderPictureStore::write(const QString &group, const QString &key, const QByteArray &bytes)
{
    if (m_folder.isEmpty() || bytes.size() > maxEntrySize || !QDir().mkpath(m_folder))
        return;
    QDir folder(m_folder);
    const QString name = fileName(group, key);
    const QString kept = QFileInfo(name).fileName();
    for (const QString &old : folder.entryList({safe(group) + QStringLiteral("-*.pixels")}, QDir::Files))
        if (old != kept)
            folder.remove(old);
    // Written whole or not at all: a half-written entry would be read back.
    QSaveFile file(name);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
        file.commit();
}
