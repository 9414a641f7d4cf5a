// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/programfolder.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// Where the program finds its read-only data: a build tree, an installed copy
// found through the XDG data folders, a copy unpacked under some prefix.
class tst_ProgramFolder : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void locate_data();
    void locate();
};

// Each row builds a folder tree under a fresh temporary root and asks for the program id
// org.example.Test, so only a folder named after that id counts as installed data. The executable
// column names the folder the program runs from, and expected names the folder that holds "data",
// not "data" itself.
void tst_ProgramFolder::locate_data()
{
    QTest::addColumn<QStringList>("folders");  // made under a temporary root
    QTest::addColumn<QString>("executable");   // relative to the root
    QTest::addColumn<QString>("xdgDataDirs");  // relative to the root, ':'-separated
    QTest::addColumn<QString>("expected");     // relative to the root; empty: none

    const QString id = QStringLiteral("org.example.Test");
    QTest::newRow("build tree") << QStringList{"build/data"} << "build" << "share" << "build";
    QTest::newRow("installed, from XDG_DATA_DIRS")
        << QStringList{"usr/bin", "usr/share/" + id + "/data"} << "usr/bin" << "usr/share" << "usr/share/" + id;
    QTest::newRow("second XDG data folder")
        << QStringList{"opt/bin", "a", "b/" + id + "/data"} << "opt/bin" << "a:b" << "b/" + id;
    QTest::newRow("build tree wins over an installed copy")
        << QStringList{"build/data", "usr/share/" + id + "/data"} << "build" << "usr/share" << "build";
    // The executable sits in prefix/bin and XDG_DATA_DIRS points at a folder that is never made,
    // yet the test expects prefix/share/<id> to be found beside the executable's parent.
    QTest::newRow("prefix not among the data folders")
        << QStringList{"prefix/bin", "prefix/share/" + id + "/data"} << "prefix/bin" << "elsewhere"
        << "prefix/share/" + id;
    // Nothing holds a data folder, so the expected result is an empty QString.
    QTest::newRow("none") << QStringList{"bin"} << "bin" << "share" << QString();
    // A data folder under another id must not be taken for this program's.
    QTest::newRow("another program's data is not ours")
        << QStringList{"bin", "share/org.example.Other/data"} << "bin" << "share" << QString();
}

void tst_ProgramFolder::locate()
{
    QFETCH(QStringList, folders);
    QFETCH(QString, executable);
    QFETCH(QString, xdgDataDirs);
    QFETCH(QString, expected);

    // The whole tree is removed when root goes out of scope at the end of each row.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    for (const QString &f : folders)
        QVERIFY(QDir(root.path()).mkpath(f));
    QStringList dirs;
    // "a:b" splits into two entries, each made absolute under the root; "elsewhere" is joined the
    // same way but never created.
    for (const QString &d : xdgDataDirs.split(u':'))
        dirs << root.filePath(d);
    const QByteArray oldDirs = qgetenv("XDG_DATA_DIRS");
    // XDG_DATA_HOME is pointed at a folder that is never made, so the user's own data folder
    // cannot supply a copy.
    const QByteArray oldHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_DIRS", dirs.join(u':').toLocal8Bit());
    qputenv("XDG_DATA_HOME", root.filePath(QStringLiteral("home-data")).toLocal8Bit());

    const QString found = ExecutableFolder::locate(root.filePath(executable), QStringLiteral("org.example.Test"));

    // Restored before QCOMPARE, because a failing QCOMPARE returns from the function and would
    // leave these variables set for the next row.
    qputenv("XDG_DATA_DIRS", oldDirs);
    qputenv("XDG_DATA_HOME", oldHome);
    // cleanPath turns the joined root and relative path into the same form as the expected folder,
    // so the strings compare exactly.
    QCOMPARE(found, expected.isEmpty() ? QString() : QDir::cleanPath(root.filePath(expected)));
}

QTEST_GUILESS_MAIN(tst_ProgramFolder)
#include "tst_programfolder.moc"
