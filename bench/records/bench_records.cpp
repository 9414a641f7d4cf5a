// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Pupils' records at a school's scale: 10 000 games for 30 pupils, then the
// time to record one more game and to open the records of the pupil with the
// most games. SQLite always; PostgreSQL when a location is given:
//   bench_records [postgresql://user@host/db?host=/socket/folder]
#include "platform/interfacelanguage.h"
#include "records/recordsmodel.h"
#include "records/recordstore.h"
#include "records/recordswindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

static GameRecord game(QRandomGenerator &random, int i, int pupils)
{
    GameRecord g;
    // Pupil 0 plays most: about a quarter of the games.
    g.pupil = QStringLiteral("pupil %1").arg(random.bounded(4) == 0 ? 0 : int(random.bounded(pupils)));
    // Each game is played 600 seconds after the one before, so the played times rise with i.
    g.played = QDateTime(QDate(2026, 1, 1), QTime(8, 0), Qt::UTC).addSecs(600LL * i);
    // The twelve list files and subjects repeat in step, so game i uses unit i % 12 for both.
    g.listFile = QStringLiteral("/home/teacher/lists/unit%1.zelm").arg(i % 12);
    g.subject = QStringLiteral("الوحدة %1").arg(i % 12);
    g.boardSize = 16;
    g.pairsDealt = 8;
    g.wrongTries = int(random.bounded(5));
    g.rightTries = 8;
    g.rating = QStringLiteral("جيد جدا");
    g.secondsUsed = 30 + int(random.bounded(60));
    g.outcome = GameRecord::Won;
    // Each wrong try adds one wrong pair and one missed pair from the same k below 200. The wrong
    // pair's second half uses k + 1, so it never equals the missed pair.
    for (int w = 0; w < g.wrongTries; ++w) {
        const int k = int(random.bounded(200));
        g.wrongPairs.append({QStringLiteral("word%1").arg(k), QStringLiteral("كلمة%1").arg(k + 1)});
        g.missedPairs.append({QStringLiteral("word%1").arg(k), QStringLiteral("كلمة%1").arg(k)});
    }
    return g;
}

static void run(const char *name, const QString &location)
{
    RecordStore store;
    // A backend that fails to open is reported and skipped; main still runs the other one.
    if (!store.open(location)) {
        std::printf("%s: cannot open: %s\n", name, qPrintable(store.lastError()));
        return;
    }
    // The fixed seed gives both backends the same games in the same order.
    QRandomGenerator random(11);
    const int games = 10000, pupils = 30;
    QElapsedTimer fill;
    fill.start();
    // The fill ignores record's result, so a failed write is counted in the time but not reported.
    for (int i = 0; i < games; ++i)
        store.record(game(random, i, pupils));
    std::printf("%s: %d games for %d pupils written in %.1f s\n", name, games, pupils, fill.elapsed() / 1000.0);

    QList<double> times;
    for (int i = 0; i < 50; ++i) {
        // The game is built before the timer starts, so only the store's write is measured; with
        // 50 times the median is the 26th after sorting.
        const GameRecord g = game(random, games + i, pupils);
        QElapsedTimer t;
        t.start();
        store.record(g);
        times << t.nsecsElapsed() / 1e6;
    }
    std::sort(times.begin(), times.end());
    std::printf("%s: record one game: median %.2f ms, worst %.2f ms (aim <= 5 ms)\n", name, times.at(times.size() / 2),
                times.last());

    FixedLanguage language;
    QList<double> opens;
    int shown = 0;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer t;
        t.start();
        // Each open counts building the model and window, the refresh, choosing the pupil and one
        // event pass; shown keeps the game count from the last pass.
        RecordsModel model(store, language);
        RecordsWindow window(model);
        model.refresh();
        model.choosePupil(QStringLiteral("pupil 0"));
        window.show();
        QApplication::processEvents();
        opens << t.nsecsElapsed() / 1e6;
        shown = int(model.games().size());
    }
    QList<double> reads;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer t;
        t.start();
        // These reads time the store alone, without the model or window, and the median of the
        // five is the third after sorting.
        const auto g = store.games(QStringLiteral("pupil 0"));
        const auto m = store.mostMissed(QStringLiteral("pupil 0"));
        reads << t.nsecsElapsed() / 1e6;
    }
    std::sort(reads.begin(), reads.end());
    std::printf("%s: of which reading the largest pupil's games and misses: median %.1f ms\n", name, reads.at(2));
    std::sort(opens.begin(), opens.end());
    std::printf("%s: open the records window on the largest pupil (%d games): median %.1f ms (aim <= 200 ms)\n", name,
                shown, opens.at(opens.size() / 2));
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    run("SQLite", dir.filePath(QStringLiteral("records.sqlite")));
    // PostgreSQL runs only when a location is given as the first argument.
    if (argc > 1)
        run("PostgreSQL", QString::fromLocal8Bit(argv[1]));
    else
        std::printf("PostgreSQL: not measured (give a postgresql:// location)\n");
    return 0;
}
