// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How often a sheet cannot tell two hours apart, over the world's people: for
// every place of the places table, weighted by its people, on every 7th day
// of 2027, whether two neighbouring full hours with the sun up fall on lines
// closer than a few degrees (the sheet before the shadow's tips) and whether
// the sheet with the tips still cannot tell them apart: lines closer than
// 3 degrees and dots not both on the sheet or less than 4 mm apart, on an A4
// landscape page at 300 dpi with the stick the sheet states.
//
// Not a benchmark and not a test: a figure, run by hand after a change to the
// tips or the stick's rule. It takes a minute or two on one core.
//
//   tell_hours_apart [--every N] [--worst K]
//
// --every N keeps every Nth place of the table (all of them by default);
// --worst K lists the K places with the most people-days not told apart.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/calendar.h"
#include "core/sun_path.h"
#include "core/time_zones.h"
#include "dial/dial_geometry.h"
#include "dial/paper.h"
#include "dial/shadow_tips.h"
#include "places/embedded_place_table.h"
#include "places/fill_in.h"
#include "tests/support/hours_told_apart.h"

namespace {

using horolux::BelowHorizon;
using horolux::CivilDate;
using horolux::SunDay;
using horolux::SunRequest;

constexpr int Year = 2027;
constexpr int DayStep = 7;
constexpr std::size_t EntriesPerHour = 12;
// The page the figure is for: A4 landscape at 300 dpi, the whole sheet.
constexpr std::int32_t PageResolution = 300;

double SineOf(double degrees) {
    return std::sin(degrees * 3.14159265358979323846 / 180.0);
}

// The days of the year the figure looks at: 1 January and every 7th after.
std::vector<CivilDate> SampledDays() {
    std::vector<CivilDate> days;
    const int length = horolux::IsLeapYear(Year) ? 366 : 365;
    for (int ordinal = 1; ordinal <= length; ordinal += DayStep) {
        int month = 1, day = ordinal;
        while (day > horolux::DaysInMonth(Year, month)) {
            day -= horolux::DaysInMonth(Year, month);
            ++month;
        }
        days.push_back({Year, month, day});
    }
    return days;
}

// A place's clock on a day as choosing it in the program sets it: the zone's
// standard offset and whether daylight time is in effect. Where the offset
// is not one the program offers (a zone the table does not know), the
// offset of the place's meridian, to the nearest hour.
struct Clock {
    double zoneOffset = 0.0;
    bool daylightSaving = false;
    bool fromZone = false;
};

class Clocks {
public:
    explicit Clocks(const std::vector<CivilDate>& days) : days_(days) {}

    Clock On(const horolux::places::Place& place, std::size_t dayIndex) {
        auto [found, added] = byZone_.try_emplace(place.timeZone);
        std::vector<std::optional<Clock>>& clocks = found->second;
        if (added) {
            for (const CivilDate& day : days_)
                clocks.push_back(ZoneClock(place.timeZone, day));
        }
        if (clocks[dayIndex])
            return *clocks[dayIndex];
        const double hours = std::clamp(std::round(place.longitude / 15.0), -12.0, 12.0);
        return {hours, false, false};
    }

private:
    static std::optional<Clock> ZoneClock(const std::string& zone, const CivilDate& day) {
        const horolux::places::PlaceZone facts =
            horolux::places::PlaceZoneOn(zone, day, horolux::places::EmbeddedPlaceTable().zones);
        if (!facts.facts)
            return std::nullopt;
        const double hours = -facts.facts->bias / 60.0;
        const auto offered =
            std::find(horolux::ZoneOffsets.begin(), horolux::ZoneOffsets.end(), hours);
        if (offered == horolux::ZoneOffsets.end())
            return std::nullopt;
        return Clock{hours, facts.facts->daylightInEffect, true};
    }

