// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>

#include <cstdint>
#include <random>

// A uniform pseudo-random generator, seeded once.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    // Uniform in [0, 1).
    virtual double uniform() = 0;
    // Uniform whole number in [0, n); 0 when n <= 0.
    int below(int n);
    // 0 .. n-1 in random order: each place draws until it gets a number not
    // drawn before. A generator stuck on drawn numbers must not hang a window:
    // after many misses in a row the next free number after the last draw
    // is taken.
    QList<int> permutation(int n);
    static constexpr int maxMisses = 1000;
};

// Seeded once from the clock and an entropy source, so no draw ever waits
// for the clock to move on.
class SystemRandom : public RandomSource
{
public:
    SystemRandom();
    explicit SystemRandom(std::uint64_t seed) : m_engine(seed) {}
    double uniform() override;

private:
    std::mt19937_64 m_engine;
};
