// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dial/year_sheet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "core/angle.h"
#include "dial/hour_labels.h"

namespace horolux {
namespace {

constexpr std::size_t Moments = std::tuple_size_v<SunPathTable>;
constexpr std::size_t EntriesPerHour = 12;
constexpr std::size_t EntriesPerHalfHour = 6;
// The months whose 21sts share a date line, the first giving its path: the
// sun's declination on 21 Jan and 21 Nov differs by a fifth of a degree.
constexpr std::array<std::array<int, 2>, 7> DateLineMonths = {
    {{12, 0}, {1, 11}, {2, 10}, {3, 9}, {4, 8}, {5, 7}, {6, 0}}};
// The days that end the figure-eights' two halves.
constexpr int DateLineDay = 21;
// Near the zenith: the noon sun of a day between the tropics whose side of
// the zenith changes overnight is higher than this.
const double NearZenithSine = std::sin(80.0 * DegreeFactor);

// The day, or a day without sun where it is a polar night.
SunDay DayOrNight(const SunRequest& request) {
    try {
        return ComputeSunDay(request);
    } catch (const NoSunError&) {
        SunDay night;
        night.azimuths.fill(BelowHorizon);
        night.altitudeSines.fill(-1.0);
        return night;
    }
}

SunRequest StandardTime(SunRequest request) {
    request.daylightSaving = false;
    return request;
}

// The highest moment of a day, if the sun is up at all.
std::optional<std::size_t> HighestEntry(const SunDay& day) {
    std::optional<std::size_t> highest;
    for (std::size_t i = 0; i < Moments; ++i)
        if (SunIsUp(day.azimuths[i]) &&
            (!highest || day.altitudeSines[i] > day.altitudeSines[*highest]))
            highest = i;
    return highest;
}

// The day's culmination from three moments an hour apart around its highest:
// over a day the altitude's sine is a + R cos(hour angle), which three
// samples fix exactly (the declination's change within the hours aside).
struct Culmination {
    double clockMinutes = 0.0;
    double altitudeSine = 0.0;
    bool south = true; // the noon sun stands south of the zenith
};

std::optional<Culmination> CulminationOf(const SunDay& day) {
    const std::optional<std::size_t> top = HighestEntry(day);
    if (!top || *top < EntriesPerHour || *top + EntriesPerHour >= Moments)
        return std::nullopt;
    const std::size_t m = *top;
    const double before = day.altitudeSines[m - EntriesPerHour];
    const double at = day.altitudeSines[m];
    const double after = day.altitudeSines[m + EntriesPerHour];
    if (!SunIsUp(day.azimuths[m - EntriesPerHour]) || !SunIsUp(day.azimuths[m + EntriesPerHour]))
        return std::nullopt;
    const double h = 2.0 * std::numbers::pi / 24.0; // an hour of the turn
    const double s = (after - before) / (2.0 * std::sin(h));
    const double c = ((after + before) / 2.0 - at) / (std::cos(h) - 1.0);
    Culmination culmination;
    culmination.clockMinutes =
        5.0 * static_cast<double>(m) + std::atan2(s, c) / (2.0 * std::numbers::pi) * 1440.0;
    culmination.altitudeSine = (at - c) + std::hypot(c, s);
    // Which side of the zenith: the azimuth of the highest moment counts from
    // south.
    culmination.south = std::abs(day.azimuths[m]) < 90.0;
    return culmination;
}

void AddPoint(std::vector<TipRun>& runs, TipRun& run, const std::optional<TipOffset>& tip,
              EllipseMm ellipse) {
    if (tip && InsideEllipse(*tip, ellipse, 0.0)) {
        run.push_back(*tip);
        return;
    }
    if (run.size() >= 2)
        runs.push_back(std::move(run));
    run.clear();
}

void EndRuns(std::vector<TipRun>& runs, TipRun& run) {
    if (run.size() >= 2)
        runs.push_back(std::move(run));
    run.clear();
}

std::size_t DayIndexOf(const YearSun& sun, int month, int day) {
    const auto found =
        std::find(sun.dates.begin(), sun.dates.end(), CivilDate{sun.year, month, day});
    return static_cast<std::size_t>(found - sun.dates.begin());
}

std::vector<HourCurve> HourCurvesOf(const YearSun& sun, EllipseMm ellipse, double stickMm) {
    const std::size_t june = DayIndexOf(sun, 6, DateLineDay);
    const std::size_t december = DayIndexOf(sun, 12, DateLineDay);
    const std::size_t days = sun.days.size();
    // The solid half runs over the new year: 21 Dec to 31 Dec, then 1 Jan on.
    std::vector<std::size_t> solidOrder, dashedOrder;
    for (std::size_t d = december; d < days; ++d)
        solidOrder.push_back(d);
    for (std::size_t d = 0; d <= june && d < days; ++d)
        solidOrder.push_back(d);
    for (std::size_t d = june; d <= december && d < days; ++d)
        dashedOrder.push_back(d);

    std::vector<HourCurve> curves;
    for (std::size_t entry = 0; entry + 1 < Moments; entry += EntriesPerHalfHour) {
        HourCurve curve;
        curve.entry = entry;
        curve.fullHour = entry % EntriesPerHour == 0;
        for (const auto& [order, runs] :
             {std::pair{&solidOrder, &curve.solid}, std::pair{&dashedOrder, &curve.dashed}}) {
            TipRun run;
            for (const std::size_t d : *order)
                AddPoint(*runs, run, TipAt(sun.days[d], entry, stickMm), ellipse);
            EndRuns(*runs, run);
        }
        if (!curve.Empty())
            curves.push_back(std::move(curve));
    }
    return curves;
}

std::vector<DateLine> DateLinesOf(const YearSun& sun, EllipseMm ellipse, double stickMm) {
    std::vector<DateLine> lines;
    for (const auto& months : DateLineMonths) {
        DateLine line;
        for (const int month : months)
            if (month != 0)
                line.months.push_back(month);
        const SunDay& day = sun.days[DayIndexOf(sun, line.months.front(), DateLineDay)];
        TipRun run;
        for (std::size_t i = 0; i < Moments; ++i)
            AddPoint(line.runs, run, TipAt(day, i, stickMm), ellipse);
        EndRuns(line.runs, run);
        if (!line.runs.empty())
            lines.push_back(std::move(line));
    }
    return lines;
}

std::optional<LowSunDays> LowSunOf(const YearSun& sun) {
    const double lowest = std::sin(LowestSunForTips * DegreeFactor);
    std::vector<bool> low;
    for (const SunDay& day : sun.days) {
        const std::optional<std::size_t> top = HighestEntry(day);
        low.push_back(!top || !(day.altitudeSines[*top] >= lowest));
    }
    const std::size_t n = low.size();
    if (std::none_of(low.begin(), low.end(), [](bool b) { return b; }))
        return std::nullopt;
    if (std::all_of(low.begin(), low.end(), [](bool b) { return b; }))
        return LowSunDays{sun.dates.front(), sun.dates.back(), true};
    // The longest run of low days, counted round the year's end.
    std::size_t bestStart = 0, bestLength = 0;
    for (std::size_t start = 0; start < n; ++start) {
        if (!low[start] || low[(start + n - 1) % n])
            continue;
        std::size_t length = 0;
        while (length < n && low[(start + length) % n])
            ++length;
        if (length > bestLength) {
            bestLength = length;
            bestStart = start;
        }
    }
    return LowSunDays{sun.dates[bestStart], sun.dates[(bestStart + bestLength - 1) % n], false};
}

// The sampled days of another year (every YearSpanDayStep of the sheet's),
// the same month and day; a 29 Feb another year lacks is left out.
struct SampledDay {
    std::size_t index = 0; // in the sheet's year
    SunDay day;
};

std::vector<SampledDay> SampledDaysOf(const YearSun& sheet, int year) {
    std::vector<SampledDay> days;
    for (std::size_t d = 0; d < sheet.dates.size(); d += YearSpanDayStep) {
        CivilDate date = sheet.dates[d];
        date.year = year;
        if (!IsCalendarDay(date))
            continue;
        SunRequest request = sheet.request;
        request.date = date;
        days.push_back({d, DayOrNight(request)});
    }
    return days;
}

double DriftAgainst(const YearSun& sheet, const std::vector<SampledDay>& other, EllipseMm ellipse,
                    double stickMm) {
    const double lowest = std::sin(LowestSunForTips * DegreeFactor);
    double worst = 0.0;
    for (const SampledDay& sample : other) {
        const SunDay& day = sheet.days[sample.index];
        for (std::size_t i = EntriesPerHour; i + 1 < Moments; i += EntriesPerHour) {
            if (!SunIsUp(day.azimuths[i]) || !(day.altitudeSines[i] >= lowest))
                continue;
            const std::optional<TipOffset> tip = TipAt(day, i, stickMm);
            const std::optional<TipOffset> before = TipAt(day, i - 1, stickMm);
            const std::optional<TipOffset> after = TipAt(day, i + 1, stickMm);
            if (!tip || !before || !after || !InsideEllipse(*tip, ellipse, 0.0))
                continue;
            const std::optional<TipOffset> moved = TipAt(sample.day, i, stickMm);
            if (!moved)
                return YearDriftMinutes * 1e6; // the sun has set: no reading at all
            // The tip's velocity along the day's path, in mm a minute.
            const double vx = (after->x - before->x) / 10.0, vy = (after->y - before->y) / 10.0;
            const double speed2 = vx * vx + vy * vy;
            if (!(speed2 > 0.0))
                continue;
            const double minutes = ((moved->x - tip->x) * vx + (moved->y - tip->y) * vy) / speed2;
            worst = std::max(worst, std::abs(minutes));
        }
    }
    return worst;
}

// How far the calendar of one year stands from another's against the sun's
// mean year of 365.2422 days, in days, at midyear: the leap days' cycle
// gives up to three quarters of a day, a century year without one more.
double CalendarShiftDays(int year, int other) {
    const auto daysBefore = [](std::int64_t y) {
        --y;
        return 365 * y + y / 4 - y / 100 + y / 400;
    };
    const auto midyear = [&](int y) {
        return static_cast<double>(daysBefore(y)) + (IsLeapYear(y) ? 182.0 : 181.0);
    };
    return midyear(other) - midyear(year) - 365.2422 * (other - year);
}

} // namespace

YearSun ComputeYearSun(const SunRequest& request) {
    // A request out of range is refused here, before a year of it.
    DayOrNight(request);
    YearSun sun;
    sun.request = StandardTime(request);
    sun.year = request.date.year;
    for (CivilDate date{sun.year, 1, 1}; date.year == sun.year; date = AddDays(date, 1)) {
        sun.request.date = date;
        sun.dates.push_back(date);
        sun.days.push_back(DayOrNight(sun.request));
    }
    sun.request.date = request.date;
    return sun;
}

std::optional<TipOffset> TipAt(const SunDay& day, std::size_t entry, double stickMm) {
    if (entry >= Moments)
        return std::nullopt;
    return ShadowTip(stickMm, day.azimuths[entry], day.altitudeSines[entry]);
}

std::int32_t YearStickHeightFor(const YearSun& sun, EllipseMm ellipse) {
    const double lowest = std::sin(LowestSunForTips * DegreeFactor);
    double tallest = TallestChosenStick;
    for (const SunDay& day : sun.days)
        for (std::size_t i = 0; i < Moments; i += EntriesPerHour)
            if (SunIsUp(day.azimuths[i]) && day.altitudeSines[i] >= lowest)
                tallest = std::min(tallest,
                                   TallestFitting(day.azimuths[i], day.altitudeSines[i], ellipse));
    const double whole = std::floor(tallest);
    return static_cast<std::int32_t>(std::clamp(whole, static_cast<double>(ShortestStick),
                                                static_cast<double>(TallestChosenStick)));
}

std::vector<OverheadDay> OverheadDays(const YearSun& sun) {
    std::vector<OverheadDay> days;
    std::optional<Culmination> previous;
    for (std::size_t d = 0; d < sun.days.size(); ++d) {
        const std::optional<Culmination> today = CulminationOf(sun.days[d]);
        if (previous && today && previous->south != today->south &&
            today->altitudeSine > NearZenithSine) {
            // The zenith lies between the two noons: name the nearer.
            const bool yesterday = previous->altitudeSine > today->altitudeSine;
            days.push_back(
                {sun.dates[yesterday ? d - 1 : d], (yesterday ? previous : today)->clockMinutes});
        }
        previous = today;
    }
    return days;
}

std::optional<OverheadDay> OverheadOn(const SunRequest& request) {
    try {
        std::array<std::optional<Culmination>, 3> noons;
        // The day before, the day, and the day after.
        for (std::size_t i = 0; i < noons.size(); ++i) {
            SunRequest other = request;
            other.date = AddDays(request.date, static_cast<int>(i) - 1);
            if (!IsWithinRange(other))
                return std::nullopt;
            noons[i] = CulminationOf(DayOrNight(other));
        }
        // Named, not bound: Clang before 16 (the browser build's) cannot
        // capture a structured binding in a lambda.
        const std::optional<Culmination>& before = noons[0];
        const std::optional<Culmination>& today = noons[1];
        const std::optional<Culmination>& after = noons[2];
        if (!today || !(today->altitudeSine > NearZenithSine))
            return std::nullopt;
        const auto nearerThan = [&](const std::optional<Culmination>& other) {
            return other && other->south != today->south &&
                   today->altitudeSine >= other->altitudeSine;
        };
        if (nearerThan(before) || nearerThan(after))
            return OverheadDay{request.date, today->clockMinutes};
    } catch (const HoroluxError&) {
    }
    return std::nullopt;
}

double DriftMinutes(const YearSun& sheet, int otherYear, EllipseMm ellipse, std::int32_t stickMm) {
    return DriftAgainst(sheet, SampledDaysOf(sheet, otherYear), ellipse, stickMm);
}

YearSpan MeasureYearSpan(const YearSun& sun, EllipseMm ellipse, std::int32_t stickMm) {
    YearSpan span{sun.year, sun.year};
    for (const int way : {-1, 1}) {
        const int most =
            std::min(YearSpanMostEachWay, way > 0 ? LastYear - sun.year : sun.year - FirstYear);
        // Year by year outward, measuring each year whose calendar stands
        // further from the sun's year than any measured so far (the leap
        // days' cycle, a century year without one), and every tenth year
        // for the slow turning of the orbit; the rest cannot read worse.
        double farthest = 0.0;
        int measured = 0, good = 0;
        for (int offset = 1; offset <= most; ++offset) {
            const int year = sun.year + way * offset;
            const double shift = std::abs(CalendarShiftDays(sun.year, year));
            if (shift > farthest + 1e-9 || offset - measured >= 10) {
                if (DriftMinutes(sun, year, ellipse, stickMm) > YearDriftMinutes)
                    break;
                farthest = std::max(farthest, shift);
                measured = offset;
            }
            good = offset;
        }
        (way > 0 ? span.last : span.first) = sun.year + way * good;
    }
    return span;
}

YearSheet ComputeYearSheet(const SunRequest& request, EllipseMm ellipse,
                           std::optional<std::int32_t> stickMm) {
    return ComputeYearSheet(ComputeYearSun(request), ellipse, stickMm, request.daylightSaving);
}

YearSheet ComputeYearSheet(const YearSun& sun, EllipseMm ellipse,
                           std::optional<std::int32_t> stickMm, bool daylightSaving) {
    YearSheet sheet;
    sheet.year = sun.year;
    sheet.ellipse = ellipse;
    sheet.daylightSaving = daylightSaving;
    sheet.stickMm = stickMm.value_or(YearStickHeightFor(sun, ellipse));
    const double stick = sheet.stickMm;
    sheet.hours = HourCurvesOf(sun, ellipse, stick);
    sheet.dateLines = DateLinesOf(sun, ellipse, stick);
    sheet.overhead = OverheadDays(sun);
    sheet.lowSun = LowSunOf(sun);
    sheet.span = MeasureYearSpan(sun, ellipse, sheet.stickMm);
    return sheet;
}

} // namespace horolux
