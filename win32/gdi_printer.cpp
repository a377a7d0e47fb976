// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/gdi_printer.h"

#include <cderr.h>
#include <winspool.h>

#include <string>
#include <vector>

#include "core/error.h"
#include "program/print/print_action.h"
#include "program/print/printer_messages.h"

namespace horolux::win32 {
namespace {

// "Printing system error 1722: The RPC server is unavailable" for an error
// code of the system.
std::string SystemErrorText(DWORD code) {
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring description = length > 0 ? std::wstring(buffer, length) : std::wstring();
    LocalFree(buffer);
    while (!description.empty() && (description.back() == L'\n' || description.back() == L'\r' ||
                                    description.back() == L' ' || description.back() == L'.'))
        description.pop_back();
    return PrintingSystemErrorMessage(static_cast<long>(code), Narrow(description));
}

// The print dialog and the spooler's functions, loaded on the first print:
// comdlg32 brings the shell's libraries with it, which would cost every start
// a third of a second under Wine (and memory) for a dialog most runs never
// show.
template <class Function> Function PrintingFunction(const wchar_t* library, const char* name) {
    HMODULE module = LoadLibraryW(library); // stays loaded for the run
    auto function =
        module
            ? reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)))
            : nullptr;
    if (function == nullptr)
        throw HoroluxError(SystemErrorText(GetLastError()));
    return function;
}

BOOL ShowPrintDialog(PRINTDLGW& dialog) {
    static const auto printDlg =
        PrintingFunction<BOOL(WINAPI*)(LPPRINTDLGW)>(L"comdlg32.dll", "PrintDlgW");
    return printDlg(&dialog);
}

DWORD DialogError() {
    static const auto extendedError =
        PrintingFunction<DWORD(WINAPI*)()>(L"comdlg32.dll", "CommDlgExtendedError");
    return extendedError();
}

BOOL DefaultPrinterName(LPWSTR buffer, LPDWORD size) {
    static const auto getDefaultPrinter =
        PrintingFunction<BOOL(WINAPI*)(LPWSTR, LPDWORD)>(L"winspool.drv", "GetDefaultPrinterW");
    return getDefaultPrinter(buffer, size);
}

// The default printer's name; empty where there is none.
std::wstring DefaultPrinter() {
    DWORD size = 0;
    DefaultPrinterName(nullptr, &size);
    if (size == 0)
        return {};
    std::wstring name(size, L'\0');
    if (!DefaultPrinterName(name.data(), &size))
        return {};
    name.resize(wcslen(name.c_str()));
    return name;
}

// Locked DEVMODE of a global handle, unlocked when it goes.
class LockedDevMode {
public:
    explicit LockedDevMode(HGLOBAL handle)
        : handle_(handle), mode_(handle ? static_cast<DEVMODEW*>(GlobalLock(handle)) : nullptr) {}
    ~LockedDevMode() {
        if (mode_ != nullptr)
            GlobalUnlock(handle_);
    }
    LockedDevMode(const LockedDevMode&) = delete;
    LockedDevMode& operator=(const LockedDevMode&) = delete;
    DEVMODEW* get() const { return mode_; }

private:
    HGLOBAL handle_;
    DEVMODEW* mode_;
};

} // namespace

BOOL AcceptDefaultPrinter(PRINTDLGW& dialog) {
    // PD_RETURNDEFAULT wants no settings handed in: the defaults replace them.
    HGLOBAL oldMode = dialog.hDevMode, oldNames = dialog.hDevNames;
    dialog.hDevMode = nullptr;
    dialog.hDevNames = nullptr;
    const DWORD flags = dialog.Flags;
    dialog.Flags = PD_RETURNDEFAULT | (flags & PD_RETURNDC);
    const BOOL accepted = ShowPrintDialog(dialog);
    dialog.Flags = flags;
    if (accepted) {
        GlobalFree(oldMode);
        GlobalFree(oldNames);
    } else {
        dialog.hDevMode = oldMode;
        dialog.hDevNames = oldNames;
    }
    return accepted;
}

BOOL CALLBACK KeepWindowsResponsive(HDC, int) {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // The program is ending: the main loop takes it after the job.
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return TRUE; // the job goes on
}

GdiPrinter::GdiPrinter(PrintDialogRunner runDialog, PrintJobCalls calls)
    : runDialog_(std::move(runDialog)), calls_(std::move(calls)) {
    if (!runDialog_)
        runDialog_ = [](PRINTDLGW& dialog) { return ShowPrintDialog(dialog); };
}

GdiPrinter::~GdiPrinter() {
    AbortJob();
    GlobalFree(devMode_);
    GlobalFree(devNames_);
}

