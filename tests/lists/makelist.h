// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lists/pairlistdocument.h"

// Builds a PairList field by field: header takes name, subject and year in that order, and pairs
// are stored exactly as given, with no checks.
inline PairList makeList(const QString &name, const QString &subject, const QString &year, int duration,
                         const QStringList &pairs)
{
    PairList list;
    list.header = {name, subject, year};
    list.duration = duration;
    list.pairs = pairs;
    return list;
}
