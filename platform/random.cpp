// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "random.h"

#include <chrono>

int RandomSource::below(int n)
{
    // Zero, or a negative count, gives 0.
    if (n <= 0)
        return 0;
    const int k = int(uniform() * n);
    // Clamps a product that reaches n, so the result stays within [0, n).
    return k < n ? k : n - 1;
}

QList<int> RandomSource::permutation(int n)
{
    QList<int> order;
    if (n <= 0)
        return order;
    order.reserve(n);
    QList<bool> drawn(n, false);
    while (order.size() < n) {
        int r = below(n);
        // Example: n = 3 with 0 and 2 drawn; after 1000 misses r steps forward by one, wrapping,
        // until it reaches 1. A free number always exists while order holds fewer than n.
        for (int misses = 1; drawn.at(r); ++misses)
            r = misses < maxMisses ? below(n) : (r + 1) % n;
        drawn[r] = true;
        order << r;
    }
    return order;
}

SystemRandom::SystemRandom()
{
    std::random_device entropy;
    const auto now = std::uint64_t(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    // The clock's 64-bit count goes in as two 32-bit halves next to two entropy draws.
    std::seed_seq seq{std::uint32_t(entropy()), std::uint32_t(entropy()), std::uint32_t(now), std::uint32_t(now >> 32)};
    m_engine.seed(seq);
}

double SystemRandom::uniform()
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine);
}
