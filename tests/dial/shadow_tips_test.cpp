// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The shadow's tips: the stick's height follows its rule, each dot lies where
// the tip of that stick's shadow falls, in true millimetres, and every two
// neighbouring hours with the sun well up can be told apart, by their lines or
// by their dots, on days from the equator to the polar circle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "core/angle.h"
#include "core/error.h"
#include "dial/draw_dial.h"
#include "dial/paper.h"
#include "dial/shadow_tips.h"
#include "dial/sheet_layout.h"
#include "dial/tip_notes.h"
#include "tests/support/hours_told_apart.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/sample_days.h"

namespace horolux {
namespace {

using testing::HoursToldApart;
using testing::MakeSampleDay;
using testing::Op;
using testing::RecordingCanvas;
using testing::SampleDay;

constexpr double Pi = 3.14159265358979323846;
constexpr double ReadableSine = 0.3420201433256687; // sin 20 degrees

// The places and days the tips are for: the equator at both equinoxes, each
// tropic at its solstice, a passage of the sun through the zenith, the
// mid-latitudes of both hemispheres, a polar day, and a day whose sun stays
// below 20 degrees.
std::vector<SampleDay> TipDays() {
    return {testing::Quito(21, 3),
            MakeSampleDay("Equator, 23 Sep", 0.0, 0.0, 23, 9, 0),
            MakeSampleDay("Tropic of Cancer, 21 Jun", 23.44, 32.9, 21, 6, 2),
            MakeSampleDay("Tropic of Capricorn, 21 Dec", -23.44, -46.6, 21, 12, -3),
            MakeSampleDay("Lagos, 10 Apr (sun through the zenith)", 6.45, 3.39, 10, 4, 1),
            testing::TropicalDay(),
            testing::ParisJune(),
            testing::ParisDecember(),
            testing::SydneyJune(),
            MakeSampleDay("Sydney, 21 Dec", -33.87, 151.21, 21, 12, 10),
            testing::TromsoJune(),
            MakeSampleDay("Helsinki, 21 Dec (sun below 20 degrees)", 60.17, 24.94, 21, 12, 2)};
}

struct Page {
    std::int32_t width, height, resolution;
};
constexpr Page A4At300{3508, 2480, 300};
constexpr Page A4At1200{14032, 9921, 1200};

double MmPerPixel(const Page& page) {
    return 25.4 / page.resolution;
}

// Where the tip of a stick of that height falls, in millimetres from the foot
// (x east, y south), worked out here with plain trigonometry.
struct Tip {
    double x, y;
};
Tip TipOf(double height, double azimuth, double altitudeSine) {
    const double altitude = std::asin(altitudeSine);
    const double length = height / std::tan(altitude);
    const double direction = (270.0 - azimuth) * Pi / 180.0;
    return {length * std::cos(direction), length * std::sin(direction)};
}

bool Inside(Tip tip, double a, double b) {
    return (tip.x / a) * (tip.x / a) + (tip.y / b) * (tip.y / b) <= 1.0;
}

// Whether a stick of that height meets the rule on the ellipse (mm).
bool FitsTheRule(const SunDay& day, double height, double a, double b) {
    bool high = false;
    std::size_t highest = 0;
    for (std::size_t i = 0; i < day.azimuths.size(); ++i) {
        if (day.azimuths[i] == BelowHorizon)
            continue;
        if (day.altitudeSines[i] > day.altitudeSines[highest])
            highest = i;
        if (i % 12 != 0 || day.altitudeSines[i] < ReadableSine)
            continue;
        high = true;
        if (!Inside(TipOf(height, day.azimuths[i], day.altitudeSines[i]), a - 3.0, b - 3.0))
            return false;
    }
    return high || Inside(TipOf(height, day.azimuths[highest], day.altitudeSines[highest]), a - 3.0,
                          b - 3.0);
}

TEST(StickHeight, IsTheTallestWholeMillimetreUpTo60WhoseTipsStayInside) {
    for (const SampleDay& sample : TipDays()) {
        SCOPED_TRACE(sample.name);
        const SunDay day = ComputeSunDay(sample.request);
        for (const Paper& paper : Papers) {
            const double a = paper.widthMm / 2 - 30, b = paper.heightMm / 2 - 30;
            const std::int32_t height = StickHeightFor(day, {a, b});
            EXPECT_GE(height, ShortestStick);
            EXPECT_LE(height, TallestChosenStick);
            EXPECT_TRUE(FitsTheRule(day, height, a, b)) << height << " mm";
            if (height < TallestChosenStick) {
                EXPECT_FALSE(FitsTheRule(day, height + 1, a, b)) << height + 1 << " mm fits too";
            }
        }
    }
}

TEST(StickHeight, AStickOnDaysOfLowSunKeepsItsHighestTipInsideAndNeverGoesBelow5Mm) {
    // Helsinki at midwinter: the sun climbs to 6.4 degrees.
    const SunDay helsinki =
        ComputeSunDay(MakeSampleDay("Helsinki", 60.17, 24.94, 21, 12, 2).request);
    const std::int32_t height = StickHeightFor(helsinki, BaseEllipseOf(PaperKind::A4));
    EXPECT_GT(height, ShortestStick);
    EXPECT_LT(height, 10);
    // Reykjavik: 2.7 degrees. No stick of 5 mm or more fits; the sheet asks
    // for the shortest and its tips fall off the ellipse.
    const SunDay reykjavik = ComputeSunDay(testing::HighLatitudeWinterDay().request);
    EXPECT_EQ(StickHeightFor(reykjavik, BaseEllipseOf(PaperKind::A4)), ShortestStick);
}

// The dots drawn: every filled ellipse after the stick's circle, by centre.
struct Dot {
    double x, y, diameter;
};
std::vector<Dot> DotsDrawn(const RecordingCanvas& canvas) {
    std::vector<Dot> dots;
    const auto ellipses = canvas.Only(Op::Ellipse);
    for (std::size_t k = 1; k < ellipses.size(); ++k) {
        const auto& e = ellipses[k].args;
        dots.push_back(
            {(e[0] + e[2] - 1) / 2.0, (e[1] + e[3] - 1) / 2.0, static_cast<double>(e[2] - e[0])});
    }
    return dots;
}

TEST(ShadowTips, EachDotLiesWhereTheStatedSticksTipFallsInTrueMillimetres) {
    for (const SampleDay& sample : TipDays()) {
        const SunDay day = ComputeSunDay(sample.request);
        for (const Page page : {A4At300, A4At1200}) {
            SCOPED_TRACE(sample.name + " at " + std::to_string(page.resolution));
            RecordingCanvas measuring = RecordingCanvas::WithTextSizedFor(page.resolution);
            const SheetLayout layout = LayOutSheet(measuring, page.width, page.height,
                                                   page.resolution, day, sample.texts, {});
            RecordingCanvas canvas = RecordingCanvas::WithTextSizedFor(page.resolution);
            DrawDial(canvas, page.width, page.height, page.resolution, day, sample.texts, {});
            const std::vector<Dot> dots = DotsDrawn(canvas);
            const double mm = MmPerPixel(page);
            const SheetLengths designed = SheetLengthsFor(page.width, page.height, page.resolution);
            const double a = static_cast<double>(designed.BaseSemiAxisX) * mm;
            const double b = static_cast<double>(designed.BaseSemiAxisY) * mm;
            const double height = layout.tips.stickMm;
            EXPECT_TRUE(FitsTheRule(day, height, a, b));
            // The note states that height, on one line or wrapped over more.
            std::string written;
            for (const auto& c : canvas.WrittenCells())
                written += c.text + " ";
            EXPECT_NE(written.find("Stand a stick " + std::to_string(layout.tips.stickMm) +
                                   " mm tall at the centre:"),
                      std::string::npos)
                << written;

            std::size_t expected = 0;
            for (std::size_t i = 0; i < day.azimuths.size(); i += 6) {
                if (day.azimuths[i] == BelowHorizon || day.altitudeSines[i] <= 0.01)
                    continue;
                const Tip tip = TipOf(height, day.azimuths[i], day.altitudeSines[i]);
                if (!Inside(tip, a, b))
                    continue;
                ++expected;
                const double x = static_cast<double>(designed.CentreX) * mm + tip.x;
                const double y = static_cast<double>(designed.CentreY) * mm + tip.y;
                const auto nearest =
                    std::min_element(dots.begin(), dots.end(), [&](const Dot& p, const Dot& q) {
                        return std::hypot(p.x * mm - x, p.y * mm - y) <
                               std::hypot(q.x * mm - x, q.y * mm - y);
                    });
                ASSERT_NE(nearest, dots.end());
                EXPECT_LE(std::hypot(nearest->x * mm - x, nearest->y * mm - y), 0.2)
                    << "entry " << i;
                // About 1.5 mm across at a full hour, smaller at a half hour.
                const double diameter = nearest->diameter * mm;
                if (i % 12 == 0) {
                    EXPECT_NEAR(diameter, 1.5, 0.15) << "entry " << i;
                } else {
                    EXPECT_LT(diameter, 1.3) << "entry " << i;
                }
            }
            EXPECT_EQ(dots.size(), expected);
        }
    }
}

TEST(ShadowTips, EveryTwoNeighbouringHoursWithTheSunUpAreToldApart) {
    for (const SampleDay& sample : TipDays()) {
        SCOPED_TRACE(sample.name);
        const SunDay day = ComputeSunDay(sample.request);
        const Page page = A4At300;
        RecordingCanvas measuring = RecordingCanvas::WithTextSizedFor(page.resolution);
        const SheetLayout layout =
            LayOutSheet(measuring, page.width, page.height, page.resolution, day, sample.texts, {});
        const double mm = MmPerPixel(page);
        for (std::size_t i = 0; i + 12 < day.azimuths.size(); i += 12) {
            const std::size_t j = i + 12;
            if (day.azimuths[i] == BelowHorizon || day.azimuths[j] == BelowHorizon ||
                day.altitudeSines[i] < ReadableSine || day.altitudeSines[j] < ReadableSine)
                continue;
            EXPECT_TRUE(HoursToldApart(day.azimuths, layout.tips, i, j))
                << i / 12 << ":00 and " << j / 12 << ":00";
            if (LineGapDegrees(day.azimuths[i], day.azimuths[j]) >= CrowdedLineDegrees)
                continue;
            // Told apart by their dots, so both are on the sheet.
            const TipDot* first = layout.tips.DotAt(i);
            const TipDot* second = layout.tips.DotAt(j);
            ASSERT_TRUE(first && second) << i / 12 << ":00 and " << j / 12 << ":00";
            // Both labelled beside their dots, within a centimetre and a
            // half, or, where the lines leave no room there, tied to them by
            // a leader from the dot's edge to the label's cell.
            for (const TipDot* dot : {first, second}) {
                const auto label =
                    std::find_if(layout.labels.begin(), layout.labels.end(),
                                 [&](const HourLabel& l) { return l.entry == dot->entry; });
                ASSERT_NE(label, layout.labels.end());
                EXPECT_TRUE(label->shown);
                if (label->leader) {
                    const HourLabel::Leader& leader = *label->leader;
                    EXPECT_LE(std::hypot(leader.from.x - dot->x, leader.from.y - dot->y),
                              static_cast<double>(dot->radius) + 2.0)
                        << label->text;
                    EXPECT_TRUE(leader.to.x >= label->cell.left &&
                                leader.to.x <= label->cell.right &&
                                leader.to.y >= label->cell.top && leader.to.y <= label->cell.bottom)
                        << label->text;
                    continue;
                }
                const double cx = static_cast<double>(label->cell.left + label->cell.right) / 2;
                const double cy = static_cast<double>(label->cell.top + label->cell.bottom) / 2;
                EXPECT_LT(std::hypot(cx - dot->x, cy - dot->y) * mm, 15.0) << label->text;
            }
        }
    }
}

// Two hours are told apart by lines at least 3 degrees apart, or else by two
// dots on the sheet at least 4 mm apart on the page, whatever the drawing's
// scale.
TEST(HoursToldApart, ByTheirLinesOrByTwoDotsFourMillimetresApart) {
    SunPathTable azimuths{};
    azimuths.fill(BelowHorizon);
    struct Case {
        const char* what;
        double lineGap;               // degrees between the two hours' lines
        std::optional<double> dotsMm; // their dots' distance; empty: one off the sheet
        double pixelsPerMm;
        bool toldApart;
    };
    const Case cases[] = {
        {"lines 3 degrees apart, no dots", 3.0, std::nullopt, 300 / 25.4, true},
        {"lines either side of north, 3 degrees apart", 357.0, std::nullopt, 300 / 25.4, true},
        {"lines 2.9 degrees apart, no dot", 2.9, std::nullopt, 300 / 25.4, false},
        {"dots 4 mm apart at 300 dpi", 0.5, 4.02, 300 / 25.4, true},
        {"dots 3.98 mm apart at 300 dpi", 0.5, 3.98, 300 / 25.4, false},
        {"dots 4 mm apart on a preview's scale", 0.5, 4.02, 1.7, true},
        {"dots 3.98 mm apart on a preview's scale", 0.5, 3.98, 1.7, false},
        {"one line across the other", 0.0, 0.0, 300 / 25.4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t first = 96, second = 108; // 8:00 and 9:00
        azimuths[first] = -179.0;
        azimuths[second] = Normalize180(-179.0 + c.lineGap);
        ShadowTips tips;
        tips.stickMm = 40;
        tips.pixelsPerMm = c.pixelsPerMm;
        // Along a slant, so that neither coordinate alone is the distance.
        tips.dots.push_back({first, true, 100.0, 200.0, 2});
        if (c.dotsMm) {
            const double d = *c.dotsMm * c.pixelsPerMm;
            tips.dots.push_back({second, true, 100.0 + 0.6 * d, 200.0 - 0.8 * d, 2});
        }
        EXPECT_EQ(HoursToldApart(azimuths, tips, first, second), c.toldApart);
        EXPECT_EQ(HoursToldApart(azimuths, tips, second, first), c.toldApart);
    }
}

// From the preview at its designed size up to a 1200 dpi page: no full hour
// with the sun up loses its label, no text covers another text or a dot.
TEST(ShadowTips, EveryFullHourKeepsItsLabelAndNoTextCoversATextOrADot) {
    std::vector<SampleDay> days = TipDays();
    for (const SampleDay& d : testing::RoundTheWorldDays())
        days.push_back(d);
    for (const SampleDay& d : testing::CrowdingDays())
        days.push_back(d);
    struct Sheet {
        Page page;
        std::optional<PaperKind> previewOf;
    };
    const Sheet sheets[] = {{{673, 497, 96}, PaperKind::A4},   {{673, 497, 96}, PaperKind::Letter},
                            {{1123, 794, 96}, PaperKind::A4},  {{3508, 2480, 300}, std::nullopt},
                            {{3300, 2550, 300}, std::nullopt}, {{7016, 4961, 600}, std::nullopt},
                            {A4At1200, std::nullopt}};
    for (const SampleDay& sample : days) {
        const SunDay day = ComputeSunDay(sample.request);
        DialTexts texts = sample.texts;
        texts.span = "Within 2.5 minutes of clock time from 14 Jun to 28 Jun 2006";
        for (const Sheet& sheet : sheets) {
            const Page page = sheet.page;
            SCOPED_TRACE(sample.name + " on " + std::to_string(page.width) + " x " +
                         std::to_string(page.height) + " at " + std::to_string(page.resolution));
            RecordingCanvas canvas = RecordingCanvas::WithTextSizedFor(page.resolution);
            DrawDial(canvas, page.width, page.height, page.resolution, day, texts,
                     {std::nullopt, sheet.previewOf
                                        ? std::optional(WholePaperPage(*sheet.previewOf, 600))
                                        : std::nullopt});
            const auto cells = canvas.WrittenCells();
            for (std::size_t i = 0; i < cells.size(); ++i)
                for (std::size_t j = i + 1; j < cells.size(); ++j)
                    EXPECT_FALSE(cells[i].Overlaps(cells[j]))
                        << '"' << cells[i].text << "\" and \"" << cells[j].text << '"';
            for (const Dot& dot : DotsDrawn(canvas)) {
                const double r = dot.diameter / 2;
                const RecordingCanvas::TextCell box{"dot", static_cast<std::int32_t>(dot.x - r),
                                                    static_cast<std::int32_t>(dot.y - r),
                                                    static_cast<std::int32_t>(dot.x + r + 1),
                                                    static_cast<std::int32_t>(dot.y + r + 1)};
                // The compass words stand where the cross puts them; a dot
                // near the foot is drawn over them (below), never under.
                for (const auto& c : cells)
                    if (c.text != "North" && c.text != "South") {
                        EXPECT_FALSE(c.Overlaps(box)) << '"' << c.text << "\" covers a dot";
                    }
            }
            const auto& calls = canvas.calls();
            const auto south = std::find_if(calls.begin(), calls.end(), [](const auto& c) {
                return c.op == Op::WriteText && c.text == "South";
            });
            const auto firstDot = std::find_if(
                std::next(std::find_if(calls.begin(), calls.end(),
                                       [](const auto& c) { return c.op == Op::Ellipse; })),
                calls.end(), [](const auto& c) { return c.op == Op::Ellipse; });
            EXPECT_LT(south, firstDot);
            for (std::size_t i = 0; i < day.azimuths.size(); i += 12) {
                if (day.azimuths[i] == BelowHorizon)
                    continue;
                const std::string text = std::to_string(i / 12) + ":00";
                EXPECT_NE(canvas.Written(text), nullptr) << text << " left out";
            }
        }
    }
}

// Wherever the limit falls, a number keeps its unit on its line ("Print at
// 100" over "%." reads as two things), a time stays whole ("12" over ":00"),
// and the lines together still say the whole sentence. Every limit from one
// character up to the whole sentence is tried, so every place a line could
// end is; the sentences are the note's every form.
TEST(StickNote, WrapsNeverBetweenANumberAndItsUnitNorInsideATime) {
    const auto startsWithUnit = [](const std::string& line) {
        return line.rfind('%', 0) == 0 || line.rfind("mm", 0) == 0 || line.rfind(':', 0) == 0;
    };
    const auto hours = [](std::initializer_list<bool> dotted) {
        std::vector<HourDot> up;
        std::int32_t hour = 9;
        for (const bool dot : dotted)
            up.push_back({hour++, dot, 0.5});
        return up;
    };
    const std::vector<std::vector<HourDot>> days = {
        hours({true, true, true}), hours({false, true, true, false}),
        hours({true, false, true, true, false, true}), hours({false, false})};
    for (const std::int32_t stick : {5, 33, 60}) {
        for (const auto& day : days) {
            const std::string sentence = StickSentence(stick, day);
            RecordingCanvas canvas; // every character one point wide at one point
            canvas.SetFontSize(1);
            const auto whole = static_cast<Length>(sentence.size());
            int wrapped = 0;
            for (Length limit = 1; limit <= whole; ++limit) {
                const auto lines = WrapWords(canvas, sentence, limit);
                if (!lines)
                    continue;
                std::string joined;
                for (std::size_t i = 0; i < lines->size(); ++i) {
                    const std::string& line = (*lines)[i];
                    SCOPED_TRACE("limit " + std::to_string(limit) + ": " + line);
                    EXPECT_LE(static_cast<Length>(line.size()), limit);
                    EXPECT_FALSE(i > 0 && startsWithUnit(line));
                    EXPECT_FALSE(line.size() > 1 && line.back() == ':' &&
                                 std::isdigit(static_cast<unsigned char>(line[line.size() - 2])));
                    joined += (i > 0 ? " " : "") + line;
                }
                EXPECT_EQ(joined, sentence) << "limit " << limit;
                wrapped += lines->size() > 1 ? 1 : 0;
            }
            EXPECT_GT(wrapped, 0);
        }
    }
}

// The hours a note names: each "from 11:00 to 13:00" stands for every hour
// from the first to the last, each "at 12:00" for that hour.
std::vector<std::int32_t> HoursNamed(const std::string& note) {
    std::vector<std::int32_t> named;
    const auto hourAt = [&](std::size_t at) { return std::stoi(note.substr(at)); };
    for (std::size_t at = note.find("from "); at != std::string::npos;
         at = note.find("from ", at + 1)) {
        const std::int32_t first = hourAt(at + 5);
        const std::size_t to = note.find(" to ", at);
        for (std::int32_t h = first; h <= hourAt(to + 4); ++h)
            named.push_back(h);
    }
    for (std::size_t at = note.find(" at "); at != std::string::npos;
         at = note.find(" at ", at + 1)) {
        const std::size_t colon = note.find_first_not_of("0123456789", at + 4);
        if (colon > at + 4 && colon < note.size() && note[colon] == ':')
            named.push_back(hourAt(at + 4));
    }
    std::sort(named.begin(), named.end());
    return named;
}

// On generated places and days, pole to pole through the year, the note
// names exactly the full hours the sheet marks with a dot: it promises a dot
// at each hour only where every hour with the sun up has one, names the
// dotted hours where only some have, says there are none where none has, and
// blames the low sun only where the sun is lower at every undotted hour than
// at every dotted one.
TEST(StickNote, NamesExactlyTheHoursThatHaveDots) {
    std::vector<SampleDay> days = {testing::ParisDecember()};
    for (double latitude = -89.0; latitude <= 89.0; latitude += 11.125)
        for (int month = 1; month <= 12; ++month) {
            const double longitude = std::fmod(latitude * 7.0 + month * 31.0, 180.0);
            days.push_back(MakeSampleDay("generated", latitude, longitude, 1 + (month * 7) % 28,
                                         month, std::round(longitude / 15.0)));
        }
    int partial = 0, none = 0, every = 0;
    for (const SampleDay& sample : days) {
        SunDay day;
        try {
            day = ComputeSunDay(sample.request);
        } catch (const HoroluxError&) {
            continue; // a polar night: no sheet at all
        }
        RecordingCanvas canvas = RecordingCanvas::WithTextSizedFor(A4At300.resolution);
        const SheetLayout layout = LayOutSheet(canvas, A4At300.width, A4At300.height,
                                               A4At300.resolution, day, sample.texts, {});
        if (layout.stickNote.empty())
            continue;
        std::string note;
        for (const PlacedText& line : layout.stickNote)
            note += (note.empty() ? "" : " ") + line.text;
        SCOPED_TRACE(sample.texts.latitude + " " + sample.texts.latitudeHemisphere + ", " +
                     sample.texts.day + " " + sample.texts.month + ": " + note);
        std::vector<std::int32_t> dotted, undotted;
        double lowestDotted = 1.0, highestUndotted = -1.0;
        for (std::size_t i = 0; i < day.azimuths.size(); i += 12) {
            if (day.azimuths[i] == BelowHorizon)
                continue;
            const bool dot = layout.tips.DotAt(i) != nullptr;
            (dot ? dotted : undotted).push_back(static_cast<std::int32_t>(i / 12));
            if (dot)
                lowestDotted = std::min(lowestDotted, day.altitudeSines[i]);
            else
                highestUndotted = std::max(highestUndotted, day.altitudeSines[i]);
        }
        const bool promisesEvery = note.find("at each hour its shadow's tip touches that hour's "
                                             "dot") != std::string::npos;
        EXPECT_EQ(promisesEvery, !dotted.empty() && undotted.empty());
        EXPECT_EQ(note.find("no hour has a dot") != std::string::npos, dotted.empty());
        if (!promisesEvery && !dotted.empty()) {
            ++partial;
            EXPECT_EQ(HoursNamed(note), dotted);
            EXPECT_EQ(note.find("the sun is too low for the others") != std::string::npos,
                      highestUndotted < lowestDotted);
        }
        none += dotted.empty() ? 1 : 0;
        every += promisesEvery ? 1 : 0;
    }
    // Each form of the note is met.
    EXPECT_GT(partial, 0);
    EXPECT_GT(none, 0);
    EXPECT_GT(every, 0);
}

// Paris in December: the sun never reaches 20 degrees and only the hours
// round noon have their dot; the note names them rather than promising one
// at each hour.
TEST(StickNote, ParisInDecemberNamesItsTwoDottedHours) {
    const SampleDay sample = testing::ParisDecember();
    const SunDay day = ComputeSunDay(sample.request);
    RecordingCanvas canvas = RecordingCanvas::WithTextSizedFor(A4At300.resolution);
    const SheetLayout layout = LayOutSheet(canvas, A4At300.width, A4At300.height,
                                           A4At300.resolution, day, sample.texts, {});
    std::string note;
    for (const PlacedText& line : layout.stickNote)
        note += (note.empty() ? "" : " ") + line.text;
    EXPECT_NE(note.find("at each hour from 12:00 to 14:00 its shadow's tip touches that hour's "
                        "dot; the sun is too low for the others."),
              std::string::npos)
        << note;
}

} // namespace
} // namespace horolux
