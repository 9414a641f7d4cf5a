// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spellinglist.h"

#include "spellinground.h"

#include "platform/filesystem.h"
#include "platform/textfile.h"

namespace {

// A meaning longer than a clue may hold keeps its beginning up to the last
// space that fits, and an ellipsis shows that it goes on.
QString cutClue(const QString &meaning, bool *cut)
{
    // Spaces around it are trimmed when the word is dealt; they do not count.
    const QString trimmed = SpellingRound::trimSpaces(meaning);
    *cut = trimmed.size() > SpellingList::maxClueLength;
    if (!*cut)
        return meaning;
    QString kept = trimmed.left(SpellingList::maxClueLength - 1);
    const qsizetype space = kept.lastIndexOf(QLatin1Char(' '));
    if (space > SpellingList::maxClueLength / 2)
        kept.truncate(space);
    // Half of a surrogate pair would show as a box.
    if (!kept.isEmpty() && kept.back().isHighSurrogate())
        kept.chop(1);
    return SpellingRound::trimSpaces(kept) + QChar(0x2026);
}

bool isDurationLine(const QString &line)
{
    bool ok = false;
    const int value = line.trimmed().toInt(&ok);
    return ok && value >= 0 && value <= 3;
}

}

SpellingList::SpellingList(QObject *parent)
    : QObject(parent)
{
}

SpellingList::Pairs SpellingList::readPairs(const QByteArray &bytes)
{
    // No word list holds a zero byte; a picture or a program does.
    if (bytes.contains('\0')) {
        Pairs none;
        none.notText = true;
        return none;
    }

    // A list saved with line feeds alone is read line by line too; where a
    // CR ends the lines, a lone LF stays part of its line.
    const QStringList lines = TextFile::lines(bytes, TextFile::LineEnds::LfWithoutCr);

    // The editor writes name, subject and year, then a duration digit when
    // one is chosen, before the pairs. Those header lines hold no star; a
    // fourth starless line that is no duration is not such a header, and
    // like any starless line it ends the reading.
    const QChar star(QLatin1Char('*'));
    qsizetype first = 0;
    while (first < lines.size() && first < 4 && !lines.at(first).contains(star)) {
        if (first == 3 && !isDurationLine(lines.at(first)))
            return {};
        ++first;
    }

    Pairs pairs;
    for (qsizetype i = first; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (!line.contains(star))
            break;
        const QStringList fields = line.split(star);
        const QString &word = fields.at(0);
        // No tile for a nineteenth letter: such a pair is left out whole, so
        // that words and meanings stay paired by index.
        if (SpellingRound::letters(SpellingRound::trimSpaces(word)).size() > maxWordLength) {
            ++pairs.longWords;
            continue;
        }
        bool cut = false;
        pairs.words << word;
        pairs.meanings << cutClue(fields.at(1), &cut);
        pairs.cutClues += cut ? 1 : 0;
    }
    return pairs;
}

void SpellingList::ReadSpellingFile(const QString &folder, const QString &fileName)
{
    m_words.clear();
    m_meanings.clear();
    m_longWords = 0;
    m_cutClues = 0;
    m_problem = Problem::Unreadable;

    const TextFile::Contents file = fileName.isEmpty() ? TextFile::Contents()
        : TextFile::read(FileNames::join(folder, fileName), maxFileSize);
    // A read error part-way keeps what was read before it.
    if (file.status == TextFile::Contents::Ok || file.status == TextFile::Contents::ReadError) {
        const Pairs pairs = readPairs(file.bytes);
        m_words = pairs.words;
        m_meanings = pairs.meanings;
        m_longWords = pairs.longWords;
        m_cutClues = pairs.cutClues;
        m_problem = !m_words.isEmpty() ? Problem::None
            : pairs.notText            ? Problem::NotText
            : pairs.longWords > 0      ? Problem::AllTooLong
                                       : Problem::NoPairs;
    }
    Q_EMIT changed();
}

bool SpellingList::UseLoadedList(SpellingRound &round)
{
    if (m_words.isEmpty())
        return false;
    CloseListPanel();
    round.DealWord();
    return true;
}

void SpellingList::CloseListPanel()
{
    m_panelShown = false;
    m_practice = m_words;
    Q_EMIT changed();
}

void SpellingList::ShowListPanel()
{
    if (m_panelShown)
        return;
    m_panelShown = true;
    Q_EMIT changed();
}
