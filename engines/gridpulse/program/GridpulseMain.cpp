// The finite-difference wave modelling engine: run without arguments in a folder holding
// FDEM.DAT. A failure prints one line on the error stream and exits with status 2.
#include <exception>
#include <iostream>
#include <new>

#include "engines/gridpulse/Driver.h"
#include "engines/gridpulse/RunError.h"

int main() {
  gridpulse::FDRunState state;
  try {
    return gridpulse::FDModellingMain(state);
  } catch (const gridpulse::RunError& error) {
    std::cout.flush();
    std::cerr << "gridpulse: " << error.what() << std::endl;
  } catch (const std::bad_alloc&) {
    std::cout.flush();
    std::cerr << "gridpulse: not enough memory for the model" << std::endl;
  }
  return 2;
}
