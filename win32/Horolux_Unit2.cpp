// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/Horolux_Unit2.h"

#include <stdexcept>

#include "program/print/preview_page.h"
#include "program/window/preview_layout.h"
#include "program/window/windows_system.h"
#include "win32/gdi_canvas.h"

namespace horolux::win32 {
namespace {

constexpr wchar_t kFormClass[] = L"HoroluxTForm2";
constexpr wchar_t kPanelClass[] = L"HoroluxPanel";
constexpr wchar_t kImageClass[] = L"HoroluxImage";
constexpr PreviewDesign kDesign{};
constexpr SIZE kDesignedClient{kDesign.client.width, kDesign.client.height};
constexpr SIZE kDesignedButton{kDesign.button.width, kDesign.button.height};
constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
// A modal window over the main one, framed as such: a window manager under
// Wine then takes it for the main window's dialog and gives it the keyboard
// when it opens (a plain resizable window it leaves inactive behind the
// disabled main window, where Alt+F4 and the keys reach nothing).
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME;
// Close is the window's cancel button: the system's dialog keys send Escape
// to the control of this number.
constexpr int kPrintId = 101;
constexpr int kCloseId = IDCANCEL;

PreviewMargins ScaledMargins(int dpi) {
    const PreviewMargins designed;
    PreviewMargins m;
    m.panelLeft = Scaled(designed.panelLeft, dpi);
    m.panelTop = Scaled(designed.panelTop, dpi);
    m.panelRight = Scaled(designed.panelRight, dpi);
    m.panelBottom = Scaled(designed.panelBottom, dpi);
    m.imageInPanel = Scaled(designed.imageInPanel, dpi);
    m.printRight = Scaled(designed.printRight, dpi);
    m.closeRight = Scaled(designed.closeRight, dpi);
    m.buttonBottom = Scaled(designed.buttonBottom, dpi);
    return m;
}

} // namespace

// --- The image ----------------------------------------------------------------

PreviewImage::PreviewImage(const SundialModel& model, HWND parent)
    : model_(model), page_(PageToPreview(std::nullopt, horolux::windows::LocalePaper())) {
    // No background brush: the image covers all of itself when it paints.
    RegisterClassOnce(kImageClass, nullptr, nullptr);
    Create(kImageClass, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, 0, parent);
}

PreviewImage::~PreviewImage() {
    ReleaseBitmap();
}

void PreviewImage::ReleaseBitmap() noexcept {
    if (memoryDc_ != nullptr) {
        SelectObject(memoryDc_, previousBitmap_);
        DeleteDC(memoryDc_);
    }
    if (bitmap_ != nullptr)
        DeleteObject(bitmap_);
    memoryDc_ = nullptr;
    bitmap_ = nullptr;
    bitmapSize_ = {0, 0};
}

void PreviewImage::Redraw() {
    RECT client{};
    GetClientRect(handle(), &client);
    const SIZE size{client.right, client.bottom};
    if (size.cx <= 0 || size.cy <= 0) {
        // An image of no size shows nothing and keeps no bitmap.
        ReleaseBitmap();
        return;
    }
    if (size.cx != bitmapSize_.cx || size.cy != bitmapSize_.cy) {
        ReleaseBitmap();
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = size.cx;
        info.bmiHeader.biHeight = -size.cy; // top-down
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        memoryDc_ = CreateCompatibleDC(nullptr);
        bitmap_ = memoryDc_ ? CreateDIBSection(memoryDc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0)
                            : nullptr;
        if (bitmap_ == nullptr) {
            ReleaseBitmap();
            throw std::runtime_error("Not enough memory for a preview of this size");
        }
        previousBitmap_ = SelectObject(memoryDc_, bitmap_);
        bitmapSize_ = size;
    }
    const int dpi = WindowDpi(handle());
    // Below the designed image the sheet is laid out at least that large and
    // scaled down whole (program/window/preview_layout.h).
    const Size designed = DesignedImage();
    const PreviewSheet sheet = SheetInImage(
        {size.cx, size.cy}, {Scaled(designed.width, dpi), Scaled(designed.height, dpi)});
    if (sheet.scale >= 1.0) {
        GdiCanvas canvas(memoryDc_, dpi);
        model_.DrawPreview(canvas, size.cx, size.cy, dpi, page_);
    } else {
        DrawScaledDown(sheet.laidOut, size, dpi);
    }
    GdiFlush();
    InvalidateRect(handle(), nullptr, FALSE);
}

void PreviewImage::DrawScaledDown(Size laidOut, SIZE shown, int dpi) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = laidOut.width;
    info.bmiHeader.biHeight = -laidOut.height; // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC wholeDc = CreateCompatibleDC(nullptr);
    HBITMAP whole =
        wholeDc ? CreateDIBSection(wholeDc, &info, DIB_RGB_COLORS, &bits, nullptr, 0) : nullptr;
    if (whole == nullptr) {
        if (wholeDc != nullptr)
            DeleteDC(wholeDc);
        throw std::runtime_error("Not enough memory for a preview of this size");
    }
    HGDIOBJ previous = SelectObject(wholeDc, whole);
    try {
        GdiCanvas canvas(wholeDc, dpi);
        model_.DrawPreview(canvas, laidOut.width, laidOut.height, dpi, page_);
    } catch (...) {
        SelectObject(wholeDc, previous);
        DeleteObject(whole);
        DeleteDC(wholeDc);
        throw;
    }
    GdiFlush();
    // Each shown pixel the average of the sheet's pixels it covers: thin
    // lines stay grey rather than breaking up.
    SetStretchBltMode(memoryDc_, HALFTONE);
    SetBrushOrgEx(memoryDc_, 0, 0, nullptr);
    StretchBlt(memoryDc_, 0, 0, shown.cx, shown.cy, wholeDc, 0, 0, laidOut.width, laidOut.height,
               SRCCOPY);
    SelectObject(wholeDc, previous);
    DeleteObject(whole);
    DeleteDC(wholeDc);
}

