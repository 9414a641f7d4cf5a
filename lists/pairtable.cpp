// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pairtable.h"

#include "pairlistfile.h"

#include "platform/textfile.h"
#include "platform/textlines.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <array>

namespace {

// Indices 0 to 2 match the first three header fields. The writer uses these labels as the first
// cells of the top four rows, and the reader looks for them in that order.
const std::array<QLatin1String, 4> headerLabels = {
    QLatin1String("Name"), QLatin1String("Subject"), QLatin1String("Year"), QLatin1String("Duration")};
// Captions of the countdown options as the table shows them, by option index.
const std::array<QLatin1String, 4> durationCaptions = {
    QLatin1String("90"), QLatin1String("60"), QLatin1String("30"), QLatin1String("none")};

bool fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

bool hasArabic(QStringView text)
{
    for (QChar c : text) {
        const char16_t u = c.unicode();
        // Arabic letters, including the presentation-form ranges that PairListFile folds.
        if ((u >= 0x0600 && u <= 0x06FF) || (u >= 0x0750 && u <= 0x077F) || (u >= 0xFB50 && u <= 0xFDFF)
            || (u >= 0xFE70 && u <= 0xFEFF))
            return true;
    }
    return false;
}

// Column titles that spreadsheets of word lists put above the words.
bool isColumnTitle(const QString &cell)
{
    static const QStringList titles = {
        QStringLiteral("english"), QStringLiteral("arabic"), QStringLiteral("word"), QStringLiteral("words"),
        QStringLiteral("meaning"), QStringLiteral("meanings"), QStringLiteral("translation"),
        QStringLiteral("synonym"), QStringLiteral("synonyms"), QStringLiteral("term"), QStringLiteral("terms"),
        QStringLiteral("definition"), QStringLiteral("vocabulary"), QStringLiteral("en"), QStringLiteral("ar"),
        QStringLiteral("الكلمة"), QStringLiteral("الكلمات"), QStringLiteral("كلمة"), QStringLiteral("المعنى"),
        QStringLiteral("المعاني"), QStringLiteral("معنى"), QStringLiteral("الإنجليزية"), QStringLiteral("الانجليزية"),
        QStringLiteral("الإنجليزي"), QStringLiteral("الانجليزي"), QStringLiteral("العربية"), QStringLiteral("العربي"),
        QStringLiteral("الترجمة"), QStringLiteral("المرادف"), QStringLiteral("إنجليزي"), QStringLiteral("عربي")};
    // Matched after trimming and without regard to case, so " English " and "WORD" both count as
    // titles.
    return titles.contains(cell.trimmed(), Qt::CaseInsensitive);
}

// A cell as a word of a pair line: line breaks inside a quoted cell become
// spaces (a pair line is one line), outer spaces go.
QString wordOf(const QString &cell)
{
    QString w = cell;
    // A CR LF pair is replaced first so that it becomes one space, not two.
    w.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (QChar &c : w) {
        if (c == u'\r' || c == u'\n' || c == u'\t')
            c = u' ';
    }
    return w.trimmed();
}

QString cell(const QStringList &row, int i)
{
    // A missing column reads as an empty cell, so short rows need no special case.
    return i < row.size() ? row.at(i) : QString();
}

bool isBlank(const QStringList &row)
{
    for (const QString &c : row) {
        if (!c.trimmed().isEmpty())
            return false;
    }
    return true;
}

int durationFromCaption(const QString &text)
{
    const QString t = text.trimmed();
    // An empty cell means no duration. Any other text that matches no caption gives option 0.
    if (t.isEmpty())
        return PairList::noDuration;
    for (int i = 0; i < 4; ++i) {
        if (t.compare(durationCaptions[i], Qt::CaseInsensitive) == 0)
            return i;
    }
    return 0;
}

bool needsQuotes(const QString &field, QChar separator)
{
    if (field.isEmpty())
        return false;
    // Outer spaces are quoted so they stay part of the field when it is read back.
    if (field.front().isSpace() || field.back().isSpace())
        return true;
    for (QChar c : field) {
        if (c == separator || c == u'"' || c == u'\r' || c == u'\n')
            return true;
    }
    return false;
}

void putField(QString &out, const QString &field, QChar separator)
{
    if (!needsQuotes(field, separator)) {
        out += field;
        return;
    }
    out += u'"';
    for (QChar c : field) {
        // A quote inside the field is doubled. For example, say "hi" is written as "say ""hi""".
        if (c == u'"')
            out += u'"';
        out += c;
    }
    out += u'"';
}

}

