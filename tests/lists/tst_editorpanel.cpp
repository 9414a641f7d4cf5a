// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editorfixture.h"

#include "platform/twips.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSvgRenderer>
#include <QToolButton>
#include <QtTest>

namespace {

using Fixture = PanelFixture;

// Every text a screen reader could read under `a`, itself included.
QStringList accessibleTexts(QAccessibleInterface *a)
{
    // Collects this node's name, value and description first, then each child's texts depth-first;
    // a null child interface is skipped.
    QStringList texts{a->text(QAccessible::Name), a->text(QAccessible::Value), a->text(QAccessible::Description)};
    for (int i = 0; i < a->childCount(); ++i)
        if (QAccessibleInterface *child = a->child(i))
            texts << accessibleTexts(child);
    // Drops empty texts, so nodes without a description add nothing and callers can count matches
    // directly.
    texts.removeAll(QString());
    return texts;
}

// Types any text, Arabic included, as key events carrying the characters.
void typeText(QWidget *w, const QString &text)
{
    // Each character goes as a press and a release with Qt::Key_unknown and the character as the
    // event text, so the box inserts it whatever physical key would type it.
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// The main window's background under the panel, for screenshots.
class Background : public QWidget
{
public:
    using QWidget::QWidget;
protected:
    // Renders the SVG stretched over the whole widget on every paint, so a grab of the form shows
    // the panel over it.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        QSvgRenderer(QStringLiteral(":/pictures/background.svg")).render(&p, rect());
    }
};

}

// Widget tests of EditorPanel; every slot but screenshots builds a fresh Fixture, so no state
// carries between slots or data rows.
class tst_EditorPanel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void placesAndStartState();
    void typingAddsPairs();
    void controlsFollowTheDocument();
    void switchesRunTheirActions();
    void keyboardLayoutOnFocus();
    void hiddenListTellsScreenReadersNothing();
    void tabFollowsReadingOrder();
    void accessibleNames_data();
    void accessibleNames();
    void longEntriesShownShort_data();
    void longEntriesShownShort();
    void screenshots_data();
    void screenshots();
    void listenButton_data();
    void listenButton();
};

// One row where speech reports no problem and one where it reports NoEngine.
void tst_EditorPanel::listenButton_data()
{
    QTest::addColumn<bool>("available");
    QTest::newRow("speech works") << true;
    QTest::newRow("no speech") << false;
}

void tst_EditorPanel::listenButton()
{
    QFETCH(bool, available);
    Fixture f;
    // With NoEngine the Listen control must be hidden, and a triggered Listen must speak nothing.
    f.platform.speech.problemToReport = available ? Speech::Problem::None : Speech::Problem::NoEngine;
    // Nothing is counted as asked of speech before the panel opens.
    QCOMPARE(f.platform.speech.asked, 0);
    f.editor.openPanel();
    QVERIFY(f.panel.isVisible());
    QCOMPARE(f.panel.Listen->isVisible(), available);
    // The typed spaces are kept in the box; the expected spoken "apple" shows they are trimmed
    // before speaking.
    typeText(f.panel.Text1, QStringLiteral(" apple "));
    f.panel.Listen->trigger();
    // With speech missing, even a direct trigger of Listen speaks nothing.
    QCOMPARE(f.platform.speech.spoken, available ? QStringList{QStringLiteral("apple")} : QStringList{});
}

// The panel starts hidden inside the form at fixed twip geometry, with no duration or switch
// checked and each header field showing "-".
void tst_EditorPanel::placesAndStartState()
{
    Fixture f;
    QVERIFY(!f.panel.isVisible());
    QCOMPARE(f.panel.parentWidget(), &f.form);
    QCOMPARE(f.panel.geometry(), Twips::rect(330, 1055, 9915, 8280));
    QCOMPARE(f.panel.SaveList->geometry(), Twips::rect(690, 3570, 8520, 4320));
    // Option1 has four duration buttons; the fourth carries the label checked here.
    QCOMPARE(f.panel.Option1[3]->text(), QStringLiteral("بدون"));
    QCOMPARE(f.panel.Option1[0]->geometry(), Twips::rect(2775, 1365, 555, 285));
    // All three header fields show "-" before any list is loaded.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(f.panel.FileInfo[i]->text(), QStringLiteral("-"));
    for (QRadioButton *o : f.panel.Option1)
        QVERIFY(!o->isChecked());
    for (QToolButton *b : {f.panel.Check1, f.panel.Check6, f.panel.Check7, f.panel.Check9, f.panel.Check4})
        QVERIFY(!b->isChecked());
    f.editor.openPanel();
    QVERIFY(f.panel.isVisible());
}

