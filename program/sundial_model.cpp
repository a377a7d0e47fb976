// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/sundial_model.h"

#include "core/sheet_span.h"
#include "program/span_line.h"
#include "program/sun_request.h"

namespace horolux {
void SundialModel::ComputeSunPath(const InputTexts& inputs, char decimalSeparator) {
    DialTexts texts = ValidityLineTexts(inputs);
    const SunRequest request = ReadSunRequest(inputs, decimalSeparator);
    SunPathTable table{};
    compute_(request, table);
    // The span line names the clock the sheet follows.
    texts.span =
        SpanLineText(SpanOfSheet(request), ClockWords(request.zoneOffset, request.daylightSaving));
    sunPath_ = table;
    sheetTexts_ = std::move(texts);
}

void SundialModel::CheckInputs(const InputTexts& inputs, char decimalSeparator) const {
    ReadSunRequest(inputs, decimalSeparator);
}

void SundialModel::DrawDial(Canvas& canvas, std::int32_t width, std::int32_t height,
                            std::int32_t resolution) const {
    horolux::DrawDial(canvas, width, height, resolution, sunPath_, sheetTexts_);
}

void SundialModel::Preview(const InputTexts& inputs, char decimalSeparator,
                           const std::function<void()>& showPreview) {
    ComputeSunPath(inputs, decimalSeparator);
    showPreview();
}

void SundialModel::Print(const InputTexts& inputs, char decimalSeparator, Printer& printer) {
    printAction_.Run(
        printer, [&] { CheckInputs(inputs, decimalSeparator); },
        [&] { ComputeSunPath(inputs, decimalSeparator); },
        [this](Canvas& canvas, std::int32_t width, std::int32_t height, std::int32_t resolution) {
            DrawDial(canvas, width, height, resolution);
        });
}

} // namespace horolux
