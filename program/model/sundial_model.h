// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's state and its two actions: the sun-path table, the texts it
// was computed from, and the preview and print actions on them.
//
// Start-up makes one SundialModel and hands it to both windows; the windows
// read their controls, call the actions and draw from it, and never reach
// into each other.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "core/sun_path.h"
#include "dial/canvas.h"
#include "dial/draw_dial.h"
#include "program/find/place_choice.h"
#include "program/inputs/inputs.h"
#include "program/print/print_action.h"
#include "program/print/printer.h"

namespace horolux {

// How the day is computed from the request read (core's ComputeSunDay; a test
// may hand in one that fails).
using SunDayComputation = SunDay (*)(const SunRequest& request);

class SundialModel {
public:
    // The table holds zeros until the first computation.
    SundialModel() = default;
    explicit SundialModel(const SunPathTable& table) : sunPath_(table) {}
    SundialModel(const SunPathTable& table, SunDayComputation compute)
        : sunPath_(table), compute_(compute) {}

    const SunPathTable& SunPath() const { return sunPath_; }
    // The day as the sheet draws it: the table with its altitudes (none
    // before the first computation or for a table handed in).
    std::optional<SunDay> Day() const {
        if (!altitudeSines_)
            return std::nullopt;
        return SunDay{sunPath_, *altitudeSines_};
    }
    // The texts of the last computation, which the sheet prints, with the
    // span the sheet stays right.
    const DialTexts& SheetTexts() const { return sheetTexts_; }
    // True from the beginning of a print job to its end.
    bool Printing() const { return printAction_.Printing(); }
    // The print action itself, for a front end's tests that print a drawing
    // of their own on the real printer.
    PrintAction& printAction() { return printAction_; }

    // Reads the inputs and rewrites the table. The new table is computed
    // apart and taken only once it is whole: on an input it cannot read, or
    // a failure part-way, the user's message is thrown and the table and the
    // sheet's texts stay as they were, together.
    void ComputeSunPath(const InputTexts& inputs, char decimalSeparator);

    // Reads the inputs as ComputeSunPath does and throws the same message on
    // one it cannot read, but computes and changes nothing.
    void CheckInputs(const InputTexts& inputs, char decimalSeparator) const;

    // The place the user last found by name (none: nullopt); the sheets
    // computed from then on name it while the inputs keep its coordinates.
    void SetFoundPlace(std::optional<FoundPlace> place) { foundPlace_ = std::move(place); }

    // Draws the whole sheet from the table and the texts of the last
    // computation on a width x height area of a device with the given
    // horizontal resolution: the page itself, whose millimetres the shadow's
    // tips are measured in.
    void DrawDial(Canvas& canvas, std::int32_t width, std::int32_t height,
                  std::int32_t resolution) const;
    // The same sheet as a preview of the page it will be printed on, of that
    // paper (the front ends pass the locale's): the tips stand where they
    // will on that page, scaled with the drawing, for the same stick.
    void DrawPreview(Canvas& canvas, std::int32_t width, std::int32_t height,
                     std::int32_t resolution, PaperKind paper) const;

    // A stick the user already has, in millimetres (ShortestStick to
    // TallestStick, checked where it is read); empty: the sheet chooses.
    void SetStick(std::optional<std::int32_t> millimetres) { stickMm_ = millimetres; }

    // The preview action: computes, then has the front end show its preview
    // window (modally; it draws with DrawDial whenever it paints). A failed
    // computation shows no window.
    void Preview(const InputTexts& inputs, char decimalSeparator,
                 const std::function<void()>& showPreview);

    // The print action (PrintAction::Run): checks the inputs before the
    // dialog, computes after it and prints the sheet on one landscape page.
    void Print(const InputTexts& inputs, char decimalSeparator, Printer& printer);

private:
    void Draw(Canvas& canvas, std::int32_t width, std::int32_t height, std::int32_t resolution,
              std::optional<PaperKind> previewOf) const;

    SunPathTable sunPath_{};
    // The sine of the sun's altitude at each entry of the table with the sun
    // up, -1 at the others; known only after a computation (a table handed in
    // has none, and its sheet shows no tips).
    std::optional<SunPathTable> altitudeSines_;
    std::optional<std::int32_t> stickMm_;
    SunDayComputation compute_ = &horolux::ComputeSunDay;
    DialTexts sheetTexts_;
    std::optional<FoundPlace> foundPlace_;
    PrintAction printAction_;
};

} // namespace horolux
