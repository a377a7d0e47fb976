// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include "core/column_math.h"
#include "core/sun_path.h"
#include "tests/core/plain_sun_path.h"
#include "tests/support/paris_day.h"

namespace {

// Paris on 21 June 2006: one full table, as Preview and Print compute it.
void BM_ComputeSunPathParis(benchmark::State& state) {
    const horolux::SunPathInputs in = horolux::testing::ParisInputs();
    horolux::SunPathTable table;
    for (auto _ : state) {
        horolux::ComputeSunPath(in, table);
        benchmark::DoNotOptimize(table.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ComputeSunPathParis)->Unit(benchmark::kMicrosecond);

// The same with the one-by-one column functions, as on a processor without
// AVX2 or a system without glibc's vector maths (the Windows build).
void BM_ComputeSunPathParisOneByOne(benchmark::State& state) {
    const horolux::SunPathInputs in = horolux::testing::ParisInputs();
    horolux::SunPathTable table;
    for (auto _ : state) {
        horolux::ComputeSunPath(in, table, horolux::ScalarColumns());
        benchmark::DoNotOptimize(table.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ComputeSunPathParisOneByOne)->Unit(benchmark::kMicrosecond);

// The same table from the plain step-by-step form the tests hold the program
// to: the yardstick for the program's own speed, measured in the same run.
void BM_PlainSunPathParis(benchmark::State& state) {
    const horolux::SunPathInputs in = horolux::testing::ParisInputs();
    horolux::SunPathTable table;
    for (auto _ : state) {
        horolux::testing::PlainSunPath(in, table);
        benchmark::DoNotOptimize(table.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainSunPathParis)->Unit(benchmark::kMicrosecond);

} // namespace
