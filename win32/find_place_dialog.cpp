// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/find_place_dialog.h"

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "program/find/find_place_texts.h"
#include "win32/gdi_canvas.h"

namespace horolux::win32 {
namespace {

constexpr wchar_t kClassName[] = L"HoroluxFindPlace";
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME;
// As on Linux: 780 x 420 with the margins; the columns leave room for the
// list's scroll bar.
constexpr SIZE kDesignedClient{760, 400};
constexpr int kMargin = 10;
constexpr int kLineHeight = 15;
constexpr int kFieldHeight = 21;
constexpr SIZE kButton{75, 23};
constexpr std::array kColumnWidths = {160, 150, 160, 150, 90};
constexpr UINT_PTR kSearchTimer = 1;

std::wstring W(std::string_view text) {
    return Widen(std::string(text));
}

// The credit without its links' markup, for a system without link controls.
std::wstring PlainCredit() {
    std::wstring text;
    bool inTag = false;
    for (const wchar_t c : W(find_place::CreditMarkup)) {
        if (c == L'<')
            inTag = true;
        else if (c == L'>')
            inTag = false;
        else if (!inTag)
            text += c;
    }
    return text;
}

// Up, Down, Page Up and Page Down in the search field move through the list,
// so that the keyboard never has to leave the field.
LRESULT CALLBACK SearchFieldProcedure(HWND field, UINT message, WPARAM wParam, LPARAM lParam,
                                      UINT_PTR, DWORD_PTR list) noexcept {
    if (message == WM_KEYDOWN &&
        (wParam == VK_UP || wParam == VK_DOWN || wParam == VK_PRIOR || wParam == VK_NEXT)) {
        SendMessageW(reinterpret_cast<HWND>(list), WM_KEYDOWN, wParam, lParam);
        return 0;
    }
    if (message == WM_GETDLGCODE && lParam != 0) {
        // The arrows are the field's, not the dialog's focus moves.
        const auto* key = reinterpret_cast<const MSG*>(lParam);
        if (key->message == WM_KEYDOWN && (key->wParam == VK_UP || key->wParam == VK_DOWN ||
                                           key->wParam == VK_PRIOR || key->wParam == VK_NEXT))
            return DLGC_WANTALLKEYS;
    }
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(field, &SearchFieldProcedure, 1);
    return DefSubclassProc(field, message, wParam, lParam);
}

// The credit's links take Tab between themselves only in the order of the
// dialog: Tab on the last link (Shift+Tab on the first) goes on to the
// dialog's next control. The link control alone takes every Tab while it has
// a link to go to and wraps around under Wine, so the focus never left it.
int LinkCount(HWND credit) {
    LITEM item{};
    item.mask = LIF_ITEMINDEX | LIF_STATE;
    item.stateMask = LIS_FOCUSED;
    int count = 0;
    for (item.iLink = 0; SendMessageW(credit, LM_GETITEM, 0, reinterpret_cast<LPARAM>(&item)) != 0;
         item.iLink = ++count) {
    }
    return count;
}

int FocusedLink(HWND credit) {
    LITEM item{};
    item.mask = LIF_ITEMINDEX | LIF_STATE;
    item.stateMask = LIS_FOCUSED;
    for (item.iLink = 0; SendMessageW(credit, LM_GETITEM, 0, reinterpret_cast<LPARAM>(&item)) != 0;
         ++item.iLink)
        if ((item.state & LIS_FOCUSED) != 0)
            return item.iLink;
    return -1;
}

void FocusLink(HWND credit, int link) {
    LITEM item{};
    item.mask = LIF_ITEMINDEX | LIF_STATE;
    item.iLink = link;
    item.state = LIS_FOCUSED;
    item.stateMask = LIS_FOCUSED;
    SendMessageW(credit, LM_SETITEM, 0, reinterpret_cast<LPARAM>(&item));
}

// The link Tab (or Shift+Tab) goes to from the focused one; -1 when it
// leaves the control.
int LinkAfterTab(HWND credit) {
    const int next = FocusedLink(credit) + (GetKeyState(VK_SHIFT) < 0 ? -1 : 1);
    return next >= 0 && next < LinkCount(credit) ? next : -1;
}

LRESULT CALLBACK CreditProcedure(HWND credit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                 DWORD_PTR) noexcept {
    if (message == WM_GETDLGCODE && lParam != 0) {
        const auto* key = reinterpret_cast<const MSG*>(lParam);
        if (key->message == WM_KEYDOWN && key->wParam == VK_TAB)
            return LinkAfterTab(credit) >= 0 ? DLGC_WANTTAB : 0;
    }
    if (message == WM_KEYDOWN && wParam == VK_TAB) {
        if (const int next = LinkAfterTab(credit); next >= 0)
            FocusLink(credit, next);
        return 0;
    }
    if (message == WM_SETFOCUS) {
        // The control starts on its first link; reached by Shift+Tab, the
        // way back starts on its last (a click then focuses the link
        // clicked, whatever this chose).
        const LRESULT result = DefSubclassProc(credit, message, wParam, lParam);
        if (GetKeyState(VK_SHIFT) < 0 && LinkCount(credit) > 0)
            FocusLink(credit, LinkCount(credit) - 1);
        return result;
    }
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(credit, &CreditProcedure, 1);
    return DefSubclassProc(credit, message, wParam, lParam);
}

} // namespace

FindPlaceDialog::FindPlaceDialog(const places::Gazetteer& gazetteer,
                                 const places::ZoneOffsetSource& zones,
                                 const places::CivilDate& dialDay, char decimalSeparator,
                                 HWND owner)
    : session_(gazetteer, zones, dialDay, decimalSeparator), owner_(owner) {
    // The list and the link control of the credit.
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof(controls);
    controls.dwICC = ICC_LISTVIEW_CLASSES | ICC_LINK_CLASS;
    InitCommonControlsEx(&controls);
    RegisterClassOnce(kClassName, GetSysColorBrush(COLOR_BTNFACE), nullptr);
    const int dpi = WindowDpi(owner);
    const SIZE size = WindowSizeForClient(
        {Scaled(kDesignedClient.cx, dpi), Scaled(kDesignedClient.cy, dpi)}, kStyle, kExStyle, dpi);
    // Centred over the owner, as dialogs open.
    RECT over{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (owner != nullptr)
        GetWindowRect(owner, &over);
    const int x = std::max<int>(0, (over.left + over.right - size.cx) / 2);
    const int y = std::max<int>(0, (over.top + over.bottom - size.cy) / 2);
    Create(kClassName, W(find_place::Title).c_str(), kStyle, kExStyle, x, y, size.cx, size.cy,
           owner);
}

LRESULT FindPlaceDialog::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        CreateControls();
        LayOut(WindowDpi(handle()));
        ShowState();
        return 0;
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        const auto source = reinterpret_cast<HWND>(lParam);
        if (id == IDOK)
            Accept(); // also Enter, by way of the modal loop
        else if (id == IDCANCEL)
            Cancel(); // also Escape
        else if (source == search_ && HIWORD(wParam) == EN_CHANGE)
            QueryChanged();
        return 0;
    }
    case WM_TIMER:
        if (wParam == kSearchTimer) {
            SearchNow();
            return 0;
        }
        break;
    case WM_NOTIFY:
        return OnNotify(*reinterpret_cast<const NMHDR*>(lParam));
    case DM_GETDEFID:
        // OK is the default button, which the system's dialog keys give its
        // look back when the focus leaves another button.
        return MAKELRESULT(IDOK, DC_HASDEFID);
    case WM_CLOSE:
        Cancel();
        return 0;
    case WM_DPICHANGED: {
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(handle(), nullptr, suggested->left, suggested->top,
                     suggested->right - suggested->left, suggested->bottom - suggested->top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        LayOut(HIWORD(wParam));
        return 0;
    }
    default:
        break;
    }
    return DefaultHandling(message, wParam, lParam);
}

