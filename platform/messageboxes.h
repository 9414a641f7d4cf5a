// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// A modal message box: text, title and a button-set number in, the number of
// the pressed button out.
class MessageBoxes
{
public:
    enum ButtonSet { OkOnly = 0, OkCancel = 1, YesNo = 4, CancelTryAgainContinue = 6 };
    enum Answer { Ok = 1, Cancel = 2, Yes = 6, No = 7, TryAgain = 10, Continue = 11 };

    virtual ~MessageBoxes() = default;
    virtual int show(const QString &text, const QString &title, int buttonSet) = 0;
};
