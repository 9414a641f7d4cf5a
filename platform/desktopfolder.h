// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The current user's Desktop folder; empty when there is none. Also the
// user's own Documents and Downloads folders, which may be named in the
// desktop's language; empty where the system names none.
class DesktopFolder
{
public:
    virtual ~DesktopFolder() = default;
    virtual QString desktopPath() const = 0;
    virtual QString documentsPath() const { return {}; }
    virtual QString downloadsPath() const { return {}; }
};

// Windows: the "Desktop" shell-folder value of the user's registry.
// Elsewhere: the platform's desktop location.
class SystemDesktopFolder : public DesktopFolder
{
public:
    QString desktopPath() const override;
    // The system's user folders (XDG user folders on Linux).
    QString documentsPath() const override;
    QString downloadsPath() const override;
};
