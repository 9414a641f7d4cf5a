// Starts the real program's window and a bare Qt window in turn, several
// times each, and prints the median time from process start until the window
// is first shown and painted, and the median resident memory at that moment.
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
    const QByteArray line = p.readLine().trimmed();
    p.waitForFinished(10000);
    if (!line.startsWith("shown "))
        return false;
    run.kib = line.mid(6).toLong();
    return true;
}

template<typename T>
T median(std::vector<T> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString dir = QCoreApplication::applicationDirPath();
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 11;
    std::vector<double> appMs, bareMs;
    std::vector<long> appKiB, bareKiB;
    for (int i = 0; i < rounds; ++i) {
        Run a, b;
        if (!runOnce(dir + QStringLiteral("/startup_app"), a) || !runOnce(dir + QStringLiteral("/startup_bare"), b)) {
            std::fprintf(stderr, "a window did not show\n");
            return 1;
        }
        appMs.push_back(a.ms);
        appKiB.push_back(a.kib);
        bareMs.push_back(b.ms);
        bareKiB.push_back(b.kib);
    }
    const double am = median(appMs), bm = median(bareMs);
    const long ak = median(appKiB), bk = median(bareKiB);
    std::printf("rounds %d (medians)\n", rounds);
    std::printf("main window: %.1f ms until shown, %ld KiB resident\n", am, ak);
    std::printf("bare window: %.1f ms until shown, %ld KiB resident\n", bm, bk);
    std::printf("ratio: time %.2fx, memory %.2fx (aim: within 1.5x)\n", am / bm, double(ak) / double(bk));
    return 0;
}
