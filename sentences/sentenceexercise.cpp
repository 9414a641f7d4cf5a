#include "sentenceexercise.h"

#include "platform/filesystem.h"
#include "platform/programfolder.h"
#include "platform/random.h"
#include "platform/textlines.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>


SentenceExercise::SentenceExercise(ProgramFolder &programFolder, RandomSource &random)
    : m_programFolder(programFolder)
    , m_random(random)
{
}

QStringList SentenceExercise::decodeLines(const QByteArray &bytes)
{
    static const QByteArray bom("\xEF\xBB\xBF");
    bool utf8 = bytes.startsWith(bom);
    QByteArray body = utf8 ? bytes.mid(bom.size()) : bytes;
    if (!utf8) {
        bool high = false;
        for (char c : body)
            high = high || static_cast<unsigned char>(c) >= 0x80;
        if (high) {
            QStringDecoder decoder(QStringDecoder::Utf8);
            (void)QString(decoder.decode(body));
            utf8 = !decoder.hasError();
        }
    }

    // A file written with line feeds alone would otherwise be one long line.
    QList<QByteArray> raw;
    if (!body.contains('\r') && body.contains('\n')) {
        raw = body.split('\n');
        if (body.endsWith('\n'))
            raw.removeLast();
    } else {
        raw = TextLines::split(body);
    }

    QStringList lines;
    lines.reserve(raw.size());
    for (const QByteArray &line : std::as_const(raw))
        lines << (utf8 ? QString::fromUtf8(line) : Cp1256::decode(line));
    return lines;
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

    QFile file(FileNames::join(folder, name));
    // Only a plain file: a pipe would never end.
    const QFileInfo info(file);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        m_loadProblem = Problem::Unreadable;
        return false;
    }
    if (info.size() > maxFileSize) {
        m_loadProblem = Problem::TooLarge;
        return false;
    }
    const QByteArray bytes = file.read(maxFileSize + 1);
    const bool failed = file.error() != QFileDevice::NoError;
    file.close();
    if (failed) {
        m_loadProblem = Problem::Unreadable;
        return false;
    }
    if (bytes.size() > maxFileSize) {
        m_loadProblem = Problem::TooLarge;
        return false;
    }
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
    for (const QString &line : decodeLines(bytes)) {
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

QList<int> SentenceExercise::drawOrder(int n)
{
    QList<int> order;
    QList<bool> drawn(n, false);
    order.reserve(n);
    int rejected = 0;
    while (order.size() < n) {
        int r = m_random.below(n);
        if (drawn.at(r)) {
            // A broken generator must not hang the window: after far more
            // repeats than a uniform one ever gives, take the first free slot.
            if (++rejected < 64 * n)
                continue;
            r = int(drawn.indexOf(false));
        }
        rejected = 0;
        drawn[r] = true;
        order << r;
    }
    return order;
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
    m_order = drawOrder(int(m_words.size()));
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
