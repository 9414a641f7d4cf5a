// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Long seeded random sequences through the match game, checking after every
// step that nothing is stuck or leaks. The seeds are fixed, so a failure is
// reproduced by its seed; it prints the steps shortened to those that still
// fail. bench/match runs many more sequences.
#include "tests/match/matchhunter.h"

#include <QTest>

class tst_MatchHunt : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void shrinkingKeepsTheFault();
    void noStuckState();
};

// A failure shrinks to the steps that still show it: here a start followed,
// at any distance, by a nested click with a fast tick inside.
void tst_MatchHunt::shrinkingKeepsTheFault()
{
    using namespace MatchHunter;
    std::mt19937_64 rng(99);
    std::vector<Step> steps;
    for (int i = 0; i < 200; ++i) {
        Step s = randomStep(rng);
        if (s.op == Op::Start || s.op == Op::NestedClick)
            s = Step{Op::SlowTick};
        steps.push_back(s);
    }
    steps.insert(steps.begin() + 40, Step{Op::Start});
    steps.insert(steps.begin() + 150, Step{Op::NestedClick, 3, Op::FastTick});
    int calls = 0;
    const auto fails = [&calls](const std::vector<Step> &candidate) {
        ++calls;
        bool started = false;
        for (const Step &s : candidate) {
            started = started || s.op == Op::Start;
            if (started && s.op == Op::NestedClick && s.inner == Op::FastTick)
                return true;
        }
        return false;
    };
    const std::vector<Step> shrunk = shrinkSteps(steps, fails);
    QCOMPARE(int(shrunk.size()), 2);
    QCOMPARE(shrunk[0].op, Op::Start);
    QCOMPARE(shrunk[1].op, Op::NestedClick);
    QVERIFY(calls < 2000);
    QCOMPARE(describe(shrunk[1]), QStringLiteral("nested click 3 [inside: fast tick]"));
}

void tst_MatchHunt::noStuckState()
{
    using namespace MatchHunter;
    Hunter hunter;
    constexpr int sequences = 2000;
    constexpr int length = 150;
    for (quint64 seed = 1; seed <= sequences; ++seed) {
        if (const auto failure = hunter.hunt(seed, length))
            QFAIL(qPrintable(failure->report()));
    }
}

QTEST_GUILESS_MAIN(tst_MatchHunt)
#include "tst_matchhunt.moc"
