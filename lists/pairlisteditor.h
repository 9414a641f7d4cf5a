// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pairlistfile.h"

#include "platform/services.h"

#include <QObject>
#include <QString>

class EditorHost;
class InterfaceLanguage;
class PairListDocument;

// The editor panel's logic: the entry boxes, the selected entry, the switches,
// the commands, and the save and load routines the file browser starts. The
// pair list itself lives in the document.
class PairListEditor : public QObject
{
    Q_OBJECT
public:
    enum class Box { Left, Right };

    struct SaveResult
    {
        enum Status {
            EmptyName, // answered with a message; the browser stays open
            Declined,  // the replace question was not answered OK
            Kept,      // the teacher would not lose characters; the browser stays open
            Refused,   // a name no file can have, answered with a message; the browser stays open
            Saved,     // written; refresh the browser's list, empty its entry, close it
            Failed,    // not written; the old file is intact
        };
        Status status;
        // The name the file has or would have, ".zelm" included; after a
        // declined replace the browser's pattern shows it.
        QString fileName;
        // Failed: why, in the interface language, for the browser to report.
        QString failure;
    };
    enum class LoadResult {
        NoSelection, // duration 0, count 0; the browser stays open
        Declined,    // the teacher kept the unsaved list; the browser stays open
        Loaded,      // close the browser
        Failed,      // nothing changed; `failure` says why
    };

    PairListEditor(PairListDocument &document, EditorHost &host, const Services &services,
                   InterfaceLanguage &language, QObject *parent = nullptr);

    PairListDocument &document() const { return m_document; }

    // --- state shown by the panel
    bool isPanelVisible() const { return m_panelVisible; }
    QString leftText() const { return m_left; }
    QString rightText() const { return m_right; }
    void setLeftText(const QString &text);
    void setRightText(const QString &text);
    int selectedIndex() const { return m_selected; }
    void setSelectedIndex(int index);

    // The switches. Each change of state runs its action, whoever made it.
    bool openMode() const { return m_openMode; }     // Check1
    bool saveMode() const { return m_saveMode; }     // Check6
    bool appendMode() const { return m_appendMode; } // Check7
    bool englishLayout() const { return m_englishLayout; } // Check9
    bool arabicLayout() const { return m_arabicLayout; }   // Check4
    void setOpenMode(bool on);
    void setSaveMode(bool on);
    void setAppendMode(bool on);
    void setEnglishLayout(bool on);
    void setArabicLayout(bool on);

    // --- commands
    void startNewList();    // the menu's create-or-edit command
    void openPanel();       // the menu panel's editor button; keeps the list
    void closePanel();      // Command6
    void addPair();         // Go
    void enterInLeftBox();  // Enter in Text1
    void enterInRightBox(); // Enter in Text2
    void leftBoxFocused();  // Text1 gains the focus
    void rightBoxFocused(); // Text2 gains the focus
    void editSelected();    // Command8, SaveList double click
    void emptyList();       // NewFile
    // The listen button beside the left box: speaks its English word as
    // pupils will hear it.
    void listenToLeftBox();

    // --- the routines the browser's confirm action starts
    // `folder` is the browser's current folder, `typedName` its file-name entry.
    SaveResult Save(const QString &folder, const QString &typedName);
    // `selectedFile` is the name selected in the browser's file list, or empty.
    // On failure `failure` receives the reason in the interface language.
    LoadResult LoadFile(const QString &folder, const QString &selectedFile, QString *failure = nullptr);

    // The reason for a failed read or write, for the teacher.
    static QString failureText(PairListFile::Failure failure, bool english);

    // Whether the list changed since it was last saved, loaded or started anew.
    bool isModified() const { return m_modified; }

    static QString fileNameFor(const QString &typedName);
    // Whether a typed name can name a visible file of the current folder on
    // every system the lists travel to.
    static bool isAllowedName(const QString &typedName);

Q_SIGNALS:
    void panelVisibleChanged(bool visible);
    void leftTextChanged(const QString &text);
    void rightTextChanged(const QString &text);
    void selectedIndexChanged(int index);
    void switchesChanged();
    void focusRequested(PairListEditor::Box box);
    // After a successful load: the start button of a game appears, and the
    // current-file caption shows the subject field.
    void startButtonShown();
    void currentFileCaptionChanged(const QString &caption);

private:
    void closeBrowserIf(int state);
    bool hasWorkToLose() const;
    void saveRequest();
    void openRequest();
    void appendRequest();
    void setPanelVisible(bool visible);
    void emptyBoxes();
    int message(const QString &text, const QString &title, int buttons);

    PairListDocument &m_document;
    EditorHost &m_host;
    Services m_services;
    InterfaceLanguage &m_language;
    bool m_panelVisible = false;
    QString m_left, m_right;
    int m_selected = -1;
    bool m_openMode = false, m_saveMode = false, m_appendMode = false;
    bool m_englishLayout = false, m_arabicLayout = false;
    bool m_modified = false;
};
