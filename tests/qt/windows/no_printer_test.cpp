// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Print when the printing system cannot be asked: this program runs against a
// CUPS server that does not exist (CUPS_SERVER is set by the test's
// environment), so no printer can be listed. That is not the same as there
// being none (a running scheduler without printers, see the printer fault
// tests): the system's error is reported.
#include <QPrinterInfo>
#include <QPushButton>

#include "tests/support/print_dialog_counter.h"
#include "tests/support/windows_fixture.h"

namespace horolux::testing {
namespace {

using NoPrinterTest = WindowsTest;

TEST_F(NoPrinterTest, PrintReportsThePrintingSystemsErrorAndShowsNoDialog) {
    ASSERT_TRUE(QPrinterInfo::defaultPrinter().isNull());
    ASSERT_TRUE(QPrinterInfo::availablePrinters().isEmpty());
    EnterParis(*form1_);
    FillSunPath(5.0);
    PrintDialogCounter dialogs(*form1_, /*accept=*/true);
    form1_->Button1->click();
    EXPECT_EQ(dialogs.shown, 0);
    EXPECT_EQ(reports_.texts,
              QStringList{"Printing system error 1282: server-error-service-unavailable."});
    EXPECT_TRUE(SunPathIsAll(5.0));

    // From the preview too; the preview stays open.
    EXPECT_TRUE(PrintFromPreview());
    EXPECT_EQ(dialogs.shown, 0);
    EXPECT_EQ(reports_.texts.size(), 2);
}

} // namespace
} // namespace horolux::testing
