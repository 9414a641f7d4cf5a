// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "svgpicture.h"

#include "picturestore.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QResource>
#include <QSvgRenderer>

SvgPicture::SvgPicture(const QString &path, PictureStore &store, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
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
    // The first paint keeps nothing, since the picture is not needed again for
    // a while; a widget redrawn over it later takes its pixels from the cache.
    QPainter p(this);
    if (!m_painted) {
        m_painted = true;
        const qreal ratio = devicePixelRatioF();
        const QSize pixels = (QSizeF(size()) * ratio).toSize();
        QImage image = SvgIcons::image(m_path, pixels, m_store);
        image.setDevicePixelRatio(ratio);
        p.drawImage(rect(), image);
        return;
    }
    SvgIcons::paint(p, rect(), m_path, m_store);
}

namespace {
// A stored picture: this header, then its rows of premultiplied ARGB pixels,
// which start sixteen bytes in, where the painter's wide loads like them.
struct StoredHeader
{
    char magic[4];
    qint32 width;
    qint32 height;
    qint32 reserved;
};
constexpr char storedMagic[4] = {'Z', 'P', 'X', '2'};

qsizetype storedSize(const QSize &pixels)
{
    return qsizetype(sizeof(StoredHeader)) + qsizetype(pixels.width()) * 4 * pixels.height();
}

// The kept picture, if the entry is whole and of a size the request allows.
// The image draws straight from the bytes read, which it keeps alive.
QImage fromStore(QByteArray kept, const QSize &pixels, SvgIcons::Fit fit)
{
    StoredHeader header;
    if (kept.size() < qsizetype(sizeof header))
        return {};
    memcpy(&header, kept.constData(), sizeof header);
    const QSize size(header.width, header.height);
    const bool allowed = fit == SvgIcons::Fit::Stretch
        ? size == pixels
        : !size.isEmpty() && size.width() <= pixels.width() && size.height() <= pixels.height();
    if (memcmp(header.magic, storedMagic, 4) != 0 || !allowed || kept.size() != storedSize(size))
        return {};
    auto *bytes = new QByteArray(std::move(kept));
    uchar *rows = reinterpret_cast<uchar *>(bytes->data()) + sizeof header;
    return QImage(
        rows, size.width(), size.height(), qsizetype(size.width()) * 4, QImage::Format_ARGB32_Premultiplied,
        [](void *info) { delete static_cast<QByteArray *>(info); }, bytes);
}

QByteArray toStore(const QImage &image)
{
    QByteArray bytes(storedSize(image.size()), Qt::Uninitialized);
    const StoredHeader header{{storedMagic[0], storedMagic[1], storedMagic[2], storedMagic[3]},
                              image.width(), image.height(), 0};
    memcpy(bytes.data(), &header, sizeof header);
    const qsizetype rowBytes = qsizetype(image.width()) * 4;
    for (int y = 0; y < image.height(); ++y)
        memcpy(bytes.data() + sizeof header + y * rowBytes, image.constScanLine(y), size_t(rowBytes));
    return bytes;
}
}

namespace SvgIcons {

QImage image(const QString &path, const QSize &pixels, PictureStore &store, Fit fit)
{
    if (path.isEmpty() || pixels.isEmpty())
        return {};
    // The key names the file's contents, the size asked for and the drawing
    // code, so an entry never outlives any of them. A compiled-in picture is
    // named by its stored bytes, which need no unpacking.
    QCryptographicHash hash(QCryptographicHash::Sha1);
    const QResource resource(path);
    QByteArray svg;
    if (resource.isValid() && resource.data()) {
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(resource.data()), resource.size()));
    } else {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        svg = file.readAll();
        hash.addData(svg);
    }
    hash.addData(QByteArrayView(qVersion()));
    const QString key = QStringLiteral("%1x%2%3.").arg(pixels.width()).arg(pixels.height()).arg(int(fit))
        + QString::fromLatin1(hash.result().toHex().left(16));
    // One entry per picture and fit: a cover drawn on the tiles and as the
    // options panel's button keeps both.
    const QString group = QFileInfo(path).completeBaseName() + (fit == Fit::KeepAspect ? QStringLiteral(".kept") : QString());
    QImage kept = fromStore(store.read(group, key), pixels, fit);
    if (!kept.isNull())
        return kept;

    if (svg.isNull()) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        svg = file.readAll();
    }
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return {};
    QSize drawnSize = pixels;
    if (fit == Fit::KeepAspect && !renderer.defaultSize().isEmpty())
        drawnSize = renderer.defaultSize().scaled(pixels, Qt::KeepAspectRatio);
    if (drawnSize.isEmpty())
        return {};
    QImage drawn(drawnSize, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    {
        QPainter p(&drawn);
        renderer.render(&p, QRectF(QPointF(), QSizeF(drawnSize)));
    }
    store.write(group, key, toStore(drawn));
    return drawn;
}

QPixmap pixmap(const QString &path, const QSize &pixels, PictureStore &store, Fit fit)
{
    const QString key = QStringLiteral("svg:%1:%2x%3:%4").arg(path).arg(pixels.width()).arg(pixels.height()).arg(int(fit));
    QPixmap drawn;
    if (!QPixmapCache::find(key, &drawn)) {
        drawn = QPixmap::fromImage(image(path, pixels, store, fit));
        QPixmapCache::insert(key, drawn);
    }
    return drawn;
}

void paint(QPainter &painter, const QRectF &rect, const QString &path, PictureStore &store, Fit fit)
{
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    QPixmap drawn = pixmap(path, (rect.size() * ratio).toSize(), store, fit);
    if (drawn.isNull())
        return;
    drawn.setDevicePixelRatio(ratio);
    QRectF target(QPointF(), QSizeF(drawn.size()) / ratio);
    target.moveCenter(rect.center());
    painter.drawPixmap(fit == Fit::Stretch ? rect : target, drawn, QRectF(drawn.rect()));
}

QIcon icon(const QString &path, const QSize &size, PictureStore &store)
{
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap drawn = QPixmap::fromImage(image(path, (QSizeF(size) * ratio).toSize(), store, Fit::KeepAspect));
    if (drawn.isNull())
        return QIcon();
    drawn.setDevicePixelRatio(ratio);
    return QIcon(drawn);
}

}
