// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The preview window on Windows: the sheet drawn to fill the window, with
// Print and Close. Shown modally over the main window; Close only hides it, so
// it keeps its size and place for the rest of the run.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>

#include "dial/paper.h"
#include "program/model/sundial_model.h"
#include "program/window/window_geometry.h"
#include "win32/modal_loop.h"
#include "win32/window_support.h"

namespace horolux::win32 {

// The image of the sheet: a DIB of the image's own size, drawn by DrawDial at
// the screen's logical resolution whenever the size changes or the sheet is
// new, and copied to the screen as it stands when the window paints. So a
// paint never draws the dial, and drawing never asks for a paint of anything
// but the image: no repaint loop, and no flicker (nothing is erased first).
class PreviewImage final : public Window {
public:
    PreviewImage(const SundialModel& model, HWND parent);

    // The page the sheet will be printed on, which the preview lays out.
    void SetPage(const PrintedPage& page) { page_ = page; }
    const PrintedPage& Page() const { return page_; }
    ~PreviewImage() override;

    // Draws the sheet anew at the image's size and shows it.
    void Redraw();
    // The bitmap's size (0 x 0 before the first drawing or at no size).
    SIZE BitmapSize() const { return bitmapSize_; }

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void ReleaseBitmap() noexcept;
    // Draws the sheet laid out at that size on a bitmap of its own and shows
    // it scaled down to the image's.
    void DrawScaledDown(Size laidOut, SIZE shown, int dpi);

    const SundialModel& model_;
    HDC memoryDc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previousBitmap_ = nullptr;
    SIZE bitmapSize_{0, 0};
    PrintedPage page_;
};

// The panel around the image, with a raised bevel.
class PreviewPanel final : public Window {
public:
    explicit PreviewPanel(HWND parent);

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
};

class TForm2 final : public Window {
public:
    // Asks the main window's print action, with the window that asked.
    using PrintRequest = std::function<void(HWND asking)>;

    // The page the print action's printer would print on now
    // (Printer::PreviewPage); empty where there is no printer.
    using PrinterPage = std::function<std::optional<PrintedPage>()>;

    // Creates the window hidden, owned by the main window. The printer's page
    // is asked each time the window is shown; without a way to ask it, the
    // preview lays out the locale's paper (PageToPreview).
    TForm2(const SundialModel& model, HWND mainWindow, PrintRequest print,
           PrinterPage printerPage = {});

    // Shows the window with the current sheet and returns when it is closed;
    // the main window is disabled meanwhile. Tab moves between the buttons,
    // Enter presses the focused one and Escape closes the window.
    void ShowModal();
    // Ends the modal showing: the window is hidden, not destroyed.
    void Button2Click();
    void Button1Click();

    HWND Panel1() const { return panel_->handle(); }
    HWND Image1() const { return image_->handle(); }
    HWND Button1{}, Button2{};
    PreviewImage& image() { return *image_; }

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void CreateControls();
    void FormResize();

    const SundialModel& model_;
    HWND mainWindow_;
    PrintRequest print_;
    PrinterPage printerPage_;
    std::unique_ptr<PreviewPanel> panel_;
    std::unique_ptr<PreviewImage> image_;
    UniqueFont font_;
    int dpi_ = kDesignedDpi;
    // Enter presses the focused button; no button is the default one.
    ModalLoop modal_{EnterElsewhere::DoesNothing};
};

} // namespace horolux::win32
