/*
 * Moves the slowness model after an iteration and finishes it at the end of the run. UpdateModel3D
 * needs the pass's UpdateSum, which SmoothModel3D then overwrites as scratch, so smoothing comes
 * after the update. At the end TakeBestModel3D puts the coverage into UpdateSum, where
 * FillNoRayArea3D reads and changes it. NormaliseCoverage3D rescales Coverage itself and so must
 * not run before that copy, or the fill's thresholds would no longer fit.
 */
#include "modelling/Tomography3DUpdate.h"

#include <algorithm>

#include "modelling/TomographyUpdate.h"

namespace modelling {
namespace {

// The slowness a cell's change limit is measured from. With the best model as reference the limit
// applies anew to each best model, so changes can add up over iterations; with the start model
// they cannot.
float Tomography3DChangeReference(const Tomography3DRun& run, std::size_t cell) {
  return run.Parameters.MaxChangeForNewBestModel != 0 ? run.BestSlowness[cell] : run.StartSlowness[cell];
}

// The cells within `h` of a node on the axis, inside 1..n.
struct Tomography3DWindow {
  int32_t From = 1, To = 0;
};
// Clipped at the grid's border: node 1 with h = 2 and n = 10 gives 1 to 3.
Tomography3DWindow Tomography3DAround(int32_t node, int32_t h, int32_t n) {
  return {std::max(1, node - h), std::min(n, node + h)};
}

}  // namespace

void UpdateModel3D(Tomography3DRun& run, bool newBest) {
  const SlownessBounds bounds = TomographySlownessBounds(run.Parameters);
  const float changeA = run.Parameters.ModelChangeA;
  const float changeB = run.Parameters.ModelChangeB;
  for (std::size_t cell = 0; cell < run.CellCount(); ++cell) {
    float b = 0;
    float s = 0;
    if (newBest) {
      const float coverage = run.Coverage[cell];
      // A cell without coverage has no residual to divide and stays where it is.
      b = coverage > 0 ? run.UpdateSum[cell] * changeA / coverage : 0.0F;
      // Saved before Slowness is overwritten below; the change reference may read this new best
      // value in the same turn.
      run.BestSlowness[cell] = run.Slowness[cell];
      s = run.Slowness[cell] + b;
    } else {
      const float u = std::max(run.Step[cell], 1e-20F);
      // The shortened step is stored, so repeated worse iterations close in on the best model:
      // with ModelChangeB = 0.5 a step of 0.08 becomes 0.04, then 0.02.
      run.Step[cell] = u * changeB;
      s = run.BestSlowness[cell] + u * changeB;
    }
    const float limit = run.ChangeLimit[cell];
    if (limit < 0) continue;
    run.Slowness[cell] = LimitSlowness(s, Tomography3DChangeReference(run, cell), limit, bounds);
    // Keeps the step as calculated, before LimitSlowness, for a later step back.
    if (newBest) run.Step[cell] = b;
  }
}

void SmoothModel3D(Tomography3DRun& run) {
  const int32_t averageX = run.Parameters.AverageX;
  const int32_t averageZ = run.Parameters.AverageZ;
  if (averageX <= 0 && averageZ <= 0) return;
  // Averages are taken from this copy; reading Slowness would mix in cells already smoothed.
  run.UpdateSum.Values() = run.Slowness.Values();
  // Whole-number halves: widths 2 and 3 both reach one cell to each side, and width 1 leaves its
  // axis unsmoothed.
  const int32_t hx = averageX / 2;
  const int32_t hz = averageZ / 2;
  for (int32_t i = 1; i <= run.Nx; ++i) {
    const Tomography3DWindow wx = Tomography3DAround(i, hx, run.Nx);
    for (int32_t k = 1; k <= run.Nz; ++k) {
      const Tomography3DWindow wz = Tomography3DAround(k, hz, run.Nz);
      for (int32_t j = 1; j <= run.Ny; ++j) {
        const Tomography3DWindow wy = Tomography3DAround(j, hx, run.Ny);
        double sum = 0;
        int64_t count = 0;
        for (int32_t b = wy.From; b <= wy.To; ++b) {
          for (int32_t a = wx.From; a <= wx.To; ++a) {
            for (int32_t c = wz.From; c <= wz.To; ++c) {
              sum += run.UpdateSum(a, b, c);
              ++count;
            }
          }
        }
        // Divides by the cells really inside the grid: with hx = hz = 1 that is 27 in the interior
        // but 8 in a corner.
        if (count > 0) run.Slowness(i, j, k) = static_cast<float>(sum / static_cast<double>(count));
      }
    }
  }
}

void TakeBestModel3D(Tomography3DRun& run) {
  run.Slowness.Values() = run.BestSlowness.Values();
  run.UpdateSum.Values() = run.Coverage.Values();
}

void FillNoRayArea3D(Tomography3DRun& run) {
  const double d = run.D;
  const double lowCoverage = d / (10.0 * run.MeanVariance);
  // What one ray of mean variance leaves in a cell it crosses over the length d. For d = 0.5 and
  // MeanVariance = 2 this is 0.25, and cells up to 0.025 are filled.
  const double enough = d / run.MeanVariance;
  const SlownessBounds bounds = TomographySlownessBounds(run.Parameters);
  const int32_t widest = std::max({run.Nx, run.Ny, run.Nz});
  for (int32_t i = 1; i <= run.Nx; ++i) {
    for (int32_t k = 1; k <= run.Nz; ++k) {
      for (int32_t j = 1; j <= run.Ny; ++j) {
        const std::size_t cell = run.UpdateSum.Index(i, j, k);
        if (run.UpdateSum[cell] > lowCoverage) continue;
        double total = 0;
        double weighted = 0;
        // Once the cube covers the whole grid, growing it adds nothing.
        for (int32_t h = 1; h <= widest; ++h) {
          const Tomography3DWindow wx = Tomography3DAround(i, h, run.Nx);
          const Tomography3DWindow wy = Tomography3DAround(j, h, run.Ny);
          const Tomography3DWindow wz = Tomography3DAround(k, h, run.Nz);
          // Each larger cube is summed afresh, its inner cells included.
          total = weighted = 0;
          for (int32_t b = wy.From; b <= wy.To; ++b) {
            for (int32_t a = wx.From; a <= wx.To; ++a) {
              for (int32_t c = wz.From; c <= wz.To; ++c) {
                const double weight = run.UpdateSum(a, b, c);
                total += weight;
                weighted += weight * run.Slowness(a, b, c);
              }
            }
          }
          if (total > enough) break;
        }
        const float limit = run.ChangeLimit[cell];
        if (limit >= 0) {
          const auto mean = static_cast<float>(total > 0 ? weighted / total : 0.0);
          run.Slowness[cell] = LimitSlowness(mean, Tomography3DChangeReference(run, cell), limit, bounds);
        }
        // Later cells then weigh this one as covered, so the result depends on the loop order.
        // Fixed cells are marked too, though their slowness stays.
        run.UpdateSum[cell] = static_cast<float>(enough);
      }
    }
  }
}

void NormaliseCoverage3D(Tomography3DRun& run) {
  // For d = 0.5 and MeanVariance = 2 the factor is 4, so a coverage of 0.75 becomes 3 crossings.
  const double factor = static_cast<double>(run.MeanVariance) / run.D;
  for (std::size_t cell = 0; cell < run.CellCount(); ++cell) {
    run.Coverage[cell] = static_cast<float>(run.Coverage[cell] * factor);
  }
}

}  // namespace modelling
