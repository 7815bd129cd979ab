/*
 * Advances a two-dimensional run by sweeping the plane once per time step, with magnetic and
 * electric updates interleaved cell by cell. The plane object copies the grid size and inverse
 * spacings when it is built, so these have to be final before the time loop starts. Old values
 * come from level 0 and results go to level 1, and electric updates also read level 1 of H, which
 * makes the visiting order part of the result.
 */
#include "engines/gridpulse/EMStep2DOrder2.h"

#include "engines/gridpulse/EMUpdateFormulas.h"

namespace gridpulse {
namespace {

class Order2Plane {
 public:
  explicit Order2Plane(FDRunState& s) : s_(s), nx_(s.NX), nz_(s.NZ), j_(s.NY), idx_(s.InvDX), idz_(s.InvDZ) {}

  void Update(bool all) {
    for (int32_t k = 0; k <= nz_ - 1; ++k) {
      for (int32_t i = 0; i <= nx_ - 1; ++i) {
        // H comes before E within a cell: Ey(i, k) takes Hx(i, k+1) and Hz(i+1, k) from this cell,
        // Hx(i, k) from the row before and Hz(i, k) from the column before.
        UpdateHx(i, k + 1);
        if (all) UpdateHy(i + 1, k + 1);
        UpdateHz(i + 1, k);
        if (all) UpdateEx(i + 1, k);
        UpdateEy(i, k);
        if (all) UpdateEz(i, k + 1);
      }
    }
    for (int32_t k = 0; k <= nz_ - 1; ++k) {
      UpdateHx(nx_, k + 1);
      UpdateEy(nx_, k);
      if (all) UpdateEz(nx_, k + 1);
    }
    for (int32_t i = 0; i <= nx_ - 1; ++i) {
      UpdateHz(i + 1, nz_);
      if (all) UpdateEx(i + 1, nz_);
      UpdateEy(i, nz_);
    }
    // The corner reads Hx(nx, nz) from the last-column loop and Hz(nx, nz) from the last-row loop,
    // so it has to follow both.
    UpdateEy(nx_, nz_);
  }

 private:
  float E0(const TwoLevelField& f, int32_t i, int32_t k) const { return f[0](i, j_, k); }
  float H1(const TwoLevelField& f, int32_t i, int32_t k) const { return f[1](i, j_, k); }
  // Forward differences of the new H; the last column and row take the backward one.
  float ForwardX(const TwoLevelField& h, int32_t i, int32_t k) const {
    return i == nx_ ? H1(h, nx_, k) - H1(h, nx_ - 1, k) : H1(h, i + 1, k) - H1(h, i, k);
  }
  float ForwardZ(const TwoLevelField& h, int32_t i, int32_t k) const {
    return k == nz_ ? H1(h, i, nz_) - H1(h, i, nz_ - 1) : H1(h, i, k + 1) - H1(h, i, k);
  }

  void UpdateHx(int32_t i, int32_t k) {
    // Nothing varies along y in the plane, so one difference remains. Float products round by
    // grouping; regrouping the factors would break bit-for-bit comparisons.
    s_.Hx[1](i, j_, k) = ((E0(s_.Ey, i, k) - E0(s_.Ey, i, k - 1)) * s_.DbHx(i, j_, k)) * idz_ + s_.Hx[0](i, j_, k);
  }
  void UpdateHz(int32_t i, int32_t k) {
    s_.Hz[1](i, j_, k) = s_.Hz[0](i, j_, k) - ((E0(s_.Ey, i, k) - E0(s_.Ey, i - 1, k)) * s_.DbHz(i, j_, k)) * idx_;
  }
  void UpdateHy(int32_t i, int32_t k) {
    s_.Hy[1](i, j_, k) = MagneticUpdate(E0(s_.Ez, i, k) - E0(s_.Ez, i - 1, k), idx_, E0(s_.Ex, i, k) - E0(s_.Ex, i, k - 1),
                                        idz_, s_.DbHy(i, j_, k), s_.Hy[0](i, j_, k));
  }
  void UpdateEy(int32_t i, int32_t k) {
    s_.Ey[1](i, j_, k) = ElectricUpdate(ForwardZ(s_.Hx, i, k), idz_, ForwardX(s_.Hz, i, k), idx_, s_.CbEy(i, j_, k),
                                        s_.CaEy(i, j_, k), E0(s_.Ey, i, k));
  }
  void UpdateEx(int32_t i, int32_t k) {
    s_.Ex[1](i, j_, k) = s_.CaEx(i, j_, k) * E0(s_.Ex, i, k) - (ForwardZ(s_.Hy, i, k) * s_.CbEx(i, j_, k)) * idz_;
  }
  void UpdateEz(int32_t i, int32_t k) {
    s_.Ez[1](i, j_, k) = (ForwardX(s_.Hy, i, k) * s_.CbEz(i, j_, k)) * idx_ + s_.CaEz(i, j_, k) * E0(s_.Ez, i, k);
  }

  FDRunState& s_;
  int32_t nx_, nz_, j_;
  float idx_, idz_;
};

}  // namespace

void StepEMField2DOrder2A(FDRunState& s) {
  Order2Plane plane(s);
  RunEMTimeLoop(s, [&] { plane.Update(false); });
}

void StepEMField2DOrder2B(FDRunState& s) {
  Order2Plane plane(s);
  RunEMTimeLoop(s, [&] { plane.Update(true); });
}

}  // namespace gridpulse
