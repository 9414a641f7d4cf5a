#pragma once

#include <QString>

// The current user's Desktop folder; empty when there is none.
class DesktopFolder
{
public:
    virtual ~DesktopFolder() = default;
    virtual QString desktopPath() const = 0;
};

// Windows: the "Desktop" shell-folder value of the user's registry.
// Elsewhere: the platform's desktop location.
class SystemDesktopFolder : public DesktopFolder
{
public:
    QString desktopPath() const override;
};
