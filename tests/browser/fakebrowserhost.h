// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "browser/browserhost.h"

#include <QStringList>
#include <functional>

// A main window that records what the browser asks of it.
class FakeBrowserHost : public BrowserHost
{
public:
    bool isEnglish() const override { return english; }
    void setLanguageSwitchCaption(const QString &caption) override { switchCaption = caption; }
    void setMainWindowEnabled(bool enabled) override { log << (enabled ? QStringLiteral("enable") : QStringLiteral("disable")); }
    void clearSaveMode() override
    {
        saveSwitch = false;
        log << QStringLiteral("clearSave");
    }
    void clearOpenMode() override
    {
        openSwitch = false;
        log << QStringLiteral("clearOpen");
    }
    void clearAppendMode() override
    {
        appendSwitch = false;
        log << QStringLiteral("clearAppend");
    }
    Outcome save(const QString &folder, const QString &fileName) override
    {
        return routine(QStringLiteral("save"), folder, fileName);
    }
    Outcome load(const QString &folder, const QString &selectedFile) override
    {
        return routine(QStringLiteral("load"), folder, selectedFile);
    }
    void bringMainWindowToFront() override { log << QStringLiteral("front"); }

    bool english = false;
    bool saveSwitch = false;
    bool openSwitch = true;
    bool appendSwitch = true;
    // What the next save or load routine answers.
    Outcome outcome;
    QString switchCaption;
    QStringList log;
    // The folder and the name the last routine was given.
    QString givenFolder, givenName;
    // Runs inside the save or load routine, as the main window's would.
    std::function<void()> onRoutine;

private:
    Outcome routine(const QString &name, const QString &folder, const QString &file)
    {
        log << name;
        givenFolder = folder;
        givenName = file;
        if (onRoutine)
            onRoutine();
        return outcome;
    }
};
