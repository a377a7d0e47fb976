// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on Windows: the place and the day as the user types them,
// and the Preview, Print and Exit buttons. It holds only controls; what the
// lists offer, what they start with, how the texts are read and what the
// actions do is the program layer's (SundialModel, inputs.h).
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "places/place_table.h"
#include "program/inputs/inputs.h"
#include "program/model/sundial_model.h"
#include "program/window/main_window_controls.h"
#include "program/window/main_window_design.h"
#include "win32/gdi_printer.h"
#include "win32/window_support.h"

namespace horolux::win32 {

class TForm1 final : public Window {
public:
    // Shows the preview modally; returns when it is closed.
    using ShowPreview = std::function<void()>;

    // Creates the window, hidden, from the main window's design table, and
    // runs FormCreate while it is created.
    TForm1(SundialModel& model, GdiPrinter& printer, ShowPreview showPreview);

    // The inputs as they stand now, read from the controls.
    InputTexts ReadInputs() const;

    // The print action, with the dialog modal over the window that asked.
    void Button1Click(HWND asking);

    // After the report of an input the computation refused: that input's
    // control takes the focus with its whole text selected, so that typing
    // replaces it. Other errors leave the focus where it is.
    void FocusInputToCorrect(const std::exception_ptr& error) noexcept;
    // The control that holds an input.
    HWND InputControl(SunPathField field) const;
    // The control of a name in the design table; nullptr for none.
    HWND Control(std::string_view name) const;

    // The controls, one for each line of the design table
    // (program/window/main_window_controls.h), by its name.
#define HOROLUX_WIN32_CONTROL_MEMBER(NAME, ...) HWND NAME{};
    HOROLUX_MAIN_WINDOW_CONTROLS(HOROLUX_WIN32_CONTROL_MEMBER)
#undef HOROLUX_WIN32_CONTROL_MEMBER

    // --- Finding a place by name ---------------------------------------
    // "Find a place" over this window; a chosen place is written into the
    // inputs as on Linux (WithPlace). The places table is read on first use,
    // so that start-up does not pay for it.
    void OpenFindPlace();
    // Ctrl+F anywhere in this window opens it; true when the message was
    // that key (the message loop then passes it no further).
    bool HandleShortcut(const MSG& message);
    // Writes inputs into the controls.
    void ShowInputs(const InputTexts& inputs);
    // --------------------------------------------------------------------

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void ErrorReported(const std::exception_ptr& error) noexcept override {
        FocusInputToCorrect(error);
    }

private:
    // A built control and the line of the design table it was built from.
    struct BuiltControl {
        HWND handle;
        const ControlDesign* design;
    };

    void MakeFonts(int dpi);
    // Where a control with this text goes at this resolution, in its font.
    RECT ControlBox(const ControlDesign& design, int dpi, const std::string& text) const;
    void CreateControls();
    void AddHints();
    // Fonts, places and sizes for another resolution.
    void LayOut(int dpi);
    void FormCreate();
    void Button3Click();
    void Button2Click();
    void OnListEdited(HWND combo);
    const ControlDesign* DesignOf(HWND control) const;
    HFONT FontOf(ControlFace face) const;

    SundialModel& model_;
    GdiPrinter& printer_;
    ShowPreview showPreview_;
    int dpi_ = kDesignedDpi;
    UniqueFont windowFont_, italicFont_, creditFont_;
    HWND tooltip_ = nullptr;
    ListEntries lists_;
    std::vector<BuiltControl> controls_;
    // The control that had the focus when the window was last deactivated:
    // it gets it back when the window is active again.
    HWND lastFocus_ = nullptr;
    bool completing_ = false;                      // the completion's own text change is no typing
    bool erasing_ = false;                         // the last key removed text: nothing to complete
    std::optional<places::PlaceTable> placeTable_; // read by the first OpenFindPlace
};

} // namespace horolux::win32
