// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pairlistfile.h"

#include "platform/textfile.h"
#include "platform/textlines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#include <cerrno>

namespace {

// Tests one UTF-16 unit against the two ranges treated as Arabic presentation forms. A unit that
// is half of a surrogate pair never falls in them, so callers can test units one at a time.
bool isPresentationForm(char16_t c)
{
    return (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

bool fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

// Records the failure kind first and then the message, and returns false so callers can write
// `return fail(...)`. Either pointer may be null.
bool fail(QString *error, const QString &message, PairListFile::Failure *why, PairListFile::Failure failure)
{
    if (why)
        *why = failure;
    return fail(error, message);
}

// What errno says of a failed open or write, where it says anything clear.
PairListFile::Failure fromErrno(int code)
{
    using F = PairListFile::Failure;
    // Only codes with a clear meaning map to a kind. Every other code, 0 included, gives None, so
    // the caller falls back to its own checks.
    switch (code) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return F::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
        return F::NoPermission;
    case ENOENT:
    case ENOTDIR:
        return F::NoFolder;
    case ENAMETOOLONG:
    case EINVAL:
#ifdef EILSEQ
    case EILSEQ:
#endif
        return F::BadName;
    default:
        return F::None;
    }
}

// Why a write into `path` failed: first what can be seen of the folder,
// then what the system said.
PairListFile::Failure writeFailure(const QString &path, int code, qint64 needed, bool opened)
{
    using F = PairListFile::Failure;
    // Facts about the folder and file come before errno. They also work where the failing call
    // left errno unset or stale.
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir())
        return F::NoFolder;
    if (!folder.isWritable() || (file.exists() && !file.isWritable()))
        return F::NoPermission;
    if (file.isDir())
        return F::BadName;
    const F said = fromErrno(code);
    if (said != F::None)
        return said;
    // Once the file was opened, its name was accepted, so a failure with no clear errno is tested
    // against free space. The margin is 4096 bytes: for example, needing 1000 bytes with 3000 free
    // gives 3000 < 5096, which is DiskFull.
    if (opened) {
        const QStorageInfo volume(folder.absoluteFilePath());
        if (volume.isValid() && volume.bytesAvailable() < needed + 4096)
            return F::DiskFull;
        return F::Other;
    }
    // The folder takes files, yet this one could not be made: its name.
    return F::BadName;
}

bool readDuration(const QString &line, int *index)
{
    bool ok = false;
    const int value = line.trimmed().toInt(&ok);
    if (!ok || value < 0 || value > 3)
        return false;
    *index = value;
    return true;
}

}

namespace PairListFile {

QString foldPresentationForms(const QString &text)
{
    qsizetype first = 0;
    // Fast path: with no presentation form in the text, the same string comes back without
    // building a new one.
    while (first < text.size() && !isPresentationForm(text.at(first).unicode()))
        ++first;
    if (first == text.size())
        return text;
    QString out = text.left(first);
    for (qsizetype i = first; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A presentation form with no decomposition is kept as it is; lostCharacters then reports
        // it if the code page lacks it.
        if (isPresentationForm(c.unicode()) && c.decompositionTag() != QChar::NoDecomposition) {
            // One level only, then recomposed: lam-alef with madda gives lam
            // and alef-madda, which the code page has, not a bare madda sign.
            out += QChar::decomposition(c.unicode()).normalized(QString::NormalizationForm_C);
        } else {
            out += c;
        }
    }
    return out;
}

QString lostCharacters(const PairList &list)
{
    QString lost;
    auto scan = [&lost](const QString &line) {
        const QString folded = foldPresentationForms(line);
        for (qsizetype i = 0; i < folded.size(); ++i) {
            // ASCII always has a byte of its own, so only units from 0x80 up are checked.
            const char16_t c = folded.at(i).unicode();
            if (c < 0x80)
                continue;
            const bool pair = QChar::isHighSurrogate(c) && i + 1 < folded.size() && folded.at(i + 1).isLowSurrogate();
            const QString ch = folded.mid(i, pair ? 2 : 1);
            // A surrogate pair is taken as one character and always counted as lost, because a
            // code-page byte is looked up for single units only.
            if (pair)
                ++i;
            else if (Cp1256::byteFor(c) >= 0)
                continue;
            // Keeps each character once, in order of first appearance. For example, two unmapped
            // characters X, Y, X give "XY".
            if (!lost.contains(ch))
                lost += ch;
        }
    };
    for (const QString &field : list.header)
        scan(field);
    for (const QString &line : list.pairs)
        scan(line);
    return lost;
}

QByteArray encode(const PairList &list)
{
    QStringList lines;
    lines.reserve(list.header.size() + 1 + list.pairs.size());
    for (const QString &field : list.header)
        lines << foldPresentationForms(field);
    // A duration outside 0 to 3 writes no line at all, so the reader goes straight from the header
    // to the pairs.
    if (list.duration >= 0 && list.duration <= 3)
        lines << QString::number(list.duration);
    for (const QString &line : list.pairs)
        lines << foldPresentationForms(line);
    return TextLines::join(lines);
}

bool write(const PairList &list, const QString &path, QString *error, Failure *why)
{
    const QByteArray bytes = encode(list);
    QSaveFile file(path);
    // errno is cleared before each step, so the code saved after a failure belongs to that step
    // alone.
    errno = 0;
    // Unbuffered: a buffered short write (disk full) can go unnoticed at commit.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const int code = errno;
        return fail(error, file.errorString(), why, writeFailure(path, code, bytes.size(), false));
    }
    errno = 0;
    // Both the count returned and the file's size are compared, so a write that stopped short is
    // caught before commit.
    if (file.write(bytes) != bytes.size() || file.size() != bytes.size()) {
        const int code = errno;
        QString message = file.errorString();
        if (file.error() == QFileDevice::NoError)
            message = QStringLiteral("The file could not be written completely.");
        file.cancelWriting();
        file.commit(); // removes the temporary file
        return fail(error, message, why, writeFailure(path, code, bytes.size(), true));
    }
    errno = 0;
    if (!file.commit()) {
        const int code = errno;
        return fail(error, file.errorString(), why, writeFailure(path, code, bytes.size(), true));
    }
    if (why)
        *why = Failure::None;
    return true;
}

