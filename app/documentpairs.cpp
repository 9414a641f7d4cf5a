// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "documentpairs.h"

#include "lists/pairlistdocument.h"
#include "lists/pairlisteditor.h"

// Holds references only, so the document and the editor must outlive this object.
DocumentPairs::DocumentPairs(PairListDocument &document, PairListEditor &editor)
    : m_document(document)
    , m_editor(editor)
{
}

QStringList DocumentPairs::pairLines() const
{
    // Each getter passes the document's value through unchanged; only selectPairLine reaches the
    // editor.
    return m_document.pairs();
}

double DocumentPairs::loadedPairCount() const
{
    return m_document.loadedPairCount();
}

int DocumentPairs::durationChoice() const
{
    return m_document.duration();
}

QString DocumentPairs::subject() const
{
    return m_document.subject();
}

void DocumentPairs::selectPairLine(int index)
{
    m_editor.setSelectedIndex(index);
}