void tst_EditorPanel::typingAddsPairs()
{
    Fixture f;
    f.editor.openPanel();
    f.form.activateWindow();
    f.panel.Text1->setFocus();
    // The leading and trailing spaces typed here are absent from the stored "cat * قطة", so both
    // boxes are trimmed when joined with " * ".
    QTest::keyClicks(f.panel.Text1, QStringLiteral("  cat "));
    // Return in the left box moves on to the right box; Return in the right box adds the pair.
    QTest::keyClick(f.panel.Text1, Qt::Key_Return);
    // typeText rather than keyClicks, because the word is Arabic.
    typeText(f.panel.Text2, QStringLiteral("قطة"));
    QTest::keyClick(f.panel.Text2, Qt::Key_Return);
    QCOMPARE(f.document.pairs(), QStringList{"cat * قطة"});
    // The new pair shows at once as the single row of the list widget.
    QCOMPARE(f.panel.SaveList->count(), 1);
    QCOMPARE(f.panel.SaveList->item(0)->text(), QStringLiteral("cat * قطة"));
    // After a pair is added, both boxes are emptied for the next one.
    QVERIFY(f.panel.Text1->text().isEmpty());
    QVERIFY(f.panel.Text2->text().isEmpty());

    // Double click takes the entry back into the boxes.
    Q_EMIT f.panel.SaveList->itemDoubleClicked(f.panel.SaveList->item(0));
    // Double click splits the entry at its star and keeps the spaces that joined it: "cat * قطة"
    // gives "cat " and " قطة".
    QCOMPARE(f.panel.Text1->text(), QStringLiteral("cat "));
    QCOMPARE(f.panel.Text2->text(), QStringLiteral(" قطة"));
    // The entry leaves the list while it is being edited.
    QCOMPARE(f.panel.SaveList->count(), 0);
}

void tst_EditorPanel::controlsFollowTheDocument()
{
    Fixture f;
    // Duration 2 checks Option1[2], so the duration value indexes the radio buttons directly.
    f.document.setDuration(2);
    QVERIFY(f.panel.Option1[2]->isChecked());
    // noDuration unchecks all four buttons rather than checking one of them.
    f.document.setDuration(PairList::noDuration);
    for (QRadioButton *o : f.panel.Option1)
        QVERIFY(!o->isChecked());
    // A click writes back the reverse way: Option1[1] sets duration 1.
    f.panel.Option1[1]->click();
    QCOMPARE(f.document.duration(), 1);

    // Typing appends to the field's current "-", giving subject "-x": the placeholder is the
    // field's real text.
    QTest::keyClicks(f.panel.FileInfo[1], QStringLiteral("x"));
    QCOMPARE(f.document.subject(), QStringLiteral("-x"));
    // A year set on the document shows at once in FileInfo[2].
    f.document.setYear(QStringLiteral("2024"));
    QCOMPARE(f.panel.FileInfo[2]->text(), QStringLiteral("2024"));

    // The list widget fills only while the panel is shown (see
    // hiddenListTellsScreenReadersNothing), so the panel opens before pairs are appended.
    f.editor.openPanel();
    f.document.appendPair("a * 1");
    f.document.appendPair("b * 2");
    // A row selected in the widget becomes the editor's selected index.
    f.panel.SaveList->setCurrentRow(1);
    QCOMPARE(f.editor.selectedIndex(), 1);
    // NewFile empties the list and resets the selection to -1.
    f.panel.NewFile->click();
    QCOMPARE(f.panel.SaveList->count(), 0);
    QCOMPARE(f.editor.selectedIndex(), -1);
}

void tst_EditorPanel::switchesRunTheirActions()
{
    Fixture f;
    // An empty year fails the header check, so Check6 shows one message and leaves both the switch
    // and save mode off.
    f.document.setYear(QString());
    f.panel.Check6->click();
    QCOMPARE(f.platform.messages.calls.size(), 1);
    QVERIFY(!f.panel.Check6->isChecked());
    QVERIFY(!f.editor.saveMode());

    // Check1 turns on open mode and has the host open a browser for opening.
    f.panel.Check1->click();
    QVERIFY(f.editor.openMode());
    QVERIFY(f.host.calls.contains("browserForOpening"));
    // A routine clearing the switch shows on the button.
    f.editor.setOpenMode(false);
    QVERIFY(!f.panel.Check1->isChecked());
}

void tst_EditorPanel::keyboardLayoutOnFocus()
{
    Fixture f;
    f.editor.openPanel();
    f.form.activateWindow();
    // Focus events reach the boxes only in an active window, so the test waits for activation
    // before moving focus.
    QVERIFY(QTest::qWaitForWindowActive(&f.form));
    // Only Check4 is on, so focusing both boxes selects a single layout id, the same one
    // keyboardLayouts_data expects from the Arabic switch alone.
    f.panel.Check4->click();
    f.panel.Text1->setFocus();
    f.panel.Text2->setFocus();
    QCOMPARE(f.platform.keyboard.selected, QStringList{"00000401"});
}

