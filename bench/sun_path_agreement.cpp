// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How closely the program's sun path follows the plain step-by-step form the
// tests hold it to, with the vector and the one-by-one column functions,
// over many random places and days: the worst difference,
// where it falls, and whether any moment is marked differently. The test
// AgreesWithThePlainStepByStepForm runs a few thousand days; this runs as many
// as asked, for the long check a change to the computation deserves.
//
//   sun_path_agreement [days] [seed]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "core/column_math.h"
#include "core/sun_path.h"
#include "tests/core/plain_sun_path.h"

int main(int argc, char** argv) {
    using namespace horolux;
    const long days = argc > 1 ? std::atol(argv[1]) : 100000;
    const unsigned long seed = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 20061;
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> latitude(0, 89.99), longitude(0, 180), day(1, 32),
        elevation(-100, 4000);
    std::uniform_int_distribution<int> zone(0, static_cast<int>(ZoneOffsets.size()) - 1),
        month(1, 12), year(1900, 2100), coin(0, 1);
    double worst = 0;
    std::string worstCase;
    long entries = 0, azimuths = 0, patternDifferences = 0, failures = 0;
    for (long n = 0; n < days; ++n) {
        SunRequest in;
        in.latitude = latitude(random) * (coin(random) ? 1 : -1);
        in.longitude = longitude(random) * (coin(random) ? 1 : -1);
        in.elevation = elevation(random);
        in.date.day = static_cast<int>(day(random));
        in.date.year = year(random);
        in.zoneOffset = ZoneOffsets[static_cast<std::size_t>(zone(random))];
        in.date.month = month(random);
        in.daylightSaving = coin(random) == 1;
        SunPathTable quickest{}, oneByOne{}, plain{};
        try {
            ComputeSunPath(in, quickest, Columns());
            ComputeSunPath(in, oneByOne, ScalarColumns());
            testing::PlainSunPath(in, plain);
        } catch (const std::exception&) {
            ++failures;
            continue;
        }
        for (const SunPathTable* fastTable : {&quickest, &oneByOne})
            for (int i = 0; i < 289; ++i) {
                const SunPathTable& fast = *fastTable;
                entries += fastTable == &quickest;
                if ((fast[i] == BelowHorizon) != (plain[i] == BelowHorizon)) {
                    ++patternDifferences;
                    continue;
                }
                if (fast[i] == BelowHorizon)
                    continue;
                azimuths += fastTable == &quickest;
                const double difference = std::abs(fast[i] - plain[i]);
                if (difference > worst) {
                    worst = difference;
                    worstCase = std::to_string(in.latitude) + ", " + std::to_string(in.longitude) +
                                ", " + std::to_string(in.date.day) + "/" +
                                std::to_string(in.date.month) + "/" + std::to_string(in.date.year) +
                                ", zone " + std::to_string(in.zoneOffset) + ", DST " +
                                (in.daylightSaving ? "Yes" : "No") + ", entry " +
                                std::to_string(i) + ": " + std::to_string(fast[i]);
                }
            }
    }
    std::printf("%ld days, twice %ld entries (%ld azimuths): worst difference %.3g degrees, %ld "
                "moments marked differently, %ld days failed\nworst at %s\n",
                days, entries, azimuths, worst, patternDifferences, failures, worstCase.c_str());
    return worst <= 1e-9 && patternDifferences == 0 ? 0 : 1;
}
