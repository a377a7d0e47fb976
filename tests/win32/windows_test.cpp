// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The two windows as start-up makes them, on a display (Wine needs one for
// any window): places, frame, fonts, hints, tab order, the lists and their
// completion, and the preview's layout and bitmap at several sizes.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/time_zones.h"
#include "program/model/sundial_model.h"
#include "program/window/main_window_design.h"
#include "program/window/preview_layout.h"
#include "tests/support/sundial_model_probe.h"
#include "win32/Horolux_Unit1.h"
#include "win32/Horolux_Unit2.h"
#include "win32/gdi_canvas.h"
#include "win32/gdi_printer.h"

namespace horolux::win32 {
namespace {

// The windows are made once for all the tests: under Wine without a window
// manager, each window takes seconds to go.
class WindowsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // As Horolux.exe's manifest asks: each window at its monitor's resolution.
        using SetAwareness = BOOL(WINAPI*)(HANDLE);
        if (auto set = reinterpret_cast<SetAwareness>(reinterpret_cast<void (*)()>(
                GetProcAddress(GetModuleHandleW(L"user32.dll"), "SetProcessDpiAwarenessContext"))))
            set(reinterpret_cast<HANDLE>(-4)); // DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2
        model = new SundialModel;
        printer = new GdiPrinter([](PRINTDLGW&) { return FALSE; });
        form1 = new TForm1(*model, *printer, [] { ++previews; });
        form2 = new TForm2(*model, form1->handle(), [](HWND) {});
        ShowWindow(form1->handle(), SW_SHOW);
        Pump();
    }
    static void TearDownTestSuite() {
        // Hidden first: Wine without a window manager waits seconds for each
        // visible window that goes.
        if (form1 != nullptr)
            ShowWindow(form1->handle(), SW_HIDE);
        delete form2;
        delete form1;
        delete printer;
        delete model;
    }
    void SetUp() override {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        if (name.ends_with("AtEveryDpi"))
            return;
        const bool scaledTest = name.starts_with("ScaledAt144");
        if (WindowDpi(form1->handle()) != (scaledTest ? 144 : 96))
            GTEST_SKIP() << "for " << (scaledTest ? 144 : 96) << " dpi";
    }
    static void Pump() {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    // A control's rectangle in its window's client coordinates.
    static RECT Placed(HWND control) {
        RECT box{};
        GetWindowRect(control, &box);
        MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&box), 2);
        return box;
    }
    static LOGFONTW FontOf(HWND control) {
        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof(font),
                   &font);
        return font;
    }

    static inline SundialModel* model = nullptr;
    static inline GdiPrinter* printer = nullptr;
    static inline TForm1* form1 = nullptr;
    static inline TForm2* form2 = nullptr;
    static inline int previews = 0;
};

