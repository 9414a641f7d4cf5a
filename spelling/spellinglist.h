// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QStringList>

class SpellingRound;

// The words of the spelling exercise, read from a pair-list file, and the
// practice list that the rounds draw from. Practice entry i has its meaning
// at loaded meaning i.
class SpellingList : public QObject
{
    Q_OBJECT
public:
    // One tile per letter: longer words are left out when a file is read.
    static constexpr int maxWordLength = 18;
    // What two lines of the clue hold at a size a pupil reads from a seat;
    // a longer meaning is cut at a word's end.
    static constexpr int maxClueLength = 80;
    // Lists are read whole; a file larger than any list is refused.
    static constexpr qint64 maxFileSize = 64 * 1024 * 1024;

    // Why the last read gave no word.
    enum class Problem { None, Unreadable, NotText, NoPairs, AllTooLong };

    explicit SpellingList(QObject *parent = nullptr);

    QStringList loadedWords() const { return m_words; }
    QStringList loadedMeanings() const { return m_meanings; }
    QStringList practiceList() const { return m_practice; }
    bool isPanelShown() const { return m_panelShown; }
    Problem problem() const { return m_problem; }
    // Of the last read: words left out for their length, meanings cut short.
    int longWordsSkipped() const { return m_longWords; }
    int cluesCut() const { return m_cutClues; }

    // Replaces the loaded words and meanings by the pairs of the file.
    // Fails silently: a missing file loads nothing.
    void ReadSpellingFile(const QString &folder, const QString &fileName);
    // With words loaded: puts them to use, hides the panel and deals a word.
    // Returns false, changing nothing, when nothing is loaded.
    bool UseLoadedList(SpellingRound &round);
    // Hides the panel and puts the loaded words to use; deals nothing.
    void CloseListPanel();
    void ShowListPanel();

    // The word and meaning pairs of a file's bytes, read the way the spelling
    // window reads them. Public for the tests and the benchmarks.
    struct Pairs
    {
        QStringList words, meanings;
        int longWords = 0;
        int cutClues = 0;
        bool notText = false;
    };
    static Pairs readPairs(const QByteArray &bytes);

Q_SIGNALS:
    void changed();

private:
    QStringList m_words;
    QStringList m_meanings;
    QStringList m_practice;
    bool m_panelShown = true;
    Problem m_problem = Problem::None;
    int m_longWords = 0;
    int m_cutClues = 0;
};
