/*
 * Runs a test model in a temporary folder, reads Ey from the receiver buffer in memory, and finds
 * the delay between two such traces by trying each lag.
 */
#include "engines/gridpulse/tests/EMReceiverTraces.h"

#include <sstream>

#include "engines/gridpulse/Driver.h"

namespace gridpulse::testing {

std::vector<std::vector<double>> EyReceiverTraces(const TestModel& model, const std::vector<int>& cells) {
  platform::testsupport::TempFolder folder;
  std::ostringstream console;
  FDRunState s;
  PrepareRun(s, folder, model, console);
  RunElectromagneticTimeLoop(s);
  std::vector<std::vector<double>> traces;
  for (int cell : cells) {
    std::vector<double> trace;
    // Buffer columns count the left margin: with a margin of 25, cell 15 is column 40. Step t
    // lands at trace[t - 1].
    for (int t = 1; t <= s.NT; ++t) trace.push_back(s.ReceiverTraceBuffer[2](s.AbsorbWidth + cell, t));
    traces.push_back(trace);
  }
  return traces;
}

int CorrelationLag(const std::vector<double>& a, const std::vector<double>& b) {
  int bestLag = 0;
  double best = -1e300;
  for (int lag = 0; lag < static_cast<int>(a.size()); ++lag) {
    double sum = 0;
    // b must be at least as long as a. For a = 0 1 0 0 and b = 0 0 0 1 only lag 2 sums to 1.
    for (std::size_t t = 0; t + lag < a.size(); ++t) sum += a[t] * b[t + lag];
    if (sum > best) best = sum, bestLag = lag;
  }
  return bestLag;
}

}  // namespace gridpulse::testing
