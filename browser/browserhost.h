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
    // The current-file caption of the main window.
    virtual void setCurrentFileCaption(const QString &caption) = 0;

    // The editor's save-mode switch.
    virtual void clearSaveMode() = 0;
    // The editor's open-mode and append switches.
    virtual void clearOpenMode() = 0;
    virtual void clearAppendMode() = 0;

    // The main window's save and load routines. They read the browser's
    // entry, folder and selection and close the browser when they are done.
    // Return false only when the routine failed (a file that could not be
    // written or read); a routine that stopped on a user mistake it already
    // answered (empty name, replace refused, no file selected) returns true.
    virtual bool save() = 0;
    virtual bool load() = 0;

    // After the browser hid itself on a failed save or load.
    virtual void bringMainWindowToFront() {}
};
