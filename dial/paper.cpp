// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dial/paper.h"

#include <cmath>

namespace horolux {
namespace {

// Turns a paper kind or a typed name into a size in whole device dots. Names are matched against
// the paper table with only A to Z folded, so the locale plays no part. Every dot count goes
// through one rounding function, which keeps sheets and pages equal.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

} // namespace

const Paper& PaperOf(PaperKind kind) {
    return kind == PaperKind::Letter ? LetterPaper : A4Paper;
}

std::optional<PaperKind> PaperNamed(std::string_view name) {
    for (const Paper& paper : Papers)
        if (SameIgnoringCase(paper.name, name))
            return paper.kind;
    return std::nullopt;
}

// Dividing by 25.4 gives inches, so Letter's 279.4 mm is 11 inches and 3300 dots at 300 dpi.
std::int32_t DotsAcross(double millimetres, std::int32_t dotsPerInch) {
    return static_cast<std::int32_t>(std::lround(millimetres / 25.4 * dotsPerInch));
}

DotSize SheetDots(const Paper& paper, std::int32_t dotsPerInch) {
    return {DotsAcross(paper.widthMm, dotsPerInch), DotsAcross(paper.heightMm, dotsPerInch)};
}

PrintedPage WholePaperPage(PaperKind paper, std::int32_t dotsPerInch) {
    const DotSize dots = SheetDots(PaperOf(paper), dotsPerInch);
    return {dots.width, dots.height, dotsPerInch};
}

} // namespace horolux
