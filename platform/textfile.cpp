// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "textfile.h"

#include "textlines.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

namespace TextFile {

namespace {

const char utf8Bom[] = "\xEF\xBB\xBF";

// Decided once for the whole file. Under LfWithoutCrLf, "a\nb\r\n" holds CR LF, so its LF stays
// inside the single line "a\nb".
bool lfEndsLines(const QByteArray &bytes, LineEnds ends)
{
    switch (ends) {
    case LineEnds::CrOnly:
        return false;
    case LineEnds::LfWithoutCrLf:
        return bytes.contains('\n') && !bytes.contains("\r\n");
    case LineEnds::LfWithoutCr:
        return bytes.contains('\n') && !bytes.contains('\r');
    }
    return false;
}

// Where the line that starts at `start` ends: `n` when it runs to the end.
qsizetype lineEnd(const char *d, qsizetype start, qsizetype n, bool lfEnds)
{
    // A CR always ends the line. LF is sought only before that CR, so whichever of the two comes
    // first ends the line.
    const void *cr = std::memchr(d + start, '\r', size_t(n - start));
    qsizetype end = cr ? static_cast<const char *>(cr) - d : n;
    if (lfEnds) {
        const void *lf = std::memchr(d + start, '\n', size_t(end - start));
        if (lf)
            end = static_cast<const char *>(lf) - d;
    }
    return end;
}

}

// Pure ASCII answers false, so it falls through to Windows-1256, which maps bytes below 0x80 to
// themselves.
bool looksLikeUtf8(const QByteArray &bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype n = bytes.size();
    bool multiByte = false;
    for (qsizetype i = 0; i < n;) {
        const unsigned char b = p[i];
        if (b < 0x80) {
            ++i;
            continue;
        }
        int extra;
        char32_t cp;
        char32_t min;
        // Lead bytes 110xxxxx, 1110xxxx and 11110xxx start a sequence. A stray continuation byte
        // or 0xF8 and above rejects the whole input.
        if ((b & 0xE0) == 0xC0) {
            extra = 1; cp = b & 0x1F; min = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2; cp = b & 0x0F; min = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3; cp = b & 0x07; min = 0x10000;
        } else {
            return false;
        }
        // The sequence's last byte would be at i + extra. With n = 5, i = 3 and extra = 2, that is
        // p[5], past the end, so the input is refused.
        if (i + extra >= n)
            return false;
        for (int k = 1; k <= extra; ++k) {
            const unsigned char t = p[i + k];
            if ((t & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (t & 0x3F);
        }
        // Rejects overlong forms, code points above the Unicode range and surrogates. C0 80
        // decodes to 0, below min 0x80, so it is not UTF-8.
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        multiByte = true;
        i += extra + 1;
    }
    return multiByte;
}

QString decode(const QByteArray &bytes)
{
    if (bytes.startsWith(utf8Bom))
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    if (looksLikeUtf8(bytes))
        return QString::fromUtf8(bytes);
    return Cp1256::decode(bytes);
}

void forEachLine(const QByteArray &bytes, LineEnds ends, const std::function<bool(QString &&)> &sink)
{
    // CR and LF never occur inside a UTF-8 sequence, so the bytes are split
    // before they are decoded, whatever the encoding.
    qsizetype start = 0;
    bool utf8 = true;
    // After a BOM, utf8 stays true without looking at the rest, matching decode.
    if (bytes.startsWith(utf8Bom))
        start = 3;
    else
        utf8 = looksLikeUtf8(bytes);
    const char *d = bytes.constData();
    const qsizetype n = bytes.size();
    const bool lfEnds = lfEndsLines(bytes, ends);
    while (start < n) {
        const qsizetype end = lineEnd(d, start, n, lfEnds);
        const QByteArrayView line(d + start, end - start);
        // A false answer stops the walk. No later line is decoded.
        if (!sink(utf8 ? QString::fromUtf8(line) : Cp1256::decode(line)))
            return;
        // Skips the terminator. Without lfEnds, an LF right after the CR belongs to it, so
        // "a\r\nb" gives "a" and "b". A final terminator starts no empty line.
        start = end + 1;
        if (!lfEnds && start < n && d[start] == '\n')
            ++start;
    }
}

QStringList lines(const QByteArray &bytes, LineEnds ends)
{
    QStringList out;
    forEachLine(bytes, ends, [&out](QString &&line) {
        out.append(std::move(line));
        return true;
    });
    return out;
}

Contents read(const QString &path, qint64 maxSize)
{
    Contents c;
    const QFileInfo info(path);
    if (!info.exists()) {
        // The parent folder decides between NoFile and NoFolder.
        c.status = QFileInfo(info.absolutePath()).isDir() ? Contents::NoFile : Contents::NoFolder;
        return c;
    }
    if (!info.isFile()) {
        c.status = Contents::NotAFile;
        return c;
    }
    if (info.size() > maxSize) {
        c.status = Contents::TooBig;
        return c;
    }
    QFile file(path);
    // Cleared so that systemError holds only what this open left.
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        c.status = Contents::NotOpened;
        c.systemError = errno;
        c.readable = info.isReadable();
        c.message = file.errorString();
        return c;
    }
    // Checked after opening, since a path that exists can still open as a stream with no end.
    if (file.isSequential()) {
        c.status = Contents::NotAFile;
        return c;
    }
    // Read to the end, but never more than one byte beyond the limit: a file
    // that grew since it was looked at is still refused.
    c.bytes = file.read(qMin(info.size(), maxSize) + 1);
    // Each read takes at most 64 KiB, and only enough to pass the limit by one byte. With maxSize
    // 100, a 40-byte stat and a file grown to 200, the reads take 41 then 60 bytes, reaching 101.
    while (file.error() == QFileDevice::NoError && !file.atEnd() && c.bytes.size() <= maxSize) {
        const QByteArray more = file.read(qMin<qint64>(1 << 16, maxSize + 1 - c.bytes.size()));
        // An empty read means nothing more came, even without atEnd.
        if (more.isEmpty())
            break;
        c.bytes += more;
    }
    // The bytes read before the error stay in c.bytes.
    if (file.error() != QFileDevice::NoError) {
        c.status = Contents::ReadError;
        c.message = file.errorString();
        return c;
    }
    // Only reachable when the file grew past the limit while being read. The partial bytes are
    // dropped.
    if (c.bytes.size() > maxSize) {
        c.bytes.clear();
        c.status = Contents::TooBig;
        return c;
    }
    c.status = Contents::Ok;
    return c;
}

}
