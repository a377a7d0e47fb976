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
#include "program/sundial_model.h"
#include "tests/support/paris_day.h"
#include "tests/support/paris_input_texts.h"
#include "tests/support/recording_canvas.h"

namespace horolux {
namespace {

using testing::Op;
using testing::RecordingCanvas;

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
    std::optional<std::int32_t> resolution = 600;
    bool beginWorks = true;
    bool endWorks = true;
    bool failDrawing = false;
    std::int32_t pageWidth = 6814, pageHeight = 4760;
    std::function<void()> duringEnd; // events the system dispatches meanwhile

    std::vector<std::string> steps;
    std::string documentName = "unset";
    std::int32_t rehearsedResolution = 0;
    RecordingCanvas page;
    FailingCanvas failingPage;

    bool HasDefaultPrinter() override {
        steps.push_back("default?");
        return hasDefault;
    }
    bool ChoosePrinter() override {
        steps.push_back("dialog");
        return accept;
    }
    bool SetLandscape() override {
        steps.push_back("landscape");
        return landscapeWorks;
    }
    std::optional<std::int32_t> HorizontalResolution() override {
        steps.push_back("resolution");
        return resolution;
    }
    void RehearsePage(std::int32_t dpi, const DrawPage& draw) override {
        steps.push_back("rehearse");
        rehearsedResolution = dpi;
        RecordingCanvas scratch;
        if (failDrawing) {
            FailingCanvas failing;
            draw(failing, pageWidth, pageHeight, dpi);
        }
        draw(scratch, pageWidth, pageHeight, dpi);
    }
    bool BeginJob(const std::string& name) override {
        steps.push_back("begin");
        documentName = name;
        return beginWorks;
    }
    std::int32_t PageHeight() override {
        steps.push_back("height");
        return pageHeight;
    }
    std::int32_t PageWidth() override {
        steps.push_back("width");
        return pageWidth;
    }
    Canvas& PageCanvas() override {
        steps.push_back("canvas");
        return failDrawing ? static_cast<Canvas&>(failingPage) : page;
    }
    bool EndJob() override {
        steps.push_back("end");
        if (duringEnd)
            duringEnd();
        return endWorks;
    }
    void AbortJob() noexcept override { steps.push_back("abort"); }
};

// What the print action must do: every step up to the one that fails, and
// that step's message.
TEST(PrintAction, RunsItsStepsInOrderAndStopsWithTheirMessages) {
    using Steps = std::vector<std::string>;
    const Steps all = {"default?", "dialog", "landscape", "resolution", "rehearse",
                       "begin",    "height", "width",     "canvas",     "end"};
    const struct {
        const char* name;
        std::function<void(StandInPrinter&)> fault;
        Steps steps;
        const char* message; // nullptr: no error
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SundialModel model(Filled(7.0));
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
        EXPECT_EQ(model.SunPath() == testing::ParisSunPath(), c.computed);
        EXPECT_EQ(model.SunPath() == Filled(7.0), !c.computed);
        EXPECT_FALSE(model.Printing());
    }
}

TEST(PrintAction, DrawsTheSheetOnThePageAtItsSizeAndTheResolutionReadBeforeTheJob) {
    SundialModel model;
    StandInPrinter printer;
    model.Print(testing::ParisInputTexts(), '.', printer);
    EXPECT_EQ(printer.documentName, ""); // the job has no name of its own
    EXPECT_EQ(printer.rehearsedResolution, 600);

    RecordingCanvas expected;
    DrawDial(expected, printer.pageWidth, printer.pageHeight, 600, testing::ParisSunPath(),
             testing::ParisTexts());
    ASSERT_FALSE(printer.page.calls().empty());
    EXPECT_EQ(printer.page.calls().size(), expected.calls().size());
    const auto fill = std::find_if(printer.page.calls().begin(), printer.page.calls().end(),
                                   [](const auto& call) { return call.op == Op::FillRect; });
    ASSERT_NE(fill, printer.page.calls().end());
    EXPECT_EQ(fill->args, (std::vector<std::int32_t>{0, 0, 6814, 4760}));
}

TEST(PrintAction, AFailedDrawingBeginsNoJob) {
    SundialModel model;
    StandInPrinter printer;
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
        steps.push_back("begin");
        return true;
    }
    std::int32_t PageHeight() override { return 2400; }
    std::int32_t PageWidth() override { return 3300; }
    Canvas& PageCanvas() override { return page; }
    bool EndJob() override {
        steps.push_back("end");
        return true;
    }
    void AbortJob() noexcept override { steps.push_back("abort"); }
};

TEST(PrintAction, ADrawingThatFailsOnThePageAbortsTheJob) {
    SundialModel model;
    AbortingPrinter printer;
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
        try {
            model.Print(testing::ParisInputTexts(), '.', second);
        } catch (const HoroluxError& error) {
            nestedMessage = error.what();
        }
        EXPECT_EQ(second.steps, (std::vector<std::string>{"default?", "dialog"}));
    };
    model.Print(testing::ParisInputTexts(), '.', printer);
    EXPECT_EQ(nestedMessage, "Printing in progress");
    EXPECT_FALSE(model.Printing());
}

