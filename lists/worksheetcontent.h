// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class RandomSource;

// What a matching sheet asks: the English words numbered in one column, their
// meanings shuffled and lettered in the other. A long list is cut into pages
// that are each matched on their own.
namespace WorksheetContent {

struct Pair
{
    QString english;
    QString meaning;
};

struct MatchingPage
{
    int firstNumber = 1;      // number of the first English word on the page
    QList<Pair> pairs;        // in list order: the English column
    QList<int> meaningOrder;  // pairs' indexes in the order of the meaning column
    // The letter of the meaning of the page's i-th English word.
    QString answerFor(int i) const;
};

// The pairs of the pair lines; a line without a star, or with nothing on
// either side of it, asks nothing and is left out.
QList<Pair> pairsOf(const QStringList &pairLines);

// Pages of at most `rowsPerPage` pairs; a page of two or more pairs never
// leaves every meaning beside its own word.
QList<MatchingPage> matchingPages(const QList<Pair> &pairs, int rowsPerPage, RandomSource &random);

// A, B, ... Z, AA, AB, ...
QString letter(int index);

}
