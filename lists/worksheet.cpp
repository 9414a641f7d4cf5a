// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet.h"

#include "platform/fontfit.h"
#include "platform/fonts.h"
#include "platform/random.h"
#include "platform/texts.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextOption>

#include <algorithm>
#include <optional>

namespace {

using WorksheetContent::MatchingPage;
using WorksheetContent::Pair;

// Lengths are given in points and turned into device pixels.
struct Page
{
    // At 300 dpi the scale is 300 / 72 ≈ 4.17, so the 36-point margin becomes 150 device pixels;
    // width and height stay in pixels and are never passed through pt().
    explicit Page(const QPaintDevice &device)
        : scale(device.logicalDpiY() / 72.0), width(device.width()), height(device.height())
    {
    }
    double pt(double points) const { return points * scale; }
    double scale;
    double width, height;
};

constexpr double margin = 36;      // inside the printable area
// Matching rows start this many points below the top of the printable area, and the header's rule
// sits 4 points above that; rowsPerPage subtracts it together with the bottom margin.
constexpr double headerHeight = 120;
constexpr double rowHeight = 30;
// Point size of the words on a matching page; the row numbers use two points less.
constexpr double wordSize = 15;

// Draws `text` in `rect`, shrunk down to two thirds of its size and then cut
// with an ellipsis so that it never runs out of its place.
// Left and right are meant as seen on the page, whatever the direction.
void drawFitted(QPainter &painter, const QRectF &rect, QFont font, const QString &text, Qt::Alignment align,
                std::optional<Qt::LayoutDirection> direction = std::nullopt)
{
    // The test asks whether the whole text fits the rectangle's width in the device's own metrics;
    // the smallest size given is two thirds of the font's, so a 15-point word goes no lower than
    // 10 points.
    font = FontFit::shrink(font, {1, 0.5, font.pointSizeF() * 2 / 3}, [&](const QFont &f) {
        return QFontMetricsF(f, painter.device()).horizontalAdvance(text) <= rect.width();
    });
    const QFontMetricsF metrics(font, painter.device());
    painter.setFont(font);
    // Eliding comes after shrinking, so only text that is still too wide at the smallest size
    // loses its end to an ellipsis.
    const QString shown = metrics.elidedText(text, Qt::ElideRight, rect.width());
    // AlignAbsolute keeps AlignLeft and AlignRight as the page's left and right although paint
    // sets a right-to-left layout for an Arabic interface.
    QTextOption option(align | Qt::AlignVCenter | Qt::AlignAbsolute);
    // Without a given direction it comes from the shown text, so an Arabic meaning runs right to
    // left on an English sheet too.
    option.setTextDirection(direction.value_or(Fonts::directionOf(shown)));
    option.setWrapMode(QTextOption::NoWrap);
    painter.drawText(rect, shown, option);
}

void drawHeader(QPainter &painter, const Page &page, const QString &title, const QString &subtitle, bool english,
                bool nameLine)
{
    const double left = page.pt(margin), right = page.width - page.pt(margin);
    // Only the name line uses this side; the title and subtitle are centred.
    const Qt::Alignment side = english ? Qt::AlignLeft : Qt::AlignRight;
    const Qt::LayoutDirection direction = english ? Qt::LeftToRight : Qt::RightToLeft;
    painter.setPen(Qt::black);
    drawFitted(painter, QRectF(left, page.pt(margin), right - left, page.pt(30)), Fonts::sans(20, true), title,
               Qt::AlignHCenter, direction);
    drawFitted(painter, QRectF(left, page.pt(margin + 32), right - left, page.pt(18)), Fonts::sans(11),
               subtitle, Qt::AlignHCenter, direction);
    if (nameLine) {
        const QString line = Texts::NameAndDateLine.in(english);
        drawFitted(painter, QRectF(left, page.pt(margin + 52), right - left, page.pt(20)), Fonts::sans(12), line,
                   side, direction);
    }
    QPen rule(Qt::black);
    rule.setWidthF(page.pt(0.8));
    painter.setPen(rule);
    painter.drawLine(QPointF(left, page.pt(headerHeight - 4)), QPointF(right, page.pt(headerHeight - 4)));
    painter.setPen(Qt::black);
}

// One matching page; with `key` the letters of the answers fill the blanks.
void drawMatchingPage(QPainter &painter, const Page &page, const QString &subject, const MatchingPage &content,
                      bool english, bool key)
{
    // A blank subject falls back to the general matching title.
    const QString title = subject.trimmed().isEmpty() ? Texts::Matching.in(english) : subject;
    const QString subtitle = (key ? Texts::AnswerKey : Texts::WriteTheLetter).in(english);
    // On a key page the subtitle joins the title and no name line is drawn; on the pupil's sheet
    // the subtitle stands on its own line with a name line under it.
    drawHeader(painter, page, key ? title + QStringLiteral(" — ") + subtitle : title,
               key ? QString() : subtitle, english, !key);

    const double left = page.pt(margin), right = page.width - page.pt(margin);
    const double middle = (left + right) / 2;
    const double gap = page.pt(18);
    const QFont word = Fonts::sans(wordSize);
    const QFont number = Fonts::sans(wordSize - 2);
    const QFont answer = Fonts::sans(wordSize, true);
    // The number, blank and letter widths are fixed; each word column takes what remains of its
    // half, the halves being split by an 18-point gap at the middle.
    const double numberWidth = page.pt(34), blankWidth = page.pt(46), letterWidth = page.pt(40);
    for (int i = 0; i < content.pairs.size(); ++i) {
        // Row i's top is headerHeight + i × 30 points, so a page of rowsPerPage rows ends above
        // the bottom margin.
        const double top = page.pt(headerHeight + i * rowHeight);
        const double h = page.pt(rowHeight);
        // English column: number, blank (or the answer), word.
        drawFitted(painter, QRectF(left, top, numberWidth, h), number,
                   QString::number(content.firstNumber + i) + u'.', Qt::AlignRight);
        const QRectF blank(left + numberWidth + page.pt(6), top, blankWidth, h);
        if (key) {
            // The answer is drawn before the underline, so the line runs through the lower part of
            // the row beneath the letter.
            drawFitted(painter, blank, answer, content.answerFor(i), Qt::AlignHCenter);
        }
        QPen pen(Qt::black);
        pen.setWidthF(page.pt(0.6));
        painter.setPen(pen);
        painter.drawLine(QPointF(blank.left(), blank.bottom() - page.pt(7)),
                         QPointF(blank.right(), blank.bottom() - page.pt(7)));
        const double wordLeft = blank.right() + page.pt(8);
        drawFitted(painter, QRectF(wordLeft, top, middle - gap / 2 - wordLeft, h), word,
                   content.pairs.at(i).english, Qt::AlignLeft);
        // Meaning column: letter, then the meaning against the right edge.
        const Pair &meaning = content.pairs.at(content.meaningOrder.at(i));
        const double columnLeft = middle + gap / 2;
        drawFitted(painter, QRectF(columnLeft, top, letterWidth, h), answer, WorksheetContent::letter(i) + u'.',
                   Qt::AlignLeft);
        drawFitted(painter, QRectF(columnLeft + letterWidth, top, right - columnLeft - letterWidth, h), word,
                   meaning.meaning, Qt::AlignLeft);
    }
}

constexpr int cardColumns = 2;
constexpr int cardRows = 5;

// A page of cards. The backs are mirrored left to right, so that a sheet
// printed on both sides and turned over its long edge puts every meaning
// behind its word.
void drawCards(QPainter &painter, const Page &page, const QList<Pair> &pairs, qsizetype first, bool back)
{
    // Cards use half the margin on every side, and the rest of the page is split into 2 columns of
    // 5 rows.
    const double left = page.pt(margin / 2), top = page.pt(margin / 2);
    const double w = (page.width - 2 * left) / cardColumns, h = (page.height - 2 * top) / cardRows;
    QPen cut(Qt::gray);
    cut.setStyle(Qt::DashLine);
    cut.setWidthF(page.pt(0.5));
    // The loop stops after 10 cards or at the end of the pairs, so the last page may be only
    // partly filled, and its back holds the same cards.
    for (int k = 0; k < cardColumns * cardRows && first + k < pairs.size(); ++k) {
        const int row = k / cardColumns;
        // Mirroring keeps the row and swaps the column: card k = 0 sits in column 0 on the front
        // and in column 1 on the back.
        const int column = back ? cardColumns - 1 - k % cardColumns : k % cardColumns;
        const QRectF card(left + column * w, top + row * h, w, h);
        painter.setPen(cut);
        painter.drawRect(card);
        painter.setPen(Qt::black);
        const QString text = back ? pairs.at(first + k).meaning : pairs.at(first + k).english;
        drawFitted(painter, card.adjusted(page.pt(12), 0, -page.pt(12), 0), Fonts::sans(26, true), text,
                   Qt::AlignHCenter);
        painter.setPen(Qt::gray);
        // The card number stands at the bottom left on a front and at the bottom right on a back,
        // which is the same corner once the sheet is turned over its long edge.
        drawFitted(painter,
                   QRectF(card.left() + page.pt(8), card.bottom() - page.pt(20), card.width() - page.pt(16),
                          page.pt(16)),
                   Fonts::sans(8), QString::number(first + k + 1), back ? Qt::AlignRight : Qt::AlignLeft);
    }
}

}

