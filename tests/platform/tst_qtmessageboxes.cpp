// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/interfacelanguage.h"
#include "platform/qtmessageboxes.h"
#include "platform/qttranslations.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

// The real message boxes: their buttons in the interface language, and the
// answer of the button pressed.
class tst_QtMessageBoxes : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void buttonsAndAnswers_data();
    void buttonsAndAnswers();
};

// Every case runs once in English and once in Arabic; buttons is the number of buttons the box is
// expected to show, and answer is the MessageBoxes value show is expected to return.
void tst_QtMessageBoxes::buttonsAndAnswers_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("buttonSet");
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("buttons");
    for (bool english : {true, false}) {
        const char *lang = english ? "English" : "Arabic";
        QTest::addRow("%s OK", lang) << english << int(MessageBoxes::OkOnly) << "ok" << int(MessageBoxes::Ok) << 1;
        QTest::addRow("%s Yes of Yes/No", lang) << english << int(MessageBoxes::YesNo) << "yes" << int(MessageBoxes::Yes) << 2;
        QTest::addRow("%s No of Yes/No", lang) << english << int(MessageBoxes::YesNo) << "no" << int(MessageBoxes::No) << 2;
        QTest::addRow("%s Cancel of OK/Cancel", lang)
            << english << int(MessageBoxes::OkCancel) << "cancel" << int(MessageBoxes::Cancel) << 2;
        QTest::addRow("%s Continue", lang)
            << english << int(MessageBoxes::CancelTryAgainContinue) << "continue" << int(MessageBoxes::Continue) << 3;
    }
}

void tst_QtMessageBoxes::buttonsAndAnswers()
{
    QFETCH(bool, english);
    QFETCH(int, buttonSet);
    QFETCH(QString, pressed);
    QFETCH(int, answer);
    QFETCH(int, buttons);
    QtTranslations qt;
    if (!english && !qt.arabicAvailable())
        QSKIP("Qt's Arabic translation (qt6-translations-l10n) is not installed");
    qt.setEnglish(english);
    // boxes keeps a pointer to language through setLanguage; language is declared first, so it
    // outlives boxes.
    FixedLanguage language(english);
    QtMessageBoxes boxes(QStringLiteral("Zelm"));
    boxes.setLanguage(&language);

    QStringList captions;
    bool found = false;
    // Looked at and answered while it is open.
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        found = true;
        for (QAbstractButton *b : box->buttons())
            captions << b->text().remove(u'&');
        const QHash<QString, QMessageBox::StandardButton> standard{
            {"ok", QMessageBox::Ok}, {"yes", QMessageBox::Yes}, {"no", QMessageBox::No}, {"cancel", QMessageBox::Cancel}};
        QAbstractButton *target = standard.contains(pressed) ? box->button(standard.value(pressed)) : nullptr;
        // Continue is not one of the standard buttons in the table, so it is found by its caption
        // in the language under test.
        if (pressed == QLatin1String("continue")) {
            for (QAbstractButton *b : box->buttons())
                if (b->text() == (english ? QStringLiteral("Continue") : QStringLiteral("متابعة")))
                    target = b;
        }
        // With no button to press the box is rejected, so show still returns and the test does not
        // hang.
        if (target)
            target->click();
        else
            box->reject();
    });
    const int got = boxes.show(QStringLiteral("text"), QString(), buttonSet);
    QVERIFY(found);
    QCOMPARE(got, answer);
    QCOMPARE(captions.size(), buttons);
    // Arabic letters lie in U+0600 to U+06FF; an English caption must contain none of them, and an
    // Arabic caption must contain at least one.
    const QRegularExpression arabic(QStringLiteral("[\\x{0600}-\\x{06FF}]"));
    for (const QString &caption : captions) {
        if (english)
            QVERIFY2(!caption.contains(arabic), qPrintable(caption));
        else
            QVERIFY2(caption.contains(arabic), qPrintable(caption));
    }
}

QTEST_MAIN(tst_QtMessageBoxes)
#include "tst_qtmessageboxes.moc"
