// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/Horolux_Unit1.h"

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "program/find/place_choice.h"
#include "program/inputs/read_request.h"
#include "program/window/windows_system.h"
#include "win32/find_place_dialog.h"
#include "win32/gdi_canvas.h"
#include "win32/place_resource.h"
#include "win32/platform_win32.h"

namespace horolux::win32 {
namespace {

constexpr wchar_t kClassName[] = L"HoroluxTForm1";
// No WS_CLIPCHILDREN: the group boxes leave their insides to the window.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kExStyle = 0;
// Posted while the window is created: its hints are added once it shows.
constexpr UINT kAddHints = WM_APP + 2;

// The member that holds each control of the design table, by its name.
struct Member {
    std::string_view name;
    HWND TForm1::*handle;
};
#define HOROLUX_WIN32_MEMBER_OF(NAME, ...) Member{#NAME, &TForm1::NAME},
constexpr std::array kMembers = {HOROLUX_MAIN_WINDOW_CONTROLS(HOROLUX_WIN32_MEMBER_OF)};
#undef HOROLUX_WIN32_MEMBER_OF

HWND TForm1::*MemberOf(std::string_view name) {
    for (const Member& member : kMembers)
        if (member.name == name)
            return member.handle;
    throw std::logic_error("The main window has no member for " + std::string(name));
}

std::wstring Wide(std::string_view text) {
    return Widen(std::string(text));
}

// Whether the last key typed into a list's field removed text: the
// completion rule completes nothing then.
LRESULT CALLBACK ListFieldProcedure(HWND field, UINT message, WPARAM wParam, LPARAM lParam,
                                    UINT_PTR, DWORD_PTR erasing) noexcept {
    if (message == WM_CHAR)
        *reinterpret_cast<bool*>(erasing) = wParam == VK_BACK;
    else if (message == WM_KEYDOWN && wParam == VK_DELETE)
        *reinterpret_cast<bool*>(erasing) = true;
    else if (message == WM_NCDESTROY)
        RemoveWindowSubclass(field, &ListFieldProcedure, 1);
    return DefSubclassProc(field, message, wParam, lParam);
}

HWND ListField(HWND combo) {
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    return GetComboBoxInfo(combo, &info) ? info.hwndItem : nullptr;
}

// The list shows the entry its text names, or none.
void SetListText(HWND combo, std::span<const std::string> entries, const std::string& text) {
    const int selected = SelectedEntry(entries, text);
    if (selected >= 0)
        SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
    else
        SetWindowTextUtf8(combo, text);
}

// The width of a label's text in its font, as the label draws it: on the
// screen, where every control of the window draws.
int TextWidth(const std::string& text, HFONT font) {
    HDC dc = CreateCompatibleDC(nullptr);
    if (dc == nullptr)
        return -1;
    HGDIOBJ old = SelectObject(dc, font);
    const std::wstring wide = Widen(text);
    RECT extent{};
    const bool measured = DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &extent,
                                    DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX) != 0;
    SelectObject(dc, old);
    DeleteDC(dc);
    return measured ? static_cast<int>(extent.right - extent.left) : -1;
}

} // namespace

TForm1::TForm1(SundialModel& model, GdiPrinter& printer, ShowPreview showPreview)
    : model_(model), printer_(printer), showPreview_(std::move(showPreview)),
      // The year list runs ten years past today's year, so it is made per run.
      lists_(Today().year) {
    RegisterClassOnce(kClassName, GetSysColorBrush(COLOR_BTNFACE),
                      LoadIconW(GetModuleHandleW(nullptr), L"MAINICON"));
    const WindowDesign& window = MainWindowDesign();
    dpi_ = WindowDpi(nullptr);
    const SIZE size =
        WindowSizeForClient({Scaled(window.clientWidth, dpi_), Scaled(window.clientHeight, dpi_)},
                            kStyle, kExStyle, dpi_);
    // The system places the window where it puts new windows.
    Create(kClassName, Wide(window.title).c_str(), kStyle, kExStyle, CW_USEDEFAULT, CW_USEDEFAULT,
           size.cx, size.cy, nullptr);
}

HWND TForm1::Control(std::string_view name) const {
    for (const BuiltControl& control : controls_)
        if (control.design->name == name)
            return control.handle;
    return nullptr;
}

const ControlDesign* TForm1::DesignOf(HWND control) const {
    for (const BuiltControl& built : controls_)
        if (built.handle == control)
            return built.design;
    return nullptr;
}

HFONT TForm1::FontOf(ControlFace face) const {
    switch (face) {
    case ControlFace::Italic:
        return italicFont_.get();
    case ControlFace::Credit:
        return creditFont_.get();
    case ControlFace::Window:
        break;
    }
    return windowFont_.get();
}

