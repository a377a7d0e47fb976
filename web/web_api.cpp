// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the page asks the program: plain C functions over program/, taking
// and giving UTF-8 texts (JSON where there is more than one thing to say).
// Each returned text lives until the next call. Their names, arguments and
// answers are web/program_calls.txt's, which the declarations they are
// compiled against (program_calls.h), the module's exports and the page's
// wrappers are made from. The page's scripts (page/) are the front end; nothing here
// decides what the desktop windows do not.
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
#include "dial/paper.h"
#include "places/place_table.h"
#include "program/command_line/sheet_format.h"
#include "program/find/find_place_texts.h"
#include "program/find/find_session.h"
#include "program/inputs/inputs.h"
#include "program/inputs/read_request.h"
#include "program/model/sundial_model.h"
#include "program/print/paper_choice.h"
#include "program/window/error_report_text.h"
#include "program/window/main_window_design.h"
#include "program_calls.h"
#include "web/command_json.h"
#include "web/json_writer.h"

// The page measures text in the face it draws with (page/sheet_replay.js),
// in pixels.
// NOLINTBEGIN
EM_JS(int, horolux_page_text_width, (const char* text, int pixels, int bold),
      { return Module.measureTextWidth(UTF8ToString(text), pixels, bold); });
EM_JS(int, horolux_page_text_height, (int pixels, int bold),
      { return Module.measureTextHeight(pixels, bold); });
EM_JS(int, horolux_page_text_ascent, (int pixels, int bold),
      { return Module.measureTextAscent(pixels, bold); });
// NOLINTEND

