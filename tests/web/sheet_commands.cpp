// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the commands of a sheet as the native build draws it, in the JSON
// the page replays, with the recording canvas's fake text metrics: the
// browser's tests (page.test.mjs) have the page draw the same inputs with
// the same metrics and hold the two equal. Arguments: the ten inputs in the
// order of InputTexts, then width, height and resolution. With --sheet-dots
// PAPER instead, the size in dots of the sheet the command line prints on
// that paper, as "width height".
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>

#include "dial/command_canvas.h"
#include "dial/paper.h"
#include "program/command_line/sheet_format.h"
#include "program/model/sundial_model.h"
#include "program/window/main_window_design.h"
#include "tests/support/fake_text_measure.h"
#include "web/command_json.h"

int main(int argc, char** argv) {
    using namespace horolux;
    const auto inputs = AllInputs();
    if (argc == 3 && std::string(argv[1]) == "--sheet-dots") {
        // The paper as --paper reads it, at the command line's resolution,
        // as its PNG files are sized.
        const std::optional<PaperKind> paper = PaperNamed(argv[2]);
        if (!paper) {
            std::fprintf(stderr, "no paper %s\n", argv[2]);
            return 2;
        }
        const DotSize dots = SheetDots(PaperOf(*paper), SheetResolution);
        std::printf("%d %d\n", dots.width, dots.height);
        return 0;
    }
    if (argc != static_cast<int>(inputs.size()) + 4) {
        std::fprintf(stderr, "usage: sheet_commands <the ten inputs> width height resolution\n"
                             "       sheet_commands --sheet-dots a4|letter\n");
        return 2;
    }
    InputTexts texts;
    int arg = 1;
    for (const SunPathField field : inputs)
        TextOfInput(texts, field) = argv[arg++];
    const int width = std::atoi(argv[arg++]);
    const int height = std::atoi(argv[arg++]);
    const int resolution = std::atoi(argv[arg]);
    try {
        SundialModel model;
        model.ComputeSunPath(texts, '.');
        testing::FakeTextMeasure measure;
        CommandCanvas canvas(measure, resolution);
        model.DrawDial(canvas, width, height, resolution);
        std::puts(web::CommandsJson(canvas.Commands()).c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
