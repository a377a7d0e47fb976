// Print with no default printer: this program runs against a CUPS server that
// does not exist (CUPS_SERVER is set by the test's environment), so the system
// knows no printer at all.
#include <QPrinterInfo>
#include <QPushButton>

#include "tests/support/print_dialog_counter.h"
#include "tests/support/windows_fixture.h"

namespace horolux::testing {
namespace {

using NoPrinterTest = WindowsTest;

TEST_F(NoPrinterTest, PrintReportsThatThereIsNoDefaultPrinterAndShowsNoDialog) {
    ASSERT_TRUE(QPrinterInfo::defaultPrinter().isNull());
    ASSERT_TRUE(QPrinterInfo::availablePrinters().isEmpty());
    EnterParis(*form1_);
    FillSunPath(5.0);
    PrintDialogCounter dialogs(*form1_, /*accept=*/true);
    form1_->Button1->click();
    EXPECT_EQ(dialogs.shown, 0);
    EXPECT_EQ(reports_.texts, QStringList{"There is no default printer currently selected."});
    EXPECT_TRUE(SunPathIsAll(5.0));

    // From the preview too; the preview stays open.
    EXPECT_TRUE(PrintFromPreview());
    EXPECT_EQ(dialogs.shown, 0);
    EXPECT_EQ(reports_.texts.size(), 2);
}

} // namespace
} // namespace horolux::testing
