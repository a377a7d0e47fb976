// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/model/sundial_model.h"

#include "core/calendar.h"
#include "core/sheet_span.h"
#include "dial/hour_labels.h"
#include "dial/paper.h"
#include "dial/year_sheet_drawing.h"
#include "dial/year_sheet_texts.h"
#include "program/inputs/read_request.h"
#include "program/model/sheet_name.h"
#include "program/model/span_line.h"

namespace horolux {
void SundialModel::ComputeSunPath(const InputTexts& inputs, char decimalSeparator) {
    const SunRequest request = ReadSunRequest(inputs, decimalSeparator);
    TakeSheetAndCompute(ReadSheetKind(inputs), request, inputs);
}

void SundialModel::TakeSheetAndCompute(std::optional<SheetKind> kind, const SunRequest& request,
                                       const InputTexts& inputs) {
    // The kind the inputs choose is kept only with the sheet it computes: a
    // failed computation leaves both as they were.
    const SheetKind before = sheet_;
    sheet_ = kind.value_or(sheet_);
    try {
        ComputeSunPath(request, inputs);
    } catch (...) {
        sheet_ = before;
        throw;
    }
}

namespace {

constexpr double MmPerInch = 25.4;

} // namespace

void SundialModel::ComputeSunPath(const SunRequest& request, const InputTexts& inputs) {
    DialTexts texts = ValidityLineTexts(inputs);
    // The month as the list writes it, however it was typed ("12",
    // "december").
    texts.month = std::string(MonthEntryText(request.date.month));
    if (foundPlace_)
        texts.place = foundPlace_->NameFor(inputs);
    sheetName_ = SheetBaseName(texts.place, texts.latitude, texts.latitudeHemisphere,
                               texts.longitude, texts.longitudeHemisphere, request.date);
    if (sheet_ == SheetKind::Year) {
        // A year has its polar nights: only a request out of range is refused.
        auto year = std::make_shared<const YearSun>(ComputeYearSun(request));
        yearSun_ = std::move(year);
        yearDaylightSaving_ = request.daylightSaving;
        yearSheet_.reset();
        sheetTexts_ = std::move(texts);
        return;
    }
    // One computation gives the table, the altitudes and the sheet's span.
    SunDay day = compute_(request);
    // The span line names the clock the sheet follows.
    texts.span = SpanLineText(SpanOfSheet(request, day),
                              ClockWords(request.zoneOffset, request.daylightSaving));
    // On a day the sun passes the zenith, the sheet says so.
    if (const std::optional<OverheadDay> overhead = OverheadOn(request))
        texts.span += ". " + OverheadSentence({*overhead});
    yearSun_.reset();
    yearSheet_.reset();
    sunPath_ = day.azimuths;
    altitudeSines_ = day.altitudeSines;
    sheetTexts_ = std::move(texts);
}

void SundialModel::Draw(Canvas& canvas, std::int32_t width, std::int32_t height,
                        std::int32_t resolution, std::optional<PrintedPage> previewOf) const {
    if (sheet_ == SheetKind::Year && yearSun_) {
        // The page's own ellipse in its millimetres, or the paper's for a
        // preview.
        EllipseMm ellipse = previewOf ? BaseEllipseOf(*previewOf) : EllipseMm{};
        if (!previewOf && resolution > 0) {
            const SheetLengths s = SheetLengthsFor(width, height, resolution);
            const double pixelsPerMm = resolution / MmPerInch;
            ellipse = {static_cast<double>(s.BaseSemiAxisX) / pixelsPerMm,
                       static_cast<double>(s.BaseSemiAxisY) / pixelsPerMm};
        }
        const YearSheet& sheet = YearSheetFor(ellipse);
        DialTexts texts = sheetTexts_;
        texts.span = YearSpanLineText(sheet.span.first, sheet.span.last,
                                      ClockWords(yearSun_->request.zoneOffset, false));
        DrawYearSheet(canvas, width, height, resolution, sheet, texts, previewOf.has_value());
        return;
    }
    if (!altitudeSines_) {
        horolux::DrawDial(canvas, width, height, resolution, sunPath_, sheetTexts_);
        return;
    }
    const SunDay day{sunPath_, *altitudeSines_};
    horolux::DrawDial(canvas, width, height, resolution, day, sheetTexts_,
                      StickRequest{stickMm_, previewOf});
}

const YearSheet& SundialModel::YearSheetFor(EllipseMm ellipse) const {
    const auto same = [&](const YearSheet& sheet) {
        return sheet.ellipse.semiAxisX == ellipse.semiAxisX &&
               sheet.ellipse.semiAxisY == ellipse.semiAxisY;
    };
    if (!yearSheet_ || !same(*yearSheet_)) {
        if (ellipse.semiAxisX > 0.0 && ellipse.semiAxisY > 0.0) {
            yearSheet_ = ComputeYearSheet(*yearSun_, ellipse, stickMm_, yearDaylightSaving_);
        } else {
            // No room for curves: the sheet's frame and foot lines only.
            yearSheet_ = YearSheet{};
            yearSheet_->year = yearSun_->year;
            yearSheet_->ellipse = ellipse;
            yearSheet_->span = {yearSun_->year, yearSun_->year};
        }
    }
    return *yearSheet_;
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
    std::optional<SheetKind> kind;
    printAction_.Run(
        printer,
        [&] {
            request = ReadSunRequest(inputs, decimalSeparator);
            kind = ReadSheetKind(inputs);
        },
        [&] { TakeSheetAndCompute(kind, *request, inputs); },
        [this](Canvas& canvas, std::int32_t width, std::int32_t height, std::int32_t resolution) {
            DrawDial(canvas, width, height, resolution);
        });
}

} // namespace horolux
