#include "engines/gridpulse/EMStep2DOrder4.h"

#include "engines/gridpulse/FixedFields.h"
#include "engines/gridpulse/ReceiverSampling.h"
#include "engines/gridpulse/Snapshots.h"
#include "engines/gridpulse/SourceSignals.h"

namespace gridpulse {
namespace {

// The staggered fourth-order difference (without its spacing factor), summed left to right.
float D4(float a, float b, float c, float d) { return ((a - 27.0f * b) + 27.0f * c) - d; }

struct Block {
  int32_t iFirst, iLast, kFirst, kLast;
  bool Contains(int32_t i, int32_t k) const { return i >= iFirst && i <= iLast && k >= kFirst && k <= kLast; }
};

// Visits (i, k) of `range` that lie outside `interior`, row by row.
template <typename Visit>
void ForEachOutside(const Block& range, const Block& interior, Visit visit) {
  for (int32_t k = range.kFirst; k <= range.kLast; ++k) {
    const bool rowCrossesInterior = k >= interior.kFirst && k <= interior.kLast && interior.iFirst <= interior.iLast;
    for (int32_t i = range.iFirst; i <= range.iLast; ++i) {
      if (rowCrossesInterior && i == interior.iFirst) i = interior.iLast + 1;
      if (i > range.iLast) break;
      visit(i, k);
    }
  }
}

class Order4Stepper {
 public:
  explicit Order4Stepper(FDRunState& s)
      : s_(s), nx_(s.NX), nz_(s.NZ), j_(s.NY), idx_(s.InvDX), idz_(s.InvDZ), idx24_(s.InvDX24), idz24_(s.InvDZ24) {}

  void Run(bool allComponents) {
    s_.TimeStep = 1;
    if (s_.NT < 1) return;
    const Block magneticInterior{2, nx_ - 2, 2, nz_ - 2};
    const Block electricInterior{1, nx_ - 2, 1, nz_ - 2};
    const Block hx{0, nx_, 1, nz_}, hz{1, nx_, 0, nz_}, hy{1, nx_, 1, nz_};
    const Block ey{0, nx_, 0, nz_}, ex{1, nx_, 0, nz_}, ez{0, nx_, 1, nz_};
    while (s_.TimeStep <= s_.NT) {
      for (int32_t k = magneticInterior.kFirst; k <= magneticInterior.kLast; ++k) {
        for (int32_t i = magneticInterior.iFirst; i <= magneticInterior.iLast; ++i) {
          UpdateHx(i, k);
          UpdateHz(i, k);
          if (allComponents) UpdateHy(i, k);
        }
      }
      ForEachOutside(hx, magneticInterior, [this](int32_t i, int32_t k) { UpdateHx(i, k); });
      ForEachOutside(hz, magneticInterior, [this](int32_t i, int32_t k) { UpdateHz(i, k); });
      if (allComponents) ForEachOutside(hy, magneticInterior, [this](int32_t i, int32_t k) { UpdateHy(i, k); });

      for (int32_t k = electricInterior.kFirst; k <= electricInterior.kLast; ++k) {
        for (int32_t i = electricInterior.iFirst; i <= electricInterior.iLast; ++i) {
          UpdateEy(i, k);
          if (allComponents) {
            UpdateEx(i, k);
            UpdateEz(i, k);
          }
        }
      }
      ForEachOutside(ey, electricInterior, [this](int32_t i, int32_t k) { UpdateEy(i, k); });
      if (allComponents) {
        ForEachOutside(ex, electricInterior, [this](int32_t i, int32_t k) { UpdateEx(i, k); });
        ForEachOutside(ez, electricInterior, [this](int32_t i, int32_t k) { UpdateEz(i, k); });
      }

      AddSourceSignal(s_);
      WriteSnapshots(s_);
      PrintTimeStepProgress(s_);
      if (s_.OutputType == 1 || s_.OutputType == 3) SampleReceiverLine(s_);
      ++s_.TimeStep;
    }
  }

