// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>

// The document as plain data: what a file is read into and written from.
struct PairList
{
    static constexpr int noDuration = -1;
    enum HeaderField { Name = 0, Subject = 1, Year = 2 };

    // Name, subject and year, in that order.
    std::array<QString, 3> header;
    // Index of the selected countdown option (0 = 90 s, 1 = 60 s, 2 = 30 s,
    // 3 = none), or noDuration when no option is selected.
    int duration = noDuration;
    QStringList pairs;
    // Set by the reader only: the pairs of the last file read.
    double loadedPairCount = 0;

    bool operator==(const PairList &o) const
    {
        return header == o.header && duration == o.duration && pairs == o.pairs
            && loadedPairCount == o.loadedPairCount;
    }
    bool operator!=(const PairList &o) const { return !(*this == o); }
};

// The open document. The editor's controls show it; it is where the data lives.
class PairListDocument : public QObject
{
    Q_OBJECT
public:
    explicit PairListDocument(QObject *parent = nullptr);

    const PairList &data() const { return m_data; }
    // Replaces everything, announcing each part that changed.
    void setData(const PairList &data);

    QString headerField(int index) const;
    void setHeaderField(int index, const QString &text);
    QString name() const { return m_data.header[PairList::Name]; }
    QString subject() const { return m_data.header[PairList::Subject]; }
    QString year() const { return m_data.header[PairList::Year]; }
    void setName(const QString &text) { setHeaderField(PairList::Name, text); }
    void setSubject(const QString &text) { setHeaderField(PairList::Subject, text); }
    void setYear(const QString &text) { setHeaderField(PairList::Year, text); }

    int duration() const { return m_data.duration; }
    // -1 clears the choice; anything outside -1..3 is ignored.
    void setDuration(int index);

    const QStringList &pairs() const { return m_data.pairs; }
    int pairCount() const { return int(m_data.pairs.size()); }
    void appendPair(const QString &line);
    void removePair(int index);
    void clearPairs();

    double loadedPairCount() const { return m_data.loadedPairCount; }
    void setLoadedPairCount(double count);

Q_SIGNALS:
    void headerFieldChanged(int index, const QString &text);
    void durationChanged(int index);
    // The whole list may have changed (read, emptied).
    void pairsReset();
    void pairAppended(int index);
    void pairRemoved(int index);
    void loadedPairCountChanged(double count);

private:
    PairList m_data;
};
