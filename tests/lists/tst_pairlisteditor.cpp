// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/filebytes.h"
#include "editorfixture.h"

#include "lists/pairlistfile.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using Fixture = EditorFixture;

// Editor logic without widgets; each slot builds a fresh Fixture whose fake message boxes record
// every call and answer from a queue.
class tst_PairListEditor : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void listenToLeftBox_data();
    void listenToLeftBox();
    void addPair_data();
    void addPair();
    void enterInBoxes();
    void editEntry_data();
    void editEntry();
    void editAndAddBack();
    void editWithoutSelection();
    void saveRequest_data();
    void saveRequest();
    void openAndAppendRequests();
    void keyboardLayouts_data();
    void keyboardLayouts();
    void newListVersusEditorButton();
    void saveNames_data();
    void saveNames();
    void failedSaveLeavesFile_data();
    void failedSaveLeavesFile();
    void refusedNames_data();
    void refusedNames();
    void lostCharactersAskFirst_data();
    void lostCharactersAskFirst();
    void load_data();
    void load();
    void failedLoadChangesNothing_data();
    void failedLoadChangesNothing();
};

void tst_PairListEditor::addPair_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QStringList>("pairs");

    // A pair is added only when both boxes hold text; the spaces around each word are trimmed.
    QTest::newRow("both words") << "apple" << "تفاحة" << QStringList{"apple * تفاحة"};
    QTest::newRow("spaces around the words") << "  cat  " << " قطة  " << QStringList{"cat * قطة"};
    QTest::newRow("left box empty") << "" << "قطة" << QStringList{};
    QTest::newRow("right box empty") << "cat" << "" << QStringList{};
    // A box of spaces still counts as filled, though it trims to nothing: "   " and "x" give " *
    // x".
    QTest::newRow("only spaces counts as a word") << "   " << "x" << QStringList{" * x"};
}

void tst_PairListEditor::addPair()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QStringList, pairs);
    Fixture f;
    // focusRequested names the box that should get focus next; after an add it is Left.
    QSignalSpy focus(&f.editor, &PairListEditor::focusRequested);
    f.editor.setLeftText(left);
    f.editor.setRightText(right);
    f.editor.addPair();
    QCOMPARE(f.document.pairs(), pairs);
    // A refused add changes nothing and requests no focus.
    if (pairs.isEmpty()) {
        // Nothing happens at all: the boxes keep what was typed.
        QCOMPARE(f.editor.leftText(), left);
        QCOMPARE(f.editor.rightText(), right);
        QCOMPARE(focus.count(), 0);
    } else {
        QCOMPARE(f.editor.leftText(), QString());
        QCOMPARE(f.editor.rightText(), QString());
        QCOMPARE(focus.last().at(0).value<PairListEditor::Box>(), PairListEditor::Box::Left);
    }
}

void tst_PairListEditor::enterInBoxes()
{
    Fixture f;
    QSignalSpy focus(&f.editor, &PairListEditor::focusRequested);
    f.editor.setLeftText("cat");
    f.editor.setRightText("old");
    // Enter in the left box keeps its text, empties the right box and sends focus right.
    f.editor.enterInLeftBox();
    QCOMPARE(f.editor.rightText(), QString());
    QCOMPARE(f.editor.leftText(), QStringLiteral("cat"));
    QCOMPARE(focus.last().at(0).value<PairListEditor::Box>(), PairListEditor::Box::Right);

    // Enter in the right box with an empty box adds nothing but still empties both.
    f.editor.enterInRightBox();
    // No pair was added, since the right box was empty.
    QVERIFY(f.document.pairs().isEmpty());
    QCOMPARE(f.editor.leftText(), QString());
    // Focus goes back to the left box for the next word.
    QCOMPARE(focus.last().at(0).value<PairListEditor::Box>(), PairListEditor::Box::Left);

    f.editor.setLeftText("cat");
    f.editor.setRightText("قطة");
    f.editor.enterInRightBox();
    // With both boxes filled, Enter in the right box adds the pair and empties both boxes.
    QCOMPARE(f.document.pairs(), QStringList{"cat * قطة"});
    QCOMPARE(f.editor.leftText(), QString());
    QCOMPARE(f.editor.rightText(), QString());
}

