// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// Pictures already drawn, kept between runs: reading the pixels back costs far
// less than reading and drawing the vector file again at every start. Entries
// are grouped by picture; a group keeps only its newest entry, so a change of
// size or of the picture replaces what was kept.
class PictureStore
{
public:
    virtual ~PictureStore() = default;
    // Empty when nothing is kept under this key.
    virtual QByteArray read(const QString &group, const QString &key) const = 0;
    virtual void write(const QString &group, const QString &key, const QByteArray &bytes) = 0;
};

// One file per entry in a folder of the user's cache. A store that cannot be
// written to keeps nothing and reads nothing back: pictures are then drawn anew.
class FolderPictureStore : public PictureStore
{
public:
    explicit FolderPictureStore(const QString &folder);
    QByteArray read(const QString &group, const QString &key) const override;
    void write(const QString &group, const QString &key, const QByteArray &bytes) override;

    // Nothing larger is kept or read: a full-screen picture at twice the size.
    static constexpr qint64 maxEntrySize = 64 * 1024 * 1024;

private:
    QString fileName(const QString &group, const QString &key) const;
    QString m_folder;
};
