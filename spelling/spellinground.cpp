// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spellinground.h"

#include "spellinglist.h"

#include "platform/random.h"

#include <algorithm>

// Keeps references, not copies, to the list and the random source, so both must outlive the round;
// a new round starts in NoRound with every tile hidden.
SpellingRound::SpellingRound(const SpellingList &list, RandomSource &random, QObject *parent)
    : QObject(parent)
    , m_list(list)
    , m_random(random)
{
}

SpellingRound::Tile SpellingRound::tile(int k) const
{
    // Any index outside 1 to tileCount, 0 included, gives a default tile: empty letter, not shown,
    // enabled.
    return (k >= 1 && k <= tileCount) ? m_tiles[k] : Tile();
}

// Walks the UTF-16 units: a high surrogate directly followed by a low one becomes one two-unit
// entry, while any other unit, an unpaired surrogate included, becomes an entry of its own; a
// character outside the BMP followed by "a" gives two entries from three units.
QStringList SpellingRound::letters(const QString &text)
{
    QStringList out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out << text.mid(i, 2);
            ++i;
        } else {
            out << QString(text.at(i));
        }
    }
    return out;
}

// Only U+0020 counts, unlike QString::trimmed, so a tab at either end stays; " ab " gives "ab" and
// a text of spaces alone gives an empty string.
QString SpellingRound::trimSpaces(const QString &text)
{
    qsizetype begin = 0, end = text.size();
    while (begin < end && text.at(begin) == QLatin1Char(' '))
        ++begin;
    while (end > begin && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(begin, end - begin);
}

// With no words loaded nothing changes. An empty practice list still resets hint and undo and
// emits changed, but leaves the tiles, the answer and the state as they were.
void SpellingRound::DealWord()
{
    if (m_list.loadedWords().isEmpty())
        return;
    m_firstUndo = true;
    m_hintShown = false;
    m_hintCount = 0;
    m_hintEnabled = true;
    m_undoEnabled = true;

    const QStringList practice = m_list.practiceList();
    if (practice.isEmpty()) {
        Q_EMIT changed();
        return;
    }

    // Every tile is hidden first, so tiles past a shorter new word do not keep showing letters of
    // the previous word.
    for (int k = 1; k <= tileCount; ++k) {
        m_tiles[k].shown = false;
        m_tiles[k].enabled = true;
    }
    m_answer.clear();
    m_scrambled.clear();
    m_usedPositions.clear();
    m_placed.clear();

    // One index picks both the word and its clue, which relies on practice entry i pairing with
    // loaded meaning i; value() gives an empty clue when there is no meaning at that index.
    const int index = m_random.below(int(practice.size()));
    m_currentWord = practice.at(index);
    m_clue = trimSpaces(m_list.loadedMeanings().value(index));
    m_target = trimSpaces(m_currentWord);

    // Each letter takes a position of the target in random order.
    const QStringList targetLetters = letters(m_target);
    // Only 18 tiles exist, so letters past the eighteenth are not dealt. Each p is a 0-based index
    // into the target's letters and is kept 1-based in m_usedPositions.
    const int length = std::min(int(targetLetters.size()), int(tileCount));
    for (int p : m_random.permutation(length)) {
        m_scrambled << targetLetters.at(p);
        m_usedPositions << p + 1;
    }
    // Tile k shows the k-th scrambled letter, so tiles 1 to length are shown and the rest stay
    // hidden.
    for (int k = 1; k <= length; ++k) {
        m_tiles[k].letter = m_scrambled.at(k - 1);
        m_tiles[k].shown = true;
    }
    m_state = State::Running;
    Q_EMIT changed();
}

void SpellingRound::PlaceTile(int k)
{
    // A hidden, already placed or out-of-range tile is ignored, so one tile cannot add its letter
    // twice.
    if (k < 1 || k > tileCount || !m_tiles[k].shown || !m_tiles[k].enabled)
        return;
    m_hintShown = false;
    setAnswer(m_answer + m_tiles[k].letter);
    m_tiles[k].enabled = false;
    m_placed << k;
    Q_EMIT changed();
}

void SpellingRound::UndoTile()
{
    // Refused after a win or a full wrong answer, which turn undo off, and when nothing is placed;
    // tiles come back in the reverse order of placing.
    if (!m_undoEnabled || m_placed.isEmpty())
        return;
    // The first take-back of a word marks it as a mistake; nothing keeps
    // that list yet.
    m_firstUndo = false;
    const int k = m_placed.takeLast();
    m_tiles[k].enabled = true;
    // As many UTF-16 units are removed as the tile's letter holds, so a two-unit letter goes
    // whole; a shrinking answer is never checked.
    setAnswer(m_answer.left(m_answer.size() - m_tiles[k].letter.size()));
    Q_EMIT changed();
}

// Each call reveals one more letter from the word's start: for "grape" three calls show "g", "gr",
// then "gra".
void SpellingRound::ShowHint()
{
    if (!m_hintEnabled)
        return;
    const QStringList wordLetters = letters(m_currentWord);
    // Past the word's length the hint cannot grow; neither does the count.
    if (m_hintCount < wordLetters.size())
        ++m_hintCount;
    m_hint = wordLetters.mid(0, m_hintCount).join(QString());
    m_hintShown = true;
    Q_EMIT changed();
}

void SpellingRound::HideHint()
{
    if (!m_hintShown)
        return;
    m_hintShown = false;
    Q_EMIT changed();
}

void SpellingRound::setAnswer(const QString &answer)
{
    if (answer == m_answer)
        return;
    const bool longer = answer.size() > m_answer.size();
    m_answer = answer;
    // Only a growing answer can end a round.
    if (longer)
        CheckAnswer();
}

// A match wins; an answer with as many letters as the target that still differs loses and locks
// undo; a shorter answer leaves the round running. For target "pear", "prae" has four letters and
// loses.
void SpellingRound::CheckAnswer()
{
    if (m_answer == m_target) {
        WordRight();
    } else if (letters(m_answer).size() == letters(m_target).size()) {
        m_undoEnabled = false;
        WordWrong();
    }
}

void SpellingRound::WordRight()
{
    m_hintEnabled = false;
    m_undoEnabled = false;
    m_state = State::Won;
}

// Unlike a win, a loss leaves the hint enabled; undo was already turned off in CheckAnswer.
void SpellingRound::WordWrong()
{
    m_state = State::Lost;
}
