// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/print/preview_page.h"

namespace horolux {

PrintedPage PageToPreview(const std::optional<PrintedPage>& printerPage, PaperKind localePaper) {
    // A printer that gives a page of no dots has told nothing: the guess.
    if (printerPage && printerPage->width > 0 && printerPage->height > 0 &&
        printerPage->resolution > 0)
        return *printerPage;
    return WholePaperPage(localePaper, GuessedPageResolution);
}

} // namespace horolux
