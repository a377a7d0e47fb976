// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/print/paper_choice.h"

#include <algorithm>
#include <array>
#include <string>

namespace horolux {

PaperKind PaperOfRegion(std::string_view region) {
    static constexpr std::array<std::string_view, 16> LetterRegions = {
        "US", "CA", "MX", "PR", "PH", "CL", "CO", "VE",
        "GT", "CR", "PA", "DO", "SV", "NI", "HN", "BZ"};
    if (region.size() != 2)
        return PaperKind::A4;
    std::string upper(region);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return std::find(LetterRegions.begin(), LetterRegions.end(), upper) != LetterRegions.end()
               ? PaperKind::Letter
               : PaperKind::A4;
}

} // namespace horolux