bool TForm1::HandleShortcut(const MSG& message) {
    if (message.message != WM_KEYDOWN || message.wParam != 'F' ||
        (GetKeyState(VK_CONTROL) & 0x8000) == 0 || !IsWindowEnabled(handle()) ||
        (message.hwnd != handle() && !IsChild(handle(), message.hwnd)))
        return false;
    // Through the window procedure, whose catch reports what fails.
    SendMessageW(handle(), WM_COMMAND, MAKEWPARAM(0, BN_CLICKED),
                 reinterpret_cast<LPARAM>(Button4));
    return true;
}

LRESULT TForm1::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: {
        // Made once, at their place, size and font: under Wine every move
        // or resize of a list also moves its drop-down, a window of its own.
        const int dpi = WindowDpi(handle());
        if (dpi != dpi_)
            LayOut(dpi); // opened on a monitor of another resolution
        else
            MakeFonts(dpi);
        CreateControls();
        FormCreate();
        // The hints wait for the message loop: they show only under a
        // resting pointer, and their window and one tool per control would
        // hold the window back from the screen.
        PostMessageW(handle(), kAddHints, 0, 0);
        return 0;
    }
    case kAddHints:
        if (tooltip_ == nullptr)
            AddHints();
        return 0;
    case WM_COMMAND: {
        const auto source = reinterpret_cast<HWND>(lParam);
        const int notification = HIWORD(wParam);
        if (notification == BN_CLICKED && source == Button1)
            Button1Click(handle());
        else if (notification == BN_CLICKED && source == Button2)
            Button2Click();
        else if (notification == BN_CLICKED && source == Button3)
            Button3Click();
        else if (notification == BN_CLICKED && source == Button4)
            OpenFindPlace();
        else if (notification == CBN_EDITCHANGE || notification == CBN_SELCHANGE) {
            // The note beside the zone field says why Find left it empty,
            // until the zone is chosen or typed.
            if (source == ComboBox3)
                SetWindowTextUtf8(Label15, "");
            if (notification == CBN_EDITCHANGE)
                OnListEdited(source);
        } else if (notification == CBN_KILLFOCUS)
            // A field scrolled while completing shows its text from the start
            // again once it is left.
            SendMessageW(ListField(source), EM_SETSEL, 0, 0);
        return 0;
    }
    case WM_CTLCOLORSTATIC: {
        // Labels and box captions on the window's face, in their colours.
        const auto dc = reinterpret_cast<HDC>(wParam);
        const ControlDesign* design = DesignOf(reinterpret_cast<HWND>(lParam));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, design != nullptr && design->colour
                             ? RGB(design->colour->red, design->colour->green, design->colour->blue)
                             : GetSysColor(COLOR_WINDOWTEXT));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            // Kept for the return: after the preview, a print dialog, an
            // error report or another program, the user goes on where they
            // were.
            HWND focus = GetFocus();
            if (focus != nullptr && IsChild(handle(), focus))
                lastFocus_ = focus;
            break;
        }
        // A window without a remembered focus gives it to the first field.
        if (lastFocus_ != nullptr && IsWindow(lastFocus_) && IsChild(handle(), lastFocus_))
            SetFocus(lastFocus_);
        else
            SetFocus(Edit1);
        return 0;
    case WM_DPICHANGED: {
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        LayOut(HIWORD(wParam));
        SetWindowPos(handle(), nullptr, suggested->left, suggested->top,
                     suggested->right - suggested->left, suggested->bottom - suggested->top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_CLOSE:
        // The close box ends the program as Exit does.
        Button2Click();
        return 0;
    default:
        break;
    }
    return DefaultHandling(message, wParam, lParam);
}

void TForm1::MakeFonts(int dpi) {
    const WindowDesign& window = MainWindowDesign();
    windowFont_ = MakeWindowFont(window.windowFaceHeight, dpi);
    italicFont_ = MakeWindowFont(window.windowFaceHeight, dpi, true);
    creditFont_ = MakeWindowFont(window.creditFaceHeight, dpi);
}

RECT TForm1::ControlBox(const ControlDesign& design, int dpi, const std::string& text) const {
    const Rect place = PlaceOnWindow(design);
    int width = Scaled(place.width, dpi);
    int height = Scaled(place.height, dpi);
    if (design.fitsText) {
        // These labels grow to their text's width where a face is wider
        // than designed, and keep the designed width otherwise: small
        // faces draw a few pixels beyond the width they measure.
        width = std::max(width, TextWidth(text, FontOf(design.face)));
    }
    if (design.kind == ControlKind::List) {
        // The height given to a list is its field's and its drop-down's.
        height = Scaled(place.height * (MainWindowDesign().visibleEntries + 2), dpi);
    }
    const int left = Scaled(place.left, dpi);
    const int top = Scaled(place.top, dpi);
    return {left, top, left + width, top + height};
}