LRESULT PreviewImage::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SIZE:
        Redraw();
        return 0;
    case WM_ERASEBKGND:
        return 1; // the paint covers everything; erasing first would flicker
    case WM_PAINT: {
        PAINTSTRUCT paint{};
        HDC dc = BeginPaint(handle(), &paint);
        if (memoryDc_ != nullptr)
            BitBlt(dc, 0, 0, bitmapSize_.cx, bitmapSize_.cy, memoryDc_, 0, 0, SRCCOPY);
        EndPaint(handle(), &paint);
        return 0;
    }
    default:
        return DefaultHandling(message, wParam, lParam);
    }
}

// --- The panel ----------------------------------------------------------------

PreviewPanel::PreviewPanel(HWND parent) {
    RegisterClassOnce(kPanelClass, nullptr, nullptr);
    Create(kPanelClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT, 0, 0, 0,
           0, parent);
}

LRESULT PreviewPanel::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SIZE:
        // The bevel runs along the panel's edges: at a new size all of it is
        // drawn again, not only the part uncovered, or pieces of the old
        // bevel stay inside.
        InvalidateRect(handle(), nullptr, FALSE);
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT paint{};
        HDC dc = BeginPaint(handle(), &paint);
        RECT box{};
        GetClientRect(handle(), &box);
        FillRect(dc, &box, GetSysColorBrush(COLOR_BTNFACE));
        DrawEdge(dc, &box, BDR_RAISEDINNER, BF_RECT);
        EndPaint(handle(), &paint);
        return 0;
    }
    default:
        return DefaultHandling(message, wParam, lParam);
    }
}

// --- The window ---------------------------------------------------------------

TForm2::TForm2(const SundialModel& model, HWND mainWindow, PrintRequest print,
               PrinterPage printerPage)
    : model_(model), mainWindow_(mainWindow), print_(std::move(print)),
      printerPage_(std::move(printerPage)) {
    RegisterClassOnce(kFormClass, GetSysColorBrush(COLOR_BTNFACE),
                      LoadIconW(GetModuleHandleW(nullptr), L"MAINICON"));
    const int dpi = WindowDpi(mainWindow);
    const SIZE size = WindowSizeForClient(
        {Scaled(kDesignedClient.cx, dpi), Scaled(kDesignedClient.cy, dpi)}, kStyle, kExStyle, dpi);
    // Where the system puts a new window, at the designed size.
    Create(kFormClass, Widen(kDesign.title).c_str(), kStyle, kExStyle, CW_USEDEFAULT, CW_USEDEFAULT,
           size.cx, size.cy, mainWindow);
}

