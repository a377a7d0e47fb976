// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The base of every error the program reports to the user.
#pragma once

#include <stdexcept>

namespace horolux {

// what() is the message shown in the error report, as it stands; the report
// adds its own full stop where one is due.
class HoroluxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace horolux
