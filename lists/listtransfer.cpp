// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "listtransfer.h"

#include "editorhost.h"
#include "pairlisteditor.h"
#include "pairtable.h"
#include "pasteparser.h"
#include "worksheetcontent.h"

#include "platform/interfacelanguage.h"
#include "platform/messageboxes.h"
#include "platform/random.h"
#include "platform/texts.h"

// Keeps references to the editor, the host and the interface language, so all three must outlive
// this object; the services struct is stored as its own member.
ListTransfer::ListTransfer(PairListEditor &editor, EditorHost &host, const Services &services,
                           InterfaceLanguage &language, QObject *parent)
    : QObject(parent)
    , m_editor(editor)
    , m_host(host)
    , m_services(services)
    , m_language(language)
{
}

QString ListTransfer::badLinesText(int lines, bool english)
{
    // Exactly one unreadable line takes the singular text; any other count, such as 3, fills the
    // plural text's argument.
    return lines == 1 ? Texts::OneBadLine.in(english) : Texts::BadLines.in(english).arg(lines);
}

QString ListTransfer::moreColumnsText(bool english)
{
    return Texts::TwoColumnsUsed.in(english);
}

bool ListTransfer::isEnglish() const
{
    return m_language.isEnglish();
}

void ListTransfer::tell(const QString &text)
{
    m_services.messages->show(text, QString::fromUtf16(Texts::FilesTitle), MessageBoxes::OkOnly);
}

int ListTransfer::paste(const QString &text)
{
    const PasteParser::Result result = PasteParser::parse(text);
    PairListDocument &document = m_editor.document();
    // Each pair goes through appendPair on its own, so the document emits one pairAppended per
    // pair and each of them marks the editor's list modified.
    for (const QString &line : result.pairs)
        document.appendPair(line);
    QStringList notes;
    if (result.badLines > 0)
        notes << badLinesText(result.badLines, m_language.isEnglish());
    if (result.moreColumns)
        notes << moreColumnsText(m_language.isEnglish());
    // Both notes, when present, share one message box, one note per line; the returned count is of
    // pairs added only.
    if (!notes.isEmpty())
        tell(notes.join(u'\n'));
    return int(result.pairs.size());
}

void ListTransfer::exportRequest()
{
    // Switching save mode on runs the editor's save request only if the mode was off. That request
    // switches the mode back off when the header or the pair count fails its check. Reading the
    // mode afterwards tells whether the browser is open, and this call replaces its proposed name
    // with the subject plus ".csv".
    m_editor.setSaveMode(true);
    // The save request has checked the document and shown the browser.
    if (m_editor.saveMode())
        m_host.showBrowserForSaving(m_editor.document().subject() + QStringLiteral(".csv"));
}

bool ListTransfer::worksheetRequest()
{
    if (WorksheetContent::pairsOf(m_editor.document().pairs()).isEmpty()) {
        tell(Texts::NothingToPrint.in(m_language.isEnglish()));
        return false;
    }
    // The added one keeps the seed from being zero: a draw of 0 gives seed 1.
    m_seed = quint64(m_services.random->uniform() * 9007199254740992.0) + 1;
    return true;
}

bool ListTransfer::readTable(const QString &path, bool append, PairList &list, bool english, QString *notice)
{
    PairTable::ReadResult result;
    if (!PairTable::read(path, result))
        return false;
    QStringList notes;
    if (result.badRows > 0)
        notes << badLinesText(result.badRows, english);
    if (result.moreColumns)
        notes << moreColumnsText(english);
    // The notes are handed back before the empty check, so a file that gave rows but no pair still
    // explains itself.
    if (notice)
        *notice = notes.join(u'\n');
    // A file that gave no pair at all is not a list: the open one stays.
    if (result.list.pairs.isEmpty())
        return false;
    // Working on a copy means `list` changes only on success; appending 3 read pairs to 5 gives 8
    // pairs and a loaded count of 3.
    PairList next = list;
    next.header = result.list.header;
    next.duration = result.list.duration;
    if (!append)
        next.pairs.clear();
    next.pairs += result.list.pairs;
    next.loadedPairCount = double(result.list.pairs.size());
    list = std::move(next);
    return true;
}
