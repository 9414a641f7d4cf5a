#include "spellinglist.h"

#include "spellinground.h"

#include "platform/filesystem.h"
#include "platform/textlines.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace {

const char utf8Bom[] = "\xEF\xBB\xBF";

// Lists saved by other editors come as UTF-8: with a byte-order mark, or
// valid UTF-8 that uses multi-byte sequences. Everything else is Windows-1256.
bool isUtf8(const QByteArray &bytes)
{
    bool high = false;
    for (char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            high = true;
            break;
        }
    }
    if (!high)
        return false;
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString ignored = decoder(bytes);
    Q_UNUSED(ignored);
    return !decoder.hasError();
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

SpellingList::Pairs SpellingList::readPairs(const QByteArray &fileBytes)
{
    QByteArray bytes = fileBytes;
    bool utf8 = false;
    if (bytes.startsWith(utf8Bom)) {
        bytes.remove(0, 3);
        utf8 = true;
    } else {
        utf8 = isUtf8(bytes);
    }

    QStringList lines;
    const QList<QByteArray> raw = TextLines::split(bytes);
    lines.reserve(raw.size());
    for (const QByteArray &line : raw)
        lines << (utf8 ? QString::fromUtf8(line) : Cp1256::decode(line));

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
        if (SpellingRound::letters(SpellingRound::trimSpaces(word)).size() > maxWordLength)
            continue;
        pairs.words << word;
        pairs.meanings << fields.at(1);
    }
    return pairs;
}

void SpellingList::ReadSpellingFile(const QString &folder, const QString &fileName)
{
    m_words.clear();
    m_meanings.clear();

    const QString path = FileNames::join(folder, fileName);
    QFile file(path);
    if (!fileName.isEmpty() && QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly)) {
        // A read error part-way keeps what was read before it.
        const Pairs pairs = readPairs(file.readAll());
        file.close();
        m_words = pairs.words;
        m_meanings = pairs.meanings;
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