namespace PairTable {

std::pair<QString, QString> splitPair(const QString &line)
{
    // The last '*' splits the line, so a '*' inside the English word stays there. For example,
    // "a*b * c" gives "a*b" and "c". This is why readRows refuses meanings that contain '*'.
    const qsizetype star = line.lastIndexOf(u'*');
    if (star < 0)
        return {line.trimmed(), QString()};
    return {line.left(star).trimmed(), line.mid(star + 1).trimmed()};
}

QString joinPair(const QString &english, const QString &meaning)
{
    return english.trimmed() + QStringLiteral(" * ") + meaning.trimmed();
}

QChar separatorForPath(const QString &path)
{
    if (path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        return u',';
    if (path.endsWith(QLatin1String(".tsv"), Qt::CaseInsensitive))
        return u'\t';
    // Any other extension gives a null QChar, which isTablePath and the callers read as "not a
    // table".
    return QChar();
}

bool isTablePath(const QString &path)
{
    return !separatorForPath(path).isNull();
}

QString decodeBytes(const QByteArray &bytes, QString *encoding)
{
    auto name = [&](const char *n) {
        if (encoding)
            *encoding = QLatin1String(n);
    };
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        name("UTF-8");
        // A UTF-8 byte order mark is removed before decoding.
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    }
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        const bool little = bytes.at(0) == '\xFF';
        name(little ? "UTF-16LE" : "UTF-16BE");
        // An odd last byte after a UTF-16 mark is dropped. For example, 7 bytes give 2 units.
        const qsizetype units = (bytes.size() - 2) / 2;
        QString text(units, Qt::Uninitialized);
        const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData()) + 2;
        char16_t *o = reinterpret_cast<char16_t *>(text.data());
        for (qsizetype i = 0; i < units; ++i, p += 2)
            o[i] = little ? char16_t(p[0] | (p[1] << 8)) : char16_t((p[0] << 8) | p[1]);
        return text;
    }
    // Pure ASCII and text that passes the UTF-8 test both read as UTF-8. Only the rest falls back
    // to Windows-1256.
    const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
    if (ascii || TextFile::looksLikeUtf8(bytes)) {
        name("UTF-8");
        return QString::fromUtf8(bytes);
    }
    name("Windows-1256");
    return Cp1256::decode(bytes);
}

QChar detectSeparator(QStringView text, QChar preferred)
{
    static constexpr std::array<char16_t, 3> candidates = {u'\t', u';', u','};
    std::array<int, 3> lines = {0, 0, 0};
    std::array<bool, 3> seen = {false, false, false};
    bool quoted = false;
    int sampled = 0;
    // Counts, for each candidate, the lines where it occurs outside quotes, over at most 200 line
    // ends. A CR LF counts as two line ends, but only a line that holds the candidate adds to its
    // count.
    for (qsizetype i = 0; i < text.size() && sampled < 200; ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'"') {
            quoted = !quoted;
        } else if (!quoted && (c == u'\n' || c == u'\r')) {
            for (int k = 0; k < 3; ++k) {
                lines[k] += seen[k];
                seen[k] = false;
            }
            ++sampled;
        } else if (!quoted) {
            for (int k = 0; k < 3; ++k)
                seen[k] = seen[k] || c == candidates[k];
        }
    }
    // The last line may have no line end, so it is counted after the loop.
    for (int k = 0; k < 3; ++k)
        lines[k] += seen[k];
    int best = -1;
    for (int k = 0; k < 3; ++k) {
        if (lines[k] == 0)
            continue;
        // The most lines wins. On a tie the preferred separator wins, and otherwise the earlier
        // candidate (tab, then ';', then ','). For example, 10 lines with ',' and 10 with ';' with
        // ',' preferred gives ','. With no candidate found, the preferred one is returned.
        if (best < 0 || lines[k] > lines[best] || (lines[k] == lines[best] && candidates[k] == preferred))
            best = k;
    }
    return best < 0 ? preferred : QChar(candidates[best]);
}

