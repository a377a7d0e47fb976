// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/time_zones.h"

#include <algorithm>

#include "core/decimal_text.h"

namespace horolux {

std::optional<TimeZoneFacts> ZoneFactsFromOffsets(std::span<const int> yearOffsetsSeconds,
                                                  int currentOffsetSeconds) {
    if (yearOffsetsSeconds.empty())
        return std::nullopt;
    const int base =
        std::min(*std::min_element(yearOffsetsSeconds.begin(), yearOffsetsSeconds.end()),
                 currentOffsetSeconds);
    if (base % 60 != 0)
        return std::nullopt;
    return TimeZoneFacts{-base / 60, currentOffsetSeconds > base};
}

std::string ZoneEntryText(double offsetHours) {
    if (offsetHours == 0.0)
        return "GMT";
    // The fewest decimals that give the offset back: 1, 10.5, 5.75.
    std::string suffix;
    for (int decimals = 0; decimals <= 2; ++decimals) {
        suffix = FixedText(offsetHours, decimals);
        if (ParseDecimal(suffix) == offsetHours)
            break;
    }
    if (offsetHours > 0.0)
        suffix.insert(suffix.begin(), '+');
    return "GMT" + suffix;
}

int ZoneIndexForBias(std::optional<int> bias) {
    if (!bias)
        return 0;
    for (std::size_t k = 0; k < ZoneOffsets.size(); ++k)
        if (static_cast<double>(*bias) == ZoneOffsets[k] * (-60.0))
            return static_cast<int>(k);
    return 0;
}

} // namespace horolux
