// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dial/shadow_tips.h"

#include <algorithm>
#include <cmath>

#include "core/angle.h"
#include "core/float_checks.h"
#include "dial/hour_labels.h"
#include "dial/paper.h"

namespace horolux {
namespace {

// Finds where the tip of an upright stick's shadow falls through a day and turns that into curves,
// dots and a list of crowded hours. Tips are worked out in millimetres from the stick, kept or
// dropped against the base ellipse, and only then scaled to pixels about the sheet's centre. The
// stick's height is settled first, by request or from the day's full hours, because every tip's
// distance is proportional to it. Azimuths and altitude sines are read by the same entry index, so
// both tables must run in step.
constexpr double MmPerInch = 25.4;
// Every five-minute entry; a full hour every twelfth, a half hour every sixth.
constexpr std::size_t EntriesPerHour = 12;
constexpr std::size_t EntriesPerHalfHour = 6;
// The dots' diameters: a full hour's is easy to find under a shadow's tip,
// a half hour's smaller, so that the full hours stand out.
constexpr double FullHourDotMm = 1.5;
constexpr double HalfHourDotMm = 1.0;
// Below this altitude's sine (about 0.06 degrees) the tip lies at infinity,
// as good as: no tip.
constexpr double LowestTipSine = 1e-3;

} // namespace

// A tip's distance grows in proportion to the stick, so a 1 mm stick is measured and scaled up.
// Here q is the share of the ellipse that its tip reaches, and 1/q puts the tip on the edge. With
// the sun due south at sine 0.5 the unit tip lies 1.732 mm up; if b is 70 mm, q is 0.0247 and the
// stick 40.4 mm. Zero means that no height can be given.
double TallestFitting(double azimuth, double altitudeSine, EllipseMm ellipse) {
    const std::optional<TipOffset> unit = ShadowTip(1.0, azimuth, altitudeSine);
    if (!unit)
        return 0.0;
    const double a = ellipse.semiAxisX - TipSpareMm, b = ellipse.semiAxisY - TipSpareMm;
    if (!(a > 0.0 && b > 0.0))
        return 0.0;
    const double q = std::hypot(unit->x / a, unit->y / b);
    // A sun in the zenith casts no shadow: any stick fits.
    return q > 0.0 ? 1.0 / q : static_cast<double>(TallestStick);
}

namespace {

// The floor keeps a dot visible on a coarse preview: at 1 pixel per mm a 1.5 mm dot has a radius
// of 0.75, raised to 2 for a full hour.
Length DotRadius(double diameterMm, double pixelsPerMm, Length smallest) {
    return std::max<Length>(smallest, Round(Checked(diameterMm * pixelsPerMm / 2.0)));
}

std::vector<std::size_t> CrowdedHours(const SunPathTable& azimuths) {
    std::vector<std::size_t> up;
    for (std::size_t i = 0; i < azimuths.size(); i += EntriesPerHour)
        if (SunIsUp(azimuths[i]))
            up.push_back(i);
    std::vector<std::size_t> crowded;
    for (std::size_t k = 0; k < up.size(); ++k) {
        const auto closeTo = [&](std::size_t other) {
            return LineGapDegrees(azimuths[up[k]], azimuths[other]) < CrowdedLineDegrees;
        };
        // The bounds are tested before the neighbour is read. Both hours of a close pair end up
        // listed, since each looks both ways; the day's last hour is not compared with its first.
        if ((k > 0 && closeTo(up[k - 1])) || (k + 1 < up.size() && closeTo(up[k + 1])))
            crowded.push_back(up[k]);
    }
    return crowded;
}

} // namespace

// Leaves 30 mm between the ellipse and each paper edge: A4 gives semi-axes of 118.5 and 75 mm.
EllipseMm BaseEllipseOf(PaperKind kind) {
    const Paper& paper = PaperOf(kind);
    return {paper.widthMm / 2.0 - 30.0, paper.heightMm / 2.0 - 30.0};
}

// Goes through the lengths drawn on the page and back to millimetres, so it carries the same pixel
// rounding as the printed lines.
EllipseMm BaseEllipseOf(const PrintedPage& page) {
    if (page.resolution <= 0)
        return {};
    const SheetLengths drawn = SheetLengthsFor(page.width, page.height, page.resolution);
    const double pixelsPerMm = static_cast<double>(page.resolution) / MmPerInch;
    return {static_cast<double>(drawn.BaseSemiAxisX) / pixelsPerMm,
            static_cast<double>(drawn.BaseSemiAxisY) / pixelsPerMm};
}

std::optional<TipOffset> ShadowTip(double stickHeight, double azimuth, double altitudeSine) {
    // The negated comparison also turns away a NaN sine, and the upper limit keeps the square root
    // below from a negative argument.
    if (!SunIsUp(azimuth) || !(altitudeSine > LowestTipSine) || altitudeSine > 1.0)
        return std::nullopt;
    // The factored form of 1 - sine² keeps its precision when the sun is nearly overhead.
    const double cosine = std::sqrt((1.0 - altitudeSine) * (1.0 + altitudeSine));
    const double distance = stickHeight * cosine / altitudeSine;
    // Along the shadow's line as the sheet draws it, so that the dot sits on
    // the line whatever the program's value of pi.
    const double angle = ShadowAngle(azimuth);
    return TipOffset{distance * std::cos(angle), distance * std::sin(angle)};
}

bool InsideEllipse(TipOffset point, EllipseMm ellipse, double spare) {
    const double a = ellipse.semiAxisX - spare, b = ellipse.semiAxisY - spare;
    if (!(a > 0.0 && b > 0.0))
        return false;
    return std::hypot(point.x / a, point.y / b) <= 1.0;
}

// Each full hour with the sun high enough lowers the limit, so the hour with the longest shadow
// decides. The result is clamped last: where even the shortest stick is too tall, some tips still
// fall outside and are dropped when placed.
std::int32_t StickHeightFor(const SunDay& day, EllipseMm baseEllipse) {
    const double lowestSine = std::sin(LowestSunForTips * DegreeFactor);
    double tallest = TallestChosenStick;
    bool highEnough = false;
    std::optional<std::size_t> highest;
    for (std::size_t i = 0; i < day.azimuths.size(); ++i) {
        if (!SunIsUp(day.azimuths[i]))
            continue;
        const double sine = day.altitudeSines[i];
        if (!highest || sine > day.altitudeSines[*highest])
            highest = i;
        if (i % EntriesPerHour != 0 || !(sine >= lowestSine))
            continue;
        highEnough = true;
        tallest = std::min(tallest, TallestFitting(day.azimuths[i], sine, baseEllipse));
    }
    // With no full hour high enough, as on a very short day, the stick is fitted to the highest
    // sun at any five-minute entry instead.
    if (!highEnough && highest)
        tallest = std::min(tallest, TallestFitting(day.azimuths[*highest],
                                                   day.altitudeSines[*highest], baseEllipse));
    // Rounding down keeps the tip inside: 40.4 mm becomes 40, whereas rounding up could push it
    // over the edge.
    const double whole = std::floor(tallest);
    return static_cast<std::int32_t>(std::clamp(whole, static_cast<double>(ShortestStick),
                                                static_cast<double>(TallestChosenStick)));
}

// Wrapping comes before the absolute value, so that 179 and -179 degrees count as 2 apart and not
// 358.
double LineGapDegrees(double azimuth, double otherAzimuth) {
    return std::abs(Normalize180(azimuth - otherAzimuth));
}

// The far edges lie one past the last pixel, so a radius of 2 around 100 spans 98 to 103, five
// pixels.
TextCell TipDot::Box() const {
    const Length cx = Round(Checked(x)), cy = Round(Checked(y));
    return {cx - radius, cy - radius, cx + radius + 1, cy + radius + 1};
}

// Null where the entry has no dot, for instance because its tip fell outside the ellipse. The
// pointer leads into the dots vector and lasts only until that changes.
const TipDot* ShadowTips::DotAt(std::size_t entry) const {
    const auto found = std::find_if(dots.begin(), dots.end(),
                                    [entry](const TipDot& d) { return d.entry == entry; });
    return found == dots.end() ? nullptr : &*found;
}

bool ShadowTips::Crowded(std::size_t entry) const {
    return std::find(crowdedHours.begin(), crowdedHours.end(), entry) != crowdedHours.end();
}

ShadowTips PlaceShadowTips(const SheetLengths& s, std::int32_t resolution, const SunDay& day,
                           const StickRequest& stick) {
    ShadowTips tips;
    if (!s.HasRoomForShadowLines() || resolution <= 0)
        return tips;
    EllipseMm page;
    double pixelsPerMm = 0.0;
    const double drawnX = static_cast<double>(s.BaseSemiAxisX);
    const double drawnY = static_cast<double>(s.BaseSemiAxisY);
    if (stick.previewOf) {
        // The page's ellipse drawn as large as the preview's: each tip stands
        // where it will on the page, relative to the lines.
        page = BaseEllipseOf(*stick.previewOf);
        if (!(page.semiAxisX > 0.0 && page.semiAxisY > 0.0))
            return tips;
        // The smaller ratio lets the page's ellipse fit the preview both ways when rounding makes
        // their shapes differ slightly.
        pixelsPerMm = std::min(drawnX / page.semiAxisX, drawnY / page.semiAxisY);
    } else {
        pixelsPerMm = static_cast<double>(resolution) / MmPerInch;
        page = {drawnX / pixelsPerMm, drawnY / pixelsPerMm};
    }
    tips.pixelsPerMm = pixelsPerMm;
    // A requested height is taken as it is, without fitting it to the ellipse.
    tips.stickMm = stick.heightMm.value_or(StickHeightFor(day, page));
    tips.crowdedHours = CrowdedHours(day.azimuths);

    const double height = tips.stickMm;
    const double centreX = static_cast<double>(s.CentreX);
    const double centreY = static_cast<double>(s.CentreY);
    std::vector<Point> run;
    // Ends the current stretch of curve. A lone point makes no line and is discarded, though its
    // dot, if it has one, stays.
    const auto endRun = [&] {
        if (run.size() >= 2)
            tips.curves.push_back(std::move(run));
        run.clear();
    };
    for (std::size_t i = 0; i < day.azimuths.size(); ++i) {
        const std::optional<TipOffset> tip =
            ShadowTip(height, day.azimuths[i], day.altitudeSines[i]);
        // A missing or outlying tip breaks the curve, so that no stroke joins the points on either
        // side of the gap.
        if (!tip || !InsideEllipse(*tip, page, 0.0)) {
            endRun();
            continue;
        }
        const double x = centreX + tip->x * pixelsPerMm;
        const double y = centreY + tip->y * pixelsPerMm;
        run.push_back({Round(Checked(x)), Round(Checked(y))});
        if (i % EntriesPerHalfHour == 0) {
            const bool fullHour = i % EntriesPerHour == 0;
            const Length radius = fullHour ? DotRadius(FullHourDotMm, pixelsPerMm, 2)
                                           : DotRadius(HalfHourDotMm, pixelsPerMm, 1);
            tips.dots.push_back({i, fullHour, x, y, radius});
        }
    }
    // A run still open at the day's last entry would otherwise be lost.
    endRun();
    return tips;
}

} // namespace horolux