bool GdiPrinter::HasDefaultPrinter() {
    if (calls_.hasDefaultPrinter)
        return calls_.hasDefaultPrinter();
    DWORD size = 0;
    if (DefaultPrinterName(nullptr, &size))
        return true;
    const DWORD error = GetLastError();
    if (error == ERROR_INSUFFICIENT_BUFFER)
        return true; // there is one; its name was not asked for
    if (error == ERROR_FILE_NOT_FOUND)
        return false; // no printer, or none set as the default
    // The system could not even say: its own words, not "no default printer".
    throw HoroluxError(SystemErrorText(error));
}

std::optional<PrintedPage> GdiPrinter::PreviewPage() {
    static const auto openPrinter =
        PrintingFunction<BOOL(WINAPI*)(LPWSTR, LPHANDLE, LPPRINTER_DEFAULTSW)>(L"winspool.drv",
                                                                               "OpenPrinterW");
    static const auto closePrinter =
        PrintingFunction<BOOL(WINAPI*)(HANDLE)>(L"winspool.drv", "ClosePrinter");
    static const auto documentProperties =
        PrintingFunction<LONG(WINAPI*)(HWND, HANDLE, LPWSTR, PDEVMODEW, PDEVMODEW, DWORD)>(
            L"winspool.drv", "DocumentPropertiesW");
    // The printer the next dialog opens on: the one chosen last, else the
    // default.
    std::wstring name;
    if (devNames_ != nullptr) {
        if (const auto* names = static_cast<const DEVNAMES*>(GlobalLock(devNames_))) {
            name = reinterpret_cast<const wchar_t*>(names) + names->wDeviceOffset;
            GlobalUnlock(devNames_);
        }
    }
    if (name.empty())
        name = DefaultPrinter();
    if (name.empty())
        return std::nullopt;
    HANDLE printer = nullptr;
    if (!openPrinter(name.data(), &printer, nullptr) || printer == nullptr)
        return std::nullopt;
    // Its settings as the next print takes them: those chosen in the last
    // dialog, else the printer's own defaults; then landscape, as
    // SetLandscape makes them.
    std::optional<PrintedPage> page;
    const LONG size = documentProperties(nullptr, printer, name.data(), nullptr, nullptr, 0);
    if (size > 0) {
        std::vector<char> buffer(static_cast<std::size_t>(size));
        auto* mode = reinterpret_cast<DEVMODEW*>(buffer.data());
        LockedDevMode chosen(devMode_);
        const DWORD how = DM_OUT_BUFFER | (chosen.get() != nullptr ? DM_IN_BUFFER : 0);
        if (documentProperties(nullptr, printer, name.data(), mode, chosen.get(), how) == IDOK) {
            if ((mode->dmFields & DM_ORIENTATION) != 0)
                mode->dmOrientation = DMORIENT_LANDSCAPE;
            if (HDC context = CreateICW(L"WINSPOOL", name.c_str(), nullptr, mode)) {
                const PrintedPage asked{GetDeviceCaps(context, HORZRES),
                                        GetDeviceCaps(context, VERTRES),
                                        GetDeviceCaps(context, LOGPIXELSX)};
                DeleteDC(context);
                if (asked.width > 0 && asked.height > 0 && asked.resolution > 0)
                    page = asked;
            }
        }
    }
    closePrinter(printer);
    return page;
}

bool GdiPrinter::ChoosePrinter() {
    PRINTDLGW dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = owner_;
    dialog.hDevMode = devMode_;
    dialog.hDevNames = devNames_;
    // One page, nothing to choose about pages; the program writes no files.
    // No warning of the dialog's own when there is no default printer: the
    // program has said so already, in its words.
    dialog.Flags = PD_RETURNDC | PD_NOPAGENUMS | PD_NOSELECTION | PD_NOCURRENTPAGE |
                   PD_HIDEPRINTTOFILE | PD_USEDEVMODECOPIESANDCOLLATE | PD_NOWARNING;
    dialog.nMinPage = 1;
    dialog.nMaxPage = 1;
    dialog.nFromPage = 1;
    dialog.nToPage = 1;
    dialog.nCopies = 1;

    const BOOL accepted = runDialog_(dialog);
    // The dialog may have replaced the handles it was given, accepted or not.
    devMode_ = dialog.hDevMode;
    devNames_ = dialog.hDevNames;
    if (!accepted) {
        if (dialog.hDC != nullptr)
            DeleteDC(dialog.hDC);
        const DWORD error = DialogError();
        if (error == 0)
            return false; // cancelled: nothing happens
        if (error == PDERR_NODEFAULTPRN || error == PDERR_NODEVICES)
            throw HoroluxError(std::string(NoDefaultPrinterMessage));
        // The chosen printer's context could not be made (or the dialog
        // failed on the way to it): as when the job cannot begin.
        throw HoroluxError(std::string(InvalidPrinterMessage));
    }
    if (jobOpen_) {
        // A job still spools on the context the last dialog made: it stays,
        // and the print action refuses this one ("Printing in progress").
        if (dialog.hDC != nullptr)
            DeleteDC(dialog.hDC);
        return true;
    }
    if (dialog.hDC == nullptr)
        throw HoroluxError(std::string(InvalidPrinterMessage));
    ReleaseDeviceContext();
    dc_ = dialog.hDC;
    return true;
}

