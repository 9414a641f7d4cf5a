// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>

// Frameless windows and panels move by their title strip: a press records
// where the pointer is on the pressed element, and every move with exactly
// the left button held shifts the element by how far the pointer has gone
// from there: left := left - (origin x - pointer x), the same for top.
class DragOrigin
{
public:
    void press(const QPoint &pointer) { m_origin = pointer; }
    QPoint origin() const { return m_origin; }
    // Where an element at `position` goes when the pointer is at `pointer`.
    QPoint moved(const QPoint &position, const QPoint &pointer) const { return position - (m_origin - pointer); }
    static bool onlyLeftHeld(Qt::MouseButtons buttons) { return buttons == Qt::LeftButton; }

private:
    QPoint m_origin;
};
