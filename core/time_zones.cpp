#include "time_zones.h"

#include <cstdio>

#include "sun_path.h"

namespace horolux {
namespace {

// Fixed-point with the given decimals, "." whatever the locale: the C
// library's formatting would follow LC_NUMERIC.
std::string Fixed(double value, int decimals) {
    char buffer[64] = {}; // the loop below reads past the text's end
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    // snprintf follows LC_NUMERIC; the program never changes it from "C", but
    // mend a comma anyway so the entries never depend on it.
    for (char& c : buffer)
        if (c == ',')
            c = '.';
    return buffer;
}

} // namespace

std::string ZoneEntryText(double offsetHours) {
    if (offsetHours == 0.0)
        return "GMT";
    std::string suffix = Fixed(offsetHours, 1);
    if (suffix.back() == '0')
        suffix = Fixed(offsetHours, 0);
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
