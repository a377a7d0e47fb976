// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The preview window: the dial drawn afresh, at the window's size, whenever
// the window paints.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "dial/paper.h"

class QEventLoop;
class QFrame;
class QPushButton;

namespace horolux {
class BitmapView;
class SundialModel;
} // namespace horolux

class TForm2 : public QWidget {
    Q_OBJECT

public:
    // Built from the preview's design (program/window/preview_layout.h); stays
    // hidden until ShowModal.
    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;

    // The program's state, whose sheet the window shows; owned by start-up,
    // shared with the main window. Without one the bitmap stays as it is.
    void setModel(const horolux::SundialModel* model);

    // Where the page the sheet will be printed on comes from: the print
    // action's printer (Printer::PreviewPage), asked each time the window is
    // shown. Without one, or where it has no printer, the preview lays out the
    // locale's paper (PageToPreview).
    void setPrinterPage(std::function<std::optional<horolux::PrintedPage>()> printerPage);
    // The page the preview lays out now.
    const horolux::PrintedPage& Page() const { return page_; }

    // Shows the window and returns when it is hidden again ("Close", or the
    // title bar's close). Meanwhile every other window of the program is
    // blocked. The window keeps its size and place between openings.
    void ShowModal();

    QFrame* Panel1;              // raised, holds the image
    QPushButton* Button1;        // "Print"
    QPushButton* Button2;        // "Close"
    horolux::BitmapView* Image1; // the bitmap, shown one to one

signals:
    // "Print" asks for the main window's print action, on the main window's
    // inputs; the preview stays open.
    void printRequested();

public slots:
    // The handlers throw the user's message; their connections, or the event
    // overrides below, report it.
    void FormResize();   // the bitmap follows the image's size
    void Button1Click(); // asks for the print action
    void FormPaint();    // draws the dial on the bitmap
    void Button2Click(); // hides the window

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override; // Escape closes, as Close does
    void hideEvent(QHideEvent* event) override;

private:
    // Keeps the designed margins at any size (LayOutPreview).
    void AnchorControls();

    // Asks the printer's page and keeps the page to preview.
    void TakePrinterPage();

    const horolux::SundialModel* model_ = nullptr;
    std::function<std::optional<horolux::PrintedPage>()> printerPage_;
    horolux::PrintedPage page_;
    QEventLoop* modalLoop_ = nullptr;
};