TEST(PrintAction, ABadInputIsReportedAfterTheDialogAndPrintsNothing) {
    SundialModel model(Filled(7.0));
    StandInPrinter printer;
    InputTexts texts = testing::ParisInputTexts();
    texts.latitude = "";
    try {
        model.Print(texts, '.', printer);
        ADD_FAILURE() << "no error";
    } catch (const HoroluxError& error) {
        EXPECT_STREQ(error.what(), "'' is not a valid floating point value");
    }
    EXPECT_EQ(printer.steps, (std::vector<std::string>{"default?", "dialog"}));
    EXPECT_EQ(model.SunPath(), Filled(7.0));
}

TEST(PreviewAction, ShowsThePreviewOnlyAfterASuccessfulComputation) {
    SundialModel model(Filled(7.0));
    int shown = 0;
    InputTexts texts = testing::ParisInputTexts();
    texts.longitude = "2,333x";
    EXPECT_THROW(model.Preview(texts, '.', [&] { ++shown; }), HoroluxError);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(model.SunPath(), Filled(7.0));

    texts.longitude = "2.333";
    model.Preview(texts, '.', [&] {
        ++shown;
        EXPECT_EQ(model.SunPath(), testing::ParisSunPath()); // computed before showing
    });
    EXPECT_EQ(shown, 1);
}

TEST(SundialModel, DrawsFromTheTableAndTheTextsOfTheLastComputation) {
    SundialModel model;
    EXPECT_EQ(model.SunPath(), SunPathTable{}); // zeros before the first computation
    model.ComputeSunPath(testing::ParisInputTexts(), '.');

    // A failed computation keeps both the table and the texts it was made from.
    InputTexts bad = testing::ParisInputTexts();
    bad.latitude = "north of here";
    bad.year = "2030";
    EXPECT_THROW(model.ComputeSunPath(bad, '.'), HoroluxError);
    EXPECT_EQ(model.SunPath(), testing::ParisSunPath());
    EXPECT_EQ(model.SheetTexts().latitude, "48.867");
    EXPECT_EQ(model.SheetTexts().year, "2006");

    RecordingCanvas drawn, expected;
    model.DrawDial(drawn, 673, 497, 96);
    DrawDial(expected, 673, 497, 96, testing::ParisSunPath(), testing::ParisTexts());
    ASSERT_EQ(drawn.calls().size(), expected.calls().size());
    for (std::size_t i = 0; i < drawn.calls().size(); ++i) {
        EXPECT_EQ(drawn.calls()[i].op, expected.calls()[i].op) << i;
        EXPECT_EQ(drawn.calls()[i].args, expected.calls()[i].args) << i;
        EXPECT_EQ(drawn.calls()[i].text, expected.calls()[i].text) << i;
    }
}

// A computation that writes half the table and then fails, as an arithmetic
// fault part-way through the day would.
void FailHalfway(const SunPathInputs& inputs, SunPathTable& table) {
    ComputeSunPath(inputs, table);
    std::fill(table.begin(), table.begin() + static_cast<std::ptrdiff_t>(table.size() / 2), 7.5);
    throw FloatError(FloatFault::Overflow);
}

TEST(SundialModel, AComputationFailingPartWayLeavesTableAndTextsTogether) {
    SundialModel model(Filled(3.0), &FailHalfway);
    InputTexts texts = testing::ParisInputTexts();
    EXPECT_THROW(model.ComputeSunPath(texts, '.'), FloatError);
    EXPECT_EQ(model.SunPath(), Filled(3.0)) << "a half-rewritten table was kept";
    EXPECT_EQ(model.SheetTexts().latitude, "");
    EXPECT_EQ(model.SheetTexts().year, "");

    // The same model with the real computation takes table and texts together.
    SundialModel working(Filled(3.0));
    working.ComputeSunPath(texts, '.');
    EXPECT_EQ(working.SunPath(), testing::ParisSunPath());
    EXPECT_EQ(working.SheetTexts().latitude, testing::ParisTexts().latitude);
    EXPECT_EQ(working.SheetTexts().year, testing::ParisTexts().year);
}

TEST(SundialModel, ReadsNumbersWithTheSeparatorItIsGiven) {
    SundialModel model;
    InputTexts texts = testing::ParisInputTexts();
    texts.latitude = "48,867";
    texts.longitude = "2,333";
    model.ComputeSunPath(texts, ',');
    EXPECT_EQ(model.SunPath(), testing::ParisSunPath());
    EXPECT_THROW(model.ComputeSunPath(texts, '.'), HoroluxError);
}

} // namespace
} // namespace horolux
