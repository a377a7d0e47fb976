// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the page asks the program: plain C functions over program/, taking
// and giving UTF-8 texts (JSON where there is more than one thing to say).
// Each returned text lives until the next call. The page's script
// (page/horolux.js) is the front end; nothing here decides what the desktop
// windows do not.
#include <emscripten.h>

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dial/command_canvas.h"
#include "places/place_table.h"
#include "program/find/find_place_texts.h"
#include "program/find/find_session.h"
#include "program/inputs/inputs.h"
#include "program/inputs/read_request.h"
#include "program/model/sundial_model.h"
#include "program/window/error_report_text.h"
#include "program/window/main_window_design.h"
#include "web/command_json.h"
#include "web/json_text.h"

// The page measures text in the face it draws with (page/horolux.js).
// NOLINTBEGIN
EM_JS(int, horolux_page_text_width, (const char* text, int pixels, int bold),
      { return Module.measureTextWidth(UTF8ToString(text), pixels, bold); });
EM_JS(int, horolux_page_text_height, (int pixels, int bold),
      { return Module.measureTextHeight(pixels, bold); });
// NOLINTEND

namespace horolux::web {
namespace {

std::string& Answer() {
    static std::string answer;
    return answer;
}

const char* Give(std::string text) {
    Answer() = std::move(text);
    return Answer().c_str();
}

// The inputs as the page sends them: the texts in the order of AllInputs(),
// one a line (an <input> holds no line break).
InputTexts ReadInputLines(std::string_view lines) {
    InputTexts texts;
    for (const SunPathField field : AllInputs()) {
        const std::size_t end = std::min(lines.find('\n'), lines.size());
        TextOfInput(texts, field) = ControlText(lines.substr(0, end));
        lines.remove_prefix(std::min(end + 1, lines.size()));
    }
    return texts;
}

std::string InputsJson(const InputTexts& texts) {
    std::string json = "{";
    for (const SunPathField field : AllInputs()) {
        if (json.size() > 1)
            json += ',';
        json += Quoted(ControlOfInput(field).name) + ":" + Quoted(TextOfInput(texts, field));
    }
    return json + "}";
}

// A refusal as the page shows it: the message beside the control it is about
// (none for a message about no input).
// The words are the desktop's report's.
std::string ErrorJson(const std::exception_ptr& error) {
    const std::string message = ShortenedForDisplay(ErrorReportText(ErrorMessage(error)));
    const std::optional<SunPathField> field = InputToCorrect(error);
    return "{\"message\":" + Quoted(message) +
           ",\"control\":" + (field ? Quoted(ControlOfInput(*field).name) : "null") + "}";
}

// points x resolution / 72, rounded half away from zero, as the desktop
// canvases size their fonts.
std::int32_t PixelHeight(std::int32_t points, std::int32_t resolution) {
    const long long product = static_cast<long long>(points) * resolution;
    const long long pixels = product >= 0 ? (product + 36) / 72 : -((-product + 36) / 72);
    return static_cast<std::int32_t>(std::clamp<long long>(pixels, 1, 1 << 20));
}

class PageTextMeasure final : public TextMeasure {
public:
    explicit PageTextMeasure(std::int32_t resolution) : resolution_(resolution) {}
    std::int32_t Width(const std::string& text, std::int32_t points, bool bold) override {
        return horolux_page_text_width(text.c_str(), PixelHeight(points, resolution_), bold);
    }
    std::int32_t Height(std::int32_t points, bool bold) override {
        return horolux_page_text_height(PixelHeight(points, resolution_), bold);
    }

private:
    std::int32_t resolution_;
};

struct Program {
    SundialModel model;
    std::unique_ptr<ListEntries> lists;
    std::unique_ptr<places::PlaceTable> places;
    std::unique_ptr<FindPlaceSession> find;
    InputTexts findStartInputs;
};

Program& TheProgram() {
    static Program program;
    return program;
}

std::string FindStateJson(const FindPlaceSession& session) {
    std::string rows = "[";
    for (const FindPlaceSession::RowTexts& row : session.Rows()) {
        if (rows.size() > 1)
            rows += ',';
        rows += QuotedList(std::span<const std::string>(row));
    }
    rows += "]";
    const std::optional<std::size_t> current = session.CurrentRow();
    const std::optional<InputTexts> chosen = session.ChosenInputs(TheProgram().findStartInputs);
    return "{\"rows\":" + rows +
           ",\"current\":" + (current ? std::to_string(*current) : std::string("null")) +
           ",\"status\":" + Quoted(session.Status()) +
           ",\"ok\":" + (session.OkEnabled() ? "true" : "false") +
           ",\"pending\":" + (session.SearchPending() ? "true" : "false") +
           ",\"chosen\":" + (chosen ? InputsJson(*chosen) : std::string("null")) + "}";
}

std::string_view KindName(ControlKind kind) {
    switch (kind) {
    case ControlKind::GroupBox:
        return "GroupBox";
    case ControlKind::Label:
        return "Label";
    case ControlKind::Edit:
        return "Edit";
    case ControlKind::List:
        return "List";
    case ControlKind::Button:
        return "Button";
    }
    return "Label";
}

} // namespace
} // namespace horolux::web

