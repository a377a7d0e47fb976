// Program-wide state: the sun-path table and the two windows.
#pragma once

#include "core/sun_path.h"

class TForm1;
class TForm2;

// Zeros until the first computation; rewritten by every Preview and Print and
// read by every drawing until the next one.
extern horolux::SunPathTable SunPath;

// Set when start-up creates each window; valid until the program ends.
extern TForm1* Form1;
extern TForm2* Form2;
