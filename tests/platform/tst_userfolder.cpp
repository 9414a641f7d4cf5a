// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/userfolder.h"

#include <QDir>
#include <QStandardPaths>
#include <QTest>

// The real adapter on this machine's desktop settings.
class tst_UserFolder : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sentencesInTheDocumentsFolder()
    {
        const QString path = DocumentsUserFolder().sentencesPath();
        QVERIFY(QDir::isAbsolutePath(path));
        QCOMPARE(QDir(path).dirName(), QStringLiteral("Zelm sentences"));
        QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // The expected parent falls back to the home folder when the system names no Documents
        // folder or that folder does not exist.
        if (documents.isEmpty() || !QDir(documents).exists())
            documents = QDir::homePath();
        // Appending "/.." and cleaning gives the parent folder; both sides are cleaned before
        // comparing.
        QCOMPARE(QDir::cleanPath(path + QStringLiteral("/..")), QDir::cleanPath(documents));
    }
};

QTEST_GUILESS_MAIN(tst_UserFolder)
#include "tst_userfolder.moc"
