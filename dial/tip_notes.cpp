// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dial/tip_notes.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/float_checks.h"

namespace horolux {
namespace {

constexpr const char* ScaleBarText = "50 mm";
// The note's widest line: room for the dial's upper labels beside it on
// every landscape sheet.
constexpr Length NoteWidthCm = 8;

// Whether a word is the unit of the number before it ("mm", "%." after
// "100"): the two are read as one quantity, so no line may end between them.
bool IsUnitOf(std::string_view number, std::string_view word) {
    if (number.empty() || number.back() < '0' || number.back() > '9')
        return false;
    const std::string_view unit = word.substr(0, word.find_first_of(".,;:"));
    return unit == "%" || unit == "mm" || unit == "cm" || unit == "m";
}

// The next word of the sentence, taken from its front: up to the next space,
// or up to the space after a number's unit, so that the two stay together.
std::string_view TakeWord(std::string_view& sentence) {
    std::size_t end = std::min(sentence.find(' '), sentence.size());
    if (end < sentence.size()) {
        const std::size_t next = std::min(sentence.find(' ', end + 1), sentence.size());
        if (IsUnitOf(sentence.substr(0, end), sentence.substr(end + 1, next - end - 1)))
            end = next;
    }
    const std::string_view word = sentence.substr(0, end);
    sentence.remove_prefix(std::min(end + 1, sentence.size()));
    return word;
}

// A full hour as the sheet's labels write it: "9:00", "12:00".
std::string HourText(std::int32_t hour) {
    return std::to_string(hour) + ":00";
}

} // namespace

// Words are split at spaces by hand: a string stream would bring the whole of
// iostreams and locales into the browser's module (about 40 KB gzipped) for
// this alone.
std::optional<std::vector<std::string>> WrapWords(Canvas& canvas, std::string_view sentence,
                                                  Length limit) {
    std::vector<std::string> lines;
    std::string line;
    while (!sentence.empty()) {
        const std::string_view word = TakeWord(sentence);
        if (word.empty())
            continue;
        std::string longer = line;
        if (!longer.empty())
            longer += ' ';
        longer += word;
        if (canvas.TextWidth(longer) <= limit) {
            line = longer;
            continue;
        }
        if (line.empty())
            return std::nullopt;
        lines.push_back(line);
        line = std::string(word);
        if (canvas.TextWidth(line) > limit)
            return std::nullopt;
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

std::string StickSentence(std::int32_t stickMm, const std::vector<HourDot>& hoursUp) {
    const std::string stick =
        "Stand a stick " + std::to_string(stickMm) + " mm tall at the centre: ";
    const std::string print = " Print at 100 %.";
    const auto dotted = [](const HourDot& h) { return h.dotted; };
    const auto count = std::count_if(hoursUp.begin(), hoursUp.end(), dotted);
    if (count > 0 && static_cast<std::size_t>(count) == hoursUp.size())
        return stick + "at each hour its shadow's tip touches that hour's dot." + print;
    if (count == 0)
        return stick +
               "no hour has a dot, as the sun is too low for its shadow's tip to reach "
               "the dial." +
               print;
    // The dotted hours as runs of consecutive hours, each "from 11:00 to
    // 13:00", or "12:00" alone for a run of one.
    std::vector<std::string> runs;
    for (std::size_t k = 0; k < hoursUp.size();) {
        if (!hoursUp[k].dotted) {
            ++k;
            continue;
        }
        std::size_t last = k;
        while (last + 1 < hoursUp.size() && hoursUp[last + 1].dotted &&
               hoursUp[last + 1].hour == hoursUp[last].hour + 1)
            ++last;
        runs.push_back(last == k ? HourText(hoursUp[k].hour)
                                 : "from " + HourText(hoursUp[k].hour) + " to " +
                                       HourText(hoursUp[last].hour));
        k = last + 1;
    }
    // "at each hour from 8:00 to 10:00, at 12:00 and from 14:00 to 16:00"
    std::string when;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        if (r > 0)
            when += r + 1 == runs.size() ? " and " : ", ";
        const bool lone = runs[r].rfind("from ", 0) != 0;
        when += lone ? "at " + runs[r] : (r == 0 ? "at each hour " : "") + runs[r];
    }
    // The sun is too low for the others only where it stands lower at each of
    // them than at every dotted hour; a stick too tall for the dial loses
    // tips of a high sun too.
    double lowestDotted = 1.0, highestUndotted = -1.0;
    for (const HourDot& h : hoursUp) {
        if (h.dotted)
            lowestDotted = std::min(lowestDotted, h.altitudeSine);
        else
            highestUndotted = std::max(highestUndotted, h.altitudeSine);
    }
    const std::string why = highestUndotted < lowestDotted
                                ? "the sun is too low for the others."
                                : "the others' tips fall beyond the dial.";
    return stick + when + " its shadow's tip touches that hour's dot; " + why + print;
}

std::vector<PlacedText> LayOutStickNote(Canvas& canvas, const SheetLengths& s, std::int32_t width,
                                        std::int32_t height, const std::string& sentence,
                                        const std::vector<TextCell>& obstacles,
                                        std::int32_t largestPoints) {
    const Length p = s.PixelsPerCm;
    const Length limit = std::min(NoteWidthCm * p, Length{width} - 2 * p);
    for (std::int32_t points = std::min(largestPoints, FootPoints); points >= SmallestFootPoints;
         --points) {
        canvas.SetFontSize(points);
        canvas.SetFontBold(false);
        const auto lines = WrapWords(canvas, sentence, limit);
        if (!lines)
            continue;
        std::vector<PlacedText> note;
        Length top = p;
        bool fits = true;
        for (const std::string& text : *lines) {
            const Length w = canvas.TextWidth(text), h = canvas.TextHeight(text);
            const TextCell cell{p, top, p + w, top + h};
            fits = fits && cell.InsideMargin(s, width, height) &&
                   !cell.OverlapsAny(obstacles, TextClearance(s));
            note.push_back({text, points, false, cell});
            top += h;
        }
        if (fits)
            return note;
    }
    return {};
}

TextCell ScaleBar::Box() const {
    return {left, std::min(label.cell.top, y - tick), label.cell.right,
            std::max(label.cell.bottom, y + penWidth)};
}

std::optional<ScaleBar> LayOutScaleBar(Canvas& canvas, const SheetLengths& s, double pixelsPerMm,
                                       std::int32_t width, std::int32_t height,
                                       const std::vector<TextCell>& obstacles) {
    if (!(pixelsPerMm > 0.0))
        return std::nullopt;
    canvas.SetFontSize(FootPoints);
    canvas.SetFontBold(false);
    const Length w = canvas.TextWidth(ScaleBarText), h = canvas.TextHeight(ScaleBarText);
    const Length length = Round(Checked(ScaleBarMm * pixelsPerMm));
    const Length right = Length{width} - s.PixelsPerCm;
    // The credit line's row is the bottom one, a row of the foot's size.
    Length bottom = Length{height} - s.PixelsPerCm - h - TextClearance(s);
    for (int row = 0; row < 2; ++row, bottom -= h + TextClearance(s)) {
        ScaleBar bar;
        bar.label = {ScaleBarText, FootPoints, false, {right - w, bottom - h, right, bottom}};
        bar.right = right - w - s.LabelGap;
        bar.left = bar.right - length;
        bar.y = bottom - h / 2;
        bar.tick = h / 3;
        bar.penWidth = std::max<std::int32_t>(1, Round(Checked(ScaleBarPenMm * pixelsPerMm)));
        const TextCell box = bar.Box();
        if (box.InsideMargin(s, width, height) && !box.OverlapsAny(obstacles, TextClearance(s)))
            return bar;
    }
    return std::nullopt;
}

} // namespace horolux