TEST_F(WindowsTest, MainWindowHasItsFixedFrameAndCaption) {
    const WindowDesign& window = MainWindowDesign();
    RECT client{};
    GetClientRect(form1->handle(), &client);
    EXPECT_EQ(client.right, window.clientWidth);
    EXPECT_EQ(client.bottom, window.clientHeight);
    const LONG style = GetWindowLongW(form1->handle(), GWL_STYLE);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_FALSE(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
    EXPECT_EQ(WindowText(form1->handle()), window.title);
}

// Every control of the design table stands at its place with its caption
// and face; a label sized to its text is never narrower than designed, and
// a list's width is its field's.
TEST_F(WindowsTest, ControlsAreBuiltFromTheDesignTable) {
    for (const ControlDesign& design : MainWindowControls()) {
        SCOPED_TRACE(std::string(design.name));
        HWND control = form1->Control(design.name);
        ASSERT_NE(control, nullptr);
        const RECT box = Placed(control);
        const Rect place = PlaceOnWindow(design);
        EXPECT_EQ(box.left, place.left);
        EXPECT_EQ(box.top, place.top);
        if (design.fitsText) {
            EXPECT_GE(box.right - box.left, place.width);
        } else {
            EXPECT_EQ(box.right - box.left, place.width);
        }
        if (design.kind != ControlKind::List) {
            EXPECT_EQ(box.bottom - box.top, place.height);
        }
        if (!design.input) { // an input's control shows the input's text
            EXPECT_EQ(WindowText(control), design.caption);
        }
        const LOGFONTW font = FontOf(control);
        EXPECT_EQ(Narrow(font.lfFaceName), MainWindowDesign().face);
        EXPECT_EQ(font.lfHeight, design.face == ControlFace::Credit
                                     ? -MainWindowDesign().creditFaceHeight
                                     : -MainWindowDesign().windowFaceHeight);
        EXPECT_EQ(font.lfItalic != 0, design.face == ControlFace::Italic);
    }
    EXPECT_EQ(form1->Control("Button4"), form1->Button4);
    EXPECT_EQ(form1->Control("Label14"), form1->Label14);
}

// Tab runs through the table's stops in their order, and round again.
TEST_F(WindowsTest, TabOrderIsTheDesignedOne) {
    const std::vector<const ControlDesign*> order = TabOrder();
    for (std::size_t i = 0; i < order.size(); ++i) {
        HWND next = GetNextDlgTabItem(form1->handle(), form1->Control(order[i]->name), FALSE);
        EXPECT_EQ(next, form1->Control(order[(i + 1) % order.size()]->name)) << "after stop " << i;
    }
}

TEST_F(WindowsTest, OneHintForEachControlTheDesignGivesOne) {
    HWND tooltip = nullptr;
    while ((tooltip = FindWindowExW(nullptr, tooltip, TOOLTIPS_CLASSW, nullptr)) != nullptr)
        if (GetWindow(tooltip, GW_OWNER) == form1->handle())
            break;
    ASSERT_NE(tooltip, nullptr);
    LRESULT hinted = 0;
    for (const ControlDesign& design : MainWindowControls()) {
        if (design.hint.empty())
            continue;
        ++hinted;
        wchar_t text[256] = {};
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof(tool);
        tool.hwnd = form1->handle();
        tool.uId = reinterpret_cast<UINT_PTR>(form1->Control(design.name));
        tool.lpszText = text;
        SendMessageW(tooltip, TTM_GETTEXTW, std::size(text), reinterpret_cast<LPARAM>(&tool));
        EXPECT_EQ(Narrow(text), design.hint);
    }
    EXPECT_EQ(SendMessageW(tooltip, TTM_GETTOOLCOUNT, 0, 0), hinted);
}

// A screen reader names a field by the static text made just before it: each
// field comes right after the label the design names it by, or, where that
// label already names the field beside it (the hemisphere lists), after no
// label at all, never after another one ("meters", "degrees").
TEST_F(WindowsTest, EachFieldComesRightAfterTheLabelThatNamesIt) {
    const auto isLabel = [](HWND control) {
        wchar_t className[16] = {};
        GetClassNameW(control, className, static_cast<int>(std::size(className)));
        return std::wstring(className) == L"Static";
    };
    for (const ControlDesign& design : MainWindowControls()) {
        const ControlDesign* label = LabelOf(design);
        if (!label)
            continue;
        SCOPED_TRACE(std::string(design.name));
        HWND labelControl = form1->Control(label->name);
        ASSERT_NE(labelControl, nullptr);
        EXPECT_EQ(WindowText(labelControl), label->caption);
        HWND before = GetWindow(form1->Control(design.name), GW_HWNDPREV);
        ASSERT_NE(before, nullptr);
        if (before != labelControl) {
            EXPECT_FALSE(isLabel(before)) << "after " << WindowText(before);
        }
    }
    // The label of each row and each list of the Date box, just before it.
    for (const auto& [field, label] : {std::pair{form1->Edit1, form1->Label1},
                                       {form1->Edit2, form1->Label2},
                                       {form1->Edit3, form1->Label3},
                                       {form1->ComboBox1, form1->Label9},
                                       {form1->ComboBox5, form1->Label10},
                                       {form1->ComboBox2, form1->Label11},
                                       {form1->ComboBox3, form1->Label12},
                                       {form1->ComboBox4, form1->Label13},
                                       {form1->ComboBox8, form1->Label16}})
        EXPECT_EQ(GetWindow(field, GW_HWNDPREV), label) << WindowText(label);
}

// The fields and lists take a text of any length, typed or pasted, as on
// Linux: Windows would cut what the user puts in at 32767 characters (Wine at
// 30000).
TEST_F(WindowsTest, FieldsAndListsTakeALongTextWhole) {
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    ASSERT_TRUE(GetComboBoxInfo(form1->ComboBox3, &info));
    const std::wstring pasted(33000, L'7');
    const struct {
        HWND control, field;
        SunPathField input;
    } cases[] = {{form1->Edit1, form1->Edit1, SunPathField::Latitude},
                 {form1->ComboBox3, info.hwndItem, SunPathField::Zone}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.input));
        const std::string kept = WindowText(c.control);
        SetFocus(c.field);
        SendMessageW(c.field, EM_SETSEL, 0, -1);
        // As pasted (Ctrl+V): what the user puts in, within the field's limit.
        // (Each change of so long a text takes Wine seconds: one paste only.)
        SendMessageW(c.field, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(pasted.c_str()));
        const std::string read = TextOfInput(form1->ReadInputs(), c.input);
        EXPECT_EQ(read.size(), pasted.size());
        EXPECT_TRUE(read == Narrow(pasted)) << "not kept whole";
        SetWindowTextUtf8(c.control, kept);
    }
}

