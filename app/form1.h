// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "form1model.h"
#include "platform/services.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>

class QComboBox;
class QCheckBox;
class QLabel;
class QPushButton;
class QToolButton;
class SvgPicture;
class EditorPanel;
class MatchView;
class OpenFile;

// The main window: a frameless window with its own title strip, the menu in
// the right-hand column and three panels over the board. It draws its model
// and forwards what the user does to it.
class RecordsModel;
class RecordsWindow;

class Form1 : public QWidget, private Form1Window
{
    Q_OBJECT
public:
    Form1(Form1Model &model, const Services &services, QWidget *parent = nullptr);
    ~Form1() override;

    Form1Model &model() { return m_model; }
    bool isEnglish() const { return m_model.isEnglish(); }
    PairListDocument &document() { return m_model.document(); }
    PairListEditor &editor() { return m_model.editor(); }
    MatchGame &game() { return m_model.game(); }
    Shell &shell() { return m_model.shell(); }
    MatchView &matchView() { return *m_matchView; }
    // The editor panel, built on first use.
    EditorPanel &editorPanel();
    // The options panel, built at its first call.
    QWidget &optionsPanel();
    // The file browser while it exists (hidden or shown), else null.
    OpenFile *browser() const;

    // The menu's entries and game-bar labels, by index 0 to 11.
    void Label7_Click(int index);
    void Label7_MouseMove(int index);
    // The options panel opens the two exercise windows, which hold the main
    // window disabled while they are open.
    void Command24_Click();
    void Command26_Click();

    // Regions, named as the window's members.
    QWidget *Title = nullptr;
    QPushButton *lang = nullptr;
    QLabel *FileN = nullptr;
    QLabel *Image1 = nullptr; // close hot spot
    QLabel *Image2 = nullptr; // minimise hot spot
    QWidget *MainMenu = nullptr;
    std::array<QLabel *, 12> Label7{};
    QToolButton *OpenIt = nullptr;
    QToolButton *Command3 = nullptr;
    QToolButton *Command18 = nullptr;
    QToolButton *Command5 = nullptr;
    QWidget *Update = nullptr;
    QPushButton *Command23 = nullptr;
    QWidget *Options = nullptr;
    QPushButton *Command16 = nullptr;
    QPushButton *Command27 = nullptr;
    QPushButton *Command24 = nullptr;
    QPushButton *Command26 = nullptr;
    QPushButton *Command12 = nullptr;
    QPushButton *Command22 = nullptr;
    std::array<QPushButton *, 4> Command13{};
    QCheckBox *SpeakWords = nullptr; // speak English words

    // The display block of the options panel: zoom and full screen.
    QWidget *Display = nullptr;
    QComboBox *ZoomChoice = nullptr;
    QPushButton *FullScreen = nullptr;
    // Full screen on F11 or from the options panel; Escape leaves it.
    void setFullScreen(bool fullScreen);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    OpenFileModel &showBrowserWindow() override;
    void bringToFront() override;

    void buildTitle();
    void buildMenu();
    void buildAbout();
    void buildOptions();
    void buildDisplay();
    void buildSpeech();
    void buildShortcuts();
    void showOptions();
    void relabelDisplay();
    // Full screen keeps the window's natural layout, centred on the screen.
    void placeContent();
    void startUp();
    // The pupils' records, from the records panel's button.
    void openRecordsWindow();
    void exportRecords();
    // Draws the shell's state: panels, captions, cover preview.
    void showShell();
    // The current-file caption, cut short with "…" when it does not fit.
    void showCaption();
    // The speech check box; asks whether speech works only once the panel shows.
    void showSpeakOption();
    QLabel *makeLabel7(int index, QWidget *parent, int top);
    // The menu colours in every colour group, whatever state the window is in.
    QPalette labelPalette(QLabel *label, bool highlighted) const;

    Form1Model &m_model;
    Services m_services;
    MatchView *m_matchView = nullptr;
    EditorPanel *m_editorPanel = nullptr;
    QPointer<OpenFile> m_browser;
    SvgPicture *m_background = nullptr;
    std::unique_ptr<RecordsModel> m_recordsModel;
    std::unique_ptr<RecordsWindow> m_recordsWindow;
    QLabel *m_zoomLabel = nullptr;
    QLabel *m_zoomNote = nullptr;
    QPoint m_contentOffset;
    QRect m_normalGeometry;
    QList<QWidget *> m_curtains;
    // Escape belongs to the window's controls except in full screen.
    class QShortcut *m_leaveFullScreen = nullptr;
};
