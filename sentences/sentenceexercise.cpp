// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sentenceexercise.h"

#include "platform/filesystem.h"
#include "platform/programfolder.h"
#include "platform/random.h"
#include "platform/textfile.h"

SentenceExercise::SentenceExercise(ProgramFolder &programFolder, RandomSource &random)
    : m_programFolder(programFolder)
    , m_random(random)
{
}

bool SentenceExercise::LoadSentenceFile(const QString &name)
{
    return LoadSentenceFile(m_programFolder.path(), name);
}

bool SentenceExercise::LoadSentenceFile(const QString &folder, const QString &name)
{
    m_questionList.clear();
    m_answerList.clear();
    m_longSkipped = 0;
    if (name.isEmpty()) {
        m_loadProblem = Problem::NoFile;
        return false;
    }

    const TextFile::Contents file = TextFile::read(FileNames::join(folder, name), maxFileSize);
    if (file.status != TextFile::Contents::Ok) {
        m_loadProblem = file.status == TextFile::Contents::TooBig ? Problem::TooLarge : Problem::Unreadable;
        return false;
    }
    const QByteArray &bytes = file.bytes;
    // No text file holds a zero byte; a picture or a program does.
    if (bytes.contains('\0')) {
        m_loadProblem = Problem::NotText;
        return false;
    }

    // Blank lines are no lines at all; every other line is a question or the
    // answer of the question before it. An answer of fewer than two words has
    // nothing to put in order, and one of very many cannot be shown: such a
    // pair is left out, and the next line is a question again.
    QString question;
    bool haveQuestion = false;
    // A file written with line feeds alone would otherwise be one long line.
    for (const QString &line : TextFile::lines(bytes, TextFile::LineEnds::LfWithoutCr)) {
        const QStringList words = splitWords(line);
        if (words.isEmpty())
            continue;
        if (!haveQuestion) {
            question = words.join(QLatin1Char(' '));
            haveQuestion = true;
            continue;
        }
        haveQuestion = false;
        if (words.size() < 2)
            continue;
        if (words.size() > maxAnswerWords) {
            ++m_longSkipped;
            continue;
        }
        m_questionList << question;
        m_answerList << words.join(QLatin1Char(' '));
    }
    m_loadProblem = Problem::None;
    return true;
}

QStringList SentenceExercise::splitWords(const QString &answer)
{
    QStringList words;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= answer.size(); ++i) {
        const bool space = i == answer.size() || answer.at(i).isSpace();
        if (space && start >= 0) {
            words << answer.mid(start, i - start);
            start = -1;
        } else if (!space && start < 0) {
            start = i;
        }
    }
    return words;
}

bool SentenceExercise::isEndMark(const QString &word)
{
    return word == QLatin1String(".") || word == QLatin1String("?") || word == QLatin1String("!")
        || word == QStringView(u"\u061F");
}

void SentenceExercise::Scramble()
{
    m_sentenceLine.clear();
    m_acceptingDrops = true;
    m_tiles.clear();
    m_words.clear();
    m_dropped.clear();
    m_markedWrong = false;
    m_order.clear();
    m_question.clear();
    m_targetSentence.clear();

    if (m_answerList.isEmpty()) {
        m_problem = m_loadProblem != Problem::None ? m_loadProblem : Problem::NoPairs;
        m_acceptingDrops = false;
        return;
    }

    const int k = m_random.below(int(m_answerList.size()));
    m_targetSentence = m_answerList.at(k);
    m_question = m_questionList.value(k);
    m_problem = Problem::None;

    m_words = splitWords(m_targetSentence);
    m_order = m_random.permutation(int(m_words.size()));
    for (int index : std::as_const(m_order))
        m_tiles.append({m_words.at(index), true});
}

SentenceExercise::DropResult SentenceExercise::DropWord(int tile)
{
    if (!m_acceptingDrops || tile < 0 || tile >= m_tiles.size())
        return DropResult::None;
    Tile &t = m_tiles[tile];
    if (!t.shown)
        return DropResult::None;

    const qsizetype place = m_dropped.size();
    m_dropped << t.word;
    m_sentenceLine += t.word + QLatin1Char(' ');
    t.shown = false;
    if (m_dropped == m_words) {
        m_acceptingDrops = false;
        ++m_rightCount;
        return DropResult::Right;
    }
    // The right word in its place is never wrong, an end mark in the middle
    // of a dialogue included. A misplaced end mark finishes the sentence, and
    // so does a full line that is not the answer.
    const bool inPlace = place < m_words.size() && m_words.at(place) == t.word;
    if (!m_markedWrong && ((!inPlace && isEndMark(t.word)) || m_dropped.size() == m_words.size())) {
        m_markedWrong = true;
        ++m_wrongCount;
        return DropResult::Wrong;
    }
    return DropResult::None;
}

void SentenceExercise::Restart()
{
    m_sentenceLine.clear();
    m_dropped.clear();
    m_markedWrong = false;
    for (Tile &t : m_tiles)
        t.shown = true;
}

void SentenceExercise::ClearSentence()
{
    m_sentenceLine.clear();
    m_dropped.clear();
    m_markedWrong = false;
}
