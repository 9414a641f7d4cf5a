// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clickablelabel.h"

#include "platform/pressable.h"

#include <QEvent>

ClickableLabel::ClickableLabel(QWidget *parent)
    : QLabel(parent)
{
    // A screen reader sees something to press, not a text.
    Pressable::mark(this);
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
}

bool ClickableLabel::event(QEvent *event)
{
    return Pressable::press(this, event, [this] { Q_EMIT clicked(); }) || QLabel::event(event);
}

void ClickableLabel::mouseMoveEvent(QMouseEvent *event)
{
    Q_EMIT hovered();
    QLabel::mouseMoveEvent(event);
}

void ClickableLabel::enterEvent(QEnterEvent *event)
{
    // Unlike clicks, Qt brings the pointer's arrival to a disabled label too.
    if (isEnabled())
        Q_EMIT hovered();
    QLabel::enterEvent(event);
}

void ClickableLabel::focusInEvent(QFocusEvent *event)
{
    Q_EMIT hovered();
    QLabel::focusInEvent(event);
}
