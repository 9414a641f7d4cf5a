// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pairlistdocument.h"

PairListDocument::PairListDocument(QObject *parent)
    : QObject(parent)
{
    // Every header field starts as "-" rather than empty; the editor's unsaved-work check treats
    // "-" like an empty field.
    m_data.header.fill(QStringLiteral("-"));
}

void PairListDocument::setData(const PairList &data)
{
    // Each part goes through its own setter or comparison, so only parts that differ emit a
    // signal; a changed pair list is announced once as a reset, not pair by pair.
    for (int i = 0; i < 3; ++i)
        setHeaderField(i, data.header[i]);
    setDuration(data.duration);
    if (m_data.pairs != data.pairs) {
        m_data.pairs = data.pairs;
        Q_EMIT pairsReset();
    }
    setLoadedPairCount(data.loadedPairCount);
}

QString PairListDocument::headerField(int index) const
{
    return index >= 0 && index < 3 ? m_data.header[index] : QString();
}

void PairListDocument::setHeaderField(int index, const QString &text)
{
    if (index < 0 || index >= 3 || m_data.header[index] == text)
        return;
    m_data.header[index] = text;
    Q_EMIT headerFieldChanged(index, text);
}

void PairListDocument::setDuration(int index)
{
    // For example 4, -2 or the current value leave the document and its signals untouched.
    if (index < PairList::noDuration || index > 3 || index == m_data.duration)
        return;
    m_data.duration = index;
    Q_EMIT durationChanged(index);
}

void PairListDocument::appendPair(const QString &line)
{
    m_data.pairs.append(line);
    Q_EMIT pairAppended(int(m_data.pairs.size()) - 1);
}

void PairListDocument::removePair(int index)
{
    if (index < 0 || index >= m_data.pairs.size())
        return;
    m_data.pairs.removeAt(index);
    Q_EMIT pairRemoved(index);
}

void PairListDocument::clearPairs()
{
    // Clearing an empty list emits nothing, so it does not mark the editor's list as modified.
    if (m_data.pairs.isEmpty())
        return;
    m_data.pairs.clear();
    Q_EMIT pairsReset();
}

void PairListDocument::setLoadedPairCount(double count)
{
    if (count == m_data.loadedPairCount)
        return;
    m_data.loadedPairCount = count;
    Q_EMIT loadedPairCountChanged(count);
}
