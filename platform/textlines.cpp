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
    const auto &map = reverse().map;
    const auto it = map.constFind(c);
    return it == map.constEnd() ? -1 : static_cast<unsigned char>(*it);
}

QByteArray encode(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i; // one character outside the BMP, one '?'
        const int b = byteFor(c);
        out.append(b < 0 ? '?' : char(b));
    }
    return out;
}

}

namespace TextLines {

QByteArray join(const QStringList &lines)
{
    QByteArray out;
    for (const QString &line : lines) {
        out += Cp1256::encode(line);
        out += "\r\n";
    }
    return out;
}

}
