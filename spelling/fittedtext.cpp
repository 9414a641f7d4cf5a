// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fittedtext.h"

#include "platform/fontfit.h"
#include "platform/fonts.h"
#include "platform/pressable.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

namespace {
// The floor of every fitting: no pass shrinks below 8 points, and when nothing fits the text is
// still drawn at this size.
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
    forgetFit();
}

void FittedText::setNominalFont(const QFont &font)
{
    m_font = font;
    forgetFit();
}

void FittedText::setPlacement(Placement placement)
{
    m_placement = placement;
    forgetFit();
}

void FittedText::setWrapBelow(double pointSize)
{
    m_wrapBelow = pointSize;
    forgetFit();
}

// Marks the cache stale so the next fittedFont, isWrapped or paint measures again, and schedules
// that paint.
void FittedText::forgetFit()
{
    m_fitted = false;
    update();
}

int FittedText::wrapFlags()
{
    return Qt::AlignCenter | Qt::TextWordWrap;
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
    forgetFit();
}

QRectF FittedText::textArea() const
{
    // Inset 3 pixels with a border, 1 without: a bordered box 100 pixels wide leaves 94 pixels for
    // text.
    const qreal inset = m_border ? 3 : 1;
    return QRectF(rect()).adjusted(inset, inset, -inset, -inset);
}

QRectF FittedText::lineArea() const
{
    QRectF area = textArea();
    // Only a band lower than the widget narrows the area: a 42-pixel band in a 74-pixel box takes
    // 16 pixels off the text area's top and bottom.
    if (m_lineHeight > 0 && m_lineHeight < height()) {
        const qreal spare = height() - m_lineHeight;
        area.adjust(0, spare / 2, 0, -spare / 2);
    }
    return area;
}

void FittedText::setSingleLineHeight(int pixels)
{
    m_lineHeight = pixels;
    forgetFit();
}

QFont FittedText::fittedFont() const
{
    fit();
    return m_fitFont;
}

bool FittedText::isWrapped() const
{
    fit();
    return m_fitWrapped;
}

// Measuring a long text at every size costs time; it is done again only when
// the text, the font or the box changes, never for a mere repaint.
void FittedText::fit() const
{
    if (m_fitted && m_fitSize == size())
        return;
    m_fitted = true;
    m_fitSize = size();
    m_fitWrapped = false;
    m_fitFont = m_font;
    if (m_text.isEmpty())
        return;
    ++m_fittings;

    const QRectF area = lineArea();
    const QRectF wrapArea = textArea();
    const auto fitsOneLine = [&](const QFont &font) {
        const QFontMetricsF fm(font);
        if (m_placement == Placement::Centred) {
            // Centred text is measured by its ink alone, so a word without descenders can fit a
            // band lower than the font's full line height.
            const QRectF ink = fm.tightBoundingRect(m_text);
            return ink.width() <= area.width() && ink.height() <= area.height();
        }
        return fm.horizontalAdvance(m_text) <= area.width() && fm.ascent() + fm.descent() <= area.height();
    };
    // Laid out line by line: an Arabic face that stands in for the Latin
    // one brings taller lines than the font's own metrics tell.
    const auto fitsTwoLines = [&](const QFont &font) {
        QTextLayout layout(m_text, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        int lines = 0;
        qreal height = 0, widest = 0;
        // The loop stops once a third line exists, so text needing more than two lines ends with
        // lines at 3 and fails the test below.
        for (QTextLine line = layout.createLine(); line.isValid() && lines <= 2; line = layout.createLine()) {
            line.setLineWidth(wrapArea.width());
            height += line.height();
            widest = qMax(widest, line.naturalTextWidth());
            ++lines;
        }
        layout.endLayout();
        return lines == 2 && height <= wrapArea.height() && widest <= wrapArea.width();
    };
    // A wrap size under the floor, including 0 for no wrapping, is raised to the floor.
    const double wrapBelow = m_wrapBelow > smallestPointSize ? m_wrapBelow : smallestPointSize;

    // One line down to the wrapping size, then two lines, then one line again
    // below it.
    QFont font = FontFit::shrink(m_font, {1, 0.5, wrapBelow}, fitsOneLine);
    // Only a font at or above the wrap size that passes the test is kept; a clue too wide at 12
    // points, with a wrap size of 12, goes on to two lines.
    if (font.pointSizeF() >= wrapBelow && fitsOneLine(font)) {
        m_fitFont = font;
        return;
    }
    if (m_wrapBelow > 0) {
        font = FontFit::shrink(m_font, {1, 0.5, smallestPointSize}, fitsTwoLines);
        if (fitsTwoLines(font)) {
            m_fitFont = font;
            m_fitWrapped = true;
            return;
        }
    }
    // A wrap size of 8.5 or less leaves no size between it and the floor, so this pass is skipped;
    // with 12 it starts at 11.5 points.
    if (wrapBelow - 0.5 > smallestPointSize) {
        font = m_font;
        font.setPointSizeF(wrapBelow - 0.5);
        // Strictly above the smallest size, which is the last resort below.
        font = FontFit::shrink(font, {1, 0.5, smallestPointSize + 1e-6}, fitsOneLine);
        if (fitsOneLine(font)) {
            m_fitFont = font;
            return;
        }
    }
    // Nothing fitted: the floor size is used, on two lines when wrapping is on, and the paint's
    // clip cuts any overflow.
    m_fitFont.setPointSizeF(smallestPointSize);
    m_fitWrapped = m_wrapBelow > 0;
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
    const QRectF area = lineArea();
    const Qt::LayoutDirection direction = Fonts::directionOf(m_text);
    p.setFont(font);
    p.setPen(m_colour);
    p.setLayoutDirection(direction);
    p.setClipRect(rect());
    if (isWrapped()) {
        p.drawText(textArea(), wrapFlags(), m_text);
        return;
    }

    QPointF origin;
    if (m_placement == Placement::Centred) {
        const QRectF ink = fm.tightBoundingRect(m_text);
        // drawText takes a baseline point and the ink box is measured from that baseline, so this
        // puts the ink's centre on the area's centre.
        origin = area.center() - ink.center();
    } else {
        const qreal advance = fm.horizontalAdvance(m_text);
        const qreal x = direction == Qt::RightToLeft ? area.right() - advance : area.left();
        // The ascent-plus-descent block is centred in the area, so every text in the same font
        // shares one baseline; right-to-left text ends at the right edge instead.
        const qreal y = area.top() + (area.height() - fm.ascent() - fm.descent()) / 2 + fm.ascent();
        origin = QPointF(x, y);
    }
    p.drawText(origin, m_text);
}

bool FittedText::event(QEvent *event)
{
    // The press rule sees each event first; whatever it does not take goes on to the usual
    // handling.
    return Pressable::press(this, event, [this] { Q_EMIT clicked(); }) || QWidget::event(event);
}