bool GdiPrinter::SetLandscape() {
    LockedDevMode mode(devMode_);
    if (mode.get() == nullptr || (mode.get()->dmFields & DM_ORIENTATION) == 0)
        return false;
    mode.get()->dmOrientation = DMORIENT_LANDSCAPE;
    // The context made by the dialog takes the new orientation before the
    // job; without a context the job cannot begin anyway, and says so.
    if (dc_ != nullptr && !jobOpen_ && calls_.resetDC(dc_, mode.get()) == nullptr)
        ReleaseDeviceContext();
    return true;
}

std::optional<std::int32_t> GdiPrinter::HorizontalResolution() {
    if (dc_ == nullptr)
        return std::nullopt;
    const int resolution = GetDeviceCaps(dc_, LOGPIXELSX);
    if (resolution <= 0)
        return std::nullopt;
    return resolution;
}

bool GdiPrinter::BeginJob(const std::string& documentName) {
    if (dc_ == nullptr || jobOpen_)
        return false;
    const std::wstring name = Widen(documentName);
    DOCINFOW document{};
    document.cbSize = sizeof(document);
    document.lpszDocName = name.c_str();
    calls_.setAbortProc(dc_, &KeepWindowsResponsive);
    SetLastError(ERROR_SUCCESS); // only this call's error counts
    if (calls_.startDoc(dc_, &document) <= 0) {
        // No job to drop; a driver that asked for a file name and was
        // cancelled says ERROR_CANCELLED.
        const DWORD error = GetLastError();
        ReleaseDeviceContext();
        if (error == ERROR_CANCELLED)
            throw PrintCancelled{};
        return false;
    }
    jobOpen_ = true;
    SetLastError(ERROR_SUCCESS); // only this call's error counts
    if (calls_.startPage(dc_) <= 0) {
        FailJob(GetLastError());
        return false;
    }
    try {
        canvas_ = std::make_unique<GdiCanvas>(dc_, GetDeviceCaps(dc_, LOGPIXELSY));
    } catch (...) {
        FailJob(0);
        throw;
    }
    return true;
}

void GdiPrinter::FailJob(DWORD error) {
    canvas_.reset();
    if (jobOpen_)
        calls_.abortDoc(dc_);
    jobOpen_ = false;
    ReleaseDeviceContext();
    if (error == ERROR_CANCELLED)
        throw PrintCancelled{};
}

std::int32_t GdiPrinter::PageHeight() {
    return GetDeviceCaps(dc_, VERTRES);
}

std::int32_t GdiPrinter::PageWidth() {
    return GetDeviceCaps(dc_, HORZRES);
}

Canvas& GdiPrinter::PageCanvas() {
    if (!canvas_)
        throw HoroluxError(std::string(InvalidPrinterMessage));
    return *canvas_;
}

bool GdiPrinter::EndJob() {
    if (!jobOpen_)
        return false;
    canvas_.reset();             // puts the context's own objects back before the page ends
    SetLastError(ERROR_SUCCESS); // only this call's error counts
    if (calls_.endPage(dc_) <= 0) {
        FailJob(GetLastError());
        return false;
    }
    SetLastError(ERROR_SUCCESS); // only this call's error counts
    if (calls_.endDoc(dc_) <= 0) {
        FailJob(GetLastError());
        return false;
    }
    jobOpen_ = false;
    ReleaseDeviceContext();
    return true;
}

void GdiPrinter::AbortJob() noexcept {
    canvas_.reset();
    if (jobOpen_)
        calls_.abortDoc(dc_);
    jobOpen_ = false;
    ReleaseDeviceContext();
}

void GdiPrinter::ReleaseDeviceContext() noexcept {
    // Never the context of a job still open: the driver spools from it.
    if (dc_ != nullptr && !jobOpen_)
        DeleteDC(dc_);
    if (!jobOpen_)
        dc_ = nullptr;
}

} // namespace horolux::win32
