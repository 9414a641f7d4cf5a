// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheetcontent.h"

#include "pairtable.h"

#include "platform/random.h"

#include <algorithm>
#include <utility>

namespace WorksheetContent {

// The position of i in meaningOrder is the row where its meaning stands: with meaningOrder [2, 0,
// 1], word 0's meaning is in row 1, "B". An index not in the list gives −1 and an empty letter.
QString MatchingPage::answerFor(int i) const
{
    return letter(int(meaningOrder.indexOf(i)));
}

QList<Pair> pairsOf(const QStringList &pairLines)
{
    QList<Pair> pairs;
    pairs.reserve(pairLines.size());
    for (const QString &line : pairLines) {
        // The star test comes first because splitPair turns a line without a star into a whole
        // English word with an empty meaning.
        if (!line.contains(u'*'))
            continue;
        auto [english, meaning] = PairTable::splitPair(line);
        if (english.isEmpty() || meaning.isEmpty())
            continue;
        pairs.append({std::move(english), std::move(meaning)});
    }
    return pairs;
}

QList<MatchingPage> matchingPages(const QList<Pair> &pairs, int rowsPerPage, RandomSource &random)
{
    // A count below one becomes one, so the loop always moves forward.
    rowsPerPage = std::max(1, rowsPerPage);
    QList<MatchingPage> pages;
    for (qsizetype first = 0; first < pairs.size(); first += rowsPerPage) {
        MatchingPage page;
        page.firstNumber = int(first) + 1;
        page.pairs = pairs.mid(first, rowsPerPage);
        const int n = int(page.pairs.size());
        page.meaningOrder = random.permutation(n);
        // Only a page of two or more pairs can be shuffled; a permutation that leaves every
        // meaning in place is rotated by one, so [0, 1, 2] becomes [1, 2, 0].
        bool inPlace = n >= 2;
        for (int i = 0; i < n && inPlace; ++i)
            inPlace = page.meaningOrder[i] == i;
        if (inPlace)
            std::rotate(page.meaningOrder.begin(), page.meaningOrder.begin() + 1, page.meaningOrder.end());
        pages.append(page);
    }
    return pages;
}

QString letter(int index)
{
    QString out;
    // Letters count without a zero: 25 gives "Z", 26 gives "A" and then i = 0 gives "AA", 27 gives
    // "AB"; a negative index gives an empty string.
    for (int i = index; i >= 0; i = i / 26 - 1)
        out.prepend(QChar(u'A' + i % 26));
    return out;
}

}
