// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/Horolux_Unit1.h"

#include <commctrl.h>

#include <iterator>
#include <optional>
#include <stdexcept>

#include "program/place_choice.h"
#include "win32/find_place_dialog.h"
#include "win32/gdi_canvas.h"
#include "win32/place_resource.h"
#include "win32/platform_win32.h"

namespace horolux::win32 {
namespace {

constexpr wchar_t kClassName[] = L"HoroluxTForm1";
constexpr SIZE kDesignedClient{331, 498};
// No WS_CLIPCHILDREN: the group boxes leave their insides to the window.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kExStyle = 0;
// The edit field of an editable list; the drop-down below it shows 8 entries.
constexpr int kListFieldHeight = 21;
constexpr int kVisibleEntries = 8;
// The command Ctrl+F sends to the window (a control's click would do too).
constexpr int kFindPlaceCommand = 0x4646;

enum class Kind { GroupBox, Label, Edit, List, Button };
enum class Face { Window, Italic, Credit };

// The tab order of the window as designed, box by box: the Location box's
// fields and lists, the Date box's lists (day, year, zone, daylight saving,
// month), then Print, Exit and Preview.
constexpr std::array kTabOrder = {
    &TForm1::Edit1,     &TForm1::Edit2,     &TForm1::Edit3,     &TForm1::ComboBox6,
    &TForm1::ComboBox7, &TForm1::ComboBox1, &TForm1::ComboBox2, &TForm1::ComboBox3,
    &TForm1::ComboBox4, &TForm1::ComboBox5, &TForm1::Button1,   &TForm1::Button2,
    &TForm1::Button3,
};

constexpr wchar_t kCreditText[] =
    L"Based on calculations by the US Naval Observatory (aa.usno.navy.mil)";

int ToInt(LRESULT value) {
    return static_cast<int>(value);
}

// Whether the last key typed into a list's field removed text: then nothing
// is completed, or the user could never delete the completion.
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

} // namespace

// One control as designed at 96 dpi: its kind, where it goes (inside a box:
// relative to the box), its caption and its face.
struct TForm1::ControlDesign {
    HWND TForm1::*control;
    Kind kind;
    HWND TForm1::*box; // nullptr: on the window itself
    int left, top, width, height;
    const wchar_t* caption;
    Face face = Face::Window;
    COLORREF colour = CLR_DEFAULT; // CLR_DEFAULT: the system's window text
    const wchar_t* hint = nullptr;
};

namespace {

using D = TForm1;
// In the order of creation of the design; boxes before their contents.
const std::array kDesign = {
    // clang-format off
    D::ControlDesign{&D::Label14, Kind::Label, nullptr, 8, 481, 316, 11, kCreditText, Face::Credit, RGB(0, 0, 255)},
    D::ControlDesign{&D::GroupBox1, Kind::GroupBox, nullptr, 8, 97, 315, 169, L"Location"},
    D::ControlDesign{&D::GroupBox2, Kind::GroupBox, nullptr, 8, 280, 315, 137, L"Date"},
    D::ControlDesign{&D::Button1, Kind::Button, nullptr, 128, 441, 75, 25, L"Print"},
    D::ControlDesign{&D::Button2, Kind::Button, nullptr, 248, 441, 75, 25, L"Exit"},
    D::ControlDesign{&D::Button3, Kind::Button, nullptr, 8, 441, 67, 25, L"Preview"},
    D::ControlDesign{&D::GroupBox3, Kind::GroupBox, nullptr, 8, 8, 315, 81, L""},
    D::ControlDesign{&D::Label18, Kind::Label, &D::GroupBox3, 10, 16, 302, 13, L"This program prints a sundial showing valid standard time", Face::Italic, RGB(0, 0, 0)},
    D::ControlDesign{&D::Label19, Kind::Label, &D::GroupBox3, 10, 35, 302, 13, L"at the specified location on the specified day. Fix vertical", Face::Italic, RGB(0, 0, 0)},
    D::ControlDesign{&D::Label20, Kind::Label, &D::GroupBox3, 10, 54, 295, 13, L"stick in the center of the printed sheet to cast shadow.", Face::Italic, RGB(0, 0, 0)},
    D::ControlDesign{&D::Label1, Kind::Label, &D::GroupBox1, 16, 32, 43, 13, L"Latitude:"},
    D::ControlDesign{&D::Label2, Kind::Label, &D::GroupBox1, 16, 59, 51, 13, L"Longitude:"},
    D::ControlDesign{&D::Label3, Kind::Label, &D::GroupBox1, 16, 88, 48, 13, L"Elevation:"},
    D::ControlDesign{&D::Label4, Kind::Label, &D::GroupBox1, 16, 128, 235, 13, L"Location data for many inhabited places on Earth"},
    D::ControlDesign{&D::Label5, Kind::Label, &D::GroupBox1, 16, 147, 237, 13, L"can be found at https://geonames.nga.mil"},
    D::ControlDesign{&D::Label6, Kind::Label, &D::GroupBox1, 163, 32, 39, 13, L"degrees"},
    D::ControlDesign{&D::Label7, Kind::Label, &D::GroupBox1, 163, 60, 39, 13, L"degrees"},
    D::ControlDesign{&D::Label8, Kind::Label, &D::GroupBox1, 162, 86, 33, 13, L"meters"},
    D::ControlDesign{&D::Edit1, Kind::Edit, &D::GroupBox1, 80, 29, 77, 21, L"", Face::Window, CLR_DEFAULT, L"Latitude in decimal degrees, ie 48.867 for Paris, France"},
    D::ControlDesign{&D::Edit2, Kind::Edit, &D::GroupBox1, 80, 56, 77, 21, L"", Face::Window, CLR_DEFAULT, L"Longitude in decimal degrees, ie 2.333 for Paris, France"},
    D::ControlDesign{&D::Edit3, Kind::Edit, &D::GroupBox1, 80, 83, 76, 21, L"", Face::Window, CLR_DEFAULT, L"Used for sunrise / sunset calculations only. Leave 0 if not known"},
    D::ControlDesign{&D::ComboBox6, Kind::List, &D::GroupBox1, 216, 29, 73, 21, L""},
    D::ControlDesign{&D::ComboBox7, Kind::List, &D::GroupBox1, 216, 56, 73, 21, L""},
    D::ControlDesign{&D::Label9, Kind::Label, &D::GroupBox2, 16, 32, 23, 13, L"Day:"},
    D::ControlDesign{&D::Label10, Kind::Label, &D::GroupBox2, 104, 32, 34, 13, L"Month:"},
    D::ControlDesign{&D::Label11, Kind::Label, &D::GroupBox2, 208, 32, 26, 13, L"Year:"},
    D::ControlDesign{&D::Label12, Kind::Label, &D::GroupBox2, 16, 64, 52, 13, L"Time zone:"},
    D::ControlDesign{&D::Label13, Kind::Label, &D::GroupBox2, 16, 96, 103, 13, L"Daylight Saving Time:"},
    D::ControlDesign{&D::ComboBox1, Kind::List, &D::GroupBox2, 48, 28, 41, 21, L""},
    D::ControlDesign{&D::ComboBox2, Kind::List, &D::GroupBox2, 240, 28, 49, 21, L""},
    D::ControlDesign{&D::ComboBox3, Kind::List, &D::GroupBox2, 74, 60, 82, 21, L""},
    D::ControlDesign{&D::ComboBox4, Kind::List, &D::GroupBox2, 125, 92, 68, 21, L""},
    D::ControlDesign{&D::ComboBox5, Kind::List, &D::GroupBox2, 144, 28, 58, 21, L""},
    // clang-format on
};
static_assert(kDesign.size() == 33, "the window has 33 controls");

const TForm1::ControlDesign* DesignOf(const TForm1& form, HWND control) {
    for (const auto& design : kDesign)
        if (form.*design.control == control)
            return &design;
    return nullptr;
}

} // namespace

TForm1::TForm1(SundialModel& model, GdiPrinter& printer, ShowPreview showPreview)
    : model_(model), printer_(printer), showPreview_(std::move(showPreview)) {
    const InputLists& lists = TheInputLists();
    // The year list runs ten years past today's year, so it is made per run.
    years_ = YearList(Today().year);
    lists_ = {{
        {&TForm1::ComboBox6, &lists.latitudeHemisphere, &InputTexts::latitudeHemisphere},
        {&TForm1::ComboBox7, &lists.longitudeHemisphere, &InputTexts::longitudeHemisphere},
        {&TForm1::ComboBox1, &lists.day, &InputTexts::day},
        {&TForm1::ComboBox5, &lists.month, &InputTexts::month},
        {&TForm1::ComboBox2, &years_, &InputTexts::year},
        {&TForm1::ComboBox3, &lists.zone, &InputTexts::zone},
        {&TForm1::ComboBox4, &lists.daylightSaving, &InputTexts::daylightSaving},
    }};
    RegisterClassOnce(kClassName, GetSysColorBrush(COLOR_BTNFACE),
                      LoadIconW(GetModuleHandleW(nullptr), L"MAINICON"));
    const int dpi = WindowDpi(nullptr);
    const SIZE size = WindowSizeForClient(
        {Scaled(kDesignedClient.cx, dpi), Scaled(kDesignedClient.cy, dpi)}, kStyle, kExStyle, dpi);
    // The system places the window where it puts new windows.
    Create(kClassName, L"Horolux ", kStyle, kExStyle, CW_USEDEFAULT, CW_USEDEFAULT, size.cx,
           size.cy, nullptr);
}

LRESULT TForm1::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        CreateControls();
        LayOut(WindowDpi(handle()));
        FormCreate();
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
        else if (source == nullptr && LOWORD(wParam) == kFindPlaceCommand)
            OpenFindPlace();
        else if (notification == CBN_EDITCHANGE)
            OnListEdited(source);
        else if (notification == CBN_KILLFOCUS)
            // A field scrolled while completing shows its text from the start
            // again once it is left.
            SendMessageW(ListField(source), EM_SETSEL, 0, 0);
        return 0;
    }
    case WM_CTLCOLORSTATIC: {
        // Labels and box captions on the window's face, in their colours.
        const auto dc = reinterpret_cast<HDC>(wParam);
        const ControlDesign* design = DesignOf(*this, reinterpret_cast<HWND>(lParam));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, design != nullptr && design->colour != CLR_DEFAULT
                             ? design->colour
                             : GetSysColor(COLOR_WINDOWTEXT));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_ACTIVATE:
        // A window without a remembered focus gives it to the first field.
        if (LOWORD(wParam) != WA_INACTIVE) {
            HWND focus = GetFocus();
            if (focus == nullptr || GetAncestor(focus, GA_ROOT) != handle())
                SetFocus(Edit1);
            return 0;
        }
        break;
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

