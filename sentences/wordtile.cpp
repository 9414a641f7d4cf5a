/*
 * Word tiles are dragged to the sentence line, which takes them only while it is open. A left
 * press on a tile starts a move drag at once. The drag carries a picture of the tile and its
 * number, as data that mimeDataFor builds and tileOf reads back. The line runs the same check on
 * entering, moving and dropping. On an accepted drop it emits tileDropped with the number, and
 * placing the word is left to whoever listens.
 */
#include "wordtile.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>

WordTile::WordTile(int tile, const QString &word, QWidget *parent)
    : QLabel(parent)
    , m_tile(tile)
{
    // Words are shown as written, markup-like ones included.
    setTextFormat(Qt::PlainText);
    setText(word);
}

QString WordTile::mimeType()
{
    return QStringLiteral("application/x-zelm-word-tile");
}

QMimeData *WordTile::mimeDataFor(int tile)
{
    auto *data = new QMimeData;
    // The number travels as decimal text: tile 7 becomes the bytes "7".
    data->setData(mimeType(), QByteArray::number(tile));
    return data;
}

int WordTile::tileOf(const QMimeData *data)
{
    if (!data || !data->hasFormat(mimeType()))
        return -1;
    bool ok = false;
    const int tile = data->data(mimeType()).toInt(&ok);
    // Bytes that do not parse and negative numbers both give -1, the one "not a tile" value.
    return ok && tile >= 0 ? tile : -1;
}

void WordTile::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    event->accept();
    QPointer<QDrag> drag = new QDrag(this);
    drag->setMimeData(mimeDataFor(m_tile));
    drag->setPixmap(grab());
    drag->setHotSpot(event->position().toPoint());
    drag->exec(Qt::MoveAction);
    if (drag)
        drag->deleteLater();
}

SentenceLine::SentenceLine(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAcceptDrops(false);
}

void SentenceLine::setOpen(bool open)
{
    m_open = open;
    setAcceptDrops(open);
}

void SentenceLine::dragEnterEvent(QDragEnterEvent *event)
{
    if (m_open && WordTile::tileOf(event->mimeData()) >= 0)
        event->acceptProposedAction();
    else
        event->ignore();
}

void SentenceLine::dragMoveEvent(QDragMoveEvent *event)
{
    if (m_open && WordTile::tileOf(event->mimeData()) >= 0)
        event->acceptProposedAction();
    else
        event->ignore();
}

void SentenceLine::dropEvent(QDropEvent *event)
{
    const int tile = WordTile::tileOf(event->mimeData());
    if (!m_open || tile < 0) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    Q_EMIT tileDropped(tile);
}
