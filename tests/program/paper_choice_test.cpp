// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The paper a region prints on when the user has not chosen one.
#include <gtest/gtest.h>

#include "program/print/paper_choice.h"

namespace horolux {
namespace {

TEST(PaperOfRegion, LetterInTheAmericasThatUseItA4Elsewhere) {
    const struct {
        const char* region;
        PaperKind paper;
    } cases[] = {
        {"US", PaperKind::Letter}, {"us", PaperKind::Letter}, {"CA", PaperKind::Letter},
        {"MX", PaperKind::Letter}, {"PH", PaperKind::Letter}, {"CL", PaperKind::Letter},
        {"GB", PaperKind::A4},     {"DE", PaperKind::A4},     {"FR", PaperKind::A4},
        {"BR", PaperKind::A4},     {"AR", PaperKind::A4},     {"AU", PaperKind::A4},
        {"JP", PaperKind::A4},     {"", PaperKind::A4},       {"USA", PaperKind::A4},
        {"U", PaperKind::A4},      {"419", PaperKind::A4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PaperOfRegion(c.region), c.paper) << c.region;
}

} // namespace
} // namespace horolux
