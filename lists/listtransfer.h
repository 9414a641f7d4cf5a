// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pairlistdocument.h"

#include "platform/services.h"

#include <QObject>
#include <QString>

class EditorHost;
class InterfaceLanguage;
class PairListEditor;

// Lists that come into the editor from elsewhere and go out to other
// programs and to paper: pasted columns, spreadsheet tables, worksheets.
class ListTransfer : public QObject
{
    Q_OBJECT
public:
    ListTransfer(PairListEditor &editor, EditorHost &host, const Services &services, InterfaceLanguage &language,
                 QObject *parent = nullptr);

    // Pasted text that holds pairs adds one pair per line at the end of the
    // list; lines that give no pair are counted in a message. The number of
    // pairs added.
    int paste(const QString &text);

    // Saving as a spreadsheet table: the save request, with the browser's
    // file-name entry proposing the subject with ".csv".
    void exportRequest();

    // Whether there is anything to put on paper; answers with a message when
    // there is not. Each worksheet shuffles its meanings anew.
    bool worksheetRequest();
    quint64 worksheetSeed() const { return m_seed; }
    bool isEnglish() const;

    // Reads a ".csv" or ".tsv" file into `list` as the load routine reads a
    // pair-list file: header fields and duration replaced, pairs replaced or,
    // with `append`, added. Rows that were skipped, and columns beyond the
    // second, are told in `notice`. Nothing is changed when the file cannot be
    // read or holds no pair; `notice` then says why, if it can.
    static bool readTable(const QString &path, bool append, PairList &list, bool english, QString *notice);

    // "3 lines could not be read", in the interface language.
    static QString badLinesText(int lines, bool english);
    static QString moreColumnsText(bool english);

private:
    void tell(const QString &text);

    PairListEditor &m_editor;
    EditorHost &m_host;
    Services m_services;
    InterfaceLanguage &m_language;
    quint64 m_seed = 1;
};
