// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QIcon;
class QPixmap;

// A picture drawn from an SVG file, stretched to the widget; sharp at any
// screen scale. Mouse events pass through unless told otherwise.
class SvgPicture : public QWidget
{
    Q_OBJECT
public:
    explicit SvgPicture(const QString &path, QWidget *parent = nullptr);
    void setPath(const QString &path);
    QString path() const { return m_path; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_path;
    bool m_painted = false;
};

// SVG files drawn once per size into Qt's pixmap cache, at the device pixel
// ratio they are shown at. Repaints and icons take the drawn pixmap instead of
// reading the file again.
namespace SvgIcons {
enum class Fit { Stretch, KeepAspect };
// The file drawn into a pixmap of the given logical size (stretched), or of
// the largest size with the file's proportions that fits it (kept aspect).
// Null when the file cannot be read.
QPixmap pixmap(const QString &path, const QSize &size, qreal devicePixelRatio, Fit fit = Fit::Stretch);
// An icon of one pixmap for buttons whose icon size is the given size, drawn
// as an SVG icon would be: proportions kept, centred by the button.
QIcon icon(const QString &path, const QSize &size);
}
