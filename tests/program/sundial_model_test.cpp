// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's state and its two actions, on a stand-in printer that records
// each step and fails where a case tells it to.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/error.h"
#include "core/float_checks.h"
#include "core/sun_path.h"
#include "dial/paper.h"
#include "dial/year_sheet.h"
#include "dial/year_sheet_texts.h"
#include "program/inputs/inputs.h"
#include "program/model/span_line.h"
#include "program/model/sundial_model.h"
#include "program/window/error_report_text.h"
#include "tests/support/paris_day.h"
#include "tests/support/paris_input_texts.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/sundial_model_probe.h"

namespace horolux {
namespace {

using Probe = testing::SundialModelProbe;

using testing::Op;
using testing::RecordingCanvas;

// Runs the model's compute, preview, print and draw calls and checks what they leave behind. The
// table, the day and the sheet's texts are read through Probe, and drawings are compared as lists
// of canvas calls. Print asks for a default printer, reads the inputs, opens the dialog, computes,
// and only then goes through the page setup, the rehearsal and the job. Many cases start from a
// table of one repeated number, so an untouched table can be told from a computed one. A failed
// computation must leave table and texts as they were, still belonging together.
SunPathTable Filled(double value) {
    SunPathTable table;
    table.fill(value);
    return table;
}

// A canvas that fails as soon as the drawing begins, as a device out of
// memory would.
class FailingCanvas final : public RecordingCanvas {
public:
    void FillRect(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {
        throw std::runtime_error("out of drawing memory");
    }
};

// The steps of the print action, in the order the printer saw them.
class StandInPrinter final : public Printer {
public:
    bool hasDefault = true;
    bool accept = true;
    bool landscapeWorks = true;
    // nullopt makes Print report the printer as not valid. The value 600 must come back in
    // RehearsePage, which shows that Print hands on what it read here.
    std::optional<std::int32_t> resolution = 600;
    bool beginWorks = true;
    bool endWorks = true;
    // Cancelling is thrown as PrintCancelled and ends Print without a message; a false result from
    // BeginJob or EndJob gives "Printer selected is not valid" instead.
    bool beginCancelled = false; // the driver's own dialog cancelled
    bool endCancelled = false;
    bool failDrawing = false;
    // At 600 dpi this is about 288 by 201 mm (6814 / 600 x 25.4 for the width), which fits within
    // a landscape A4 sheet.
    std::int32_t pageWidth = 6814, pageHeight = 4760;
    std::function<void()> duringEnd; // events the system dispatches meanwhile

    // Each call adds its name before it returns or throws, so the failing step is the last entry.
    std::vector<std::string> steps;
    // Differs from the empty name Print passes, so a BeginJob that was not called cannot look like
    // one that was given no name.
    std::string documentName = "unset";
    std::int32_t rehearsedResolution = 0;
    RecordingCanvas page;
    FailingCanvas failingPage;

