// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the user reads when printing fails, worded once for the print action
// and every printer of every front end.
#pragma once

#include <string>
#include <string_view>

namespace horolux {

inline constexpr std::string_view NoDefaultPrinterMessage =
    "There is no default printer currently selected";
inline constexpr std::string_view InvalidPrinterMessage = "Printer selected is not valid";
inline constexpr std::string_view PrintingInProgressMessage = "Printing in progress";
inline constexpr std::string_view NoLandscapeMessage =
    "Operation not supported on selected printer";

// "Printing system error 1722: The RPC server is unavailable"; without a
// description, the code alone.
std::string PrintingSystemErrorMessage(long code, std::string_view description);

// "The printer refused the job: " and the queue's reason.
std::string JobRefusedMessage(std::string_view reason);

} // namespace horolux
