// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes to the pair-list reader, then writes what it read.
#include "lists/pairlistfile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const bool append = data[0] & 1;
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    PairList list;
    list.header = {QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-")};
    list.pairs = {QStringLiteral("old * قديم")};
    const PairList before = list;
    if (!PairListFile::decode(bytes, append, list)) {
        if (list != before)
            std::abort(); // a failed read must leave the list alone
        return 0;
    }
    if (list.duration < PairList::noDuration || list.duration > 3)
        std::abort();
    const QByteArray written = PairListFile::encode(list);
    // What the writer produces is always Windows-1256 with CR LF line ends.
    if (!written.isEmpty() && !written.endsWith("\r\n"))
        std::abort();
    PairList again;
    PairListFile::decode(written, false, again);
    return 0;
}
