// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lists/pairlistdocument.h"

// Made-up lists for the benchmarks: two of twenty words each side of a pair.
namespace BenchList {

inline constexpr int words = 20;
inline const char *const english[words] = {"apple", "banana", "library", "teacher", "window", "mountain", "river",
                                           "garden", "yellow", "journey", "kitchen", "question", "answer", "bridge",
                                           "summer", "winter", "pencil", "notebook", "friendly", "careful"};
inline const char16_t *const arabic[words] = {u"تفاحة", u"موز", u"مكتبة", u"معلم", u"نافذة", u"جبل", u"نهر",
                                             u"حديقة", u"أصفر", u"رحلة", u"مطبخ", u"سؤال", u"جواب", u"جسر",
                                             u"صيف", u"شتاء", u"قلم رصاص", u"دفتر", u"ودود", u"حذر"};

inline PairList make(int pairs)
{
    PairList list;
    list.header = {QStringLiteral("Benchmark"), QStringLiteral("English"), QStringLiteral("2024")};
    list.duration = 2;
    list.pairs.reserve(pairs);
    for (int i = 0; i < pairs; ++i) {
        // a steps with every pair and b once every twenty, so the first 400 pairs all differ and
        // later ones repeat them. For example, i = 21 gives a = 1, b = 1 and i = 20 gives a = 0, b
        // = 1.
        const int a = i % words, b = (i / words) % words;
        // Each line is the two English words, " * ", then the two Arabic words at the same
        // indexes, so both halves of a pair always stand for the same words.
        list.pairs << QLatin1String(english[a]) + u' ' + QLatin1String(english[b]) + QStringLiteral(" * ")
                          + QString::fromUtf16(arabic[a]) + u' ' + QString::fromUtf16(arabic[b]);
    }
    return list;
}

}
