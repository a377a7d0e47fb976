// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/command_line.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/list_words.h"
#include "core/user_text.h"
#include "dial/shadow_tips.h"
#include "places/fill_in.h"
#include "places/place_search.h"
#include "program/find_place_texts.h"
#include "program/place_choice.h"

namespace horolux {
namespace {

// Letters are compared through LowerAscii, so "PDF" equals "pdf". The sizes are compared first
// because std::equal takes only the start of b and would read past its end if a were longer.
bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return LowerAscii(x) == LowerAscii(y);
           });
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view ending) {
    // The size test has to come before the subtraction: with a text shorter than the ending, the
    // unsigned difference would wrap round and substr would throw std::out_of_range.
    return text.size() >= ending.size() &&
           EqualIgnoringCase(text.substr(text.size() - ending.size()), ending);
}

// A plain range test depends on no locale and takes a negative char, which std::isdigit does not
// allow.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// An empty text does not count as digits, so an option given an empty value is refused like any
// other malformed number.
bool AllDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

// std::from_chars leaves value untouched when it fails, so an empty or overflowing text gives 0.
// It would also accept a leading minus; the callers rule that out with AllDigits and limit the
// length before they come here.
int ToInt(std::string_view digits) {
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

// The entry of a list that a text names, in the entry's own spelling; the
// text as typed when none does, for the window's check to refuse.
std::string EntryNamed(const std::vector<std::string>& entries, const std::string& text) {
    for (const std::string& entry : entries)
        if (EqualIgnoringCase(entry, text))
            return entry;
    return text;
}

// With an output file, its extension decides and --format may only agree: "dial.png" with --format
// PNG gives Png, while "dial.svg" with --format png throws. An unknown --format is refused first,
// whatever the file is called.
SheetFormat RequestedFormat(const CommandLineRequest& request) {
    std::optional<SheetFormat> named;
    if (request.format) {
        named = SheetFormatNamed(*request.format);
        if (!named)
            throw CommandLineError("The format must be pdf, svg or png, not '" + *request.format +
                                   "'");
    }
    // Without an output file the sheets go to a folder and their names are made later, so --format
    // alone decides, or Pdf when it is absent.
    if (!request.output)
        return named.value_or(SheetFormat::Pdf);
    const std::optional<SheetFormat> byName = SheetFormatOfFile(*request.output);
    if (!byName)
        throw CommandLineError("The output file's name must end in .pdf, .svg or .png: '" +
                               *request.output + "'");
    if (named && *named != *byName)
        throw CommandLineError("--format says another format than the name of '" + *request.output +
                               "'");
    return *byName;
}

Paper RequestedPaper(const CommandLineRequest& request) {
    if (!request.paper || EqualIgnoringCase(*request.paper, "a4"))
        return Paper::A4;
    if (EqualIgnoringCase(*request.paper, "letter"))
        return Paper::Letter;
    throw CommandLineError("The paper must be a4 or letter, not '" + *request.paper + "'");
}

std::int32_t RequestedDpi(const CommandLineRequest& request) {
    if (!request.dpi)
        return SheetResolution;
    const std::string& text = *request.dpi;
    // Five digits at most keep the number at 99999 or below, well within int. Any other text
    // becomes 0 and falls to the range check below, which relies on MinimumDpi being above 0. So
    // "300" gives 300, while "300dpi" and the six characters of "000300" both give 0.
    const int dpi = AllDigits(text) && text.size() <= 5 ? ToInt(text) : 0;
    if (dpi < MinimumDpi || dpi > MaximumDpi)
        throw CommandLineError("The resolution must be a whole number of dots per inch from " +
                               std::to_string(MinimumDpi) + " to " + std::to_string(MaximumDpi) +
                               ", not '" + text + "'");
    return dpi;
}

// A stick the user already has: whole millimetres that the sheet's tips can
// use.
std::optional<std::int32_t> RequestedStick(const CommandLineRequest& request) {
    if (!request.stick)
        return std::nullopt;
    const std::string& text = *request.stick;
    // Read as the resolution is: "12.5" and "-40" hold characters that are not digits, become 0
    // and are refused as long as ShortestStick is above 0.
    const int millimetres = AllDigits(text) && text.size() <= 5 ? ToInt(text) : 0;
    if (millimetres < ShortestStick || millimetres > TallestStick)
        throw CommandLineError("The stick must be a whole number of millimetres from " +
                               std::to_string(ShortestStick) + " to " +
                               std::to_string(TallestStick) + ", not '" + text + "'");
    return millimetres;
}

// PlanSheets reads its optionals without testing them again, relying on what holds once this
// returns: there are places or both coordinates, never a mixture; there is an output file or a
// folder, never both; a folder comes with at least one place, and a single file with at most one.
void CheckTheOptionsGoTogether(const CommandLineRequest& request) {
    // One coordinate is enough to clash with --place, so --place with only --latitude is refused
    // too.
    const bool coordinates = request.latitude || request.longitude;
    if (request.places.empty() && !(request.latitude && request.longitude))
        throw CommandLineError("Give the place: --latitude and --longitude, or --place");
    if (!request.places.empty() && coordinates)
        throw CommandLineError("Give either --place or --latitude and --longitude, not both");
    if (request.output && request.outputDirectory)
        throw CommandLineError("Give either --output or --output-dir, not both");
    if (!request.output && !request.outputDirectory)
        throw CommandLineError("Give the file to write: --output FILE, or --output-dir FOLDER "
                               "with --place");
    if (request.outputDirectory && request.places.empty())
        throw CommandLineError("--output-dir names its files after places: give --place");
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
    const places::PlaceFill fill = places::FillInPlace(place, day, '.', *sources.zones);
    // WithPlace fills a whole set of inputs, but only the zone and daylight saving are taken over.
    // The place passed in may carry nothing except a zone name, and copying the rest would
    // overwrite the coordinates the user typed.
    const InputTexts filled = WithPlace(inputs, fill);
    inputs.zone = filled.zone;
    inputs.daylightSaving = filled.daylightSaving;
    return fill.zoneIndex.has_value();
}

// Why a place's zone cannot be filled in, and what to do instead.
std::string ZoneNotListed(const places::Place& place, const CivilDate& day,
                          const places::ZoneOffsetSource& zones) {
    // Two cases end here: the zone's standard offset is known but the list has no entry for it, or
    // no offset could be found at all. The offset's presence picks the wording.
    const places::PlaceZone zone = places::PlaceZoneOn(place.timeZone, day, zones);
    const std::string what = zone.standardOffsetSeconds
                                 ? "The time-zone list has no " +
                                       places::OffsetText(*zone.standardOffsetSeconds) + " for "
                                 : "No time zone is known for ";
    return what + PlaceLine(place) + ": give --zone and --dst";
}

std::string JoinPath(const std::string& folder, const std::string& name) {
    // An empty folder gives the bare name, since a "/" before it would point to the root. "out"
    // and "out/" both give "out/Rome.pdf".
    if (folder.empty() || folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

} // namespace

// Case does not matter: "dial.PDF" gives Pdf. ".pdf" and "out/.pdf" give nullopt. The strict size
// comparison also guarantees that there is a character before the extension for the last test to
// look at.
std::optional<SheetFormat> SheetFormatOfFile(std::string_view fileName) {
    for (SheetFormat format : {SheetFormat::Pdf, SheetFormat::Svg, SheetFormat::Png}) {
        const std::string_view extension = ExtensionOf(format);
        // A name that is only the extension names no file.
        if (fileName.size() > extension.size() && EndsWithIgnoringCase(fileName, extension) &&
            fileName[fileName.size() - extension.size() - 1] != '/')
            return format;
    }
    return std::nullopt;
}

// The names are the extensions without their dot, so "SVG" is known and ".svg" is not.
std::optional<SheetFormat> SheetFormatNamed(std::string_view name) {
    for (SheetFormat format : {SheetFormat::Pdf, SheetFormat::Svg, SheetFormat::Png})
        if (EqualIgnoringCase(name, ExtensionOf(format).substr(1)))
            return format;
    return std::nullopt;
}

// The views point to string literals and stay valid for the whole run. Pdf leaves the switch for
// the final return, so every path returns a value.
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

// In millimetres, the longer side first. Letter is 11 by 8.5 inches, and 11 * 25.4 = 279.4.
SheetSize LandscapeSize(Paper paper) {
    if (paper == Paper::Letter)
        return {279.4, 215.9};
    return {297.0, 210.0};
}

std::int32_t PixelsAcross(double millimetres, std::int32_t dotsPerInch) {
    // Rounded to the nearest pixel, where a cast alone would cut off: 297 mm at 300 dots per inch
    // is 3507.87, which gives 3508.
    return static_cast<std::int32_t>(std::lround(millimetres / 25.4 * dotsPerInch));
}

// A minus turns into the negative hemisphere only when a digit or a point follows: "-33.5" gives
// "33.5" and negative, "-.5" gives ".5" and negative. Anything else, such as "-" or "--5", stays
// as typed with the positive hemisphere, so a later check sees the user's own text.
SignedCoordinate ReadSignedCoordinate(std::string_view text, std::string_view positive,
                                      std::string_view negative) {
    const bool minus =
        text.size() > 1 && text.front() == '-' && (IsDigit(text[1]) || text[1] == '.');
    if (minus)
        return {std::string(text.substr(1)), std::string(negative)};
    return {std::string(text), std::string(positive)};
}

// Splits at the first two dashes: "2006-06-21" has them at 4 and 7, giving "2006", "06" and "21".
// With fewer than two, month and day stay empty and the date is refused; a third dash ends up in
// the day, which then is not all digits. Only the shape is checked, so 2006-02-31 passes here.
void WriteDate(std::string_view text, InputTexts& inputs) {
    const auto firstDash = text.find('-');
    const auto secondDash =
        firstDash == std::string_view::npos ? firstDash : text.find('-', firstDash + 1);
    const std::string_view year = text.substr(0, firstDash);
    const std::string_view month = secondDash == std::string_view::npos
                                       ? std::string_view()
                                       : text.substr(firstDash + 1, secondDash - firstDash - 1);
    const std::string_view day =
        secondDash == std::string_view::npos ? std::string_view() : text.substr(secondDash + 1);
    if (year.size() != 4 || !AllDigits(year) || month.empty() || month.size() > 2 ||
        !AllDigits(month) || day.empty() || day.size() > 2 || !AllDigits(day))
        throw CommandLineError("Write the date as YYYY-MM-DD, like 2006-06-21, not '" +
                               std::string(text) + "'");
    const int monthNumber = ToInt(month);
    const std::vector<std::string>& months = TheInputLists().month;
    inputs.year = std::string(year);
    // A month beyond the list selects none, which the window's check refuses.
    inputs.month = monthNumber >= 1 && monthNumber <= static_cast<int>(months.size())
                       ? months[static_cast<std::size_t>(monthNumber - 1)]
                       : std::string();
    // Going through a number drops a leading zero: "05" becomes "5".
    inputs.day = std::to_string(ToInt(day));
}

// Tries the place's name, then the name with its region, then numbers. With "Springfield.pdf"
// taken, the next is "Springfield, Illinois.pdf" and the one after "Springfield, Illinois 2.pdf".
// taken holds whole file names, extension included, compared exactly; the caller adds the result
// to it, and files already on the disk are not looked at.
std::string SheetFileName(const places::Place& place, SheetFormat format,
                          const std::vector<std::string>& taken) {
    const auto safe = [](std::string name) {
        // Without the cast, bytes of letters beyond ASCII would be negative where char is signed,
        // count as below 0x20 and turn into underscores.
        for (char& c : name)
            if (static_cast<unsigned char>(c) < 0x20 ||
                std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos)
                c = '_';
        // A leading dot would make a hidden file on Unix, and an empty name would leave only the
        // extension.
        if (name.empty() || name.front() == '.')
            name.insert(name.begin(), '_');
        return name;
    };
    const std::string extension(ExtensionOf(format));
    const auto isTaken = [&](const std::string& name) {
        return std::find(taken.begin(), taken.end(), name) != taken.end();
    };
    std::string stem = safe(place.name);
    if (!isTaken(stem + extension))
        return stem + extension;
    if (!place.region.empty()) {
        stem = safe(place.name + ", " + place.region);
        if (!isTaken(stem + extension))
            return stem + extension;
    }
    // The stem is the last one tried, with the region if there is one. The loop ends because taken
    // is finite.
    for (int number = 2;; ++number) {
        std::string name = stem;
        name.append(" ").append(std::to_string(number)).append(extension);
        if (!isTaken(name))
            return name;
    }
}

std::string UnexpectedArgumentMessage(std::string_view argument) {
    return "Unexpected argument '" + std::string(argument) + "'; see Horolux --help";
}

std::string FileNotWrittenMessage(std::string_view path, std::string_view reason) {
    return "Cannot write '" + std::string(path) + "': " + std::string(reason);
}

// Mistakes in the options throw before any job is returned. A place that is not found or has no
// listed zone instead gets a job with its refusal set, so the other places still get their sheets.
// Jobs come in the order the places were given.
std::vector<SheetJob> PlanSheets(const CommandLineRequest& request,
                                 const CommandLineSources& sources) {
    CheckTheOptionsGoTogether(request);
    SheetJob common;
    common.format = RequestedFormat(request);
    common.paper = RequestedPaper(request);
    common.dotsPerInch = RequestedDpi(request);
    common.stickMm = RequestedStick(request);
    if (!request.places.empty() && !sources.gazetteer)
        throw CommandLineError("Finding places by name is not available here");

    // Each job copies these inputs, so nothing filled in for one place reaches the next. The date
    // must be written before DialDay reads them, because daylight saving depends on the day.
    InputTexts start = StartingInputs(sources.today, sources.systemZoneNow);
    if (request.date)
        WriteDate(*request.date, start);
    if (request.elevation)
        start.elevation = *request.elevation;

    // Called after a zone has been filled in from the place or the system, so that --zone and
    // --dst override it. Each works alone: --dst by itself keeps the filled-in zone.
    const auto applyZoneOptions = [&](InputTexts& inputs) {
        if (request.zone)
            inputs.zone = EntryNamed(TheInputLists().zone, *request.zone);
        if (request.daylightSaving)
            inputs.daylightSaving =
                EntryNamed(TheInputLists().daylightSaving, *request.daylightSaving);
    };

    std::vector<SheetJob> jobs;
    if (request.places.empty()) {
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
        // The computer's own zone on the dial's day; where the system names
        // none, or the list lacks its standard time, what the window starts with.
        if (!request.zone && !sources.systemZoneName.empty() && sources.zones) {
            places::Place here;
            here.timeZone = sources.systemZoneName;
            WriteZoneOfDay(job.inputs, here, sources);
        }
        applyZoneOptions(job.inputs);
        job.path = *request.output;
        jobs.push_back(std::move(job));
        return jobs;
    }

    // File names given out in this run, so that naming the same place twice makes two files
    // instead of one overwriting the other.
    std::vector<std::string> taken;
    for (const std::string& name : request.places) {
        SheetJob job = common;
        job.inputs = start;
        // Only the first place is needed; matchCount still tells whether others matched, and then
        // chosenPlace records which one was taken.
        const places::PlaceSearchResult found = places::FindPlaces(*sources.gazetteer, name, 1);
        if (found.places.empty()) {
            job.refusal = std::string(find_place::NoPlaceFound) + ": '" + name + "'";
            // No place means no name to build a file from, so with --output-dir the path stays
            // empty.
            job.path = request.output.value_or(std::string());
            jobs.push_back(std::move(job));
            continue;
        }
        const places::Place& place = found.places.front();
        if (found.matchCount > 1)
            job.chosenPlace = PlaceLine(place);
        const CivilDate day = DialDay(start, sources.today, '.');
        const places::PlaceFill fill = places::FillInPlace(place, day, '.', *sources.zones);
        job.inputs = WithPlace(start, fill);
        job.foundPlace = FoundPlaceOf(fill);
        // A zone given with --zone makes up for the one that could not be filled in; --dst alone
        // does not. A refused job still goes on to get its path and takes up a file name.
        if (!fill.zoneIndex && !request.zone)
            job.refusal = ZoneNotListed(place, day, *sources.zones);
        applyZoneOptions(job.inputs);
        if (request.output) {
            job.path = *request.output;
        } else {
            const std::string file = SheetFileName(place, common.format, taken);
            taken.push_back(file);
            job.path = JoinPath(*request.outputDirectory, file);
        }
        jobs.push_back(std::move(job));
    }
    return jobs;
}

} // namespace horolux
