// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include "core/column_math.h"
#include "core/sheet_span.h"
#include "core/sun_path.h"
#include "tests/core/plain_sun_path.h"
#include "tests/support/paris_day.h"

namespace {

// Paris on 21 June 2006: one full table, as Preview and Print compute it.
void BM_ComputeSunPathParis(benchmark::State& state) {
    const horolux::SunRequest in = horolux::testing::ParisRequest();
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
    const horolux::SunRequest in = horolux::testing::ParisRequest();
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
    const horolux::SunRequest in = horolux::testing::ParisRequest();
    horolux::SunPathTable table;
    for (auto _ : state) {
        horolux::testing::PlainSunPath(in, table);
        benchmark::DoNotOptimize(table.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainSunPathParis)->Unit(benchmark::kMicrosecond);

} // namespace

namespace {

// How long a sheet stays right, for a short span (the equinox), the Paris
// example (15 days) and the longest found on a scan of latitudes and days:
// the North Pole on 1 June, 61 days. Every day of the span and one more each
// way is computed besides the sheet's own; 60 days each way would be 122.
void BM_SpanOfSheet(benchmark::State& state) {
    horolux::SunRequest in = horolux::testing::ParisRequest();
    switch (state.range(0)) {
    case 0:
        in.date = {2006, 3, 20};
        break;
    case 1:
        break;
    default:
        in.latitude = 90;
        in.date.day = 1;
        break;
    }
    horolux::SheetSpan span{};
    for (auto _ : state) {
        span = horolux::SpanOfSheet(in);
        benchmark::DoNotOptimize(span);
    }
    int days = 1;
    while (horolux::AddDays(span.first, days - 1) != span.last)
        ++days;
    state.counters["span_days"] = days;
}
BENCHMARK(BM_SpanOfSheet)
    ->ArgName("equinox_paris_pole")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);

} // namespace
