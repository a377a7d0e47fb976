// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The paper a user prints on when they have not chosen one: the paper of
// their region, Letter in the Americas that use it, A4 everywhere else; and
// the caption of the choice where a front end offers it.
#pragma once

#include <string_view>

#include "dial/paper.h"

namespace horolux {

// The caption of the paper choice (the page's list of Papers).
inline constexpr std::string_view PaperCaption = "Paper:";

// The paper of a region, by its two-letter code ("US", "de"; any letter
// case): Letter for the regions whose printers are sold with it, A4 for every
// other and for a code that is not a region's.
PaperKind PaperOfRegion(std::string_view region);

} // namespace horolux
