// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the Windows front end asks Windows about its surroundings besides
// what program/window/windows_system.h asks (the time zone, the screen's
// resolution): the user's decimal separator and today's date. The layer below
// decides what the answers mean.
#pragma once

#include <string>

#include "program/inputs/inputs.h"

namespace horolux::win32 {

// The user's decimal separator from the regional settings
// (GetLocaleInfoEx, LOCALE_SDECIMAL), as UTF-8; empty when not obtained.
std::string LocaleDecimalPoint();

// Today's local date (GetLocalTime).
CivilDate Today();

} // namespace horolux::win32
