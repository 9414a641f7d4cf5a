// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/services.h"

#include <QWidget>

class InterfaceLanguage;
class ListTransfer;
class PairListEditor;
class QAction;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QToolButton;

// The editor panel Picture2: shows the editor and its document, forwards what
// the user does. Lies over the board of the main window, hidden at start.
class EditorPanel : public QWidget
{
    Q_OBJECT
public:
    EditorPanel(QWidget *form, PairListEditor &editor, const Services &services, InterfaceLanguage &language);

    // Names the controls for screen readers in the interface language.
    void relabel();
    // Pasting pairs, printing and exporting, once the main window hands over
    // the model that does them.
    void setTransfer(ListTransfer &transfer);

    // The controls, named as in the main window's design.
    QPushButton *Command6 = nullptr;
    QGroupBox *Frame4 = nullptr;
    QToolButton *Check1 = nullptr;
    QPushButton *NewFile = nullptr;
    QToolButton *Check6 = nullptr;
    QToolButton *Check7 = nullptr;
    QRadioButton *Option1[4] = {};
    QLabel *Label2[4] = {};
    QLineEdit *FileInfo[3] = {};
    QPushButton *Command8 = nullptr;
    QToolButton *Check9 = nullptr;
    QToolButton *Check4 = nullptr;
    QLineEdit *Text1 = nullptr;
    QLineEdit *Text2 = nullptr;
    QPushButton *Go = nullptr;
    QListWidget *SaveList = nullptr;
    QToolButton *PrintMenu = nullptr;
    // Speaks the left box; hidden when there is no speech.
    QAction *Listen = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void showHeaderField(int index);
    void showDuration();
    void showPairs();
    void showSwitches();

    void printWorksheet(int kind);
    void writeWorksheet(int kind);

    PairListEditor &m_editor;
    InterfaceLanguage &m_language;
    ListTransfer *m_transfer = nullptr;
    Services m_services;
    QButtonGroup *m_durations = nullptr;
    bool m_speechAsked = false;
};
