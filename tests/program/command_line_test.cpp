// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's requests read into the window's inputs: signed
// coordinates, the date, places by name, the zone defaults and the file names.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "core/sun_path.h"
#include "places/fill_in.h"
#include "program/command_line/command_line_run.h"
#include "program/command_line/option_values.h"
#include "program/find/find_place_texts.h"
#include "program/find/place_choice.h"
#include "program/inputs/input_field.h"
#include "program/inputs/read_request.h"
#include "program/model/sundial_model.h"
#include "tests/places/fake_gazetteer.h"
#include "tests/places/fake_zones.h"

namespace horolux {
namespace {

using places::FakeGazetteer;
using places::Place;

// Checks how a command line request becomes sheet jobs, without writing any sheet. The small
// readers for coordinates, dates, formats and file names are tried on their own first. The fixture
// then passes whole requests to PlanSheets, together with a made-up gazetteer, zone rules, a fixed
// today and the computer's zone, all held in sources_. Tests change the request or sources_ and
// plan again, since a plan uses what they hold at the time of the call. A request wrong as a whole
// throws CommandLineError, while a place that cannot be used puts a refusal into its own job.
const Place Paris{"Paris",  "Île-de-France", "France", "Europe/Paris",
                  48.85341, 2.3488,          2138551,  ""};
// The larger of the two Springfields, 166810 people against 116250, and so the one a bare name
// should find.
const Place SpringfieldMo{"Springfield", "Missouri", "United States", "America/Chicago",
                          37.21533,      -93.29824,  166810,          ""};
const Place SpringfieldIl{"Springfield", "Illinois", "United States", "America/Chicago",
                          39.80172,      -89.64371,  116250,          ""};
const Place Caracas{"Caracas", "Capital", "Venezuela", "America/Caracas",
                    10.48801,  -66.87919, 3000000,     ""};
// A negative latitude with a positive longitude, and summer time that falls in January, unlike the
// northern places.
const Place Hobart{"Hobart",  "Tasmania", "Australia", "Australia/Hobart",
                   -42.87936, 147.32941,  216656,      ""};

// Holds the sources a plan reads. A test may alter sources_ between two plans, and each test
// starts from a new fixture, so such changes do not carry over.
class CommandLineTest : public ::testing::Test {
protected:
    // The smaller Springfield is put first, so taking the first entry of that name in this order
    // would give the wrong one.
    CommandLineTest() : gazetteer_({SpringfieldIl, Paris, SpringfieldMo, Caracas, Hobart}) {
        zones_.AddWithSummerTime("Europe/Paris", 3600);
        zones_.AddWithSummerTime("America/Chicago", -6 * 3600);
        zones_.AddFixed("America/Caracas", -16200); // GMT-4.5, not in the list
        // Summer time from October to March.
        zones_.Add("Australia/Hobart", {{10 * 3600, 11 * 3600}, [](const places::CivilDate& d) {
                                            // April to September is standard time at 10 hours, and
                                            // the other months have 11. A date of 10 January
                                            // therefore gives 11 hours, one above standard, which
                                            // is summer time.
                                            return d.month >= 4 && d.month <= 9 ? 10 * 3600
                                                                                : 11 * 3600;
                                        }});
        zones_.AddFixed("Asia/Kolkata", 19800);
        zones_.Add("Australia/Sydney", {{10 * 3600, 11 * 3600}, [](const places::CivilDate& d) {
                                            return d.month >= 4 && d.month <= 9 ? 10 * 3600
                                                                                : 11 * 3600;
                                        }});
        // These point at the fixture's own members, which are declared before sources_ and live as
        // long as it does.
        sources_.gazetteer = &gazetteer_;
        sources_.zones = &zones_;
        sources_.today = {2026, 12, 17};
        sources_.systemZoneName = "Asia/Kolkata";
        // Minutes with the sign opposite to the zone's name, so -330 is GMT+5.5. It agrees with
        // Asia/Kolkata above, whose 19800 seconds are also five and a half hours.
        sources_.systemZoneNow = TimeZoneFacts{-330, false};
    }

