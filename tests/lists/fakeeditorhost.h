// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lists/editorhost.h"

#include <QStringList>

// Records what the editor asked of the main window, one word per call.
class FakeEditorHost : public EditorHost
{
public:
    // Each override appends one fixed word to calls, so a test can compare calls with an expected
    // list to check both which requests were made and in what order.
    void hideStartButton() override { calls << "hideStartButton"; }
    void hideAboutPanel() override { calls << "hideAboutPanel"; }
    void hideBoard() override { calls << "hideBoard"; }
    void setMainWindowEnabled(bool enabled) override
    {
        calls << (enabled ? "enableMainWindow" : "disableMainWindow");
    }
    void stopCountdown() override { calls << "stopCountdown"; }
    void disableTiles() override { calls << "disableTiles"; }
    // The file name follows a colon, for example "browserForSaving:list.txt". Setting state to
    // Saving makes later browserState queries report the browser as open.
    void showBrowserForSaving(const QString &fileName) override
    {
        calls << "browserForSaving:" + fileName;
        state = BrowserState::Saving;
    }
    void showBrowserForOpening() override
    {
        calls << "browserForOpening";
        state = BrowserState::Opening;
    }
    BrowserState browserState() const override { return state; }
    void closeBrowser() override
    {
        calls << "closeBrowser";
        state = BrowserState::Closed;
    }
    QStringList calls;
    // The state starts Closed and changes only through the show and close overrides. browserState
    // returns exactly this value.
    BrowserState state = BrowserState::Closed;
};
