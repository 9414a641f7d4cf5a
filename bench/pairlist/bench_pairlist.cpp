// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes and reads a list of 100 000 pairs and prints the speed of each, with a
// plain byte read of the same file as the floor.
#include "bench/benchlist.h"
#include "lists/pairlistfile.h"

#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <time.h>

namespace {

double threadMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// Best of a few runs, in milliseconds of this thread's processor time (user
// and system), so that other work on a shared machine does not count.
double best(const std::function<void()> &run)
{
    double ms = 1e30;
    for (int i = 0; i < 9; ++i) {
        const double start = threadMs();
        run();
        ms = std::min(ms, threadMs() - start);
    }
    return ms;
}

void report(const char *what, double ms, qint64 bytes)
{
    std::printf("%-22s %8.2f ms  %8.1f MB/s\n", what, ms, bytes / 1e6 / (ms / 1e3));
}

}

int main()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("bench.zelm");
    const PairList list = BenchList::make(100000);

    const double writeMs = best([&] {
        if (!PairListFile::write(list, path))
            std::abort();
    });
    const qint64 size = QFileInfo(path).size();

    const double floorMs = best([&] {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly) || f.readAll().size() != size)
            std::abort();
    });
    const double readMs = best([&] {
        PairList in;
        if (!PairListFile::read(path, false, in) || in.pairs.size() != list.pairs.size())
            std::abort();
    });

    std::printf("100000 pairs, %.2f MB\n", size / 1e6);
    report("write", writeMs, size);
    report("read", readMs, size);
    report("plain byte read", floorMs, size);
    std::printf("read / plain byte read: %.2fx\n", readMs / floorMs);
    return 0;
}
