// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/model/sundial_model.h"

#include "core/sheet_span.h"
#include "dial/hour_labels.h"
#include "program/inputs/read_request.h"
#include "program/model/span_line.h"

namespace horolux {
void SundialModel::ComputeSunPath(const InputTexts& inputs, char decimalSeparator) {
    ComputeSunPath(ReadSunRequest(inputs, decimalSeparator), inputs);
}

void SundialModel::ComputeSunPath(const SunRequest& request, const InputTexts& inputs) {
    DialTexts texts = ValidityLineTexts(inputs);
    // One computation gives the table, the altitudes and the sheet's span.
    SunDay day = compute_(request);
    // The span line names the clock the sheet follows.
    texts.span = SpanLineText(SpanOfSheet(request, day),
                              ClockWords(request.zoneOffset, request.daylightSaving));
    if (foundPlace_)
        texts.place = foundPlace_->NameFor(inputs);
    sunPath_ = day.azimuths;
    altitudeSines_ = day.altitudeSines;
    sheetTexts_ = std::move(texts);
}

void SundialModel::Draw(Canvas& canvas, std::int32_t width, std::int32_t height,
                        std::int32_t resolution, std::optional<PrintedPage> previewOf) const {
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
                               std::int32_t resolution, const PrintedPage& page) const {
    Draw(canvas, width, height, resolution, page);
}

void SundialModel::Preview(const InputTexts& inputs, char decimalSeparator,
                           const std::function<void()>& showPreview) {
    ComputeSunPath(inputs, decimalSeparator);
    showPreview();
}

void SundialModel::Print(const InputTexts& inputs, char decimalSeparator, Printer& printer) {
    // Read once, before the dialog; computed from the same request after it.
    std::optional<SunRequest> request;
    printAction_.Run(
        printer, [&] { request = ReadSunRequest(inputs, decimalSeparator); },
        [&] { ComputeSunPath(*request, inputs); },
        [this](Canvas& canvas, std::int32_t width, std::int32_t height, std::int32_t resolution) {
            DrawDial(canvas, width, height, resolution);
        });
}

} // namespace horolux
