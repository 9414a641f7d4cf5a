// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/dragorigin.h"

#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <optional>

class MatchGame;
class PairListEditor;

// What the main window's commands ask of the windows around them.
class ShellHost
{
public:
    virtual ~ShellHost() = default;
    // The file browser, not modal; the save banner hidden or shown.
    virtual void showBrowser(bool saveBanner) = 0;
    // Ends the program at once: nothing is asked and nothing is saved.
    virtual void quit() = 0;
};

// The main window's own state and commands: interface language, the about
// and options panels, the menu, the cover-picture choice and dragging by the
// title strip, and whether the window takes any of its commands. The window
// draws it and forwards its events.
class Shell : public QObject
{
    Q_OBJECT
public:
    Shell(MatchGame &game, PairListEditor &editor, ShellHost &host, QObject *parent = nullptr);

    // English when the language switch is checked, Arabic otherwise.
    bool isEnglish() const { return m_english; }
    QString switchCaption() const { return m_switchCaption; }
    // The browser writes the long caption; the next language change the short one.
    void setSwitchCaption(const QString &caption);
    // The captions of the twelve `Label7` labels.
    QStringList labelCaptions() const { return m_captions; }

    // While the browser holds the window disabled, no command of the window
    // runs: only the browser acts until it enables the window again.
    bool windowEnabled() const { return m_windowEnabled; }
    void setWindowEnabled(bool enabled);

    bool aboutShown() const { return m_aboutShown; }
    bool optionsShown() const { return m_optionsShown; }
    // 0, 1 or 2: the stored picture the covers show now.
    int coverPicture() const { return m_coverPicture; }
    float coverPictureIndex() const { return m_coverPictureIndex; }

    // Runs the start-up steps that belong to the shell.
    void startUp();
    // A click on the switch: toggles the language, relabels, greets.
    void lang_Click();
    void Label7_Click(int index);
    void Command23_Click(); // about panel closed
    void OpenIt_Click();
    void Command3_Click();
    void Command5_Click();
    void Command18_Click(); // options
    void Command16_Click(); // options panel closed
    void Command12_Click(); // next cover picture
    void Command22_Click(); // end the program
    void Image1_Click();    // the title strip's close hot spot
    // The editor opened in front of the about panel.
    void hideAboutPanel();
    // A start brings the board to the front.
    void closePanelsOverBoard();

    // Dragging by the title strip or the file caption: the press records
    // where the pointer is on the pressed control; a move with exactly the
    // left button held gives the window's offset.
    void press(const QPoint &pointer);
    std::optional<QPoint> move(const QPoint &pointer, bool onlyLeftButton) const;

Q_SIGNALS:
    void changed();
    void windowEnabledChanged(bool enabled);

private:
    void relabel();
    void openBrowserForReading();

    MatchGame &m_game;
    PairListEditor &m_editor;
    ShellHost &m_host;
    bool m_english = false;
    bool m_windowEnabled = true;
    QString m_switchCaption;
    QStringList m_captions;
    bool m_aboutShown = true;
    bool m_optionsShown = false;
    float m_coverPictureIndex = 1;
    int m_coverPicture = 2;
    DragOrigin m_drag;
};
