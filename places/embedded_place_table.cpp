// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "places/embedded_place_table.h"

#include <string_view>

// Defined by embedded_place_table.S around the table's bytes.
extern "C" const char horolux_place_table_begin[];
extern "C" const char horolux_place_table_end[];

namespace horolux::places {

const PlaceTable& EmbeddedPlaceTable() {
    static const PlaceTable table = ReadPlaceTable(std::string_view(
        horolux_place_table_begin,
        static_cast<std::size_t>(horolux_place_table_end - horolux_place_table_begin)));
    return table;
}

} // namespace horolux::places
