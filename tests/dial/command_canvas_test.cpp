// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/sun_path.h"
#include "dial/command_canvas.h"
#include "dial/draw_dial.h"
#include "dial/font_size.h"
#include "tests/support/fake_text_measure.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/sample_days.h"

namespace horolux {
namespace {

using testing::CanvasCall;
using testing::FakeTextMeasure;
using testing::Op;
using testing::RecordingCanvas;

// What the recording canvas saw, as the commands a replay needs: the
// measuring calls draw nothing; a font carries its pixels at the resolution,
// a text the cell it covers.
std::vector<DrawCommand> AsCommands(const std::vector<CanvasCall>& calls, std::int32_t resolution) {
    std::vector<DrawCommand> commands;
    for (const CanvasCall& c : calls) {
        DrawCommand command;
        switch (c.op) {
        case Op::TextWidth:
        case Op::TextHeight:
            continue;
        case Op::SetFontSize:
            command.op = DrawOp::SetFontSize;
            command.args = {c.args[0], FontPixels(c.args[0], resolution)};
            break;
        case Op::WriteText: {
            const LineCell cell = FakeTextMeasure::FakeCell(c.fontSize);
            command.op = DrawOp::WriteText;
            command.args = {c.args[0], c.args[1],
                            RecordingCanvas::FakeTextWidth(c.text, c.fontSize, c.bold), cell.height,
                            cell.ascent};
            command.text = c.text;
            break;
        }
        case Op::SetBrushColor:
        case Op::SetPenColor:
            command.op = c.op == Op::SetBrushColor ? DrawOp::SetBrushColor : DrawOp::SetPenColor;
            command.args = {c.color.red, c.color.green, c.color.blue};
            break;
        default:
            command.op = static_cast<DrawOp>(static_cast<int>(c.op));
            for (std::size_t i = 0; i < c.args.size(); ++i)
                command.args[i] = c.args[i];
            command.text = c.text;
        }
        commands.push_back(command);
    }
    return commands;
}

TEST(CommandCanvas, KeepsEveryDrawingCallOfTheSheetInOrder) {
    for (const testing::SampleDay& day : testing::RoundTheWorldDays()) {
        SunPathTable table;
        ComputeSunPath(day.request, table);
        for (const std::int32_t resolution : {96, 300, 600}) {
            const std::int32_t width = 297 * resolution * 10 / 254;
            const std::int32_t height = 210 * resolution * 10 / 254;
            RecordingCanvas recording;
            DrawDial(recording, width, height, resolution, table, day.texts);
            FakeTextMeasure measure;
            CommandCanvas commands(measure, resolution);
            DrawDial(commands, width, height, resolution, table, day.texts);
            EXPECT_EQ(commands.Commands(), AsCommands(recording.calls(), resolution))
                << day.name << " at " << resolution << " dpi";
        }
    }
}

TEST(CommandCanvas, MeasuresInTheFontInForce) {
    FakeTextMeasure measure;
    CommandCanvas canvas(measure, 300);
    EXPECT_EQ(canvas.TextWidth("12"), RecordingCanvas::FakeTextWidth("12", 8, false));
    canvas.SetFontSize(14);
    canvas.SetFontBold(true);
    EXPECT_EQ(canvas.TextWidth("12"), RecordingCanvas::FakeTextWidth("12", 14, true));
    EXPECT_EQ(canvas.TextHeight("12"), RecordingCanvas::FakeTextHeight(14));
    ASSERT_EQ(measure.asked.size(), 3u);
    EXPECT_EQ(measure.asked[0].pixels, FontPixels(8, 300));
    EXPECT_EQ(measure.asked[2].points, 14);
    EXPECT_EQ(measure.asked[2].pixels, FontPixels(14, 300));
    EXPECT_TRUE(measure.asked[2].bold);
    // Measuring draws nothing.
    EXPECT_EQ(canvas.Commands().size(), 2u);
}

// The replay neither converts points nor measures: a font carries its
// pixels, a text its cell, measured once for however many times it is
// measured and written.
TEST(CommandCanvas, CarriesTheFontsPixelsAndEachTextsCell) {
    FakeTextMeasure measure;
    CommandCanvas canvas(measure, 96);
    canvas.SetFontSize(9);
    canvas.SetFontBold(true);
    const std::int32_t width = canvas.TextWidth("noon");
    canvas.WriteText(5, 6, "noon");
    canvas.WriteText(7, 8, "noon");
    const std::vector<DrawCommand>& commands = canvas.Commands();
    ASSERT_EQ(commands.size(), 4u);
    EXPECT_EQ(commands[0].op, DrawOp::SetFontSize);
    EXPECT_EQ(commands[0].args[0], 9);
    EXPECT_EQ(commands[0].args[1], 12); // 9 points at 96 dpi
    const LineCell cell = FakeTextMeasure::FakeCell(9);
    EXPECT_EQ(width, RecordingCanvas::FakeTextWidth("noon", 9, true));
    for (const std::size_t i : {2u, 3u}) {
        EXPECT_EQ(commands[i].op, DrawOp::WriteText);
        EXPECT_EQ(commands[i].args[2], width);
        EXPECT_EQ(commands[i].args[3], cell.height);
        EXPECT_EQ(commands[i].args[4], cell.ascent);
        EXPECT_EQ(commands[i].text, "noon");
    }
    EXPECT_EQ(measure.asked.size(), 2u) << "one width and one cell";
}

TEST(CommandCanvas, EachOperationIsInTheTableOnceByItsName) {
    for (std::size_t i = 0; i < DrawOps.size(); ++i) {
        EXPECT_EQ(static_cast<std::size_t>(DrawOps[i].op), i) << DrawOps[i].name;
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_NE(DrawOps[i].name, DrawOps[j].name);
    }
}

TEST(CommandCanvas, ArgumentCountsCoverWhatEachCommandCarries) {
    FakeTextMeasure measure;
    CommandCanvas canvas(measure, 72);
    canvas.Arc(1, 2, 3, 4, 5, 6, 7, 8);
    canvas.FillRect(1, 2, 3, 4);
    canvas.SetPenColor({1, 2, 3});
    canvas.SetFontSize(10);
    canvas.WriteText(1, 2, "x");
    for (const DrawCommand& command : canvas.Commands()) {
        const int count = ArgumentCount(command.op);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(command.args[static_cast<std::size_t>(i)] != 0, i < count)
                << static_cast<int>(command.op) << " argument " << i;
    }
}

} // namespace
} // namespace horolux
