// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the printing system (CUPS) says about its queues that Qt does not pass
// on: a queue's own resolution, why the printers cannot be listed, and why a
// queue refused a job.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace horolux {

// Where a queue states no resolution of its own, pages are laid out at this
// many dots per inch: the usual resolution of office printers.
inline constexpr std::int32_t UnstatedQueueResolution = 600;

// The resolution (dots per inch across the page) at which the queue prints
// when nothing else is chosen: its printer-resolution-default (the user's own
// default for the queue first), else the DefaultResolution of its PPD.
// nullopt when the queue states none or cannot be asked. printerName is the
// queue's name as Qt gives it, "queue" or "queue/instance".
std::optional<std::int32_t> QueueDefaultResolution(const std::string& printerName);

// The paper the queue prints on when nothing else is chosen, as the
// printing system states it now: the user's own default for the queue
// (lpoptions media or PageSize) first, else the queue's media-default. Width
// and length in millimetres, portrait; nullopt when the queue states none or
// cannot be asked.
struct MediaSizeMm {
    double width = 0.0, length = 0.0;
};
std::optional<MediaSizeMm> QueueDefaultMedia(const std::string& printerName);

// When the printing system cannot list its printers for a reason other than
// having none (the scheduler cannot be reached, say): the message that says
// so, "Printing system error <code>: <what the code means>". nullopt when the
// list could be had, with printers in it or none.
std::optional<std::string> PrinterListFailure();

// Right after a job was handed to a queue: when the queue refused it because
// it does not accept jobs, the message that says so with the queue's reason,
// "The printer refused the job: <reason>". nullopt for a job taken, and for
// any other failure. Reads libcups's status of the last request, so it must
// come before any other call to CUPS.
std::optional<std::string> JobRefusal(const std::string& printerName);

} // namespace horolux
