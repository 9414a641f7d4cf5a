// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "userfolder.h"

#include <QDir>
#include <QStandardPaths>

QString DocumentsUserFolder::sentencesPath() const
{
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A desktop without a Documents folder: the home folder holds it.
    if (documents.isEmpty() || !QDir(documents).exists())
        documents = QDir::homePath();
    return QDir(documents).filePath(QStringLiteral("Zelm sentences"));
}