QList<QStringList> parseRows(QStringView text, QChar separator, QList<bool> *broken)
{
    QList<QStringList> rows;
    QList<bool> bad;
    const qsizetype n = text.size();
    const char16_t sep = separator.unicode();
    qsizetype i = 0;
    while (i < n) {
        QStringList row;
        bool rowBroken = false;
        const qsizetype rowStart = i;
        bool endOfRow = false;
        while (!endOfRow) {
            // One field.
            qsizetype j = i;
            // Spaces are skipped only to see whether a quote follows. An unquoted field starts at
            // `i` and keeps its leading spaces.
            while (j < n && text[j] == u' ')
                ++j;
            if (j < n && text[j] == u'"') {
                QString field;
                qsizetype k = j + 1;
                bool closed = false;
                while (k < n) {
                    const char16_t c = text[k].unicode();
                    if (c == u'"') {
                        // Two quotes in a row inside a quoted field stand for one quote character.
                        if (k + 1 < n && text[k + 1] == u'"') {
                            field += u'"';
                            k += 2;
                            continue;
                        }
                        closed = true;
                        ++k;
                        break;
                    }
                    field += QChar(c);
                    ++k;
                }
                if (!closed) {
                    // An unclosed quote would swallow the rest of the file:
                    // only this row is lost, reading goes on at the next line.
                    rowBroken = true;
                    qsizetype e = rowStart;
                    while (e < n && text[e] != u'\r' && text[e] != u'\n')
                        ++e;
                    // Everything from this field's start to the end of the line becomes the row's
                    // last field, quotes included.
                    row.append(text.mid(i, e - i).toString());
                    i = e;
                } else {
                    while (k < n && text[k] == u' ')
                        ++k;
                    if (k < n && text[k] != sep && text[k] != u'\r' && text[k] != u'\n') {
                        rowBroken = true; // text after the closing quote
                        // The text after the closing quote is dropped up to the next separator or
                        // line end, and the field keeps only the quoted part.
                        while (k < n && text[k] != sep && text[k] != u'\r' && text[k] != u'\n')
                            ++k;
                    }
                    row.append(field);
                    i = k;
                }
            } else {
                qsizetype k = i;
                while (k < n && text[k] != sep && text[k] != u'\r' && text[k] != u'\n')
                    ++k;
                row.append(text.mid(i, k - i).toString());
                i = k;
            }
            if (i < n && text[i] == sep) {
                ++i;
                // A separator at the very end of the text still ends an empty field. Before a line
                // end, the next pass of the loop makes that empty field.
                if (i == n)
                    row.append(QString());
            } else {
                endOfRow = true;
            }
        }
        // CR, LF and CR LF each end one row. An empty line gives a row with one empty field, which
        // readRows skips as blank.
        if (i < n && text[i] == u'\r')
            ++i;
        if (i < n && text[i] == u'\n')
            ++i;
        rows.append(row);
        bad.append(rowBroken);
    }
    if (broken)
        *broken = bad;
    return rows;
}