LRESULT FindPlaceDialog::OnNotify(const NMHDR& header) {
    if (header.hwndFrom == results_) {
        if (header.code == NM_CUSTOMDRAW) {
            // The current place in the selection's colours also while the
            // typing has the focus: it is the one Enter chooses, and the
            // list's own pale grey for a list without the focus hides it.
            auto& draw =
                const_cast<NMLVCUSTOMDRAW&>(reinterpret_cast<const NMLVCUSTOMDRAW&>(header));
            if (draw.nmcd.dwDrawStage == CDDS_PREPAINT)
                return CDRF_NOTIFYITEMDRAW;
            if (draw.nmcd.dwDrawStage == CDDS_ITEMPREPAINT &&
                ListView_GetItemState(results_, static_cast<int>(draw.nmcd.dwItemSpec),
                                      LVIS_SELECTED) != 0) {
                draw.nmcd.uItemState &= ~static_cast<UINT>(CDIS_SELECTED);
                draw.clrText = GetSysColor(COLOR_HIGHLIGHTTEXT);
                draw.clrTextBk = GetSysColor(COLOR_HIGHLIGHT);
                return CDRF_NEWFONT;
            }
            return CDRF_DODEFAULT;
        }
        if (header.code == NM_DBLCLK && session_.CurrentRow()) {
            Accept();
        } else if (header.code == LVN_ITEMCHANGED || header.code == LVN_ODSTATECHANGED) {
            CurrentRowChanged();
        } else if (header.code == LVN_GETDISPINFOW) {
            // The list holds no texts of its own: it asks for the rows it
            // shows, so a keystroke fills in only what is on the screen.
            auto& item =
                const_cast<NMLVDISPINFOW&>(reinterpret_cast<const NMLVDISPINFOW&>(header)).item;
            if ((item.mask & LVIF_TEXT) != 0 && item.iItem >= 0 &&
                static_cast<std::size_t>(item.iItem) < cells_.size() && item.iSubItem >= 0 &&
                static_cast<std::size_t>(item.iSubItem) < cells_[0].size() && item.cchTextMax > 0)
                lstrcpynW(item.pszText,
                          cells_[static_cast<std::size_t>(item.iItem)]
                                [static_cast<std::size_t>(item.iSubItem)]
                                    .c_str(),
                          item.cchTextMax);
        }
        return 0;
    }
    if (header.hwndFrom == credit_ && (header.code == NM_CLICK || header.code == NM_RETURN)) {
        // shell32 is loaded only when a link is followed: at start-up it
        // would cost more than the whole program.
        using ShellExecuteFunction =
            HINSTANCE(WINAPI*)(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT);
        const auto& link = reinterpret_cast<const NMLINK&>(header);
        if (HMODULE shell = LoadLibraryW(L"shell32.dll")) {
            if (auto open = reinterpret_cast<ShellExecuteFunction>(
                    reinterpret_cast<void (*)()>(GetProcAddress(shell, "ShellExecuteW"))))
                open(handle(), L"open", link.item.szUrl, nullptr, nullptr, SW_SHOWNORMAL);
        }
    }
    return 0;
}