 private:
  // Backward differences of level 0 of E along z and x, without the spacing factor.
  float BackwardZ(const NodeArray& f, int32_t i, int32_t k, bool fourth) const {
    return fourth ? D4(f(i, j_, k - 2), f(i, j_, k - 1), f(i, j_, k), f(i, j_, k + 1)) : f(i, j_, k) - f(i, j_, k - 1);
  }
  float BackwardX(const NodeArray& f, int32_t i, int32_t k, bool fourth) const {
    return fourth ? D4(f(i - 2, j_, k), f(i - 1, j_, k), f(i, j_, k), f(i + 1, j_, k)) : f(i, j_, k) - f(i - 1, j_, k);
  }
  // Forward differences of level 1 of H; the last row and column take the backward one.
  float ForwardZ(const NodeArray& f, int32_t i, int32_t k, bool fourth) const {
    if (fourth) return D4(f(i, j_, k - 1), f(i, j_, k), f(i, j_, k + 1), f(i, j_, k + 2));
    return k == nz_ ? f(i, j_, nz_) - f(i, j_, nz_ - 1) : f(i, j_, k + 1) - f(i, j_, k);
  }
  float ForwardX(const NodeArray& f, int32_t i, int32_t k, bool fourth) const {
    if (fourth) return D4(f(i - 1, j_, k), f(i, j_, k), f(i + 1, j_, k), f(i + 2, j_, k));
    return i == nx_ ? f(nx_, j_, k) - f(nx_ - 1, j_, k) : f(i + 1, j_, k) - f(i, j_, k);
  }
  float SpacingX(bool fourth) const { return fourth ? idx24_ : idx_; }
  float SpacingZ(bool fourth) const { return fourth ? idz24_ : idz_; }

  void UpdateHx(int32_t i, int32_t k) {
    const bool fourth = k >= 2 && k <= nz_ - 1 && i <= nx_ - 2;
    s_.Hx[1](i, j_, k) = (BackwardZ(s_.Ey[0], i, k, fourth) * s_.DbHx(i, j_, k)) * SpacingZ(fourth) + s_.Hx[0](i, j_, k);
  }
  void UpdateHz(int32_t i, int32_t k) {
    const bool fourth = i >= 2 && i <= nx_ - 1 && k <= nz_ - 2;
    s_.Hz[1](i, j_, k) = s_.Hz[0](i, j_, k) - (BackwardX(s_.Ey[0], i, k, fourth) * s_.DbHz(i, j_, k)) * SpacingX(fourth);
  }
  void UpdateHy(int32_t i, int32_t k) {
    const bool fourth = i >= 2 && i <= nx_ - 1 && k >= 2 && k <= nz_ - 1;
    const float dxEz = BackwardX(s_.Ez[0], i, k, fourth) * SpacingX(fourth);
    const float dzEx = BackwardZ(s_.Ex[0], i, k, fourth) * SpacingZ(fourth);
    s_.Hy[1](i, j_, k) = (dxEz - dzEx) * s_.DbHy(i, j_, k) + s_.Hy[0](i, j_, k);
  }
  void UpdateEy(int32_t i, int32_t k) {
    const bool fourth = i >= 1 && i <= nx_ - 2 && k >= 1 && k <= nz_ - 2;
    const float dzHx = ForwardZ(s_.Hx[1], i, k, fourth) * SpacingZ(fourth);
    const float dxHz = ForwardX(s_.Hz[1], i, k, fourth) * SpacingX(fourth);
    s_.Ey[1](i, j_, k) = (dzHx - dxHz) * s_.CbEy(i, j_, k) + s_.CaEy(i, j_, k) * s_.Ey[0](i, j_, k);
  }
  void UpdateEx(int32_t i, int32_t k) {
    const bool fourth = i >= 1 && i <= nx_ - 1 && k >= 1 && k <= nz_ - 2;
    s_.Ex[1](i, j_, k) = s_.CaEx(i, j_, k) * s_.Ex[0](i, j_, k) -
                         (ForwardZ(s_.Hy[1], i, k, fourth) * s_.CbEx(i, j_, k)) * SpacingZ(fourth);
  }
  void UpdateEz(int32_t i, int32_t k) {
    const bool fourth = i >= 1 && i <= nx_ - 2 && k >= 1 && k <= nz_ - 1;
    s_.Ez[1](i, j_, k) = (ForwardX(s_.Hy[1], i, k, fourth) * s_.CbEz(i, j_, k)) * SpacingX(fourth) +
                         s_.CaEz(i, j_, k) * s_.Ez[0](i, j_, k);
  }

  FDRunState& s_;
  int32_t nx_, nz_, j_;
  float idx_, idz_, idx24_, idz24_;
};

}  // namespace

void PrintTimeStepProgress(FDRunState& s) {
  *s.Console << "+time step " << FormatInteger(s.TimeStep, 5) << " of " << FormatInteger(s.NT, 5) << " finished\n";
}

void StepEMField2DOrder4A(FDRunState& s) { Order4Stepper(s).Run(false); }
void StepEMField2DOrder4B(FDRunState& s) { Order4Stepper(s).Run(true); }

}  // namespace gridpulse
