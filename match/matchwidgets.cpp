// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "matchwidgets.h"

#include "platform/pressable.h"

#include "platform/fontfit.h"
#include "platform/fonts.h"
#include "platform/svgpicture.h"

#include <QKeyEvent>

#include <algorithm>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

namespace MatchWidgets {

void SvgSource::paint(QPainter &p, const QRectF &rect)
{
    // A missing picture draws nothing.
    if (!m_path.isEmpty())
        SvgIcons::paint(p, rect, m_path, m_store, m_keepAspect ? SvgIcons::Fit::KeepAspect : SvgIcons::Fit::Stretch);
}

Board::Board(PictureStore &pictures, QWidget *parent)
    : QWidget(parent)
    , m_svg(pictures, false)
{
    // The board always draws board.svg over its whole rectangle.
    m_svg.setSource(QStringLiteral(":/pictures/board.svg"));
}

void Board::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    m_svg.paint(p, rect());
}

Picture::Picture(const QString &path, Look look, PictureStore &pictures, QWidget *parent)
    : QAbstractButton(parent)
    , m_svg(pictures, true)
    , m_look(look)
{
    m_svg.setSource(path);
    setCursor(Qt::PointingHandCursor);
    // Plain pictures take no keyboard focus. The start button and the close spot take strong
    // focus, so they can be reached with the keyboard.
    setFocusPolicy(look == Svg ? Qt::NoFocus : Qt::StrongFocus);
}

void Picture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (m_look == StartButton) {
        QStyleOptionButton opt;
        opt.initFrom(this);
        if (isDown())
            opt.state |= QStyle::State_Sunken;
        style()->drawControl(QStyle::CE_PushButtonBevel, &opt, &p, this);
        // A play arrow in the middle.
        const QRectF r = rect();
        // h is half the height. For a 34-pixel button, h is 17, and the triangle runs from 6.8
        // pixels left of centre to a tip 9.35 pixels right of it, 8.5 pixels above and below.
        const double h = r.height() * 0.5;
        const QPointF c = r.center();
        QPainterPath arrow;
        arrow.moveTo(c.x() - h * 0.4, c.y() - h / 2);
        arrow.lineTo(c.x() + h * 0.55, c.y());
        arrow.lineTo(c.x() - h * 0.4, c.y() + h / 2);
        arrow.closeSubpath();
        p.fillPath(arrow, isEnabled() ? QColor(40, 130, 60) : palette().color(QPalette::Disabled, QPalette::ButtonText));
        return;
    }
    // drawn is also the rectangle the focus frame goes around, so for the close spot the dotted
    // frame hugs the mark, not the larger hit area.
    QRectF drawn = rect();
    if (m_look == CloseSpot) {
        // The mark keeps its small size in the middle of a larger hit area.
        if (!m_markSize.isEmpty()) {
            drawn = QRectF(QPointF(), QSizeF(m_markSize));
            drawn.moveCenter(QRectF(rect()).center());
        }
        QPen pen(palette().color(QPalette::WindowText), 1.6);
        p.setPen(pen);
        // The two strokes are inset by 2 pixels, so the 1.6-pixel pen stays inside the mark.
        const QRectF r = drawn.adjusted(2, 2, -2, -2);
        p.drawLine(r.topLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomLeft());
    } else {
        m_svg.paint(p, rect());
    }
    if (hasFocus()) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        p.drawRect(drawn.adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

WordTile::WordTile(QWidget *parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setFont(Fonts::sans(14.25, true));
}

void WordTile::setWord(const QString &word)
{
    // Setting the same word again costs nothing, so refresh may call this on every tick. The
    // layout direction follows each word's script.
    if (word == text())
        return;
    setText(word);
    setLayoutDirection(Fonts::directionOf(word));
    update();
}

void WordTile::setHighlighted(bool on)
{
    if (on == m_highlighted)
        return;
    m_highlighted = on;
    update();
}

void WordTile::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Inset by one pixel so the 1.5-pixel border is not clipped at the widget edge.
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    const QColor face = m_highlighted ? highlightColour() : palette().color(QPalette::Button);
    p.setPen(QPen(palette().color(QPalette::Mid), 1.5));
    p.setBrush(isDown() ? face.darker(110) : face);
    p.drawRoundedRect(r, 6, 6);
    if (hasFocus()) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r.adjusted(2, 2, -2, -2), 5, 5);
    }

    // The fit is worked out again at every paint, from the current text and size.
    const TextFit f = fit(text());
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    // A positive lineStep means fit chose closely set lines. The layout is moved so the ink's
    // top-left lands on drawnRect's top-left, which centres the letters themselves in the area.
    if (f.lineStep > 0) {
        QTextLayout layout;
        const QRectF ink = closeLines(layout, f.text, f.font, f.area.width(), f.lineStep);
        const QRectF at = drawnRect(f);
        layout.draw(&p, at.topLeft() - ink.topLeft());
        return;
    }
    p.setFont(f.font);
    p.drawText(f.area, f.flags, f.text);
}

