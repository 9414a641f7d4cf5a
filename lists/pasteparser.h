// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// Text pasted into the editor as pair lines: two columns copied from a
// spreadsheet or a table of a document (tab-separated lines), or one column
// of "word * meaning" lines.
namespace PasteParser {

struct Result
{
    QStringList pairs;  // pair lines as the editor writes them, in order
    int badLines = 0;   // lines that gave no pair
    bool moreColumns = false;
};

// Whether the text is more than a word for one entry box: it holds a tab, a
// line break or a star.
bool holdsPairs(const QString &text);

Result parse(const QString &text);

}
