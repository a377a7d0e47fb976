// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests read of a SundialModel beyond what the program asks of it:
// the table it holds, the day with its altitudes, the texts of the last
// computation and its print action; and a model that starts from a table of
// the test's own, with a computation of the test's own.
#pragma once

#include <optional>

#include "core/sun_path.h"
#include "dial/draw_dial.h"
#include "program/model/sundial_model.h"
#include "program/print/print_action.h"

namespace horolux::testing {

class SundialModelProbe {
public:
    // A model whose table holds table until its first computation, which
    // compute makes (a test may hand in one that fails).
    static SundialModel WithTable(const SunPathTable& table,
                                  SunDayComputation compute = &ComputeSunDay) {
        SundialModel model;
        model.sunPath_ = table;
        model.compute_ = compute;
        return model;
    }

    static const SunPathTable& SunPath(const SundialModel& model) { return model.sunPath_; }

    // The day as the sheet draws it: the table with its altitudes (none
    // before the first computation or for a table handed in).
    static std::optional<SunDay> Day(const SundialModel& model) {
        if (!model.altitudeSines_)
            return std::nullopt;
        return SunDay{model.sunPath_, *model.altitudeSines_};
    }

    // The texts of the last computation, which the sheet prints, with the
    // span the sheet stays right.
    static const DialTexts& SheetTexts(const SundialModel& model) { return model.sheetTexts_; }

    // The print action itself, for a front end's tests that print a drawing
    // of their own on the real printer.
    static PrintAction& PrintActionOf(SundialModel& model) { return model.printAction_; }
};

} // namespace horolux::testing
