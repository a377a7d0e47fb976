// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/sundial_model.h"

#include "core/sheet_span.h"
#include "dial/hour_labels.h"
#include "program/span_line.h"
#include "program/sun_request.h"

namespace horolux {
void SundialModel::ComputeSunPath(const InputTexts& inputs, char decimalSeparator) {
    DialTexts texts = ValidityLineTexts(inputs);
    const SunRequest request = ReadSunRequest(inputs, decimalSeparator);
    SunPathTable table{};
    compute_(request, table);
    // The altitudes from core's day, kept only where the table has the sun up.
    SunPathTable altitudes = ComputeSunDay(request).altitudeSines;
    for (std::size_t i = 0; i < table.size(); ++i)
        if (!SunIsUp(table[i]))
            altitudes[i] = -1.0;
    // The span line names the clock the sheet follows.
    texts.span =
        SpanLineText(SpanOfSheet(request), ClockWords(request.zoneOffset, request.daylightSaving));
    if (foundPlace_)
        texts.place = foundPlace_->NameFor(inputs);
    sunPath_ = table;
    altitudeSines_ = altitudes;
    sheetTexts_ = std::move(texts);
}

void SundialModel::CheckInputs(const InputTexts& inputs, char decimalSeparator) const {
    ReadSunRequest(inputs, decimalSeparator);
}

void SundialModel::Draw(Canvas& canvas, std::int32_t width, std::int32_t height,
                        std::int32_t resolution, std::optional<PaperMm> previewOf) const {
    if (!altitudeSines_) {
        horolux::DrawDial(canvas, width, height, resolution, sunPath_, sheetTexts_);
        return;
    }
    const SunDay day{sunPath_, *altitudeSines_};
    horolux::DrawDial(canvas, width, height, resolution, day, sheetTexts_,
                      StickRequest{stickMm_, previewOf});
}

void SundialModel::DrawDial(Canvas& canvas, std::int32_t width, std::int32_t height,
                            std::int32_t resolution) const {
    Draw(canvas, width, height, resolution, std::nullopt);
}

void SundialModel::DrawPreview(Canvas& canvas, std::int32_t width, std::int32_t height,
                               std::int32_t resolution, bool letterPaper) const {
    Draw(canvas, width, height, resolution, letterPaper ? LetterLandscape : A4Landscape);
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
