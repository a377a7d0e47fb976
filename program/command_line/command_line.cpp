// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/command_line/command_line.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "core/list_words.h"
#include "core/number_text.h"
#include "core/sun_path.h"
#include "core/user_text.h"
#include "dial/shadow_tips.h"
#include "places/fill_in.h"
#include "places/place_search.h"
#include "program/find/find_place_texts.h"
#include "program/find/place_choice.h"
#include "program/window/error_report_text.h"

namespace horolux {
namespace {

using Request = CommandLineRequest;

// The options in the order --help lists them.
const CommandLineOption Options[] = {
    {"latitude", "DEGREES",
     "Latitude in decimal degrees; negative for south (-33.87 for Sydney), -90 to 90. With "
     "--longitude.",
     &Request::latitude},
    {"longitude", "DEGREES",
     "Longitude in decimal degrees; negative for west (-74.006 for New York), -180 to 180. "
     "With --latitude.",
     &Request::longitude},
    {"elevation", "METRES", "Height above sea level in metres (default 0).", &Request::elevation},
    {"date", "YYYY-MM-DD", "The dial's day (default today).", &Request::date},
    {"zone", "ZONE",
     "Standard time as an offset from GMT, without summer time: GMT, GMT+1, GMT-5, GMT+5.5 (see "
     "--list-zones; default: the place's own with --place, else this computer's).",
     &Request::zone},
    {"dst", "yes|no",
     "yes when the clocks are on summer time that day (default: the zone's rule on that day).",
     &Request::daylightSaving},
    {"place", "NAME",
     "A town or city looked up by name, its latitude, longitude, zone and summer time filled "
     "in; the biggest place of that name. Give it again for more sheets, with --output-dir.",
     nullptr, &Request::places},
    {"output", "FILE",
     "The file to write; its extension chooses the format: .pdf, .svg (millimetres at true "
     "size) or .png. - writes to standard output in the --format given (default pdf).",
     &Request::output},
    {"output-dir", "FOLDER", "With --place: one file per place in this folder, named after it.",
     &Request::outputDirectory},
    {"format", "pdf|svg|png", "With --output-dir or --output -: the format (default pdf).",
     &Request::format},
    {"paper", "a4|letter", "The paper, landscape (default a4).", &Request::paper},
    {"dpi", "DOTS", "Dots per inch of a .png, 30 to 1200 (default 300).", &Request::dpi},
    {"stick", "MM",
     "The height of the stick you have, in millimetres (5 to 200); the shadow's tips are "
     "marked for it (default: the sheet says how tall a stick to stand).",
     &Request::stick},
    {"quiet", "", "Say nothing unless something fails.", nullptr, nullptr, &Request::quiet},
    {"list-zones", "", "Lists the values --zone takes, and ends.", nullptr, nullptr,
     &Request::listZones},
    {"help", "", "Shows this help, and ends.", nullptr, nullptr, &Request::help},
    {"version", "", "Says the version, and ends.", nullptr, nullptr, &Request::version},
};

// The match is exact, case included: "Date" finds nothing. Both ReadArguments and MeantOption go
// through here, and they turn a nullptr into a message.
const CommandLineOption* OptionNamed(std::string_view name) {
    for (const CommandLineOption& option : Options)
        if (option.name == name)
            return &option;
    return nullptr;
}

// A value the user gave, as a message quotes it: cut when long.
std::string Quoted(std::string_view text) {
    return "'" + QuotedExcerpt(text) + "'";
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal is given no end for b and would read past a
    // shorter one.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return LowerAscii(x) == LowerAscii(y);
           });
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view ending) {
    // Without this test a text shorter than the ending would make the unsigned subtraction wrap
    // round, and substr would throw.
    return text.size() >= ending.size() &&
           EqualIgnoringCase(text.substr(text.size() - ending.size()), ending);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool AllDigits(std::string_view text) {
    // all_of is true for an empty range, so the empty text has to be ruled out on its own.
    return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

int ToInt(std::string_view digits) {
    int value = 0;
    // from_chars stops at the first character that is no digit and leaves value alone when the
    // number does not fit an int, which gives 0. The callers pass at most five digits, and 99999
    // fits.
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

// The entry of a list that a text names, in the entry's own spelling; the
// text as typed when none does, for the window's check to refuse.
std::string EntryNamed(const std::vector<std::string>& entries, const std::string& text) {
    // The list's own spelling is returned because the inputs hold list entries: "gmt+1" typed
    // becomes "GMT+1".
    for (const std::string& entry : entries)
        if (EqualIgnoringCase(entry, text))
            return entry;
    return text;
}

// The option a one-dash word was meant as: "-o" for --output, "-latitude"
// for --latitude, "-?" and "-h" for --help; nullptr when no one option is.
const CommandLineOption* MeantOption(std::string_view word) {
    // The word comes without its dash. These letters are settled before the general search, and
    // "?" begins no option's name, so the search could not find it.
    if (word == "?" || word == "h")
        return OptionNamed("help");
    if (word == "v" || word == "V")
        return OptionNamed("version");
    // A value attached with "=" is cut off before the look-up: "date=2006-06-21" is looked up as
    // "date". Without an "=", find gives npos and substr keeps the whole word.
    if (const CommandLineOption* exact = OptionNamed(word.substr(0, word.find('='))))
        return exact;
    // From here on the word is one letter, so front() below has something to read.
    if (word.size() != 1)
        return nullptr;
    // One letter: the option it begins, or the shortest when it begins
    // others that all extend that one (-o: --output, not --output-dir).
    const CommandLineOption* shortest = nullptr;
    // For "o" this collects output and output-dir, with output the shortest. For "l" it collects
    // latitude, longitude and list-zones, with latitude the shortest.
    std::vector<const CommandLineOption*> starting;
    for (const CommandLineOption& option : Options)
        if (LowerAscii(option.name.front()) == LowerAscii(word.front())) {
            starting.push_back(&option);
            if (!shortest || option.name.size() < shortest->name.size())
                shortest = &option;
        }
    // One name that does not extend the shortest makes the letter ambiguous: longitude does not
    // begin with latitude, so "-l" gets no suggestion. Two names of equal length fail here as
    // well. When no option begins with the letter the loop does not run, and the null shortest is
    // returned without being read.
    for (const CommandLineOption* option : starting)
        if (option->name.substr(0, shortest->name.size()) != shortest->name)
            return nullptr;
    return shortest;
}

// Builds the message alone; the caller throws it. A one-dash word is refused even when its meaning
// is clear, and the meaning serves as the hint.
std::string UnknownOptionMessage(std::string_view argument) {
    std::string message = "Unknown option " + Quoted(argument);
    if (argument.substr(0, 2) == "--")
        return message + "; see Horolux --help";
    // For "-o" the message becomes: Unknown option '-o'. Options start with two dashes: --output.
    message += ". Options start with two dashes";
    if (const CommandLineOption* meant = MeantOption(argument.substr(1)))
        return message + ": --" + std::string(meant->name);
    return message + "; see Horolux --help";
}

// A number as the command line takes it: what TextToFloat reads, with at
// least one digit before any exponent ("." alone is no number here) and no
// blanks (the sign must come first, where the hemisphere is read from).
std::optional<double> NumberOf(std::string_view text) {
    // The part before the exponent: "1e3" leaves "1" and passes on, while "e3" leaves nothing and
    // is refused below.
    const std::string_view mantissa = text.substr(0, text.find_first_of("eE"));
    if (std::none_of(mantissa.begin(), mantissa.end(), IsDigit) ||
        text.find(' ') != std::string_view::npos)
        return std::nullopt;
    try {
        // The decimal sign is fixed to a point here, as it is in PlanSheets and WriteOneSheet, so
        // that the checks and the computation read a number alike.
        return TextToFloat(text, '.');
    } catch (const HoroluxError&) {
        return std::nullopt; // not a number, or beyond the double range
    }
}

// A coordinate goes into the sheet's validity line as typed; a longer one
// would crowd the line off the sheet.
constexpr std::size_t MaxCoordinateCharacters = 12;

// An option that was not given passes. Both limits are included, so --latitude 90 is accepted and
// 90.1 is refused. The unit is put straight after the word "number", so it brings its own leading
// blank.
void CheckNumberOption(std::string_view option, const std::optional<std::string>& text,
                       double least, double most, std::string_view unit) {
    if (!text)
        return;
    const std::optional<double> value = NumberOf(*text);
    if (!value || *value < least || *value > most) {
        // std::to_string of a double would print 90.000000; the cast makes the limits read "from
        // -90 to 90".
        const auto whole = [](double x) { return std::to_string(static_cast<int>(x)); };
        throw CommandLineError("--" + std::string(option) + " must be a number" +
                               std::string(unit) + " from " + whole(least) + " to " + whole(most) +
                               ", not " + Quoted(*text));
    }
}

void CheckCoordinateOption(std::string_view option, const std::optional<std::string>& text,
                           double most) {
    // The range is checked before the length, so a value wrong in both ways is refused for its
    // range. The length counts the sign and the point too: -33.8688 has 8 characters and passes,
    // -33.868812345 has 13 and is refused.
    CheckNumberOption(option, text, -most, most, "");
    if (text && text->size() > MaxCoordinateCharacters)
        throw CommandLineError("--" + std::string(option) +
                               " has more figures than the sheet's validity line has room for: "
                               "give at most " +
                               std::to_string(MaxCoordinateCharacters) + " characters, not " +
                               Quoted(*text));
}

// The zone entry a --zone value names; refused in the command line's words.
std::string ZoneEntryOf(const std::string& text) {
    // EntryNamed hands an unknown text back unchanged, and SelectedEntry then gives a negative
    // index for it; that is how an unlisted zone is told from a listed one.
    std::string entry = EntryNamed(TheInputLists().zone, text);
    if (SelectedEntry(TheInputLists().zone, entry) < 0)
        throw CommandLineError("--zone must be GMT, GMT+1, GMT-5, GMT+5.5 … (see --list-zones), "
                               "not " +
                               Quoted(text));
    return entry;
}

// Translates the option's words, in either case of letters, into the entries of the window's
// daylight saving list.
std::string DaylightEntryOf(const std::string& text) {
    if (EqualIgnoringCase(text, "yes"))
        return std::string(YesEntry);
    if (EqualIgnoringCase(text, "no"))
        return std::string(NoEntry);
    throw CommandLineError("--dst must be yes or no, not " + Quoted(text));
}

// Every value the request gives, checked before any sheet is planned.
void CheckOptionValues(const CommandLineRequest& request) {
    // The order here decides which message the user sees when several values are wrong, since the
    // first one throws.
    CheckCoordinateOption("latitude", request.latitude, 90);
    CheckCoordinateOption("longitude", request.longitude, 180);
    CheckNumberOption("elevation", request.elevation, MinElevation, MaxElevation, " of metres");
    // The entries these two calls return are dropped; they are made for the exception.
    // applyZoneOptions in PlanSheets calls the same functions again for the value, so a wrong
    // --zone is refused before a place is looked up.
    if (request.zone)
        ZoneEntryOf(*request.zone);
    if (request.daylightSaving)
        DaylightEntryOf(*request.daylightSaving);
}

// The summer time a zone given without --dst has on the day: the rule of
// the named zone (the place's, or the computer's) when its standard time
// that day is the given one; none otherwise, and none when no zone is named.
std::string DaylightUnderGivenZone(const std::string& zoneEntry, const std::string& ruleZone,
                                   const CivilDate& day, const CommandLineSources& sources) {
    // The index found in the zone list is used below to read ZoneOffsets, so the two must keep the
    // same order.
    const int index = SelectedEntry(TheInputLists().zone, zoneEntry);
    // The negative index has to be excluded before the cast to size_t, and the missing source
    // before it is dereferenced.
    if (ruleZone.empty() || !sources.zones || index < 0)
        return std::string(NoEntry);
    const places::PlaceZone zone = places::PlaceZoneOn(ruleZone, day, *sources.zones);
    // The offsets are in hours and the comparison is in whole minutes: GMT+5.5 gives 330. Rounding
    // keeps a fraction of an hour that is not exact in binary from missing its match.
    const long givenMinutes = std::lround(ZoneOffsets[static_cast<std::size_t>(index)] * 60);
    // The bias counts minutes with the opposite sign, so GMT-5 has a bias of 300 and is negated to
    // -300. If a place there is given --zone GMT-5, its rule decides the summer time; if it is
    // given GMT+1, the 60 minutes do not match and the answer is no.
    if (!zone.facts || -zone.facts->bias != givenMinutes)
        return std::string(NoEntry);
    return std::string(zone.facts->daylightInEffect ? YesEntry : NoEntry);
}

// An output that was not given is not standard output; callers that need to know the difference
// test request.output themselves.
bool IsStandardOutput(const std::optional<std::string>& output) {
    return output && *output == StandardOutputName;
}

// Two sources can name the format, --format and the extension in --output. This settles which one
// counts and refuses a contradiction between them.
SheetFormat RequestedFormat(const CommandLineRequest& request) {
    std::optional<SheetFormat> named;
    if (request.format) {
        named = SheetFormatNamed(*request.format);
        if (!named)
            throw CommandLineError("--format must be pdf, svg or png, not " +
                                   Quoted(*request.format));
    }
    // With --output-dir or standard output there is no file name to read a format from, so
    // --format decides alone.
    if (!request.output || IsStandardOutput(request.output))
        return named.value_or(SheetFormat::Pdf);
    const std::optional<SheetFormat> byName = SheetFormatOfFile(*request.output);
    if (!byName)
        throw CommandLineError("The name --output gives must end in .pdf, .svg or .png, or be - "
                               "for standard output: " +
                               Quoted(*request.output));
    // Naming the format twice is accepted when both agree: --format png with dial.png passes,
    // --format svg with dial.png is refused.
    if (named && *named != *byName)
        throw CommandLineError("--format says another format than the name of " +
                               Quoted(*request.output));
    return *byName;
}

// An option left out and "a4" take the same path, so the default stands here as well as in
// SheetJob and must be changed in both.
Paper RequestedPaper(const CommandLineRequest& request) {
    if (!request.paper || EqualIgnoringCase(*request.paper, "a4"))
        return Paper::A4;
    if (EqualIgnoringCase(*request.paper, "letter"))
        return Paper::Letter;
    throw CommandLineError("--paper must be a4 or letter, not " + Quoted(*request.paper));
}

// A stick the user already has: whole millimetres that the sheet's tips can
// use.
std::optional<std::int32_t> RequestedStick(const CommandLineRequest& request) {
    if (!request.stick)
        return std::nullopt;
    const std::string& text = *request.stick;
    // A text that is no plain number, such as "12.5" or "-20", becomes 0, which lies below the
    // shortest stick, so the one range test refuses it together with the numbers out of range. The
    // limit of five characters keeps ToInt from overflowing.
    const int millimetres = AllDigits(text) && text.size() <= 5 ? ToInt(text) : 0;
    if (millimetres < ShortestStick || millimetres > TallestStick)
        throw CommandLineError("--stick must be a whole number of millimetres from " +
                               std::to_string(ShortestStick) + " to " +
                               std::to_string(TallestStick) + ", not " + Quoted(text));
    return millimetres;
}

std::int32_t RequestedDpi(const CommandLineRequest& request, SheetFormat format) {
    // The default is returned before the format is looked at; otherwise a PDF without --dpi would
    // be refused below.
    if (!request.dpi)
        return SheetResolution;
    const std::string& text = *request.dpi;
    // As with the stick, 0 stands for an unusable text and falls below MinimumDpi. Leading zeros
    // count towards the length: "00300" is read as 300, "000300" is refused.
    const int dpi = AllDigits(text) && text.size() <= 5 ? ToInt(text) : 0;
    if (dpi < MinimumDpi || dpi > MaximumDpi)
        throw CommandLineError("--dpi must be a whole number of dots per inch from " +
                               std::to_string(MinimumDpi) + " to " + std::to_string(MaximumDpi) +
                               ", not " + Quoted(text));
    // Said rather than ignored: a PDF or SVG has no pixels to count.
    if (format != SheetFormat::Png)
        throw CommandLineError("--dpi is for PNG files: PDF and SVG are drawn in vectors, laid out "
                               "as for a " +
                               std::to_string(SheetResolution) + " dpi printer");
    return dpi;
}

// PlanSheets reads the coordinates and the output options without testing them again, so it relies
// on what these checks establish. Relaxing one of them means adding a test there.
void CheckTheOptionsGoTogether(const CommandLineRequest& request) {
    // One coordinate is enough to clash with --place, while a sheet without --place needs both.
    const bool coordinates = request.latitude || request.longitude;
    if (request.places.empty() && !(request.latitude && request.longitude))
        throw CommandLineError("Give the place: --latitude and --longitude, or --place");
    if (!request.places.empty() && coordinates)
        throw CommandLineError("Give either --place or --latitude and --longitude, not both");
    // This check and the next leave exactly one of --output and --output-dir set.
    if (request.output && request.outputDirectory)
        throw CommandLineError("Give either --output or --output-dir, not both");
    if (!request.output && !request.outputDirectory)
        throw CommandLineError("Give the file to write: --output FILE, or --output-dir FOLDER "
                               "with --place");
    // Since the folder needs a place, a request by coordinates that gets past this point has
    // --output set, and PlanSheets dereferences it on that ground.
    if (request.outputDirectory && request.places.empty())
        throw CommandLineError("--output-dir names its files after places: give --place");
    // Applies to standard output as well: two sheets cannot share one stream.
    if (request.output && request.places.size() > 1)
        throw CommandLineError("Several places need --output-dir FOLDER, one file each");
}

// The zone and daylight saving that a zone's rules give on the dial's day,
// written into the inputs; false when the list has no entry for the zone's
// standard time there.
bool WriteZoneOfDay(InputTexts& inputs, const places::Place& place,
                    const CommandLineSources& sources) {
    const CivilDate day =
        DialDay(inputs, sources.today, '.'); // the command line's numbers take "."
    // Dereferences the offset source, so the caller must have made sure there is one.
    const places::PlaceFill fill = places::FillInPlace(place, day, '.', *sources.zones);
    // The filled copy also carries the place's coordinates. The place passed in may have a zone
    // and nothing else, so just the two zone inputs are taken over and the coordinates the user
    // typed stay.
    const InputTexts filled = WithPlace(inputs, fill);
    inputs.zone = filled.zone;
    inputs.daylightSaving = filled.daylightSaving;
    // The two inputs have been assigned by now in either case; the result tells the caller whether
    // a listed zone stands behind them.
    return fill.zoneIndex.has_value();
}

// Why a place's zone cannot be filled in, and what to do instead.
std::string ZoneNotListed(const places::Place& place, const CivilDate& day,
                          const places::ZoneOffsetSource& zones) {
    // Looked up again to tell two causes apart: the zone's standard time is known but not in the
    // list, or the zone itself is not known. In the first case the message names the offset.
    const places::PlaceZone zone = places::PlaceZoneOn(place.timeZone, day, zones);
    const std::string what = zone.standardOffsetSeconds
                                 ? "The time-zone list has no " +
                                       places::OffsetText(*zone.standardOffsetSeconds) + " for "
                                 : "No time zone is known for ";
    return what + PlaceLine(place) + ": give --zone and --dst";
}

// "out" and "Paris.pdf" give "out/Paris.pdf", and "out/" gives the same without a doubled slash.
// An empty folder adds no slash, which would otherwise point to the root.
std::string JoinPath(const std::string& folder, const std::string& name) {
    if (folder.empty() || folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

} // namespace

std::optional<SheetFormat> SheetFormatOfFile(std::string_view fileName) {
    // No extension is the ending of another, so the order of the formats does not affect the
    // result.
    for (SheetFormat format : {SheetFormat::Pdf, SheetFormat::Svg, SheetFormat::Png}) {
        const std::string_view extension = ExtensionOf(format);
        // A name that is only the extension names no file.
        if (fileName.size() > extension.size() && EndsWithIgnoringCase(fileName, extension) &&
            fileName[fileName.size() - extension.size() - 1] != '/')
            return format;
    }
    return std::nullopt;
}

std::optional<SheetFormat> SheetFormatNamed(std::string_view name) {
    // The dot is dropped from the extension, so --format takes "pdf" and not ".pdf".
    for (SheetFormat format : {SheetFormat::Pdf, SheetFormat::Svg, SheetFormat::Png})
        if (EqualIgnoringCase(name, ExtensionOf(format).substr(1)))
            return format;
    return std::nullopt;
}

// The views point at string literals, so they stay valid however long a caller keeps them.
std::string_view ExtensionOf(SheetFormat format) {
    switch (format) {
    case SheetFormat::Svg:
        return ".svg";
    case SheetFormat::Png:
        return ".png";
    case SheetFormat::Pdf:
        break;
    }
    return ".pdf";
}

SheetSize LandscapeSize(Paper paper) {
    // Letter is 11 by 8.5 inches: 11 × 25.4 = 279.4 and 8.5 × 25.4 = 215.9. The longer side comes
    // first, because the sheet is landscape.
    if (paper == Paper::Letter)
        return {279.4, 215.9};
    return {297.0, 210.0};
}

std::int32_t PixelsAcross(double millimetres, std::int32_t dotsPerInch) {
    // An inch is 25.4 mm. A4's 297 mm at 300 dpi come to 3507.87 and are rounded to 3508; cutting
    // the fraction off would lose a pixel. Letter's 279.4 mm give exactly 3300 dots.
    return static_cast<std::int32_t>(std::lround(millimetres / 25.4 * dotsPerInch));
}

SignedCoordinate ReadSignedCoordinate(std::string_view text, std::string_view positive,
                                      std::string_view negative) {
    // The minus counts when a digit or a point follows it: "-33.87" and "-.5" are signed, while
    // "-" or "-x" keep their dash and get the positive hemisphere. The size is tested first so
    // that text[1] exists.
    const bool minus =
        text.size() > 1 && text.front() == '-' && (IsDigit(text[1]) || text[1] == '.');
    // "-33.87" with North and South becomes "33.87" and South. The hemisphere carries the sign
    // from here on, so the dash must not stay in the magnitude.
    if (minus)
        return {std::string(text.substr(1)), std::string(negative)};
    return {std::string(text), std::string(positive)};
}

void WriteDate(std::string_view text, InputTexts& inputs) {
    const auto firstDash = text.find('-');
    // When there is no first dash, the second is set to npos as well. Searching from npos + 1
    // would wrap round to 0 and start over at the beginning.
    const auto secondDash =
        firstDash == std::string_view::npos ? firstDash : text.find('-', firstDash + 1);
    const std::string_view year = text.substr(0, firstDash);
    const std::string_view month = secondDash == std::string_view::npos
                                       ? std::string_view()
                                       : text.substr(firstDash + 1, secondDash - firstDash - 1);
    // Whatever follows the second dash counts as the day, further dashes included: "2006-06-21-5"
    // gives "21-5", which the length test refuses. With fewer than two dashes month and day stay
    // empty and are refused too.
    const std::string_view day =
        secondDash == std::string_view::npos ? std::string_view() : text.substr(secondDash + 1);
    // The year needs its four digits, but month and day may have one: 2006-6-1 is accepted. The
    // length limits also keep the numbers small enough for ToInt.
    if (year.size() != 4 || !AllDigits(year) || month.empty() || month.size() > 2 ||
        !AllDigits(month) || day.empty() || day.size() > 2 || !AllDigits(day))
        throw CommandLineError("--date must be written YYYY-MM-DD, like 2006-06-21, not " +
                               Quoted(text));
    const int monthNumber = ToInt(month);
    const std::vector<std::string>& months = TheInputLists().month;
    // Excludes month 0 and those past the end of the list before the number is used as an index.
    if (monthNumber < 1 || monthNumber > static_cast<int>(months.size()))
        throw CommandLineError("--date has no month " + std::to_string(monthNumber) + ": " +
                               Quoted(text));
    // The inputs are first touched here, after the last throw, so a refused date leaves them as
    // they were.
    inputs.year = std::string(year);
    inputs.month = months[static_cast<std::size_t>(monthNumber - 1)];
    // Going through a number drops a leading zero: "05" becomes "5".
    inputs.day = std::to_string(ToInt(day));
}

// The caller adds the returned name to taken; this function does not. Names are compared with
// those given earlier in the same run, not with the files already in the folder.
std::string SheetFileName(const places::Place& place, SheetFormat format,
                          const std::vector<std::string>& taken) {
    const auto safe = [](std::string name) {
        // The cast to unsigned matters where char is signed: the bytes of a UTF-8 letter such as é
        // would be negative there, count as below 0x20 and be replaced.
        for (char& c : name)
            if (static_cast<unsigned char>(c) < 0x20 ||
                std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos)
                c = '_';
        // A leading dot would hide the file on Unix-like systems, and an empty name would leave
        // the bare extension; an underscore in front prevents both.
        if (name.empty() || name.front() == '.')
            name.insert(name.begin(), '_');
        return name;
    };
    const std::string extension(ExtensionOf(format));
    const auto isTaken = [&](const std::string& name) {
        return std::find(taken.begin(), taken.end(), name) != taken.end();
    };
    // Three places called Springfield in Illinois get "Springfield.pdf", "Springfield,
    // Illinois.pdf" and "Springfield, Illinois 2.pdf", in the order given.
    std::string stem = safe(place.name);
    if (!isTaken(stem + extension))
        return stem + extension;
    if (!place.region.empty()) {
        stem = safe(place.name + ", " + place.region);
        if (!isTaken(stem + extension))
            return stem + extension;
    }
    // Counts on from the longest stem tried so far. The loop ends because taken is finite and the
    // number makes a new name each time.
    for (int number = 2;; ++number) {
        std::string name = stem;
        name.append(" ").append(std::to_string(number)).append(extension);
        if (!isTaken(name))
            return name;
    }
}

// A word ending in a known extension was most likely meant as the output file, so the message for
// "dial.pdf" points to --output instead of the general help.
std::string UnexpectedArgumentMessage(std::string_view argument) {
    std::string message = "Unexpected argument " + Quoted(argument);
    if (SheetFormatOfFile(argument))
        return message + "; give the file to write with --output";
    return message + "; see Horolux --help";
}

std::string FileNotWrittenMessage(std::string_view path, std::string_view reason) {
    // The name for standard output is a plain "-", which would tell a reader little inside quotes,
    // so the message spells it out.
    if (path == StandardOutputName)
        return "Cannot write to standard output: " + std::string(reason);
    return "Cannot write '" + std::string(path) + "': " + std::string(reason);
}

// The span refers to the static table itself, so it stays valid while the program runs, and
// ReadArguments and HelpText work from the same entries.
std::span<const CommandLineOption> CommandLineOptions() {
    return Options;
}

bool OpensTheWindow(std::span<const std::string> arguments) {
    return arguments.empty();
}

// Walks the arguments once. Each table entry holds a pointer to a member of CommandLineRequest, as
// a flag, a list or a single value, and the loop stores through it; a new option therefore needs a
// table entry and a member, not a new branch. The first mistake throws, and nothing is returned.
CommandLineRequest ReadArguments(std::span<const std::string> arguments) {
    CommandLineRequest request;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Lets through what has two dashes and at least one more character. An empty argument,
        // "-", "--", a one-dash word and a plain word end up inside.
        if (argument.size() <= 2 || argument.compare(0, 2, "--") != 0) {
            // A one-dash word such as "-o" gets the message that suggests an option; the bare "-"
            // and "--" are treated like plain words.
            if (argument.size() > 1 && argument.front() == '-' && argument != "--")
                throw CommandLineError(UnknownOptionMessage(argument));
            throw CommandLineError(UnexpectedArgumentMessage(argument));
        }
        const std::size_t equals = argument.find('=');
        // Without an "=", equals is npos and npos - 2 is still far larger than the argument, so
        // substr takes everything after the dashes.
        const std::string_view name = std::string_view(argument).substr(2, equals - 2);
        const CommandLineOption* option = OptionNamed(name);
        // The message leaves the value out: for "--colour=red" it quotes "--colour".
        if (!option)
            throw CommandLineError(
                UnknownOptionMessage(std::string_view(argument).substr(0, equals)));
        const std::string dashed = "--" + std::string(option->name);
        if (option->flag) {
            if (equals != std::string::npos)
                throw CommandLineError(dashed + " takes no value");
            // Setting a flag again changes nothing, so a repeated --quiet is accepted, unlike a
            // repeated value.
            request.*(option->flag) = true;
            continue;
        }
        std::string value;
        if (equals != std::string::npos) {
            // The first "=" separates, so later ones belong to the value. Nothing after it gives
            // an empty value, which is left for the checks of PlanSheets.
            value = argument.substr(equals + 1);
        } else if (i + 1 < arguments.size() && arguments[i + 1].compare(0, 2, "--") != 0) {
            // The next argument is taken unless it begins with two dashes, which lets "-33.87" and
            // the "-" of standard output through as values. A value that does begin with two
            // dashes has to be joined with "=". Advancing i keeps the value from being read as an
            // argument of its own.
            value = arguments[++i];
        } else {
            std::string message = dashed;
            message.append(" needs a value: ").append(dashed).append(" ").append(option->valueName);
            throw CommandLineError(message);
        }
        // Options with a list collect their values in order, before the test for repetition that
        // applies to the others.
        if (option->values) {
            (request.*(option->values)).push_back(std::move(value));
            continue;
        }
        std::optional<std::string>& slot = request.*(option->value);
        // Neither value wins when an option is repeated, even if both are the same; the message
        // shows the two so that the user can pick.
        if (slot)
            throw CommandLineError(dashed + " is given twice (" + Quoted(*slot) + " and " +
                                   Quoted(value) + "); give it once");
        slot = std::move(value);
    }
    return request;
}

// The option list is generated from the table, so a new entry shows up by itself; the usage lines
// above it are written by hand.
std::string HelpText() {
    std::string text =
        "Usage: Horolux --latitude DEGREES --longitude DEGREES [OPTION...] --output FILE\n"
        "       Horolux --place NAME [--place NAME...] [OPTION...] (--output FILE | --output-dir "
        "FOLDER)\n"
        "       Horolux   (without arguments: the window)\n"
        "Prints a paper sundial for one place on one day into a PDF, SVG or PNG file.\n"
        "Southern latitudes and western longitudes are negative numbers.\n\nOptions:\n";
    constexpr std::size_t helpColumn = 26, lineWidth = 79;
    for (const CommandLineOption& option : Options) {
        std::string line = "  --" + std::string(option.name);
        if (!option.valueName.empty())
            line += " " + std::string(option.valueName);
        // Pads to the help column, or by one blank when the option is too long for it: "
        // --output-dir FOLDER" has 21 characters and is filled up to 26.
        line.resize(std::max(line.size() + 1, helpColumn), ' ');
        // The help's words wrapped under its column.
        std::string_view words = option.help;
        while (!words.empty()) {
            const std::size_t space = words.find(' ');
            // For the last word, find gives npos and substr takes the rest; words is then emptied
            // below, which ends the loop.
            const std::string_view word = words.substr(0, space);
            const std::size_t lineStart = line.rfind('\n') + 1; // npos + 1 is 0
            // Compares the length of the current output line alone, which is why lineStart is
            // subtracted. A word that does not fit starts a new line indented to the help column;
            // the first word follows the padding and needs no further blank.
            if (line.size() - lineStart + word.size() > lineWidth)
                line += "\n" + std::string(helpColumn, ' ');
            else if (line.back() != ' ')
                line += ' ';
            line += word;
            words = space == std::string_view::npos ? std::string_view() : words.substr(space + 1);
        }
        text += line + "\n";
    }
    return text;
}

// Printed from the list that ZoneEntryOf searches, so a line copied from here is accepted by
// --zone.
std::string ZoneListText() {
    std::string text;
    for (const std::string& zone : TheInputLists().zone)
        text += zone + "\n";
    return text;
}

// An empty result means the writing may go ahead: the path is new, or a regular file that will be
// replaced. Anything else is a reason, worded to follow the path in FileNotWrittenMessage.
std::string WhyNotReplaceable(const std::string& path) {
    std::error_code error;
    // symlink_status looks at the link itself; status would follow it and report the target's
    // type, and the symlink case would not be reached. With an error_code it reports a failure as
    // the type none instead of throwing.
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
    switch (status.type()) {
    case std::filesystem::file_type::not_found:
    case std::filesystem::file_type::regular:
        return {};
    case std::filesystem::file_type::directory:
        return "it is a folder";
    case std::filesystem::file_type::symlink:
        return "it is a symbolic link; name the file itself";
    case std::filesystem::file_type::none: // the folder could not be read: the writing says why
        return {};
    default:
        return "it is not a regular file (a device, a pipe or a socket)";
    }
}

namespace {

// A text on one line after the prefix, control characters escaped.
std::string OneLine(std::string_view text) {
    // Shortened before escaping, so that the cut cannot fall inside an escape such as \x1b. The
    // finished line may therefore be longer than the shortened text.
    const std::string shortened = ShortenedForDisplay(text);
    std::string line(MessagePrefix);
    const auto hex = [](unsigned value) {
        constexpr std::string_view digits = "0123456789abcdef";
        return std::string{digits[(value >> 4) & 15], digits[value & 15]};
    };
    for (std::size_t i = 0; i < shortened.size(); ++i) {
        // Taken as unsigned so that the range comparisons below hold for the bytes of non-ASCII
        // characters too.
        const auto byte = static_cast<unsigned char>(shortened[i]);
        // The last byte has 0 for its successor, which lies outside 0x80 to 0x9f, so an unfinished
        // pair at the end is not taken for a control character.
        const auto next =
            i + 1 < shortened.size() ? static_cast<unsigned char>(shortened[i + 1]) : 0u;
        // A line break in a file name or an option's value would otherwise split one message into
        // two lines.
        if (byte == '\n') {
            line += "\\n";
        } else if (byte == '\t') {
            line += "\\t";
        } else if (byte == '\r') {
            line += "\\r";
        } else if (byte < 0x20 || byte == 0x7f) {
            // An escape character, byte 0x1b, is written as \x1b and so cannot start a terminal
            // sequence.
            line += "\\x" + hex(byte);
        } else if (byte == 0xc2 && next >= 0x80 && next <= 0x9f) {
            // U+0080 to U+009F: controls too, which some terminals obey.
            line += "\\u00" + hex(next);
            ++i;
        } else {
            // Other bytes from 0x80 up go through unchanged, which keeps UTF-8 letters in place
            // names readable.
            line += static_cast<char>(byte);
        }
    }
    return line;
}

} // namespace

std::string MessageLine(std::string_view message) {
    // The report text is made first and escaped afterwards, so whatever wording it contributes
    // also ends up on the one line.
    return OneLine(ErrorReportText(message));
}

// A mistake in the options throws and no sheet is planned. A place that cannot be found or filled
// in only marks its own job with a refusal, so the other places still get their sheets.
std::vector<SheetJob> PlanSheets(const CommandLineRequest& request,
                                 const CommandLineSources& sources) {
    // Has to come first: the code below dereferences the coordinates and output options on the
    // strength of it.
    CheckTheOptionsGoTogether(request);
    CheckOptionValues(request);
    // Holds what is the same for every sheet; each job starts as a copy of it.
    SheetJob common;
    common.format = RequestedFormat(request);
    common.paper = RequestedPaper(request);
    // Needs the format settled above, since --dpi is refused for anything but PNG.
    common.dotsPerInch = RequestedDpi(request, common.format);
    common.stickMm = RequestedStick(request);
    if (!request.places.empty() && !sources.gazetteer)
        throw CommandLineError("Finding places by name is not available here");

    InputTexts start = StartingInputs(sources.today, sources.systemZoneNow);
    // The date must be in place before day is worked out below, because the zone rules are asked
    // about that day and not about today.
    if (request.date)
        WriteDate(*request.date, start);
    if (request.elevation)
        start.elevation = *request.elevation;
    const CivilDate day = DialDay(start, sources.today, '.'); // the command line's numbers take "."

    // ruleZone: the zone whose rule gives the summer time of a --zone
    // given without --dst.
    const auto applyZoneOptions = [&](InputTexts& inputs, const std::string& ruleZone) {
        // --zone brings its own guess at the summer time, and --dst is applied after it so that
        // the user's word overrides the guess. With --dst alone the zone already in the inputs
        // stays.
        if (request.zone) {
            inputs.zone = ZoneEntryOf(*request.zone);
            inputs.daylightSaving = DaylightUnderGivenZone(inputs.zone, ruleZone, day, sources);
        }
        if (request.daylightSaving)
            inputs.daylightSaving = DaylightEntryOf(*request.daylightSaving);
    };

    std::vector<SheetJob> jobs;
    if (request.places.empty()) {
        // A single job, from the coordinates. They have passed CheckOptionValues, so the sign is
        // all that remains to be split off.
        SheetJob job = common;
        job.inputs = start;
        const SignedCoordinate latitude =
            ReadSignedCoordinate(*request.latitude, NorthEntry, SouthEntry);
        const SignedCoordinate longitude =
            ReadSignedCoordinate(*request.longitude, EastEntry, WestEntry);
        job.inputs.latitude = latitude.magnitude;
        job.inputs.latitudeHemisphere = latitude.hemisphere;
        job.inputs.longitude = longitude.magnitude;
        job.inputs.longitudeHemisphere = longitude.hemisphere;
        // The computer's own zone on the dial's day. Where the system names
        // none, or the list lacks its standard time, the window's starting
        // zone; its summer time is today's, so another day gets none.
        if (!request.zone) {
            // A place with nothing but a time zone is enough here, because WriteZoneOfDay takes
            // over the zone and daylight saving alone.
            places::Place here;
            here.timeZone = sources.systemZoneName;
            // The tests run from left to right, so WriteZoneOfDay is called only with a named zone
            // and a source it may dereference.
            const bool written = !sources.systemZoneName.empty() && sources.zones &&
                                 WriteZoneOfDay(job.inputs, here, sources);
            if (!written && day != sources.today)
                job.inputs.daylightSaving = std::string(NoEntry);
        }
        // Comes after the computer's zone has been filled in, since it must overwrite that. The
        // computer's zone still serves as the rule for a --zone without --dst.
        applyZoneOptions(job.inputs, sources.systemZoneName);
        // Set for certain: without --place, --output-dir has been refused, and one of the two is
        // required.
        job.path = *request.output;
        jobs.push_back(std::move(job));
        return jobs;
    }

    std::vector<std::string> taken;
    for (const std::string& name : request.places) {
        SheetJob job = common;
        job.inputs = start;
        // One result is asked for, but matchCount still tells how many places share the name; that
        // is how an ambiguous name is noticed below.
        const places::PlaceSearchResult found = places::FindPlaces(*sources.gazetteer, name, 1);
        if (found.places.empty()) {
            // The job is kept in the list with its refusal, so the message appears in the place's
            // turn and counts towards the exit code.
            job.refusal = std::string(find_place::NoPlaceFound) + ": " + Quoted(name);
            job.path = request.output.value_or(std::string());
            jobs.push_back(std::move(job));
            continue;
        }
        const places::Place& place = found.places.front();
        // Kept for RefusalOf, which puts it in front of a message; jobs made from coordinates
        // leave it empty.
        job.placeName = place.name;
        if (found.matchCount > 1)
            job.chosenPlace = PlaceLine(place);
        const places::PlaceFill fill = places::FillInPlace(place, day, '.', *sources.zones);
        // Built from start, not from the previous job, so nothing of one place carries over to the
        // next while the date stays common to them.
        job.inputs = WithPlace(start, fill);
        job.foundPlace = FoundPlaceOf(fill);
        // A missing list entry matters only when the zone has to come from the place; --zone
        // supplies one instead, and the sheet can be made.
        if (!fill.zoneIndex && !request.zone)
            job.refusal = ZoneNotListed(place, day, *sources.zones);
        // Called after WithPlace so that the options win over what the place filled in. The
        // place's own zone is the rule for the summer time here, not the computer's.
        applyZoneOptions(job.inputs, place.timeZone);
        if (request.output) {
            job.path = *request.output;
        } else {
            // The name is recorded straight away, so the next place with the same name gets a
            // different file instead of overwriting this one.
            const std::string file = SheetFileName(place, common.format, taken);
            taken.push_back(file);
            job.path = JoinPath(*request.outputDirectory, file);
        }
        jobs.push_back(std::move(job));
    }
    return jobs;
}

namespace {

// The command line has fewer options than the window has fields: a hemisphere is the sign of its
// coordinate, and day, month and year are parts of --date.
std::string_view OptionOf(SunPathField field) {
    switch (field) {
    case SunPathField::Latitude:
    case SunPathField::LatitudeHemisphere:
        return "--latitude";
    case SunPathField::Longitude:
    case SunPathField::LongitudeHemisphere:
        return "--longitude";
    case SunPathField::Elevation:
        return "--elevation";
    case SunPathField::Zone:
        return "--zone";
    case SunPathField::Daylight:
        return "--dst";
    case SunPathField::Day:
    case SunPathField::Month:
    case SunPathField::Year:
        break;
    }
    return "--date";
}

// What the computation refused, in words that name what to change: the
// option, and the place when the sheet is one of several.
std::string RefusalOf(const SheetJob& job, const std::exception_ptr& error) {
    // The prefix is empty for a sheet made from coordinates, and the messages below then stand on
    // their own.
    const std::string place = job.placeName.empty() ? "" : job.placeName + ": ";
    // Rethrown so that the catch clauses can sort the error by type; the last one takes whatever
    // the first two do not.
    try {
        std::rethrow_exception(error);
    } catch (const InputError& refused) {
        return place + std::string(OptionOf(refused.field())) + ": " + refused.what();
    } catch (const NoSunError&) {
        const std::string when =
            " on " + job.inputs.day + " " + job.inputs.month + " " + job.inputs.year;
        // The sentence starts with a capital when it opens the message and continues in lower case
        // after "Paris: ".
        return place.empty() ? "The sun does not rise there" + when
                             : place + "the sun does not rise there" + when;
    } catch (...) {
        return place + ErrorMessage(std::current_exception());
    }
}

// Writes one sheet; the exit code it earns.
int WriteOneSheet(const SheetJob& job, bool quiet, CommandLineSystem& system) {
    // Said before the refusal is looked at, so the user learns which place was meant even when its
    // sheet fails. --quiet silences this line but not the messages of failure below.
    if (!job.chosenPlace.empty() && !quiet)
        system.Say(OneLine(job.chosenPlace)); // news, not an error: no full stop
    if (job.refusal) {
        system.Say(MessageLine(*job.refusal));
        return ExitRefused;
    }
    // Standard output has no path to examine. For a file this runs before the sun's path is
    // computed, so a folder or link in the way is reported without that work.
    if (job.path != StandardOutputName) {
        const std::string why = WhyNotReplaceable(job.path);
        if (!why.empty()) {
            system.Say(MessageLine(FileNotWrittenMessage(job.path, why)));
            return ExitFileNotWritten;
        }
    }
    // A new model for each sheet, so that no place, stick or result is left from the one before.
    SundialModel model;
    model.SetFoundPlace(job.foundPlace);
    model.SetStick(job.stickMm);
    try {
        // The command line's numbers are written with ".", whatever the language.
        model.ComputeSunPath(job.inputs, '.');
    } catch (...) {
        // Errors in the inputs count as refused, and those from writing, caught further down, as
        // not written. Keeping the two try blocks apart is what separates the exit codes.
        system.Say(MessageLine(RefusalOf(job, std::current_exception())));
        return ExitRefused;
    }
    try {
        system.WriteSheet(job, model);
    } catch (const HoroluxError& error) {
        system.Say(MessageLine(error.what()));
        return ExitFileNotWritten;
    }
    return ExitSuccess;
}

// With an error_code a missing or unreadable path gives false instead of an exception. A link to a
// folder counts as a folder, since is_directory follows links.
bool IsFolder(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

} // namespace

// Reads the arguments, answers the options that merely print, then plans the sheets and writes
// them one by one. Messages go through system.Say and printed texts through system.WriteOut, so
// this function opens no stream itself.
int RunCommandLine(std::span<const std::string> arguments, std::string_view version,
                   CommandLineSystem& system) {
    CommandLineRequest request;
    try {
        request = ReadArguments(arguments);
    } catch (const CommandLineError& error) {
        system.Say(MessageLine(error.what()));
        return ExitRefused;
    }
    // Shared by the three options that print and end. A failed write is reported too, so that a
    // script redirecting the help or the zone list can tell from the exit code.
    const auto print = [&](const std::string& text) {
        if (system.WriteOut(text))
            return ExitSuccess;
        system.Say(MessageLine(FileNotWrittenMessage(StandardOutputName, "the write failed")));
        return ExitFileNotWritten;
    };
    // Answered before planning, which would refuse a request without a place or an output. If
    // several of these are given, help comes before version, and version before the zones.
    if (request.help)
        return print(HelpText());
    if (request.version)
        return print("Horolux " + std::string(version) + "\n");
    if (request.listZones)
        return print(ZoneListText());

    std::vector<SheetJob> jobs;
    try {
        // The sources are asked for only now, so --help, --version and --list-zones work without
        // them.
        jobs = PlanSheets(request, system.Sources());
    } catch (const CommandLineError& error) {
        system.Say(MessageLine(error.what()));
        return ExitRefused;
    }
    // Said once, not once for each place.
    if (request.outputDirectory && !IsFolder(*request.outputDirectory)) {
        // Checked after planning, so mistakes in the options are reported first, and before the
        // first sheet, so none is computed in vain. The folder is not created.
        system.Say(MessageLine("Cannot write into '" + *request.outputDirectory +
                               "': there is no such folder"));
        return ExitFileNotWritten;
    }
    // The loop carries on after a failure; the two flags remember what happened so that one bad
    // place does not cost the others their sheets.
    bool refused = false, notWritten = false;
    for (const SheetJob& job : jobs) {
        const int code = WriteOneSheet(job, request.quiet, system);
        refused = refused || code == ExitRefused;
        notWritten = notWritten || code == ExitFileNotWritten;
    }
    // A refusal outranks a failed write: sheets ending in 0, 1 and 2 give 2, and 0 is returned
    // when neither occurred.
    return refused ? ExitRefused : notWritten ? ExitFileNotWritten : ExitSuccess;
}

} // namespace horolux