void FindPlaceDialog::CreateControls() {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    const auto make = [&](DWORD exStyle, const wchar_t* className, const std::wstring& text,
                          DWORD style, int id = 0) {
        HWND control = CreateWindowExW(
            exStyle, className, text.c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, handle(),
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
        if (control == nullptr)
            throw std::runtime_error("A control of the Find a place dialog could not be created");
        return control;
    };
    // In tab order, Tab going round: the field, the list, OK, Cancel, then
    // the credit's links. The prompt's mnemonic (Alt+N) leads to the field
    // after it.
    prompt_ = make(0, L"STATIC", W(find_place::Prompt), SS_LEFT);
    search_ = make(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_TABSTOP | WS_GROUP | ES_AUTOHSCROLL);
    // A pasted text is searched whole, as with the main window's fields.
    SendMessageW(search_, EM_SETLIMITTEXT, 0, 0);
    SendMessageW(search_, EM_SETCUEBANNER, TRUE,
                 reinterpret_cast<LPARAM>(W(find_place::Placeholder).c_str()));
    results_ = make(WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"",
                    WS_TABSTOP | WS_GROUP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS |
                        LVS_NOSORTHEADER | LVS_OWNERDATA);
    SetWindowSubclass(search_, &SearchFieldProcedure, 1, reinterpret_cast<DWORD_PTR>(results_));
    ListView_SetExtendedListViewStyle(results_, LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
    for (std::size_t column = 0; column < find_place::Columns.size(); ++column) {
        std::wstring title = W(find_place::Columns[column]);
        LVCOLUMNW entry{};
        entry.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
        entry.pszText = title.data();
        entry.iSubItem = static_cast<int>(column);
        ListView_InsertColumn(results_, static_cast<int>(column), &entry);
    }
    status_ = make(0, L"STATIC", L"", SS_LEFT | SS_NOPREFIX | SS_ENDELLIPSIS);
    ok_ = make(0, L"BUTTON", W(find_place::OkCaption), WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON,
               IDOK);
    cancel_ =
        make(0, L"BUTTON", W(find_place::CancelCaption), WS_TABSTOP | BS_PUSHBUTTON, IDCANCEL);
    // The credit with its links where the system has link controls.
    credit_ = CreateWindowExW(0, WC_LINK, W(find_place::CreditMarkup).c_str(),
                              WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP, 0, 0, 0, 0, handle(),
                              nullptr, instance, nullptr);
    if (credit_ != nullptr)
        SetWindowSubclass(credit_, &CreditProcedure, 1, 0);
    else
        credit_ = make(0, L"STATIC", PlainCredit(), SS_LEFT | SS_NOPREFIX);
}

void FindPlaceDialog::LayOut(int dpi) {
    font_ = MakeWindowFont(11, dpi);
    const auto s = [dpi](int designed) { return Scaled(designed, dpi); };
    const int width = kDesignedClient.cx - 2 * kMargin;
    int top = kMargin;
    const auto place = [&](HWND control, int left, int y, int w, int h) {
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
        SetWindowPos(control, nullptr, s(left), s(y), s(w), s(h), SWP_NOZORDER | SWP_NOACTIVATE);
    };
    place(prompt_, kMargin, top, width, kLineHeight);
    top += kLineHeight + 2;
    place(search_, kMargin, top, width, kFieldHeight);
    top += kFieldHeight + 6;
    const int buttonsTop = kDesignedClient.cy - kMargin - kButton.cy;
    const int creditTop = buttonsTop - 8 - kLineHeight;
    const int statusTop = creditTop - 4 - kLineHeight;
    place(results_, kMargin, top, width, statusTop - 6 - top);
    place(status_, kMargin, statusTop, width, kLineHeight);
    place(credit_, kMargin, creditTop, width, kLineHeight);
    place(cancel_, kDesignedClient.cx - kMargin - kButton.cx, buttonsTop, kButton.cx, kButton.cy);
    place(ok_, kDesignedClient.cx - kMargin - 2 * kButton.cx - 6, buttonsTop, kButton.cx,
          kButton.cy);
    for (std::size_t column = 0; column < kColumnWidths.size(); ++column)
        ListView_SetColumnWidth(results_, static_cast<int>(column), s(kColumnWidths[column]));
    InvalidateRect(handle(), nullptr, TRUE);
}

std::optional<places::PlaceFill> FindPlaceDialog::ShowModal() {
    modal_.Run(handle(), owner_, search_);
    KillTimer(handle(), kSearchTimer);
    return session_.Choice();
}

void FindPlaceDialog::QueryChanged() {
    session_.QueryChanged(WindowText(search_));
    // The search follows the typing after a pause.
    SetTimer(handle(), kSearchTimer, find_place::DebounceMilliseconds, nullptr);
    ShowState();
}

void FindPlaceDialog::SearchNow() {
    KillTimer(handle(), kSearchTimer);
    if (session_.DebounceElapsed())
        ShowRows();
    ShowState();
}

void FindPlaceDialog::CurrentRowChanged() {
    if (listing_)
        return;
    const int row = ListView_GetNextItem(results_, -1, LVNI_SELECTED);
    session_.SelectRow(row >= 0 ? std::optional<std::size_t>(row) : std::nullopt);
    ShowState();
}

void FindPlaceDialog::ShowRows() {
    cells_.clear();
    cells_.reserve(session_.Rows().size());
    for (const FindPlaceSession::RowTexts& row : session_.Rows()) {
        auto& cells = cells_.emplace_back();
        for (std::size_t column = 0; column < row.size(); ++column)
            cells[column] = Widen(row[column]);
    }
    // The rows are the list's only by number; their texts come from cells_.
    // The list tells of each row's change of state, which is not the user's
    // while it is refilled: the session's current row is shown at the end.
    listing_ = true;
    // Only the current row to clear: clearing every row costs a
    // notification each.
    const int current = ListView_GetNextItem(results_, -1, LVNI_SELECTED);
    if (current >= 0)
        ListView_SetItemState(results_, current, 0, LVIS_SELECTED | LVIS_FOCUSED);
    // A new count makes the list lay out its scroll bar anew, which Wine
    // does slowly: the same count keeps it (typing on mostly lists 100).
    const int count = static_cast<int>(cells_.size());
    if (ListView_GetItemCount(results_) != count)
        ListView_SetItemCountEx(results_, count, LVSICF_NOSCROLL);
    if (const std::optional<std::size_t> row = session_.CurrentRow()) {
        const int shown = static_cast<int>(*row);
        ListView_SetItemState(results_, shown, LVIS_SELECTED | LVIS_FOCUSED,
                              LVIS_SELECTED | LVIS_FOCUSED);
        ListView_EnsureVisible(results_, shown, FALSE);
    }
    listing_ = false;
    InvalidateRect(results_, nullptr, TRUE);
}

void FindPlaceDialog::ShowState() {
    EnableWindow(ok_, session_.OkEnabled());
    SetWindowTextUtf8(status_, session_.Status());
}

void FindPlaceDialog::Accept() {
    // Shows what the search the pause held back found, if the dialog stays.
    SearchNow();
    if (session_.Accept())
        modal_.End(handle());
}

void FindPlaceDialog::Cancel() {
    KillTimer(handle(), kSearchTimer);
    session_.Cancel();
    modal_.End(handle());
}

} // namespace horolux::win32
