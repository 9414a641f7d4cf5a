// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pasteparser.h"

#include "pairtable.h"

namespace PasteParser {

bool holdsPairs(const QString &text)
{
    return text.contains(u'\t') || text.contains(u'\n') || text.contains(u'\r') || text.contains(u'*');
}

Result parse(const QString &text)
{
    Result result;
    if (text.contains(u'\t')) {
        // Spreadsheets put cells that hold a line break in quotes, as in a
        // tab-separated file; a row of column titles is left out as there.
        QList<bool> broken;
        const QList<QStringList> rows = PairTable::parseRows(text, u'\t', &broken);
        const PairTable::ReadResult read = PairTable::readRows(rows, broken, QString());
        result.pairs = read.list.pairs;
        result.badLines = read.badRows;
        result.moreColumns = read.moreColumns;
        return result;
    }
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines.replace(u'\r', u'\n');
    const QStringList all = lines.split(u'\n');
    for (const QString &line : all) {
        if (line.trimmed().isEmpty())
            continue;
        const auto [english, meaning] = PairTable::splitPair(line);
        if (!line.contains(u'*') || english.isEmpty() || meaning.isEmpty()) {
            ++result.badLines;
            continue;
        }
        result.pairs.append(PairTable::joinPair(english, meaning));
    }
    return result;
}

}
