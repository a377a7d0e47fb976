// What the program asks of the system, without Qt: shared by the Qt platform
// layer and the Win32 one.
#pragma once

namespace horolux {

// The system time zone as the program needs it: the base offset in whole
// minutes with universal time = local standard time + bias (no daylight
// shift), and whether daylight time is in effect now.
struct TimeZoneFacts {
    int bias = 0;
    bool daylightInEffect = false;
};

} // namespace horolux
