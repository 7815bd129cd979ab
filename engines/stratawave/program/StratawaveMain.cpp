// stratawave: synthetic P-SV and SH seismograms of a layered earth. It takes no arguments and
// works on "REFLECT.DAT" in its working directory; the listing goes to the console.
#include <iostream>

#include "engines/stratawave/ParallelLoop.h"
#include "engines/stratawave/ReflectivityMain.h"

int main() { return stratawave::ReflectivityMain(".", std::cout, std::cerr, stratawave::AllCores()); }
