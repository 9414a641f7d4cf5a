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
    delete m_renderer;
    m_renderer = nullptr;
    update();
}

void SvgPicture::paintEvent(QPaintEvent *)
{
    // Read on first sight: pictures of hidden panels cost nothing at start-up.
    // Large pictures are drawn straight onto the window: a pixmap of each
    // would cost more memory than the parsed file.
    if (!m_renderer) {
        m_renderer = new QSvgRenderer(m_path, this);
    }
    if (!m_renderer->isValid())
        return;
    QPainter p(this);
    m_renderer->render(&p, QRectF(rect()));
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
