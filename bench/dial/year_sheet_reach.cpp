// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How much of the world's readable sun the year sheet serves: over the places
// table, weighted by its people, for the year sheet of 2027 on an A4 page
// with the stick it states, the share of place-hours (every full hour of
// every day with the sun at least 20 degrees up) whose shadow's tip falls
// off the sheet; and the same over every five minutes, half hours and the
// moments between them too. The day sheet serves every hour of its own day
// (its stick is chosen for that day).
//
// Not a benchmark and not a test: a figure, run by hand after a change to the
// year sheet's stick rule. Every place's year takes about 10 ms.
//
//   year_sheet_reach [--every N]     (every 20th place by default)
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "dial/paper.h"
#include "dial/year_sheet.h"
#include "places/embedded_place_table.h"
#include "places/fill_in.h"

int main(int argc, char** argv) {
    std::size_t every = 20;
    for (int k = 1; k + 1 < argc; ++k)
        if (std::strcmp(argv[k], "--every") == 0)
            std::from_chars(argv[k + 1], argv[k + 1] + std::strlen(argv[k + 1]), every);
    if (every == 0)
        every = 1;
    const horolux::places::TableGazetteer& gazetteer = horolux::places::EmbeddedPlaceTable().places;
    const horolux::EllipseMm a4 = horolux::BaseEllipseOf(horolux::PaperKind::A4);
    const double readable = std::sin(20.0 * 3.14159265358979323846 / 180.0);
    double hours = 0.0, hoursOff = 0.0, moments = 0.0, momentsOff = 0.0, people = 0.0;
    double shortStick = 0.0;
    std::size_t places = 0;
    for (std::size_t id = 0; id < gazetteer.Size(); id += every) {
        const horolux::places::Place place = gazetteer.PlaceInOrder(id);
        horolux::SunRequest request;
        request.latitude = place.latitude;
        request.longitude = place.longitude;
        request.date = {2027, 1, 15};
        const horolux::places::PlaceZone zone = horolux::places::PlaceZoneOn(
            place.timeZone, request.date, horolux::places::EmbeddedPlaceTable().zones);
        request.zoneOffset = std::round(place.longitude / 15.0);
        if (zone.facts) {
            const double offset = -zone.facts->bias / 60.0;
            for (const double offered : horolux::ZoneOffsets)
                if (offered == offset)
                    request.zoneOffset = offset;
        }
        const horolux::YearSun sun = horolux::ComputeYearSun(request);
        const std::int32_t stick = horolux::YearStickHeightFor(sun, a4);
        const double weight = place.population;
        people += weight;
        shortStick += stick < 15 ? weight : 0.0;
        ++places;
        for (const horolux::SunDay& day : sun.days)
            for (std::size_t i = 0; i < day.azimuths.size(); ++i) {
                if (!(day.altitudeSines[i] >= readable))
                    continue;
                const auto tip = horolux::TipAt(day, i, stick);
                const bool off = !tip || !horolux::InsideEllipse(*tip, a4, 0.0);
                moments += weight;
                momentsOff += off ? weight : 0.0;
                if (i % 12 == 0) {
                    hours += weight;
                    hoursOff += off ? weight : 0.0;
                }
            }
    }
    std::printf("places %zu (every %zu of the table), people %.0f\n", places, every, people);
    std::printf("place-hours with the sun 20 degrees up whose tip is off the sheet: %.4f %%\n",
                hours > 0 ? 100.0 * hoursOff / hours : 0.0);
    std::printf("every five minutes: %.4f %%\n", moments > 0 ? 100.0 * momentsOff / moments : 0.0);
    std::printf("people whose stick would be under 15 mm: %.4f %%\n",
                people > 0 ? 100.0 * shortStick / people : 0.0);
}