// The pair list is the answer key: hidden, the panel gives none of it away.
void tst_EditorPanel::hiddenListTellsScreenReadersNothing()
{
    Fixture f;
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(f.panel.SaveList);
    QVERIFY(list);
    // Counts accessible texts containing any word of the pairs; zero means a screen reader could
    // read no part of the list.
    auto leaks = [&] {
        const QStringList texts = accessibleTexts(list);
        return texts.filter(QStringLiteral("cat")).size() + texts.filter(QStringLiteral("قطة")).size()
               + texts.filter(QStringLiteral("dog")).size();
    };
    // A list loaded or written while the panel is hidden.
    f.document.appendPair(QStringLiteral("cat * قطة"));
    QVERIFY(!f.panel.isVisible());
    // A pair appended while hidden puts no row into the widget.
    QCOMPARE(list->childCount(), 0);
    QCOMPARE(leaks(), 0);
    // A whole list loaded by setData, then a removal: neither path may fill the hidden widget.
    PairList loaded;
    loaded.pairs = QStringList{QStringLiteral("cat * قطة"), QStringLiteral("dog * كلب")};
    f.document.setData(loaded);
    f.document.removePair(0);
    QCOMPARE(leaks(), 0);

    // Shown, the teacher and a screen reader see every pair.
    f.editor.openPanel();
    // emptyList clears what was loaded while hidden, so the widget holds exactly the two pairs
    // appended next.
    f.editor.emptyList();
    f.document.appendPair(QStringLiteral("cat * قطة"));
    f.document.appendPair(QStringLiteral("dog * كلب"));
    QCOMPARE(f.panel.SaveList->count(), 2);
    QVERIFY(leaks() > 0);
    // Closing the panel empties the widget again, hiding the words from screen readers.
    f.editor.closePanel();
    QCOMPARE(list->childCount(), 0);
    QCOMPARE(leaks(), 0);
    f.editor.openPanel();
    // After reopening and emptying, the single appended pair is the only row, so no row from
    // before the close survives.
    f.editor.emptyList();
    f.document.appendPair(QStringLiteral("dog * كلب"));
    QCOMPARE(f.panel.SaveList->count(), 1);
    QCOMPARE(f.panel.SaveList->item(0)->text(), QStringLiteral("dog * كلب"));
}

// Tab from the close button reaches the file buttons one after another in the
// order they are read, then the header fields; nothing is skipped.
void tst_EditorPanel::tabFollowsReadingOrder()
{
    Fixture f;
    f.editor.openPanel();
    // Makes the form active directly, so focus and Tab work without waiting on a window manager.
    QApplication::setActiveWindow(&f.form);
    f.panel.Command6->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), f.panel.Command6);
    QStringList order;
    // Eight Tab stops are recorded, but only the first seven are compared.
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Focus stops are told apart by objectName; FileInfo_0 to FileInfo_2 are the header
        // fields.
        order << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(order.mid(0, 7),
             (QStringList{"Check1", "NewFile", "Check6", "Check7", "FileInfo_0", "FileInfo_1", "FileInfo_2"}));
}

void tst_EditorPanel::accessibleNames_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QStringList>("names"); // Check1, NewFile, Check6, Check7, Text1, Text2
    // Each row's names follow the order of the named list in accessibleNames.
    QTest::newRow("Arabic") << false
                            << QStringList{"فتح ملف", "قائمة جديدة", "حفظ الملف", "إضافة من ملف", "الكلمة",
                                           "المعنى"};
    QTest::newRow("English") << true
                             << QStringList{"Open a file", "New list", "Save the file", "Add from a file", "Word",
                                            "Meaning"};
}

// Every button and entry box tells a screen reader what it is, in the
// interface language, each by a name of its own.
void tst_EditorPanel::accessibleNames()
{
    QFETCH(bool, english);
    QFETCH(QStringList, names);
    // The fixture picks the interface language, and relabel applies it before any name is read.
    Fixture f(english);
    f.panel.relabel();
    const QList<QWidget *> named{f.panel.Check1, f.panel.NewFile, f.panel.Check6,
                                 f.panel.Check7, f.panel.Text1,   f.panel.Text2};
    for (int i = 0; i < named.size(); ++i)
        QCOMPARE(named[i]->accessibleName(), names[i]);
    QStringList all;
    // Every button and line edit must have a name; its objectName is the failure message, so the
    // widget at fault is shown.
    for (QWidget *w : f.panel.findChildren<QWidget *>()) {
        if (!qobject_cast<QAbstractButton *>(w) && !qobject_cast<QLineEdit *>(w))
            continue;
        QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
        all << w->accessibleName();
    }
    // Duplicates are dropped before counting, so two widgets sharing a name lower the count and
    // fail: 6 + 4 + 3 + 5 + 1 = 19 distinct names are expected.
    all.removeDuplicates();
    QCOMPARE(all.size(), 6 + 4 + 3 + 5 + 1); // these six, durations, header fields, X, edit, En, Ar, add, listen
}

