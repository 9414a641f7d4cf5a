// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

class QMimeData;

// A word of the dealt answer. Dragged, what travels is its tile number,
// which only the sentence line understands. A tap (a click that does not
// move) or Enter on the focused tile asks for it to be placed at the end of
// the line, as a drop there would.
class SentenceTile : public QLabel
{
    Q_OBJECT
public:
    SentenceTile(int tile, const QString &word, QWidget *parent = nullptr);
    int tile() const { return m_tile; }

    static QString mimeType();
    static QMimeData *mimeDataFor(int tile);
    // The tile number carried, or -1 when the data is not a word tile.
    static int tileOf(const QMimeData *data);

Q_SIGNALS:
    void tapped(int tile);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void startDrag(const QPoint &hotSpot);

    int m_tile;
    bool m_pressed = false;
    QPoint m_pressAt;
};

// The line the learner builds; takes dropped word tiles while it is open.
class SentenceLine : public QLabel
{
    Q_OBJECT
public:
    explicit SentenceLine(QWidget *parent = nullptr);
    void setOpen(bool open);
    bool isOpen() const { return m_open; }

Q_SIGNALS:
    void tileDropped(int tile);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    bool m_open = false;
};
