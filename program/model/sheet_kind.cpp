// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/model/sheet_kind.h"

namespace horolux {

std::optional<SheetKind> SheetKindOfEntry(std::string_view entry) {
    for (const SheetKindWords& words : SheetKinds)
        if (words.listEntry == entry)
            return words.kind;
    return std::nullopt;
}

std::optional<SheetKind> SheetKindOfOption(std::string_view option) {
    for (const SheetKindWords& words : SheetKinds)
        if (words.option == option)
            return words.kind;
    return std::nullopt;
}

} // namespace horolux
