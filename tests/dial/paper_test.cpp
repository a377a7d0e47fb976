// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The papers and their size in device dots. The expected dots are worked out
// by hand from the paper's inches (A4 is 297 x 210 mm, 11.69 x 8.27 inches;
// Letter is 11 x 8.5 inches exactly), not from the program's own rule, so
// that a change in the rule or in a paper's millimetres shows here before it
// moves a sheet's pixels.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "dial/paper.h"

namespace horolux {
namespace {

struct SheetCase {
    PaperKind paper;
    std::int32_t dotsPerInch;
    DotSize dots;
};

// A4: 297 / 25.4 x dpi and 210 / 25.4 x dpi, to the nearest dot (at 300 dpi
// 3507.87 and 2480.31, the 3508 x 2480 of every A4 printer driver). Letter:
// 11 and 8.5 inches, whole dots at each of these resolutions.
TEST(Paper, SheetDotsAtTheUsualResolutions) {
    const SheetCase cases[] = {
        {PaperKind::A4, 72, {842, 595}},        {PaperKind::A4, 96, {1123, 794}},
        {PaperKind::A4, 150, {1754, 1240}},     {PaperKind::A4, 300, {3508, 2480}},
        {PaperKind::A4, 600, {7016, 4961}},     {PaperKind::A4, 1200, {14031, 9921}},
        {PaperKind::Letter, 72, {792, 612}},    {PaperKind::Letter, 96, {1056, 816}},
        {PaperKind::Letter, 150, {1650, 1275}}, {PaperKind::Letter, 300, {3300, 2550}},
        {PaperKind::Letter, 600, {6600, 5100}}, {PaperKind::Letter, 1200, {13200, 10200}},
    };
    for (const SheetCase& c : cases) {
        const Paper& paper = PaperOf(c.paper);
        SCOPED_TRACE(std::string(paper.name) + " at " + std::to_string(c.dotsPerInch));
        EXPECT_EQ(SheetDots(paper, c.dotsPerInch), c.dots);
        EXPECT_EQ(DotsAcross(paper.widthMm, c.dotsPerInch), c.dots.width);
        EXPECT_EQ(DotsAcross(paper.heightMm, c.dotsPerInch), c.dots.height);
    }
}

// Half a dot goes to the next whole dot away from zero, never to the even
// one: 12.7 mm is half an inch, exactly half a dot at 1 dpi.
TEST(Paper, HalfADotRoundsAwayFromZero) {
    EXPECT_EQ(DotsAcross(12.7, 1), 1);
    EXPECT_EQ(DotsAcross(12.7, 3), 2);
    EXPECT_EQ(DotsAcross(12.7, 5), 3);
    EXPECT_EQ(DotsAcross(-12.7, 1), -1);
    EXPECT_EQ(DotsAcross(12.6, 1), 0);
    EXPECT_EQ(DotsAcross(0.0, 1200), 0);
}

// Each paper is landscape, named as the command line and the page write it,
// and found by its kind and by its name in any case.
TEST(Paper, EachPaperByItsKindAndName) {
    ASSERT_EQ(Papers.size(), 2u);
    EXPECT_EQ(Papers[0].kind, PaperKind::A4);
    EXPECT_EQ(Papers[1].kind, PaperKind::Letter);
    EXPECT_EQ(A4Paper.name, "A4");
    EXPECT_EQ(LetterPaper.name, "Letter");
    EXPECT_EQ(A4Paper.widthMm, 297.0);
    EXPECT_EQ(A4Paper.heightMm, 210.0);
    EXPECT_EQ(LetterPaper.widthMm, 279.4);
    EXPECT_EQ(LetterPaper.heightMm, 215.9);
    for (const Paper& paper : Papers) {
        SCOPED_TRACE(std::string(paper.name));
        EXPECT_GT(paper.widthMm, paper.heightMm) << "landscape: the long side across";
        EXPECT_EQ(&PaperOf(paper.kind), paper.kind == PaperKind::A4 ? &A4Paper : &LetterPaper);
        EXPECT_EQ(PaperOf(paper.kind).name, paper.name);
        EXPECT_EQ(PaperNamed(paper.name), paper.kind);
    }
}

TEST(Paper, NamesInAnyCaseAndNothingElse) {
    const struct {
        std::string_view name;
        std::optional<PaperKind> paper;
    } cases[] = {
        {"A4", PaperKind::A4},
        {"a4", PaperKind::A4},
        {"Letter", PaperKind::Letter},
        {"letter", PaperKind::Letter},
        {"LETTER", PaperKind::Letter},
        {"lEtTeR", PaperKind::Letter},
        {"", std::nullopt},
        {"A5", std::nullopt},
        {"A4 ", std::nullopt},
        {" A4", std::nullopt},
        {"Letters", std::nullopt},
        {"Lette", std::nullopt},
        {"Legal", std::nullopt},
        {"A", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        EXPECT_EQ(PaperNamed(c.name), c.paper);
    }
}

} // namespace
} // namespace horolux
