// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the tip of a stick's shadow falls, and how tall the stick is.
//
// The shadow's direction alone cannot tell the time between the tropics: on
// the days the sun passes near the zenith it stands in almost the same
// direction for hours, and the hour lines fall on top of each other. The
// shadow's length tells what its direction cannot, so the sheet marks the tip
// of the shadow of a stick of stated height at every full and half hour, in
// true millimetres on the page: a stick of that height stood at the foot
// touches each dot with its shadow's tip at that dot's time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/sun_path.h"
#include "dial/dial_geometry.h"
#include "dial/paper.h"

namespace horolux {

// The stick a user may state (the command line's --stick), in millimetres:
// shorter ones cast tips too close to the foot to read, taller ones throw
// them off any sheet the program prints on.
inline constexpr std::int32_t ShortestStick = 5;
inline constexpr std::int32_t TallestStick = 200;
// The tallest stick the sheet asks for by itself: one that stands steadily
// on a sheet of paper.
inline constexpr std::int32_t TallestChosenStick = 60;
// The sun below this altitude (degrees) casts a tip too long and too quick
// to read; the height rule keeps only the tips of a sun at least this high.
inline constexpr double LowestSunForTips = 20.0;
// How far inside the base ellipse those tips stay, in millimetres.
inline constexpr double TipSpareMm = 3.0;

// The sheet's base ellipse in millimetres on the page.
struct EllipseMm {
    double semiAxisX = 0.0, semiAxisY = 0.0;
};

// The paper a sheet is printed on, whose size is PaperOf(kind) in
// dial/paper.h. Declared here by its kind only: this header reaches the
// command line, whose own paper type is still called Paper.
enum class PaperKind;

// The base ellipse of the sheet printed on a whole page of that paper: 3 cm
// inside its edges, as SheetLengthsFor lays it out.
EllipseMm BaseEllipseOf(PaperKind paper);
// The base ellipse of the sheet drawn on that printed page, to the dot as
// SheetLengthsFor lays it out there: the one a print measures its tips on.
EllipseMm BaseEllipseOf(const PrintedPage& page);

// Where the tip of a stick's shadow falls, in the stick's unit, from its foot
// on the sheet (x east, y south, as the sheet's pixels run), for the sun at
// that azimuth (degrees from south, east positive) and the sine of its
// altitude: stickHeight / tan(altitude) along the shadow's line. Empty for a
// sun that is not up or not above the horizon (no tip, or one at infinity).
struct TipOffset {
    double x = 0.0, y = 0.0;
};
std::optional<TipOffset> ShadowTip(double stickHeight, double azimuth, double altitudeSine);

// Whether a point (millimetres from the foot) lies inside the ellipse shrunk
// by the spare on both semi-axes.
bool InsideEllipse(TipOffset point, EllipseMm ellipse, double spare);

// The tallest stick (millimetres, not rounded) whose tip for the sun at that
// azimuth and altitude's sine stays inside the ellipse less TipSpareMm; 0
// for a sun that casts no tip.
double TallestFitting(double azimuth, double altitudeSine, EllipseMm ellipse);

// The stick's height in whole millimetres that the sheet states: the largest
// up to TallestChosenStick for which the tip at every full hour with the sun
// at least LowestSunForTips up lies inside the base ellipse with TipSpareMm to
// spare. On a day the sun never climbs that high, the tip of its highest
// moment lies inside instead. Never below ShortestStick: on a day whose sun
// barely rises the tips fall off the sheet and are not drawn.
std::int32_t StickHeightFor(const SunDay& day, EllipseMm baseEllipse);

// What the sheet is asked to show of the tips.
struct StickRequest {
    // A stick the user already has, in millimetres; empty: StickHeightFor.
    std::optional<std::int32_t> heightMm;
    // For a preview: the page the sheet will be printed on. The height and
    // the tips are those of that page, scaled with the drawing so that they
    // stand where they will on the page. Empty: the canvas is the page, at
    // the resolution given.
    std::optional<PrintedPage> previewOf;
};

// One dot at a full or half hour's tip, in device pixels.
struct TipDot {
    std::size_t entry = 0; // the SunPath entry it marks
    bool fullHour = false;
    double x = 0.0, y = 0.0; // its centre
    Length radius = 0;
    // The square the dot is inscribed in; texts keep clear of it.
    TextCell Box() const;
};

// The tips as laid out on one sheet.
struct ShadowTips {
    std::int32_t stickMm = 0; // 0: no tips on this sheet
    double pixelsPerMm = 0.0;
    std::vector<TipDot> dots; // in time order
    // Runs of the five-minute tips that fall inside the base ellipse, each
    // drawn as one thin curve.
    std::vector<std::vector<Point>> curves;
    // For each full hour with the sun up whose shadow line lies within
    // CrowdedLineDegrees of a neighbouring full hour's: its entry. These are
    // labelled beside their dots.
    std::vector<std::size_t> crowdedHours;

    const TipDot* DotAt(std::size_t entry) const;
    bool Crowded(std::size_t entry) const;
};

// Two neighbouring full hours whose lines are closer than this (degrees)
// cannot be told apart by their lines.
inline constexpr double CrowdedLineDegrees = 3.0;

// The angle between the shadow lines of two moments with the sun up, in
// degrees from 0 to 180, from their azimuths.
double LineGapDegrees(double azimuth, double otherAzimuth);

// Lays the tips out on a sheet of the given lengths (the designed ones, before
// the labels shrink the ellipse) and resolution.
ShadowTips PlaceShadowTips(const SheetLengths& lengths, std::int32_t resolution, const SunDay& day,
                           const StickRequest& stick);

} // namespace horolux