namespace horolux::web {
namespace {

// The sheet is printed as the command line makes it: its dots at the
// resolution the layout's widths are written for. The browser's tests hold
// the two sizes equal.
constexpr std::int32_t PrintResolution = SheetResolution;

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

void WriteInputs(JsonWriter& json, const InputTexts& texts) {
    json.BeginObject();
    for (const SunPathField field : AllInputs())
        json.Key(ControlOfInput(field).name).Text(TextOfInput(texts, field));
    json.EndObject();
}

// A refusal as the page shows it: the message beside the control it is about
// (none for a message about no input).
// The words are the desktop's report's.
void WriteError(JsonWriter& json, const std::exception_ptr& error) {
    const std::optional<SunPathField> field = InputToCorrect(error);
    json.BeginObject().Key("message").Text(
        ShortenedForDisplay(ErrorReportText(ErrorMessage(error))));
    json.Key("control");
    if (field)
        json.Text(ControlOfInput(*field).name);
    else
        json.Null();
    json.EndObject();
}

class PageTextMeasure final : public TextMeasure {
public:
    std::int32_t Width(const std::string& text, const MeasuredFont& font) override {
        return horolux_page_text_width(text.c_str(), font.pixels, font.bold);
    }
    LineCell Cell(const MeasuredFont& font) override {
        return {horolux_page_text_height(font.pixels, font.bold),
                horolux_page_text_ascent(font.pixels, font.bold)};
    }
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

// The last computed sheet laid out on a width x height area at the
// resolution, as the commands the page replays.
void WriteSheet(JsonWriter& json, std::int32_t width, std::int32_t height,
                std::int32_t resolution) {
    PageTextMeasure measure;
    CommandCanvas canvas(measure, resolution);
    TheProgram().model.DrawDial(canvas, width, height, resolution);
    WriteCommands(json, canvas.Commands());
}

std::string FindStateJson(const FindPlaceSession& session) {
    JsonWriter json;
    json.BeginObject().Key("rows").BeginList();
    for (const FindPlaceSession::RowTexts& row : session.Rows())
        json.Texts(std::span<const std::string>(row));
    json.EndList();
    json.Key("current").NumberOrNull(session.CurrentRow());
    json.Key("status").Text(session.Status());
    json.Key("ok").Bool(session.OkEnabled());
    json.Key("pending").Bool(session.SearchPending());
    json.Key("zoneNote").Text(session.ChosenZoneNote());
    json.Key("chosen");
    const std::optional<InputTexts> chosen = session.ChosenInputs(TheProgram().findStartInputs);
    if (chosen)
        WriteInputs(json, *chosen);
    else
        json.Null();
    return json.EndObject().Take();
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

std::string_view FaceName(ControlFace face) {
    switch (face) {
    case ControlFace::Window:
        return "Window";
    case ControlFace::Italic:
        return "Italic";
    case ControlFace::Credit:
        return "Credit";
    }
    return "Window";
}

void WriteControl(JsonWriter& json, const ControlDesign& control, const ListEntries& lists) {
    json.BeginObject();
    json.Key("name").Text(control.name);
    json.Key("kind").Text(KindName(control.kind));
    json.Key("box").Text(control.box);
    json.Key("caption").Text(control.caption);
    json.Key("hint").Text(control.hint);
    json.Key("labelledBy").Text(control.labelledBy);
    json.Key("face").Text(FaceName(control.face));
    json.Key("colour");
    if (control.colour)
        json.Text("rgb(" + std::to_string(control.colour->red) + "," +
                  std::to_string(control.colour->green) + "," +
                  std::to_string(control.colour->blue) + ")");
    else
        json.Null();
    json.Key("place")
        .BeginList()
        .Number(control.place.left)
        .Number(control.place.top)
        .Number(control.place.width)
        .Number(control.place.height)
        .EndList();
    json.Key("tabStop").NumberOrNull(control.tabStop);
    json.Key("fitsText").Bool(control.fitsText);
    if (control.input) {
        json.Key("input").Number(static_cast<int>(*control.input));
        json.Key("entries").Texts(lists.Of(*control.input));
    }
    json.EndObject();
}

} // namespace
} // namespace horolux::web

using namespace horolux;
using namespace horolux::web;

extern "C" {

// What the page draws and prints with: the sheet's operations by name, the
// papers (their millimetres, and their dots at the resolution the sheet is
// printed at, as the command line makes them).
const char* horolux_page() {
    JsonWriter json;
    json.BeginObject().Key("drawOps").BeginObject();
    for (const DrawOpInfo& info : DrawOps)
        json.Key(info.name).Number(static_cast<int>(info.op));
    json.EndObject();
    json.Key("printResolution").Number(PrintResolution);
    json.Key("paperCaption").Text(PaperCaption);
    json.Key("papers").BeginList();
    for (const Paper& paper : Papers) {
        const DotSize dots = SheetDots(paper, PrintResolution);
        json.BeginObject()
            .Key("name")
            .Text(paper.name)
            .Key("widthMm")
            .Number(paper.widthMm)
            .Key("heightMm")
            .Number(paper.heightMm)
            .Key("width")
            .Number(dots.width)
            .Key("height")
            .Number(dots.height)
            .EndObject();
    }
    return Give(json.EndList().EndObject().Take());
}

// The main window as designed, with the lists of a run that starts in
// currentYear, and the find dialog's words.
const char* horolux_design(int currentYear) {
    Program& program = TheProgram();
    program.lists = std::make_unique<ListEntries>(currentYear);
    const WindowDesign& window = MainWindowDesign();
    JsonWriter json;
    json.BeginObject().Key("title").Text(window.title);
    json.Key("size").BeginList().Number(window.clientWidth).Number(window.clientHeight).EndList();
    json.Key("controls").BeginList();
    for (const ControlDesign& control : MainWindowControls())
        WriteControl(json, control, *program.lists);
    json.EndList();
    json.Key("inputs").BeginList();
    for (const SunPathField field : AllInputs())
        json.Text(ControlOfInput(field).name);
    json.EndList();
    json.Key("find").BeginObject();
    json.Key("title").Text(find_place::Title);
    json.Key("prompt").Text(find_place::Prompt);
    json.Key("placeholder").Text(find_place::Placeholder);
    json.Key("columns").Texts(std::span<const std::string_view>(find_place::Columns));
    json.Key("ok").Text(find_place::OkCaption);
    json.Key("cancel").Text(find_place::CancelCaption);
    json.Key("credit").Text(find_place::CreditMarkup);
    json.Key("fetching").Text(find_place::FetchingPlaces);
    json.Key("notFetched").Text(find_place::PlacesNotFetched);
    json.Key("needNetwork").Text(find_place::PlacesNeedNetwork);
    json.Key("debounce").Number(static_cast<std::int64_t>(find_place::DebounceMilliseconds));
    json.EndObject();
    return Give(json.EndObject().Take());
}

// The inputs at start: today, and the zone the browser's offsets over the
// year give by the desktop's rule.
const char* horolux_starting_inputs(int year, int month, int day, const int* yearOffsets, int count,
                                    int currentOffset) {
    const std::optional<TimeZoneFacts> zone = ZoneFactsFromOffsets(
        std::span<const int>(yearOffsets, static_cast<std::size_t>(count)), currentOffset);
    JsonWriter json;
    WriteInputs(json, StartingInputs(CivilDate{year, month, day}, zone));
    return Give(json.Take());
}

// The decimal separator the numbers are read with, from the browser's
// locale's decimal point.
int horolux_decimal_separator(const char* localeDecimalPoint) {
    return DecimalSeparatorFromLocale(localeDecimalPoint);
}

// What typing into a list completes to: {"entry":n,"text":"..."}, or "null".
const char* horolux_complete(int field, const char* text, int length, int selectionStart,
                             int selectionEnd, int erased) {
    const Program& program = TheProgram();
    if (!program.lists)
        return Give("null");
    const std::optional<Completion> completion =
        CompleteTyping(program.lists->Of(static_cast<SunPathField>(field)),
                       TypedField{text, length, selectionStart, selectionEnd, erased != 0});
    if (!completion)
        return Give("null");
    JsonWriter json;
    json.BeginObject().Key("entry").Number(static_cast<std::int64_t>(completion->entry));
    return Give(json.Key("text").Text(completion->text).EndObject().Take());
}

// The preview, as the user types: the inputs checked and the sheet computed
// and laid out once on the screen's width x height at the resolution, in one
// answer: {"sheet":[commands]}, or {"error":{...}} (WriteError), which
// leaves the last sheet.
const char* horolux_preview(const char* inputLines, int decimalSeparator, int width, int height,
                            int resolution) {
    JsonWriter json;
    json.BeginObject();
    try {
        TheProgram().model.ComputeSunPath(ReadInputLines(inputLines),
                                          static_cast<char>(decimalSeparator));
    } catch (...) {
        json.Key("error");
        WriteError(json, std::current_exception());
        return Give(json.EndObject().Take());
    }
    json.Key("sheet");
    WriteSheet(json, width, height, resolution);
    return Give(json.EndObject().Take());
}

// The last computed sheet's drawing on a width x height area at the
// resolution (the printed page's, a download's), as the commands the page
// replays.
const char* horolux_draw(int width, int height, int resolution) {
    JsonWriter json;
    WriteSheet(json, width, height, resolution);
    return Give(json.Take());
}

// The places table the page fetched, in memory of malloc's: taken over and
// read. "" once read, else what is wrong with it.
const char* horolux_load_places(char* bytes, int size) {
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
const char* horolux_find_open(const char* inputLines, int decimalSeparator, int year, int month,
                              int day) {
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

const char* horolux_find_query(const char* query) {
    Program& program = TheProgram();
    if (!program.find)
        return Give("null");
    program.find->QueryChanged(query);
    return Give(FindStateJson(*program.find));
}

const char* horolux_find_elapsed() {
    Program& program = TheProgram();
    if (!program.find)
        return Give("null");
    program.find->DebounceElapsed();
    return Give(FindStateJson(*program.find));
}

// A row became current; -1 for none.
const char* horolux_find_select(int row) {
    Program& program = TheProgram();
    if (!program.find)
        return Give("null");
    program.find->SelectRow(row < 0 ? std::nullopt
                                    : std::optional<std::size_t>(static_cast<std::size_t>(row)));
    return Give(FindStateJson(*program.find));
}

// Enter or OK: the state after it, whose "chosen" are the inputs to show when
// a place was chosen.
const char* horolux_find_accept() {
    Program& program = TheProgram();
    if (!program.find)
        return Give("null");
    // The sheets from now on name the place while its coordinates stay.
    if (program.find->Accept())
        program.model.SetFoundPlace(program.find->ChosenPlace());
    return Give(FindStateJson(*program.find));
}

// The paper of the browser's region ("US", "DE"): the index of its entry
// in the page's papers (horolux_page), the paper the page prints on until the
// user chooses another.
int horolux_paper_of_region(const char* region) {
    const PaperKind kind = PaperOfRegion(region);
    for (std::size_t i = 0; i < Papers.size(); ++i)
        if (Papers[i].kind == kind)
            return static_cast<int>(i);
    return 0;
}

// The name a download of the last computed sheet is given, without its
// extension: "horolux-quito-2027-03-20".
const char* horolux_sheet_name() {
    return Give(TheProgram().model.SheetName());
}

} // extern "C"
