// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/dragorigin.h"
#include "platform/interfacelanguage.h"
#include "platform/services.h"
#include "sentences/sentenceexercise.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class DriveList;
class FileList;
class FolderList;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class SentenceLine;
class SentenceTile;

// The sentence-order window: a frameless window with its own title strip,
// a panel to choose a sentence file, and the question page where the words
// of the answer are dragged onto the sentence line.
// While it is open the main window is disabled; closing enables it again.
// It deletes itself when closed. It has no parent, so that disabling the main
// window leaves it usable.
class Gra : public QWidget
{
    Q_OBJECT
public:
    // The window's messages follow the language, Arabic when there is none.
    Gra(QWidget *mainWindow, const Services &services, const InterfaceLanguage *language = nullptr);
    ~Gra() override;

    const SentenceExercise &exercise() const { return m_exercise; }

    // A sentence file the panel offers: its folder and its name.
    struct Entry
    {
        QString folder, name;
    };
    // What the file list shows: the sentence files of the program's folder,
    // of its samples and of the user's own folder, or those of the folder
    // the learner browsed to.
    const QList<Entry> &entries() const { return m_entries; }
    FolderList &folderList() { return *m_folders; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Form_Load();
    void title_MouseDown(const QPointF &pos);
    void title_MouseMove(const QPointF &pos, Qt::MouseButtons buttons);
    void Image2_MouseDown();
    void Image2_Click();
    void OpenFilePic_MouseDown(const QPointF &pos);
    void OpenFilePic_MouseMove(const QPointF &pos, Qt::MouseButtons buttons);
    void Image4_Click();
    void OpenFile_Click();
    void Command1_Click();
    void Command34_Click();
    void Command31_Click();
    void Command15_Click();
    void Sentence_DragDrop(int tile);
    void SentenceTile_Tapped(int tile);

    void showQuestionPage();
    void dealTiles();
    void refresh();
    void showFileNames();
    // Lists the sentence files again: the usual places, or the folder
    // browsed to.
    void listFiles();
    void Drive1_Change();
    void Dir1_Change();
    void Home_Click();
    void showDrives();
    void showFolders();
    QString questionText() const;
    // Whether the interface speaks English; Arabic without a language service.
    bool english() const;
    QString problemText(SentenceExercise::Problem problem) const;
    // Tells, in a message box, what was wrong with the file just opened.
    void reportLoad();

    QPointer<QWidget> m_mainWindow;
    Services m_services;
    const InterfaceLanguage *m_language;
    SentenceExercise m_exercise;
    FileList *m_fileList;
    DriveList *m_drives;
    FolderList *m_folders;
    QList<Entry> m_entries;
    // The file list shows the folder of the folder list, not the usual places.
    bool m_browsing = false;
    bool m_syncing = false;
    DragOrigin m_drag; // twips

    QWidget *title;
    QLabel *Image2;
    QLabel *Image3;
    QWidget *lesson;
    QWidget *OpenFilePic;
    QLabel *Image4;
    QListWidget *File1;
    QComboBox *Drive1;
    QListWidget *Dir1;
    QPushButton *Home;
    QPushButton *OpenFile;
    QWidget *QuesPic;
    QLabel *Label2;
    QLabel *Label1;
    QLabel *Label3;
    SentenceLine *Sentence;
    QWidget *Picture30;
    QLabel *Label49;
    QLabel *Label4;
    QLabel *Label5;
    QPushButton *Command1;
    QPushButton *Command34;
    QPushButton *Command31;
    QPushButton *Command15;
    QList<SentenceTile *> m_tiles;
};
