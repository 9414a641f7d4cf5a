// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pairlistdocument.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Pair lists as spreadsheet tables (".csv", ".tsv"): one pair per row, the
// English word in the first column and its meaning in the second.
//
// The writer puts the document's header fields in four labelled rows above a
// row of column titles, so that a list sent to a spreadsheet and back comes
// home unchanged:
//     Name,Fruit words
//     Subject,English
//     Year,2014
//     Duration,60
//     English,Arabic
//     apple,تفاحة
// The reader takes any table a spreadsheet program writes; those rows are
// only used when all four labels stand in that order at the top.
namespace PairTable {

struct ReadResult
{
    // Header fields from the labelled rows, or "-", the file's base name and
    // "-" with the 90-second countdown when the table has none.
    PairList list;
    // Rows that could not be read as a pair and were skipped.
    int badRows = 0;
    // Some row had words in a third column or further; only the first two count.
    bool moreColumns = false;
    bool headerRow = false;
    QChar separator;
    QString encoding;
};

// Text of the bytes: UTF-8 or UTF-16 by their byte-order mark, UTF-8 when the
// bytes are valid UTF-8, Windows-1256 otherwise.
QString decodeBytes(const QByteArray &bytes, QString *encoding = nullptr);

// The separator most rows use: tab, semicolon or comma, looked for outside
// quotes. `preferred` wins a tie.
QChar detectSeparator(QStringView text, QChar preferred = u',');

// The rows of `text`, quoted fields with doubled quotes and line breaks
// allowed. `broken` (same length) marks rows with an unclosed quote or text
// after a closing quote.
QList<QStringList> parseRows(QStringView text, QChar separator, QList<bool> *broken = nullptr);

// Reads the rows as pairs, skipping a title row and counting bad rows.
// `subject` is the subject field when the table carries no header fields.
ReadResult readRows(const QList<QStringList> &rows, const QList<bool> &broken, const QString &subject);

ReadResult decode(const QByteArray &bytes, const QString &subject, QChar preferredSeparator = u',');
bool read(const QString &path, ReadResult &result, QString *error = nullptr);

// The table in UTF-8 with a byte-order mark and CR LF line ends; fields that
// hold the separator, a quote, a line break or outer spaces are quoted.
QByteArray encode(const PairList &list, QChar separator = u',');
bool write(const PairList &list, const QString &path, QString *error = nullptr);

// The two words of a pair line, split at its last star, outer spaces removed;
// a line without a star gives the whole line and an empty meaning.
std::pair<QString, QString> splitPair(const QString &line);
// The pair line the editor makes of two words.
QString joinPair(const QString &english, const QString &meaning);

// ",": ".csv"; "\t": ".tsv"; a null QChar for any other name.
QChar separatorForPath(const QString &path);
bool isTablePath(const QString &path);

}
