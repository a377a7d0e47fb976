// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/inputs/input_field.h"

#include <array>
#include <cstddef>
#include <stdexcept>

#include "program/inputs/inputs.h"

namespace horolux {
namespace {

using F = SunPathField;
using T = InputTexts;
using L = InputLists;

// One constant table ties each input to its text, its list of entries and its option, and the
// functions below are views of it or lookups in it. A lookup uses the enum's number directly as
// the index, so the rows must stand in the order of SunPathField. Some options set two or three
// inputs, so an option does not identify a single row.
constexpr std::array<InputField, 11> Fields = {{
    {F::Latitude, &T::latitude, nullptr, "--latitude"},
    {F::LatitudeHemisphere, &T::latitudeHemisphere, &L::latitudeHemisphere, "--latitude"},
    {F::Longitude, &T::longitude, nullptr, "--longitude"},
    {F::LongitudeHemisphere, &T::longitudeHemisphere, &L::longitudeHemisphere, "--longitude"},
    {F::Elevation, &T::elevation, nullptr, "--elevation"},
    {F::Day, &T::day, &L::day, "--date"},
    {F::Month, &T::month, &L::month, "--date"},
    {F::Year, &T::year, nullptr, "--date"},
    {F::Zone, &T::zone, &L::zone, "--zone"},
    {F::Daylight, &T::daylightSaving, &L::daylightSaving, "--dst"},
    {F::Sheet, &T::sheet, &L::sheet, "--sheet"},
}};

// Each row where its field's number puts it.
constexpr bool InEnumOrder() {
    for (std::size_t i = 0; i < Fields.size(); ++i)
        if (static_cast<std::size_t>(Fields[i].field) != i)
            return false;
    return true;
}
// Swapping two rows stops the build here, instead of letting FieldOf hand out the wrong input's
// row at run time.
static_assert(InEnumOrder());

// Derived from Fields at compile time, so the bare names cannot drift from the table in order or
// number.
constexpr std::array<SunPathField, Fields.size()> Names = [] {
    std::array<SunPathField, Fields.size()> names{};
    for (std::size_t i = 0; i < Fields.size(); ++i)
        names[i] = Fields[i].field;
    return names;
}();

} // namespace

std::span<const InputField> InputFields() {
    return Fields;
}

const InputField& FieldOf(SunPathField field) {
    // A negative number becomes a huge one in this cast, so the single comparison below covers
    // both ends: 10 is the last row, while 11 and -1 are refused.
    const auto index = static_cast<std::size_t>(field);
    if (index >= Fields.size()) // a number from outside, as the page gives it
        throw std::invalid_argument("no such input");
    return Fields[index];
}

std::span<const SunPathField> AllInputs() {
    return Names;
}

std::string& TextOfInput(InputTexts& texts, SunPathField field) {
    // The member pointer picks the string inside the caller's own texts, so writing through the
    // result changes them, and the reference lasts no longer than they do.
    return texts.*FieldOf(field).text;
}

const std::string& TextOfInput(const InputTexts& texts, SunPathField field) {
    return texts.*FieldOf(field).text;
}

} // namespace horolux