void tst_PairListEditor::editEntry_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("typed");   // in the left box before editing
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<bool>("removed");

    // answer 0 queues nothing, for the rows where no question is expected.
    QTest::newRow("spaces stay with the words") << "cat * قطة" << "" << 0 << false << "cat " << " قطة" << true;
    // Splits at the last star: "a*b * c" gives "a*b " and " c".
    QTest::newRow("split at the last star") << "a*b * c" << "" << 0 << false << "a*b " << " c" << true;
    // An entry without a star goes whole into the left box.
    QTest::newRow("no star: all into the left box") << "plain" << "" << 0 << false << "plain" << "" << true;
    // Text already in a box brings an OK/Cancel question; OK replaces it and takes the entry out
    // of the list.
    QTest::newRow("text in a box, OK") << "cat * قطة" << "dog" << int(MessageBoxes::Ok) << true << "cat "
                                       << " قطة" << true;
    // Cancel keeps the typed text and leaves the entry in the list.
    QTest::newRow("text in a box, Cancel") << "cat * قطة" << "dog" << int(MessageBoxes::Cancel) << true << "dog"
                                           << "" << false;
}

void tst_PairListEditor::editEntry()
{
    QFETCH(QString, entry);
    QFETCH(QString, typed);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(bool, removed);

    // English interface, so the question is compared in English.
    Fixture f(true);
    f.document.appendPair("first * أول");
    f.document.appendPair(entry);
    f.editor.setLeftText(typed);
    // Entry 0 stays, to show that only the selected entry is taken.
    f.editor.setSelectedIndex(1);
    if (answer)
        f.platform.messages.answers.enqueue(answer);
    f.editor.editSelected();

    QCOMPARE(f.platform.messages.calls.size(), asked ? 1 : 0);
    if (asked) {
        // The question's text, title and button set, exactly as shown.
        QCOMPARE(f.platform.messages.calls[0].text, QStringLiteral("There is a text, do you want to repace it?"));
        QCOMPARE(f.platform.messages.calls[0].title, QStringLiteral("FILES"));
        QCOMPARE(f.platform.messages.calls[0].buttonSet, int(MessageBoxes::OkCancel));
    }
    QCOMPARE(f.editor.leftText(), left);
    QCOMPARE(f.editor.rightText(), right);
    QCOMPARE(f.document.pairs(), (removed ? QStringList{"first * أول"} : QStringList{"first * أول", entry}));
}

void tst_PairListEditor::editAndAddBack()
{
    Fixture f;
    f.document.appendPair("cat * قطة");
    f.document.appendPair("dog * كلب");
    f.editor.setSelectedIndex(0);
    // Editing takes the entry out and clears the selection.
    f.editor.editSelected();
    QCOMPARE(f.editor.selectedIndex(), -1);
    // Adding it back puts it at the end, so the order goes from cat, dog to dog, cat.
    f.editor.addPair();
    QCOMPARE(f.document.pairs(), (QStringList{"dog * كلب", "cat * قطة"}));

    // The Arabic question in the Arabic interface.
    f.editor.setLeftText("x");
    f.editor.setSelectedIndex(0);
    f.platform.messages.answers.enqueue(MessageBoxes::Cancel);
    f.editor.editSelected();
    // The default fixture shows the question in Arabic.
    QCOMPARE(f.texts(), QStringList{"يوجد نص سابق هل تريد استبداله"});
}

