// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A hundred prints in a row on the CUPS-PDF queue: a hundred jobs of one
// landscape page each, every one with the validity line, and a hundred PDF
// files out of the queue.
#include <QPushButton>

#include "tests/support/print_dialog_counter.h"
#include "tests/support/print_queue.h"

namespace horolux::testing {
namespace {

constexpr int Prints = 100;

using PrintStressTest = PrintQueueTest;

TEST_F(PrintStressTest, AHundredPrintsGiveAHundredOnePagePdfs) {
    EnterParis(*form1_);
    PrintDialogCounter dialogs(*form1_, /*accept=*/true);
    for (int print = 1; print <= Prints; ++print) {
        form1_->Button1->click();
        ASSERT_TRUE(reports_.texts.isEmpty())
            << "print " << print << ": " << reports_.texts.join('\n').toStdString();
    }
    EXPECT_EQ(dialogs.shown, Prints);

    const auto jobs = SentJobs();
    ASSERT_EQ(jobs.size(), static_cast<size_t>(Prints));
    for (const SentJob& job : jobs)
        ExpectOneLandscapeDialPage(job);

    // The queue works through the jobs one by one; once it is empty, all the
    // files are there. A loaded machine only makes it slower: the wait goes
    // on while files keep coming, and fails when none came for two minutes.
    const auto printed = [&] {
        return static_cast<long long>((Files(out_, "*.pdf") - pdfsBefore_).size());
    };
    EXPECT_TRUE(WaitWhileProgressing(
        [&] {
            QTest::qWait(200);
            return printed() >= Prints && Output("lpstat", {"-o"}).isEmpty();
        },
        printed, 120000))
        << "the queue stopped before it finished";
    EXPECT_EQ(WaitForPrintedPdfs(Prints), std::vector<int>(Prints, 1));
}

} // namespace
} // namespace horolux::testing
