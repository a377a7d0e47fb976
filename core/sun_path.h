// The sun-path computation: for each of the 289 moments of one day, every five
// minutes from 0:00 to 24:00 on the zone's clock, the sun's azimuth or the mark
// BelowHorizon.
#pragma once

#include <array>
#include <string>

#include "float_checks.h"
#include "time_zones.h"

namespace horolux {

// The texts and selected indices of the main window's inputs, exactly as the
// controls hold them; nothing is interpreted before ComputeSunPath runs.
struct SunPathInputs {
    std::string longitudeText, latitudeText, elevationText, dayText,
        yearText;      // Edit2, Edit1, Edit3, ComboBox1, ComboBox2
    int zoneIndex = 0; // ComboBox3's selected index
    std::string longitudeHemisphere, latitudeHemisphere,
        dstText;        // ComboBox7, ComboBox6, ComboBox4 texts
    int monthIndex = 0; // ComboBox5's selected index
    char decimalSeparator = '.';
};

using SunPathTable = std::array<double, 289>;

// Stored for a moment outside that day's sunrise-to-sunset window.
inline constexpr double BelowHorizon = -1000.0;

// A selection the computation cannot use (no zone or month chosen).
class InputError : public HoroluxError {
public:
    using HoroluxError::HoroluxError;
};

// Reads every input first: a failed conversion or selection leaves the table
// untouched. Then writes the entries in index order; an arithmetic failure at
// moment i leaves entries i.. as they were. Throws HoroluxError subclasses.
void ComputeSunPath(const SunPathInputs& inputs, SunPathTable& table);

struct ColumnMath;
// The same with the given column functions (the tests hold both to the same
// figures); the one above takes the quickest the processor has.
void ComputeSunPath(const SunPathInputs& inputs, SunPathTable& table, const ColumnMath& columns);

} // namespace horolux
