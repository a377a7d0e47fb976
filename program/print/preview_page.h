// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Which page the preview lays the sheet out on, for every front end: the page
// Print will print on, so that the preview states the stick the printed page
// will state and shows its tips where they will fall.
#pragma once

#include <cstdint>
#include <optional>

#include "dial/paper.h"

namespace horolux {

// Without a printer the preview guesses the whole of the locale's paper at
// this resolution: an office printer's, fine enough that the rounding of the
// page to whole dots moves no tip.
inline constexpr std::int32_t GuessedPageResolution = 600;

// The printer's page (Printer::PreviewPage: the printer Print uses, its paper
// in landscape less its margins, at the resolution Print lays the page out
// at) where there is a printer; only without one (nullopt) the whole of the
// locale's paper.
PrintedPage PageToPreview(const std::optional<PrintedPage>& printerPage, PaperKind localePaper);

} // namespace horolux