void TForm1::CreateControls() {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    for (const auto& design : kDesign) {
        const wchar_t* className = L"STATIC";
        DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
        DWORD exStyle = 0;
        switch (design.kind) {
        case Kind::GroupBox:
            className = L"BUTTON";
            style |= BS_GROUPBOX;
            break;
        case Kind::Label:
            style |= SS_LEFT | SS_NOPREFIX;
            break;
        case Kind::Edit:
            className = L"EDIT";
            style |= WS_TABSTOP | WS_GROUP | ES_AUTOHSCROLL | ES_LEFT;
            exStyle = WS_EX_CLIENTEDGE;
            break;
        case Kind::List:
            className = L"COMBOBOX";
            style |= WS_TABSTOP | WS_GROUP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL;
            break;
        case Kind::Button:
            className = L"BUTTON";
            style |= WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON;
            break;
        }
        HWND control = CreateWindowExW(exStyle, className, design.caption, style, 0, 0, 0, 0,
                                       handle(), nullptr, instance, nullptr);
        if (control == nullptr)
            throw std::runtime_error("A control of the main window could not be created");
        this->*design.control = control;
        if (design.kind == Kind::List) {
            SendMessageW(control, CB_SETMINVISIBLE, kVisibleEntries, 0);
            if (HWND field = ListField(control)) {
                SetWindowSubclass(field, &ListFieldProcedure, 1,
                                  reinterpret_cast<DWORD_PTR>(&erasing_));
                // The narrow year and day lists show their whole number.
                SendMessageW(field, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
            }
        }
    }

    // Tab order is the order of the windows: the stops first, in the
    // designed order, then the labels, and the boxes at the bottom, so that
    // no box is drawn over its contents.
    HWND previous = HWND_TOP;
    auto stack = [&](HWND control) {
        SetWindowPos(control, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        previous = control;
    };
    for (auto stop : kTabOrder)
        stack(this->*stop);
    for (const auto& design : kDesign)
        if (design.kind == Kind::Label)
            stack(this->*design.control);
    for (const auto& design : kDesign)
        if (design.kind == Kind::GroupBox)
            stack(this->*design.control);

    // Hints over the three fields of the Location box only.
    tooltip_ =
        CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                        WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, handle(), nullptr, instance, nullptr);
    if (tooltip_ != nullptr) {
        for (const auto& design : kDesign) {
            if (design.hint == nullptr)
                continue;
            TTTOOLINFOW tool{};
            tool.cbSize = sizeof(tool);
            tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
            tool.hwnd = handle();
            tool.uId = reinterpret_cast<UINT_PTR>(this->*design.control);
            tool.lpszText = const_cast<wchar_t*>(design.hint);
            SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
        }
    }
}

void TForm1::LayOut(int dpi) {
    dpi_ = dpi;
    windowFont_ = MakeTahoma(11, dpi);
    italicFont_ = MakeTahoma(11, dpi, true);
    creditFont_ = MakeTahoma(9, dpi);
    HDC dc = GetDC(handle());
    for (const auto& design : kDesign) {
        HWND control = this->*design.control;
        HFONT font = design.face == Face::Italic   ? italicFont_.get()
                     : design.face == Face::Credit ? creditFont_.get()
                                                   : windowFont_.get();
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        int left = design.left, top = design.top;
        if (design.box != nullptr) {
            const ControlDesign* box = DesignOf(*this, this->*design.box);
            left += box->left;
            top += box->top;
        }
        int width = Scaled(design.width, dpi);
        int height = Scaled(design.height, dpi);
        if (design.kind == Kind::Label && design.face == Face::Window && dc != nullptr) {
            // These labels take their text's width, as designed.
            HGDIOBJ old = SelectObject(dc, font);
            SIZE extent{};
            const int length = GetWindowTextLengthW(control);
            std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
            GetWindowTextW(control, text.data(), length + 1);
            if (GetTextExtentPoint32W(dc, text.c_str(), length, &extent))
                width = extent.cx;
            SelectObject(dc, old);
        }
        if (design.kind == Kind::List) {
            // The height given to a list is its field's and its drop-down's.
            height = Scaled(kListFieldHeight * (kVisibleEntries + 2), dpi);
        }
        SetWindowPos(control, nullptr, Scaled(left, dpi), Scaled(top, dpi), width, height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (dc != nullptr)
        ReleaseDC(handle(), dc);
    if (tooltip_ != nullptr)
        SendMessageW(tooltip_, WM_SETFONT, reinterpret_cast<WPARAM>(windowFont_.get()), FALSE);

    const SIZE size = WindowSizeForClient(
        {Scaled(kDesignedClient.cx, dpi), Scaled(kDesignedClient.cy, dpi)}, kStyle, kExStyle, dpi);
    SetWindowPos(handle(), nullptr, 0, 0, size.cx, size.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(handle(), nullptr, TRUE);
}

void TForm1::FormCreate() {
    for (const ListBinding& list : lists_)
        for (const std::string& entry : *list.entries)
            SendMessageW(this->*list.combo, CB_ADDSTRING, 0,
                         reinterpret_cast<LPARAM>(Widen(entry).c_str()));

    const InputTexts start = StartingInputs(Today(), QueryTimeZone());
    SetWindowTextUtf8(Edit1, start.latitude);
    SetWindowTextUtf8(Edit2, start.longitude);
    SetWindowTextUtf8(Edit3, start.elevation);
    for (const ListBinding& list : lists_)
        SetListText(this->*list.combo, *list.entries, start.*list.text);
}

HWND TForm1::InputControl(SunPathField field) const {
    switch (field) {
    case SunPathField::Latitude:
        return Edit1;
    case SunPathField::LatitudeHemisphere:
        return ComboBox6;
    case SunPathField::Longitude:
        return Edit2;
    case SunPathField::LongitudeHemisphere:
        return ComboBox7;
    case SunPathField::Elevation:
        return Edit3;
    case SunPathField::Day:
        return ComboBox1;
    case SunPathField::Month:
        return ComboBox5;
    case SunPathField::Year:
        return ComboBox2;
    case SunPathField::Zone:
        return ComboBox3;
    case SunPathField::Daylight:
        return ComboBox4;
    }
    return nullptr;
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
    if (control == Edit1 || control == Edit2 || control == Edit3)
        SendMessageW(control, EM_SETSEL, 0, -1);
    else
        SendMessageW(control, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
}

InputTexts TForm1::ReadInputs() const {
    InputTexts inputs;
    inputs.latitude = ControlText(WindowText(Edit1));
    inputs.longitude = ControlText(WindowText(Edit2));
    inputs.elevation = ControlText(WindowText(Edit3));
    for (const ListBinding& list : lists_)
        inputs.*list.text = ControlText(WindowText(this->*list.combo));
    return inputs;
}

const TForm1::ListBinding* TForm1::BindingOf(HWND combo) const {
    for (const ListBinding& list : lists_)
        if (this->*list.combo == combo)
            return &list;
    return nullptr;
}

void TForm1::OnListEdited(HWND combo) {
    const bool erased = erasing_;
    erasing_ = false;
    const ListBinding* list = BindingOf(combo);
    HWND field = ListField(combo);
    if (completing_ || erased || list == nullptr || field == nullptr)
        return;
    // Only typing at the end of the text completes it.
    DWORD start = 0, end = 0;
    SendMessageW(field, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    const int length = GetWindowTextLengthW(field);
    if (start != end || ToInt(end) != length)
        return;
    const std::string typed = WindowText(field);
    const std::optional<int> entry = CompletingEntry(*list->entries, typed);
    if (!entry)
        return;
    const std::string& completed = (*list->entries)[static_cast<std::size_t>(*entry)];
    if (completed == typed)
        return;
    completing_ = true;
    SetWindowTextUtf8(field, completed);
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
    if (const std::optional<places::PlaceFill> choice = dialog.ShowModal())
        ShowInputs(WithPlace(ReadInputs(), *choice));
}

bool TForm1::HandleShortcut(const MSG& message) {
    if (message.message != WM_KEYDOWN || message.wParam != 'F' || GetKeyState(VK_CONTROL) >= 0 ||
        GetKeyState(VK_MENU) < 0 || GetKeyState(VK_SHIFT) < 0 ||
        GetAncestor(message.hwnd, GA_ROOT) != handle() || !IsWindowEnabled(handle()))
        return false;
    // Through the window's own messages, so that an error is reported as
    // any other handler's.
    SendMessageW(handle(), WM_COMMAND, MAKEWPARAM(kFindPlaceCommand, 0), 0);
    return true;
}

void TForm1::ShowInputs(const InputTexts& inputs) {
    SetWindowTextUtf8(Edit1, inputs.latitude);
    SetWindowTextUtf8(Edit2, inputs.longitude);
    SetWindowTextUtf8(Edit3, inputs.elevation);
    for (const ListBinding& list : lists_)
        SetListText(this->*list.combo, *list.entries, inputs.*list.text);
}

// ------------------------------------------------------------------------

} // namespace horolux::win32
