// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/command_line/sheet_plan.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/list_words.h"
#include "places/fill_in.h"
#include "places/place_search.h"
#include "program/command_line/argument_text.h"
#include "program/command_line/option_values.h"
#include "program/find/find_place_texts.h"
#include "program/inputs/read_request.h"

namespace horolux {
namespace {

// The summer time a zone given without --dst has on the day: the rule of
// the named zone (the place's, or the computer's) when its standard time
// that day is the given one; none otherwise, and none when no zone is named.
std::string DaylightUnderGivenZone(const std::string& zoneEntry, const std::string& ruleZone,
                                   const CivilDate& day, const CommandLineSources& sources) {
    const int index = SelectedEntry(TheInputLists().zone, zoneEntry);
    if (ruleZone.empty() || !sources.zones || index < 0)
        return std::string(NoEntry);
    const places::PlaceZone zone = places::PlaceZoneOn(ruleZone, day, *sources.zones);
    const long givenMinutes = std::lround(ZoneOffsets[static_cast<std::size_t>(index)] * 60);
    if (!zone.facts || -zone.facts->bias != givenMinutes)
        return std::string(NoEntry);
    return std::string(zone.facts->daylightInEffect ? YesEntry : NoEntry);
}

// The zone and daylight saving that a zone's rules give on the dial's day,
// written into the inputs; false when the list has no entry for the zone's
// standard time there.
bool WriteZoneOfDay(InputTexts& inputs, const places::Place& place,
                    const CommandLineSources& sources) {
    const CivilDate day =
        DialDay(inputs, sources.today, '.'); // the command line's numbers take "."
    const places::PlaceFill fill = places::FillInPlace(place, day, '.', *sources.zones);
    const InputTexts filled = WithPlace(inputs, fill);
    inputs.zone = filled.zone;
    inputs.daylightSaving = filled.daylightSaving;
    return fill.zoneIndex.has_value();
}

// Why a place's zone cannot be filled in, and what to do instead.
std::string ZoneNotListed(const places::Place& place, const CivilDate& day,
                          const places::ZoneOffsetSource& zones) {
    const places::PlaceZone zone = places::PlaceZoneOn(place.timeZone, day, zones);
    const std::string what = zone.standardOffsetSeconds
                                 ? "The time-zone list has no " +
                                       places::OffsetText(*zone.standardOffsetSeconds) + " for "
                                 : "No time zone is known for ";
    return what + PlaceLine(place) + ": give --zone and --dst";
}

std::string JoinPath(const std::string& folder, const std::string& name) {
    if (folder.empty() || folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

} // namespace

std::string SheetFileName(const places::Place& place, SheetFormat format,
                          const std::vector<std::string>& taken) {
    const auto safe = [](std::string name) {
        for (char& c : name)
            if (static_cast<unsigned char>(c) < 0x20 ||
                std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos)
                c = '_';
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
    for (int number = 2;; ++number) {
        std::string name = stem;
        name.append(" ").append(std::to_string(number)).append(extension);
        if (!isTaken(name))
            return name;
    }
}

std::vector<SheetJob> PlanSheets(const CommandLineRequest& request,
                                 const CommandLineSources& sources) {
    CheckTheOptionsGoTogether(request);
    CheckOptionValues(request);
    SheetJob common;
    common.format = RequestedFormat(request);
    common.paper = RequestedPaper(request);
    common.dotsPerInch = RequestedDpi(request, common.format);
    common.stickMm = RequestedStick(request);
    common.sheet = RequestedSheet(request);
    if (!request.places.empty() && !sources.gazetteer)
        throw CommandLineError("Finding places by name is not available here");

    InputTexts start = StartingInputs(sources.today, sources.systemZoneNow);
    // The window's "Sheet" list says what --sheet says.
    for (const SheetKindWords& words : SheetKinds)
        if (words.kind == common.sheet)
            start.sheet = words.listEntry;
    if (request.date)
        WriteDate(*request.date, start);
    if (request.elevation)
        start.elevation = *request.elevation;
    const CivilDate day = DialDay(start, sources.today, '.'); // the command line's numbers take "."

    // ruleZone: the zone whose rule gives the summer time of a --zone
    // given without --dst.
    const auto applyZoneOptions = [&](InputTexts& inputs, const std::string& ruleZone) {
        if (request.zone) {
            inputs.zone = ZoneEntryOf(*request.zone);
            inputs.daylightSaving = DaylightUnderGivenZone(inputs.zone, ruleZone, day, sources);
        }
        if (request.daylightSaving)
            inputs.daylightSaving = DaylightEntryOf(*request.daylightSaving);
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
        // The computer's own zone on the dial's day. Where the system names
        // none, or the list lacks its standard time, the window's starting
        // zone; its summer time is today's, so another day gets none.
        if (!request.zone) {
            places::Place here;
            here.timeZone = sources.systemZoneName;
            const bool written = !sources.systemZoneName.empty() && sources.zones &&
                                 WriteZoneOfDay(job.inputs, here, sources);
            if (!written && day != sources.today)
                job.inputs.daylightSaving = std::string(NoEntry);
        }
        applyZoneOptions(job.inputs, sources.systemZoneName);
        job.path = *request.output;
        jobs.push_back(std::move(job));
        return jobs;
    }

    std::vector<std::string> taken;
    for (const std::string& name : request.places) {
        SheetJob job = common;
        job.inputs = start;
        const places::PlaceSearchResult found = places::FindPlaces(*sources.gazetteer, name, 1);
        if (found.places.empty()) {
            job.refusal = std::string(find_place::NoPlaceFound) + ": " + Quoted(name);
            job.path = request.output.value_or(std::string());
            jobs.push_back(std::move(job));
            continue;
        }
        const places::Place& place = found.places.front();
        job.placeName = place.name;
        if (found.matchCount > 1)
            job.chosenPlace = PlaceLine(place);
        const places::PlaceFill fill = places::FillInPlace(place, day, '.', *sources.zones);
        job.inputs = WithPlace(start, fill);
        job.foundPlace = FoundPlaceOf(fill);
        if (!fill.zoneIndex && !request.zone)
            job.refusal = ZoneNotListed(place, day, *sources.zones);
        applyZoneOptions(job.inputs, place.timeZone);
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
