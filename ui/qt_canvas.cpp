// Implemented with the dial drawing; see qt_canvas.h.
#include "qt_canvas.h"
