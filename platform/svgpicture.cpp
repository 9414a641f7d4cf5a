#include "svgpicture.h"

#include <QPainter>
#include <QSvgRenderer>

SvgPicture::SvgPicture(const QString &path, QWidget *parent)
    : QWidget(parent)
    , m_renderer(new QSvgRenderer(this))
{
    setPath(path);
}

void SvgPicture::setPath(const QString &path)
{
    m_path = path;
    m_loaded = false;
    update();
}

void SvgPicture::paintEvent(QPaintEvent *)
{
    // Read on first sight: pictures of hidden panels cost nothing at start-up.
    if (!m_loaded) {
        m_renderer->load(m_path);
        m_loaded = true;
    }
    if (!m_renderer->isValid())
        return;
    QPainter p(this);
    m_renderer->render(&p, QRectF(rect()));
}
