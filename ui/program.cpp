#include "program.h"

horolux::SunPathTable SunPath{};

TForm1* Form1 = nullptr;
TForm2* Form2 = nullptr;
