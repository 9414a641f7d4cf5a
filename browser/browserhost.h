// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// What the file browser needs of the main window. The main window implements
// it; tests use a fake.
class BrowserHost
{
public:
    virtual ~BrowserHost() = default;

    // Interface language of the main window's switch, asked at set-up.
    virtual bool isEnglish() const = 0;
    // Caption of the language switch (" Arabic " / " English ").
    virtual void setLanguageSwitchCaption(const QString &caption) = 0;

    virtual void setMainWindowEnabled(bool enabled) = 0;

    // The editor's save-mode switch.
    virtual void clearSaveMode() = 0;
    // The editor's open-mode and append switches.
    virtual void clearOpenMode() = 0;
    virtual void clearAppendMode() = 0;

    // What a save or load routine did.
    struct Outcome
    {
        enum Status {
            Done,   // the browser closes
            Stayed, // the user is still choosing: the browser stays open
            Failed, // the browser reports `failure` and hides itself
        };
        Status status = Done;
        // Stayed: when not empty, the file list shows only the names matching it.
        QString pattern;
        // Failed: why, in the interface language.
        QString failure;
    };

    // The main window's save and load routines, given the browser's current
    // folder and its file-name entry or selected file.
    virtual Outcome save(const QString &folder, const QString &fileName) = 0;
    virtual Outcome load(const QString &folder, const QString &selectedFile) = 0;

    // After the browser hid itself on a failed save or load.
    virtual void bringMainWindowToFront() {}
};
