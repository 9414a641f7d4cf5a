// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QHash>
#include <QSize>
#include <QString>

#include <functional>

// "Shrink the font until the text fits", for every label, tile and page.
namespace FontFit {

// How sizes go down from the font's own: by a factor (0.9 takes a tenth off
// each time) or, when the factor is 1, by a number of points; never below
// `smallest`.
struct Steps
{
    double factor = 1.0;
    double points = 0.5;
    double smallest = 6.0;
};

using Fits = std::function<bool(const QFont &)>;

// The first size, from the font's own down, at which `fits` says yes; the
// smallest size tried when none does.
QFont shrink(QFont font, const Steps &steps, const Fits &fits);

// Remembers the fitted font per text and box, so that painting the same text
// in the same box again measures nothing.
class Cache
{
public:
    QFont fitted(const QString &text, const QSize &box, const QFont &font, const Steps &steps, const Fits &fits);
    // How often a font was worked out rather than remembered.
    int fittings() const { return m_fittings; }
    void clear() { m_fonts.clear(); }

private:
    QHash<QString, QFont> m_fonts;
    int m_fittings = 0;
};

}
