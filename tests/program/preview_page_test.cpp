// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The preview lays out the page Print will print on: the printer's, and the
// locale's paper only without a printer; and a sheet previewed on that page
// states the stick the printed page states.
#include <gtest/gtest.h>

#include <optional>

#include "dial/paper.h"
#include "dial/sheet_layout.h"
#include "program/print/preview_page.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/sample_days.h"

namespace horolux {
namespace {

TEST(PreviewPage, IsThePrintersPageAndTheLocalesPaperOnlyWithoutAPrinter) {
    // A4 at 300 dpi less CUPS-PDF's margins, and Letter at 600 dpi less its.
    constexpr PrintedPage a4{3440, 2336, 300};
    constexpr PrintedPage letter{6398, 4980, 600};
    const struct {
        std::optional<PrintedPage> printer;
        PaperKind locale;
        PrintedPage previewed;
    } cases[] = {
        // The printer's paper wins over the locale's either way.
        {a4, PaperKind::Letter, a4},
        {letter, PaperKind::A4, letter},
        {a4, PaperKind::A4, a4},
        // No printer: the whole of the locale's paper.
        {std::nullopt, PaperKind::Letter, {6600, 5100, 600}},
        {std::nullopt, PaperKind::A4, {7016, 4961, 600}},
        // A printer that gives no page is as none.
        {PrintedPage{0, 0, 0}, PaperKind::A4, {7016, 4961, 600}},
        {PrintedPage{3440, 2336, 0}, PaperKind::Letter, {6600, 5100, 600}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PageToPreview(c.printer, c.locale), c.previewed);
    }
}

// Singapore and Quito, seen stating 48 and 39 mm on the preview of the
// locale's Letter while the A4 printer printed 50 and 42: a preview of the
// printer's page states the printed page's stick, whatever size the preview
// is drawn at, on generated days too.
TEST(PreviewPage, APreviewOfThePrintersPageStatesThePrintedSticks) {
    std::vector<testing::SampleDay> days = {
        testing::MakeSampleDay("Singapore, 18 Dec", 1.29, 103.85, 18, 12, 8),
        testing::Quito(20, 3)};
    for (double latitude = -60.0; latitude <= 60.0; latitude += 7.5)
        for (int month = 1; month <= 12; month += 1)
            days.push_back(testing::MakeSampleDay("generated", latitude, latitude * 2.0,
                                                  1 + month * 2, month,
                                                  std::round(latitude * 2.0 / 15.0)));
    const PrintedPage pages[] = {{3440, 2336, 300}, {6398, 4980, 600}, {3300, 2550, 300}};
    int differsFromTheLocalesPaper = 0;
    for (const auto& sample : days) {
        const SunDay day = ComputeSunDay(sample.request);
        for (const PrintedPage& printer : pages) {
            SCOPED_TRACE(sample.name + " " + std::to_string(printer.width));
            testing::RecordingCanvas onPaper =
                testing::RecordingCanvas::WithTextSizedFor(printer.resolution);
            const std::int32_t printed = LayOutSheet(onPaper, printer.width, printer.height,
                                                     printer.resolution, day, sample.texts, {})
                                             .tips.stickMm;
            for (const PaperKind locale : {PaperKind::A4, PaperKind::Letter}) {
                const PrintedPage page = PageToPreview(printer, locale);
                testing::RecordingCanvas onScreen = testing::RecordingCanvas::WithTextSizedFor(96);
                const std::int32_t previewed =
                    LayOutSheet(onScreen, 673, 497, 96, day, sample.texts, {std::nullopt, page})
                        .tips.stickMm;
                EXPECT_EQ(previewed, printed);
                testing::RecordingCanvas guessing = testing::RecordingCanvas::WithTextSizedFor(96);
                differsFromTheLocalesPaper +=
                    LayOutSheet(guessing, 673, 497, 96, day, sample.texts,
                                {std::nullopt, WholePaperPage(locale, 600)})
                        .tips.stickMm != printed;
            }
        }
    }
    // The locale's paper would have stated other sticks.
    EXPECT_GT(differsFromTheLocalesPaper, 0);
}

} // namespace
} // namespace horolux
