// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "spellinglist.h"
#include "spellinground.h"

#include "platform/interfacelanguage.h"
#include "platform/services.h"

#include <QPointer>
#include <QWidget>

class DriveList;
class FolderList;
class FileList;
class FittedText;
class QComboBox;
class QFrame;
class QListWidget;
class QPushButton;
class QSvgRenderer;

// The spelling window: the clue, the answer, the hint and the letter tiles of
// a round, five command buttons and the panel in which the learner picks a
// word list. The main window is disabled while it is open. It deletes itself
// when closed, so every opening starts empty.
class Spelling : public QWidget
{
    Q_OBJECT
public:
    // The main window gives the window its place and is disabled while the
    // window is open; the services must outlive the window. The window's
    // messages follow the language, Arabic when there is none.
    Spelling(QWidget *mainWindow, const Services &services, const InterfaceLanguage *language = nullptr);
    ~Spelling() override;

    // Shows the window without waiting for it, then disables the main window.
    void open();

    SpellingList &list() { return m_list; }
    SpellingRound &round() { return m_round; }
    FileList &fileList() { return *m_files; }
    FolderList &folderList() { return *m_folders; }

public Q_SLOTS:
    void Command1_Click();
    void Command6_Click();
    void Command10_Click();
    void Command12_Click();
    void Command14_Click();
    void Command15_Click();
    void scrmbled_Click(int index);
    void Label1_Click();
    void Label4_Click();
    void Drive1_Change();
    void Dir1_Change();
    void File1_DblClick();
    // Speaks the word to spell, so the round can be played as a dictation.
    void Listen_Click();

Q_SIGNALS:
    // The hot spot at the top edge: the whole program is to end at once.
    void endProgramRequested();
    // After the main window was enabled again.
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void Form_Load();
    void refresh();
    void showFolders();
    void showFiles();
    void showDrives();
    // Whether the interface speaks English; Arabic without a language service.
    bool english() const;
    // Tells, in a message box, why a list gave no word or what was cut.
    void reportRead();

    QPointer<QWidget> m_main;
    Services m_services;
    const InterfaceLanguage *m_language;
    SpellingList m_list;
    SpellingRound m_round;
    DriveList *m_drives = nullptr;
    FolderList *m_folders = nullptr;
    FileList *m_files = nullptr;
    QSvgRenderer *m_background = nullptr;
    bool m_syncing = false;

    FittedText *Word1 = nullptr;
    FittedText *Label5 = nullptr;
    FittedText *Label3 = nullptr;
    FittedText *Label4 = nullptr;
    QPushButton *scrmbled[SpellingRound::tileCount + 1] = {}; // element 0 unused
    QPushButton *Command1 = nullptr;
    QPushButton *Command15 = nullptr;
    QPushButton *Command14 = nullptr;
    QPushButton *Command10 = nullptr;
    QPushButton *Command12 = nullptr;
    QPushButton *Listen = nullptr; // hidden when there is no speech
    FittedText *Label1 = nullptr;
    QFrame *Picture1 = nullptr;
    QPushButton *Command6 = nullptr;
    QComboBox *Drive1 = nullptr;
    QListWidget *Dir1 = nullptr;
    QListWidget *File1 = nullptr;
};
