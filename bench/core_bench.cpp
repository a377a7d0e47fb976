#include <benchmark/benchmark.h>

#include "core/sun_path.h"

namespace {

// Paris on 21 June 2006: one full table, as Preview and Print compute it.
void BM_ComputeSunPathParis(benchmark::State& state) {
    horolux::SunPathInputs in;
    in.latitudeText = "48.867";
    in.latitudeHemisphere = "North";
    in.longitudeText = "2.333";
    in.longitudeHemisphere = "East";
    in.elevationText = "0";
    in.dayText = "21";
    in.monthIndex = 5;
    in.yearText = "2006";
    in.zoneIndex = 1;
    in.dstText = "No";
    horolux::SunPathTable table;
    for (auto _ : state) {
        horolux::ComputeSunPath(in, table);
        benchmark::DoNotOptimize(table.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ComputeSunPathParis)->Unit(benchmark::kMicrosecond);

}  // namespace
