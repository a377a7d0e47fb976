// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's usual example: Paris on 21 June 2006, as the main window would
// hand it over. Shared by the core's and the dial's tests, the Qt canvas tests
// and the benchmarks.
#pragma once

#include "core/sun_path.h"
#include "dial/draw_dial.h"

namespace horolux::testing {

inline SunPathInputs ParisInputs() {
    SunPathInputs in;
    in.latitudeText = "48.867";
    in.latitudeHemisphere = "North";
    in.longitudeText = "2.333";
    in.longitudeHemisphere = "East";
    in.elevationText = "0";
    in.dayText = "21";
    in.monthIndex = 5; // June
    in.yearText = "2006";
    in.zoneIndex = 1; // GMT+1
    in.dstText = "No";
    return in;
}

inline SunPathTable ParisSunPath() {
    SunPathTable table{};
    ComputeSunPath(ParisInputs(), table);
    return table;
}

inline DialTexts ParisTexts() {
    return {"48.867", "North", "2.333", "East", "21", "Jun", "2006", ""};
}

} // namespace horolux::testing
