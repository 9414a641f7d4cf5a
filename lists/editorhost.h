// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// What the editor needs of the main window. The main window implements it;
// tests use a fake.
class EditorHost
{
public:
    virtual ~EditorHost() = default;

    // The start button of a game and the uncover-words label of the game bar.
    virtual void hideStartButton() = 0;
    virtual void hideAboutPanel() = 0;
    virtual void hideBoard() = 0;
    virtual void setMainWindowEnabled(bool enabled) = 0;
    // Sets the countdown stop flag.
    virtual void stopCountdown() = 0;
    // Disables every tile of the board.
    virtual void disableTiles() = 0;
    // Shows the file browser without blocking: for saving with the save banner
    // and `fileName` in its file-name entry, for opening without the banner.
    virtual void showBrowserForSaving(const QString &fileName) = 0;
    virtual void showBrowserForOpening() = 0;
    // A save has written its file: the browser lists it and empties its
    // file-name entry, before the saved message is shown.
    virtual void refreshBrowserAfterSave() {}

    // Whether the file browser is open (shown, or hidden after a failure),
    // and for which direction its banner says.
    enum class BrowserState { Closed, Saving, Opening };
    virtual BrowserState browserState() const { return BrowserState::Closed; }
    // Closes the browser and enables the main window, as its Close action does.
    virtual void closeBrowser() {}
};
