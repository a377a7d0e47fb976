#include <benchmark/benchmark.h>

#include "core/sun_path.h"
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

} // namespace