// The year list shows a whole year: its field is wider than "2006".
TEST_F(WindowsTest, TheYearListShowsFourDigitsAtEveryDpi) {
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    ASSERT_TRUE(GetComboBoxInfo(form1->ComboBox2, &info));
    HDC dc = GetDC(info.hwndItem);
    HGDIOBJ old =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(form1->ComboBox2, WM_GETFONT, 0, 0)));
    SIZE year{};
    GetTextExtentPoint32W(dc, L"2006", 4, &year);
    SelectObject(dc, old);
    ReleaseDC(info.hwndItem, dc);
    RECT field{};
    GetClientRect(info.hwndItem, &field);
    EXPECT_GT(field.right, year.cx);
}

// Switching away and back gives the focus back to the control last used,
// not to the first field.
TEST_F(WindowsTest, TheFocusReturnsToTheControlLastUsed) {
    SetActiveWindow(form1->handle());
    SetFocus(form1->Button3);
    SendMessageW(form1->handle(), WM_ACTIVATE, WA_INACTIVE, 0);
    SetFocus(nullptr);
    SendMessageW(form1->handle(), WM_ACTIVATE, WA_ACTIVE, 0);
    EXPECT_EQ(GetFocus(), form1->Button3);
}

TEST_F(WindowsTest, ListsHoldTheLayersEntries) {
    const InputLists& lists = TheInputLists();
    EXPECT_EQ(SendMessageW(form1->ComboBox1, CB_GETCOUNT, 0, 0), 31);
    EXPECT_EQ(SendMessageW(form1->ComboBox5, CB_GETCOUNT, 0, 0), 12);
    EXPECT_EQ(SendMessageW(form1->ComboBox3, CB_GETCOUNT, 0, 0),
              static_cast<LRESULT>(lists.zone.size()));
    EXPECT_EQ(WindowText(form1->ComboBox6), "North");
    EXPECT_EQ(WindowText(form1->ComboBox7), "East");
    EXPECT_EQ(WindowText(form1->Edit3), "0");
    EXPECT_EQ(WindowText(form1->Edit1), "");
}

// Typing "ju" into the month list completes it to the entry's spelling, with
// the completed part selected; erasing completes nothing.
TEST_F(WindowsTest, TypingCompletesToTheEntrysSpelling) {
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    ASSERT_TRUE(GetComboBoxInfo(form1->ComboBox5, &info));
    HWND field = info.hwndItem;
    SetFocus(field);
    SetWindowTextW(field, L"");
    for (wchar_t c : std::wstring(L"ju"))
        SendMessageW(field, WM_CHAR, c, 0);
    EXPECT_EQ(WindowText(form1->ComboBox5), "Jun");
    DWORD start = 0, end = 0;
    SendMessageW(field, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 2u);
    EXPECT_EQ(end, 3u);
    SendMessageW(field, WM_CHAR, VK_BACK, 0); // removes the selected "n"
    EXPECT_EQ(WindowText(form1->ComboBox5), "Ju");
    SendMessageW(field, WM_CHAR, L'x', 0);
    EXPECT_EQ(WindowText(form1->ComboBox5), "Jux") << "no entry begins so: kept as typed";
}

TEST_F(WindowsTest, PreviewComputesThenShowsTheWindow) {
    SetWindowTextW(form1->Edit1, L"48.867");
    SetWindowTextW(form1->Edit2, L"2.333");
    SetWindowTextW(form1->ComboBox2, L"2006");
    SetWindowTextW(form1->ComboBox5, L"Jun");
    const int before = previews;
    SendMessageW(form1->Button3, BM_CLICK, 0, 0);
    EXPECT_EQ(previews, before + 1);
    EXPECT_EQ(testing::SundialModelProbe::SheetTexts(*model).latitude, "48.867");
}

