#include "sentenceexercise.h"

#include "platform/filesystem.h"
#include "platform/programfolder.h"
#include "platform/random.h"
#include "platform/textlines.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace {
const QString fullStop = QStringLiteral(".");
const QString questionMark = QStringLiteral("?");
const QString starWord = QStringLiteral("*");
constexpr qint64 maxFileSize = 16 * 1024 * 1024;
}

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
    m_questionList.clear();
    m_answerList.clear();
    if (name.isEmpty()) {
        m_loadProblem = Problem::NoFile;
        return false;
    }

    QFile file(FileNames::join(m_programFolder.path(), name));
    // Only a plain file of a sensible size: a pipe would never end, and a huge
    // file is no sentence list.
    const QFileInfo info(file);
    if (!info.isFile() || info.size() > maxFileSize || !file.open(QIODevice::ReadOnly)) {
        m_loadProblem = Problem::Unreadable;
        return false;
    }
    const QByteArray bytes = file.readAll();
    const bool failed = file.error() != QFileDevice::NoError;
    file.close();
    if (failed) {
        m_loadProblem = Problem::Unreadable;
        return false;
    }

    const QStringList lines = decodeLines(bytes);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // A line without a space is dropped but still counts, so line i + 1
        // decides between questions (odd) and answers (even).
        if (!lines.at(i).contains(QLatin1Char(' ')))
            continue;
        (i % 2 == 0 ? m_questionList : m_answerList) << lines.at(i);
    }
    m_loadProblem = Problem::None;
    return true;
}

QStringList SentenceExercise::splitWords(const QString &answer)
{
    QStringList words = answer.split(QLatin1Char(' '));
    // The piece after the last space is a word only when the line does not
    // end with a space.
    if (words.last().isEmpty())
        words.removeLast();
    return words;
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
    m_order.clear();
    m_question.clear();
    m_targetSentence.clear();
    m_completeSentence.clear();

    if (m_answerList.isEmpty()) {
        m_problem = m_loadProblem != Problem::None ? m_loadProblem : Problem::NoPairs;
        m_acceptingDrops = false;
        return;
    }

    const int k = m_random.below(int(m_answerList.size()));
    m_targetSentence = m_answerList.at(k);
    m_problem = Problem::None;
    if (k < m_questionList.size())
        m_question = m_questionList.at(k);
    else
        m_problem = Problem::NoQuestion;

    m_words = splitWords(m_targetSentence);
    m_completeSentence = m_targetSentence.endsWith(QLatin1Char(' '))
        ? m_targetSentence : m_targetSentence + QLatin1Char(' ');
    m_order = drawOrder(int(m_words.size()));
    for (int index : std::as_const(m_order))
        m_tiles.append({m_words.at(index), true});
}

SentenceExercise::DropResult SentenceExercise::DropWord(int tile)
{
    if (!m_acceptingDrops || tile < 0 || tile >= m_tiles.size())
        return DropResult::None;
    Tile &t = m_tiles[tile];
    if (!t.shown || t.word == starWord)
        return DropResult::None;

    m_sentenceLine += t.word + QLatin1Char(' ');
    t.shown = false;
    if (m_sentenceLine == m_completeSentence) {
        m_acceptingDrops = false;
        ++m_rightCount;
        return DropResult::Right;
    }
    if (t.word == fullStop || t.word == questionMark) {
        ++m_wrongCount;
        return DropResult::Wrong;
    }
    return DropResult::None;
}

void SentenceExercise::Restart()
{
    m_sentenceLine.clear();
    for (Tile &t : m_tiles)
        t.shown = true;
}

void SentenceExercise::ClearSentence()
{
    m_sentenceLine.clear();
}
