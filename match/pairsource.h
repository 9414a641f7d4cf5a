// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// What the match game reads of the open pair list.
class PairSource
{
public:
    virtual ~PairSource() = default;
    // The items of the list, each "left * right"; split at the last '*'.
    virtual QStringList pairLines() const = 0;
    // Pairs counted by the file reader when the list was loaded.
    virtual double loadedPairCount() const = 0;
    // -1 when no duration is chosen; 0 = 90 s, 1 = 60 s, 2 = 30 s, 3 = none.
    virtual int durationChoice() const = 0;
    // The list's subject header field.
    virtual QString subject() const = 0;
    // The look-up of a try leaves the list selected on the last item compared.
    virtual void selectPairLine(int /*index*/) {}
};

// A pair list held in plain fields; enough for tests and for callers that
// copy the document in.
class SimplePairSource : public PairSource
{
public:
    QStringList pairLines() const override { return lines; }
    double loadedPairCount() const override { return count; }
    int durationChoice() const override { return duration; }
    QString subject() const override { return subjectField; }
    void selectPairLine(int index) override { selected = index; }

    QStringList lines;
    double count = 0;
    int duration = -1;
    QString subjectField;
    int selected = -1;
};
