// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "match/pairsource.h"

class PairListDocument;
class PairListEditor;

// The open document as the match game reads it.
class DocumentPairs : public PairSource
{
public:
    DocumentPairs(PairListDocument &document, PairListEditor &editor);
    QStringList pairLines() const override;
    double loadedPairCount() const override;
    int durationChoice() const override;
    QString subject() const override;
    // The editor's list follows the look-up of a try.
    void selectPairLine(int index) override;

private:
    PairListDocument &m_document;
    PairListEditor &m_editor;
};