// The letters themselves, without the room a font keeps above and below.
static QRectF inkOf(const QList<QGlyphRun> &runs)
{
    QRectF ink;
    for (const QGlyphRun &run : runs) {
        const QRawFont font = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> at = run.positions();
        for (qsizetype i = 0; i < glyphs.size() && i < at.size(); ++i) {
            const QRectF box = font.boundingRect(glyphs.at(i));
            // Empty boxes, such as spaces, are skipped so they do not stretch the ink.
            if (!box.isEmpty())
                ink = ink.united(box.translated(at.at(i)));
        }
    }
    return ink;
}

// Lays `text` out in lines `width` wide, each line `step` below the last
// (the font's own height when step is 0); gives the ink of all the letters.
QRectF WordTile::closeLines(QTextLayout &layout, const QString &text, const QFont &font, int width, qreal step) const
{
    layout.setText(text);
    layout.setFont(font);
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WordWrap);
    option.setTextDirection(layoutDirection());
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        // A positive step sets a fixed spacing; otherwise each line takes its own natural height.
        y += step > 0 ? step : line.height();
    }
    layout.endLayout();
    return inkOf(layout.glyphRuns());
}

QRectF WordTile::drawnRect(const TextFit &f) const
{
    // Ordinary text uses the font's bounding box. Closely set text uses the ink size, centred in
    // the area.
    if (f.lineStep <= 0)
        return QFontMetrics(f.font).boundingRect(f.area, f.flags, f.text);
    QTextLayout layout;
    const QRectF ink = closeLines(layout, f.text, f.font, f.area.width(), f.lineStep);
    QRectF at(QPointF(), ink.size());
    at.moveCenter(QRectF(f.area).center());
    return at;
}

