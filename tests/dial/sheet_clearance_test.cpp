// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// No text on the sheet stands over anything drawn: over generated places from
// pole to pole, days of the year and sheet sizes from the preview at its
// designed size to a 600 dpi page, the sheet is recorded as it is drawn and
// every text's cell is held against every line, polyline piece, dot, circle
// and arc drawn (less the leader that ties a label to its dot), and against
// every other text. A label over the lines cannot be read, nor can the lines
// under it: the sheet is an instrument.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "core/calendar.h"
#include "core/sun_path.h"
#include "dial/command_canvas.h"
#include "dial/draw_dial.h"
#include "dial/hour_labels.h"
#include "dial/paper.h"
#include "dial/shadow_tips.h"
#include "tests/support/sample_days.h"

namespace horolux {
namespace {

// Text measured as a sans-serif face of that size would be set at the
// canvas's resolution: digits 0.64 em wide (0.70 em bold), lines 1.17 em
// high, an em being the font's pixels. The same as the recording canvas's
// sized metrics, so the figures match the other layout tests.
class SizedTextMeasure final : public TextMeasure {
public:
    std::int32_t Width(const std::string& text, const MeasuredFont& font) override {
        return static_cast<std::int32_t>(
            std::ceil(static_cast<double>(text.size()) * font.pixels * (font.bold ? 0.70 : 0.64)));
    }
    LineCell Cell(const MeasuredFont& font) override {
        const auto height = static_cast<std::int32_t>(std::ceil(1.17 * font.pixels));
        return {height, height * 3 / 4};
    }
};

// The places, from pole to pole: the equator, both tropics, the middle
// latitudes of both hemispheres, both polar circles and beyond, and a clock
// set far from the place's own noon.
struct Place {
    const char* name;
    double latitude, longitude, zone;
};
constexpr Place Places[] = {
    {"Singapore", 1.29, 103.85, 8},    {"Quito", -0.18, -78.47, -5},
    {"Mumbai", 19.08, 72.88, 5.5},     {"Honolulu", 21.31, -157.86, -10},
    {"Kashgar", 39.47, 75.99, 8},      {"Paris", 48.867, 2.333, 1},
    {"Reykjavik", 64.15, -21.94, 0},   {"Tromso", 69.65, 18.96, 1},
    {"Longyearbyen", 78.22, 15.65, 1}, {"Sydney", -33.87, 151.21, 10},
    {"Cape Town", -33.92, 18.42, 2},   {"Ushuaia", -54.8, -68.3, -3},
    {"McMurdo", -77.85, 166.67, 12},
};

// The solstices and equinoxes, and days between them.
constexpr CivilDate Days[] = {
    {2027, 3, 20}, {2026, 6, 21}, {2026, 9, 23}, {2026, 12, 18}, {2027, 2, 5}, {2026, 8, 10},
};

// The preview at its designed size and larger, for either paper, and pages at
// 300 and 600 dpi.
struct Sheet {
    std::int32_t width, height, resolution;
    std::optional<PaperKind> previewOf;
};
const Sheet Sheets[] = {
    {673, 497, 96, PaperKind::A4},   {673, 497, 96, PaperKind::Letter},
    {1123, 794, 96, PaperKind::A4},  {1920, 1080, 96, PaperKind::Letter},
    {3508, 2480, 300, std::nullopt}, {3300, 2550, 300, std::nullopt},
    {7016, 4961, 600, std::nullopt}, {6600, 5100, 600, std::nullopt},
};

struct Box {
    double left, top, right, bottom;
    Box Widened(double by) const { return {left - by, top - by, right + by, bottom + by}; }
    bool Overlaps(const Box& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    bool Contains(double x, double y) const {
        return x >= left && x <= right && y >= top && y <= bottom;
    }
};

struct Piece {
    double x0, y0, x1, y1;
    std::int32_t penWidth;
    std::string what;
};

struct Text {
    std::string text;
    Box cell;
    std::optional<std::size_t> leader; // the index of its leader among the pieces
};

struct Drawing {
    std::vector<Piece> pieces; // every straight piece: lines, polylines, arcs
    std::vector<Box> ellipses; // every ellipse's box: the stick circle and the dots
    std::vector<Text> texts;
};

// Whether the segment passes through the box (Liang and Barsky's clipping).
bool Crosses(const Piece& p, const Box& b) {
    double t0 = 0.0, t1 = 1.0;
    const double dx = p.x1 - p.x0, dy = p.y1 - p.y0;
    const double edges[4][2] = {
        {-dx, p.x0 - b.left}, {dx, b.right - p.x0}, {-dy, p.y0 - b.top}, {dy, b.bottom - p.y0}};
    for (const auto& [q, r] : edges) {
        if (q == 0.0) {
            if (r < 0.0)
                return false;
            continue;
        }
        const double t = r / q;
        if (q < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    return true;
}

// The canvas's arc as straight pieces of at most half a degree: counter-
// clockwise on the sheet (toward smaller angles, y being down) from the ray
// through the start point to the ray through the end point.
void AddArc(const DrawCommand& c, std::int32_t penWidth, std::vector<Piece>& pieces) {
    const double cx = (c.args[0] + c.args[2]) / 2.0, cy = (c.args[1] + c.args[3]) / 2.0;
    const double a = (c.args[2] - c.args[0]) / 2.0, b = (c.args[3] - c.args[1]) / 2.0;
    const double from = std::atan2(c.args[5] - cy, c.args[4] - cx);
    const double to = std::atan2(c.args[7] - cy, c.args[6] - cx);
    const double turn = 2.0 * 3.14159265358979323846;
    double sweep = std::fmod(from - to, turn);
    if (sweep <= 0.0)
        sweep += turn;
    const auto point = [&](double angle) {
        const double cosine = std::cos(angle), sine = std::sin(angle);
        const double r = 1.0 / std::sqrt(cosine * cosine / (a * a) + sine * sine / (b * b));
        return std::pair{cx + r * cosine, cy + r * sine};
    };
    const int steps = std::max(1, static_cast<int>(std::ceil(sweep / (turn / 720.0))));
    auto [x, y] = point(from);
    for (int k = 1; k <= steps; ++k) {
        const auto [nx, ny] = point(from - sweep * k / steps);
        pieces.push_back({x, y, nx, ny, penWidth, "an arc"});
        x = nx;
        y = ny;
    }
}

// The drawing as the commands make it. A text's leader is the thin line drawn
// just before it (only its font set between them) that ends at its cell.
Drawing Record(const std::vector<DrawCommand>& commands) {
    Drawing d;
    std::int32_t penWidth = 1;
    double x = 0, y = 0;
    std::optional<std::size_t> lastLine;
    bool filled = false;
    for (const DrawCommand& c : commands) {
        switch (c.op) {
        case DrawOp::SetPenWidth:
            penWidth = c.args[0];
            break;
        case DrawOp::MoveTo:
            x = c.args[0];
            y = c.args[1];
            lastLine.reset();
            break;
        case DrawOp::LineTo:
            d.pieces.push_back({x, y, double(c.args[0]), double(c.args[1]), penWidth, "a line"});
            lastLine = d.pieces.size() - 1;
            x = c.args[0];
            y = c.args[1];
            break;
        case DrawOp::Arc:
            AddArc(c, penWidth, d.pieces);
            lastLine.reset();
            break;
        case DrawOp::Ellipse:
            d.ellipses.push_back(
                {double(c.args[0]), double(c.args[1]), double(c.args[2]), double(c.args[3])});
            lastLine.reset();
            break;
        case DrawOp::FillRect:
            EXPECT_FALSE(filled) << "the sheet is filled once, before anything else";
            filled = true;
            break;
        case DrawOp::WriteText: {
            Text t{c.text,
                   {double(c.args[0]), double(c.args[1]), double(c.args[0] + c.args[2]),
                    double(c.args[1] + c.args[3])},
                   std::nullopt};
            if (lastLine) {
                const Piece& p = d.pieces[*lastLine];
                if (p.penWidth == 1 && t.cell.Widened(2).Contains(p.x1, p.y1))
                    t.leader = lastLine;
            }
            d.texts.push_back(t);
            lastLine.reset();
            break;
        }
        case DrawOp::SetFontSize:
        case DrawOp::SetFontBold:
        case DrawOp::SetBrushColor:
        case DrawOp::SetPenColor:
        case DrawOp::SetPenStyle:
            break;
        }
    }
    return d;
}

// What a text covers that it must not, in words; empty when it is clear. The
// cell keeps a pixel from every mark beyond the mark's half width.
std::vector<std::string> Faults(const Drawing& d) {
    std::vector<std::string> faults;
    constexpr double Clearance = 1.0;
    for (std::size_t i = 0; i < d.texts.size(); ++i) {
        const Text& t = d.texts[i];
        const std::string name = '"' + t.text + '"';
        for (std::size_t k = 0; k < d.pieces.size(); ++k) {
            const Piece& p = d.pieces[k];
            if (t.leader == k)
                continue;
            if (Crosses(p, t.cell.Widened(Clearance + p.penWidth / 2.0))) {
                faults.push_back(name + " over " + p.what);
                break;
            }
        }
        for (const Box& e : d.ellipses)
            if (t.cell.Widened(Clearance).Overlaps(e)) {
                faults.push_back(name + " over a dot or the stick's circle");
                break;
            }
        for (std::size_t j = i + 1; j < d.texts.size(); ++j)
            if (t.cell.Overlaps(d.texts[j].cell))
                faults.push_back(name + " over \"" + d.texts[j].text + '"');
    }
    return faults;
}

SunRequest RequestFor(const Place& place, CivilDate date) {
    SunRequest request;
    request.latitude = place.latitude;
    request.longitude = place.longitude;
    request.date = date;
    request.zoneOffset = place.zone;
    return request;
}

DialTexts TextsFor(const Place& place, CivilDate date) {
    return {testing::DegreesTyped(place.latitude),
            place.latitude < 0 ? "South" : "North",
            testing::DegreesTyped(place.longitude),
            place.longitude < 0 ? "West" : "East",
            std::to_string(date.day),
            std::string(MonthEntryText(date.month)),
            std::to_string(date.year),
            "Within 2.5 minutes of clock time from 14 Jun to 28 Jun 2026",
            place.name};
}

std::string SheetName(const Place& place, CivilDate date, const Sheet& sheet) {
    return std::string(place.name) + " " + std::to_string(date.year) + "-" +
           std::to_string(date.month) + "-" + std::to_string(date.day) + " on " +
           std::to_string(sheet.width) + " x " + std::to_string(sheet.height) + " at " +
           std::to_string(sheet.resolution) +
           (sheet.previewOf ? " (a preview of " + std::string(PaperOf(*sheet.previewOf).name) + ")"
                            : std::string());
}

TEST(SheetClearance, NoTextOverALineADotAnArcOrAnotherTextAndEveryFullHourLabelled) {
    std::size_t sheets = 0, failing = 0;
    for (const Place& place : Places) {
        for (const CivilDate date : Days) {
            const SunRequest request = RequestFor(place, date);
            SunDay day;
            try {
                day = ComputeSunDay(request);
            } catch (const NoSunError&) {
                continue; // a polar night: no sheet
            }
            const DialTexts texts = TextsFor(place, date);
            for (const Sheet& sheet : Sheets) {
                SizedTextMeasure measure;
                CommandCanvas canvas(measure, sheet.resolution);
                // A preview lays out the page it stands for: here the whole
                // paper, as without a printer.
                std::optional<PrintedPage> page;
                if (sheet.previewOf)
                    page = WholePaperPage(*sheet.previewOf, 600);
                DrawDial(canvas, sheet.width, sheet.height, sheet.resolution, day, texts,
                         {std::nullopt, page});
                const Drawing drawing = Record(canvas.Commands());
                std::vector<std::string> faults = Faults(drawing);
                for (std::size_t i = 0; i < day.azimuths.size(); i += 12) {
                    if (!SunIsUp(day.azimuths[i]))
                        continue;
                    const std::string label = std::to_string(i / 12) + ":00";
                    if (std::none_of(drawing.texts.begin(), drawing.texts.end(),
                                     [&](const Text& t) { return t.text == label; }))
                        faults.push_back('"' + label + "\" left out");
                }
                ++sheets;
                if (faults.empty())
                    continue;
                ++failing;
                std::string said;
                for (std::size_t k = 0; k < std::min<std::size_t>(faults.size(), 4); ++k)
                    said += (k ? "; " : "") + faults[k];
                ADD_FAILURE() << SheetName(place, date, sheet) << ": " << said
                              << (faults.size() > 4 ? "; ..." : "");
            }
        }
    }
    std::cout << failing << " of " << sheets << " sheets draw a text over a mark or another text\n";
    EXPECT_EQ(failing, 0u);
}

} // namespace
} // namespace horolux
