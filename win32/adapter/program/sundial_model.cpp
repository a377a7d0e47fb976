// STAND-IN, TO BE REPLACED: a copy of the program layer (program/, library
// horolux_program) of the branch that brings it, so that the Windows front
// end builds before that layer is on main. When it is: delete win32/adapter/
// and link horolux_win32 to horolux_program instead (win32/CMakeLists.txt);
// the front end includes "program/..." and needs no other change.

#include "sundial_model.h"

namespace horolux {
void SundialModel::ComputeSunPath(const InputTexts& inputs, char decimalSeparator) {
    DialTexts texts = ValidityLineTexts(inputs);
    horolux::ComputeSunPath(ReadSunPathInputs(inputs, decimalSeparator), sunPath_);
    sheetTexts_ = std::move(texts);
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
        printer, [&] { ComputeSunPath(inputs, decimalSeparator); },
        [this](Canvas& canvas, std::int32_t width, std::int32_t height, std::int32_t resolution) {
            DrawDial(canvas, width, height, resolution);
        });
}

} // namespace horolux