ReadResult readRows(const QList<QStringList> &rows, const QList<bool> &broken, const QString &subject)
{
    ReadResult result;
    // Without labelled header rows, the subject comes from the caller, the name and year are "-",
    // and the duration is option 0.
    result.list.header = {QStringLiteral("-"), subject, QStringLiteral("-")};
    result.list.duration = 0;

    qsizetype first = 0;
    auto skipBlank = [&] {
        while (first < rows.size() && isBlank(rows.at(first)))
            ++first;
    };
    skipBlank();

    // The labelled header rows, all four in order.
    bool labelled = rows.size() - first >= 4;
    // The first cells of the next four rows must be Name, Subject, Year and Duration in that
    // order, compared without regard to case. Otherwise nothing is taken as the header.
    for (int k = 0; labelled && k < 4; ++k)
        labelled = cell(rows.at(first + k), 0).trimmed().compare(headerLabels[k], Qt::CaseInsensitive) == 0;
    if (labelled) {
        for (int k = 0; k < 3; ++k)
            result.list.header[k] = cell(rows.at(first + k), 1);
        result.list.duration = durationFromCaption(cell(rows.at(first + 3), 1));
        first += 4;
        skipBlank();
    }

    // A title row: known column titles, or words whose script differs from
    // that of most rows below (English above English words, say).
    if (first < rows.size() && !broken.value(first)) {
        const QStringList &top = rows.at(first);
        bool title = isColumnTitle(cell(top, 0)) || isColumnTitle(cell(top, 1));
        if (!title) {
            int arabicLeft = 0, arabicRight = 0, counted = 0;
            for (qsizetype r = first + 1; r < rows.size() && counted < 200; ++r) {
                // Only rows that are pairs themselves say what a pair looks like.
                if (broken.value(r) || wordOf(cell(rows.at(r), 0)).isEmpty() || wordOf(cell(rows.at(r), 1)).isEmpty())
                    continue;
                ++counted;
                arabicLeft += hasArabic(cell(rows.at(r), 0));
                arabicRight += hasArabic(cell(rows.at(r), 1));
            }
            // Only a clear majority (three rows in four) of two or more decides.
            auto differs = [&](bool topArabic, int arabicRows) {
                // A top cell in Arabic is a title when at most a quarter of the counted rows are
                // Arabic in that column. A non-Arabic top cell is a title when at least three
                // quarters are. For example, with 8 rows counted and 7 Arabic on the right, an
                // English top-right cell gives 28 >= 24, so the row is a title.
                return topArabic ? arabicRows * 4 <= counted : arabicRows * 4 >= counted * 3;
            };
            title = counted >= 2
                && (differs(hasArabic(cell(top, 0)), arabicLeft) || differs(hasArabic(cell(top, 1)), arabicRight));
        }
        if (title) {
            result.headerRow = true;
            ++first;
        }
    }

    result.list.pairs.reserve(rows.size() - first);
    for (qsizetype r = first; r < rows.size(); ++r) {
        const QStringList &row = rows.at(r);
        // Blank rows are skipped without counting. Broken rows, rows missing a word, and rows
        // whose meaning holds a '*' count as bad and are left out.
        if (isBlank(row) && !broken.value(r))
            continue;
        const QString english = wordOf(cell(row, 0));
        const QString meaning = wordOf(cell(row, 1));
        if (broken.value(r) || english.isEmpty() || meaning.isEmpty() || meaning.contains(u'*')) {
            ++result.badRows;
            continue;
        }
        // Set once any accepted row has something beyond its second column.
        for (qsizetype c = 2; c < row.size() && !result.moreColumns; ++c)
            result.moreColumns = !row.at(c).trimmed().isEmpty();
        result.list.pairs.append(joinPair(english, meaning));
    }
    return result;
}

ReadResult decode(const QByteArray &bytes, const QString &subject, QChar preferredSeparator)
{
    QString encoding;
    const QString text = decodeBytes(bytes, &encoding);
    const QChar separator = detectSeparator(text, preferredSeparator);
    QList<bool> broken;
    const QList<QStringList> rows = parseRows(text, separator, &broken);
    ReadResult result = readRows(rows, broken, subject);
    result.separator = separator;
    result.encoding = encoding;
    return result;
}

bool read(const QString &path, ReadResult &result, QString *error)
{
    QByteArray bytes;
    if (!PairListFile::readBytes(path, bytes, error))
        return false;
    const QChar preferred = separatorForPath(path);
    // The subject is the file name without its last extension; for example, "unit 3.words.csv"
    // gives "unit 3.words". Files with no table extension prefer ','.
    result = decode(bytes, QFileInfo(path).completeBaseName(), preferred.isNull() ? QChar(u',') : preferred);
    return true;
}

QByteArray encode(const PairList &list, QChar separator)
{
    QString out;
    out.reserve(64 + list.pairs.size() * 24);
    auto row = [&](const QString &a, const QString &b) {
        putField(out, a, separator);
        out += separator;
        putField(out, b, separator);
        out += QLatin1String("\r\n");
    };
    for (int k = 0; k < 3; ++k)
        row(headerLabels[k], list.header[k]);
    row(headerLabels[3], list.duration >= 0 && list.duration <= 3 ? QString(durationCaptions[list.duration])
                                                                  : QString());
    // The column-title row matches isColumnTitle, so readRows skips it when the file is read back.
    row(QStringLiteral("English"), QStringLiteral("Arabic"));
    for (const QString &line : list.pairs) {
        const auto [english, meaning] = splitPair(line);
        row(english, meaning);
    }
    // The byte order mark makes decodeBytes read the file as UTF-8.
    return QByteArray("\xEF\xBB\xBF") + out.toUtf8();
}

bool write(const PairList &list, const QString &path, QString *error)
{
    QChar separator = separatorForPath(path);
    // A path with no table extension is written with commas.
    if (separator.isNull())
        separator = u',';
    const QByteArray bytes = encode(list, separator);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(error, file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString message = file.errorString();
        // The short write is discarded through QSaveFile, so any file already at `path` stays as
        // it was.
        file.cancelWriting();
        file.commit();
        return fail(error, message);
    }
    if (!file.commit())
        return fail(error, file.errorString());
    return true;
}

}
