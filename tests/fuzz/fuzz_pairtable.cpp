// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes to the spreadsheet-table reader (the first byte
// chooses the preferred separator), writes back what it read and reads that
// again: the pairs and header fields must come back unchanged.
#include "lists/pairtable.h"

#include <cstddef>
#include <cstdint>

namespace {
// What survives a trip through UTF-8: lone surrogates become "?".
QString viaUtf8(QString s)
{
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c.isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            s[i] = u'?';
    }
    return s;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    static const QChar separators[] = {u',', u';', u'\t'};
    const QChar preferred = separators[data[0] % 3];
    const QByteArray bytes(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    const PairTable::ReadResult first = PairTable::decode(bytes, QStringLiteral("fuzz"), preferred);
    for (const QChar separator : separators) {
        const PairTable::ReadResult again
            = PairTable::decode(PairTable::encode(first.list, separator), QString(), separator);
        if (again.badRows != 0 || again.list.pairs.size() != first.list.pairs.size())
            __builtin_trap();
        for (qsizetype i = 0; i < first.list.pairs.size(); ++i) {
            if (again.list.pairs.at(i) != viaUtf8(first.list.pairs.at(i)))
                __builtin_trap();
        }
        for (int k = 0; k < 3; ++k) {
            if (again.list.header[k] != viaUtf8(first.list.header[k]))
                __builtin_trap();
        }
    }
    return 0;
}