void tst_PairListEditor::editWithoutSelection()
{
    Fixture f;
    f.document.appendPair("cat * قطة");
    f.editor.setLeftText("x");
    // With no entry selected, editing does nothing and asks nothing.
    f.editor.editSelected();
    QCOMPARE(f.document.pairs(), QStringList{"cat * قطة"});
    QCOMPARE(f.editor.leftText(), QStringLiteral("x"));
    QVERIFY(f.platform.messages.calls.isEmpty());

    // The selection can go while the question is open (events run under a
    // modal box): answering OK then takes nothing.
    f.document.appendPair("dog * كلب");
    f.editor.setSelectedIndex(1);
    f.platform.messages.answers.enqueue(MessageBoxes::Ok);
    // Runs while the question is shown and empties the list, as events processed under a modal box
    // could.
    f.platform.messages.onShow = [&f](const FakeMessageBoxes::Call &) {
        f.document.removePair(0);
        f.document.removePair(0);
    };
    f.editor.editSelected();
    QCOMPARE(f.platform.messages.calls.size(), 1);
    // After OK nothing is taken: the left box keeps "x" and the right box stays empty.
    QVERIFY(f.document.pairs().isEmpty());
    QCOMPARE(f.editor.leftText(), QStringLiteral("x"));
    QCOMPARE(f.editor.rightText(), QString());
}

void tst_PairListEditor::saveRequest_data()
{
    QTest::addColumn<bool>("english");
    // Index of the header field emptied (0 name, 1 subject, 2 year); -1 empties none.
    QTest::addColumn<int>("emptyField");
    QTest::addColumn<int>("pairs");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");

    // The header message is Arabic in both interfaces and has no title.
    const QString header = QStringLiteral("فضلا أكمل بيانات الملف");
    QTest::newRow("empty year, Arabic") << false << 2 << 5 << header << "";
    QTest::newRow("empty year, English: still Arabic") << true << 2 << 5 << header << "";
    // With an empty name and no pairs, the header message still wins, so the header is checked
    // before the pair count.
    QTest::newRow("empty name comes first") << true << 0 << 0 << header << "";
    // Three pairs are too few; four open the browser.
    QTest::newRow("3 pairs, English") << true << -1 << 3 << "Not enough enties" << "FILES";
    QTest::newRow("3 pairs, Arabic") << false << -1 << 3 << "عدد كلمات  المتشابهات غير كاف" << "FILES";
    QTest::newRow("4 pairs opens the browser") << false << -1 << 4 << "" << "";
}

void tst_PairListEditor::saveRequest()
{
    QFETCH(bool, english);
    QFETCH(int, emptyField);
    QFETCH(int, pairs);
    QFETCH(QString, text);
    QFETCH(QString, title);

    Fixture f(english);
    f.fill(pairs);
    if (emptyField >= 0)
        f.document.setHeaderField(emptyField, QString());
    // switchesChanged is counted, to see the switch go on and then back off.
    QSignalSpy switches(&f.editor, &PairListEditor::switchesChanged);
    f.editor.setSaveMode(true);

    if (text.isEmpty()) {
        QVERIFY(f.platform.messages.calls.isEmpty());
        QVERIFY(f.editor.saveMode());
        // The host opens the browser with the subject that fill sets.
        QCOMPARE(f.host.calls, QStringList{"browserForSaving:English"});
        // The browser's close action clears the switch: no message then.
        f.editor.setSaveMode(false);
        QVERIFY(f.platform.messages.calls.isEmpty());
        return;
    }
    QCOMPARE(f.platform.messages.calls.size(), 1);
    QCOMPARE(f.platform.messages.calls[0].text, text);
    QCOMPARE(f.platform.messages.calls[0].title, title);
    QCOMPARE(f.platform.messages.calls[0].buttonSet, int(MessageBoxes::OkOnly));
    QVERIFY(!f.editor.saveMode());
    QCOMPARE(switches.count(), 2); // on, then off again
    QVERIFY(f.host.calls.isEmpty());
}

