// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a reader of the sheet tells two hours apart: the measure the tests
// of the shadow's tips hold the sheet to, and bench/dial/tell_hours_apart
// counts over the world's people. The sheet itself only asks which hours'
// lines are crowded (ShadowTips::crowdedHours).
#pragma once

#include <cmath>
#include <cstddef>

#include "core/sun_path.h"
#include "dial/shadow_tips.h"

namespace horolux::testing {

// Two dots closer than this on the page (millimetres) are as good as one
// under a shadow's blurred tip.
inline constexpr double DistinctDotsMm = 4.0;

// Whether a reader of the sheet tells two moments (entries of the day's
// table, full hours as a rule) apart: by their lines, at least
// CrowdedLineDegrees apart, or else by their dots, both on the sheet and at
// least DistinctDotsMm apart on the page. Which moments need telling apart
// (the sun high enough) is the caller's to say.
inline bool HoursToldApart(const SunPathTable& azimuths, const ShadowTips& tips, std::size_t first,
                           std::size_t second) {
    if (LineGapDegrees(azimuths[first], azimuths[second]) >= CrowdedLineDegrees)
        return true;
    const TipDot* one = tips.DotAt(first);
    const TipDot* other = tips.DotAt(second);
    if (!one || !other || !(tips.pixelsPerMm > 0.0))
        return false;
    return std::hypot(one->x - other->x, one->y - other->y) / tips.pixelsPerMm >= DistinctDotsMm;
}

} // namespace horolux::testing
