// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Where the user keeps files of their own. The program's folder is the
// administrator's once the program is installed.
class UserFolder
{
public:
    virtual ~UserFolder() = default;
    // The folder of the user's own sentence files; it need not exist yet.
    virtual QString sentencesPath() const = 0;
};

// "Zelm sentences" in the user's Documents folder, or in the home folder
// where the desktop names no Documents folder.
class DocumentsUserFolder : public UserFolder
{
public:
    QString sentencesPath() const override;
};
