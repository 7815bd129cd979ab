// The clock and the stop tests of the 2D tomography (Tomography2D.h).
#include <cmath>

#include "modelling/Tomography2D.h"
#include "platform/PlatformState.h"
#include "shell/text/Timing.h"

namespace modelling {

int32_t LocalSecondsOfDay() { return shell::GetTimeOfDayMs() / 1000; }

int32_t ElapsedSecondsOfDay(int32_t start, int32_t now) {
  constexpr int32_t SecondsOfADay = 86400;
  // Handles one midnight between the two times: from 86390 to 20 gives -86370 + 86400 = 30
  // seconds. Whole days are lost, so the span must be shorter than a day.
  return now - start + (now < start ? SecondsOfADay : 0);
}

float TomographyLengthScale(float spaceIncrement, float current) {
  // Spacings from 0.01 to 10, both ends included, keep the current scale.
  if (spaceIncrement > 10) return 0.001F;
  if (spaceIncrement < 0.01F) return 1000.0F;
  return current;
}

bool CheckStopCriteria(TomographyRun& run, int32_t maxIterations, int32_t elapsedSeconds,
                       std::vector<std::string>& memoLines) {
  const TomographyStatistics& st = run.Statistics;
  const TTomographyRecord& p = run.Parameters;
  const int32_t n = run.Iteration;
  const auto at = [](int32_t i) { return static_cast<std::size_t>(i); };
  bool stop = false;
  // Each test runs even after an earlier one held, so the memo receives every reason that applies.
  const auto test = [&](bool holds, const char* text) {
    if (!holds) return;
    stop = true;
    memoLines.emplace_back(text);
  };
  run.ElapsedSeconds = elapsedSeconds;
  test(n >= maxIterations, "max.iteration number reached");
  test(platform::CancelProcessing, "iteration has been manually broken off");
  test(static_cast<float>(elapsedSeconds) > p.MaxTime, "max.time reached");
  // Needs FindBestIteration to have run for n. With n = 12, best iteration 7 and ConvergenceSearch
  // 5 the run stops.
  test(n - st.BestIteration[at(n)] >= static_cast<int32_t>(p.ConvergenceSearch), "no convergence");
  // Applies when the last iterations each brought a new best but the gain fades: misfits 100, 80,
  // 79 with Threshold 0.1 give 2 > 1. The test n > 4 comes first and keeps the indices valid.
  test(n > 4 && st.BestIteration[at(n)] > st.BestIteration[at(n - 1)] &&
           st.BestIteration[at(n - 1)] > st.BestIteration[at(n - 2)] &&
           p.Threshold * std::abs(st.Misfit[at(n - 1)] - st.Misfit[at(n - 2)]) >
               std::abs(st.Misfit[at(n)] - st.Misfit[at(n - 1)]),
       "no significant changes anymore");
  const double m = run.RayCounter;
  // A sum of m squared normalized residuals has mean m and standard deviation sqrt(2 m) when they
  // are independent and normal. For 200 rays the range is 180 to 220; only the upper bound can
  // stop the run.
  run.LowerMisfitBound = m - std::sqrt(2 * m);
  run.UpperMisfitBound = m + std::sqrt(2 * m);
  test(p.StatCriterium != 0 && run.UpperMisfitBound > st.Misfit[at(n)], "stat. criterium fulfilled");
  return stop;
}

}  // namespace modelling
