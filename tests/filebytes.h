// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/textlines.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

// Files of the tests' own making, byte for byte.

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Empty when the file cannot be read.
inline QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A file of the given lines, each ending with CR LF, in the lists' code page.
inline bool writeLines(const QString &path, const QStringList &lines)
{
    return writeBytes(path, TextLines::join(lines));
}
