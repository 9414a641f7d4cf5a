// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pairlistdocument.h"
#include "worksheetcontent.h"

#include <QString>

class QPagedPaintDevice;
class QPainter;

// Paper made from a pair list, painted on any paged device: a printer, the
// print preview or a PDF file. Texts on the paper follow the interface
// language; Arabic words are shaped and run right to left.
namespace Worksheet {

enum class Kind {
    MatchingSheet, // the matching pages, then their answer key
    FlashCards,    // English fronts, then Arabic backs, page by page
};

// How many rows of pairs a matching page of this device holds.
int rowsPerPage(const QPagedPaintDevice &device);

// Paints on `device`, which the painter has begun on; `seed` fixes the order
// of the meanings, so the preview and the print show the same sheet.
void paint(QPainter &painter, QPagedPaintDevice &device, const PairList &list, Kind kind, bool english,
           quint64 seed);

// Writes an A4 PDF file.
bool writePdf(const PairList &list, Kind kind, bool english, quint64 seed, const QString &path,
              QString *error = nullptr);

}