void tst_PairListEditor::openAndAppendRequests()
{
    Fixture f;
    f.editor.setOpenMode(true);
    // Open mode disables the main window, stops the countdown, opens the browser and disables the
    // tiles, in that order.
    QCOMPARE(f.host.calls,
             (QStringList{"disableMainWindow", "stopCountdown", "browserForOpening", "disableTiles"}));
    f.host.calls.clear();
    // Cleared, a switch closes the browser it opened.
    f.editor.setOpenMode(false);
    QCOMPARE(f.host.calls, QStringList{"closeBrowser"});
    f.host.calls.clear();

    f.editor.setAppendMode(true);
    // Append mode makes the same calls without disabling the main window.
    QCOMPARE(f.host.calls, (QStringList{"stopCountdown", "browserForOpening", "disableTiles"}));
    f.host.calls.clear();
    f.editor.setAppendMode(false);
    QCOMPARE(f.host.calls, QStringList{"closeBrowser"});
    f.host.calls.clear();
    // With no browser open there is nothing to close.
    f.editor.setOpenMode(true);
    f.host.calls.clear();
    // With the host reporting its browser closed, clearing the switch sends no closeBrowser.
    f.host.state = EditorHost::BrowserState::Closed;
    f.editor.setOpenMode(false);
    QVERIFY(f.host.calls.isEmpty());
}

void tst_PairListEditor::keyboardLayouts_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<bool>("arabic");
    QTest::addColumn<QStringList>("selected");
    // Each switch selects its layout id when a box gets focus; in "both", the left box's id comes
    // first and the right box's second.
    QTest::newRow("switches clear") << false << false << QStringList{};
    QTest::newRow("English switch") << true << false << QStringList{"00000409"};
    QTest::newRow("Arabic switch") << false << true << QStringList{"00000401"};
    QTest::newRow("both") << true << true << QStringList{"00000409", "00000401"};
}

void tst_PairListEditor::keyboardLayouts()
{
    QFETCH(bool, english);
    QFETCH(bool, arabic);
    QFETCH(QStringList, selected);
    Fixture f;
    f.editor.setEnglishLayout(english);
    f.editor.setArabicLayout(arabic);
    f.editor.leftBoxFocused();
    f.editor.rightBoxFocused();
    QCOMPARE(f.platform.keyboard.selected, selected);
}

void tst_PairListEditor::newListVersusEditorButton()
{
    Fixture f;
    f.fill(5);
    f.document.setDuration(2);
    QSignalSpy panel(&f.editor, &PairListEditor::panelVisibleChanged);

    // Opening the panel keeps the list: its pairs, name and duration are untouched, and the host
    // hides the about panel and the board.
    f.editor.openPanel();
    QVERIFY(f.editor.isPanelVisible());
    QCOMPARE(f.document.pairCount(), 5);
    QCOMPARE(f.document.name(), QStringLiteral("Fruit words"));
    QCOMPARE(f.document.duration(), 2);
    QCOMPARE(f.host.calls, (QStringList{"hideAboutPanel", "hideBoard"}));

    f.editor.closePanel();
    QVERIFY(!f.editor.isPanelVisible());
    f.fill(5);
    f.host.calls.clear();
    // A new list also shows the panel, clears pairs, header and duration, and additionally hides
    // the start button.
    f.editor.startNewList();
    QVERIFY(f.editor.isPanelVisible());
    QVERIFY(f.document.pairs().isEmpty());
    QCOMPARE(f.document.data().header, (std::array<QString, 3>{}));
    QCOMPARE(f.document.duration(), 0);
    QCOMPARE(f.host.calls, (QStringList{"hideStartButton", "hideAboutPanel", "hideBoard"}));
    // Three visibility changes: open, close, and the open done by startNewList.
    QCOMPARE(panel.count(), 3);
}

