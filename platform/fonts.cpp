// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts.h"

#include <QStringList>

namespace {
QFont make(const QStringList &families, double pointSize, bool bold)
{
    QFont f;
    f.setFamilies(families);
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    f.setStyleHint(QFont::SansSerif);
    return f;
}
}

namespace Fonts {

QFont sans(double pointSize, bool bold)
{
    return make(QStringList() << QStringLiteral("Noto Sans") << QStringLiteral("Noto Sans Arabic") << QStringLiteral("DejaVu Sans"), pointSize, bold);
}

QFont caption(double pointSize, bool bold)
{
    return make(QStringList() << QStringLiteral("Noto Sans") << QStringLiteral("Noto Kufi Arabic") << QStringLiteral("Noto Sans Arabic"), pointSize, bold);
}

QFont friendly(double pointSize, bool bold)
{
    return make(QStringList() << QStringLiteral("Noto Sans Display") << QStringLiteral("Noto Sans") << QStringLiteral("Noto Sans Arabic"), pointSize, bold);
}

Qt::LayoutDirection directionOf(const QString &text)
{
    return text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

}
