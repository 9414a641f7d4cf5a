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
    void setCurrentFileCaption(const QString &caption) override
    {
        currentFile = caption;
        log << QStringLiteral("caption:") + caption;
    }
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
    bool save() override { return routine(QStringLiteral("save")); }
    bool load() override { return routine(QStringLiteral("load")); }
    void bringMainWindowToFront() override { log << QStringLiteral("front"); }

    bool english = false;
    bool saveSwitch = false;
    bool openSwitch = true;
    bool appendSwitch = true;
    bool routineSucceeds = true;
    QString switchCaption;
    QString currentFile = QStringLiteral("-");
    QStringList log;
    // Runs inside the save or load routine, as the main window's would.
    std::function<void()> onRoutine;

private:
    bool routine(const QString &name)
    {
        log << name;
        if (onRoutine)
            onRoutine();
        return routineSucceeds;
    }
};
