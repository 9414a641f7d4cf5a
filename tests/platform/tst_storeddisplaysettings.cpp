// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qtsettings.h"
#include "platform/storeddisplaysettings.h"

#include <QTemporaryDir>
#include <QtTest>

// Against a real settings file.
class tst_StoredDisplaySettings : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void remembersAcrossRuns_data();
    void remembersAcrossRuns();
    void damagedValueIsTheNaturalSize();
};

void tst_StoredDisplaySettings::remembersAcrossRuns_data()
{
    // A row with 0, which its name calls fit to screen, checks that 0 is stored as a value and not
    // taken as missing.
    QTest::addColumn<int>("zoom");
    QTest::newRow("150") << 150;
    QTest::newRow("fit to screen") << 0;
    QTest::newRow("back to 100") << 100;
}

void tst_StoredDisplaySettings::remembersAcrossRuns()
{
    QFETCH(int, zoom);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("zelm.conf"));
    // Each step with settings of its own, as separate runs have.
    {
        QtSettings settings(file);
        // A file not yet written gives the natural size, 100.
        QCOMPARE(StoredDisplaySettings(settings).zoom(), 100);
    }
    {
        QtSettings settings(file);
        // The temporary and then settings are destroyed by the block's end, so the file must exist
        // on disk before the next run reads it.
        StoredDisplaySettings(settings).setZoom(zoom);
    }
    QVERIFY(QFile::exists(file));
    QtSettings settings(file);
    QCOMPARE(StoredDisplaySettings(settings).zoom(), zoom);
}

void tst_StoredDisplaySettings::damagedValueIsTheNaturalSize()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("zelm.conf"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Plain toInt of this text would give 0, the value used for fit to screen, so the test expects
    // 100 instead.
    f.write("[display]\nzoom=large\n");
    f.close();
    QtSettings settings(file);
    QCOMPARE(StoredDisplaySettings(settings).zoom(), 100);
}

QTEST_GUILESS_MAIN(tst_StoredDisplaySettings)
#include "tst_storeddisplaysettings.moc"