namespace {

std::vector<const ControlDesign*> CreationOrder() {
    // Windows keeps a window's controls in the order they are made, and that
    // order is the tab order, the stacking and what names a field for a
    // screen reader: the static text just before it. So the stops come
    // first, in the designed order, each field right after the label that
    // names it (a label takes no tab stop); then the other labels, and the
    // boxes last, so that no box is drawn over its contents.
    const std::span<const ControlDesign> designs = MainWindowControls();
    std::vector<const ControlDesign*> order;
    const auto add = [&order](const ControlDesign* design) {
        if (std::ranges::find(order, design) == order.end())
            order.push_back(design);
    };
    for (const ControlDesign* stop : TabOrder()) {
        if (const ControlDesign* label = LabelOf(*stop))
            add(label);
        add(stop);
    }
    for (const ControlDesign& design : designs)
        if (design.kind != ControlKind::GroupBox)
            add(&design);
    for (const ControlDesign& design : designs)
        add(&design);
    return order;
}

} // namespace

void TForm1::CreateControls() {
    const std::vector<const ControlDesign*> order = CreationOrder();

    HINSTANCE instance = GetModuleHandleW(nullptr);
    controls_.reserve(order.size());
    for (const ControlDesign* designed : order) {
        const ControlDesign& design = *designed;
        const wchar_t* className = L"STATIC";
        DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
        DWORD exStyle = 0;
        switch (design.kind) {
        case ControlKind::GroupBox:
            className = L"BUTTON";
            style |= BS_GROUPBOX;
            break;
        case ControlKind::Label:
            // A label sized to its text is one line; the others break at their width.
            style |= (design.fitsText ? SS_LEFTNOWORDWRAP : SS_LEFT) | SS_NOPREFIX;
            break;
        case ControlKind::Edit:
            className = L"EDIT";
            style |= ES_AUTOHSCROLL | ES_LEFT;
            exStyle = WS_EX_CLIENTEDGE;
            break;
        case ControlKind::List:
            className = L"COMBOBOX";
            style |= WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL;
            break;
        case ControlKind::Button:
            className = L"BUTTON";
            style |= BS_PUSHBUTTON;
            break;
        }
        if (design.tabStop)
            style |= WS_TABSTOP | WS_GROUP;
        const std::string caption(design.caption);
        const RECT box = ControlBox(design, dpi_, caption);
        HWND control = CreateWindowExW(exStyle, className, Widen(caption).c_str(), style, box.left,
                                       box.top, box.right - box.left, box.bottom - box.top,
                                       handle(), nullptr, instance, nullptr);
        if (control == nullptr)
            throw std::runtime_error("A control of the main window could not be created");
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(design.face)), FALSE);
        this->*MemberOf(design.name) = control;
        controls_.push_back({control, &design});
        // The fields and lists take a text of any length, typed or pasted,
        // as on Linux; Windows would cut it at 32767 characters.
        if (design.kind == ControlKind::Edit)
            SendMessageW(control, EM_SETLIMITTEXT, 0, 0);
        if (design.kind == ControlKind::List) {
            SendMessageW(control, CB_LIMITTEXT, 0, 0);
            SendMessageW(control, CB_SETMINVISIBLE,
                         static_cast<WPARAM>(MainWindowDesign().visibleEntries), 0);
            if (HWND field = ListField(control)) {
                SetWindowSubclass(field, &ListFieldProcedure, 1,
                                  reinterpret_cast<DWORD_PTR>(&erasing_));
                // The narrow year and day lists show their whole number.
                SendMessageW(field, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
            }
        }
    }
}

