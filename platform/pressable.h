// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>

#include <functional>

class QEvent;
class QWidget;

// Widgets that act on a click although they are not buttons (the menu's
// entries, the game bar's labels, pictures that close a panel): marked, a
// screen reader sees them as buttons it can press.
namespace Pressable {
void mark(QWidget *widget, QAccessible::Role role = QAccessible::Button);
bool isMarked(const QWidget *widget);
// Lets the marks take effect; once per application, before any is asked for.
void installAccessibility();

// The one rule for a widget pressed like a button, called first from its
// event(): a left press is taken (it does not fall through to a window being
// dragged); releasing it over the widget is a click, releasing it elsewhere is
// none; a double click is a second click; with the focus, Space, Return and
// Enter click it too. A disabled widget takes nothing. Calls `click` on a
// click; true when the event was taken.
bool press(const QWidget *widget, QEvent *event, const std::function<void()> &click);
}
