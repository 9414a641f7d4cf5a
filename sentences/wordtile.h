#pragma once

#include <QLabel>

class QMimeData;

// A word of the dealt answer. Pressing it starts dragging it at once; what
// travels is its tile number, which only the sentence line understands.
class WordTile : public QLabel
{
    Q_OBJECT
public:
    WordTile(int tile, const QString &word, QWidget *parent = nullptr);
    int tile() const { return m_tile; }

    static QString mimeType();
    static QMimeData *mimeDataFor(int tile);
    // The tile number carried, or -1 when the data is not a word tile.
    static int tileOf(const QMimeData *data);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    int m_tile;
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
