// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the real program's window, the text floor (a bare window with one
// Arabic and one English label) and a bare window in turn, several times
// each, and prints the medians of: the time from process start until the
// window is first shown and painted, the CPU time the process spent until
// then, and its resident memory at that moment.
//
//     startup [rounds] [other main-window programs to compare...]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
struct Run
{
    double ms = 0;
    double cpuMs = 0;
    long kib = 0;
};

bool runOnce(const QString &program, Run &run)
{
    QProcess p;
    QElapsedTimer clock;
    clock.start();
    p.start(program, {});
    if (!p.waitForStarted(10000))
        return false;
    // Ends when the child prints its line; the line is read afterwards.
    while (!p.canReadLine()) {
        if (!p.waitForReadyRead(20000))
            return false;
    }
    run.ms = clock.nsecsElapsed() / 1e6;
    const QList<QByteArray> fields = p.readLine().trimmed().split(' ');
    p.waitForFinished(10000);
    if (fields.size() != 3 || fields[0] != "shown")
        return false;
    run.kib = fields[1].toLong();
    run.cpuMs = fields[2].toDouble();
    return true;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Row
{
    QString name;
    QString program;
    std::vector<double> ms, cpuMs, kib;
    double medianMs() const { return median(ms); }
    double medianCpu() const { return median(cpuMs); }
    double medianKiB() const { return median(kib); }
};

void printRatio(const char *what, const Row &a, const Row &floor)
{
    std::printf("%-30s %10.2fx %13.2fx %12.2fx\n", what, a.medianMs() / floor.medianMs(),
                a.medianCpu() / floor.medianCpu(), a.medianKiB() / floor.medianKiB());
}
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString dir = QCoreApplication::applicationDirPath();
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 11;
    std::vector<Row> rows;
    rows.push_back({QStringLiteral("main window"), dir + QStringLiteral("/startup_app"), {}, {}, {}});
    for (int i = 2; i < argc; ++i)
        rows.push_back({QString::fromLocal8Bit(argv[i]), QString::fromLocal8Bit(argv[i]), {}, {}, {}});
    const size_t textRow = rows.size();
    rows.push_back({QStringLiteral("text floor (two labels)"), dir + QStringLiteral("/startup_text"), {}, {}, {}});
    rows.push_back({QStringLiteral("bare window"), dir + QStringLiteral("/startup_bare"), {}, {}, {}});

    // Rounds alternate the programs, each round starting with another one,
    // so that a busy moment of the machine does not fall on one of them only.
    for (int i = 0; i < rounds; ++i) {
        for (size_t k = 0; k < rows.size(); ++k) {
            Row &row = rows[(i + k) % rows.size()];
            Run run;
            if (!runOnce(row.program, run)) {
                std::fprintf(stderr, "%s: the window did not show\n", qPrintable(row.program));
                return 1;
            }
            row.ms.push_back(run.ms);
            row.cpuMs.push_back(run.cpuMs);
            row.kib.push_back(double(run.kib));
        }
    }
    std::printf("rounds %d (medians)\n", rounds);
    std::printf("%-30s %11s %14s %13s\n", "", "first paint", "CPU to paint", "resident");
    for (const Row &row : rows)
        std::printf("%-30s %8.1f ms %11.1f ms %9.0f KiB\n", qPrintable(row.name), row.medianMs(), row.medianCpu(),
                    row.medianKiB());
    const Row &text = rows[textRow];
    const Row &bare = rows.back();
    for (size_t k = 0; k < textRow; ++k) {
        printRatio(qPrintable(rows[k].name.right(18) + QStringLiteral(" / text floor")), rows[k], text);
        printRatio(qPrintable(rows[k].name.right(18) + QStringLiteral(" / bare window")), rows[k], bare);
    }
    std::printf("aim against the text floor: time and CPU within 1.50x, memory within 1.20x\n");
    return 0;
}