void tst_PairListEditor::saveNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("written"); // file holding the document afterwards, or empty

    const QString saved = QStringLiteral("The File is Saved");
    const QString replace = QStringLiteral("There is a file with the same name, do you want to replce it?");
    // A bare name is saved with .zelm added.
    QTest::newRow("lesson saves lesson.zelm")
        << "lesson" << QStringList{} << 0 << QStringList{saved} << int(PairListEditor::SaveResult::Saved)
        << "lesson.zelm";
    QTest::newRow("lesson.zelm exists, OK")
        << "lesson.zelm" << QStringList{"lesson.zelm"} << int(MessageBoxes::Ok) << QStringList{replace, saved}
        << int(PairListEditor::SaveResult::Saved) << "lesson.zelm";
    // The existence check uses the name after .zelm is added, so "lesson" runs into lesson.zelm.
    QTest::newRow("lesson when lesson.zelm exists asks too")
        << "lesson" << QStringList{"lesson.zelm"} << int(MessageBoxes::Cancel) << QStringList{replace}
        << int(PairListEditor::SaveResult::Declined) << "";
    // Neither "lesson" nor "lessons.zelm" matches lesson.zelm, so nothing is asked.
    QTest::newRow("other files do not ask")
        << "lesson" << QStringList{"lesson", "lessons.zelm"} << 0 << QStringList{saved}
        << int(PairListEditor::SaveResult::Saved) << "lesson.zelm";
    // The extension is recognised in any case and not added a second time.
    QTest::newRow("extension in capitals is kept")
        << "Lesson.ZELM" << QStringList{} << 0 << QStringList{saved} << int(PairListEditor::SaveResult::Saved)
        << "Lesson.ZELM";
    // An empty name gets a message and EmptyName, and nothing is written.
    QTest::newRow("empty name") << "" << QStringList{} << 0 << QStringList{"Please, write the file name!"}
                                << int(PairListEditor::SaveResult::EmptyName) << "";
}

void tst_PairListEditor::saveNames()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, existing);
    QFETCH(int, answer);
    QFETCH(QStringList, messages);
    QFETCH(int, status);
    QFETCH(QString, written);

    QTemporaryDir dir;
    const QByteArray old = "old\r\n";
    // Each existing file holds "old\r\n", so later checks show whether it was overwritten.
    for (const QString &name : existing)
        QVERIFY(writeBytes(dir.filePath(name), old));
    Fixture f(true);
    f.fill(4);
    f.editor.setSaveMode(true);
    if (answer)
        f.platform.messages.answers.enqueue(answer);
    const PairList before = f.document.data();

    const auto result = f.editor.Save(dir.path(), typed);
    QCOMPARE(int(result.status), status);
    QCOMPARE(f.texts(), messages);
    // Saving never changes the document, whatever the outcome.
    QCOMPARE(f.document.data(), before);
    if (status == PairListEditor::SaveResult::Saved) {
        QCOMPARE(result.fileName, written);
        // The saved notice is the last message shown.
        QCOMPARE(f.platform.messages.calls.last().title, QStringLiteral("Files"));
        QVERIFY(!f.editor.saveMode());
        // The file holds exactly what PairListFile::encode makes of the document.
        QCOMPARE(readBytes(dir.filePath(written)), PairListFile::encode(before));
    } else {
        // On any other outcome save mode stays on, so the browser stays open, and existing files
        // keep their old bytes.
        QVERIFY(f.editor.saveMode());
        for (const QString &name : existing)
            QCOMPARE(readBytes(dir.filePath(name)), old);
    }
    // Declined still reports the name that would have been written.
    if (status == PairListEditor::SaveResult::Declined)
        QCOMPARE(result.fileName, QStringLiteral("lesson.zelm"));
}

void tst_PairListEditor::failedSaveLeavesFile_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("folder"); // inside the temporary folder
    QTest::addColumn<QString>("reason");
    // "gone" is a folder that is never created; "taken" becomes taken.zelm, a folder made in the
    // test, so the write fails after the replace question is answered OK.
    QTest::newRow("folder gone") << "lesson" << "gone" << "The folder does not exist.";
    QTest::newRow("a folder holds the name") << "taken" << "" << "The file name is not allowed.";
}

void tst_PairListEditor::refusedNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("plain") << "lesson 1" << true;
    QTest::newRow("Arabic") << "درس" << true;
    // A dot inside a name is allowed; dot names, a leading dot, wildcards, a colon, control
    // characters and both path separators are refused.
    QTest::newRow("dot inside") << "unit.2" << true;
    QTest::newRow("dot") << "." << false;
    QTest::newRow("dot dot") << ".." << false;
    QTest::newRow("leading dot") << ".lesson" << false;
    QTest::newRow("star") << "a*b" << false;
    QTest::newRow("question mark") << "why?" << false;
    QTest::newRow("colon") << "C:lesson" << false;
    QTest::newRow("tab") << "a\tb" << false;
    QTest::newRow("line feed") << "a\nb" << false;
    QTest::newRow("into a subfolder") << "sub/lesson" << false;
    QTest::newRow("up the tree") << "../lesson" << false;
    QTest::newRow("backslash") << "sub\\lesson" << false;
}