WordTile::TextFit WordTile::fit(const QString &word) const
{
    // Long phrases wrap, and shrink until they fit the tile; a word too long
    // for one line even at the smallest size breaks between any letters.
    TextFit r;
    // Surrounding spaces are dropped before measuring, so they never force a wrap or a smaller
    // font.
    r.text = word.trimmed();
    // No tile can show more; a huge line from a broken file is cut short
    // instead of being laid out whole at every paint.
    const int longest = 160;
    if (r.text.size() > longest) {
        int keep = longest - 1;
        // The same cut as list entries: at most 160 characters, ending in an ellipsis, without
        // splitting a surrogate pair.
        if (r.text.at(keep - 1).isHighSurrogate())
            --keep;
        r.text = r.text.left(keep) + QChar(0x2026);
    }
    // The text keeps 8 pixels clear at the sides and 3 at the top and bottom.
    r.area = rect().adjusted(8, 3, -8, -3);
    r.flags = Qt::AlignCenter | Qt::TextWordWrap;
    r.font = font();
    const auto fits = [&] {
        const QRect need = QFontMetrics(r.font).boundingRect(r.area, r.flags, r.text);
        return need.width() <= r.area.width() && need.height() <= r.area.height();
    };
    // Arabic fonts keep room for marks far above and below the letters, so
    // two lines of Arabic seldom fit at their own line height: they are set
    // closer, just clear of each other, before the text is made smaller.
    const auto fitsClose = [&] {
        QTextLayout layout;
        const QRectF loose = closeLines(layout, r.text, r.font, r.area.width(), 0);
        // A single line gains nothing from closer spacing, and a word wider than the area cannot
        // be fitted by it.
        if (layout.lineCount() < 2 || loose.width() > r.area.width())
            return false;
        qreal step = 0;
        for (int i = 0; i + 1 < layout.lineCount(); ++i) {
            const QTextLine a = layout.lineAt(i);
            const QTextLine b = layout.lineAt(i + 1);
            const QRectF inkA = inkOf(layout.glyphRuns(a.textStart(), a.textLength()));
            const QRectF inkB = inkOf(layout.glyphRuns(b.textStart(), b.textLength()));
            // Bottom of one line's letters to the top of the next's, measured
            // from each line's own top.
            step = std::max(step, (inkA.bottom() - a.y()) - (inkB.top() - b.y()) + 3);
        }
        // The step never exceeds the font's own line height, so closer spacing can only bring
        // lines nearer together.
        step = std::min(step, layout.lineAt(0).height());
        QTextLayout close;
        const QRectF ink = closeLines(close, r.text, r.font, r.area.width(), step);
        if (ink.height() > r.area.height() || ink.width() > r.area.width())
            return false;
        r.lineStep = step;
        return true;
    };
    // The predicate stores each trial font in r.font, so fits and fitsClose measure that size.
    // fitsClose sets lineStep only when it succeeds, and shrinking stops at the first size that
    // fits.
    r.font = FontFit::shrink(r.font, {0.9, 0, 6}, [&](const QFont &font) {
        r.font = font;
        return fits() || fitsClose();
    });
    if (r.lineStep > 0)
        return r;
    // When even the smallest size fails, the text may break between any letters instead of only
    // between words.
    if (!fits())
        r.flags = Qt::AlignCenter | Qt::TextWrapAnywhere;
    return r;
}

CoverTile::CoverTile(PictureStore &pictures, QWidget *parent)
    : QAbstractButton(parent)
    , m_svg(pictures, false)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void CoverTile::setPicture(const QString &path)
{
    // The same path again costs nothing, so refresh can set the cover picture on every change.
    if (path == m_svg.source())
        return;
    m_svg.setSource(path);
    update();
}

void CoverTile::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    m_svg.paint(p, rect());
    // Translucent overlays over the picture: a darker one while pressed, and a grey one while
    // disabled.
    if (isDown())
        p.fillRect(rect(), QColor(0, 0, 0, 40));
    if (!isEnabled())
        p.fillRect(rect(), QColor(128, 128, 128, 70));
    if (hasFocus()) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 3));
        p.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 6, 6);
    }
}

Dial::Dial(PictureStore &pictures, QWidget *parent)
    : QWidget(parent)
    , m_svg(pictures, true)
{
}

void Dial::showPicture(const QString &path)
{
    // Returns early only when the same picture is already shown. After a frame, even the same path
    // switches the dial back to the picture.
    if (!m_showingFrame && path == m_svg.source())
        return;
    m_showingFrame = false;
    // The last frame is dropped, so its image is not kept while a picture is shown.
    m_frame = QImage();
    m_svg.setSource(path);
    update();
}

void Dial::showFrame(const QImage &frame)
{
    m_showingFrame = true;
    m_frame = frame;
    update();
}

void Dial::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::Antialiasing);
    if (!m_showingFrame) {
        m_svg.paint(p, rect());
        return;
    }
    if (m_frame.isNull())
        return;
    // The frame keeps its aspect ratio, scaled to fit inside the dial and centred in it.
    const QSizeF size = QSizeF(m_frame.size()).scaled(QSizeF(this->size()), Qt::KeepAspectRatio);
    QRectF target(QPointF(0, 0), size);
    target.moveCenter(QRectF(rect()).center());
    p.drawImage(target, m_frame);
}

}
