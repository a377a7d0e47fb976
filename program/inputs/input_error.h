// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The refusal of an input: which of the main window's inputs the user has to
// correct, and the message that says how.
#pragma once

#include <string>

#include "core/error.h"
#include "program/inputs/input_field.h"

namespace horolux {

// An input the computation cannot use: a text that is no number, no zone or
// month chosen, a value outside its range, a list's text that is none of its
// entries. field() names the input the user has to correct; what() says how.
class InputError : public HoroluxError {
public:
    InputError(SunPathField field, const std::string& message)
        : HoroluxError(message), field_(field) {}
    SunPathField field() const noexcept { return field_; }

private:
    SunPathField field_;
};

} // namespace horolux
