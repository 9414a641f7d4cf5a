// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "keyboardlayouts.h"

// On X11: locks the XKB group whose name is English or Arabic, when the user
// has both among the groups. Elsewhere, or on any failure: nothing.
class XKeyboardLayouts : public KeyboardLayouts
{
public:
    void select(const QString &layoutId) override;
};
