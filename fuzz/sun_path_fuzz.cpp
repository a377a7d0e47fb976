// ComputeSunPath over arbitrary inputs: it returns with every entry an azimuth
// in [-180, 180] or exactly BelowHorizon, or throws one of the program's own
// messages; nothing else.
//
// Input: the fields one per line, in the order longitude, latitude,
// elevation, day, year, zone index, longitude hemisphere, latitude
// hemisphere, daylight saving, month index, decimal separator. Missing lines
// are empty; readable seeds live in fuzz/corpus/sun_path.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "core/sun_path.h"

namespace {

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

bool IsProgramMessage(const std::string& m) {
    return m == "Invalid floating point operation" || m == "Floating point division by zero" ||
           m == "Floating point overflow" || m == "Choose a time zone from the list" ||
           m == "Choose a month from the list" ||
           (m.front() == '\'' && EndsWith(m, "' is not a valid floating point value"));
}

int ToIndex(const std::string& text) {
    // Any text: its first bytes picked as a small signed number, so that
    // indices outside the lists are tried too.
    int value = 0;
    for (unsigned char c : text.substr(0, 2))
        value = value * 7 + c;
    return value % 50 - 5;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 8192)
        return 0;
    const std::string input(reinterpret_cast<const char*>(data), size);
    if (input.find('\0') != std::string::npos)
        return 0; // texts from the window never hold NUL, and a message could not show it
    std::istringstream lines(input);
    std::string field[11];
    for (auto& f : field)
        std::getline(lines, f);

    horolux::SunPathInputs in;
    in.longitudeText = field[0];
    in.latitudeText = field[1];
    in.elevationText = field[2];
    in.dayText = field[3];
    in.yearText = field[4];
    in.zoneIndex = ToIndex(field[5]);
    in.longitudeHemisphere = field[6];
    in.latitudeHemisphere = field[7];
    in.dstText = field[8];
    in.monthIndex = ToIndex(field[9]);
    in.decimalSeparator = field[10].empty() ? '.' : field[10][0];
    // Seeds spell the indices out: "#5" is index 5.
    if (field[5].size() > 1 && field[5][0] == '#')
        in.zoneIndex = std::atoi(field[5].c_str() + 1);
    if (field[9].size() > 1 && field[9][0] == '#')
        in.monthIndex = std::atoi(field[9].c_str() + 1);

    horolux::SunPathTable table;
    table.fill(0.0);
    try {
        horolux::ComputeSunPath(in, table);
    } catch (const horolux::HoroluxError& e) {
        if (!IsProgramMessage(e.what()))
            std::abort();
        return 0;
    }
    for (double entry : table)
        if (!(entry == horolux::BelowHorizon || (std::isfinite(entry) && std::abs(entry) <= 180.0)))
            std::abort();
    return 0;
}
