// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktopfolder.h"

#include <QSettings>
#include <QStandardPaths>

QString SystemDesktopFolder::desktopPath() const
{
#ifdef Q_OS_WIN
    // NativeFormat with a full key path makes QSettings read that registry key directly, not an
    // application's own settings.
    QSettings shell(QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders"),
                    QSettings::NativeFormat);
    // A missing value gives an invalid QVariant, whose toString() is an empty string, so callers
    // get an empty path.
    return shell.value(QStringLiteral("Desktop")).toString();
#else
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
#endif
}

QString SystemDesktopFolder::documentsPath() const
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString SystemDesktopFolder::downloadsPath() const
{
    return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
}
