// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qtsettings.h"

#include <QTemporaryDir>
#include <QTest>

class tst_QtSettings : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void valueSurvivesANewRun_data();
    void valueSurvivesANewRun();
    void missingKeyGivesFallback();
};

// A bool in both values and non-Latin text, so each must come back from the file as written.
void tst_QtSettings::valueSurvivesANewRun_data()
{
    QTest::addColumn<QVariant>("written");
    QTest::newRow("false") << QVariant(false);
    QTest::newRow("true") << QVariant(true);
    QTest::newRow("arabic text") << QVariant(QStringLiteral("انطق"));
}

void tst_QtSettings::valueSurvivesANewRun()
{
    QFETCH(QVariant, written);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("zelm.conf"));
    {
        // Held in its own block, so the first object is destroyed before the second opens the
        // file, and the value read must come from the file rather than from the first object's
        // memory.
        QtSettings settings(file);
        settings.setValue(QStringLiteral("speech/speakEnglishWords"), written);
    }
    // A second run: a new object over the same file.
    QtSettings again(file);
    const QVariant read = again.value(QStringLiteral("speech/speakEnglishWords"), QStringLiteral("missing"));
    // A bool is compared through toBool because a settings file may give it back as text such as
    // "true".
    if (written.typeId() == QMetaType::Bool)
        QCOMPARE(read.toBool(), written.toBool());
    else
        QCOMPARE(read.toString(), written.toString());
}

void tst_QtSettings::missingKeyGivesFallback()
{
    QTemporaryDir dir;
    // The file is never written, so every key is missing.
    QtSettings settings(dir.filePath(QStringLiteral("zelm.conf")));
    QCOMPARE(settings.value(QStringLiteral("speech/speakEnglishWords"), true).toBool(), true);
    // Without a fallback, a missing key gives an invalid QVariant.
    QCOMPARE(settings.value(QStringLiteral("nothing")), QVariant());
}

QTEST_GUILESS_MAIN(tst_QtSettings)
#include "tst_qtsettings.moc"
