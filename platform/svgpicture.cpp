// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "svgpicture.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QSvgRenderer>

SvgPicture::SvgPicture(const QString &path, QWidget *parent)
    : QWidget(parent)
{
    setPath(path);
}

void SvgPicture::setPath(const QString &path)
{
    m_path = path;
    m_painted = false;
    update();
}

void SvgPicture::paintEvent(QPaintEvent *)
{
    // Read on first sight: pictures of hidden panels cost nothing at start-up.
    // The first paint draws straight from the file and keeps nothing, since
    // neither the parsed file nor a pixmap of it is needed for a while; a
    // widget redrawn over the picture later takes its pixels from the cache.
    QPainter p(this);
    if (!m_painted) {
        m_painted = true;
        QSvgRenderer renderer(m_path);
        if (renderer.isValid())
            renderer.render(&p, QRectF(rect()));
        return;
    }
    const QPixmap picture = SvgIcons::pixmap(m_path, size(), devicePixelRatioF());
    if (!picture.isNull())
        p.drawPixmap(rect(), picture);
}

namespace SvgIcons {

QPixmap pixmap(const QString &path, const QSize &size, qreal devicePixelRatio, Fit fit)
{
    if (path.isEmpty() || size.isEmpty())
        return {};
    const QString key = QStringLiteral("svg:%1:%2x%3@%4:%5")
                            .arg(path)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(devicePixelRatio)
                            .arg(int(fit));
    QPixmap drawn;
    if (QPixmapCache::find(key, &drawn))
        return drawn;
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    QSize logical = size;
    if (fit == Fit::KeepAspect && !renderer.defaultSize().isEmpty())
        logical = renderer.defaultSize().scaled(size, Qt::KeepAspectRatio);
    drawn = QPixmap(logical * devicePixelRatio);
    drawn.fill(Qt::transparent);
    {
        QPainter p(&drawn);
        renderer.render(&p, QRectF(QPointF(), QSizeF(drawn.size())));
    }
    drawn.setDevicePixelRatio(devicePixelRatio);
    QPixmapCache::insert(key, drawn);
    return drawn;
}

QIcon icon(const QString &path, const QSize &size)
{
    const QPixmap drawn = pixmap(path, size, qApp ? qApp->devicePixelRatio() : 1.0, Fit::KeepAspect);
    return drawn.isNull() ? QIcon() : QIcon(drawn);
}

}
