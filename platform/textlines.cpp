// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "textlines.h"

#include <QHash>

#include <array>

namespace {
constexpr std::array<char16_t, 128> highHalf = {
#include "cp1256table.inc"
};

struct Reverse
{
    // Code points up to U+FFFF that map into the high half.
    QHash<char16_t, char> map;
    Reverse()
    {
        for (int i = 0; i < 128; ++i)
            map.insert(highHalf[i], char(0x80 + i));
    }
};

const Reverse &reverse()
{
    static const Reverse r;
    return r;
}

// The Arabic block, most of what a list holds, by table rather than by hash.
// The code page has no Arabic-Indic digits; Arabic programs show ASCII digits
// in the reader's own shapes, so they are stored as 0-9.
struct ArabicBlock
{
    std::array<qint16, 256> bytes;
    ArabicBlock()
    {
        for (int i = 0; i < 256; ++i) {
            const auto it = reverse().map.constFind(char16_t(0x0600 + i));
            bytes[i] = it == reverse().map.constEnd() ? qint16(-1) : qint16(static_cast<unsigned char>(*it));
        }
        for (int d = 0; d < 10; ++d) {
            bytes[0x60 + d] = qint16('0' + d);
            bytes[0xF0 + d] = qint16('0' + d);
        }
    }
};

const ArabicBlock &arabicBlock()
{
    static const ArabicBlock block;
    return block;
}

// Writes the bytes of `text` at `out`, which has room for one byte per UTF-16
// unit, and returns the end of what it wrote; a CR becomes `cr`.
char *encodeInto(char *out, QStringView text, char cr = '\r')
{
    const qsizetype n = text.size();
    const QChar *d = text.data();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = d[i].unicode();
        int b;
        if (c < 0x80) {
            b = c == u'\r' ? cr : char(c);
        } else {
            if (QChar::isHighSurrogate(c) && i + 1 < n && d[i + 1].isLowSurrogate())
                ++i; // one character outside the BMP, one '?'
            b = Cp1256::byteFor(c);
        }
        *out++ = b < 0 ? '?' : char(b);
    }
    return out;
}
}

namespace Cp1256 {

QString decode(QByteArrayView bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    QChar *d = out.data();
    for (char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        *d++ = QChar(u < 0x80 ? char16_t(u) : highHalf[u - 0x80]);
    }
    return out;
}

int byteFor(char16_t c)
{
    if (c < 0x80)
        return c;
    if (c >= 0x0600 && c <= 0x06FF)
        return arabicBlock().bytes[c - 0x0600];
    const auto &map = reverse().map;
    const auto it = map.constFind(c);
    return it == map.constEnd() ? -1 : static_cast<unsigned char>(*it);
}

QByteArray encode(const QString &text)
{
    // One byte per UTF-16 unit at most.
    QByteArray out(text.size(), Qt::Uninitialized);
    out.truncate(encodeInto(out.data(), text) - out.data());
    return out;
}

}

namespace TextLines {

QByteArray join(const QStringList &lines)
{
    qsizetype size = 0;
    for (const QString &line : lines)
        size += line.size() + 2;
    QByteArray out(size, Qt::Uninitialized);
    char *p = out.data();
    for (const QString &line : lines) {
        // A CR would end the line early and shift every later line of the
        // file, so it is written as a space; a lone LF stays part of the line.
        p = encodeInto(p, line, ' ');
        *p++ = '\r';
        *p++ = '\n';
    }
    out.truncate(p - out.data());
    return out;
}

}