void TForm1::AddHints() {
    // The hints, over the controls the design gives one.
    tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                               WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, handle(), nullptr,
                               GetModuleHandleW(nullptr), nullptr);
    if (tooltip_ == nullptr)
        return;
    SendMessageW(tooltip_, WM_SETFONT, reinterpret_cast<WPARAM>(windowFont_.get()), FALSE);
    for (const BuiltControl& built : controls_) {
        if (built.design->hint.empty())
            continue;
        std::wstring hint = Wide(built.design->hint);
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof(tool);
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = handle();
        tool.uId = reinterpret_cast<UINT_PTR>(built.handle);
        tool.lpszText = hint.data(); // copied by the tooltip control
        SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

void TForm1::LayOut(int dpi) {
    const WindowDesign& window = MainWindowDesign();
    dpi_ = dpi;
    MakeFonts(dpi);
    for (const BuiltControl& built : controls_) {
        SendMessageW(built.handle, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(built.design->face)),
                     FALSE);
        const RECT box = ControlBox(*built.design, dpi, WindowText(built.handle));
        SetWindowPos(built.handle, nullptr, box.left, box.top, box.right - box.left,
                     box.bottom - box.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (tooltip_ != nullptr)
        SendMessageW(tooltip_, WM_SETFONT, reinterpret_cast<WPARAM>(windowFont_.get()), FALSE);

    const SIZE size = WindowSizeForClient(
        {Scaled(window.clientWidth, dpi), Scaled(window.clientHeight, dpi)}, kStyle, kExStyle, dpi);
    SetWindowPos(handle(), nullptr, 0, 0, size.cx, size.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(handle(), nullptr, TRUE);
}

void TForm1::FormCreate() {
    for (const SunPathField field : AllInputs())
        for (const std::string& entry : lists_.Of(field))
            SendMessageW(InputControl(field), CB_ADDSTRING, 0,
                         reinterpret_cast<LPARAM>(Widen(entry).c_str()));

    ShowInputs(StartingInputs(Today(), windows::QueryTimeZone()));
}

HWND TForm1::InputControl(SunPathField field) const {
    return Control(ControlOfInput(field).name);
}

void TForm1::FocusInputToCorrect(const std::exception_ptr& error) noexcept {
    const std::optional<SunPathField> input = InputToCorrect(error);
    if (!input)
        return;
    HWND control = InputControl(*input);
    // While the preview is up this window is disabled: the focus stays there.
    if (!control || !IsWindowEnabled(handle()))
        return;
    SetFocus(control);
    if (ControlOfInput(*input).kind == ControlKind::Edit)
        SendMessageW(control, EM_SETSEL, 0, -1);
    else
        SendMessageW(control, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
}

InputTexts TForm1::ReadInputs() const {
    InputTexts inputs;
    for (const SunPathField field : AllInputs())
        TextOfInput(inputs, field) = ControlText(WindowText(InputControl(field)));
    return inputs;
}

void TForm1::OnListEdited(HWND combo) {
    const bool erased = erasing_;
    erasing_ = false;
    const ControlDesign* design = DesignOf(combo);
    HWND field = ListField(combo);
    if (completing_ || design == nullptr || !design->input || field == nullptr)
        return;
    DWORD start = 0, end = 0;
    SendMessageW(field, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    const int length = GetWindowTextLengthW(field);
    const std::optional<Completion> completion =
        CompleteTyping(lists_.Of(*design->input), {.text = WindowText(field),
                                                   .length = length,
                                                   .selectionStart = static_cast<int>(start),
                                                   .selectionEnd = static_cast<int>(end),
                                                   .erased = erased});
    if (!completion)
        return;
    completing_ = true;
    SetWindowTextUtf8(field, completion->text);
    // The completed part stays selected, so typing on replaces it.
    SendMessageW(field, EM_SETSEL, static_cast<WPARAM>(length), -1);
    completing_ = false;
}

void TForm1::Button3Click() {
    model_.Preview(ReadInputs(), DecimalSeparatorFromLocale(LocaleDecimalPoint()), showPreview_);
}

void TForm1::Button1Click(HWND asking) {
    printer_.SetDialogOwner(asking);
    model_.Print(ReadInputs(), DecimalSeparatorFromLocale(LocaleDecimalPoint()), printer_);
}

void TForm1::Button2Click() {
    PostQuitMessage(0);
}

// --- Finding a place by name -------------------------------------------

void TForm1::OpenFindPlace() {
    if (!placeTable_)
        placeTable_ = LoadPlaceTable();
    const char separator = DecimalSeparatorFromLocale(LocaleDecimalPoint());
    // The zone and daylight saving are those of the day the date inputs make.
    const places::CivilDate day = DialDay(ReadInputs(), Today(), separator);
    FindPlaceDialog dialog(placeTable_->places, placeTable_->zones, day, separator, handle());
    dialog.ShowModal();
    if (const std::optional<InputTexts> chosen = dialog.Session().ChosenInputs(ReadInputs())) {
        ShowInputs(*chosen);
        SetWindowTextUtf8(Label15, dialog.Session().ChosenZoneNote());
        model_.SetFoundPlace(dialog.Session().ChosenPlace());
    }
}

void TForm1::ShowInputs(const InputTexts& inputs) {
    for (const SunPathField field : AllInputs()) {
        HWND control = InputControl(field);
        if (ControlOfInput(field).kind == ControlKind::List)
            SetListText(control, lists_.Of(field), TextOfInput(inputs, field));
        else
            SetWindowTextUtf8(control, TextOfInput(inputs, field));
    }
}

// ------------------------------------------------------------------------

} // namespace horolux::win32
