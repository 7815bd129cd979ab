// stratawave: synthetic P-SV and SH seismograms of a layered earth. It takes no arguments and
// works on "REFLECT.DAT" in its working directory; the listing goes to the console. It runs on
// OMP_NUM_THREADS threads, on all cores when that is not set.
#include <iostream>

#include "engines/stratawave/ParallelLoop.h"
#include "engines/stratawave/ReflectivityMain.h"

int main() { return stratawave::ReflectivityMain(".", std::cout, std::cerr, stratawave::ThreadsToUse()); }
