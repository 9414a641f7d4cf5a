// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class ProgramFolder;
class RandomSource;

// The sentence-order exercise: a question, the words of its answer dealt in
// random order, and the line the learner builds by dropping them one by one.
class SentenceExercise
{
public:
    enum class DropResult { None, Right, Wrong };
    // Why no question is open, if none is.
    enum class Problem { None, NoFile, Unreadable, TooLarge, NotText, NoPairs };

    // More words than the tray shows readably: such an answer is skipped.
    static constexpr int maxAnswerWords = 24;
    // A classroom's sentence file is a few kilobytes; a larger one is refused
    // before anything of it is dealt.
    static constexpr qint64 maxFileSize = 256 * 1024;

    struct Tile
    {
        QString word;
        bool shown = true;
    };

    SentenceExercise(ProgramFolder &programFolder, RandomSource &random);

    // Reads a sentence file of the program's folder, or of the given folder,
    // into the question and answer lists. False, with both lists empty, when
    // there is no name or the file cannot be read or is refused.
    bool LoadSentenceFile(const QString &name);
    bool LoadSentenceFile(const QString &folder, const QString &name);
    // Starts a new question with a fresh random order.
    void Scramble();
    DropResult DropWord(int tile);
    void Restart();
    void ClearSentence();

    const QStringList &questionList() const { return m_questionList; }
    const QStringList &answerList() const { return m_answerList; }
    QString question() const { return m_question; }
    QString targetSentence() const { return m_targetSentence; }
    const QStringList &words() const { return m_words; }
    const QList<Tile> &tiles() const { return m_tiles; }
    const QList<int> &order() const { return m_order; }
    QString sentenceLine() const { return m_sentenceLine; }
    bool acceptingDrops() const { return m_acceptingDrops; }
    int rightCount() const { return m_rightCount; }
    int wrongCount() const { return m_wrongCount; }
    Problem problem() const { return m_problem; }
    // The problem of the last load, None after a good one.
    Problem loadProblem() const { return m_loadProblem; }
    // Pairs of the last load left out for too many words in their answer.
    int longAnswersSkipped() const { return m_longSkipped; }

    // The words of a line: runs of spaces count as one, and spaces at either
    // end are no words.
    static QStringList splitWords(const QString &answer);
    // ".", "?", "!" and the Arabic question mark finish a sentence.
    static bool isEndMark(const QString &word);

private:
    ProgramFolder &m_programFolder;
    RandomSource &m_random;

    QStringList m_questionList;
    QStringList m_answerList;
    Problem m_loadProblem = Problem::NoFile;
    int m_longSkipped = 0;

    QString m_question;
    QString m_targetSentence;
    QStringList m_words;
    // The words dropped onto the line so far, in order.
    QStringList m_dropped;
    // Marked wrong once already: further drops count nothing.
    bool m_markedWrong = false;
    QList<Tile> m_tiles;
    QList<int> m_order;
    QString m_sentenceLine;
    bool m_acceptingDrops = false;
    int m_rightCount = 0;
    int m_wrongCount = 0;
    Problem m_problem = Problem::NoFile;
};
