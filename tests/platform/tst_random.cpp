// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/random.h"

#include <QMap>
#include <QTest>

class tst_Random : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void belowStaysInRangeAndCoversIt();
    void twoGeneratorsDiffer();
    void permutation_data();
    void permutation();
    void permutationReachesEveryOrder();
};

namespace {
// Hands out the scripted values, then the last one for ever.
class Scripted : public RandomSource
{
public:
    // used counts calls to uniform, so a row can state how many draws permutation takes.
    explicit Scripted(QList<double> v) : values(std::move(v)) {}
    double uniform() override
    {
        ++used;
        // Values are taken off the front while more than one is left; the last is then repeated.
        // An empty list would give 0.0 through value(0).
        return values.size() > 1 ? values.takeFirst() : values.value(0);
    }
    QList<double> values;
    int used = 0;
};
}

void tst_Random::belowStaysInRangeAndCoversIt()
{
    // A fixed seed makes every run draw the same numbers.
    SystemRandom r(42);
    int seen[7] = {};
    for (int i = 0; i < 7000; ++i) {
        const int k = r.below(7);
        QVERIFY(k >= 0 && k < 7);
        ++seen[k];
    }
    for (int count : seen)
        QVERIFY2(count > 800 && count < 1200, "far from uniform");
    // A bound of zero or below gives 0 instead of a value out of range.
    QCOMPARE(r.below(0), 0);
    QCOMPARE(r.below(-3), 0);
}

void tst_Random::twoGeneratorsDiffer()
{
    // Seeded from entropy, not only the clock: two made at once still differ.
    SystemRandom a, b;
    bool differ = false;
    // Up to four draws each; a single equal pair is not enough to fail.
    for (int i = 0; i < 4 && !differ; ++i)
        differ = a.uniform() != b.uniform();
    QVERIFY(differ);
}

void tst_Random::permutation_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<QList<int>>("order");
    QTest::addColumn<int>("used");

    QTest::newRow("none") << 0 << QList<double>{0.5} << QList<int>{} << 0;
    QTest::newRow("one") << 1 << QList<double>{0.9} << QList<int>{0} << 1;
    // The rows take a draw u as place floor(u*n): with n=3, 0.9 gives 2, 0.0 gives 0 and 0.5 gives
    // 1, so the order is {2, 0, 1}.
    QTest::newRow("no repeat") << 3 << QList<double>{0.9, 0.0, 0.5} << QList<int>{2, 0, 1} << 3;
    // 0.5 gives 1; the next 0.5 and 0.6 also give 1, which is taken, so they are drawn again; then
    // 0.0 gives 0 and 0.9 gives 2, five draws in all.
    QTest::newRow("repeats are drawn again") << 3 << QList<double>{0.5, 0.5, 0.6, 0.0, 0.9, 0.1}
                                             << QList<int>{1, 0, 2} << 5;
    // 1.0*2 would be place 2, past the end; it is expected to become place 1.
    QTest::newRow("1.0 stays in range") << 2 << QList<double>{1.0, 0.0} << QList<int>{1, 0} << 2;
    // Stuck: each place gives up after the misses and takes the next free one.
    QTest::newRow("stuck at 0") << 4 << QList<double>{0.0} << QList<int>{0, 1, 2, 3}
                                << 1 + 3 * RandomSource::maxMisses;
    // 0.99 gives place 2; after the misses the next free place wraps to 0, then 1 follows.
    QTest::newRow("stuck at the end wraps") << 3 << QList<double>{0.99} << QList<int>{2, 0, 1}
                                            << 1 + 2 * RandomSource::maxMisses;
}

void tst_Random::permutation()
{
    QFETCH(int, n);
    QFETCH(QList<double>, draws);
    QFETCH(QList<int>, order);
    QFETCH(int, used);
    Scripted random(draws);
    QCOMPARE(random.permutation(n), order);
    QCOMPARE(random.used, used);
}

void tst_Random::permutationReachesEveryOrder()
{
    // 2400 permutations of 4 spread over 24 orders average 100 each; every order must appear,
    // between 50 and 150 times.
    SystemRandom r(7);
    QMap<QList<int>, int> seen;
    for (int i = 0; i < 2400; ++i)
        ++seen[r.permutation(4)];
    QCOMPARE(seen.size(), 24);
    for (int count : std::as_const(seen))
        QVERIFY2(count > 50 && count < 150, "far from uniform");
}

QTEST_GUILESS_MAIN(tst_Random)
#include "tst_random.moc"
