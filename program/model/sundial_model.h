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
#include <memory>
#include <optional>
#include <string>

#include "core/sun_path.h"
#include "dial/canvas.h"
#include "dial/draw_dial.h"
#include "dial/year_sheet.h"
#include "program/find/place_choice.h"
#include "program/inputs/inputs.h"
#include "program/model/sheet_kind.h"
#include "program/print/print_action.h"
#include "program/print/printer.h"

namespace horolux {
namespace testing {
class SundialModelProbe;
}

// How the day is computed from the request read (core's ComputeSunDay; a test
// may hand in one that fails).
using SunDayComputation = SunDay (*)(const SunRequest& request);

class SundialModel {
public:
    // The table holds zeros until the first computation.
    SundialModel() = default;

    // True from the beginning of a print job to its end.
    bool Printing() const { return printAction_.Printing(); }

    // Reads the inputs, the sheet's kind among them, and rewrites the table. The new table is
    // computed apart and taken only once it is whole: on an input it cannot read, or a failure
    // part-way, the user's message is thrown and the table and the sheet's texts stay as they were,
    // together.
    void ComputeSunPath(const InputTexts& inputs, char decimalSeparator);

    // The place the user last found by name (none: nullopt); the sheets
    // computed from then on name it while the inputs keep its coordinates.
    void SetFoundPlace(std::optional<FoundPlace> place) { foundPlace_ = std::move(place); }

    // Draws the whole sheet from the table and the texts of the last
    // computation on a width x height area of a device with the given
    // horizontal resolution: the page itself, whose millimetres the shadow's
    // tips are measured in.
    void DrawDial(Canvas& canvas, std::int32_t width, std::int32_t height,
                  std::int32_t resolution) const;
    // The same sheet as a preview of the page it will be printed on (the
    // front ends pass PageToPreview's, program/print/preview_page.h): the
    // tips stand where they will on that page, scaled with the drawing, for
    // the same stick.
    void DrawPreview(Canvas& canvas, std::int32_t width, std::int32_t height,
                     std::int32_t resolution, const PrintedPage& page) const;

    // The name a saved copy of the last computed sheet is given
    // (SheetBaseName: its place or coordinates, and its day); empty before
    // the first computation.
    const std::string& SheetName() const { return sheetName_; }

    // A stick the user already has, in millimetres (ShortestStick to
    // TallestStick, checked where it is read); empty: the sheet chooses.
    void SetStick(std::optional<std::int32_t> millimetres) { stickMm_ = millimetres; }

    // Which sheet the next computation makes and the drawing draws: the
    // day's (the default) or the year's of the date's year. The year sheet
    // computes the year's every day; its curves, stick and span are made for
    // the paper it is drawn on, once for each paper.
    void SetSheet(SheetKind kind) { sheet_ = kind; }
    SheetKind Sheet() const { return sheet_; }

    // The preview action: computes, then has the front end show its preview
    // window (modally; it draws with DrawDial whenever it paints). A failed
    // computation shows no window.
    void Preview(const InputTexts& inputs, char decimalSeparator,
                 const std::function<void()>& showPreview);

    // The print action (PrintAction::Run): reads the inputs into the request
    // before the dialog (their refusal is its check), computes from that
    // request after it and prints the sheet on one landscape page.
    void Print(const InputTexts& inputs, char decimalSeparator, Printer& printer);

private:
    // What the tests read of the model beyond what the program asks of it
    // (tests/support/sundial_model_probe.h).
    friend class testing::SundialModelProbe;

    // The computation from a request already read from these inputs.
    void ComputeSunPath(const SunRequest& request, const InputTexts& inputs);
    // The same, for the sheet the inputs' "Sheet" list chose (none: the kind
    // already set), which is taken only with the sheet computed.
    void TakeSheetAndCompute(std::optional<SheetKind> kind, const SunRequest& request,
                             const InputTexts& inputs);
    void Draw(Canvas& canvas, std::int32_t width, std::int32_t height, std::int32_t resolution,
              std::optional<PrintedPage> previewOf) const;

    // The year sheet for the page's ellipse, made on its first drawing.
    const YearSheet& YearSheetFor(EllipseMm ellipse) const;

    SheetKind sheet_ = SheetKind::Day;
    // The sun of the last year sheet's year (none after a day's computation).
    std::shared_ptr<const YearSun> yearSun_;
    bool yearDaylightSaving_ = false;
    mutable std::optional<YearSheet> yearSheet_;
    SunPathTable sunPath_{};
    // The sine of the sun's altitude at each entry of the table with the sun
    // up, -1 at the others; known only after a computation (a table handed in
    // has none, and its sheet shows no tips).
    std::optional<SunPathTable> altitudeSines_;
    std::optional<std::int32_t> stickMm_;
    std::string sheetName_;
    SunDayComputation compute_ = &horolux::ComputeSunDay;
    DialTexts sheetTexts_;
    std::optional<FoundPlace> foundPlace_;
    PrintAction printAction_;
};

} // namespace horolux