    // Names a single output file, which suits one place only. A test with several places must
    // reset output and set outputDirectory, or the plan is refused. The default date lies in the
    // northern summer.
    CommandLineRequest AtPlaces(std::vector<std::string> names,
                                const std::string& date = "2006-06-21") {
        CommandLineRequest request;
        request.places = std::move(names);
        request.date = date;
        request.output = "sheet.pdf";
        return request;
    }

    std::vector<SheetJob> Plan(const CommandLineRequest& request) {
        return PlanSheets(request, sources_);
    }

    FakeGazetteer gazetteer_;
    places::FakeZones zones_;
    CommandLineSources sources_;
};

// A refused input is named after the option that sets it: every input's
// option is one of the table's.
TEST(CommandLineOptions, NameEveryInput) {
    // Compares with the dashes added, because the table stores bare names while an input stores
    // the option as the user types it. Refusal messages take their option name from the input, so
    // a mismatch would send the user to an option that does not exist.
    for (const InputField& input : InputFields()) {
        const auto options = CommandLineOptions();
        EXPECT_TRUE(std::ranges::any_of(options, [&](const CommandLineOption& option) {
            return "--" + std::string(option.name) == input.option;
        })) << input.option;
    }
}

// The minus is removed only when a number follows it, so "-.5" becomes ".5" South, and "-0" is
// South too. Text such as "-abc" or "--5" stays whole with the first hemisphere, so that a later
// refusal can quote what was typed.
TEST(ReadSignedCoordinate, MinusMeansTheOtherHemisphereAndAnythingElseStaysForTheCheck) {
    struct Case {
        const char* text;
        const char* magnitude;
        const char* hemisphere;
    };
    const Case cases[] = {
        {"48.867", "48.867", "North"}, {"-33.87", "33.87", "South"},
        {"-.5", ".5", "South"},        {"-0", "0", "South"},
        {"-abc", "-abc", "North"},     {"--5", "--5", "North"},
        {"-", "-", "North"},           {"", "", "North"},
        {"+5", "+5", "North"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The first name is for values without a minus, the second for values with one.
        const SignedCoordinate read = ReadSignedCoordinate(c.text, "North", "South");
        EXPECT_EQ(read.magnitude, c.magnitude);
        EXPECT_EQ(read.hemisphere, c.hemisphere);
    }
}

TEST(WriteDate, YearMonthDayFillTheDateInputs) {
    struct Case {
        const char* text;
        const char* day;
        const char* month;
        const char* year;
    };
    // Leading zeros are dropped and the month becomes its short name, as the window's inputs hold
    // them: "2024-01-05" gives "5", "Jan" and "2024".
    const Case cases[] = {
        {"2006-06-21", "21", "Jun", "2006"},
        {"2006-6-1", "1", "Jun", "2006"},
        {"1999-12-31", "31", "Dec", "1999"},
        {"2024-01-05", "5", "Jan", "2024"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        InputTexts inputs;
        WriteDate(c.text, inputs);
        EXPECT_EQ(inputs.day, c.day);
        EXPECT_EQ(inputs.month, c.month);
        EXPECT_EQ(inputs.year, c.year);
    }
    // The year needs four digits, and the month and day one or two each. "20O6" has a letter O in
    // place of a zero.
    for (const char* text : {"21/06/2006", "2006-06", "06-06-21", "2006-06-21x", "", "2006--21",
                             "2006-006-21", "20O6-06-21", "2006-06-", "2006-13-01", "2006-00-01"}) {
        SCOPED_TRACE(text);
        InputTexts inputs;
        EXPECT_THROW(WriteDate(text, inputs), CommandLineError);
        // "2006-13-01" has a good year and day, so filling in each part as it is read would leave
        // traces here. All parts have to be checked before the first is written.
        EXPECT_EQ(inputs, InputTexts{}); // nothing half written
    }
}

TEST(SheetFormatOfFile, TheExtensionChoosesInAnyCase) {
    EXPECT_EQ(SheetFormatOfFile("paris.pdf"), SheetFormat::Pdf);
    EXPECT_EQ(SheetFormatOfFile("out/Paris.SVG"), SheetFormat::Svg);
    EXPECT_EQ(SheetFormatOfFile("a.b.Png"), SheetFormat::Png);
    // A name that is nothing but a dot and an extension, such as ".pdf" or "out/.svg", counts as
    // having no extension. In "paris.pdf.txt" only the last one counts.
    for (const char* name : {"paris.jpg", "paris", ".pdf", "out/.svg", "paris.pdf.txt", ""})
        EXPECT_EQ(SheetFormatOfFile(name), std::nullopt) << name;
    // Takes the format's bare name, without the dot, and in any case.
    EXPECT_EQ(SheetFormatNamed("SVG"), SheetFormat::Svg);
    EXPECT_EQ(SheetFormatNamed("jpeg"), std::nullopt);
}

TEST_F(CommandLineTest, RequestsThatCannotBeCarriedOutAreRefusedAsAWhole) {
    struct Case {
        const char* what;
        CommandLineRequest request;
    };
    // A request that is valid as it stands, so that each case built from it is refused for what
    // the case changes.
    CommandLineRequest coordinates;
    coordinates.latitude = "48.867";
    coordinates.longitude = "2.333";
    coordinates.output = "x.pdf";
    // Takes the request by value and returns the changed copy, which leaves the shared base
    // untouched. The change is an auto parameter because each lambda has a type of its own.
    const auto with = [](CommandLineRequest request, auto change) {
        change(request);
        return request;
    };
    const Case cases[] = {
        {"no place", with(coordinates, [](auto& r) { r.latitude.reset(); })},
        {"latitude alone", with(coordinates, [](auto& r) { r.longitude.reset(); })},
        {"both place and coordinates", with(coordinates, [](auto& r) { r.places = {"Paris"}; })},
        {"no output", with(coordinates, [](auto& r) { r.output.reset(); })},
        {"output and folder", with(coordinates, [](auto& r) { r.outputDirectory = "out"; })},
        {"folder without places", with(coordinates,
                                       [](auto& r) {
                                           // The output has to go first. With both set, the
                                           // request would already be refused for naming a file
                                           // and a folder, and the lack of places would not be
                                           // tried.
                                           r.output.reset();
                                           r.outputDirectory = "out";
                                       })},
        {"two places, one file", AtPlaces({"Paris", "Caracas"})},
        {"unknown extension", with(coordinates, [](auto& r) { r.output = "x.jpg"; })},
        {"format against extension", with(coordinates, [](auto& r) { r.format = "svg"; })},
        {"unknown format", with(AtPlaces({"Paris"}),
                                [](auto& r) {
                                    // Changed to a folder for the same reason: with "sheet.pdf"
                                    // still set, the format could also be refused for disagreeing
                                    // with the extension.
                                    r.output.reset();
                                    r.outputDirectory = "out";
                                    r.format = "gif";
                                })},
        {"unknown paper", with(coordinates, [](auto& r) { r.paper = "a3"; })},
        {"dpi for a pdf", with(coordinates, [](auto& r) { r.dpi = "300"; })},
        {"dpi too low", with(coordinates, [](auto& r) { r.dpi = "29"; })},
        {"dpi too high", with(coordinates, [](auto& r) { r.dpi = "1201"; })},
        {"dpi not a number", with(coordinates, [](auto& r) { r.dpi = "300dpi"; })},
        {"dpi huge", with(coordinates, [](auto& r) { r.dpi = "99999999999999999999"; })},
        {"date not YYYY-MM-DD", with(coordinates, [](auto& r) { r.date = "21.6.2006"; })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(Plan(c.request), CommandLineError);
    }
    // And the same request, put right, is carried out.
    EXPECT_EQ(Plan(with(coordinates,
                        [](auto& r) {
                            // 1200 is the highest resolution taken, one below the refused 1201,
                            // and it needs a PNG file.
                            r.output = "x.png";
                            r.dpi = "1200";
                        }))
                  .front()
                  .dotsPerInch,
              1200);
    EXPECT_EQ(Plan(with(coordinates, [](auto& r) { r.paper = "Letter"; })).front().paper,
              PaperKind::Letter);
}

// Builds the same inputs a second way, through the functions the window uses, and compares them as
// a whole. A difference in any input fails, including those not checked one by one further down.
TEST_F(CommandLineTest, APlaceFillsInAsTheFindDialogDoes) {
    for (const char* date : {"2006-06-21", "2006-01-10"}) {
        SCOPED_TRACE(date);
        const std::vector<SheetJob> jobs = Plan(AtPlaces({"Paris"}, date));
        ASSERT_EQ(jobs.size(), 1u);
        const SheetJob& job = jobs.front();
        EXPECT_FALSE(job.refusal);
        EXPECT_EQ(job.chosenPlace, ""); // one place of that name
        EXPECT_EQ(job.path, "sheet.pdf");

        // What the main window holds after choosing Paris in the Find dialog
        // with the same date typed in.
        InputTexts window = StartingInputs({2026, 12, 17}, TimeZoneFacts{-330, false});
        // The date must be in the inputs before DialDay reads them, because the place's summer
        // time is worked out for that day. In the other order both dates would be filled in for
        // the starting day.
        WriteDate(date, window);
        const places::PlaceFill fill =
            places::FillInPlace(Paris, DialDay(window, {2026, 12, 17}, '.'), '.', zones_);
        EXPECT_EQ(job.inputs, WithPlace(window, fill));
    }
    // Coordinates are written with four decimals and no sign: 48.85341 becomes "48.8534" with
    // "North".
    const SheetJob summer = Plan(AtPlaces({"Paris"}, "2006-06-21")).front();
    EXPECT_EQ(summer.inputs.latitude, "48.8534");
    EXPECT_EQ(summer.inputs.latitudeHemisphere, "North");
    EXPECT_EQ(summer.inputs.longitude, "2.3488");
    EXPECT_EQ(summer.inputs.longitudeHemisphere, "East");
    EXPECT_EQ(summer.inputs.elevation, "0");
    EXPECT_EQ(summer.inputs.zone, "GMT+1");
    EXPECT_EQ(summer.inputs.daylightSaving, "Yes");
    EXPECT_EQ(Plan(AtPlaces({"Paris"}, "2006-01-10")).front().inputs.daylightSaving, "No");
    // South and east, summer time in the southern summer.
    const SheetJob hobart = Plan(AtPlaces({"Hobart"}, "2006-01-10")).front();
    EXPECT_EQ(hobart.inputs.latitudeHemisphere, "South");
    // On this day Hobart is 11 hours ahead, but the zone input holds standard time, GMT+10, and
    // the extra hour is carried by "Yes" in the summer time input.
    EXPECT_EQ(hobart.inputs.zone, "GMT+10");
    EXPECT_EQ(hobart.inputs.daylightSaving, "Yes");
}

TEST_F(CommandLineTest, AnAmbiguousNameTakesTheBiggestPlaceAndSaysWhich) {
    const SheetJob job = Plan(AtPlaces({"Springfield"})).front();
    // Filled only when there was a choice to make. For Paris, the one place of its name, it is
    // empty.
    EXPECT_EQ(job.chosenPlace, "Springfield, Missouri, United States");
    EXPECT_EQ(job.inputs.latitude, "37.2153");
    EXPECT_EQ(job.inputs.longitudeHemisphere, "West");
    // The date is in June, when Chicago keeps GMT-5, yet the zone stays at standard time.
    EXPECT_EQ(job.inputs.zone, "GMT-6");
}

TEST_F(CommandLineTest, NoPlaceFoundAndAZoneTheListLacksRefuseThatSheetOnly) {
    CommandLineRequest request = AtPlaces({"Atlantis", "Caracas", "Paris"});
    request.output.reset();
    request.outputDirectory = "out";
    const std::vector<SheetJob> jobs = Plan(request);
    // A refused place keeps its slot, so jobs match the requested names by position. The fatal
    // check is needed because the lines below index the vector.
    ASSERT_EQ(jobs.size(), 3u);
    // Fatal as well, since the refusal is read through the optional on the next line.
    ASSERT_TRUE(jobs[0].refusal);
    EXPECT_NE(jobs[0].refusal->find(find_place::NoPlaceFound), std::string::npos)
        << *jobs[0].refusal;
    ASSERT_TRUE(jobs[1].refusal);
    // Caracas has -16200 seconds, which is -4.5 hours. The message has to name that offset and the
    // option that gets round it.
    EXPECT_NE(jobs[1].refusal->find("GMT-4.5"), std::string::npos) << *jobs[1].refusal;
    EXPECT_NE(jobs[1].refusal->find("--zone"), std::string::npos) << *jobs[1].refusal;
    EXPECT_FALSE(jobs[2].refusal);

    // Given a zone, Caracas is written with it.
    request.zone = "gmt-4";
    request.daylightSaving = "no";
    // Copies the element out before the temporary vector goes away at the end of the statement.
    const SheetJob caracas = Plan(request)[1];
    EXPECT_FALSE(caracas.refusal);
    EXPECT_EQ(caracas.inputs.zone, "GMT-4");
    EXPECT_EQ(caracas.inputs.daylightSaving, "No");
    // The last zero stays: 10.48801 is written with four decimals as "10.4880".
    EXPECT_EQ(caracas.inputs.latitude, "10.4880");
}

// Three requests for the same place must not overwrite one another. The first gets the plain name,
// the second adds the region, and the third adds the number 2 to that.
TEST_F(CommandLineTest, SeveralPlacesGetOneFileEachNamedAfterThePlace) {
    CommandLineRequest request = AtPlaces({"Paris", "Springfield", "Springfield", "Springfield"});
    request.output.reset();
    // The slash at the end must not be doubled in the paths.
    request.outputDirectory = "out/";
    request.format = "svg";
    std::vector<std::string> paths;
    for (const SheetJob& job : Plan(request)) {
        EXPECT_EQ(job.format, SheetFormat::Svg);
        paths.push_back(job.path);
    }
    EXPECT_EQ(paths, (std::vector<std::string>{"out/Paris.svg", "out/Springfield.svg",
                                               "out/Springfield, Missouri.svg",
                                               "out/Springfield, Missouri 2.svg"}));
}

// Each character that is not allowed becomes one underscore, the tab included. A name that begins
// with a dot gets an underscore in front and keeps its dots, so ".." with ".png" becomes
// "_...png". An empty name becomes "_", and letters beyond ASCII are kept.
TEST(SheetFileName, NoCharacterAFileNameCannotHold) {
    const auto named = [](const char* name) {
        return SheetFileName(Place{name, "", "", "", 0, 0, 1, ""}, SheetFormat::Png, {});
    };
    EXPECT_EQ(named("Ville/Marie"), "Ville_Marie.png");
    EXPECT_EQ(named("a\\b:c*d?e\"f<g>h|i\tj"), "a_b_c_d_e_f_g_h_i_j.png");
    EXPECT_EQ(named(".."), "_...png");
    EXPECT_EQ(named(""), "_.png");
    EXPECT_EQ(named("Tromsø"), "Tromsø.png");
}

TEST_F(CommandLineTest, CoordinatesTakeTheComputersZoneOnTheDialsDay) {
    CommandLineRequest request;
    request.latitude = "-33.87";
    request.longitude = "-70.5";
    request.output = "x.png";
    // The computer keeps Paris time: summer time in June, not in January.
    sources_.systemZoneName = "Europe/Paris";
    // The same zone is expected on both dates and only summer time changes, so the day has to come
    // from the request and not from sources_.today.
    for (const auto& [date, daylight] : {std::pair{"2006-06-21", "Yes"}, {"2006-01-10", "No"}}) {
        request.date = date;
        const SheetJob job = Plan(request).front();
        // The zone comes from the computer and not from the longitude: 70.5 degrees west would lie
        // several hours on the other side of Greenwich.
        EXPECT_EQ(job.inputs.zone, "GMT+1") << date;
        EXPECT_EQ(job.inputs.daylightSaving, daylight) << date;
        EXPECT_EQ(job.inputs.latitude, "33.87");
        EXPECT_EQ(job.inputs.latitudeHemisphere, "South");
        EXPECT_EQ(job.inputs.longitude, "70.5");
        EXPECT_EQ(job.inputs.longitudeHemisphere, "West");
    }
    // A zone the system does not name: the window's starting zone.
    sources_.systemZoneName = "Nowhere/Unknown";
    // With no rule to look up, the plan falls back on systemZoneNow, whose -330 minutes make
    // GMT+5.5.
    EXPECT_EQ(Plan(request).front().inputs.zone, "GMT+5.5");
    // Without a date, today.
    request.date.reset();
    // The three values are those of sources_.today, set in the fixture.
    const SheetJob today = Plan(request).front();
    EXPECT_EQ(today.inputs.day, "17");
    EXPECT_EQ(today.inputs.month, "Dec");
    EXPECT_EQ(today.inputs.year, "2026");
}

// A value is refused in the command line's words, naming its option; what
// only the computation can tell still goes through the window's own checks.
TEST_F(CommandLineTest, ValuesAreRefusedNamingTheirOption) {
    CommandLineRequest request;
    request.latitude = "48.867";
    request.longitude = "2.333";
    request.output = "x.svg";
    // Each entry is a change that spoils one value and words the message must contain. Some are
    // only the quoted value, which shows that the text is given back as typed, such as ' -33' with
    // its leading space.
    const std::pair<std::function<void(CommandLineRequest&)>, const char*> refused[] = {
        {[](auto& r) { r.latitude = "-90.5"; }, "--latitude must be a number from -90 to 90"},
        {[](auto& r) { r.latitude = "1e999"; }, "--latitude must be a number from -90 to 90"},
        {[](auto& r) { r.latitude = "."; }, "not '.'"},
        {[](auto& r) { r.latitude = "-"; }, "--latitude"},
        {[](auto& r) { r.latitude = " -33"; }, "not ' -33'"},
        {[](auto& r) { r.latitude = "48.8670000000000000000001"; }, "more figures"},
        {[](auto& r) { r.longitude = "east"; }, "--longitude must be a number from -180 to 180"},
        {[](auto& r) { r.date = "2006-13-01"; }, "--date has no month 13"},
        {[](auto& r) { r.zone = "GMT+13.25"; }, "--zone must be GMT, GMT+1, GMT-5, GMT+5.5 …"},
        {[](auto& r) { r.zone = "UTC+1"; }, "(see --list-zones), not 'UTC+1'"},
        {[](auto& r) { r.daylightSaving = "maybe"; }, "--dst must be yes or no, not 'maybe'"},
        {[](auto& r) { r.elevation = "high"; }, "--elevation must be a number of metres"},
        {[](auto& r) { r.elevation = "9001"; }, "from -500 to 9000"},
    };
    for (const auto& [change, words] : refused) {
        // A new copy each time, so a value spoiled by one entry cannot be what refuses the next.
        CommandLineRequest bad = request;
        change(bad);
        try {
            Plan(bad);
            // Reached only when the plan did not throw. It records the failure without ending the
            // loop, so the remaining entries are still tried.
            ADD_FAILURE() << "accepted: " << words;
        } catch (const CommandLineError& error) {
            EXPECT_NE(std::string(error.what()).find(words), std::string::npos) << error.what();
        }
    }
    // A day beyond its month is the computation's to refuse.
    CommandLineRequest february = request;
    february.date = "2006-02-30";
    SundialModel model;
    // The plan accepts day 30 because WriteDate checks the month but not its length. The error
    // comes from the model and is an InputError, not a CommandLineError.
    EXPECT_THROW(model.ComputeSunPath(Plan(february).front().inputs, '.'), InputError);
    EXPECT_NO_THROW(model.ComputeSunPath(Plan(request).front().inputs, '.'));
    // Values in any case, as the lists write them.
    request.zone = "gmt+5.75";
    request.daylightSaving = "YES";
    const SheetJob job = Plan(request).front();
    EXPECT_EQ(job.inputs.zone, "GMT+5.75");
    EXPECT_EQ(job.inputs.daylightSaving, "Yes");
}

// --zone without --dst: the summer time of the dial's own day, by the rule
// of a zone whose standard time is the one given; never this computer's
// summer time of today.
TEST_F(CommandLineTest, AZoneWithoutDstTakesTheDialsDayNotToday) {
    struct Case {
        const char* computer; // the computer's zone
        const char* date;
        const char* daylight;
    };
    // Summer time counts only if the computer's zone has the given standard time. Paris has 3600
    // seconds, which is GMT+1, so its July day gives "Yes"; Chicago has -6 hours and gives "No"
    // for the same day.
    const Case cases[] = {
        // Sydney is on summer time in January, and today: neither counts
        // for a GMT+1 sheet.
        {"Australia/Sydney", "2027-01-15", "No"},
        {"Europe/Paris", "2027-07-15", "Yes"},
        {"Europe/Paris", "2027-01-15", "No"},
        // Another standard time than the one given: no rule applies.
        {"America/Chicago", "2027-07-15", "No"},
        // No zone named by the system.
        {"", "2027-07-15", "No"},
    };
    CommandLineRequest request;
    request.latitude = "48.867";
    request.longitude = "2.333";
    request.zone = "GMT+1";
    request.output = "x.pdf";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.computer) + " " + c.date);
        sources_.systemZoneName = c.computer;
        // What the system says of its zone now: summer time, whichever.
        sources_.systemZoneNow = TimeZoneFacts{-600, true};
        request.date = c.date;
        const SheetJob job = Plan(request).front();
        EXPECT_EQ(job.inputs.zone, "GMT+1");
        EXPECT_EQ(job.inputs.daylightSaving, c.daylight);
    }
    // --dst given wins; --place takes the place's own rule.
    sources_.systemZoneName = "Australia/Sydney";
    request.date = "2027-07-15";
    request.daylightSaving = "no";
    EXPECT_EQ(Plan(request).front().inputs.daylightSaving, "No");
    CommandLineRequest paris = AtPlaces({"Paris"}, "2027-07-15");
    // The same as Paris's standard time, so the place's rule still applies: "Yes" in July and "No"
    // in January.
    paris.zone = "GMT+1";
    EXPECT_EQ(Plan(paris).front().inputs.daylightSaving, "Yes");
    paris.date = "2027-01-15";
    EXPECT_EQ(Plan(paris).front().inputs.daylightSaving, "No");
    paris.zone = "GMT+2"; // not Paris's standard time: no summer time claimed
    paris.date = "2027-07-15";
    EXPECT_EQ(Plan(paris).front().inputs.daylightSaving, "No");
}

// Without --zone, where the system names no zone the program knows, the
// zone it says it keeps now is taken, but its summer time only for today.
TEST_F(CommandLineTest, AnUnknownComputerZoneGivesNoSummerTimeToAnotherDay) {
    CommandLineRequest request;
    request.latitude = "48.867";
    request.longitude = "2.333";
    request.output = "x.pdf";
    sources_.systemZoneName = "Nowhere/Unknown";
    // GMT+1 with summer time in force. The minutes leave out the summer hour, which the flag
    // carries, so the zone is GMT+1 and not GMT+2.
    sources_.systemZoneNow = TimeZoneFacts{-60, true};
    request.date = "2027-01-15";
    EXPECT_EQ(Plan(request).front().inputs.zone, "GMT+1");
    EXPECT_EQ(Plan(request).front().inputs.daylightSaving, "No");
    request.date.reset(); // today
    // Today is 17 December, so a northern rule would say "No". The "Yes" can come only from what
    // the system says of its zone now.
    EXPECT_EQ(Plan(request).front().inputs.daylightSaving, "Yes");
}

// Control characters are written as visible escapes, so a name with a line break cannot turn one
// message into two. A full stop is added after plain text, but not when the message ends with a
// closing quote. In the C1 case the literal is split because "\x9b1" would be read as one longer
// hexadecimal escape.
TEST(MessageLine, OneLineWithThePrefixWhateverTheMessageHolds) {
    EXPECT_EQ(MessageLine("No place found: 'a\nb'"), "Horolux: No place found: 'a\\nb'");
    EXPECT_EQ(MessageLine("x\r\t\x1b[2J\x7f"), "Horolux: x\\r\\t\\x1b[2J\\x7f.");
    // C1 controls are escaped; other characters beyond ASCII stay.
    EXPECT_EQ(MessageLine("a\xc2\x9b"
                          "1m Tromsø"),
              "Horolux: a\\u009b1m Tromsø.");
    // A message that quotes a whole page is cut as the window's report cuts it.
    const std::string line = MessageLine("Cannot write '" + std::string(5000, 'x') + "': why");
    // The quoted name alone has 5000 characters, so this holds only if the message is cut.
    EXPECT_LT(line.size(), 1100u);
    EXPECT_EQ(line.find('\n'), std::string::npos);
    // The seven characters "': why." must end the line. The cut therefore falls inside the quoted
    // name, and the reason at the end survives.
    EXPECT_EQ(line.rfind("': why.") + 7, line.size());
}

// --sheet: the day's sheet unless the year's is asked for, in any case.
TEST_F(CommandLineTest, TheSheetIsTheDaysUnlessTheYearsIsAsked) {
    CommandLineRequest request;
    request.latitude = "48.867";
    request.longitude = "2.333";
    request.output = "paris.pdf";
    // With no --sheet, both the job's kind and the input the window would show must say the day.
    EXPECT_EQ(Plan(request).front().sheet, SheetKind::Day);
    EXPECT_EQ(Plan(request).front().inputs.sheet, "This day");
    // The inputs, as the window would hold them, choose the same sheet in
    // the window's "Sheet" list.
    for (const auto& [text, kind, entry] : {std::tuple{"day", SheetKind::Day, "This day"},
                                            std::tuple{"year", SheetKind::Year, "Whole year"},
                                            std::tuple{"Year", SheetKind::Year, "Whole year"}}) {
        // Two results are checked for each text, because the job carries the choice twice: as a
        // kind and as the window's list entry. They must not disagree.
        request.sheet = text;
        EXPECT_EQ(Plan(request).front().sheet, kind) << text;
        EXPECT_EQ(Plan(request).front().inputs.sheet, entry) << text;
    }
    // The window's own wording, "This day", is not a value of the option, and an empty text is
    // refused instead of being taken as the default.
    for (const char* refused : {"", "years", "This day", "week"}) {
        request.sheet = refused;
        try {
            Plan(request);
            ADD_FAILURE() << "'" << refused << "' taken";
        } catch (const CommandLineError& error) {
            // Compares the whole message, so the refused text must appear between the quotes
            // exactly as given.
            EXPECT_EQ(std::string(error.what()),
                      std::string("--sheet must be day or year, not '") + refused + "'");
        }
    }
}

// --stick: a stick the user has, in whole millimetres the tips can use.
TEST_F(CommandLineTest, TheStickIsWholeMillimetresFrom5To200) {
    CommandLineRequest request;
    request.latitude = "48.867";
    request.longitude = "2.333";
    request.output = "paris.pdf";
    // Left unset, so that the sheet can tell "no stick given" from a length.
    EXPECT_EQ(Plan(request).front().stickMm, std::nullopt) << "the sheet chooses";
    // Both ends of the range, 5 and 200, are accepted.
    for (const auto& [text, millimetres] :
         {std::pair{"5", 5}, std::pair{"45", 45}, std::pair{"200", 200}}) {
        request.stick = text;
        EXPECT_EQ(Plan(request).front().stickMm, millimetres) << text;
    }
    // 4 and 201 lie just outside the range, "4.5" is not whole and "45mm" has text after the
    // number. The last value is too large for a 32-bit int and must be refused, not wrapped round
    // into the range.
    for (const char* refused : {"4", "201", "0", "-10", "4.5", "45mm", "", "99999999999"}) {
        request.stick = refused;
        try {
            Plan(request);
            ADD_FAILURE() << "'" << refused << "' taken";
        } catch (const CommandLineError& error) {
            EXPECT_EQ(std::string(error.what()),
                      std::string("--stick must be a whole number of millimetres from 5 to "
                                  "200, not '") +
                          refused + "'");
        }
    }
}

} // namespace
} // namespace horolux
