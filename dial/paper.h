// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The papers a sheet is printed on, always landscape, and their size in
// device dots: one answer for the command line, the preview, printing and
// the page, so that a sheet laid out for a paper has the same pixels
// wherever it is made.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace horolux {

enum class PaperKind { A4, Letter };

// A landscape sheet: width across, in millimetres.
struct Paper {
    PaperKind kind = PaperKind::A4;
    std::string_view name; // "A4", "Letter": the command line's and the page's word
    double widthMm = 0.0, heightMm = 0.0;
};

inline constexpr Paper A4Paper{PaperKind::A4, "A4", 297.0, 210.0};
inline constexpr Paper LetterPaper{PaperKind::Letter, "Letter", 279.4, 215.9};
inline constexpr std::array<Paper, 2> Papers{A4Paper, LetterPaper};

const Paper& PaperOf(PaperKind kind);
// A paper by its name, any case ("a4", "letter").
std::optional<PaperKind> PaperNamed(std::string_view name);

// Whole device dots across a length at a resolution: the nearest whole dot,
// a half away from zero, as a printer driver gives its page.
std::int32_t DotsAcross(double millimetres, std::int32_t dotsPerInch);

struct DotSize {
    std::int32_t width = 0, height = 0;
    friend bool operator==(const DotSize&, const DotSize&) = default;
};
// The whole landscape sheet at a resolution (A4 at 300 dpi: 3508 x 2480).
DotSize SheetDots(const Paper& paper, std::int32_t dotsPerInch);

// The page a sheet is printed on as its printer lays it out: the area it
// draws on (the paper less the printer's margins, landscape) in device dots
// at the printer's resolution. A sheet drawn on it, or a preview of it, is
// laid out on exactly these dots.
struct PrintedPage {
    std::int32_t width = 0, height = 0, resolution = 0;
    friend bool operator==(const PrintedPage&, const PrintedPage&) = default;
};

// The whole of a paper, with no margin, at a resolution.
PrintedPage WholePaperPage(PaperKind paper, std::int32_t dotsPerInch);

} // namespace horolux
