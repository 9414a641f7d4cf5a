// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sentencetile.h"

#include <QApplication>
#include <QDrag>
#include <QKeyEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>

SentenceTile::SentenceTile(int tile, const QString &word, QWidget *parent)
    : QLabel(parent)
    , m_tile(tile)
{
    // Words are shown as written, markup-like ones included.
    setTextFormat(Qt::PlainText);
    setText(word);
    // Tab walks the tiles, so the exercise can be done from the keyboard.
    setFocusPolicy(Qt::StrongFocus);
}

QString SentenceTile::mimeType()
{
    return QStringLiteral("application/x-zelm-word-tile");
}

QMimeData *SentenceTile::mimeDataFor(int tile)
{
    // Ownership of the new data passes to the drag through setMimeData; tile 3 is stored as the
    // bytes "3".
    auto *data = new QMimeData;
    data->setData(mimeType(), QByteArray::number(tile));
    return data;
}

int SentenceTile::tileOf(const QMimeData *data)
{
    if (!data || !data->hasFormat(mimeType()))
        return -1;
    bool ok = false;
    const int tile = data->data(mimeType()).toInt(&ok);
    // Anything that is not a non-negative number gives -1, the value every caller takes as no
    // tile: "abc" fails toInt, and "-2" is refused.
    return ok && tile >= 0 ? tile : -1;
}

void SentenceTile::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    event->accept();
    // A press is remembered until it becomes either a drag or, on release, a tap.
    m_pressed = true;
    m_pressAt = event->position().toPoint();
}

void SentenceTile::mouseMoveEvent(QMouseEvent *event)
{
    // A shaky tap on a whiteboard stays a tap; a real move drags.
    if (!m_pressed || !(event->buttons() & Qt::LeftButton)
        || (event->position().toPoint() - m_pressAt).manhattanLength() < QApplication::startDragDistance()) {
        QLabel::mouseMoveEvent(event);
        return;
    }
    event->accept();
    // Cleared before the drag starts, so the release that ends the drag is not also taken as a
    // tap.
    m_pressed = false;
    startDrag(m_pressAt);
}

void SentenceTile::mouseReleaseEvent(QMouseEvent *event)
{
    const bool tap = m_pressed && event->button() == Qt::LeftButton;
    m_pressed = false;
    if (!tap) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    Q_EMIT tapped(m_tile);
}

void SentenceTile::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    // Enter, Return and Space act as a tap, which is how a keyboard user picks a word.
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        event->accept();
        Q_EMIT tapped(m_tile);
        return;
    }
    QLabel::keyPressEvent(event);
}

void SentenceTile::startDrag(const QPoint &hotSpot)
{
    // exec runs its own event loop, so the QPointer makes sure deleteLater is called only on a
    // drag that still exists.
    QPointer<QDrag> drag = new QDrag(this);
    drag->setMimeData(mimeDataFor(m_tile));
    drag->setPixmap(grab());
    // The pressed point becomes the hot spot, so the tile's image stays under the pointer where it
    // was grabbed.
    drag->setHotSpot(hotSpot);
    drag->exec(Qt::MoveAction);
    if (drag)
        drag->deleteLater();
}

SentenceLine::SentenceLine(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    // The line refuses drops until setOpen(true) is called.
    setAcceptDrops(false);
}

void SentenceLine::setOpen(bool open)
{
    m_open = open;
    setAcceptDrops(open);
}

void SentenceLine::dragEnterEvent(QDragEnterEvent *event)
{
    // Both enter and move must accept, or the drop is never offered here.
    if (m_open && SentenceTile::tileOf(event->mimeData()) >= 0)
        event->acceptProposedAction();
    else
        event->ignore();
}

void SentenceLine::dragMoveEvent(QDragMoveEvent *event)
{
    if (m_open && SentenceTile::tileOf(event->mimeData()) >= 0)
        event->acceptProposedAction();
    else
        event->ignore();
}

void SentenceLine::dropEvent(QDropEvent *event)
{
    const int tile = SentenceTile::tileOf(event->mimeData());
    // Checked again at the drop, because the line may have been closed during the drag.
    if (!m_open || tile < 0) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    Q_EMIT tileDropped(tile);
}