bool write(const PairListDocument &document, const QString &path, QString *error, Failure *why)
{
    return write(document.data(), path, error, why);
}

bool decode(const QByteArray &bytes, bool append, PairList &list, QString *error)
{
    // Works on a copy so that a failed read leaves `list` untouched. The header fields are cleared
    // even when appending, since the file brings its own header.
    PairList next = list;
    if (!append)
        next.pairs.clear();
    for (QString &field : next.header)
        field.clear();

    qsizetype lineNumber = 0;
    bool pairMode = false;
    bool failed = false;
    // The sink answers whether to go on: a bad duration line ends the reading.
    // Lines end at CR LF or at a lone CR, and a lone LF stays part of the line,
    // except in a file from an editor that ends its lines with LF alone.
    TextFile::forEachLine(bytes, TextFile::LineEnds::LfWithoutCrLf, [&](QString &&line) {
        // A '*' switches to pairs for good. From then on every line is a pair, including what
        // would have been header or duration lines, and the header fields not yet read stay empty.
        if (!pairMode && line.contains(u'*'))
            pairMode = true;
        if (!pairMode && lineNumber < 3) {
            next.header[lineNumber] = std::move(line);
        } else if (!pairMode && lineNumber == 3) {
            failed = !readDuration(line, &next.duration);
        } else {
            next.pairs.append(std::move(line));
        }
        ++lineNumber;
        return !failed;
    });
    if (failed)
        return fail(error, QStringLiteral("Line 4 is not a duration from 0 to 3."));
    // Example: three header lines, a duration line and five pairs end with lineNumber 9. Pair mode
    // is on and the name is set, so the count is 5.
    next.loadedPairCount = double(pairMode && !next.header[PairList::Name].isEmpty()
                                  ? lineNumber - 4 : lineNumber);
    list = std::move(next);
    return true;
}

bool readBytes(const QString &path, QByteArray &bytes, QString *error, Failure *why)
{
    using C = TextFile::Contents;
    C file = TextFile::read(path, maxFileSize);
    switch (file.status) {
    case C::Ok:
        break;
    case C::NoFile:
    case C::NoFolder:
        return fail(error, QStringLiteral("The file does not exist."), why,
                    file.status == C::NoFile ? Failure::NoFile : Failure::NoFolder);
    case C::NotAFile:
        return fail(error, QStringLiteral("Not a file."), why, Failure::NotPairList);
    case C::TooBig:
        return fail(error, QStringLiteral("The file is too large for a pair list."), why, Failure::TooBig);
    // An unreadable file counts as NoPermission whatever errno says. Otherwise errno decides, and
    // Other is used when it says nothing clear.
    case C::NotOpened: {
        const Failure said = fromErrno(file.systemError);
        return fail(error, file.message, why,
                    !file.readable ? Failure::NoPermission : said != Failure::None ? said : Failure::Other);
    }
    case C::ReadError:
        return fail(error, file.message, why, Failure::Other);
    }
    bytes = std::move(file.bytes);
    return true;
}

bool read(const QString &path, bool append, PairList &list, QString *error, Failure *why)
{
    QByteArray bytes;
    if (!readBytes(path, bytes, error, why))
        return false;
    // The message decode left in `error` is passed on unchanged, and the kind becomes NotPairList.
    if (!decode(bytes, append, list, error))
        return fail(error, error ? *error : QString(), why, Failure::NotPairList);
    if (why)
        *why = Failure::None;
    return true;
}

bool read(const QString &path, bool append, PairListDocument &document, QString *error, Failure *why)
{
    // The file is read into a copy, and the document receives it only on success.
    PairList list = document.data();
    if (!read(path, append, list, error, why))
        return false;
    document.setData(list);
    return true;
}

}