// A refused name is answered with a message in the interface language; no
// file or folder appears and the browser stays open.
void tst_PairListEditor::refusedNames()
{
    QFETCH(QString, typed);
    QFETCH(bool, allowed);
    QCOMPARE(PairListEditor::isAllowedName(typed), allowed);
    if (allowed)
        return;
    QTemporaryDir dir;
    // Saves go into "sub", so a name leading up or down the tree would show up as a new entry
    // beside it or inside it.
    QVERIFY(QDir(dir.path()).mkdir("sub"));
    // Both interface languages are checked within each data row.
    for (const bool english : {true, false}) {
        Fixture f(english);
        f.fill(4);
        f.editor.setSaveMode(true);
        const auto result = f.editor.Save(dir.filePath("sub"), typed);
        QCOMPARE(result.status, PairListEditor::SaveResult::Refused);
        QCOMPARE(f.platform.messages.calls.size(), 1);
        QCOMPARE(f.platform.messages.calls[0].text,
                 english ? QStringLiteral("This name cannot be used for a file. Please write another name.")
                         : QStringLiteral("لا يصلح هذا الاسم اسما لملف، فضلا اكتب اسما آخر"));
        QVERIFY(f.editor.saveMode());
    }
    // No refused name created anything, hidden entries included.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"sub"});
    QVERIFY(QDir(dir.filePath("sub")).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

void tst_PairListEditor::failedSaveLeavesFile()
{
    QFETCH(QString, typed);
    QFETCH(QString, folder);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    // A folder named taken.zelm stands where the file "taken" would be written.
    QVERIFY(QDir(dir.path()).mkdir("taken.zelm"));
    QVERIFY(QDir(dir.path()).mkdir("sub"));
    Fixture f(true);
    f.fill(4);
    f.editor.setSaveMode(true);
    f.platform.messages.answers.enqueue(MessageBoxes::Ok); // replace the "file"
    const PairList before = f.document.data();

    // An empty folder column means the temporary folder itself.
    const auto result = f.editor.Save(folder.isEmpty() ? dir.path() : dir.filePath(folder), typed);
    QCOMPARE(result.status, PairListEditor::SaveResult::Failed);
    // The browser reports it, with the reason in the interface language.
    QCOMPARE(result.failure, reason);
    QVERIFY(f.editor.saveMode());
    QCOMPARE(f.document.data(), before);
    // The blocking folder is still a folder: the replace answer did not remove it.
    QVERIFY(QFileInfo(dir.filePath("taken.zelm")).isDir());
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             (QStringList{"sub", "taken.zelm"}));
    QVERIFY(QDir(dir.filePath("sub")).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

void tst_PairListEditor::lostCharactersAskFirst_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("question");
    // The question lists 水 and 😀, the characters that cannot be stored; the Arabic-Indic digits
    // added with them are not listed.
    QTest::newRow("English, Yes") << true << int(MessageBoxes::Yes)
                                  << "The file cannot hold these characters; they would be saved as \"?\": 水 😀\nSave anyway?";
    QTest::newRow("Arabic, No") << false << int(MessageBoxes::No)
                                << QStringLiteral("لا يمكن حفظ هذه الحروف في الملف، وستحفظ على شكل \"?\": 水 😀\nهل تريد الحفظ رغم ذلك؟");
}

void tst_PairListEditor::lostCharactersAskFirst()
{
    QFETCH(bool, english);
    QFETCH(int, answer);
    QFETCH(QString, question);
    QTemporaryDir dir;
    Fixture f(english);
    f.fill(4);
    f.document.appendPair(QStringLiteral("water * 水"));
    f.document.appendPair(QStringLiteral("smile * 😀"));
    f.document.appendPair(QStringLiteral("year * ٢٠٢٤"));
    f.editor.setSaveMode(true);
    // Yes saves anyway; No keeps the file unwritten.
    f.platform.messages.answers.enqueue(answer);

    const auto result = f.editor.Save(dir.path(), QStringLiteral("lesson"));
    QCOMPARE(f.platform.messages.calls.first().text, question);
    QCOMPARE(f.platform.messages.calls.first().buttonSet, int(MessageBoxes::YesNo));
    const bool saved = answer == MessageBoxes::Yes;
    // A No answer gives Kept, writes no file and leaves save mode on.
    QCOMPARE(result.status, saved ? PairListEditor::SaveResult::Saved : PairListEditor::SaveResult::Kept);
    QCOMPARE(QFile::exists(dir.filePath("lesson.zelm")), saved);
    QCOMPARE(f.editor.saveMode(), !saved);
}

void tst_PairListEditor::load_data()
{
    // The null row passes an empty file name, as when nothing is selected in the browser.
    QTest::addColumn<QByteArray>("bytes");   // written to list.zelm; no file selected when null
    QTest::addColumn<bool>("append");
    QTest::addColumn<QStringList>("pairs");
    QTest::addColumn<int>("duration");
    QTest::addColumn<double>("count");
    QTest::addColumn<QString>("caption");

    const QStringList old{"old * قديم"};
    QTest::newRow("no file selected") << QByteArray() << false << old << 0 << 0.0 << "";
    // An empty file loads as an empty list.
    QTest::newRow("empty file") << QByteArray("") << false << QStringList{} << 0 << 0.0 << "";
    // A file without a header is read as pairs only, with duration 0.
    QTest::newRow("headerless file") << QByteArray("a * 1\r\nb * 2\r\n") << false << QStringList{"a * 1", "b * 2"}
                                     << 0 << 2.0 << "";
    // Four header lines (name, subject, year, duration) come before the pairs; the subject becomes
    // the caption.
    QTest::newRow("whole file") << QByteArray("n\r\nScience\r\ny\r\n2\r\na * 1\r\n") << false
                                << QStringList{"a * 1"} << 2 << 1.0 << "Science";
    // Appending keeps the old pair and adds the file's pairs after it.
    QTest::newRow("appending") << QByteArray("n\r\nScience\r\ny\r\na * 1\r\nb * 2\r\n") << true
                               << old + QStringList{"a * 1", "b * 2"} << 0 << 1.0 << "Science";
}

void tst_PairListEditor::load()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, append);
    QFETCH(QStringList, pairs);
    QFETCH(int, duration);
    QFETCH(double, count);
    QFETCH(QString, caption);

    QTemporaryDir dir;
    const bool selected = !bytes.isNull();
    if (selected)
        QVERIFY(writeBytes(dir.filePath("list.zelm"), bytes));
    Fixture f;
    f.document.appendPair("old * قديم");
    f.document.setDuration(3);
    f.document.setLoadedPairCount(7);
    // Exactly one of the two modes is on, matching the row.
    f.editor.setOpenMode(!append);
    f.editor.setAppendMode(append);
    QSignalSpy start(&f.editor, &PairListEditor::startButtonShown);
    QSignalSpy captions(&f.editor, &PairListEditor::currentFileCaptionChanged);

    const auto result = f.editor.LoadFile(dir.path(), selected ? "list.zelm" : "");
    QCOMPARE(f.document.pairs(), pairs);
    QCOMPARE(f.document.duration(), duration);
    QCOMPARE(f.document.loadedPairCount(), count);
    // The unsaved pair is asked about (first button: Yes) before a list replaces it.
    QCOMPARE(f.platform.messages.calls.size(), selected && !append ? 1 : 0);
    if (!selected) {
        QCOMPARE(result, PairListEditor::LoadResult::NoSelection);
        QCOMPARE(start.count(), 0);
        QCOMPARE(captions.count(), 0);
        QVERIFY(f.editor.openMode());
        return;
    }
    QCOMPARE(result, PairListEditor::LoadResult::Loaded);
    // A successful load shows the start button once and sets the caption once.
    QCOMPARE(start.count(), 1);
    QCOMPARE(captions.count(), 1);
    QCOMPARE(captions[0][0].toString(), caption);
    QVERIFY(!f.editor.openMode());
    QVERIFY(!f.editor.appendMode());
}

