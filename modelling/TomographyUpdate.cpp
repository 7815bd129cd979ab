/*
 * Turns the back-projected sums of an iteration into a new slowness model and finishes that model
 * and its coverage. UpdateModel and FillNoRayArea pass their candidates through LimitSlowness,
 * measured from the same reference model, while SmoothModel writes plain averages without that
 * check. UpdateSum has two uses: residual sums for UpdateModel, then coverage weights once
 * FillNoRayArea has overwritten it. RestoreBestModel clears Coverage, so it must be gathered again
 * before FillNoRayArea or NormalizeCoverage can use it.
 */
#include "modelling/TomographyUpdate.h"

#include <algorithm>

#include "platform/Prompter.h"
#include "shell/numeric/NumericRoutines.h"

namespace modelling {
namespace {

// The model a cell's change is measured from.
float TomographyChangeReference(const TomographyRun& run, int32_t i, int32_t k) {
  // With the best model as reference the permitted range moves along with each improvement; with
  // the start model the total change over the run stays limited.
  return run.Parameters.MaxChangeForNewBestModel != 0 ? run.BestSlowness(i, k) : run.StartSlowness(i, k);
}

bool TomographyCellBelowAir(const TomographyRun& run, int32_t i, int32_t k) {
  return k > run.TopographyIndex[static_cast<std::size_t>(i)];
}

// Total weight and weighted slowness of the fill window around (i, k) (the weights are in UpdateSum).
struct FillWindowSums {
  double Total = 0;
  double Sum = 0;
};

FillWindowSums SumFillWindow(const TomographyRun& run, int32_t i, int32_t k, int32_t h, int32_t m) {
  FillWindowSums sums;
  for (int32_t a = std::max(1, i - h); a <= std::min(run.Nx, i + h); ++a) {
    for (int32_t c = std::max(1, k - m); c <= std::min(run.Nz, k + m); ++c) {
      // Air nodes have no part in the mean. Total can therefore stay 0, which the caller must
      // handle before dividing.
      if (!TomographyCellBelowAir(run, a, c)) continue;
      const double weight = run.UpdateSum(a, c);
      sums.Total += weight;
      sums.Sum += weight * run.Slowness(a, c);
    }
  }
  return sums;
}

}  // namespace

SlownessBounds TomographySlownessBounds(const TTomographyRecord& parameters) {
  const double unit = parameters.ModelType < 10 ? 1.0 : 0.001;
  const auto reciprocal = [](double v) { return static_cast<float>(v > 0 ? 1.0 / v : v); };
  // The highest velocity gives the lowest slowness, hence the swapped order. Below type 10 a
  // MaxVelocity of 0.2 gives Min 5; from type 10 on, 2000 gives 1 / 2 = 0.5.
  return {reciprocal(parameters.MaxVelocity * unit), reciprocal(parameters.MinVelocity * unit)};
}

float LimitSlowness(float s, float reference, float changeLimit, const SlownessBounds& bounds) {
  const float h = changeLimit / 100.0F;
  // The limit is a percentage of velocity, so the slowness range is uneven: reference 10 and limit
  // 20 allow 10 / 1.2 = 8.33 to 10 / 0.8 = 12.5. The test for less than 100 keeps 1 - h above 0.
  // Callers skip negative limits beforehand.
  if (changeLimit < 100 && s >= reference / (1 - h)) {
    s = reference / (1 - h);
  } else if (reference / (1 + h) >= s) {
    s = reference / (1 + h);
  }
  // Applied last, so the absolute bounds win over the change limit.
  if (s > bounds.Max && bounds.Max > 1e-6F) {
    s = bounds.Max;
  } else if (bounds.Min > s) {
    s = bounds.Min;
  }
  return s;
}

void UpdateModel(TomographyRun& run, bool newBest) {
  const SlownessBounds bounds = TomographySlownessBounds(run.Parameters);
  const float changeA = run.Parameters.ModelChangeA;
  const float changeB = run.Parameters.ModelChangeB;
  for (int32_t i = 1; i <= run.Nx; ++i) {
    for (int32_t k = 1; k <= run.Nz; ++k) {
      float b = 0;
      float s = 0;
      if (newBest) {
        const float coverage = run.Coverage(i, k);
        // A cell without coverage gets no change, which also avoids dividing by 0. UpdateSum 6,
        // coverage 3 and ModelChangeA 0.5 give a step of 1.
        b = coverage > 0 ? changeA * run.UpdateSum(i, k) / coverage : 0.0F;
        // Must come before Slowness is overwritten. The change reference may read this value
        // below, and then the limit applies to this one step.
        run.BestSlowness(i, k) = run.Slowness(i, k);
        s = run.Slowness(i, k) + b;
      } else {
        const float u = std::max(run.Step(i, k), 1e-20F);
        // The scaled step is stored, so worse iterations in a row scale it again: from 0.8 with
        // ModelChangeB 0.5 the candidate lies 0.4, then 0.2 above the best model.
        run.Step(i, k) = u * changeB;
        s = run.BestSlowness(i, k) + u * changeB;
      }
      const float limit = run.ChangeLimit(i, k);
      // Stands after the copy to BestSlowness, so fixed cells are also present when
      // RestoreBestModel copies the whole array back.
      if (limit < 0) continue;
      run.Slowness(i, k) = LimitSlowness(s, TomographyChangeReference(run, i, k), limit, bounds);
      if (newBest) run.Step(i, k) = b;
    }
  }
}

void SmoothModel(TomographyRun& run) {
  const int32_t averageX = run.Parameters.AverageX;
  const int32_t averageZ = run.Parameters.AverageZ;
  if (averageX <= 0 && averageZ <= 0) return;
  // The sums read this copy; reading Slowness itself would feed averages already written into the
  // cells that follow.
  const TomographyCellArray copy = run.Slowness;
  // The window reaches this far to both sides, so AverageX 4 and 5 both average 5 nodes away from
  // the edges.
  const int32_t hx = averageX / 2;
  const int32_t hz = averageZ / 2;
  for (int32_t i = 1; i <= run.Nx; ++i) {
    for (int32_t k = 1; k <= run.Nz; ++k) {
      if (!TomographyCellBelowAir(run, i, k)) continue;
      double sum = 0;
      int32_t count = 0;
      for (int32_t a = std::max(1, i - hx); a <= std::min(run.Nx, i + hx); ++a) {
        for (int32_t c = std::max(1, k - hz); c <= std::min(run.Nz, k + hz); ++c) {
          if (!TomographyCellBelowAir(run, a, c)) continue;
          sum += copy(a, c);
          ++count;
        }
      }
      if (count > 0) run.Slowness(i, k) = static_cast<float>(sum / count);
    }
  }
}

bool FillNoRayArea(TomographyRun& run) {
  const TTomographyRecord& p = run.Parameters;
  const float d = run.D;
  const int32_t left = d > 0 ? shell::RoundHalfEven(p.IgnoreCheckRangeLeft / d) : 0;
  const int32_t right = d > 0 ? shell::RoundHalfEven(p.IgnoreCheckRangeRight / d) : 0;
  // From here on UpdateSum holds the weights and the residual sums are gone, also when the
  // function returns false.
  run.UpdateSum = run.Coverage;
  // A tenth of the weight a window must gather: with d = 1 and MeanVariance 2 a cell counts as
  // covered above 0.05, while a window needs more than 0.5.
  const double lowCoverage = d / (10.0 * run.MeanVariance);
  bool covered = false;
  for (int32_t i = 1; i <= run.Nx && !covered; ++i) {
    for (int32_t k = 1; k <= run.Nz && !covered; ++k) covered = run.UpdateSum(i, k) > lowCoverage;
  }
  if (!covered) {
    platform::ShowError("all values are zero");
    return false;
  }
  const int32_t averageX = p.AverageX;
  const int32_t averageZ = p.AverageZ;
  const double q = averageX > 0 ? static_cast<double>(averageZ) / averageX : 1.0;
  const double enough = d / run.MeanVariance;
  const SlownessBounds bounds = TomographySlownessBounds(p);
  for (int32_t i = 1; i <= run.Nx; ++i) {
    for (int32_t k = 1; k <= run.Nz; ++k) {
      if (run.UpdateSum(i, k) > lowCoverage || !TomographyCellBelowAir(run, i, k) || i <= left || i >= run.Nx - right) {
        continue;
      }
      FillWindowSums sums;
      for (int32_t h = 1; h <= 251; ++h) {
        // When AverageX is larger, the window is flat near the top and becomes square at the
        // bottom. With q = 0.4 and h = 10 at half depth, m = 10 * (0.4 + 0.5 * 0.6) = 7.
        const int32_t m = averageX > averageZ
                              ? shell::RoundHalfEven(h * (q + (static_cast<double>(k) / run.Nz) * (1 - q)))
                              : h;
        sums = SumFillWindow(run, i, k, h, m);
        // Stops at the smallest window with enough weight. If none has it, the sums of the largest
        // one, h = 251, are used.
        if (sums.Total > enough) break;
      }
      const float limit = run.ChangeLimit(i, k);
      if (limit < 0) continue;
      const auto f = static_cast<float>(sums.Total > 0 ? sums.Sum / sums.Total : 0.0);
      // Written in place: later windows see this new slowness, but still with the cell's original
      // low weight.
      run.Slowness(i, k) = LimitSlowness(f, TomographyChangeReference(run, i, k), limit, bounds);
    }
  }
  return true;
}

void RestoreBestModel(TomographyRun& run) {
  run.Slowness = run.BestSlowness;
  run.Coverage.Fill(0.0F);
}

void NormalizeCoverage(TomographyRun& run) {
  for (int32_t i = 1; i <= run.Nx; ++i) {
    // Scales coverage so that 1 equals the weight FillNoRayArea asks of a window. Run it after
    // that function, whose thresholds expect unscaled coverage.
    for (int32_t k = 1; k <= run.Nz; ++k) run.Coverage(i, k) = run.Coverage(i, k) * run.MeanVariance / run.D;
  }
}

}  // namespace modelling