namespace Worksheet {

// For A4 with writePdf's 10 mm margins the printable height is about 785 points: (785 − 156) / 30
// truncates to 20 rows.
int rowsPerPage(const QPagedPaintDevice &device)
{
    const Page page(device);
    const double available = page.height - page.pt(headerHeight + margin);
    // At least one row, even on a page too short for its header.
    return std::max(1, int(available / page.pt(rowHeight)));
}

void paint(QPainter &painter, QPagedPaintDevice &device, const PairList &list, Kind kind, bool english,
           quint64 seed)
{
    const Page page(device);
    const QList<Pair> pairs = WorksheetContent::pairsOf(list.pairs);
    // Only the painter's default direction changes; drawFitted's absolute alignment keeps the
    // columns where they are.
    painter.setLayoutDirection(english ? Qt::LeftToRight : Qt::RightToLeft);
    bool firstPage = true;
    // The first call leaves the page the painter began on, and every later call opens a new page,
    // so no blank first page is made.
    auto next = [&] {
        if (!firstPage)
            device.newPage();
        firstPage = false;
    };
    if (kind == Kind::MatchingSheet) {
        SystemRandom random(seed);
        QList<MatchingPage> pages = WorksheetContent::matchingPages(pairs, rowsPerPage(device), random);
        // An empty list still gives one empty sheet and one empty key, so the device never ends up
        // without a page.
        if (pages.isEmpty())
            pages.append(MatchingPage());
        const QString subject = list.header[PairList::Subject];
        // Every sheet page comes first, then every key page, in the same order.
        for (const bool key : {false, true}) {
            for (const MatchingPage &content : pages) {
                next();
                drawMatchingPage(painter, page, subject, content, english, key);
            }
        }
        return;
    }
    const int perPage = cardColumns * cardRows;
    // With max(1, …) an empty list still gives one front and one back; 23 pairs give starts 0, 10
    // and 20, each a front page followed by its back, six pages in all.
    for (qsizetype first = 0; first < std::max<qsizetype>(1, pairs.size()); first += perPage) {
        for (const bool back : {false, true}) {
            next();
            drawCards(painter, page, pairs, first, back);
        }
    }
}

bool writePdf(const PairList &list, Kind kind, bool english, quint64 seed, const QString &path, QString *error)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    // At 300 dpi every length in points becomes about 4.17 device pixels through Page.
    writer.setResolution(300);
    writer.setTitle(list.header[PairList::Subject]);
    writer.setCreator(QStringLiteral("Zelm"));
    QPainter painter;
    if (!painter.begin(&writer)) {
        if (error)
            *error = QStringLiteral("The file could not be written: ") + path;
        return false;
    }
    paint(painter, writer, list, kind, english, seed);
    // A failed end, or no file at the path afterwards, is reported with the same message as a
    // painter that could not begin.
    if (!painter.end() || !QFileInfo(path).isFile()) {
        if (error)
            *error = QStringLiteral("The file could not be written: ") + path;
        return false;
    }
    return true;
}

}
