#include "fittedtext.h"

#include "platform/fonts.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr double smallestPointSize = 8.0;
}

FittedText::FittedText(QWidget *parent)
    : QWidget(parent)
{
}

void FittedText::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    update();
}

void FittedText::setNominalFont(const QFont &font)
{
    m_font = font;
    update();
}

void FittedText::setPlacement(Placement placement)
{
    m_placement = placement;
    update();
}

void FittedText::setTextColour(const QColor &colour)
{
    m_colour = colour;
    update();
}

void FittedText::setFill(const QColor &colour)
{
    m_fill = colour;
    update();
}

void FittedText::setBorder(bool border)
{
    m_border = border;
    update();
}

QRectF FittedText::textArea() const
{
    const qreal inset = m_border ? 3 : 1;
    return QRectF(rect()).adjusted(inset, inset, -inset, -inset);
}

QFont FittedText::fittedFont() const
{
    QFont font = m_font;
    if (m_text.isEmpty())
        return font;
    const QRectF area = textArea();
    for (double size = m_font.pointSizeF(); size > smallestPointSize; size -= 0.5) {
        font.setPointSizeF(size);
        const QFontMetricsF fm(font);
        if (m_placement == Placement::Centred) {
            const QRectF ink = fm.tightBoundingRect(m_text);
            if (ink.width() <= area.width() && ink.height() <= area.height())
                return font;
        } else if (fm.horizontalAdvance(m_text) <= area.width() && fm.ascent() + fm.descent() <= area.height()) {
            return font;
        }
    }
    font.setPointSizeF(smallestPointSize);
    return font;
}

void FittedText::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (m_fill.isValid())
        p.fillRect(rect(), m_fill);
    if (m_border) {
        p.setPen(QPen(Qt::black, 1));
        p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
    if (m_text.isEmpty())
        return;

    const QFont font = fittedFont();
    const QFontMetricsF fm(font);
    const QRectF area = textArea();
    const Qt::LayoutDirection direction = Fonts::directionOf(m_text);
    p.setFont(font);
    p.setPen(m_colour);
    p.setLayoutDirection(direction);
    p.setClipRect(rect());

    QPointF origin;
    if (m_placement == Placement::Centred) {
        const QRectF ink = fm.tightBoundingRect(m_text);
        origin = area.center() - ink.center();
    } else {
        const qreal advance = fm.horizontalAdvance(m_text);
        const qreal x = direction == Qt::RightToLeft ? area.right() - advance : area.left();
        const qreal y = area.top() + (area.height() - fm.ascent() - fm.descent()) / 2 + fm.ascent();
        origin = QPointF(x, y);
    }
    p.drawText(origin, m_text);
}

void FittedText::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    QWidget::mouseReleaseEvent(event);
}
