// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editorfixture.h"


#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>
#include <QtTest>

namespace {

// The panel offers the transfers, on a new list.
struct Fixture : PanelFixture
{
    // Connects the panel to the transfer object, so paste and the print menu reach it, and starts
    // a new list, so each test begins with an empty document and a shown panel.
    explicit Fixture(bool english = false) : PanelFixture(english)
    {
        panel.setTransfer(transfer);
        editor.startNewList();
    }
};

}

// Pasting in the editor panel and its menu of paper and spreadsheets.
class tst_EditorPaste : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void paste_data();
    void paste();
    void menuFollowsLanguage_data();
    void menuFollowsLanguage();
};

void tst_EditorPaste::paste_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QStringList>("pairs");
    QTest::addColumn<QString>("boxText");

    // Tab-separated lines and " * " lines both become pairs whichever widget has focus.
    QTest::newRow("columns into the left box") << "Text1" << QStringLiteral("apple\tتفاحة\nbanana\tموز\n")
                                               << QStringList{"apple * تفاحة", "banana * موز"} << QString();
    QTest::newRow("star lines into the right box") << "Text2" << QStringLiteral("apple * تفاحة\r\nbanana * موز")
                                                   << QStringList{"apple * تفاحة", "banana * موز"} << QString();
    QTest::newRow("columns into the list") << "SaveList" << QStringLiteral("apple\tتفاحة")
                                           << QStringList{"apple * تفاحة"} << QString();
    // Text with neither a tab nor a star is pasted into the box as typed text and adds no pair.
    QTest::newRow("a word stays a word in its box") << "Text1" << QStringLiteral("ice cream") << QStringList{}
                                                    << QStringLiteral("ice cream");
}

void tst_EditorPaste::paste()
{
    QFETCH(QString, target);
    QFETCH(QString, clipboard);
    QFETCH(QStringList, pairs);
    QFETCH(QString, boxText);
    Fixture f;
    QApplication::clipboard()->setText(clipboard);
    // target is an objectName; the test fails if no such widget exists.
    QWidget *w = f.panel.findChild<QWidget *>(target);
    QVERIFY(w);
    w->setFocus();
    // Pastes by the standard key sequence, as a user would, not by calling the transfer directly.
    QTest::keySequence(w, QKeySequence::Paste);
    QCOMPARE(f.document.pairs(), pairs);
    if (auto *box = qobject_cast<QLineEdit *>(w))
        QCOMPARE(box->text(), boxText);
    // No row shows a message, not even the one that adds no pair.
    QCOMPARE(f.platform.messages.calls.size(), 0);
}

void tst_EditorPaste::menuFollowsLanguage_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("first");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    // Each row pairs the first menu entry's text with the menu's layout direction.
    QTest::newRow("Arabic") << false << QStringLiteral("طباعة ورقة توصيل…") << Qt::RightToLeft;
    QTest::newRow("English") << true << QStringLiteral("Print a matching sheet…") << Qt::LeftToRight;
}

void tst_EditorPaste::menuFollowsLanguage()
{
    QFETCH(bool, english);
    QFETCH(QString, first);
    QFETCH(Qt::LayoutDirection, direction);
    Fixture f(english);
    QVERIFY(f.panel.PrintMenu);
    QVERIFY(f.panel.PrintMenu->isVisible());
    f.panel.PrintMenu->click();
    QMenu *menu = f.panel.findChild<QMenu *>();
    QVERIFY(menu);
    // The menu may open only after events are processed, so its visibility is polled.
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(menu->actions().first()->text(), first);
    QCOMPARE(menu->layoutDirection(), direction);
    // The last entry saves the list as a table through the browser.
    f.document.setName(QStringLiteral("n"));
    f.document.setSubject(QStringLiteral("Unit"));
    f.document.setYear(QStringLiteral("y"));
    // Four pairs are needed; with three an export request does nothing (see
    // exportThroughTheBrowser).
    for (int i = 0; i < 4; ++i)
        f.document.appendPair(QStringLiteral("a * ب"));
    menu->actions().last()->trigger();
    // The browser's suggested name is the subject plus ".csv".
    QCOMPARE(f.host.calls.last(), QStringLiteral("browserForSaving:Unit.csv"));
    // Closes the menu before the fixture it belongs to is destroyed.
    menu->close();
}

QTEST_MAIN(tst_EditorPaste)
#include "tst_editorpaste.moc"
