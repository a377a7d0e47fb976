// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Long use of the preview: a thousand openings (compute, show, paint, close)
// and a thousand size changes from 1 x 1 to 4000 x 3000. After the first
// hundred, which settle the caches of Qt, fontconfig and the allocator,
// nothing may keep growing: the memory in use may rise by less than 2 MB up
// to the last (a leak check), and no error is reported.
//
// The peak resident size is only logged here: it counts pages the kernel
// leaves with the process, which depends on what else the machine runs (a
// loaded machine once showed +14 MB with the heap unchanged). The memory
// probe in bench/qt measures it. In the sanitizer build the memory in use is
// the sanitizer allocator's count.
#include <QPushButton>
#include <cstdio>
#include <fstream>
#include <string>

#include "qt/bitmap_view.h"
#include "tests/support/preview_sizes.h"
#include "tests/support/windows_fixture.h"

#if defined(__SANITIZE_ADDRESS__)
#define HOROLUX_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HOROLUX_SANITIZED 1
#endif
#endif

#ifdef HOROLUX_SANITIZED
// From the sanitizer's allocator interface (GCC installs no header for it).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace horolux::testing {
namespace {

constexpr int Repeats = 1000;
constexpr int SettledAfter = 100;
constexpr double AllowedGrowth = 2.0 * 1024 * 1024; // bytes

// Bytes handed out by the allocator and not yet freed.
double HeapInUse() {
#ifdef HOROLUX_SANITIZED
    return static_cast<double>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks) + static_cast<double>(info.hblkhd);
#endif
}

// The peak resident size of the process so far (VmHWM), in bytes.
double PeakResident() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) * 1024;
    return 0;
}

struct Sample {
    double heap = 0, peakResident = 0;
};

Sample Measure() {
    return {HeapInUse(), PeakResident()};
}

// Logs the figures and checks the growth from the settled sample to the last.
void ExpectNoGrowth(const char* what, const Sample& settled, const Sample& last) {
    const double mb = 1024.0 * 1024.0;
    std::printf("[ figures  ] %s: heap in use %.2f MB at %d, %.2f MB at %d (%+.3f MB); "
                "peak resident %.1f MB at %d, %.1f MB at %d (%+.3f MB)\n",
                what, settled.heap / mb, SettledAfter, last.heap / mb, Repeats,
                (last.heap - settled.heap) / mb, settled.peakResident / mb, SettledAfter,
                last.peakResident / mb, Repeats, (last.peakResident - settled.peakResident) / mb);
    EXPECT_LT(last.heap - settled.heap, AllowedGrowth) << what << ": heap in use grows";
}

using PreviewStressTest = WindowsTest;

TEST_F(PreviewStressTest, AThousandOpeningsLeaveMemoryWhereItWas) {
    EnterParis(*form1_);
    PaintCounter paints(form2_.get());
    Sample settled, last;
    int opened = 0;
    for (int cycle = 1; cycle <= Repeats; ++cycle) {
        bool painted = false;
        const int paintsBefore = paints.paints;
        WhenPreviewShown([&] {
            ++opened;
            painted = WaitFor([&] { return paints.paints > paintsBefore; });
            form2_->Button2->click();
        });
        form1_->Button3->click(); // computes, shows; back once closed
        ASSERT_TRUE(painted) << "opening " << cycle << " was not painted";
        ASSERT_FALSE(form2_->isVisible());
        ASSERT_TRUE(reports_.texts.isEmpty())
            << "opening " << cycle << ": " << reports_.texts.join('\n').toStdString();
        if (cycle == SettledAfter)
            settled = Measure();
    }
    last = Measure();
    EXPECT_EQ(opened, Repeats);
    ExpectNoGrowth("preview openings", settled, last);
}

// The same round of 50 sizes over and over: by the hundredth size every step
// has been taken twice, from the state the allocator settles in, and from
// then on the memory in use must stay where it is.
TEST_F(PreviewStressTest, AThousandSizesFromOnePixelTo4000By3000) {
    EnterParis(*form1_);
    PaintCounter paints(form2_.get());
    const std::vector<QSize> round = RoundOfPreviewSizes(50);
    Sample settled, last;
    int paintedSizes = 0;
    WhenPreviewShown([&] {
        for (int resize = 1; resize <= Repeats; ++resize) {
            const QSize size = round[static_cast<size_t>(resize - 1) % round.size()];
            const int paintsBefore = paints.paints;
            // A size below the window's minimum is the minimum; where that is
            // the size the window has, nothing changes and nothing is painted.
            const bool resized = form2_->size() != size.expandedTo(form2_->minimumSize());
            form2_->resize(size);
            const bool painted =
                resized ? WaitFor([&] { return paints.paints > paintsBefore; }) : true;
            const QSize image = form2_->Image1->size();
            const QImage& bitmap = form2_->Image1->Bitmap();
            if (image.width() > 0 && image.height() > 0) {
                EXPECT_TRUE(painted) << size.width() << "x" << size.height();
                EXPECT_EQ(bitmap.size(), image) << size.width() << "x" << size.height();
                paintedSizes += painted;
            } else {
                EXPECT_TRUE(bitmap.isNull()) << size.width() << "x" << size.height();
            }
            if (resize == SettledAfter)
                settled = Measure();
        }
        last = Measure();
        form2_->Button2->click();
    });
    form1_->Button3->click();
    EXPECT_GT(paintedSizes, Repeats / 2);
    EXPECT_TRUE(reports_.texts.isEmpty()) << reports_.texts.join('\n').toStdString();
    ExpectNoGrowth("preview sizes", settled, last);
}

} // namespace
} // namespace horolux::testing
