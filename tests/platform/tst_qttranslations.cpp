// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qttranslations.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

// Qt's own buttons follow the interface language, through Qt's real Arabic
// translation.
class tst_QtTranslations : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void buttonsFollowTheLanguage_data();
    void buttonsFollowTheLanguage();
};

// The English captions keep the '&' of their mnemonics, as Qt's untranslated button text has them.
void tst_QtTranslations::buttonsFollowTheLanguage_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("english");
    QTest::newRow("OK") << int(QDialogButtonBox::Ok) << QStringLiteral("OK");
    QTest::newRow("Cancel") << int(QDialogButtonBox::Cancel) << QStringLiteral("Cancel");
    QTest::newRow("Yes") << int(QDialogButtonBox::Yes) << QStringLiteral("&Yes");
    QTest::newRow("No") << int(QDialogButtonBox::No) << QStringLiteral("&No");
}

void tst_QtTranslations::buttonsFollowTheLanguage()
{
    QFETCH(int, button);
    QFETCH(QString, english);
    QtTranslations translations;
    if (!translations.arabicAvailable())
        QSKIP("Qt's Arabic translation (qt6-translations-l10n) is not installed");
    // Each call builds a new button box, so the caption is taken in the language set at that
    // moment.
    auto caption = [&] {
        QDialogButtonBox box{QDialogButtonBox::StandardButtons(button)};
        return box.button(QDialogButtonBox::StandardButton(button))->text();
    };

    translations.setEnglish(false);
    const QString arabic = caption();
    // The Arabic caption must contain at least one letter from U+0600 to U+06FF.
    QVERIFY2(arabic.contains(QRegularExpression(QStringLiteral("[\\x{0600}-\\x{06FF}]"))), qPrintable(arabic));
    translations.setEnglish(true);
    QCOMPARE(caption(), english);
    // Twice the same language changes nothing; back to Arabic works again.
    translations.setEnglish(true);
    QCOMPARE(caption(), english);
    translations.setEnglish(false);
    // Switching back must give the very same Arabic caption as the first time.
    QCOMPARE(caption(), arabic);
}

QTEST_MAIN(tst_QtTranslations)
#include "tst_qttranslations.moc"
