#pragma once
// Receiver traces of electromagnetic runs of test models, for the physics tests.
#include <vector>

#include "engines/gridpulse/tests/TestModel.h"

namespace gridpulse::testing {

// Runs `model` (line output with Ey selected) through the program's time loop and returns the Ey
// traces of the receivers at model cells `cells` of its line, steps 1..NT.
std::vector<std::vector<double>> EyReceiverTraces(const TestModel& model, const std::vector<int>& cells);

// The lag (in steps) of b behind a with the largest cross-correlation.
int CorrelationLag(const std::vector<double>& a, const std::vector<double>& b);

}  // namespace gridpulse::testing
