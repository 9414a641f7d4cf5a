// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Selects a keyboard layout by its Windows identifier ("00000409" English,
// "00000401" Arabic). Where that cannot be done nothing happens; never an error.
class KeyboardLayouts
{
public:
    static inline const char *english = "00000409";
    static inline const char *arabic = "00000401";

    virtual ~KeyboardLayouts() = default;
    virtual void select(const QString &layoutId) = 0;
};
