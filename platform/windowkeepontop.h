// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "keepontop.h"

// Sets the window's stay-on-top hint and puts it back where it was.
class WindowKeepOnTop : public KeepOnTop
{
public:
    void keepOnTop(QWidget *window) override;
};