void tst_PairListEditor::failedLoadChangesNothing_data()
{
    QTest::addColumn<QByteArray>("bytes"); // null: the file is not there
    QTest::addColumn<QString>("folder");   // inside the temporary folder
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("reason");
    // Each row pairs a failure with the reason it gives in the interface language.
    QTest::newRow("file gone") << QByteArray() << "" << true << "The file does not exist.";
    QTest::newRow("file gone, Arabic") << QByteArray() << "" << false << "الملف غير موجود.";
    QTest::newRow("folder gone") << QByteArray() << "gone" << true << "The folder does not exist.";
    // A fourth line that is not a number makes the file not a word-pair list.
    QTest::newRow("duration line not a number") << QByteArray("n\r\ns\r\ny\r\nnine\r\na * b\r\n") << ""
                                                << true << "The file is not a word-pair list.";
    // This row writes no file; a folder named list.zelm is made in its place below.
    QTest::newRow("a folder of that name") << QByteArray() << "" << false << "الملف ليس قائمة كلمات متشابهة.";
}

void tst_PairListEditor::failedLoadChangesNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, folder);
    QFETCH(bool, english);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    if (!bytes.isNull())
        QVERIFY(writeBytes(dir.filePath("list.zelm"), bytes));
    // The folder is chosen by the data tag's prefix, since the row holds no bytes.
    if (QString(QTest::currentDataTag()).startsWith("a folder"))
        QVERIFY(QDir(dir.path()).mkdir("list.zelm"));
    Fixture f(english);
    f.fill(4);
    f.document.setDuration(3);
    // Duration and loadedPairCount are set, so the data compared afterwards covers them too.
    f.document.setLoadedPairCount(4);
    f.editor.setOpenMode(true);
    const PairList before = f.document.data();
    QSignalSpy start(&f.editor, &PairListEditor::startButtonShown);

    QString failure;
    const QString in = folder.isEmpty() ? dir.path() : dir.filePath(folder);
    QCOMPARE(f.editor.LoadFile(in, "list.zelm", &failure), PairListEditor::LoadResult::Failed);
    QCOMPARE(failure, reason);
    QCOMPARE(f.document.data(), before);
    QCOMPARE(start.count(), 0);
    // Open mode stays on after a failure.
    QVERIFY(f.editor.openMode());
    // The browser reports it; the editor says nothing of its own.
    QVERIFY(f.platform.messages.calls.isEmpty());
}

