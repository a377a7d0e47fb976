// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/window/main_window_design.h"

#include <array>
#include <stdexcept>

#include "program/window/main_window_controls.h"

namespace horolux {
namespace {

using F = SunPathField;
using K = ControlKind;
// The colours the table names besides Black.
constexpr Color Blue{0, 0, 255};

#define HOROLUX_DESIGN_OF_CONTROL(NAME, KIND, ...)                                                 \
    ControlDesign{.name = #NAME, .kind = K::KIND, __VA_ARGS__},
const std::array Controls = {HOROLUX_MAIN_WINDOW_CONTROLS(HOROLUX_DESIGN_OF_CONTROL)};
#undef HOROLUX_DESIGN_OF_CONTROL

} // namespace

const WindowDesign& MainWindowDesign() {
    static const WindowDesign design{.title = "Horolux ",
                                     .clientWidth = 331,
                                     .clientHeight = 498,
                                     .face = "Tahoma",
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

const ControlDesign* LabelOf(const ControlDesign& control) {
    return control.labelledBy.empty() ? nullptr : FindControl(control.labelledBy);
}

Rect PlaceOnWindow(const ControlDesign& control) {
    Rect place = control.place;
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

ListEntries::ListEntries(int currentYear) : years_(YearList(currentYear)) {}

std::span<const std::string> ListEntries::Of(SunPathField field) const {
    if (field == F::Year)
        return years_;
    for (const InputField& input : InputFields())
        if (input.field == field && input.list)
            return TheInputLists().*input.list;
    return {}; // an edit field, or a number that is no input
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
