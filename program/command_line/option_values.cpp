// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/command_line/option_values.h"

#include <algorithm>
#include <vector>

#include "core/list_words.h"
#include "core/number_text.h"
#include "core/sun_request.h"
#include "dial/shadow_tips.h"
#include "program/command_line/argument_text.h"

namespace horolux {
namespace {

// The entry of a list that a text names, in the entry's own spelling; the
// text as typed when none does, for the window's check to refuse.
std::string EntryNamed(const std::vector<std::string>& entries, const std::string& text) {
    // The first entry that matches wins, in list order.
    for (const std::string& entry : entries)
        if (EqualIgnoringCase(entry, text))
            return entry;
    return text;
}

// A number as the command line takes it: what TextToFloat reads, with at
// least one digit before any exponent ("." alone is no number here) and no
// blanks (the sign must come first, where the hemisphere is read from).
std::optional<double> NumberOf(std::string_view text) {
    // Without an exponent find_first_of gives npos and substr keeps the whole text. "e3" leaves an
    // empty mantissa, for which none_of is true, so it is refused.
    const std::string_view mantissa = text.substr(0, text.find_first_of("eE"));
    if (std::none_of(mantissa.begin(), mantissa.end(), IsDigit) ||
        text.find(' ') != std::string_view::npos)
        return std::nullopt;
    try {
        return TextToFloat(text, '.');
    } catch (const HoroluxError&) {
        return std::nullopt; // not a number, or beyond the double range
    }
}

// A coordinate goes into the sheet's validity line as typed; a longer one
// would crowd the line off the sheet.
constexpr std::size_t MaxCoordinateCharacters = 12;

// Both limits are allowed values, and an option not given passes. The unit follows the word
// "number" directly, so it brings its own leading blank, as " of metres" does.
void CheckNumberOption(std::string_view option, const std::optional<std::string>& text,
                       double least, double most, std::string_view unit) {
    if (!text)
        return;
    const std::optional<double> value = NumberOf(*text);
    if (!value || *value < least || *value > most) {
        // The limits are shown as whole numbers: std::to_string of the double 90 would print
        // "90.000000". A limit with a fraction would lose it in the message.
        const auto whole = [](double x) { return std::to_string(static_cast<int>(x)); };
        throw CommandLineError("--" + std::string(option) + " must be a number" +
                               std::string(unit) + " from " + whole(least) + " to " + whole(most) +
                               ", not " + Quoted(*text));
    }
}

void CheckCoordinateOption(std::string_view option, const std::optional<std::string>& text,
                           double most) {
    // The range comes first, so a text both too long and out of range is refused for its range.
    // The length counts the sign and the point: "-12.34567890" has exactly 12 characters and
    // passes.
    CheckNumberOption(option, text, -most, most, "");
    if (text && text->size() > MaxCoordinateCharacters)
        throw CommandLineError("--" + std::string(option) +
                               " has more figures than the sheet's validity line has room for: "
                               "give at most " +
                               std::to_string(MaxCoordinateCharacters) + " characters, not " +
                               Quoted(*text));
}

// False when --output is not given; RequestedFormat tests that case separately.
bool IsStandardOutput(const std::optional<std::string>& output) {
    return output && *output == StandardOutputName;
}

} // namespace

std::string ZoneEntryOf(const std::string& text) {
    // EntryNamed hands an unknown text back unchanged, and SelectedEntry then finds no entry for
    // it and gives a negative index. That is how a name outside the list is told from a listed
    // one.
    std::string entry = EntryNamed(TheInputLists().zone, text);
    if (SelectedEntry(TheInputLists().zone, entry) < 0)
        throw CommandLineError("--zone must be GMT, GMT+1, GMT-5, GMT+5.5 … (see --list-zones), "
                               "not " +
                               Quoted(text));
    return entry;
}

std::string DaylightEntryOf(const std::string& text) {
    if (EqualIgnoringCase(text, "yes"))
        return std::string(YesEntry);
    if (EqualIgnoringCase(text, "no"))
        return std::string(NoEntry);
    throw CommandLineError("--dst must be yes or no, not " + Quoted(text));
}

// The two entry functions are called for their exceptions alone and their results dropped;
// PlanSheets calls them again when it fills in the inputs. The stick, paper, format, sheet and dpi
// are checked by their own Requested functions.
void CheckOptionValues(const CommandLineRequest& request) {
    CheckCoordinateOption("latitude", request.latitude, 90);
    CheckCoordinateOption("longitude", request.longitude, 180);
    CheckNumberOption("elevation", request.elevation, MinElevation, MaxElevation, " of metres");
    if (request.zone)
        ZoneEntryOf(*request.zone);
    if (request.daylightSaving)
        DaylightEntryOf(*request.daylightSaving);
}

SheetFormat RequestedFormat(const CommandLineRequest& request) {
    std::optional<SheetFormat> named;
    // A bad --format is refused first, even when the file's name would settle the format.
    if (request.format) {
        named = SheetFormatNamed(*request.format);
        if (!named)
            throw CommandLineError("--format must be pdf, svg or png, not " +
                                   Quoted(*request.format));
    }
    // With --output-dir or standard output there is no file name to go by, so --format alone
    // decides.
    if (!request.output || IsStandardOutput(request.output))
        return named.value_or(SheetFormat::Pdf);
    const std::optional<SheetFormat> byName = SheetFormatOfFile(*request.output);
    if (!byName)
        throw CommandLineError("The name --output gives must end in .pdf, .svg or .png, or be - "
                               "for standard output: " +
                               Quoted(*request.output));
    // The two may both be given if they agree: "a.pdf" with --format pdf passes, with --format svg
    // it is refused.
    if (named && *named != *byName)
        throw CommandLineError("--format says another format than the name of " +
                               Quoted(*request.output));
    return *byName;
}

SheetKind RequestedSheet(const CommandLineRequest& request) {
    if (!request.sheet)
        return SheetKind::Day;
    // The words come from the SheetKinds table, which PlanSheets also uses for the inputs' sheet
    // entry; the message below names them by hand.
    for (const SheetKindWords& words : SheetKinds)
        if (EqualIgnoringCase(*request.sheet, words.option))
            return words.kind;
    throw CommandLineError("--sheet must be day or year, not " + Quoted(*request.sheet));
}

PaperKind RequestedPaper(const CommandLineRequest& request) {
    if (!request.paper)
        return PaperKind::A4;
    if (const std::optional<PaperKind> paper = PaperNamed(*request.paper))
        return *paper;
    throw CommandLineError("--paper must be a4 or letter, not " + Quoted(*request.paper));
}

std::optional<std::int32_t> RequestedStick(const CommandLineRequest& request) {
    if (!request.stick)
        return std::nullopt;
    const std::string& text = *request.stick;
    // The length limit keeps ToInt to at most 99999. It counts leading zeros: "00150" is read,
    // "000150" is not. A text that fails either test becomes 0 and is left to the range check.
    const int millimetres = AllDigits(text) && text.size() <= 5 ? ToInt(text) : 0;
    if (millimetres < ShortestStick || millimetres > TallestStick)
        throw CommandLineError("--stick must be a whole number of millimetres from " +
                               std::to_string(ShortestStick) + " to " +
                               std::to_string(TallestStick) + ", not " + Quoted(text));
    return millimetres;
}

std::int32_t RequestedDpi(const CommandLineRequest& request, SheetFormat format) {
    // Returned before the format is looked at, so a PDF or SVG without --dpi is laid out at
    // SheetResolution.
    if (!request.dpi)
        return SheetResolution;
    const std::string& text = *request.dpi;
    // Read as in RequestedStick; the 0 for an unreadable text lies below MinimumDpi, so it is
    // refused with the same message as a number out of range.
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

// PlanSheets calls this first and relies on it: afterwards it reads latitude, longitude, output
// and outputDirectory without testing them. Loosening a rule here needs a test there.
void CheckTheOptionsGoTogether(const CommandLineRequest& request) {
    const bool coordinates = request.latitude || request.longitude;
    // One coordinate alone is not a place, so --latitude without --longitude ends here.
    if (request.places.empty() && !(request.latitude && request.longitude))
        throw CommandLineError("Give the place: --latitude and --longitude, or --place");
    // A single coordinate beside --place is enough to be refused.
    if (!request.places.empty() && coordinates)
        throw CommandLineError("Give either --place or --latitude and --longitude, not both");
    if (request.output && request.outputDirectory)
        throw CommandLineError("Give either --output or --output-dir, not both");
    // Past this check exactly one of output and outputDirectory is set.
    if (!request.output && !request.outputDirectory)
        throw CommandLineError("Give the file to write: --output FILE, or --output-dir FOLDER "
                               "with --place");
    if (request.outputDirectory && request.places.empty())
        throw CommandLineError("--output-dir names its files after places: give --place");
    if (request.output && request.places.size() > 1)
        throw CommandLineError("Several places need --output-dir FOLDER, one file each");
}

SignedCoordinate ReadSignedCoordinate(std::string_view text, std::string_view positive,
                                      std::string_view negative) {
    // The size test comes first because "-" alone has no text[1]. "-33.9" and "-.5" count as
    // signed; "--5" does not and keeps its text.
    const bool minus =
        text.size() > 1 && text.front() == '-' && (IsDigit(text[1]) || text[1] == '.');
    // With South as the negative entry, "-33.9" becomes "33.9" and South. The sign must go, since
    // the hemisphere now carries it.
    if (minus)
        return {std::string(text.substr(1)), std::string(negative)};
    return {std::string(text), std::string(positive)};
}

void WriteDate(std::string_view text, InputTexts& inputs) {
    // In "2006-06-21" the dashes are at 4 and 7: the year is the first four characters, the month
    // two characters from 5, the day everything from 8. A missing dash leaves month and day empty,
    // which the check below refuses.
    const auto firstDash = text.find('-');
    const auto secondDash =
        firstDash == std::string_view::npos ? firstDash : text.find('-', firstDash + 1);
    const std::string_view year = text.substr(0, firstDash);
    const std::string_view month = secondDash == std::string_view::npos
                                       ? std::string_view()
                                       : text.substr(firstDash + 1, secondDash - firstDash - 1);
    // The day takes all that follows the second dash, so "2006-06-21-3" gives "21-3", which is too
    // long and is refused.
    const std::string_view day =
        secondDash == std::string_view::npos ? std::string_view() : text.substr(secondDash + 1);
    // The month and day may have one digit, so "2006-6-1" passes; the year needs all four.
    if (year.size() != 4 || !AllDigits(year) || month.empty() || month.size() > 2 ||
        !AllDigits(month) || day.empty() || day.size() > 2 || !AllDigits(day))
        throw CommandLineError("--date must be written YYYY-MM-DD, like 2006-06-21, not " +
                               Quoted(text));
    const int monthNumber = ToInt(month);
    const std::vector<std::string>& months = TheInputLists().month;
    // Checked before the list is indexed: month 0 would otherwise become index -1.
    if (monthNumber < 1 || monthNumber > static_cast<int>(months.size()))
        throw CommandLineError("--date has no month " + std::to_string(monthNumber) + ": " +
                               Quoted(text));
    // Written only once every check has passed, so a refused date leaves the inputs as they were.
    // June, number 6, is entry 5 of the month list.
    inputs.year = std::string(year);
    inputs.month = months[static_cast<std::size_t>(monthNumber - 1)];
    // Going through a number drops a leading zero: "06" becomes "6".
    inputs.day = std::to_string(ToInt(day));
}

} // namespace horolux
