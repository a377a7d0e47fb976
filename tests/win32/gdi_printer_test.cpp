// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows printer's dialog settings and its answers before a printer is
// chosen; printing itself is tested with the real program on a CUPS-PDF queue
// (program_test.sh).
#include <gtest/gtest.h>

#include <windows.h>

#include "core/error.h"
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

} // namespace
} // namespace horolux::win32
