// STAND-IN, TO BE REPLACED: a copy of the program layer (program/, library
// horolux_program) of the branch that brings it, so that the Windows front
// end builds before that layer is on main. When it is: delete win32/adapter/
// and link horolux_win32 to horolux_program instead (win32/CMakeLists.txt);
// the front end includes "program/..." and needs no other change.

#include "preview_layout.h"

#include <algorithm>

namespace horolux {

PreviewLayout LayOutPreview(Size clientArea, Size printButton, Size closeButton,
                            const PreviewMargins& m) {
    PreviewLayout layout;
    const int panelWidth = std::max(0, clientArea.width - m.panelLeft - m.panelRight);
    const int panelHeight = std::max(0, clientArea.height - m.panelTop - m.panelBottom);
    layout.panel = {m.panelLeft, m.panelTop, panelWidth, panelHeight};
    layout.image = {m.imageInPanel, m.imageInPanel, std::max(0, panelWidth - 2 * m.imageInPanel),
                    std::max(0, panelHeight - 2 * m.imageInPanel)};
    layout.printButton = {clientArea.width - m.printRight - printButton.width,
                          clientArea.height - m.buttonBottom - printButton.height};
    layout.closeButton = {clientArea.width - m.closeRight - closeButton.width,
                          clientArea.height - m.buttonBottom - closeButton.height};
    return layout;
}

} // namespace horolux
