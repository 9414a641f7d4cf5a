// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "messageboxes.h"

class InterfaceLanguage;
class QWidget;

// Message boxes of the toolkit, without icon, default-button choice or
// right-to-left reading option. The buttons read in the interface language:
// Qt's own captions (translated by Qt's Arabic translation while it is
// installed) and ours for the two Qt has none of.
class QtMessageBoxes : public MessageBoxes
{
public:
    // Shown over the active window; the program's own title when none is given.
    explicit QtMessageBoxes(const QString &programTitle);
    int show(const QString &text, const QString &title, int buttonSet) override;
    // English until told otherwise.
    void setLanguage(const InterfaceLanguage *language) { m_language = language; }

private:
    QString m_programTitle;
    const InterfaceLanguage *m_language = nullptr;
};
