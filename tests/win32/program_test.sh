#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Horolux developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real Horolux.exe under Wine, used as a person would: on a virtual display
# (Xvfb), with a real printer (run inside scripts/with-cups-pdf, whose CUPS-PDF
# queue is the default printer), typed into and clicked at the designed
# positions with xdotool.
#
# Usage: program_test.sh HOROLUX.EXE MESSAGE_BOX_TEXT.EXE [SCREENSHOT_FOLDER]
# Needs WINEPREFIX set up (wineboot done) and a wineserver running. Without a
# window manager, Wine's X window of each window is its client area, so the
# designed client coordinates are the X window's own.
set -euo pipefail

exe="$(realpath "$1")"
message_box_tool="$(realpath "$2")"
shots="${3:-}"
: "${HOROLUX_PDF_OUT:?run this inside scripts/with-cups-pdf}"
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=tests/win32/harness.sh
source "$here/harness.sh"

work="$(mktemp -d /tmp/horolux-program-test.XXXXXX)"
xvfb_pid=""
program_pid=""
openbox_pid=""
cleanup() {
    [[ -n "$program_pid" ]] && kill "$program_pid" 2>/dev/null || true
    [[ -n "$openbox_pid" ]] && kill "$openbox_pid" 2>/dev/null || true
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

start_display "$work" 1280x1024

# --- Driving the windows ------------------------------------------------------

# The id of the visible window whose name matches, waiting up to 20 s.
wait_window() {
    local id
    for _ in $(seq 400); do
        id="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)"
        if [[ -n "$id" ]]; then
            echo "$id"
            return 0
        fi
        sleep 0.05
    done
    echo "no window named $1 appeared" >&2
    return 1
}
# Whether a window matching the name is visible now.
window_visible() { [[ -n "$(xdotool search --onlyvisible --name "$1" 2>/dev/null || true)" ]]; }
wait_gone() {
    for _ in $(seq 200); do
        window_visible "$1" || return 0
        sleep 0.05
    done
    return 1
}
# xdotool warns about Wine's focus window on every key; the warning says nothing.
keys() { xdotool key --delay 30 "$@" 2>/dev/null; }
click() { xdotool mousemove --window "$1" "$2" "$3" click 1 2>/dev/null; }
# Replaces the text of the field at (x, y) with what is typed.
type_at() { # window x y text
    click "$1" "$2" "$3"
    sleep 0.1
    keys End shift+Home
    local text="$4" char
    for ((i = 0; i < ${#text}; i++)); do
        char="${text:i:1}"
        case "$char" in
        +) keys shift+equal ;; # typed as a key: xdotool type loses the shift under Wine
        *) xdotool type --delay 30 "$char" 2>/dev/null ;;
        esac
    done
    sleep 0.1
}
window_size() { xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'; }

# The main window as designed at 96 dpi (client coordinates: a box's
# position plus the control's position in it; the middle of each control).
latitude=(126 136) longitude=(126 163) elevation=(126 190)
day=(70 318) month=(175 318) year=(265 318) zone=(115 350) daylight=(160 382)
preview_button=(41 453) print_button=(165 453) exit_button=(285 453)
# The preview window: Close keeps 5 pixels to the right edge, both buttons
# 8 to the bottom.
preview_print=(565 556) preview_close=(659 556)

start_program() { # extra environment...
    env "$@" wine "$exe" </dev/null >"$work/program.log" 2>&1 &
    program_pid=$!
    main="$(wait_window '^Horolux $')"
}
# Waits for the program to end; its exit code in $exit_code.
wait_program() {
    exit_code=0
    for _ in $(seq 200); do
        kill -0 "$program_pid" 2>/dev/null || break
        sleep 0.05
    done
    # A program that did not end is a failure to report, not a reason for the
    # whole test run to hang.
    if kill -0 "$program_pid" 2>/dev/null; then
        kill -9 "$program_pid" 2>/dev/null || true
    fi
    wait "$program_pid" || exit_code=$?
    program_pid=""
}

# Opens the preview with the main window's button; true once it is shown.
open_preview() {
    click "$main" "${preview_button[@]}"
    preview="$(wait_window '^Sundial Preview$')" || return 1
    sleep 0.3
}
# The preview answers the keyboard: Escape closes it, and Tab to Close then
# Enter closes it every time (ten times in a row).
preview_keys_closes_it() { # situation
    local closed=0 round
    if open_preview; then
        keys Escape
        check "Escape closes the preview ($1)" wait_gone '^Sundial Preview$'
    else
        check "the preview opens ($1)" false
    fi
    for round in $(seq 10); do
        open_preview || break
        keys Tab Return
        wait_gone '^Sundial Preview$' || break
        closed=$((closed + 1))
    done
    check "Tab to Close and Enter closes the preview $closed times of 10 ($1)" test "$closed" -eq 10
    # Left open by a failure: closed so that the next checks start alike.
    if window_visible '^Sundial Preview$'; then
        click "$preview" "${preview_close[@]}"
        wait_gone '^Sundial Preview$' || true
    fi
}

newest_pdf() { ls -t "$HOROLUX_PDF_OUT"/*.pdf 2>/dev/null | head -n 1 || true; }
count_pdfs() { find "$HOROLUX_PDF_OUT" -name '*.pdf' | wc -l; }
# Waits until there are more than $1 PDFs and the newest is complete.
wait_pdf() {
    for _ in $(seq 600); do
        if (($(count_pdfs) > $1)) && pdfinfo "$(newest_pdf)" >/dev/null 2>&1; then
            return 0
        fi
        sleep 0.1
    done
    return 1
}
# "caption: text" of each message box shown now, read by a small Windows tool.
message_box_text() { wine "$message_box_tool" </dev/null 2>/dev/null | tr -d "\r" || true; }
# Where the keyboard goes, as the system has it: the active window's title,
# then "class: text" of its focused control (a link control's markup cut).
focus_now() {
    wine "$message_box_tool" --focus </dev/null 2>/dev/null | tr -d "\r" |
        sed 's/^SysLink:.*/SysLink/; s/ *$//' || true
}
# The focused control after each key pressed, joined by "|".
focus_after_keys() {
    local key stops=()
    for key in "$@"; do
        keys "$key"
        sleep 0.2
        stops+=("$(focus_now | sed -n 2p)")
    done
    (IFS='|' && echo "${stops[*]}")
}
# Whether the window manager has made this X window the active one.
x_active() { [[ "$(xdotool getactivewindow 2>/dev/null || true)" == "$1" ]]; }
# Dark pixels in a window: the preview's sheet has its lines and texts.
dark_pixels() {
    import -window "$1" "$work/window.png" 2>/dev/null
    convert "$work/window.png" -colorspace Gray -threshold 50% -negate -format '%[fx:mean*w*h]' info:
}

# --- A run with everything: typing, preview, print, cancel, exit -------------

# Universal time: the zone list starts at "GMT", whatever the machine's zone.
start_program TZ=UTC
check "the main window shows its client area of 331 x 498" test "$(window_size "$main")" = 331x498
[[ -n "$shots" ]] && import -window "$main" "$shots/windows-main-window-start.png"

# Right after start the latitude is empty: Preview reports it and opens nothing.
click "$main" "${preview_button[@]}"
box="$(wait_window '^Horolux$')" || box=""
check "an empty latitude gives an error box titled Horolux" test -n "$box"
text="$(message_box_text)"
check "the box says: '' is not a valid floating point value. ($text)" \
    grep -qxF "Horolux: '' is not a valid floating point value." <<<"$text"
check "the error opened no preview" bash -c "! xdotool search --onlyvisible --name '^Sundial Preview$' >/dev/null 2>&1"
keys Return
wait_gone '^Horolux$' || true

# Print checks the inputs before its dialog: the same refusal, and no dialog.
click "$main" "${print_button[@]}"
box="$(wait_window '^Horolux$')" || box=""
text="$(message_box_text)"
check "Print with an empty latitude says so first ($text)" \
    grep -qxF "Horolux: '' is not a valid floating point value." <<<"$text"
check "... and opens no print dialog" bash -c "! xdotool search --onlyvisible --name '^Print$' >/dev/null 2>&1"
keys Return
wait_gone '^Horolux$' || true
check "... nor afterwards" bash -c "sleep 1; ! xdotool search --onlyvisible --name '^Print$' >/dev/null 2>&1"

# The Paris example, typed at the designed positions.
type_at "$main" "${latitude[@]}" 48.867
type_at "$main" "${longitude[@]}" 2.333
type_at "$main" "${elevation[@]}" 0
type_at "$main" "${day[@]}" 21
type_at "$main" "${month[@]}" Jun
type_at "$main" "${year[@]}" 2006
type_at "$main" "${zone[@]}" GMT+1
type_at "$main" "${daylight[@]}" Yes
[[ -n "$shots" ]] && import -window "$main" "$shots/windows-main-window.png"

click "$main" "${preview_button[@]}"
preview="$(wait_window '^Sundial Preview$')" || preview=""
check "Preview opens the preview window" test -n "$preview"
if [[ -n "$preview" ]]; then
    sleep 0.5
    check "the preview window's client area is 702 x 577" test "$(window_size "$preview")" = 702x577
    dark="$(dark_pixels "$preview")"
    check "the preview shows the drawing ($dark dark pixels)" test "${dark%.*}" -gt 20000
    [[ -n "$shots" ]] && cp "$work/window.png" "$shots/windows-preview.png"

    # The preview's own Print runs the same print action and leaves the
    # preview open.
    before="$(count_pdfs)"
    click "$preview" "${preview_print[@]}"
    dialog="$(wait_window '^Print$')" || dialog=""
    check "the preview's Print shows the print dialog" test -n "$dialog"
    keys Return
    check "... and prints the page" wait_pdf "$before"
    check "... and the preview stays open" window_visible '^Sundial Preview$'

    click "$preview" "${preview_close[@]}"
    check "Close hides the preview" wait_gone '^Sundial Preview$'
fi

preview_keys_closes_it "without a window manager"

# Print: the system's dialog, accepted with Return, gives one landscape page.
before="$(count_pdfs)"
click "$main" "${print_button[@]}"
dialog="$(wait_window '^Print$')" || dialog=""
check "Print shows the print dialog" test -n "$dialog"
keys Return
if check "the page reaches the printer" wait_pdf "$before"; then
    pdf="$(newest_pdf)"
    info="$(pdfinfo "$pdf")"
    check "one page" grep -qE '^Pages: +1$' <<<"$info"
    check "landscape: a portrait A4 page turned by 90 degrees" grep -qE '^Page rot: +90$' <<<"$info"
    check "the validity line is on the page" grep -qF \
        "Sundial valid at 48.867 degrees North, 2.333 degrees East on 21 Jun 2006" \
        <(pdftotext "$pdf" - | tr -s ' \n' ' ')
    widths="$(python3 "$here/pdf_line_widths.py" "$pdf")"
    # The queue prints at 300 dpi: 4 dots are 0.96 pt.
    check "hour lines are 4 printer dots wide (widths in pt: $widths)" grep -qw '0.96' <<<"$widths"
    [[ -n "$shots" ]] && pdftoppm -png -r 40 -singlefile "$pdf" "$shots/windows-printed-page"
fi

# Cancel prints nothing and says nothing.
before="$(count_pdfs)"
click "$main" "${print_button[@]}"
dialog="$(wait_window '^Print$')" || dialog=""
keys Escape
check "Escape closes the print dialog" wait_gone '^Print$'
sleep 3
check "Cancel prints nothing" test "$(count_pdfs)" -eq "$before"
check "Cancel says nothing" bash -c "! xdotool search --onlyvisible --name '^Horolux$' >/dev/null 2>&1"

click "$main" "${exit_button[@]}"
wait_program
check "Exit ends the program with exit code 0" test "$exit_code" -eq 0

# --- The close command ends the program the same way --------------------------

start_program TZ=UTC
# Without a window manager nothing gives a new window the keyboard focus: a
# click does, as a user's would.
click "$main" "${latitude[@]}"
sleep 0.2
keys alt+F4
wait_program
check "closing the main window ends the program with exit code 0" test "$exit_code" -eq 0

# --- Finding a place: Ctrl+F, the name typed, Enter -----------------------------

start_program TZ=UTC
type_at "$main" "${day[@]}" 21
type_at "$main" "${month[@]}" Jun
type_at "$main" "${year[@]}" 2026
keys ctrl+f
finder="$(wait_window '^Find a place$')" || finder=""
check "Ctrl+F opens Find a place" test -n "$finder"
if [[ -n "$finder" ]]; then
    xdotool type --delay 30 Paris 2>/dev/null
    sleep 0.5
    [[ -n "$shots" ]] && import -window "$finder" "$shots/windows-find-a-place.png"
    keys Return
    check "Enter chooses and closes the dialog" wait_gone '^Find a place$'
    # The main window's controls, in creation order: the fields and lists
    # show what choosing Paris filled in for 21 June 2026.
    controls="$(wine "$message_box_tool" --controls HoroluxTForm1 </dev/null 2>/dev/null | tr -d "\r" || true)"
    check "the latitude is Paris' (48.8534)" grep -qxF 48.8534 <<<"$controls"
    check "the longitude is Paris' (2.3488)" grep -qxF 2.3488 <<<"$controls"
    check "the latitude is North" grep -qxF North <<<"$controls"
    check "the longitude is East" grep -qxF East <<<"$controls"
    check "the zone is GMT+1" grep -qxF GMT+1 <<<"$controls"
    check "daylight saving is in effect in June" grep -qxF Yes <<<"$controls"
fi
# Escape changes nothing.
keys ctrl+f
finder="$(wait_window '^Find a place$')" || finder=""
xdotool type --delay 30 Sydney 2>/dev/null
keys Escape
check "Escape closes Find a place" wait_gone '^Find a place$'
controls="$(wine "$message_box_tool" --controls HoroluxTForm1 </dev/null 2>/dev/null | tr -d "\r" || true)"
check "... and changes nothing" grep -qxF 48.8534 <<<"$controls"
# A zone the list lacks (Caracas kept -4:30 in 2010): the zone and daylight
# saving are emptied, not left with Paris's, and the note beside the zone says
# why.
type_at "$main" "${year[@]}" 2010
keys ctrl+f
finder="$(wait_window '^Find a place$')" || finder=""
xdotool type --delay 30 Caracas 2>/dev/null
sleep 0.5
keys Return
check "Enter chooses Caracas" wait_gone '^Find a place$'
controls="$(wine "$message_box_tool" --controls HoroluxTForm1 </dev/null 2>/dev/null | tr -d "\r" || true)"
check "the latitude is Caracas' (10.4880)" grep -qxF 10.4880 <<<"$controls"
check "the note beside the zone says the list has no GMT-4.5" \
    grep -qxF "The list has no GMT-4.5: choose a time zone and daylight saving." <<<"$controls"
check "the zone is not Paris' any more" test "$(grep -cxF GMT+1 <<<"$controls")" -eq 0
click "$main" "${exit_button[@]}"
wait_program
check "the program ends with exit code 0" test "$exit_code" -eq 0

# --- Under a window manager ---------------------------------------------------

# With a window manager Wine's windows get their frames from it, and the
# activation moves as the manager decides: the preview's keys must not
# depend on it.
openbox --sm-disable >"$work/openbox.log" 2>&1 &
openbox_pid=$!
sleep 1
start_program TZ=UTC
type_at "$main" "${latitude[@]}" 48.867
type_at "$main" "${longitude[@]}" 2.333
preview_keys_closes_it "under a window manager"
before="$(count_pdfs)"
if open_preview; then
    # The focus starts on Print: Enter presses it.
    keys Return
    dialog="$(wait_window '^Print$')" || dialog=""
    check "Enter on the preview's focused Print shows the print dialog (window manager)" \
        test -n "$dialog"
    [[ -n "$dialog" ]] && keys Return
    check "... and prints the page" wait_pdf "$before"
    keys Escape
    wait_gone '^Sundial Preview$' || true
fi
# The preview opens as the active window with the keyboard on Print, so the
# window manager's Alt+F4 reaches it.
if open_preview; then
    check "the window manager makes the preview the active window" wait_for 5 x_active "$preview"
    focus="$(focus_now | tr '\n' '|')"
    check "... as the system does, with the focus on Print ($focus)" \
        test "$focus" = "Sundial Preview|Button: Print|"
    keys alt+F4
    check "Alt+F4 closes the preview (window manager)" wait_gone '^Sundial Preview$'
fi
keys Escape
wait_gone '^Sundial Preview$' || true
# Find a place: Tab goes round the field, the list, OK, Cancel and the
# credit's two links, Shift+Tab the other way, and Enter in the list chooses.
click "$main" "${latitude[@]}"
keys ctrl+f
finder="$(wait_window '^Find a place$')" || finder=""
if [[ -n "$finder" ]]; then
    check "the window manager makes Find a place the active window" wait_for 5 x_active "$finder"
    xdotool type --delay 30 Paris 2>/dev/null
    sleep 0.5
    order="$(focus_after_keys Tab Tab Tab Tab Tab Tab)"
    check "Tab goes round Find a place ($order)" test "$order" = \
        "SysListView32:|Button: OK|Button: Cancel|SysLink|SysLink|Edit: Paris"
    order="$(focus_after_keys shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab)"
    check "Shift+Tab goes round it the other way ($order)" test "$order" = \
        "SysLink|SysLink|Button: Cancel|Button: OK|SysListView32:|Edit: Paris"
    keys Tab Return
    check "Enter in the list chooses and closes the dialog" wait_gone '^Find a place$'
    controls="$(wine "$message_box_tool" --controls HoroluxTForm1 </dev/null 2>/dev/null | tr -d "\r" || true)"
    check "... Paris, the list's current place" grep -qxF 48.8534 <<<"$controls"
else
    check "Ctrl+F opens Find a place (window manager)" false
fi
click "$main" "${exit_button[@]}"
wait_program
check "Exit ends the program under a window manager too" test "$exit_code" -eq 0
kill "$openbox_pid" 2>/dev/null || true
wait "$openbox_pid" 2>/dev/null || true
openbox_pid=""

# --- No default printer -------------------------------------------------------

# A scheduler that cannot be reached lists no printer at all.
start_program TZ=UTC CUPS_SERVER=/nonexistent/cups.sock
click "$main" "${print_button[@]}"
box="$(wait_window '^Horolux$')" || box=""
text="$(message_box_text)"
check "with no default printer, Print says so ($text)" \
    grep -qxF "Horolux: There is no default printer currently selected." <<<"$text"
check "... and shows no print dialog" bash -c "! xdotool search --onlyvisible --name '^Print$' >/dev/null 2>&1"
keys Return
wait_gone '^Horolux$' || true
click "$main" "${exit_button[@]}"
wait_program
check "the program goes on and ends with exit code 0" test "$exit_code" -eq 0

finish "the program"
echo "All checks of the program passed"
