// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QWidget>

class PictureStore;
class QTextLayout;

// The drawn controls of the match game's regions.
namespace MatchWidgets {

// An SVG file drawn into a rectangle of a paint event, from the pixels kept
// for it; nothing is read before its first paint.
class SvgSource
{
public:
    SvgSource(PictureStore &store, bool keepAspect) : m_store(store), m_keepAspect(keepAspect) {}
    void setSource(const QString &path) { m_path = path; }
    QString source() const { return m_path; }
    void paint(QPainter &p, const QRectF &rect);

private:
    PictureStore &m_store;
    QString m_path;
    bool m_keepAspect;
};

// The board, Picture1.
class Board : public QWidget
{
    Q_OBJECT
public:
    Board(PictureStore &pictures, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    SvgSource m_svg;
};

// A clickable picture: icons, tokens, the start button, hot spots.
class Picture : public QAbstractButton
{
    Q_OBJECT
public:
    enum Look { Svg, StartButton, CloseSpot };
    Picture(const QString &path, Look look, PictureStore &pictures, QWidget *parent);
    // A close mark drawn this size, centred in a larger widget.
    void setMarkSize(const QSize &size) { m_markSize = size; update(); }
    QSize markSize() const { return m_markSize; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    SvgSource m_svg;
    Look m_look;
    QSize m_markSize;
};

// The word of one place, face coloured or highlighted.
class WordTile : public QAbstractButton
{
    Q_OBJECT
public:
    explicit WordTile(QWidget *parent);
    void setWord(const QString &word);
    void setHighlighted(bool on);
    bool highlighted() const { return m_highlighted; }
    static QColor highlightColour() { return QColor(192, 255, 192); }

    // What the tile draws of `word`, and the font and flags that fit it
    // into the tile's text area.
    struct TextFit
    {
        QString text;
        QFont font;
        int flags = 0;
        QRect area;
        // Lines set closer than the font's own line height (Arabic fonts
        // reserve room far above and below the letters); 0 when drawn plainly.
        qreal lineStep = 0;
    };
    TextFit fit(const QString &word) const;
    // Where the letters of a fitted text land, inside the tile.
    QRectF drawnRect(const TextFit &f) const;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QRectF closeLines(QTextLayout &layout, const QString &text, const QFont &font, int width, qreal step) const;

    bool m_highlighted = false;
};

// The cover above a word; it never carries the word itself.
class CoverTile : public QAbstractButton
{
    Q_OBJECT
public:
    CoverTile(PictureStore &pictures, QWidget *parent);
    void setPicture(const QString &path);
    QString picture() const { return m_svg.source(); }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    SvgSource m_svg;
};

// The countdown dial ImTimer: a clip frame or one of two pictures.
class Dial : public QWidget
{
    Q_OBJECT
public:
    Dial(PictureStore &pictures, QWidget *parent);
    void showPicture(const QString &path);
    void showFrame(const QImage &frame);
    // The SVG shown, or empty while a frame is shown.
    QString picture() const { return m_showingFrame ? QString() : m_svg.source(); }
    QImage frame() const { return m_showingFrame ? m_frame : QImage(); }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    SvgSource m_svg;
    QImage m_frame;
    bool m_showingFrame = false;
};

}
