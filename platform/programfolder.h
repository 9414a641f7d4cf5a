// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The folder that holds the program's read-only data/ folder (sounds,
// countdown clips, sample files).
class ProgramFolder
{
public:
    virtual ~ProgramFolder() = default;
    virtual QString path() const = 0;
};

// Beside the executable in a build tree; once installed, the application's
// folder among the XDG data folders (share/<application id>).
class ExecutableFolder : public ProgramFolder
{
public:
    QString path() const override;

    // The folder that holds data/, or an empty string where none does.
    static QString locate(const QString &executableFolder, const QString &applicationId);

private:
    mutable QString m_path;
};
