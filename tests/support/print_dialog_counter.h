// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Stands in for the user at the print dialog: counts the dialogs the print
// action shows, checks how each is set up, and accepts or cancels the real
// dialog.
#pragma once

#include <gtest/gtest.h>

#include <QPointer>
#include <QPrintDialog>
#include <QTimer>
#include <functional>

#include "qt/Horolux_Unit1.h"
#include "qt/qt_printer.h"

namespace horolux::testing {

class PrintDialogCounter {
public:
    // afterAccept runs on the printer once the dialog has been accepted, as
    // if the user had chosen those settings in it.
    // The dialogs of mainWindow's printer, which they belong to.
    PrintDialogCounter(TForm1& mainWindow, bool accept,
                       std::function<void(QPrinter&)> afterAccept = {})
        : mainWindow_(&mainWindow), accept_(accept), afterAccept_(std::move(afterAccept)) {
        mainWindow.printer().SetDialogRunnerForTesting([this, &mainWindow](QPrintDialog& dialog) {
            ++shown;
            EXPECT_EQ(dialog.minPage(), 1);
            EXPECT_EQ(dialog.maxPage(), 1);
            // No page range, selection or current page; a PDF file is offered.
            EXPECT_EQ(dialog.options(),
                      QAbstractPrintDialog::PrintDialogOptions(QAbstractPrintDialog::PrintToFile));
            EXPECT_EQ(dialog.parentWidget(), static_cast<QWidget*>(&mainWindow));
            if (onShow)
                onShow(dialog);
            // The real dialog, shown modally and answered as the user would.
            QTimer::singleShot(0, &dialog, [this, &dialog] {
                if (accept_)
                    dialog.accept();
                else
                    dialog.reject();
            });
            const bool accepted = dialog.exec() == QDialog::Accepted;
            if (accepted && afterAccept_)
                afterAccept_(*dialog.printer());
            return accepted;
        });
    }
    // A test may end the main window, and its printer, first.
    ~PrintDialogCounter() {
        if (mainWindow_)
            mainWindow_->printer().SetDialogRunnerForTesting({});
    }
    PrintDialogCounter(const PrintDialogCounter&) = delete;
    PrintDialogCounter& operator=(const PrintDialogCounter&) = delete;

    int shown = 0;
    std::function<void(QPrintDialog&)> onShow; // looks at the dialog before it is answered

private:
    QPointer<TForm1> mainWindow_;
    bool accept_;
    std::function<void(QPrinter&)> afterAccept_;
};

} // namespace horolux::testing
