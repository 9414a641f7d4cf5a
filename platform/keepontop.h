// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Keeps a window above the others without moving or resizing it.
class KeepOnTop
{
public:
    virtual ~KeepOnTop() = default;
    virtual void keepOnTop(QWidget *window) = 0;
};