// The Sheet list chooses the sheet Preview computes: the year's for "Whole
// year", the day's again for "This day".
TEST_F(WindowsTest, PreviewMakesTheSheetTheSheetListChooses) {
    SetWindowTextW(form1->Edit1, L"48.867");
    SetWindowTextW(form1->Edit2, L"2.333");
    SetWindowTextW(form1->ComboBox2, L"2006");
    SetWindowTextW(form1->ComboBox5, L"Jun");
    EXPECT_EQ(WindowText(form1->ComboBox8), "This day");
    for (const auto& [entry, kind] :
         {std::pair{1, SheetKind::Year}, std::pair{0, SheetKind::Day}}) {
        SendMessageW(form1->ComboBox8, CB_SETCURSEL, static_cast<WPARAM>(entry), 0);
        const int before = previews;
        SendMessageW(form1->Button3, BM_CLICK, 0, 0);
        EXPECT_EQ(previews, before + 1);
        EXPECT_EQ(model->Sheet(), kind) << WindowText(form1->ComboBox8);
    }
}

// After the report of a refused input, its control has the focus and its
// whole text selected, so that typing replaces it; other errors move nothing.
TEST_F(WindowsTest, ARefusedInputTakesTheFocusWithItsTextSelected) {
    const struct {
        SunPathField field;
        HWND TForm1::*control;
        const wchar_t* text;
    } cases[] = {
        {SunPathField::Latitude, &TForm1::Edit1, L"-33.87"},
        {SunPathField::LatitudeHemisphere, &TForm1::ComboBox6, L"Nord"},
        {SunPathField::Longitude, &TForm1::Edit2, L"181"},
        {SunPathField::LongitudeHemisphere, &TForm1::ComboBox7, L"xyz"},
        {SunPathField::Elevation, &TForm1::Edit3, L"1,5"},
        {SunPathField::Day, &TForm1::ComboBox1, L"31"},
        {SunPathField::Month, &TForm1::ComboBox5, L"Fevrier"},
        {SunPathField::Year, &TForm1::ComboBox2, L"2005.5"},
        {SunPathField::Zone, &TForm1::ComboBox3, L"UTC"},
        {SunPathField::Daylight, &TForm1::ComboBox4, L"maybe"},
        {SunPathField::Sheet, &TForm1::ComboBox8, L"Year"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.field));
        HWND control = form1->*c.control;
        SetWindowTextW(control, c.text);
        SetFocus(form1->Button2);
        form1->FocusInputToCorrect(std::make_exception_ptr(InputError(c.field, "refused")));
        Pump();
        HWND focused = GetFocus();
        const bool isEdit =
            control == form1->Edit1 || control == form1->Edit2 || control == form1->Edit3;
        EXPECT_TRUE(focused == control || (!isEdit && GetParent(focused) == control));
        DWORD start = 1, end = 0;
        SendMessageW(control, isEdit ? EM_GETSEL : CB_GETEDITSEL, reinterpret_cast<WPARAM>(&start),
                     reinterpret_cast<LPARAM>(&end));
        EXPECT_EQ(start, 0u);
        EXPECT_EQ(end, static_cast<DWORD>(std::wstring(c.text).size()));
    }
    SetFocus(form1->Button2);
    form1->FocusInputToCorrect(std::make_exception_ptr(FloatError(FloatFault::Overflow)));
    EXPECT_EQ(GetFocus(), form1->Button2);
}

// At 144 dpi (LogPixels in the registry) everything designed at 96 dpi is
// half as large again, halves rounded up: the client area, the places and
// the fonts.
TEST_F(WindowsTest, ScaledAt144DpiByHalfAgain) {
    RECT client{};
    GetClientRect(form1->handle(), &client);
    EXPECT_EQ(client.right, 497); // 331 x 1.5
    EXPECT_EQ(client.bottom, 747);
    const RECT field = Placed(form1->Edit1);
    EXPECT_EQ(field.left, 132);
    EXPECT_EQ(field.top, 189);
    EXPECT_EQ(field.right - field.left, 116);
    EXPECT_EQ(FontOf(form1->Edit1).lfHeight, -17);
    const RECT close = Placed(form2->Button2);
    GetClientRect(form2->handle(), &client);
    EXPECT_EQ(close.right, client.right - 8); // 5 x 1.5
}

struct PreviewSize {
    int clientWidth, clientHeight;
};

