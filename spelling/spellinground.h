// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class SpellingList;
class RandomSource;

// One round of the spelling exercise: a word is drawn from the practice list,
// its letters are dealt in a random order onto tiles, and the learner builds
// the answer tile by tile.
class SpellingRound : public QObject
{
    Q_OBJECT
public:
    static constexpr int tileCount = 18;

    enum class State { NoRound, Running, Won, Lost };
    Q_ENUM(State)

    struct Tile
    {
        QString letter; // one character, which may be a space
        bool shown = false;
        bool enabled = true;
    };

    SpellingRound(const SpellingList &list, RandomSource &random, QObject *parent = nullptr);

    // Tiles are numbered 1 to 18.
    Tile tile(int k) const;
    State state() const { return m_state; }
    QString currentWord() const { return m_currentWord; }
    QString target() const { return m_target; }
    QString clue() const { return m_clue; }
    QStringList scrambledLetters() const { return m_scrambled; }
    QList<int> usedPositions() const { return m_usedPositions; }
    QString answer() const { return m_answer; }
    QList<int> placedTiles() const { return m_placed; }
    int hintCount() const { return m_hintCount; }
    QString hint() const { return m_hint; }
    bool isHintShown() const { return m_hintShown; }
    bool isFirstUndo() const { return m_firstUndo; }
    bool isHintEnabled() const { return m_hintEnabled; }
    bool isUndoEnabled() const { return m_undoEnabled; }

    void DealWord();
    void PlaceTile(int k);
    void UndoTile();
    void ShowHint();
    void HideHint();

    // The letters of a text, a character outside the BMP kept whole.
    static QStringList letters(const QString &text);
    // Leading and trailing spaces removed; other white space is kept.
    static QString trimSpaces(const QString &text);

Q_SIGNALS:
    void changed();

private:
    void setAnswer(const QString &answer);
    void CheckAnswer();
    void WordRight();
    void WordWrong();

    const SpellingList &m_list;
    RandomSource &m_random;
    Tile m_tiles[tileCount + 1]; // element 0 unused
    State m_state = State::NoRound;
    QString m_currentWord;
    QString m_target;
    QString m_clue;
    QStringList m_scrambled;
    QList<int> m_usedPositions;
    QString m_answer;
    QList<int> m_placed;
    int m_hintCount = 0;
    QString m_hint;
    bool m_hintShown = false;
    bool m_firstUndo = false;
    bool m_hintEnabled = true;
    bool m_undoEnabled = true;
};
