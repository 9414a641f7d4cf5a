// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstdio>

#ifndef ZELM_APP_ID
#define ZELM_APP_ID "org.zelm.Zelm"
#endif

QString ExecutableFolder::locate(const QString &executableFolder, const QString &applicationId)
{
    // A build tree (or an unpacked copy) carries its data beside the program;
    // checking it first keeps a developer's build off an installed copy's data.
    if (!executableFolder.isEmpty() && QFileInfo(executableFolder + QStringLiteral("/data")).isDir())
        return executableFolder;
    const QString installed = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                     applicationId + QStringLiteral("/data"),
                                                     QStandardPaths::LocateDirectory);
    if (!installed.isEmpty())
        return QDir::cleanPath(installed + QStringLiteral("/.."));
    // share/ next to bin/, for a copy installed under a prefix that is not
    // among the XDG data folders.
    const QString relocated = QDir::cleanPath(executableFolder + QStringLiteral("/../share/") + applicationId);
    if (QFileInfo(relocated + QStringLiteral("/data")).isDir())
        return relocated;
    return QString();
}

QString ExecutableFolder::path() const
{
    if (m_path.isNull()) {
        const QString executableFolder = QCoreApplication::applicationDirPath();
        m_path = locate(executableFolder, QStringLiteral(ZELM_APP_ID));
        if (m_path.isEmpty()) {
            std::fprintf(stderr, "zelm: no data folder found beside %s nor in the data folders; "
                                 "the program runs without its sounds\n",
                         qPrintable(QDir::toNativeSeparators(executableFolder)));
            m_path = executableFolder;
        }
    }
    return m_path;
}
