// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tilelayout.h"

#include "platform/fonts.h"
#include "platform/twips.h"

#include <QFontMetrics>

namespace TileLayout {

namespace {
// Gap between tiles in twips, and the tray's margin around extra rows in pixels.
constexpr int tileGap = 200;
constexpr int rowMargin = 3;
}

// Lays the words out like copies of the template: from just right of it, 200
// twips apart, each sized to its word. A row that would run past the tray
// takes a smaller font, and when even the smallest one is too wide the words
// wrap onto more, lower rows, so that every tile can be reached and dragged.
Row lay(const QStringList &words, const QFont &base, const QRect &model, int padding, const QSize &tray)
{
    // Arabic words are drawn by the Arabic face, whose marks reach higher
    // and lower than the Latin letters: rows make room for them.
    bool arabic = false;
    for (const QString &word : words)
        arabic = arabic || word.isRightToLeft();
    const auto lineHeight = [arabic](const QFont &font) {
        int h = QFontMetrics(font).height();
        if (arabic) {
            QFont face = font;
            face.setFamilies({Fonts::NotoSansArabic, Fonts::NotoNaskhArabic});
            h = qMax(h, QFontMetrics(face).height());
        }
        return h;
    };
    const int pad = qMax(padding, 12);
    const int firstLeft = Twips::twips(model.x()) + Twips::twips(model.width()) + tileGap;
    // Clear of the tray's frame.
    const int right = tray.width() - 2;

    const auto tileWidth = [pad](const QFontMetrics &fm, const QString &word) {
        return qMax(fm.horizontalAdvance(word) + pad, 14);
    };
    // Places the words greedily in rows of the given height; empty when they
    // do not all fit.
    const auto place = [&](const QFont &font, const QList<int> &tops, int height) {
        const QFontMetrics fm(font);
        QList<QRect> places;
        int rowIndex = 0;
        int left = firstLeft;
        for (const QString &word : words) {
            const int w = tileWidth(fm, word);
            if (Twips::px(left) + w > right) {
                if (left == firstLeft || ++rowIndex == tops.size())
                    return QList<QRect>();
                left = firstLeft;
                if (Twips::px(left) + w > right)
                    return QList<QRect>();
            }
            places << QRect(Twips::px(left), tops.at(rowIndex), w, height);
            left += Twips::twips(w) + tileGap;
        }
        return places;
    };
    const auto rowTops = [&](int rows, int *height) {
        *height = (tray.height() - 2 * rowMargin - (rows - 1) * 2) / rows;
        QList<int> tops;
        for (int r = 0; r < rows; ++r)
            tops << rowMargin + r * (*height + 2);
        return tops;
    };

    for (int rows = 1;; ++rows) {
        int height = model.height();
        QList<int> tops{model.y()};
        if (rows > 1)
            tops = rowTops(rows, &height);
        else if (lineHeight(base) + 2 > height)
            tops = rowTops(1, &height); // the whole tray's height
        QFont font = base;
        font.setPointSizeF(smallestFont);
        // Rows too low for even the smallest font.
        if (lineHeight(font) + 2 > height)
            break;
        for (double size = base.pointSizeF(); size >= smallestFont - 0.01; size -= 0.5) {
            font.setPointSizeF(size);
            if (lineHeight(font) + 2 > height)
                continue;
            const QList<QRect> places = place(font, tops, height);
            if (places.size() == words.size())
                return {font, places};
        }
    }

    // More words than the tray holds even so: the smallest font on as many
    // rows as it allows, the tiles narrowed alike and closer together.
    QFont font = base;
    font.setPointSizeF(smallestFont);
    const QFontMetrics fm(font);
    int rows = 1;
    int height = model.height();
    QList<int> tops{model.y()};
    for (int more = 2;; ++more) {
        int h = 0;
        const QList<int> t = rowTops(more, &h);
        if (lineHeight(font) + 2 > h)
            break;
        rows = more;
        height = h;
        tops = t;
    }
    const int perRow = int((words.size() + rows - 1) / rows);
    const int left = Twips::px(firstLeft);
    const int gap = 2;
    const int room = right - left - (perRow - 1) * gap;
    const int widest = qMax(room / qMax(perRow, 1), 1);
    Row out{font, {}};
    int x = left;
    for (int j = 0; j < words.size(); ++j) {
        if (j > 0 && j % perRow == 0)
            x = left;
        const int w = qMin(tileWidth(fm, words.at(j)), widest);
        out.places << QRect(x, tops.at(j / perRow), w, height);
        x += w + gap;
    }
    return out;
}

}
