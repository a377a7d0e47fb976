// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One whole use of the program, as a user goes through it: start, the Paris
// inputs typed in, Preview, the preview resized, Print to the CUPS-PDF queue,
// Close, Exit. In the sanitizer build LeakSanitizer then looks for memory of
// ours that nothing refers to any more: once right after Exit, with the
// windows released as start-up's caller releases them, and once more when
// the process ends (tests/lsan.supp names the libraries whose own leaks are
// not ours to mend).
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "qt/bitmap_view.h"
#include "qt/list_box.h"
#include "tests/support/print_dialog_counter.h"
#include "tests/support/print_queue.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#define HOROLUX_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define HOROLUX_LEAK_CHECK 1
#endif
#endif

namespace horolux::testing {
namespace {

// The Paris example typed key by key, lists included (their inline completion
// takes part, as it does for a user).
void TypeParis(TForm1& form) {
    Type(form.Edit1, "48.867");
    Type(form.ComboBox6, "North");
    Type(form.Edit2, "2.333");
    Type(form.ComboBox7, "East");
    Type(form.Edit3, "0");
    Type(form.ComboBox1, "21");
    Type(form.ComboBox5, "Jun");
    Type(form.ComboBox2, "2006");
    Type(form.ComboBox3, "GMT+1");
    Type(form.ComboBox4, "No");
}

using UserCycleTest = PrintQueueTest;

TEST_F(UserCycleTest, ParisFromStartToExitLeavesNothingOfOursBehind) {
    form1_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form1_.get()));
    PrintDialogCounter dialogs(*form1_, /*accept=*/true);

    const QSize previewSizes[] = {{900, 700}, {320, 240}, {1280, 960}, {702, 577}};
    std::vector<QSize> bitmapSizes;
    bool previewStayedOpenAfterPrint = false;
    bool previewClosed = false;
    QTimer::singleShot(0, [&] {
        TypeParis(*form1_);
        WhenPreviewShown([&] {
            for (const QSize& size : previewSizes) {
                form2_->resize(size);
                QCoreApplication::processEvents();
                bitmapSizes.push_back(form2_->Image1->Bitmap().size());
            }
            form2_->Button1->click(); // Print
            previewStayedOpenAfterPrint = form2_->isVisible();
            form2_->Button2->click(); // Close
        });
        form1_->Button3->click(); // Preview: back here once the preview is closed
        previewClosed = !form2_->isVisible();
        form1_->Button2->click(); // Exit
    });
    EXPECT_EQ(QApplication::exec(), 0);

    EXPECT_EQ(SelectedIndex(*form1_->ComboBox5), 5);
    EXPECT_EQ(SelectedIndex(*form1_->ComboBox3), 1);
    ASSERT_EQ(bitmapSizes.size(), std::size(previewSizes));
    for (size_t i = 0; i < bitmapSizes.size(); ++i)
        EXPECT_EQ(bitmapSizes[i], previewSizes[i].expandedTo(form2_->minimumSize()) -
                                      QSize(2 * 8 + 13, 2 * 8 + 64));
    EXPECT_TRUE(previewStayedOpenAfterPrint);
    EXPECT_TRUE(previewClosed);
    EXPECT_EQ(dialogs.shown, 1);
    EXPECT_TRUE(reports_.texts.isEmpty()) << reports_.texts.join('\n').toStdString();
    const auto jobs = SentJobs();
    ASSERT_EQ(jobs.size(), 1u);
    ExpectOneLandscapeDialPage(jobs.front());
    EXPECT_EQ(WaitForPrintedPdfs(1), std::vector<int>{1});

    // What start-up does after the event loop: the preview window goes, then
    // the main window, and the printer with it.
    form2_.reset();
    form1_.reset();
#ifdef HOROLUX_LEAK_CHECK
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0) << "leaks: see the report above";
#endif
}

} // namespace
} // namespace horolux::testing
