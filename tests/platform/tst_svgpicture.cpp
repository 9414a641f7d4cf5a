// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Pictures drawn from SVG and kept in a picture store: a kept picture is used
// only when it is whole and of this very file at this size; anything else is
// drawn again, and what is read back looks the same as what was drawn.
#include "platform/fakes/fakeplatform.h"
#include "platform/picturestore.h"
#include "platform/svgpicture.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {
// A 40x20 rectangle with a half-transparent circle at its centre: a 2:1 picture with partial alpha
// that has to survive being kept and read back.
const QByteArray circleSvg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\" viewBox=\"0 0 40 20\">"
                             "<rect width=\"40\" height=\"20\" fill=\"#1F7A7A\"/><circle cx=\"20\" cy=\"10\" r=\"8\" "
                             "fill=\"#E8833A\" fill-opacity=\"0.5\"/></svg>";
}

class tst_SvgPicture : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    // Returns an empty path when the file cannot be written in full; WriteOnly truncates, so
    // writing a name again replaces its content.
    QString writeSvg(const QString &name, const QByteArray &svg)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(svg) != svg.size())
            return {};
        return path;
    }

private Q_SLOTS:
    void keptPictureReadBack_data()
    {
        QTest::addColumn<int>("fit");
        QTest::addColumn<QSize>("asked");
        QTest::addColumn<QSize>("drawn");
        QTest::newRow("stretched") << int(SvgIcons::Fit::Stretch) << QSize(90, 30) << QSize(90, 30);
        // Kept to its 2:1 shape, a 30x30 request gives 30x15.
        QTest::newRow("proportions kept") << int(SvgIcons::Fit::KeepAspect) << QSize(30, 30) << QSize(30, 15);
    }

    void keptPictureReadBack()
    {
        QFETCH(int, fit);
        QFETCH(QSize, asked);
        QFETCH(QSize, drawn);
        const QString path = writeSvg(QStringLiteral("circle.svg"), circleSvg);
        FakePictureStore store;
        const QImage first = SvgIcons::image(path, asked, store, SvgIcons::Fit(fit));
        QCOMPARE(first.size(), drawn);
        // written counts stores to the picture store; the second call must read the kept picture
        // back without writing and return an equal image.
        QCOMPARE(store.written.size(), 1);
        const QImage second = SvgIcons::image(path, asked, store, SvgIcons::Fit(fit));
        QCOMPARE(store.written.size(), 1);
        QCOMPARE(second, first);
    }

    void changesDrawAgain()
    {
        const QString path = writeSvg(QStringLiteral("changing.svg"), circleSvg);
        FakePictureStore store;
        const QImage small = SvgIcons::image(path, QSize(40, 20), store);
        SvgIcons::image(path, QSize(80, 40), store);
        // Two sizes give two writes, so a picture kept at one size is not used for another.
        QCOMPARE(store.written.size(), 2);
        // The file itself changes: a picture kept for the old one is not used.
        QByteArray other = circleSvg;
        other.replace("#E8833A", "#000000");
        writeSvg(QStringLiteral("changing.svg"), other);
        const QImage changed = SvgIcons::image(path, QSize(80, 40), store);
        QCOMPARE(store.written.size(), 3);
        // The centre pixel lies inside the circle, whose colour was changed, so the redrawn
        // picture must differ there from the old one scaled up.
        QVERIFY(changed.pixelColor(40, 20) != small.scaled(80, 40).pixelColor(40, 20));
    }

    void bothFitsKept()
    {
        const QString path = writeSvg(QStringLiteral("circle.svg"), circleSvg);
        FakePictureStore store;
        SvgIcons::image(path, QSize(40, 20), store, SvgIcons::Fit::Stretch);
        SvgIcons::image(path, QSize(40, 40), store, SvgIcons::Fit::KeepAspect);
        SvgIcons::image(path, QSize(40, 20), store, SvgIcons::Fit::Stretch);
        SvgIcons::image(path, QSize(40, 40), store, SvgIcons::Fit::KeepAspect);
        // The repeated calls read back, so each fit is kept apart and only two writes happen.
        QCOMPARE(store.written.size(), 2);
    }

    void damagedEntryDrawnAgain_data()
    {
        QTest::addColumn<QByteArray>("damage");
        QTest::newRow("cut short") << QByteArray("cut");
        QTest::newRow("other magic") << QByteArray("magic");
        QTest::newRow("other size") << QByteArray("size");
        QTest::newRow("empty") << QByteArray("empty");
    }

    void damagedEntryDrawnAgain()
    {
        QFETCH(QByteArray, damage);
        const QString path = writeSvg(QStringLiteral("circle.svg"), circleSvg);
        FakePictureStore store;
        const QImage drawn = SvgIcons::image(path, QSize(40, 20), store);
        // The kept entry is found under the file's base name; its second member holds the stored
        // bytes damaged below.
        auto &entry = store.entries[QStringLiteral("circle")].second;
        if (damage == "cut")
            entry.chop(5);
        else if (damage == "magic")
            entry[0] = 'X';
        else if (damage == "size")
            entry[4] = char(39);
        else
            entry.clear();
        // A damaged entry is drawn again and stored once more, and the next call reads the new
        // entry back without a third write.
        QCOMPARE(SvgIcons::image(path, QSize(40, 20), store), drawn);
        QCOMPARE(store.written.size(), 2);
        QCOMPARE(SvgIcons::image(path, QSize(40, 20), store), drawn);
        QCOMPARE(store.written.size(), 2);
    }

    void unreadableFileDrawsNothing()
    {
        FakePictureStore store;
        // Both a missing file and an SVG cut short give a null image, and nothing is stored for
        // either.
        QVERIFY(SvgIcons::image(m_dir.filePath(QStringLiteral("missing.svg")), QSize(10, 10), store).isNull());
        const QString broken = writeSvg(QStringLiteral("broken.svg"), "<svg");
        QVERIFY(SvgIcons::image(broken, QSize(10, 10), store).isNull());
        QVERIFY(store.written.isEmpty());
    }

    void widgetPaintsWhatIsKept()
    {
        const QString path = writeSvg(QStringLiteral("circle.svg"), circleSvg);
        FakePictureStore store;
        SvgPicture picture(path, store);
        picture.resize(40, 20);
        // The first paint and a later one, which takes the pixmap cache.
        const QImage first = picture.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage later = picture.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage kept = SvgIcons::image(path, QSize(40, 20), store);
        // Between them, the widget's paints and the later direct call store only once; the direct
        // call reads back what the widget kept.
        QCOMPARE(store.written.size(), 1);
        QCOMPARE(first, kept);
        QCOMPARE(later, kept);
    }

    // The store on disk.
    void folderStore()
    {
        QTemporaryDir dir;
        // The folder did not exist beforehand; after the writes it holds one file for each group.
        FolderPictureStore store(dir.filePath(QStringLiteral("pictures")));
        // Reading an entry never written gives an empty QByteArray.
        QVERIFY(store.read(QStringLiteral("board"), QStringLiteral("a")).isEmpty());
        store.write(QStringLiteral("board"), QStringLiteral("a"), "first");
        store.write(QStringLiteral("menu"), QStringLiteral("a"), "menu");
        QCOMPARE(store.read(QStringLiteral("board"), QStringLiteral("a")), QByteArray("first"));
        // A group keeps its newest entry only; other groups stay.
        store.write(QStringLiteral("board"), QStringLiteral("b"), "second");
        QVERIFY(store.read(QStringLiteral("board"), QStringLiteral("a")).isEmpty());
        QCOMPARE(store.read(QStringLiteral("board"), QStringLiteral("b")), QByteArray("second"));
        QCOMPARE(store.read(QStringLiteral("menu"), QStringLiteral("a")), QByteArray("menu"));
        QCOMPARE(QDir(dir.filePath(QStringLiteral("pictures"))).entryList(QDir::Files).size(), 2);
        // Names never leave the folder.
        store.write(QStringLiteral("../escape"), QStringLiteral("../../x"), "inside");
        QCOMPARE(store.read(QStringLiteral("../escape"), QStringLiteral("../../x")), QByteArray("inside"));
        // The names with "../" still round-trip, yet no file appears in the parent folder.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
    }

    void folderStoreThatCannotBeWritten()
    {
        QTemporaryDir dir;
        // A file where the folder should be.
        const QString blocked = dir.filePath(QStringLiteral("pictures"));
        QFile file(blocked);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        FolderPictureStore store(blocked);
        // The write is lost without an error, and the read that follows comes back empty.
        store.write(QStringLiteral("board"), QStringLiteral("a"), "lost");
        QVERIFY(store.read(QStringLiteral("board"), QStringLiteral("a")).isEmpty());
        // Pictures are still drawn.
        const QString path = writeSvg(QStringLiteral("circle.svg"), circleSvg);
        QCOMPARE(SvgIcons::image(path, QSize(40, 20), store).size(), QSize(40, 20));
    }
};

QTEST_MAIN(tst_SvgPicture)
#include "tst_svgpicture.moc"
