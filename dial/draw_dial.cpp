#include "draw_dial.h"

namespace horolux {

void DrawDial(Canvas& canvas, std::int32_t width, std::int32_t height, std::int32_t /*resolution*/,
              const SunPathTable& /*sunPath*/, const DialTexts& /*texts*/) {
    canvas.SetBrushColor(White);
    canvas.FillRect(0, 0, width, height);
}

}  // namespace horolux
