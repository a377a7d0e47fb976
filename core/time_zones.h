// The time-zone list of the main window: entry texts made from ZoneOffsets,
// and the entry that matches the system's zone.
#pragma once

#include <optional>
#include <string>

namespace horolux {

// "GMT" for 0; otherwise "GMT" followed by the offset with one decimal, or none
// when that decimal is 0, and "+" before positive offsets: "GMT+10",
// "GMT+10.5", "GMT-3.5". Always "." as the decimal point.
std::string ZoneEntryText(double offsetHours);

// The index in ZoneOffsets of the entry whose offset times -60 equals the
// system's base offset (bias, in minutes, universal = local standard + bias),
// else 0 ("GMT"); a failed query (nullopt) never matches.
int ZoneIndexForBias(std::optional<int> bias);

} // namespace horolux
