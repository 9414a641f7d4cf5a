// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The long run of the match game's stuck-state hunter: many more and longer
// random sequences than the test runs. Prints the sequences per second and
// the first failure, shortened, if any.
//   bench_matchhunt [sequences] [length] [first seed]
#include "tests/match/matchhunter.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const quint64 sequences = args.size() > 1 ? args.at(1).toULongLong() : 50000;
    const int length = args.size() > 2 ? args.at(2).toInt() : 400;
    const quint64 first = args.size() > 3 ? args.at(3).toULongLong() : 1000001;

    MatchHunter::Hunter hunter;
    QElapsedTimer clock;
    clock.start();
    for (quint64 seed = first; seed < first + sequences; ++seed) {
        if (const auto failure = hunter.hunt(seed, length)) {
            std::printf("%s", qPrintable(failure->report()));
            return 1;
        }
    }
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    std::printf("%llu sequences of %d steps without a stuck state in %.1f s (%.0f sequences/s)\n",
                static_cast<unsigned long long>(sequences), length, seconds, double(sequences) / seconds);
    return 0;
}
