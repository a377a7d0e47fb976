// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as designed, once for every front end: each control's name,
// kind, box, place and size at 96 dpi, caption, face, colour, hint, tab stop,
// the input it holds and the label that names it; which list fills which
// control; and what typing into a list completes. Each front end builds its
// window from this table and its tests check the built window against it, so
// a wording or a position is changed here and nowhere else. The controls
// themselves are listed in main_window_controls.h.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/sun_path.h"
#include "dial/canvas.h"
#include "program/inputs/inputs.h"
#include "program/window/window_geometry.h"

namespace horolux {

enum class ControlKind { GroupBox, Label, Edit, List, Button };

// The three faces of the window: its own, the explanation's italics, and the
// smaller face of the credit line.
enum class ControlFace { Window, Italic, Credit };

struct ControlDesign {
    std::string_view name{};
    ControlKind kind = ControlKind::Label;
    std::string_view box{}; // empty: on the window itself
    // Pixels at 96 dpi; a control inside a box is placed relative to the box.
    Rect place{};
    std::string_view caption{};
    ControlFace face = ControlFace::Window;
    std::optional<Color> colour{}; // none: the system's window text
    std::string_view hint{};       // empty: none
    // Where the control comes in the tab order, from 0; none: no tab stop.
    std::optional<int> tabStop{};
    // The input the control holds; a list control is filled with that
    // input's list (ListEntries).
    std::optional<SunPathField> input{};
    // The label whose caption names this field or list, for screen readers
    // (its accessible name); empty for a control that names itself.
    std::string_view labelledBy{};
    // A label that takes its text's width in the face the system gives,
    // keeping its designed place.
    bool fitsText = false;
};

struct WindowDesign {
    std::string_view title{};
    int clientWidth = 0, clientHeight = 0;
    // The typeface of the program's windows, the preview and the find dialog
    // included.
    std::string_view face{};
    // Character heights of the faces in designed pixels.
    int windowFaceHeight = 0;
    int creditFaceHeight = 0;
    // How many entries a list's drop-down shows at a time.
    int visibleEntries = 0;
};

// The main window, TForm1.
const WindowDesign& MainWindowDesign();

// Its controls, in their order of creation: each box before its contents.
std::span<const ControlDesign> MainWindowControls();

// The control of that name; nullptr when the window has none.
const ControlDesign* FindControl(std::string_view name);

// The label that names a field or list (labelledBy); nullptr for none.
const ControlDesign* LabelOf(const ControlDesign& control);

// The control's place on the window itself: a control in a box is moved by
// the box's place.
Rect PlaceOnWindow(const ControlDesign& control);

// The tab stops in their order.
std::vector<const ControlDesign*> TabOrder();

// --- Inputs and their controls.

// The control that holds an input.
const ControlDesign& ControlOfInput(SunPathField field);

// --- Lists.

// The entries of every list for one run: the fixed lists and the years
// listed from the year the run starts in.
class ListEntries {
public:
    explicit ListEntries(int currentYear);

    // The entries of the list that holds this input; empty for an input kept
    // in an edit field.
    std::span<const std::string> Of(SunPathField field) const;

private:
    std::vector<std::string> years_;
};

// --- Completion while typing into a list.

// The list's edit field just after the user's keystroke, positions in the
// front end's own units of text.
struct TypedField {
    std::string text{};
    int length = 0;         // of text
    int selectionStart = 0; // the caret, when nothing is selected
    int selectionEnd = 0;
    bool erased = false; // the keystroke removed text (Backspace, Delete)
};

struct Completion {
    int entry = 0;
    std::string text{}; // the entry's own spelling, for the whole field
    // The part beyond what was typed stays selected, so typing on replaces
    // it: from the typed length (the field's length before completing) to
    // the end.
};

// What the keystroke completes to: nothing after erasing (or the user could
// never delete the completion), nothing while text is selected or the caret
// is not at the end (only typing at the end completes), else the first entry
// that begins with the text (CompletingEntry).
std::optional<Completion> CompleteTyping(std::span<const std::string> entries,
                                         const TypedField& field);

} // namespace horolux