using namespace horolux;
using namespace horolux::web;

extern "C" {

// The main window as designed, with the lists of a run that starts in
// currentYear, and the find dialog's words.
EMSCRIPTEN_KEEPALIVE const char* horolux_design(int currentYear) {
    Program& program = TheProgram();
    program.lists = std::make_unique<ListEntries>(currentYear);
    std::string controls = "[";
    for (const ControlDesign& control : MainWindowControls()) {
        if (controls.size() > 1)
            controls += ',';
        controls +=
            "{\"name\":" + Quoted(control.name) + ",\"kind\":" + Quoted(KindName(control.kind)) +
            ",\"box\":" + Quoted(control.box) + ",\"caption\":" + Quoted(control.caption) +
            ",\"hint\":" + Quoted(control.hint) + ",\"labelledBy\":" + Quoted(control.labelledBy) +
            ",\"face\":" + std::to_string(static_cast<int>(control.face)) + ",\"colour\":" +
            (control.colour ? Quoted("rgb(" + std::to_string(control.colour->red) + "," +
                                     std::to_string(control.colour->green) + "," +
                                     std::to_string(control.colour->blue) + ")")
                            : std::string("null")) +
            ",\"place\":[" + std::to_string(control.place.left) + "," +
            std::to_string(control.place.top) + "," + std::to_string(control.place.width) + "," +
            std::to_string(control.place.height) + "]" + ",\"tabStop\":" +
            (control.tabStop ? std::to_string(*control.tabStop) : std::string("null"));
        if (control.input) {
            controls += ",\"input\":" + std::to_string(static_cast<int>(*control.input));
            controls += ",\"entries\":" + QuotedList(program.lists->Of(*control.input));
        }
        controls += "}";
    }
    controls += "]";
    std::string inputs = "[";
    for (const SunPathField field : AllInputs()) {
        if (inputs.size() > 1)
            inputs += ',';
        inputs += Quoted(ControlOfInput(field).name);
    }
    inputs += "]";
    const WindowDesign& window = MainWindowDesign();
    std::string find =
        "{\"title\":" + Quoted(find_place::Title) + ",\"prompt\":" + Quoted(find_place::Prompt) +
        ",\"placeholder\":" + Quoted(find_place::Placeholder) +
        ",\"columns\":" + QuotedList(std::span<const std::string_view>(find_place::Columns)) +
        ",\"ok\":" + Quoted(find_place::OkCaption) +
        ",\"cancel\":" + Quoted(find_place::CancelCaption) +
        ",\"credit\":" + Quoted(find_place::CreditMarkup) +
        ",\"fetching\":" + Quoted(find_place::FetchingPlaces) +
        ",\"notFetched\":" + Quoted(find_place::PlacesNotFetched) +
        ",\"debounce\":" + std::to_string(find_place::DebounceMilliseconds) + "}";
    return Give("{\"title\":" + Quoted(window.title) + ",\"size\":[" +
                std::to_string(window.clientWidth) + "," + std::to_string(window.clientHeight) +
                "],\"controls\":" + controls + ",\"inputs\":" + inputs + ",\"find\":" + find + "}");
}

// The inputs at start: today, and the zone the browser's offsets over the
// year give by the desktop's rule.
EMSCRIPTEN_KEEPALIVE const char* horolux_starting_inputs(int year, int month, int day,
                                                         const int* yearOffsets, int count,
                                                         int currentOffset) {
    const std::optional<TimeZoneFacts> zone = ZoneFactsFromOffsets(
        std::span<const int>(yearOffsets, static_cast<std::size_t>(count)), currentOffset);
    return Give(InputsJson(StartingInputs(CivilDate{year, month, day}, zone)));
}

// The decimal separator the numbers are read with, from the browser's
// locale's decimal point.
EMSCRIPTEN_KEEPALIVE int horolux_decimal_separator(const char* localeDecimalPoint) {
    return DecimalSeparatorFromLocale(localeDecimalPoint);
}

// What typing into a list completes to: {"entry":n,"text":"..."}, or "null".
EMSCRIPTEN_KEEPALIVE const char* horolux_complete(int field, const char* text, int length,
                                                  int selectionStart, int selectionEnd,
                                                  int erased) {
    const Program& program = TheProgram();
    if (!program.lists)
        return Give("null");
    const std::optional<Completion> completion =
        CompleteTyping(program.lists->Of(static_cast<SunPathField>(field)),
                       TypedField{text, length, selectionStart, selectionEnd, erased != 0});
    if (!completion)
        return Give("null");
    return Give("{\"entry\":" + std::to_string(completion->entry) +
                ",\"text\":" + Quoted(completion->text) + "}");
}

// The preview: computes the sheet from the inputs. "" when it could, else the
// refusal (ErrorJson); a refusal leaves the last sheet.
EMSCRIPTEN_KEEPALIVE const char* horolux_compute(const char* inputLines, int decimalSeparator) {
    try {
        TheProgram().model.ComputeSunPath(ReadInputLines(inputLines),
                                          static_cast<char>(decimalSeparator));
        return Give("");
    } catch (...) {
        return Give(ErrorJson(std::current_exception()));
    }
}

// Print's check before the browser's dialog: as horolux_compute, computing
// nothing.
EMSCRIPTEN_KEEPALIVE const char* horolux_check(const char* inputLines, int decimalSeparator) {
    try {
        ReadSunRequest(ReadInputLines(inputLines), static_cast<char>(decimalSeparator));
        return Give("");
    } catch (...) {
        return Give(ErrorJson(std::current_exception()));
    }
}

// The last computed sheet's drawing on a width x height area at the
// resolution, as the commands the page replays.
EMSCRIPTEN_KEEPALIVE const char* horolux_draw(int width, int height, int resolution) {
    PageTextMeasure measure(resolution);
    CommandCanvas canvas(measure);
    TheProgram().model.DrawDial(canvas, width, height, resolution);
    return Give(CommandsJson(canvas.Commands()));
}

// The places table the page fetched, in memory of malloc's: taken over and
// read. "" once read, else what is wrong with it.
EMSCRIPTEN_KEEPALIVE const char* horolux_load_places(char* bytes, int size) {
    try {
        TheProgram().places = std::make_unique<places::PlaceTable>(
            places::ReadPlaceTable(std::string_view(bytes, static_cast<std::size_t>(size))));
        std::free(bytes);
        return Give("");
    } catch (const std::exception& e) {
        std::free(bytes);
        return Give(e.what());
    }
}

// A find dialog opens over the main window's inputs (the day they make, or
// today's).
EMSCRIPTEN_KEEPALIVE const char* horolux_find_open(const char* inputLines, int decimalSeparator,
                                                   int year, int month, int day) {
    Program& program = TheProgram();
    if (!program.places)
        return Give("null");
    const char separator = static_cast<char>(decimalSeparator);
    program.findStartInputs = ReadInputLines(inputLines);
    const CivilDate dialDay =
        DialDay(program.findStartInputs, CivilDate{year, month, day}, separator);
    program.find = std::make_unique<FindPlaceSession>(program.places->places, program.places->zones,
                                                      dialDay, separator);
    return Give(FindStateJson(*program.find));
}

EMSCRIPTEN_KEEPALIVE const char* horolux_find_query(const char* query) {
    Program& program = TheProgram();
    if (!program.find)
        return Give("null");
    program.find->QueryChanged(query);
    return Give(FindStateJson(*program.find));
}

EMSCRIPTEN_KEEPALIVE const char* horolux_find_elapsed() {
    Program& program = TheProgram();
    if (!program.find)
        return Give("null");
    program.find->DebounceElapsed();
    return Give(FindStateJson(*program.find));
}

// A row became current; -1 for none.
EMSCRIPTEN_KEEPALIVE const char* horolux_find_select(int row) {
    Program& program = TheProgram();
    if (!program.find)
        return Give("null");
    program.find->SelectRow(row < 0 ? std::nullopt
                                    : std::optional<std::size_t>(static_cast<std::size_t>(row)));
    return Give(FindStateJson(*program.find));
}

// Enter or OK: the state after it, whose "chosen" are the inputs to show when
// a place was chosen.
EMSCRIPTEN_KEEPALIVE const char* horolux_find_accept() {
    Program& program = TheProgram();
    if (!program.find)
        return Give("null");
    // The sheets from now on name the place while its coordinates stay.
    if (program.find->Accept())
        program.model.SetFoundPlace(program.find->ChosenPlace());
    return Give(FindStateJson(*program.find));
}

} // extern "C"
