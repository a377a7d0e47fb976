// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/main_window_design.h"

#include <array>
#include <stdexcept>

namespace horolux {
namespace {

using F = SunPathField;
using K = ControlKind;
constexpr Colour Black{0, 0, 0};
constexpr Colour Blue{0, 0, 255};

// clang-format off
const std::array Controls = {
    ControlDesign{.name = "Label14", .kind = K::Label, .place = {8, 481, 316, 11},
                  .caption = "Based on calculations by the US Naval Observatory (aa.usno.navy.mil)",
                  .face = ControlFace::Credit, .colour = Blue, .fitsText = true},
    ControlDesign{.name = "GroupBox1", .kind = K::GroupBox, .place = {8, 97, 315, 169}, .caption = "Location"},
    ControlDesign{.name = "Label1", .kind = K::Label, .box = "GroupBox1", .place = {16, 32, 43, 13}, .caption = "Latitude:", .fitsText = true},
    ControlDesign{.name = "Label2", .kind = K::Label, .box = "GroupBox1", .place = {16, 59, 51, 13}, .caption = "Longitude:", .fitsText = true},
    ControlDesign{.name = "Label3", .kind = K::Label, .box = "GroupBox1", .place = {16, 88, 48, 13}, .caption = "Elevation:", .fitsText = true},
    ControlDesign{.name = "Label4", .kind = K::Label, .box = "GroupBox1", .place = {16, 128, 235, 13},
                  .caption = "Location data for many inhabited places on Earth", .fitsText = true},
    ControlDesign{.name = "Label5", .kind = K::Label, .box = "GroupBox1", .place = {16, 147, 237, 13},
                  .caption = "can be found at https://geonames.nga.mil", .fitsText = true},
    ControlDesign{.name = "Label6", .kind = K::Label, .box = "GroupBox1", .place = {163, 32, 39, 13}, .caption = "degrees", .fitsText = true},
    ControlDesign{.name = "Label7", .kind = K::Label, .box = "GroupBox1", .place = {163, 60, 39, 13}, .caption = "degrees", .fitsText = true},
    ControlDesign{.name = "Label8", .kind = K::Label, .box = "GroupBox1", .place = {162, 86, 33, 13}, .caption = "meters", .fitsText = true},
    ControlDesign{.name = "Edit1", .kind = K::Edit, .box = "GroupBox1", .place = {80, 29, 77, 21},
                  .hint = "Latitude in decimal degrees, ie 48.867 for Paris, France", .tabStop = 0, .input = F::Latitude},
    ControlDesign{.name = "Edit2", .kind = K::Edit, .box = "GroupBox1", .place = {80, 56, 77, 21},
                  .hint = "Longitude in decimal degrees, ie 2.333 for Paris, France", .tabStop = 1, .input = F::Longitude},
    ControlDesign{.name = "Edit3", .kind = K::Edit, .box = "GroupBox1", .place = {80, 83, 76, 21},
                  .hint = "Used for sunrise / sunset calculations only. Leave 0 if not known", .tabStop = 2, .input = F::Elevation},
    ControlDesign{.name = "Button4", .kind = K::Button, .box = "GroupBox1", .place = {216, 82, 73, 23}, .caption = "Find...",
                  .hint = "Find a place by name (Ctrl+F): fills in latitude, longitude, time zone and daylight saving", .tabStop = 3},
    ControlDesign{.name = "ComboBox6", .kind = K::List, .box = "GroupBox1", .place = {216, 29, 73, 21}, .tabStop = 4, .input = F::LatitudeHemisphere},
    ControlDesign{.name = "ComboBox7", .kind = K::List, .box = "GroupBox1", .place = {216, 56, 73, 21}, .tabStop = 5, .input = F::LongitudeHemisphere},
    ControlDesign{.name = "GroupBox2", .kind = K::GroupBox, .place = {8, 280, 315, 137}, .caption = "Date"},
    ControlDesign{.name = "Label9", .kind = K::Label, .box = "GroupBox2", .place = {16, 32, 23, 13}, .caption = "Day:", .fitsText = true},
    ControlDesign{.name = "Label10", .kind = K::Label, .box = "GroupBox2", .place = {104, 32, 34, 13}, .caption = "Month:", .fitsText = true},
    ControlDesign{.name = "Label11", .kind = K::Label, .box = "GroupBox2", .place = {208, 32, 26, 13}, .caption = "Year:", .fitsText = true},
    ControlDesign{.name = "Label12", .kind = K::Label, .box = "GroupBox2", .place = {16, 64, 52, 13}, .caption = "Time zone:", .fitsText = true},
    ControlDesign{.name = "Label13", .kind = K::Label, .box = "GroupBox2", .place = {16, 96, 103, 13}, .caption = "Daylight Saving Time:", .fitsText = true},
    ControlDesign{.name = "ComboBox1", .kind = K::List, .box = "GroupBox2", .place = {48, 28, 41, 21}, .tabStop = 6, .input = F::Day},
    ControlDesign{.name = "ComboBox2", .kind = K::List, .box = "GroupBox2", .place = {240, 28, 55, 21}, .tabStop = 7, .input = F::Year},
    ControlDesign{.name = "ComboBox3", .kind = K::List, .box = "GroupBox2", .place = {74, 60, 82, 21}, .tabStop = 8, .input = F::Zone},
    ControlDesign{.name = "ComboBox4", .kind = K::List, .box = "GroupBox2", .place = {125, 92, 68, 21}, .tabStop = 9, .input = F::Daylight},
    ControlDesign{.name = "ComboBox5", .kind = K::List, .box = "GroupBox2", .place = {144, 28, 58, 21}, .tabStop = 10, .input = F::Month},
    ControlDesign{.name = "Button1", .kind = K::Button, .place = {128, 441, 75, 25}, .caption = "Print", .tabStop = 11},
    ControlDesign{.name = "Button2", .kind = K::Button, .place = {248, 441, 75, 25}, .caption = "Exit", .tabStop = 12},
    ControlDesign{.name = "Button3", .kind = K::Button, .place = {8, 441, 67, 25}, .caption = "Preview", .tabStop = 13},
    // The explanation, black whatever the theme.
    ControlDesign{.name = "GroupBox3", .kind = K::GroupBox, .place = {8, 8, 315, 81}},
    ControlDesign{.name = "Label18", .kind = K::Label, .box = "GroupBox3", .place = {10, 16, 302, 13},
                  .caption = "This program prints a sundial showing valid standard time", .face = ControlFace::Italic, .colour = Black},
    ControlDesign{.name = "Label19", .kind = K::Label, .box = "GroupBox3", .place = {10, 35, 302, 13},
                  .caption = "at the specified location on the specified day. Fix vertical", .face = ControlFace::Italic, .colour = Black},
    ControlDesign{.name = "Label20", .kind = K::Label, .box = "GroupBox3", .place = {10, 54, 295, 13},
                  .caption = "stick in the center of the printed sheet to cast shadow.", .face = ControlFace::Italic, .colour = Black},
};
// clang-format on

constexpr std::array Inputs = {F::Latitude,  F::LatitudeHemisphere,
                               F::Longitude, F::LongitudeHemisphere,
                               F::Elevation, F::Day,
                               F::Month,     F::Year,
                               F::Zone,      F::Daylight};

std::string InputTexts::*TextMember(SunPathField field) {
    switch (field) {
    case F::Latitude:
        return &InputTexts::latitude;
    case F::LatitudeHemisphere:
        return &InputTexts::latitudeHemisphere;
    case F::Longitude:
        return &InputTexts::longitude;
    case F::LongitudeHemisphere:
        return &InputTexts::longitudeHemisphere;
    case F::Elevation:
        return &InputTexts::elevation;
    case F::Day:
        return &InputTexts::day;
    case F::Month:
        return &InputTexts::month;
    case F::Year:
        return &InputTexts::year;
    case F::Zone:
        return &InputTexts::zone;
    case F::Daylight:
        return &InputTexts::daylightSaving;
    }
    throw std::invalid_argument("no such input");
}

} // namespace

const WindowDesign& MainWindowDesign() {
    static const WindowDesign design{.title = "Horolux ",
                                     .clientWidth = 331,
                                     .clientHeight = 498,
                                     .windowFaceHeight = 11,
                                     .creditFaceHeight = 9,
                                     .visibleEntries = 8};
    return design;
}

std::span<const ControlDesign> MainWindowControls() {
    return Controls;
}

const ControlDesign* FindControl(std::string_view name) {
    for (const ControlDesign& control : Controls)
        if (control.name == name)
            return &control;
    return nullptr;
}

DesignedRect PlaceOnWindow(const ControlDesign& control) {
    DesignedRect place = control.place;
    if (const ControlDesign* box = control.box.empty() ? nullptr : FindControl(control.box)) {
        place.left += box->place.left;
        place.top += box->place.top;
    }
    return place;
}

std::vector<const ControlDesign*> TabOrder() {
    std::vector<const ControlDesign*> order;
    for (const ControlDesign& control : Controls) {
        if (!control.tabStop)
            continue;
        const auto at = static_cast<std::size_t>(*control.tabStop);
        if (order.size() <= at)
            order.resize(at + 1, nullptr);
        order[at] = &control;
    }
    return order;
}

const ControlDesign& ControlOfInput(SunPathField field) {
    for (const ControlDesign& control : Controls)
        if (control.input == field)
            return control;
    throw std::invalid_argument("no control holds this input");
}

std::string& TextOfInput(InputTexts& texts, SunPathField field) {
    return texts.*TextMember(field);
}

const std::string& TextOfInput(const InputTexts& texts, SunPathField field) {
    return texts.*TextMember(field);
}

std::span<const SunPathField> AllInputs() {
    return Inputs;
}

ListEntries::ListEntries(int currentYear) : years_(YearList(currentYear)) {}

std::span<const std::string> ListEntries::Of(SunPathField field) const {
    const InputLists& lists = TheInputLists();
    switch (field) {
    case F::LatitudeHemisphere:
        return lists.latitudeHemisphere;
    case F::LongitudeHemisphere:
        return lists.longitudeHemisphere;
    case F::Day:
        return lists.day;
    case F::Month:
        return lists.month;
    case F::Year:
        return years_;
    case F::Zone:
        return lists.zone;
    case F::Daylight:
        return lists.daylightSaving;
    case F::Latitude:
    case F::Longitude:
    case F::Elevation:
        break;
    }
    return {};
}

std::optional<Completion> CompleteTyping(std::span<const std::string> entries,
                                         const TypedField& field) {
    const bool caretAtEnd =
        field.selectionStart == field.selectionEnd && field.selectionEnd == field.length;
    if (field.erased || !caretAtEnd)
        return std::nullopt;
    const std::optional<int> entry = CompletingEntry(entries, field.text);
    if (!entry)
        return std::nullopt;
    return Completion{*entry, entries[static_cast<std::size_t>(*entry)]};
}

} // namespace horolux