    const std::vector<CivilDate>& days_;
    std::map<std::string, std::vector<std::optional<Clock>>> byZone_;
};

// One measure of a day: two neighbouring full hours, both with the sun at
// least lowestSine up, that the sheet cannot tell apart.
struct Measure {
    const char* sheet;
    const char* rule;
    double lowestSine;
    double lineDegrees; // lines closer than this are not told apart
    bool withTips;      // ... unless their dots tell them apart
};

const std::array<Measure, 6> Measures{{
    {"before", "sun >= 5, lines < 2", SineOf(5.0), 2.0, false},
    {"before", "sun >= 5, lines < 3", SineOf(5.0), 3.0, false},
    {"before", "sun >= 5, lines < 5", SineOf(5.0), 5.0, false},
    {"before", "sun >= 20, lines < 3", SineOf(20.0), 3.0, false},
    {"after", "sun >= 20, lines < 3 and dots not told apart", SineOf(20.0), 3.0, true},
    {"after", "sun >= 5, lines < 3 and dots not told apart", SineOf(5.0), 3.0, true},
}};
constexpr std::size_t GoalMeasure = 4; // the sheet with tips, sun >= 20

// Why a day failed the goal measure, for the list of the worst places.
enum class Failure { None, DotOffSheet, DotsTooClose };

struct DayResult {
    std::array<bool, Measures.size()> failed{};
    Failure why = Failure::None;
    std::size_t firstHour = 0; // entry of the earlier hour of the failing pair
    std::int32_t stickMm = 0;
    double altitude = 0.0; // of the earlier hour, degrees
};

DayResult MeasureDay(const SunDay& day, const horolux::SheetLengths& sheet) {
    DayResult result;
    std::optional<horolux::ShadowTips> tips; // laid out only when a pair needs them
    const auto sheetTips = [&]() -> const horolux::ShadowTips& {
        if (!tips)
            tips = horolux::PlaceShadowTips(sheet, PageResolution, day, {});
        return *tips;
    };
    for (std::size_t i = 0; i + EntriesPerHour < day.azimuths.size(); i += EntriesPerHour) {
        const std::size_t j = i + EntriesPerHour;
        if (day.azimuths[i] == BelowHorizon || day.azimuths[j] == BelowHorizon)
            continue;
        const double lower = std::min(day.altitudeSines[i], day.altitudeSines[j]);
        const double gap = horolux::LineGapDegrees(day.azimuths[i], day.azimuths[j]);
        for (std::size_t m = 0; m < Measures.size(); ++m) {
            const Measure& measure = Measures[m];
            if (result.failed[m] || lower < measure.lowestSine || gap >= measure.lineDegrees)
                continue;
            if (measure.withTips &&
                horolux::testing::HoursToldApart(day.azimuths, sheetTips(), i, j))
                continue;
            result.failed[m] = true;
            if (m == GoalMeasure) {
                const bool bothOn = sheetTips().DotAt(i) && sheetTips().DotAt(j);
                result.why = bothOn ? Failure::DotsTooClose : Failure::DotOffSheet;
                result.firstHour = i;
                result.stickMm = sheetTips().stickMm;
                result.altitude = std::asin(day.altitudeSines[i]) * 180.0 / 3.14159265358979323846;
            }
        }
    }
    return result;
}

struct PlaceFailures {
    std::size_t place = 0;
    int days = 0;
    DayResult example;
    CivilDate exampleDay;
};

// People-days: a place's people times the days counted.
struct Share {
    double all = 0.0, big = 0.0; // all places; places of 15,000 people or more
};

std::size_t ParseCount(const char* text, std::size_t fallback) {
    std::size_t value = 0;
    const char* end = text + std::strlen(text);
    const auto [ptr, error] = std::from_chars(text, end, value);
    return error == std::errc{} && ptr == end && value > 0 ? value : fallback;
}

} // namespace