// The panel, the image and the buttons keep their distances to the edges at
// every size, and the bitmap is the image's size.
TEST_F(WindowsTest, PreviewKeepsItsMarginsAndItsBitmapIsTheImagesSize) {
    for (const PreviewSize size : {PreviewSize{702, 577}, PreviewSize{1000, 700},
                                   PreviewSize{400, 300}, PreviewSize{60, 40}}) {
        RECT outer{0, 0, size.clientWidth, size.clientHeight};
        AdjustWindowRectEx(&outer, GetWindowLongW(form2->handle(), GWL_STYLE), FALSE, 0);
        SetWindowPos(form2->handle(), nullptr, 0, 0, outer.right - outer.left,
                     outer.bottom - outer.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        RECT client{};
        GetClientRect(form2->handle(), &client);
        SCOPED_TRACE(std::to_string(client.right) + " x " + std::to_string(client.bottom));
        const RECT panel = Placed(form2->Panel1());
        EXPECT_EQ(panel.left, 8);
        EXPECT_EQ(panel.top, 16);
        EXPECT_EQ(panel.right, std::max<LONG>(8, client.right - 5));
        EXPECT_EQ(panel.bottom, std::max<LONG>(16, client.bottom - 48));
        const RECT image = Placed(form2->Image1());
        const SIZE bitmap = form2->image().BitmapSize();
        const bool empty = image.right <= image.left || image.bottom <= image.top;
        EXPECT_EQ(bitmap.cx, empty ? 0 : image.right - image.left);
        EXPECT_EQ(bitmap.cy, empty ? 0 : image.bottom - image.top);
        const RECT close = Placed(form2->Button2);
        EXPECT_EQ(close.right, client.right - 5);
        EXPECT_EQ(close.bottom, client.bottom - 8);
        EXPECT_EQ(Placed(form2->Button1).right, client.right - 99);
    }
}

// The preview goes no smaller than the size at which its scaled-down sheet is
// read (MinimumPreviewClient): asked for 150 x 100 it keeps that size, with
// both buttons whole inside it.
TEST_F(WindowsTest, PreviewHasAMinimumSizeWithItsButtonsWhole) {
    const Size smallest = MinimumPreviewClient();
    for (const PreviewSize size : {PreviewSize{150, 100}, PreviewSize{420, 330}}) {
        RECT outer{0, 0, size.clientWidth, size.clientHeight};
        AdjustWindowRectEx(&outer, GetWindowLongW(form2->handle(), GWL_STYLE), FALSE, 0);
        SetWindowPos(form2->handle(), nullptr, 0, 0, outer.right - outer.left,
                     outer.bottom - outer.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        RECT client{};
        GetClientRect(form2->handle(), &client);
        EXPECT_EQ(client.right, smallest.width);
        EXPECT_EQ(client.bottom, smallest.height);
        for (HWND button : {form2->Button1, form2->Button2}) {
            const RECT placed = Placed(button);
            EXPECT_GE(placed.left, 8);
            EXPECT_LE(placed.right, client.right);
            EXPECT_LE(placed.bottom, client.bottom);
        }
        const SIZE bitmap = form2->image().BitmapSize();
        EXPECT_EQ(bitmap.cx, smallest.width - 29);
        EXPECT_EQ(bitmap.cy, smallest.height - 80);
    }
}

// After a resize the whole window and the whole panel are painted again, not
// only the parts uncovered: the panel's bevel runs along its edges, and where
// only the new strip was painted pieces of the old bevel stayed inside.
TEST_F(WindowsTest, PreviewPaintsItsFrameAndPanelWholeAfterAResize) {
    ShowWindow(form2->handle(), SW_SHOWNOACTIVATE);
    Pump();
    // Wider only, narrower only, taller only: each leaves old edges inside.
    for (const PreviewSize size :
         {PreviewSize{800, 577}, PreviewSize{702, 577}, PreviewSize{702, 640}}) {
        SCOPED_TRACE(size.clientWidth);
        ValidateRect(form2->handle(), nullptr);
        ValidateRect(form2->Panel1(), nullptr);
        RECT outer{0, 0, size.clientWidth, size.clientHeight};
        AdjustWindowRectEx(&outer, GetWindowLongW(form2->handle(), GWL_STYLE), FALSE, 0);
        SetWindowPos(form2->handle(), nullptr, 0, 0, outer.right - outer.left,
                     outer.bottom - outer.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        for (HWND window : {form2->handle(), form2->Panel1()}) {
            RECT client{}, update{};
            GetClientRect(window, &client);
            ASSERT_TRUE(GetUpdateRect(window, &update, FALSE));
            EXPECT_TRUE(EqualRect(&update, &client))
                << update.left << "," << update.top << " " << update.right << "," << update.bottom;
        }
        Pump();
    }
    ShowWindow(form2->handle(), SW_HIDE);
    Pump();
}

} // namespace
} // namespace horolux::win32
