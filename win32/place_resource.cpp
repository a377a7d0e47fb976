// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/place_resource.h"

#include "core/error.h"

namespace horolux::win32 {

places::PlaceTable LoadPlaceTable(HMODULE module) {
    if (module == nullptr)
        module = GetModuleHandleW(nullptr);
    // A resource stays mapped with its module: nothing to free.
    HRSRC found = FindResourceW(module, L"PLACETABLE", MAKEINTRESOURCEW(10) /* RT_RCDATA */);
    HGLOBAL loaded = found != nullptr ? LoadResource(module, found) : nullptr;
    const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (bytes == nullptr)
        throw HoroluxError("The list of places is missing from the program");
    return places::ReadPlaceTable(
        std::string_view(static_cast<const char*>(bytes), SizeofResource(module, found)));
}

} // namespace horolux::win32
