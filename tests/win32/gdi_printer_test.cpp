// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows printer's dialog settings and its answers before a printer is
// chosen; printing itself is tested with the real program on a CUPS-PDF queue
// (program_test.sh).
#include <gtest/gtest.h>

#include <windows.h>

#include <optional>

#include "core/error.h"
#include "dial/paper.h"
#include "program/print/print_action.h"
#include "win32/gdi_printer.h"

namespace horolux::win32 {
namespace {

// The dialog offers one page and nothing to choose about pages, hides
// print-to-file (the program writes no files) and returns a device context.
TEST(GdiPrinter, DialogOffersNoPageRangeNoSelectionAndNoFile) {
    PRINTDLGW seen{};
    GdiPrinter printer([&seen](PRINTDLGW& dialog) {
        seen = dialog;
        return FALSE; // the user cancels
    });
    printer.SetDialogOwner(reinterpret_cast<HWND>(0x1234));
    EXPECT_FALSE(printer.ChoosePrinter());
    EXPECT_EQ(seen.lStructSize, sizeof(PRINTDLGW));
    EXPECT_EQ(seen.hwndOwner, reinterpret_cast<HWND>(0x1234));
    EXPECT_TRUE(seen.Flags & PD_RETURNDC);
    EXPECT_TRUE(seen.Flags & PD_NOPAGENUMS);
    EXPECT_TRUE(seen.Flags & PD_NOSELECTION);
    EXPECT_TRUE(seen.Flags & PD_HIDEPRINTTOFILE);
    // No warning box of the dialog's own: the program says it in its words.
    EXPECT_TRUE(seen.Flags & PD_NOWARNING);
    EXPECT_FALSE(seen.Flags & PD_PRINTTOFILE);
    EXPECT_EQ(seen.nMinPage, 1);
    EXPECT_EQ(seen.nMaxPage, 1);
}

// Cancel leaves nothing to print on: no orientation to set, no resolution,
// no job.
TEST(GdiPrinter, CancelLeavesNoPrinterToPrintOn) {
    GdiPrinter printer([](PRINTDLGW&) { return FALSE; });
    EXPECT_FALSE(printer.ChoosePrinter());
    EXPECT_FALSE(printer.SetLandscape());
    EXPECT_FALSE(printer.HorizontalResolution().has_value());
    // Every printer error is one the user can read.
    EXPECT_THROW(printer.PageCanvas(), HoroluxError);
    EXPECT_THROW(printer.PageCanvas(), HoroluxError);
}

// The settings the dialog hands back are kept and handed to the next dialog,
// so that the printer and its settings stay for the run.
TEST(GdiPrinter, NextDialogOpensOnTheSettingsOfTheLast) {
    HGLOBAL handedBack = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DEVMODEW));
    std::vector<HGLOBAL> handedIn;
    GdiPrinter printer([&](PRINTDLGW& dialog) {
        handedIn.push_back(dialog.hDevMode);
        dialog.hDevMode = handedBack; // what the user chose
        return FALSE;
    });
    printer.ChoosePrinter();
    printer.ChoosePrinter();
    ASSERT_EQ(handedIn.size(), 2u);
    EXPECT_EQ(handedIn[0], nullptr);
    EXPECT_EQ(handedIn[1], handedBack);
}

// Landscape goes into the kept settings, over the orientation chosen in the
// dialog, when the printer has an orientation at all.
TEST(GdiPrinter, LandscapeIsSetInTheKeptSettings) {
    HGLOBAL settings = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DEVMODEW));
    {
        auto* mode = static_cast<DEVMODEW*>(GlobalLock(settings));
        mode->dmSize = sizeof(DEVMODEW);
        mode->dmFields = DM_ORIENTATION;
        mode->dmOrientation = DMORIENT_PORTRAIT;
        GlobalUnlock(settings);
    }
    GdiPrinter printer([&](PRINTDLGW& dialog) {
        dialog.hDevMode = settings;
        return FALSE;
    });
    printer.ChoosePrinter();
    EXPECT_TRUE(printer.SetLandscape());
    auto* mode = static_cast<DEVMODEW*>(GlobalLock(settings));
    EXPECT_EQ(mode->dmOrientation, DMORIENT_LANDSCAPE);
    mode->dmFields = 0; // a printer without an orientation
    GlobalUnlock(settings);
    EXPECT_FALSE(printer.SetLandscape());
}

// Prints one page through the print action, drawing nothing, and gives the
// page it was laid out on.
std::optional<PrintedPage> PrintedOn(GdiPrinter& printer) {
    std::optional<PrintedPage> page;
    PrintAction action;
    action.Run(
        printer, [] {}, [] {},
        [&page](Canvas&, std::int32_t width, std::int32_t height, std::int32_t resolution) {
            page = PrintedPage{width, height, resolution};
        });
    return page;
}

// The page the preview lays out is the one the next print lays the sheet out
// on, to the dot: the default printer's paper in landscape, and after a print
// whose dialog chose another paper, that paper. Runs on the default printer
// (the CUPS-PDF queue under scripts/with-cups-pdf); skipped without one.
TEST(GdiPrinter, ThePreviewsPageIsTheNextPrintsPage) {
    GdiPrinter printer(&AcceptDefaultPrinter);
    if (!printer.HasDefaultPrinter())
        GTEST_SKIP() << "no default printer";
    const std::optional<PrintedPage> previewed = printer.PreviewPage();
    ASSERT_TRUE(previewed);
    EXPECT_GT(previewed->width, previewed->height) << "landscape";
    EXPECT_EQ(PrintedOn(printer), previewed);

    // The user chooses the other paper in the dialog: the dialog's settings
    // are kept for the run, and the preview follows them.
    short chosenPaper = 0;
    GdiPrinter choosing([&chosenPaper](PRINTDLGW& dialog) {
        if (!AcceptDefaultPrinter(dialog))
            return FALSE;
        auto* mode = static_cast<DEVMODEW*>(GlobalLock(dialog.hDevMode));
        chosenPaper = mode->dmPaperSize == DMPAPER_LETTER ? DMPAPER_A4 : DMPAPER_LETTER;
        mode->dmPaperSize = chosenPaper;
        mode->dmFields |= DM_PAPERSIZE;
        const auto* names = static_cast<const DEVNAMES*>(GlobalLock(dialog.hDevNames));
        const wchar_t* name = reinterpret_cast<const wchar_t*>(names) + names->wDeviceOffset;
        DeleteDC(dialog.hDC);
        dialog.hDC = CreateDCW(L"WINSPOOL", name, nullptr, mode);
        GlobalUnlock(dialog.hDevNames);
        GlobalUnlock(dialog.hDevMode);
        return TRUE;
    });
    const std::optional<PrintedPage> chosen = PrintedOn(choosing);
    ASSERT_TRUE(chosen);
    EXPECT_NE(chosen, previewed) << "paper " << chosenPaper;
    EXPECT_EQ(choosing.PreviewPage(), chosen);
}

} // namespace
} // namespace horolux::win32
