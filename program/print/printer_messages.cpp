// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/print/printer_messages.h"

namespace horolux {

std::string PrintingSystemErrorMessage(long code, std::string_view description) {
    std::string text = "Printing system error " + std::to_string(code);
    if (!description.empty())
        text.append(": ").append(description);
    return text;
}

std::string JobRefusedMessage(std::string_view reason) {
    return std::string("The printer refused the job: ").append(reason);
}

} // namespace horolux
