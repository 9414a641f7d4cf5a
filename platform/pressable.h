// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>

class QWidget;

// Widgets that act on a click although they are not buttons (the menu's
// entries, the game bar's labels, pictures that close a panel): marked, a
// screen reader sees them as buttons it can press.
namespace Pressable {
void mark(QWidget *widget, QAccessible::Role role = QAccessible::Button);
bool isMarked(const QWidget *widget);
// Lets the marks take effect; once per application, before any is asked for.
void installAccessibility();
}
