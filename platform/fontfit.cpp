// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fontfit.h"

namespace FontFit {

QFont shrink(QFont font, const Steps &steps, const Fits &fits)
{
    while (!fits(font)) {
        const double size = font.pointSizeF();
        const double next = steps.factor != 1.0 ? size * steps.factor : size - steps.points;
        // The small tolerance lets a size reached with rounding error still count as the smallest,
        // and a next size that is not smaller ends the loop instead of spinning; with 10 points,
        // steps of 0.5 and smallest 6, sizes 10 down to 6 are tried and 6 comes back when none
        // fits.
        if (next < steps.smallest - 1e-9 || next >= size)
            break;
        font.setPointSizeF(next);
    }
    return font;
}

QFont Cache::fitted(const QString &text, const QSize &box, const QFont &font, const Steps &steps, const Fits &fits)
{
    // One long text can take many measurements; a box holds few texts.
    const QString key = QStringLiteral("%1x%2|%3|%4").arg(box.width()).arg(box.height()).arg(font.toString(), text);
    const auto it = m_fonts.constFind(key);
    if (it != m_fonts.constEnd())
        return *it;
    ++m_fittings;
    // Past 256 entries the whole table is dropped at once rather than one entry chosen for
    // eviction.
    if (m_fonts.size() > 256)
        m_fonts.clear();
    const QFont f = shrink(font, steps, fits);
    m_fonts.insert(key, f);
    return f;
}

}