    bool HasDefaultPrinter() override {
        steps.emplace_back("default?");
        return hasDefault;
    }
    bool ChoosePrinter() override {
        steps.emplace_back("dialog");
        return accept;
    }
    bool SetLandscape() override {
        steps.emplace_back("landscape");
        return landscapeWorks;
    }
    std::optional<std::int32_t> HorizontalResolution() override {
        steps.emplace_back("resolution");
        return resolution;
    }
    void RehearsePage(std::int32_t dpi, const DrawPage& draw) override {
        steps.emplace_back("rehearse");
        rehearsedResolution = dpi;
        // The rehearsal draws on a canvas of its own, so `page` records only the job's drawing and
        // its call count can be compared with a single DrawDial.
        RecordingCanvas scratch;
        if (failDrawing) {
            FailingCanvas failing;
            draw(failing, pageWidth, pageHeight, dpi);
        }
        draw(scratch, pageWidth, pageHeight, dpi);
    }
    bool BeginJob(const std::string& name) override {
        steps.emplace_back("begin");
        documentName = name;
        if (beginCancelled)
            throw PrintCancelled{};
        return beginWorks;
    }
    std::int32_t PageHeight() override {
        steps.emplace_back("height");
        return pageHeight;
    }
    std::int32_t PageWidth() override {
        steps.emplace_back("width");
        return pageWidth;
    }
    Canvas& PageCanvas() override {
        steps.emplace_back("canvas");
        return failDrawing ? static_cast<Canvas&>(failingPage) : page;
    }
    bool EndJob() override {
        steps.emplace_back("end");
        // Runs after the step is recorded and before the result is known, while the model still
        // counts the job as open.
        if (duringEnd)
            duringEnd();
        if (endCancelled)
            throw PrintCancelled{};
        return endWorks;
    }
    // None of the expected step lists for this printer holds "abort", so an abort fails the
    // comparison.
    void AbortJob() noexcept override { steps.emplace_back("abort"); }
};

// What the print action must do: every step up to the one that fails, and
// that step's message.
TEST(PrintAction, RunsItsStepsInOrderAndStopsWithTheirMessages) {
    using Steps = std::vector<std::string>;
    // The full run. The cases that stop early list a prefix of it, while a refusal or cancel at
    // the job's end still has all ten steps.
    const Steps all = {"default?", "dialog", "landscape", "resolution", "rehearse",
                       "begin",    "height", "width",     "canvas",     "end"};
    const struct {
        const char* name;
        std::function<void(StandInPrinter&)> fault;
        Steps steps;
        const char* message; // nullptr: no error
        // True wherever the dialog was accepted: the computation comes before a failing
        // SetLandscape can end the action, so a printer that fails later still leaves the new
        // table behind.
        bool computed;
    } cases[] = {
        {"prints", [](StandInPrinter&) {}, all, nullptr, true},
        {"no default printer",
         [](StandInPrinter& p) { p.hasDefault = false; },
         {"default?"},
         "There is no default printer currently selected",
         false},
        {"cancelled",
         [](StandInPrinter& p) { p.accept = false; },
         {"default?", "dialog"},
         nullptr,
         false},
        {"no settings",
         [](StandInPrinter& p) { p.landscapeWorks = false; },
         {"default?", "dialog", "landscape"},
         "Operation not supported on selected printer",
         true},
        {"no information context",
         [](StandInPrinter& p) { p.resolution = std::nullopt; },
         {"default?", "dialog", "landscape", "resolution"},
         "Printer selected is not valid",
         true},
        {"no device context",
         [](StandInPrinter& p) { p.beginWorks = false; },
         {"default?", "dialog", "landscape", "resolution", "rehearse", "begin"},
         "Printer selected is not valid",
         true},
        {"job not taken", [](StandInPrinter& p) { p.endWorks = false; }, all,
         "Printer selected is not valid", true},
        // Cancel in the driver's own dialog (a file name asked for) is no
        // error either.
        {"cancelled in the driver as the job begins",
         [](StandInPrinter& p) { p.beginCancelled = true; },
         {"default?", "dialog", "landscape", "resolution", "rehearse", "begin"},
         nullptr,
         true},
        {"cancelled in the driver as the job ends",
         [](StandInPrinter& p) { p.endCancelled = true; }, all, nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every slot holds 7.0, which is not the Paris table, so the checks below can tell an
        // untouched table from a computed one.
        SundialModel model = Probe::WithTable(Filled(7.0));
        StandInPrinter printer;
        c.fault(printer);
        std::string message;
        try {
            model.Print(testing::ParisInputTexts(), '.', printer);
        } catch (const HoroluxError& error) {
            message = error.what();
        }
        EXPECT_EQ(printer.steps, c.steps);
        EXPECT_EQ(message, c.message ? c.message : "");
        // Checked from both sides: a table that was only partly rewritten equals neither the Paris
        // one nor the filled one, and fails whichever of the two is expected.
        EXPECT_EQ(Probe::SunPath(model) == testing::ParisSunPath(), c.computed);
        EXPECT_EQ(Probe::SunPath(model) == Filled(7.0), !c.computed);
        // The flag must fall again on every way out of Print, cancel and error included; left
        // standing, it would refuse the next print with "Printing in progress".
        EXPECT_FALSE(model.Printing());
    }
}

TEST(PrintAction, DrawsTheSheetOnThePageAtItsSizeAndTheResolutionReadBeforeTheJob) {
    SundialModel model;
    StandInPrinter printer;
    model.Print(testing::ParisInputTexts(), '.', printer);
    EXPECT_EQ(printer.documentName, ""); // the job has no name of its own
    EXPECT_EQ(printer.rehearsedResolution, 600);

    // The reference drawing uses the same size, 600 dpi and a default stick, so it must make as
    // many calls as the model made on the page.
    RecordingCanvas expected;
    // The page's own millimetres: the shadow's tips of the day's sun.
    DrawDial(expected, printer.pageWidth, printer.pageHeight, 600,
             ComputeSunDay(testing::ParisRequest()), Probe::SheetTexts(model), StickRequest{});
    EXPECT_FALSE(Probe::SheetTexts(model).span.empty()) << "the span line on the page too";
    ASSERT_FALSE(printer.page.calls().empty());
    EXPECT_EQ(printer.page.calls().size(), expected.calls().size());
    const auto fill = std::find_if(printer.page.calls().begin(), printer.page.calls().end(),
                                   [](const auto& call) { return call.op == Op::FillRect; });
    ASSERT_NE(fill, printer.page.calls().end());
    // The first fill runs from the corner to the page's own width and height, which shows that
    // PageWidth and PageHeight were passed in that order.
    EXPECT_EQ(fill->args, (std::vector<std::int32_t>{0, 0, 6814, 4760}));
}

TEST(PrintAction, AFailedDrawingBeginsNoJob) {
    SundialModel model;
    StandInPrinter printer;
    // The rehearsal throws before BeginJob, so neither "begin" nor "abort" is recorded, and the
    // exception reaches the caller with its own type.
    printer.failDrawing = true;
    EXPECT_THROW(model.Print(testing::ParisInputTexts(), '.', printer), std::runtime_error);
    EXPECT_EQ(printer.steps, (std::vector<std::string>{"default?", "dialog", "landscape",
                                                       "resolution", "rehearse"}));
}

// A printer that can abort its job has no rehearsal: the drawing that fails on
// the page aborts the job, and no page is ended.
class AbortingPrinter final : public Printer {
public:
    std::vector<std::string> steps;
    FailingCanvas page;
    bool HasDefaultPrinter() override { return true; }
    bool ChoosePrinter() override { return true; }
    bool SetLandscape() override { return true; }
    std::optional<std::int32_t> HorizontalResolution() override { return 300; }
    bool BeginJob(const std::string&) override {
        steps.emplace_back("begin");
        return true;
    }
    std::int32_t PageHeight() override { return 2400; }
    std::int32_t PageWidth() override { return 3300; }
    Canvas& PageCanvas() override { return page; }
    bool EndJob() override {
        steps.emplace_back("end");
        return true;
    }
    void AbortJob() noexcept override { steps.emplace_back("abort"); }
};

TEST(PrintAction, ADrawingThatFailsOnThePageAbortsTheJob) {
    SundialModel model;
    AbortingPrinter printer;
    // The drawing's exception comes through after the abort, so the caller learns the real cause
    // and not a printing message.
    EXPECT_THROW(model.Print(testing::ParisInputTexts(), '.', printer), std::runtime_error);
    EXPECT_EQ(printer.steps, (std::vector<std::string>{"begin", "abort"}));
    EXPECT_FALSE(model.Printing());
}

TEST(PrintAction, APrintAcceptedWhileAJobIsOpenIsRefused) {
    SundialModel model;
    StandInPrinter printer;
    std::string nestedMessage;
    printer.duringEnd = [&] {
        // The system dispatches events while it takes the page in; a print
        // started then gets as far as its dialog.
        EXPECT_TRUE(model.Printing());
        StandInPrinter second;
        // Caught inside the callback: an exception leaving it would pass through EndJob and end
        // the outer job with it.
        try {
            model.Print(testing::ParisInputTexts(), '.', second);
        } catch (const HoroluxError& error) {
            nestedMessage = error.what();
        }
        // The refusal comes after the accepted dialog and before SetLandscape, so the second
        // printer is not set up at all.
        EXPECT_EQ(second.steps, (std::vector<std::string>{"default?", "dialog"}));
    };
    model.Print(testing::ParisInputTexts(), '.', printer);
    EXPECT_EQ(nestedMessage, "Printing in progress");
    EXPECT_FALSE(model.Printing());
}

// A refused input is reported before the print dialog opens, with the same
// words and the same input to correct as a preview would give, and leaves the
// table as it was; only the question of a default printer comes first.
TEST(PrintAction, ARefusedInputIsReportedBeforeTheDialogAndPrintsNothing) {
    const struct {
        const char* name;
        void (*change)(InputTexts&);
        const char* message;
        SunPathField field;
    } cases[] = {
        {"empty latitude", [](InputTexts& t) { t.latitude = ""; },
         "'' is not a valid floating point value", SunPathField::Latitude},
        {"latitude 91", [](InputTexts& t) { t.latitude = "91"; },
         "The latitude must be between 0 and 90 degrees", SunPathField::Latitude},
        {"elevation 1e30", [](InputTexts& t) { t.elevation = "1e30"; },
         "The elevation must be between -500 and 9000 meters", SunPathField::Elevation},
        {"year 10000000", [](InputTexts& t) { t.year = "10000000"; },
         "The year must be a whole number from 1 to 9999", SunPathField::Year},
        {"31 June", [](InputTexts& t) { t.day = "31"; }, "Jun 2006 has 30 days", SunPathField::Day},
        {"no month", [](InputTexts& t) { t.month = "Juni"; }, "Choose a month from the list",
         SunPathField::Month},
        {"daylight maybe", [](InputTexts& t) { t.daylightSaving = "maybe"; },
         "Choose Yes or No from the list", SunPathField::Daylight},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InputTexts texts = testing::ParisInputTexts();
        c.change(texts);
        SundialModel model = Probe::WithTable(Filled(7.0));
        StandInPrinter printer;
        try {
            model.Print(texts, '.', printer);
            ADD_FAILURE() << "no error";
        } catch (const HoroluxError&) {
            // ErrorMessage and InputToCorrect take an exception_ptr, so the caught error is
            // fetched again in that form while the handler is active.
            const std::exception_ptr error = std::current_exception();
            EXPECT_EQ(ErrorMessage(error), c.message);
            EXPECT_EQ(InputToCorrect(error), c.field);
        }
        // One step only: the texts are read after the question of a default printer and before the
        // dialog.
        EXPECT_EQ(printer.steps, (std::vector<std::string>{"default?"}));
        EXPECT_EQ(Probe::SunPath(model), Filled(7.0));
        EXPECT_FALSE(model.Printing());

        // Without a default printer that is what the user hears first.
        StandInPrinter none;
        // Two causes at once, a missing printer and a bad text; the printer's message wins.
        none.hasDefault = false;
        try {
            model.Print(texts, '.', none);
            ADD_FAILURE() << "no error";
        } catch (const HoroluxError& error) {
            EXPECT_STREQ(error.what(), "There is no default printer currently selected");
        }
    }
}

// The check before the dialog changes nothing: the table is computed only
// once the dialog is accepted.
TEST(PrintAction, ComputesOnlyOnceTheDialogIsAccepted) {
    SundialModel model = Probe::WithTable(Filled(7.0));
    StandInPrinter printer;
    printer.accept = false;
    model.Print(testing::ParisInputTexts(), '.', printer);
    EXPECT_EQ(printer.steps, (std::vector<std::string>{"default?", "dialog"}));
    EXPECT_EQ(Probe::SunPath(model), Filled(7.0)) << "computed before the dialog";

    printer.accept = true;
    // The same model and printer go on, so the steps add up over both calls; only the table is
    // checked here.
    model.Print(testing::ParisInputTexts(), '.', printer);
    EXPECT_EQ(Probe::SunPath(model), testing::ParisSunPath());
}

// Tromso in its polar night: a day with no moment of sun is refused like a
// bad input, but names no input to correct.
TEST(PreviewAndPrint, ADayWithoutSunShowsNothingPrintsNothingAndFocusesNoInput) {
    SundialModel model = Probe::WithTable(Filled(7.0));
    // Replaces the filled table by a real computation, so that both the table and the texts have a
    // known state to be kept.
    model.ComputeSunPath(testing::ParisInputTexts(), '.');
    const SunPathTable paris = Probe::SunPath(model);
    InputTexts tromso = testing::ParisInputTexts();
    // The day stays Paris's 21st. At 69.65 north on 21 December the sun at noon stands at about 90
    // - 69.65 - 23.44 = -3.1 degrees, so it is below the horizon all day.
    tromso.latitude = "69.65";
    tromso.longitude = "18.96";
    tromso.month = "Dec";

    int shown = 0;
    std::exception_ptr error;
    try {
        model.Preview(tromso, '.', [&] { ++shown; });
    } catch (const HoroluxError&) {
        error = std::current_exception();
    }
    // Must stop here on a null pointer, since rethrowing one is undefined.
    ASSERT_TRUE(error);
    EXPECT_EQ(shown, 0);
    EXPECT_FALSE(InputToCorrect(error).has_value());
    try {
        std::rethrow_exception(error);
    } catch (const HoroluxError& e) {
        EXPECT_STREQ(e.what(), "The sun does not rise there on that day");
    }

    StandInPrinter printer;
    EXPECT_THROW(model.Print(tromso, '.', printer), NoSunError);
    // Unlike a text that cannot be read, a day without sun comes out only in the computation, so
    // the dialog has already been accepted when Print fails.
    EXPECT_EQ(printer.steps, (std::vector<std::string>{"default?", "dialog"}));
    EXPECT_EQ(Probe::SunPath(model), paris);
    // "Jun" is from the Paris run; "Dec" here would mean that texts were taken from a refused day.
    EXPECT_EQ(Probe::SheetTexts(model).month, "Jun");
}

// The sheet writes the month as the list does, however it was typed.
TEST(SundialModel, TheSheetWritesTheMonthAsTheList) {
    // A number, a full name, a name with spaces and capitals, and the list's own spelling all end
    // as the same entry.
    for (const char* typed : {"12", "december", " DEC ", "Dec"}) {
        InputTexts texts = testing::ParisInputTexts();
        texts.month = typed;
        SundialModel model;
        model.ComputeSunPath(texts, '.');
        EXPECT_EQ(Probe::SheetTexts(model).month, "Dec") << typed;
    }
}

TEST(SundialModel, TheSheetSaysHowLongItStaysRight) {
    SundialModel model;
    model.ComputeSunPath(testing::ParisInputTexts(), '.');
    EXPECT_EQ(Probe::SheetTexts(model).span,
              "Within 2.5 minutes of clock time (GMT+1) from 14 Jun to 28 Jun 2006");
    InputTexts equator = testing::ParisInputTexts();
    equator.latitude = "10";
    equator.longitude = "0";
    equator.zone = "GMT";
    equator.daylightSaving = "Yes";
    // Computed again on the same model, so the span, the zone and the summer time must all be
    // replaced. A span that begins and ends on one date is worded "on this day only".
    model.ComputeSunPath(equator, '.');
    EXPECT_EQ(Probe::SheetTexts(model).span,
              "Within 2.5 minutes of clock time (GMT, summer time) on this day only");

    RecordingCanvas canvas;
    model.DrawDial(canvas, 1123, 794, 96);
    EXPECT_NE(
        canvas.Written("Within 2.5 minutes of clock time (GMT, summer time) on this day only"),
        nullptr);
}

// The day sheet of a day the noon sun passes the zenith says so after its
// span; the year sheet's span line is the years it holds, and a date in the
// polar night is no refusal for it.
TEST(SundialModel, TheOverheadSunAndTheYearSheetsSpanAreOnTheSheets) {
    // The request keeps its default place and zone, which have to match the 0, 0 and GMT texts
    // below; otherwise the days found here would not be the model's.
    SunRequest request;
    request.date = {2027, 1, 1};
    const std::vector<OverheadDay> days = OverheadDays(ComputeYearSun(request));
    // On the equator the noon sun passes the zenith twice a year, around the equinoxes. The loop
    // below would check nothing if the list were empty.
    ASSERT_EQ(days.size(), 2u);
    InputTexts equator = testing::ParisInputTexts();
    equator.latitude = "0";
    equator.longitude = "0";
    equator.zone = "GMT";
    equator.year = "2027";
    SundialModel model;
    for (const OverheadDay& day : days) {
        equator.day = std::to_string(day.date.day);
        equator.month = std::string(MonthEntryText(day.date.month));
        model.ComputeSunPath(equator, '.');
        // The sentence is built from the computed time and date and must end the span text, so the
        // clock-time span still comes first.
        EXPECT_TRUE(Probe::SheetTexts(model).span.ends_with(
            ". The sun is overhead at " + ClockTimeText(day.clockMinutes) + " on " + equator.day +
            " " + equator.month + ": no shadow"))
            << Probe::SheetTexts(model).span;
    }
    equator.day = "1";
    equator.month = "Jan";
    // On 1 January the sun is some 23 degrees south of the equator, so its noon height is about 67
    // degrees and the sentence must be gone.
    model.ComputeSunPath(equator, '.');
    EXPECT_EQ(Probe::SheetTexts(model).span.find("overhead"), std::string::npos);

    // At 78.2 north on 21 December the noon sun is about 11.6 degrees below the horizon; as a day
    // sheet this date would be refused.
    InputTexts polar = testing::ParisInputTexts();
    polar.latitude = "78.2";
    polar.longitude = "15.6";
    polar.day = "21";
    polar.month = "Dec";
    // Set before the computation, because the kind decides whether a day without sun is refused.
    model.SetSheet(SheetKind::Year);
    model.ComputeSunPath(polar, '.');
    RecordingCanvas canvas;
    model.DrawPreview(canvas, 1123, 794, 96, WholePaperPage(PaperKind::A4, 600));
    const auto cells = canvas.WrittenCells();
    // "Within 2 minutes" belongs to the year sheet; the day sheet says 2.5, so the prefix also
    // tells which sheet was drawn.
    EXPECT_TRUE(std::any_of(cells.begin(), cells.end(), [](const auto& cell) {
        return cell.text.starts_with("Within 2 minutes of clock time (GMT+1) from ");
    }));
}

// The window's "Sheet" list chooses the sheet each computation makes; a
// refused computation keeps the sheet and its kind as they were.
TEST(SundialModel, TheSheetListChoosesTheSheet) {
    SundialModel model;
    InputTexts inputs = testing::ParisInputTexts();
    // Draws a fresh preview each time and looks for "Solid curves", words that only the year sheet
    // must show. The answer comes from the drawing, not from the kind the model reports.
    const auto yearSheetDrawn = [&] {
        RecordingCanvas canvas;
        model.DrawPreview(canvas, 1123, 794, 96, WholePaperPage(PaperKind::A4, 600));
        const auto cells = canvas.WrittenCells();
        return std::any_of(cells.begin(), cells.end(), [](const auto& cell) {
            return cell.text.find("Solid curves") != std::string::npos;
        });
    };
    // The order matters: the steps share one model, and the empty last entry must keep the kind
    // that the step before it set.
    const struct {
        const char* entry;
        SheetKind kind;
    } steps[] = {{"Whole year", SheetKind::Year},
                 {"This day", SheetKind::Day},
                 {"Whole year", SheetKind::Year},
                 {"", SheetKind::Year}}; // an empty text keeps the kind set
    for (const auto& step : steps) {
        SCOPED_TRACE(step.entry);
        inputs.sheet = step.entry;
        model.ComputeSunPath(inputs, '.');
        EXPECT_EQ(model.Sheet(), step.kind);
        EXPECT_EQ(yearSheetDrawn(), step.kind == SheetKind::Year);
    }
    // Asks for the other kind along with a latitude that cannot be read. A model that took the
    // kind before checking the rest would change to the day sheet here.
    InputTexts refused = inputs;
    refused.sheet = "This day";
    refused.latitude = "north";
    EXPECT_THROW(model.ComputeSunPath(refused, '.'), HoroluxError);
    EXPECT_EQ(model.Sheet(), SheetKind::Year);
    EXPECT_TRUE(yearSheetDrawn());
}

// Print follows the Sheet list as Preview does: the year's sheet on the
// printed page for "Whole year", the day's for "This day"; a sheet text
// refused before the dialog asks for no printer.
TEST(SundialModel, PrintPrintsTheSheetTheListChooses) {
    const struct {
        const char* entry;
        bool yearSheet;
    } cases[] = {{"Whole year", true}, {"This day", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        SundialModel model;
        InputTexts inputs = testing::ParisInputTexts();
        inputs.sheet = c.entry;
        StandInPrinter printer;
        model.Print(inputs, '.', printer);
        const auto cells = printer.page.WrittenCells();
        EXPECT_EQ(std::any_of(cells.begin(), cells.end(),
                              [](const auto& cell) {
                                  return cell.text.find("Solid curves") != std::string::npos;
                              }),
                  c.yearSheet);
    }
    SundialModel model;
    InputTexts refused = testing::ParisInputTexts();
    refused.sheet = "Year";
    StandInPrinter printer;
    EXPECT_THROW(model.Print(refused, '.', printer), InputError);
    EXPECT_EQ(std::count(printer.steps.begin(), printer.steps.end(), "dialog"), 0);
}

TEST(SundialModel, TheSheetNamesAFoundPlaceUntilItsCoordinatesChange) {
    // Paris's inputs as if Find had filled them in for a place of that name.
    places::PlaceFill fill;
    fill.latitude = "48.867";
    fill.latitudeHemisphere = "North";
    fill.longitude = "2.333";
    fill.longitudeHemisphere = "East";
    fill.placeLine = "Paris, Ile-de-France, France";
    SundialModel model;
    // The place is set before the computation because the sheet's texts take it up there.
    model.SetFoundPlace(FoundPlaceOf(fill));
    const InputTexts found = testing::ParisInputTexts();
    model.ComputeSunPath(found, '.');
    RecordingCanvas canvas;
    model.DrawDial(canvas, 3508, 2480, 300);
    EXPECT_NE(canvas.Written("Sundial valid at 48.867 degrees North, 2.333 degrees East (Paris, "
                             "Ile-de-France, France) on 21 Jun 2006"),
              nullptr);

    // Another day, zone or elevation is still the place's sheet; other
    // coordinates or hemispheres are a point of the user's own.
    const struct {
        const char* what;
        std::string InputTexts::*field;
        const char* text;
        bool named;
    } cases[] = {
        {"day", &InputTexts::day, "22", true},
        {"elevation", &InputTexts::elevation, "300", true},
        {"zone", &InputTexts::zone, "GMT+2", true},
        {"latitude", &InputTexts::latitude, "48.868", false},
        {"latitude's hemisphere", &InputTexts::latitudeHemisphere, "South", false},
        {"longitude", &InputTexts::longitude, "2.3", false},
        {"longitude's hemisphere", &InputTexts::longitudeHemisphere, "West", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the found inputs, so a single text differs. 48.868 for 48.867 is
        // already enough to lose the name.
        InputTexts edited = found;
        edited.*c.field = c.text;
        model.ComputeSunPath(edited, '.');
        EXPECT_EQ(Probe::SheetTexts(model).place, c.named ? fill.placeLine : std::string());
    }
    model.SetFoundPlace(std::nullopt);
    // The coordinates are the found ones again; the name stays away because the model was told to
    // forget the place.
    model.ComputeSunPath(found, '.');
    EXPECT_EQ(Probe::SheetTexts(model).place, "");
}

// The year is written once when both dates share it and twice over a new year; a month is written
// with each date.
TEST(SpanLine, DatesAsTheSheetPrintsThem) {
    const struct {
        SheetSpan span;
        const char* text;
    } cases[] = {
        {{{2006, 6, 14}, {2006, 6, 28}},
         "Within 2.5 minutes of clock time from 14 Jun to 28 Jun 2006"},
        {{{2006, 3, 31}, {2006, 4, 2}},
         "Within 2.5 minutes of clock time from 31 Mar to 2 Apr 2006"},
        {{{2006, 12, 28}, {2007, 1, 3}},
         "Within 2.5 minutes of clock time from 28 Dec 2006 to 3 Jan 2007"},
        {{{2006, 6, 21}, {2006, 6, 21}}, "Within 2.5 minutes of clock time on this day only"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpanLineText(c.span), c.text);
    // The clock words go in brackets between the fixed wording and the dates; without them, as in
    // the cases, the brackets are left out too.
    EXPECT_EQ(SpanLineText(cases[0].span, ClockWords(5.5, false)),
              "Within 2.5 minutes of clock time (GMT+5.5) from 14 Jun to 28 Jun 2006");
    EXPECT_EQ(ClockWords(-3.5, true), "GMT-3.5, summer time");
}

TEST(PreviewAction, ShowsThePreviewOnlyAfterASuccessfulComputation) {
    SundialModel model = Probe::WithTable(Filled(7.0));
    int shown = 0;
    InputTexts texts = testing::ParisInputTexts();
    texts.longitude = "2,333x";
    EXPECT_THROW(model.Preview(texts, '.', [&] { ++shown; }), HoroluxError);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(Probe::SunPath(model), Filled(7.0));

    texts.longitude = "2.333";
    model.Preview(texts, '.', [&] {
        ++shown;
        // Checked inside the callback, since after Preview returns the order could no longer be
        // seen.
        EXPECT_EQ(Probe::SunPath(model), testing::ParisSunPath()); // computed before showing
    });
    EXPECT_EQ(shown, 1);
}

TEST(SundialModel, DrawsFromTheTableAndTheTextsOfTheLastComputation) {
    SundialModel model;
    EXPECT_EQ(Probe::SunPath(model), SunPathTable{}); // zeros before the first computation
    model.ComputeSunPath(testing::ParisInputTexts(), '.');

    // A failed computation keeps both the table and the texts it was made from.
    InputTexts bad = testing::ParisInputTexts();
    // The latitude makes the call fail; the year is valid but different, so a year taken over
    // before the failure would show as 2030.
    bad.latitude = "north of here";
    bad.year = "2030";
    EXPECT_THROW(model.ComputeSunPath(bad, '.'), HoroluxError);
    EXPECT_EQ(Probe::SunPath(model), testing::ParisSunPath());
    EXPECT_EQ(Probe::SheetTexts(model).latitude, "48.867");
    EXPECT_EQ(Probe::SheetTexts(model).year, "2006");

    RecordingCanvas drawn, expected;
    model.DrawDial(drawn, 673, 497, 96);
    DialTexts texts = testing::ParisTexts();
    // The model adds the span to the texts itself, so the reference texts need the same line.
    texts.span = "Within 2.5 minutes of clock time (GMT+1) from 14 Jun to 28 Jun 2006";
    DrawDial(expected, 673, 497, 96, ComputeSunDay(testing::ParisRequest()), texts, StickRequest{});
    ASSERT_EQ(drawn.calls().size(), expected.calls().size());
    for (std::size_t i = 0; i < drawn.calls().size(); ++i) {
        EXPECT_EQ(drawn.calls()[i].op, expected.calls()[i].op) << i;
        EXPECT_EQ(drawn.calls()[i].args, expected.calls()[i].args) << i;
        EXPECT_EQ(drawn.calls()[i].text, expected.calls()[i].text) << i;
    }
}

// A computation that gets through half the day and then fails, as an
// arithmetic fault part-way would.
SunDay FailHalfway(const SunRequest& request) {
    SunDay day = ComputeSunDay(request);
    std::fill(day.azimuths.begin(),
              day.azimuths.begin() + static_cast<std::ptrdiff_t>(day.azimuths.size() / 2), 7.5);
    throw FloatError(FloatFault::Overflow);
}

TEST(SundialModel, AComputationFailingPartWayLeavesTableAndTextsTogether) {
    // Probe also puts FailHalfway in the place of the real computation, which is why it takes a
    // SunRequest and returns a SunDay.
    SundialModel model = Probe::WithTable(Filled(3.0), &FailHalfway);
    InputTexts texts = testing::ParisInputTexts();
    EXPECT_THROW(model.ComputeSunPath(texts, '.'), FloatError);
    EXPECT_EQ(Probe::SunPath(model), Filled(3.0)) << "a half-rewritten table was kept";
    // No computation has succeeded on this model, so the texts are still empty, in step with the
    // table it started with.
    EXPECT_EQ(Probe::SheetTexts(model).latitude, "");
    EXPECT_EQ(Probe::SheetTexts(model).year, "");

    // The same model with the real computation takes table and texts together.
    SundialModel working = Probe::WithTable(Filled(3.0));
    working.ComputeSunPath(texts, '.');
    EXPECT_EQ(Probe::SunPath(working), testing::ParisSunPath());
    EXPECT_EQ(Probe::SheetTexts(working).latitude, testing::ParisTexts().latitude);
    EXPECT_EQ(Probe::SheetTexts(working).year, testing::ParisTexts().year);
}

TEST(SundialModel, ReadsNumbersWithTheSeparatorItIsGiven) {
    SundialModel model;
    InputTexts texts = testing::ParisInputTexts();
    texts.latitude = "48,867";
    texts.longitude = "2,333";
    // The separator is an argument of each call and not kept: the same texts are accepted with ','
    // and refused with '.'.
    model.ComputeSunPath(texts, ',');
    EXPECT_EQ(Probe::SunPath(model), testing::ParisSunPath());
    EXPECT_THROW(model.ComputeSunPath(texts, '.'), HoroluxError);
}

// The stick a user states is the one the sheet marks, on the page and in the
// preview; the preview shows the page of the paper it is told.
TEST(SundialModel, DrawsTheStickItIsGivenOnThePageAndOnThePreviewOfThePaper) {
    SundialModel model;
    model.ComputeSunPath(testing::ParisInputTexts(), '.');
    // Set after the computation: the stick changes only the drawing, so the day and its azimuths
    // stay as they are.
    model.SetStick(33);
    const std::optional<SunDay> day = Probe::Day(model);
    ASSERT_TRUE(day);
    EXPECT_EQ(day->azimuths, testing::ParisSunPath());

    // Returns nothing because ASSERT_EQ needs a void function; it leaves only the lambda, so the
    // loop over the papers goes on.
    const auto sameCalls = [](const RecordingCanvas& drawn, const RecordingCanvas& expected) {
        ASSERT_EQ(drawn.calls().size(), expected.calls().size());
        for (std::size_t i = 0; i < drawn.calls().size(); ++i) {
            EXPECT_EQ(drawn.calls()[i].args, expected.calls()[i].args) << i;
            EXPECT_EQ(drawn.calls()[i].text, expected.calls()[i].text) << i;
        }
    };
    for (const PrintedPage paper :
         {WholePaperPage(PaperKind::A4, 600), WholePaperPage(PaperKind::Letter, 600)}) {
        const PrintedPage other = paper == WholePaperPage(PaperKind::A4, 600)
                                      ? WholePaperPage(PaperKind::Letter, 600)
                                      : WholePaperPage(PaperKind::A4, 600);
        RecordingCanvas preview, expected, otherPaper;
        model.DrawPreview(preview, 673, 497, 96, paper);
        DrawDial(expected, 673, 497, 96, *day, Probe::SheetTexts(model), StickRequest{33, paper});
        DrawDial(otherPaper, 673, 497, 96, *day, Probe::SheetTexts(model), StickRequest{33, other});
        sameCalls(preview, expected);
        // The last ellipse must differ between the papers; without this the loop would also pass
        // if the paper were ignored.
        EXPECT_NE(preview.Only(Op::Ellipse).back().args, otherPaper.Only(Op::Ellipse).back().args)
            << "the dots stand where they fall on that paper";
    }
    RecordingCanvas page;
    model.DrawDial(page, 3508, 2480, 300);
    std::string written;
    for (const auto& cell : page.WrittenCells())
        written += cell.text + " ";
    EXPECT_NE(written.find("Stand a stick 33 mm tall"), std::string::npos) << written;
}

} // namespace
} // namespace horolux
