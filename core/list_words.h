// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the main window's fixed lists: the two hemisphere lists and the
// daylight-saving list. The lists are made from these (program/inputs/inputs.h), the
// place fill-in writes them, the command line maps a sign onto them and the
// messages that ask for them quote them, so each is spelled here only.
#pragma once

#include <string_view>

namespace horolux {

inline constexpr std::string_view NorthEntry = "North";
inline constexpr std::string_view SouthEntry = "South";
inline constexpr std::string_view EastEntry = "East";
inline constexpr std::string_view WestEntry = "West";
inline constexpr std::string_view YesEntry = "Yes";
inline constexpr std::string_view NoEntry = "No";

} // namespace horolux
