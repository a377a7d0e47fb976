// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet's tips are only right on a page printed at true size, and a PDF
// viewer's print dialog shrinks a page to its printer's margins unless the
// file asks it not to: the /PrintScaling /None viewer preference of PDF 1.6.
// The PDF writers the front ends use (Qt's QPdfWriter) have no call for it,
// so it is added to the finished file as an incremental update: the
// document's catalog again, with the preference (and /Version /1.6), a
// cross-reference section for it and a trailer that points back to the
// writer's own. The writer's bytes stay as they were.
#pragma once

#include <string>
#include <string_view>

namespace horolux {

// The PDF with the update appended; the PDF unchanged where its catalog,
// trailer or cross-reference offset cannot be found (a writer whose files
// this does not know).
std::string WithoutPrintScaling(std::string_view pdf);

} // namespace horolux