void TForm2::CreateControls() {
    dpi_ = WindowDpi(handle());
    font_ = MakeWindowFont(kDesign.fontHeight, dpi_);
    panel_ = std::make_unique<PreviewPanel>(handle());
    image_ = std::make_unique<PreviewImage>(model_, panel_->handle());
    HINSTANCE instance = GetModuleHandleW(nullptr);
    const DWORD buttonStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON;
    Button1 = CreateWindowExW(
        0, L"BUTTON", Widen(kDesign.printCaption).c_str(), buttonStyle, 0, 0, 0, 0, handle(),
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(kPrintId)), instance, nullptr);
    Button2 = CreateWindowExW(
        0, L"BUTTON", Widen(kDesign.closeCaption).c_str(), buttonStyle, 0, 0, 0, 0, handle(),
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(kCloseId)), instance, nullptr);
    if (Button1 == nullptr || Button2 == nullptr)
        throw std::runtime_error("A button of the preview window could not be created");
    for (HWND button : {Button1, Button2})
        SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
    // Tab order: the panel (nothing to focus in it), Print, Close.
    SetWindowPos(Button1, panel_->handle(), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SetWindowPos(Button2, Button1, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // A window created hidden hears of its size only when first shown: lay
    // it out for the size it has now.
    FormResize();
}

void TForm2::FormResize() {
    if (!panel_ || !image_)
        return;
    RECT client{};
    GetClientRect(handle(), &client);
    const Size button{Scaled(kDesignedButton.cx, dpi_), Scaled(kDesignedButton.cy, dpi_)};
    const PreviewLayout layout =
        LayOutPreview({client.right, client.bottom}, button, button, ScaledMargins(dpi_));
    HDWP positions = BeginDeferWindowPos(3);
    auto place = [&](HWND window, int x, int y, int width, int height) {
        if (positions != nullptr)
            positions = DeferWindowPos(positions, window, nullptr, x, y, width, height,
                                       SWP_NOZORDER | SWP_NOACTIVATE);
    };
    place(panel_->handle(), layout.panel.left, layout.panel.top, layout.panel.width,
          layout.panel.height);
    place(Button1, layout.printButton.x, layout.printButton.y, button.width, button.height);
    place(Button2, layout.closeButton.x, layout.closeButton.y, button.width, button.height);
    if (positions != nullptr)
        EndDeferWindowPos(positions);
    // The image's own size change draws the sheet at its new size.
    SetWindowPos(image_->handle(), nullptr, layout.image.left, layout.image.top, layout.image.width,
                 layout.image.height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm2::ShowModal() {
    // The page Print will print on, asked now: the default printer, its
    // paper or the printer chosen in Print's dialog may have changed.
    image_->SetPage(PageToPreview(printerPage_ ? printerPage_() : std::nullopt,
                                  horolux::windows::LocalePaper()));
    image_->Redraw(); // the sheet just computed
    modal_.Run(handle(), mainWindow_);
}

void TForm2::Button2Click() {
    modal_.End(handle());
}

void TForm2::Button1Click() {
    print_(handle());
    // Print's dialog may have chosen another printer or paper: the preview
    // shows the page the next print will print on.
    const PrintedPage page = PageToPreview(printerPage_ ? printerPage_() : std::nullopt,
                                           horolux::windows::LocalePaper());
    if (!(page == image_->Page())) {
        image_->SetPage(page);
        image_->Redraw();
    }
}

LRESULT TForm2::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        CreateControls();
        return 0;
    case WM_SIZE:
        FormResize();
        // The buttons and the panel move: the background they leave is
        // painted again.
        InvalidateRect(handle(), nullptr, TRUE);
        return 0;
    case WM_GETMINMAXINFO: {
        // Never smaller than the size at which the scaled-down sheet is read.
        const Size smallest = MinimumPreviewClient();
        const SIZE frame = WindowSizeForClient(
            {Scaled(smallest.width, dpi_), Scaled(smallest.height, dpi_)}, kStyle, 0, dpi_);
        auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
        limits->ptMinTrackSize = {frame.cx, frame.cy};
        return 0;
    }
    case WM_COMMAND: {
        const auto source = reinterpret_cast<HWND>(lParam);
        if (HIWORD(wParam) == BN_CLICKED && source == Button1)
            Button1Click();
        else if (HIWORD(wParam) == BN_CLICKED && source == Button2)
            Button2Click();
        return 0;
    }
    case WM_CLOSE:
        // The close box hides the window as Close does.
        Button2Click();
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE) {
            HWND focus = GetFocus();
            if (focus == nullptr || GetAncestor(focus, GA_ROOT) != handle())
                SetFocus(Button1);
            return 0;
        }
        break;
    case WM_DPICHANGED: {
        dpi_ = HIWORD(wParam);
        font_ = MakeWindowFont(kDesign.fontHeight, dpi_);
        for (HWND button : {Button1, Button2})
            SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), TRUE);
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(handle(), nullptr, suggested->left, suggested->top,
                     suggested->right - suggested->left, suggested->bottom - suggested->top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    default:
        break;
    }
    return DefaultHandling(message, wParam, lParam);
}

} // namespace horolux::win32