void tst_PairListEditor::listenToLeftBox_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<bool>("available");
    QTest::addColumn<QStringList>("spoken");
    // Only the left box is spoken, trimmed of the spaces around it.
    QTest::newRow("english word") << QStringLiteral("apple") << true << QStringList{QStringLiteral("apple")};
    QTest::newRow("spaces around it") << QStringLiteral("  ice cream ") << true << QStringList{QStringLiteral("ice cream")};
    // An Arabic word, an empty box, or speech reporting NoDevice all speak nothing.
    QTest::newRow("arabic word") << QStringLiteral("تفاحة") << true << QStringList{};
    QTest::newRow("empty box") << QString() << true << QStringList{};
    QTest::newRow("no speech") << QStringLiteral("apple") << false << QStringList{};
}

void tst_PairListEditor::listenToLeftBox()
{
    QFETCH(QString, left);
    QFETCH(bool, available);
    QFETCH(QStringList, spoken);
    Fixture f;
    f.platform.speech.problemToReport = available ? Speech::Problem::None : Speech::Problem::NoDevice;
    f.editor.setLeftText(left);
    f.editor.listenToLeftBox();
    QCOMPARE(f.platform.speech.spoken, spoken);
}

QTEST_GUILESS_MAIN(tst_PairListEditor)
#include "tst_pairlisteditor.moc"
