// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The places and time zones Horolux.exe carries: the table make_place_table.py
// wrote at build time, linked in as the resource PLACETABLE.
#pragma once

#include <windows.h>

#include "places/place_table.h"

namespace horolux::win32 {

// Reads the table of a module (the program's own by default). Throws
// HoroluxError when the module has none or it is damaged.
places::PlaceTable LoadPlaceTable(HMODULE module = nullptr);

} // namespace horolux::win32