int main(int argc, char** argv) {
    std::size_t every = 1, worst = 15;
    for (int k = 1; k + 1 < argc; k += 2) {
        if (std::strcmp(argv[k], "--every") == 0)
            every = ParseCount(argv[k + 1], every);
        else if (std::strcmp(argv[k], "--worst") == 0)
            worst = ParseCount(argv[k + 1], worst);
    }
    constexpr std::uint32_t BigPlace = 15000;

    const horolux::places::TableGazetteer& gazetteer = horolux::places::EmbeddedPlaceTable().places;
    const std::vector<CivilDate> days = SampledDays();
    const horolux::DotSize page = horolux::SheetDots(horolux::A4Paper, PageResolution);
    const horolux::SheetLengths sheet =
        horolux::SheetLengthsFor(page.width, page.height, PageResolution);
    Clocks clocks(days);

    std::array<Share, Measures.size()> failed{};
    Share total, polarNight;
    std::size_t places = 0, bigPlaces = 0, meridianClocks = 0, refused = 0;
    std::vector<PlaceFailures> failures;
    std::array<Share, 3> byFailure{}; // by Failure

    for (std::size_t id = 0; id < gazetteer.Size(); id += every) {
        const horolux::places::Place place = gazetteer.PlaceInOrder(id);
        const double people = place.population;
        const bool big = place.population >= BigPlace;
        ++places;
        bigPlaces += big ? 1 : 0;
        PlaceFailures mine{id, 0, {}, {}};
        for (std::size_t d = 0; d < days.size(); ++d) {
            const Clock clock = clocks.On(place, d);
            meridianClocks += clock.fromZone ? 0 : 1;
            SunRequest request;
            request.latitude = place.latitude;
            request.longitude = place.longitude;
            request.date = days[d];
            request.zoneOffset = clock.zoneOffset;
            request.daylightSaving = clock.daylightSaving;
            const auto count = [&](Share& share) {
                share.all += people;
                share.big += big ? people : 0.0;
            };
            count(total);
            SunDay day;
            try {
                day = horolux::ComputeSunDay(request);
            } catch (const horolux::NoSunError&) {
                count(polarNight); // nothing to tell apart
                continue;
            } catch (const horolux::FloatError& error) {
                // Not counted; named, as a fault of the computation to look at.
                if (refused++ < 10)
                    std::fprintf(stderr, "%s (%.5f, %.5f) on %04d-%02d-%02d: %s\n",
                                 place.name.c_str(), place.latitude, place.longitude, days[d].year,
                                 days[d].month, days[d].day, error.what());
                continue;
            }
            DayResult result;
            try {
                result = MeasureDay(day, sheet);
            } catch (const horolux::FloatError& error) {
                if (refused++ < 10)
                    std::fprintf(stderr, "the tips of %s (%.5f, %.5f) on %04d-%02d-%02d: %s\n",
                                 place.name.c_str(), place.latitude, place.longitude, days[d].year,
                                 days[d].month, days[d].day, error.what());
                continue;
            }
            for (std::size_t m = 0; m < Measures.size(); ++m)
                if (result.failed[m])
                    count(failed[m]);
            if (result.failed[GoalMeasure]) {
                count(byFailure[static_cast<std::size_t>(result.why)]);
                if (mine.days++ == 0) {
                    mine.example = result;
                    mine.exampleDay = days[d];
                }
            }
        }
        if (mine.days > 0)
            failures.push_back(mine);
    }

    const auto percent = [](double part, double whole) {
        return whole > 0.0 ? 100.0 * part / whole : 0.0;
    };
    std::printf("Places: %zu of %zu in the table (every %zu), %zu with 15,000 people or more\n",
                places, gazetteer.Size(), every, bigPlaces);
    std::printf("Days: %zu of %d (1 Jan and every %dth day after), on each place's clock "
                "(its zone's standard offset and daylight time)\n",
                days.size(), Year, DayStep);
    std::printf("Place-days on the meridian's clock (zone unknown or not offered): %zu\n",
                meridianClocks);
    std::printf("Page: A4 landscape, %d x %d at %d dpi, the stick the sheet states\n", page.width,
                page.height, PageResolution);
    std::printf("Place-days the computation failed on (left out): %zu\n", refused);
    std::printf("People-days of polar night (nothing to tell apart): %.3f %% / %.3f %%\n\n",
                percent(polarNight.all, total.all), percent(polarNight.big, total.big));
    std::printf("| sheet | two neighbouring full hours not told apart | all places | "
                ">= 15,000 people |\n|---|---|---|---|\n");
    for (std::size_t m = 0; m < Measures.size(); ++m)
        std::printf("| %s | %s | %.3f %% | %.3f %% |\n", Measures[m].sheet, Measures[m].rule,
                    percent(failed[m].all, total.all), percent(failed[m].big, total.big));

    if (failures.empty())
        return 0;
    std::printf("\nAfter, sun >= 20: a dot off the sheet %.4f %%, dots closer than 4 mm %.4f %% "
                "of people-days\n",
                percent(byFailure[static_cast<std::size_t>(Failure::DotOffSheet)].all, total.all),
                percent(byFailure[static_cast<std::size_t>(Failure::DotsTooClose)].all, total.all));
    std::sort(failures.begin(), failures.end(),
              [&](const PlaceFailures& a, const PlaceFailures& b) {
                  return static_cast<double>(a.days) * gazetteer.PlaceInOrder(a.place).population >
                         static_cast<double>(b.days) * gazetteer.PlaceInOrder(b.place).population;
              });
    std::printf(
        "\nPlaces not told apart with the sun >= 20 (most people-days first; %zu in all):\n",
        failures.size());
    std::printf("| place | lat | lon | people | days | first day | hours | stick | why |\n"
                "|---|---|---|---|---|---|---|---|---|\n");
    for (std::size_t k = 0; k < std::min(worst, failures.size()); ++k) {
        const PlaceFailures& f = failures[k];
        const horolux::places::Place place = gazetteer.PlaceInOrder(f.place);
        const std::size_t hour = f.example.firstHour / EntriesPerHour;
        std::printf("| %s, %s | %.2f | %.2f | %u | %d | %04d-%02d-%02d | %zu:00-%zu:00 "
                    "(%.1f deg up) | %d mm | %s |\n",
                    place.name.c_str(), place.country.c_str(), place.latitude, place.longitude,
                    place.population, f.days, f.exampleDay.year, f.exampleDay.month,
                    f.exampleDay.day, hour, hour + 1, f.example.altitude, f.example.stickMm,
                    f.example.why == Failure::DotOffSheet ? "a dot off the sheet"
                                                          : "dots closer than 4 mm");
    }
    return 0;
}
