#include "platform/random.h"

#include <QTest>

class tst_Random : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void belowStaysInRangeAndCoversIt();
    void twoGeneratorsDiffer();
};

void tst_Random::belowStaysInRangeAndCoversIt()
{
    SystemRandom r(42);
    int seen[7] = {};
    for (int i = 0; i < 7000; ++i) {
        const int k = r.below(7);
        QVERIFY(k >= 0 && k < 7);
        ++seen[k];
    }
    for (int count : seen)
        QVERIFY2(count > 800 && count < 1200, "far from uniform");
    QCOMPARE(r.below(0), 0);
    QCOMPARE(r.below(-3), 0);
}

void tst_Random::twoGeneratorsDiffer()
{
    // Seeded from entropy, not only the clock: two made at once still differ.
    SystemRandom a, b;
    bool differ = false;
    for (int i = 0; i < 4 && !differ; ++i)
        differ = a.uniform() != b.uniform();
    QVERIFY(differ);
}

QTEST_GUILESS_MAIN(tst_Random)
#include "tst_random.moc"
