// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/fakes/fakeplatform.h"
#include "platform/filelists.h"
#include "platform/filesystem.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Runs FileList, FolderList, DriveList and FileNames::join against real temporary folders through
// LocalFileSystem.
class tst_FileLists : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void patternAndOrder_data();
    void patternAndOrder();
    void selection();
    void missingFolderLeavesListAsItWas();
    void folderListOrder();
    void driveListRootFirst();
    void join_data();
    void join();

private:
    void touch(const QString &name);
    // init recreates this before each test function, so files one test touches never show up in
    // another.
    QScopedPointer<QTemporaryDir> m_dir;
    LocalFileSystem m_fs;
};

void tst_FileLists::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

// Creates an empty file in the current test's folder; the file closes when f goes out of scope.
void tst_FileLists::touch(const QString &name)
{
    QFile f(m_dir->filePath(name));
    QVERIFY(f.open(QIODevice::WriteOnly));
}

void tst_FileLists::patternAndOrder_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("expected");

    // c.JPG matches *.jpg because case is ignored, and the names sort with case ignored, which
    // puts A.jpg before b.jpg.
    const QStringList jpgs{"b.jpg", "A.jpg", "c.JPG", "notes.txt"};
    QTest::newRow("case ignored") << jpgs << "*.jpg" << QStringList{"A.jpg", "b.jpg", "c.JPG"};
    QTest::newRow("no match") << jpgs << "*.zelm" << QStringList{};
    QTest::newRow("question mark") << QStringList{"a1.txt", "a22.txt", "b1.txt"} << "a?.txt" << QStringList{"a1.txt"};
    QTest::newRow("exact name") << QStringList{"lesson.zelm", "lesson.zelm.bak"} << "lesson.zelm" << QStringList{"lesson.zelm"};
    // The pattern must match the whole name, so x.zelmx is left out even though it contains .zelm.
    QTest::newRow("star matches dots") << QStringList{"a.b.zelm", "x.zelmx"} << "*.zelm" << QStringList{"a.b.zelm"};
    QTest::newRow("hidden files are not listed")
        << QStringList{".a.zelm", ".zelm", "b.zelm"} << "*.zelm" << QStringList{"b.zelm"};
    // Every semicolon-separated pattern is tried and all matches go into one list; e.csv.bak fails
    // because *.csv must reach the end of the name.
    QTest::newRow("patterns split by semicolons")
        << QStringList{"b.CSV", "a.zelm", "c.tsv", "d.txt", "e.csv.bak"} << "*.zelm;*.csv;*.tsv"
        << QStringList{"a.zelm", "b.CSV", "c.tsv"};
    // Brackets match themselves and not a character set, so a.zelm does not match [a].zelm.
    QTest::newRow("brackets are plain") << QStringList{"[a].zelm", "a.zelm"} << "[a].zelm" << QStringList{"[a].zelm"};
}

void tst_FileLists::patternAndOrder()
{
    QFETCH(QStringList, files);
    QFETCH(QString, pattern);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    for (const QString &name : files) {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // A folder whose name matches *.jpg must not appear among the file names.
    QDir(dir.path()).mkdir(QStringLiteral("folder.jpg")); // folders are not files
    FileList list(m_fs);
    QVERIFY(list.setPath(dir.path()));
    list.setPattern(pattern);
    QCOMPARE(list.names(), expected);
    QCOMPARE(list.count(), expected.size());
    // A freshly filled list has nothing selected.
    QCOMPARE(list.selectedName(), QString());
}

void tst_FileLists::selection()
{
    touch(QStringLiteral("a.zelm"));
    touch(QStringLiteral("b.zelm"));
    FileList list(m_fs);
    // The pattern is set before the path here, the reverse of patternAndOrder, so both orders are
    // covered.
    list.setPattern(QStringLiteral("*.zelm"));
    QVERIFY(list.setPath(m_dir->path()));
    list.setSelectedIndex(1);
    QCOMPARE(list.selectedName(), QStringLiteral("b.zelm"));
    // 0.zelm sorts first and moves b.zelm from index 1 to 2; after refresh the selection still
    // follows the name.
    touch(QStringLiteral("0.zelm"));
    list.refresh();
    QCOMPARE(list.selectedName(), QStringLiteral("b.zelm"));
    // An index past the end of the list selects nothing.
    list.setSelectedIndex(7);
    QCOMPARE(list.selectedName(), QString());
}

void tst_FileLists::missingFolderLeavesListAsItWas()
{
    touch(QStringLiteral("x.zelm"));
    FileList files(m_fs);
    FolderList folders(m_fs);
    QVERIFY(files.setPath(m_dir->path()));
    QVERIFY(folders.setPath(m_dir->path()));
    QSignalSpy spy(&folders, &FolderList::changed);
    QVERIFY(!files.setPath(m_dir->filePath(QStringLiteral("gone"))));
    QVERIFY(!folders.setPath(m_dir->filePath(QStringLiteral("gone"))));
    // A path that names a file and not a folder is rejected in the same way as a missing one.
    QVERIFY(!folders.setPath(m_dir->filePath(QStringLiteral("x.zelm"))));
    QCOMPARE(files.path(), m_dir->path());
    QCOMPARE(files.names(), QStringList{QStringLiteral("x.zelm")});
    QCOMPARE(folders.path(), m_dir->path());
    // A rejected path must not emit changed.
    QCOMPARE(spy.count(), 0);
}

void tst_FileLists::folderListOrder()
{
    QDir d(m_dir->path());
    // The dot folders are hidden and the plain file is not a folder, so only three names remain,
    // sorted with case ignored.
    for (const char *name : {"beta", "Alpha", "gamma", ".config", ".cache"})
        QVERIFY(d.mkdir(QString::fromLatin1(name)));
    touch(QStringLiteral("file"));
    FolderList folders(m_fs);
    QVERIFY(folders.setPath(m_dir->path()));
    QCOMPARE(folders.subfolders(), (QStringList{"Alpha", "beta", "gamma"}));
}

void tst_FileLists::driveListRootFirst()
{
    DriveList drives(m_fs);
    QVERIFY(!drives.drives().isEmpty());
    // The root path comes first in the list and is the drive a new DriveList starts on.
    QCOMPARE(drives.drives().first(), QDir::rootPath());
    QCOMPARE(drives.drive(), QDir::rootPath());
    // An unknown volume is refused and the current drive stays as it was.
    QVERIFY(!drives.setDrive(QStringLiteral("/no/such/volume/")));
    QCOMPARE(drives.drive(), QDir::rootPath());
}

void tst_FileLists::join_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "/home/t" << "/home/t/a.zelm";
    // A separator already at the end is not doubled, whether it is / or, on a drive root, a
    // backslash.
    QTest::newRow("trailing separator not doubled") << "/home/t/" << "/home/t/a.zelm";
    QTest::newRow("root") << "/" << "/a.zelm";
    QTest::newRow("drive root") << "C:/" << "C:/a.zelm";
    QTest::newRow("drive root, backslash") << "C:\\" << "C:\\a.zelm";
}

void tst_FileLists::join()
{
    QFETCH(QString, folder);
    QFETCH(QString, expected);
    QCOMPARE(FileNames::join(folder, QStringLiteral("a.zelm")), expected);
}

QTEST_GUILESS_MAIN(tst_FileLists)
#include "tst_filelists.moc"