void tst_EditorPanel::longEntriesShownShort_data()
{
    // The two ways an entry reaches the list widget.
    QTest::addColumn<bool>("appended"); // one entry added, or the whole list read
    QTest::newRow("list read from a file") << false;
    QTest::newRow("entry appended") << true;
}

// A stray file can hold one line of megabytes; the window must stay usable.
void tst_EditorPanel::longEntriesShownShort()
{
    QFETCH(bool, appended);
    Fixture f;
    f.editor.openPanel();
    f.form.show();
    // 2 MiB of 'a' then " * b": the entry splits at its star into one huge word and "b".
    const QString line = QString(2 * 1024 * 1024, u'a') + QStringLiteral(" * b");
    if (appended) {
        f.document.appendPair(line);
    } else {
        PairList read;
        read.pairs = {QStringLiteral("x * y"), line};
        f.document.setData(read);
    }
    // In both rows the long entry ends up last, so the last row is the one checked.
    QListWidgetItem *item = f.panel.SaveList->item(f.panel.SaveList->count() - 1);
    // The row shows under 1000 characters, and all but its last character start the line, so the
    // row shows the start of the entry plus one closing character.
    QVERIFY(item->text().size() < 1000);
    QVERIFY(line.startsWith(item->text().chopped(1)));
    // The form can still be painted with the long row in it.
    QVERIFY(!f.form.grab().isNull());
    // Only the row is shortened; the document keeps the whole line.
    QCOMPARE(f.document.pairs().last(), line);

    // Editing takes the whole entry back, not what the row shows.
    Q_EMIT f.panel.SaveList->itemDoubleClicked(item);
    // chopped(3) drops "* b": the left box gets the long word with its trailing space and the
    // right box " b", as with "cat * قطة".
    QCOMPARE(f.editor.leftText(), line.chopped(3));
    QCOMPARE(f.editor.rightText(), QStringLiteral(" b"));
}

void tst_EditorPanel::screenshots_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("arabic") << false;
    QTest::newRow("english") << true;
}

// Saves pictures of the panel when ZELM_SHOTS names a folder.
void tst_EditorPanel::screenshots()
{
    QFETCH(bool, english);
    // Runs only when ZELM_SHOTS holds a folder path; otherwise the test is skipped.
    const QString folder = qEnvironmentVariable("ZELM_SHOTS");
    if (folder.isEmpty())
        QSKIP("Set ZELM_SHOTS to a folder to save pictures of the panel");
    // Builds its own objects instead of a Fixture, so the panel sits on a Background of a fixed
    // 933 by 703 size.
    FakePlatform platform;
    FakeEditorHost host;
    FixedLanguage language(english);
    PairListDocument document;
    PairListEditor editor(document, host, platform.services(), language);
    Background form;
    form.resize(933, 703);
    EditorPanel panel(&form, editor, platform.services(), language);
    form.show();
    // startNewList shows the panel with an empty list before the sample header and pairs are set.
    editor.startNewList();
    document.setName(QStringLiteral("كلمات الفواكه"));
    document.setSubject(QStringLiteral("English"));
    document.setYear(QStringLiteral("2014"));
    document.setDuration(1);
    for (const char *pair : {"apple * تفاحة", "banana * موز", "grape * عنب", "lemon * ليمون"})
        document.appendPair(QString::fromUtf8(pair));
    // With the layout switch on, the focus changes below also run layout selection.
    editor.setArabicLayout(true);
    panel.Text1->setFocus();
    QTest::keyClicks(panel.Text1, QStringLiteral("pomegranate"));
    panel.Text2->setFocus();
    typeText(panel.Text2, QStringLiteral("رمّان أحمر"));
    // Selecting row 1 puts a highlighted row in the picture.
    panel.SaveList->setCurrentRow(1);
    // save returns false when the file cannot be written, which fails the test.
    QVERIFY(form.grab().save(folder + (english ? "/editor_en.png" : "/editor_ar.png")));
}

// QTEST_MAIN, since these tests create widgets.
QTEST_MAIN(tst_EditorPanel)
#include "tst_editorpanel.moc"
