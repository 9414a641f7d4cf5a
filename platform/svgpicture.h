// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class PictureStore;
class QIcon;
class QImage;
class QPainter;
class QPixmap;
class QRectF;

// A picture drawn from an SVG file, stretched to the widget; sharp at any
// screen scale. Mouse events pass through unless told otherwise. Once drawn at
// a size, its pixels are kept in the store, and later starts read them back.
class SvgPicture : public QWidget
{
    Q_OBJECT
public:
    SvgPicture(const QString &path, PictureStore &store, QWidget *parent = nullptr);
    void setPath(const QString &path);
    QString path() const { return m_path; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_path;
    PictureStore &m_store;
    bool m_painted = false;
};

// SVG files drawn at the size they are shown at, in device pixels. What is
// drawn is kept in the store; later runs read the pixels back instead of the
// file, unless the file or the size has changed.
namespace SvgIcons {
enum class Fit { Stretch, KeepAspect };
// The file stretched to the size, or at the largest size with the file's
// proportions that fits it (kept aspect). Null when the file cannot be read.
QImage image(const QString &path, const QSize &pixels, PictureStore &store, Fit fit = Fit::Stretch);
// The same, kept in Qt's pixmap cache for the pictures that are drawn again
// and again (tiles, the dial, the window behind moving panels).
QPixmap pixmap(const QString &path, const QSize &pixels, PictureStore &store, Fit fit = Fit::Stretch);
// Draws the picture into the rectangle: stretched, or centred at the largest
// size with its proportions (kept aspect), at the painter's pixel density.
void paint(QPainter &painter, const QRectF &rect, const QString &path, PictureStore &store, Fit fit = Fit::Stretch);
// An icon of one pixmap for buttons whose icon size is the given size, drawn
// as an SVG icon would be: proportions kept, centred by the button.
QIcon icon(const QString &path, const QSize &size, PictureStore &store);
}
