// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's usual example: Paris on 21 June 2006, as the computation is
// asked for it. Shared by the core's and the dial's tests, the Qt canvas tests
// and the benchmarks.
#pragma once

#include "core/sun_path.h"
#include "dial/draw_dial.h"

namespace horolux::testing {

inline SunRequest ParisRequest() {
    SunRequest request;
    request.latitude = 48.867;
    request.longitude = 2.333;
    request.elevation = 0.0;
    request.date = {2006, 6, 21};
    request.zoneOffset = 1.0; // GMT+1
    request.daylightSaving = false;
    return request;
}

inline SunPathTable ParisSunPath() {
    SunPathTable table{};
    ComputeSunPath(ParisRequest(), table);
    return table;
}

inline DialTexts ParisTexts() {
    return {"48.867", "North", "2.333", "East", "21", "Jun", "2006", ""};
}

} // namespace horolux::testing
