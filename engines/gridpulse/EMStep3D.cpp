/*
 * Advances all six field components of a three-dimensional run, either with two-point differences
 * in one interleaved sweep or with four-point differences in separate magnetic and electric
 * sweeps. The grid object keeps a reference to the run state and its own copies of the inverse
 * spacings, so the spacings must be set before it is built. Level 0 supplies the old values and
 * level 1 takes the new ones. The component methods do no bounds checks; the loop limits of the
 * two sweeps keep their stencils inside the arrays.
 */
#include "engines/gridpulse/EMStep3D.h"

#include "engines/gridpulse/Console.h"
#include "engines/gridpulse/EMUpdateFormulas.h"

namespace gridpulse {
namespace {

// Reads level 0 of E and H, writes level 1; the electric updates read the new H of level 1.
class Grid3D {
 public:
  explicit Grid3D(FDRunState& s)
      : s_(s), idx_(s.InvDX), idy_(s.InvDY), idz_(s.InvDZ), idx24_(s.InvDX24), idy24_(s.InvDY24), idz24_(s.InvDZ24) {}

  void UpdateOrder2() {
    for (int32_t k = 0; k <= s_.NZ - 1; ++k)
      for (int32_t j = 0; j <= s_.NY - 1; ++j)
        for (int32_t i = 0; i <= s_.NX - 1; ++i) {
          // The three H updates have to precede the E updates of the same cell. Ex(i+1, j, k)
          // reads Hz(i+1, j+1, k) and Hy(i+1, j, k+1) written just above, while Hz(i+1, j, k)
          // comes from the previous j and Hy(i+1, j, k) from the previous k. Reversing a loop
          // would make E read H values that are not yet updated.
          Hx2(i, j + 1, k + 1);
          Hy2(i + 1, j, k + 1);
          Hz2(i + 1, j + 1, k);
          Ex2(i + 1, j, k);
          Ey2(i, j + 1, k);
          Ez2(i, j, k + 1);
        }
  }

  void UpdateOrder4() {
    // An axis below 3 leaves no cell in 1..N-2, and the step then leaves level 1 untouched. At
    // exactly 3 one cell, index 1, remains on that axis.
    if (s_.NX < 3 || s_.NY < 3 || s_.NZ < 3) return;
    for (int32_t k = 1; k <= s_.NZ - 2; ++k)
      for (int32_t j = 1; j <= s_.NY - 2; ++j)
        for (int32_t i = 1; i <= s_.NX - 2; ++i) {
          // The shift by one keeps the backward stencils in range: with NY = 10 the last cell j =
          // 8 updates Hx at 9 and reads Ez at 7..10, and the first, j = 1, updates 2 and reads
          // 0..3.
          Hx4(i, j + 1, k + 1);
          Hy4(i + 1, j, k + 1);
          Hz4(i + 1, j + 1, k);
        }
    // A separate sweep is required because the forward stencils read two nodes ahead: Ex at j
    // needs Hz at j + 2, which the magnetic loop writes only for the next cell. At j = 1 the
    // stencil covers Hz at 0..3, of which 0 and 1 lie in layers the first sweep does not write.
    for (int32_t k = 1; k <= s_.NZ - 2; ++k)
      for (int32_t j = 1; j <= s_.NY - 2; ++j)
        for (int32_t i = 1; i <= s_.NX - 2; ++i) {
          Ex4(i + 1, j, k);
          Ey4(i, j + 1, k);
          Ez4(i, j, k + 1);
        }
  }

 private:
  static float Old(const TwoLevelField& f, int32_t i, int32_t j, int32_t k) { return f[0](i, j, k); }
  static float New(const TwoLevelField& f, int32_t i, int32_t j, int32_t k) { return f[1](i, j, k); }

  void Hx2(int32_t i, int32_t j, int32_t k) {
    // The three H updates add the negative curl of E, times Db, to the old value, with the axes
    // rotating from Hx to Hy to Hz. Each difference must stay paired with the spacing of its own
    // axis, since the two may differ.
    s_.Hx[1](i, j, k) = MagneticUpdate(Old(s_.Ey, i, j, k) - Old(s_.Ey, i, j, k - 1), idz_,
                                       Old(s_.Ez, i, j, k) - Old(s_.Ez, i, j - 1, k), idy_, s_.DbHx(i, j, k), Old(s_.Hx, i, j, k));
  }
  void Hy2(int32_t i, int32_t j, int32_t k) {
    s_.Hy[1](i, j, k) = MagneticUpdate(Old(s_.Ez, i, j, k) - Old(s_.Ez, i - 1, j, k), idx_,
                                       Old(s_.Ex, i, j, k) - Old(s_.Ex, i, j, k - 1), idz_, s_.DbHy(i, j, k), Old(s_.Hy, i, j, k));
  }
  void Hz2(int32_t i, int32_t j, int32_t k) {
    s_.Hz[1](i, j, k) = MagneticUpdate(Old(s_.Ex, i, j, k) - Old(s_.Ex, i, j - 1, k), idy_,
                                       Old(s_.Ey, i, j, k) - Old(s_.Ey, i - 1, j, k), idx_, s_.DbHz(i, j, k), Old(s_.Hz, i, j, k));
  }
  void Ex2(int32_t i, int32_t j, int32_t k) {
    // The electric updates use the positive curl of the new H, so the order of the two differences
    // sets the sign; swapping them would reverse the coupling between the fields.
    s_.Ex[1](i, j, k) = ElectricUpdate(New(s_.Hz, i, j + 1, k) - New(s_.Hz, i, j, k), idy_,
                                       New(s_.Hy, i, j, k + 1) - New(s_.Hy, i, j, k), idz_, s_.CbEx(i, j, k), s_.CaEx(i, j, k),
                                       Old(s_.Ex, i, j, k));
  }
  void Ey2(int32_t i, int32_t j, int32_t k) {
    s_.Ey[1](i, j, k) = ElectricUpdate(New(s_.Hx, i, j, k + 1) - New(s_.Hx, i, j, k), idz_,
                                       New(s_.Hz, i + 1, j, k) - New(s_.Hz, i, j, k), idx_, s_.CbEy(i, j, k), s_.CaEy(i, j, k),
                                       Old(s_.Ey, i, j, k));
  }
  void Ez2(int32_t i, int32_t j, int32_t k) {
    s_.Ez[1](i, j, k) = ElectricUpdate(New(s_.Hy, i + 1, j, k) - New(s_.Hy, i, j, k), idx_,
                                       New(s_.Hx, i, j + 1, k) - New(s_.Hx, i, j, k), idy_, s_.CbEz(i, j, k), s_.CaEz(i, j, k),
                                       Old(s_.Ez, i, j, k));
  }

  // Backward four-point differences of level 0 along x, y, z, and forward ones of level 1.
  static float Bx(const TwoLevelField& f, int32_t i, int32_t j, int32_t k) {
    // Centred between i - 1 and i, the same point as the two-point backward difference, so i has
    // to be at least 2 and at most NX - 1.
    return D4(Old(f, i - 2, j, k), Old(f, i - 1, j, k), Old(f, i, j, k), Old(f, i + 1, j, k));
  }
  static float By(const TwoLevelField& f, int32_t i, int32_t j, int32_t k) {
    return D4(Old(f, i, j - 2, k), Old(f, i, j - 1, k), Old(f, i, j, k), Old(f, i, j + 1, k));
  }
  static float Bz(const TwoLevelField& f, int32_t i, int32_t j, int32_t k) {
    return D4(Old(f, i, j, k - 2), Old(f, i, j, k - 1), Old(f, i, j, k), Old(f, i, j, k + 1));
  }
  static float Wx(const TwoLevelField& f, int32_t i, int32_t j, int32_t k) {
    // Centred between i and i + 1, so i has to be at least 1 and at most NX - 2.
    return D4(New(f, i - 1, j, k), New(f, i, j, k), New(f, i + 1, j, k), New(f, i + 2, j, k));
  }
  static float Wy(const TwoLevelField& f, int32_t i, int32_t j, int32_t k) {
    return D4(New(f, i, j - 1, k), New(f, i, j, k), New(f, i, j + 1, k), New(f, i, j + 2, k));
  }
  static float Wz(const TwoLevelField& f, int32_t i, int32_t j, int32_t k) {
    return D4(New(f, i, j, k - 1), New(f, i, j, k), New(f, i, j, k + 1), New(f, i, j, k + 2));
  }

  void Hx4(int32_t i, int32_t j, int32_t k) {
    // The four-point differences carry a weight of 24 per unit slope, so they go with the idx24_,
    // idy24_ and idz24_ factors, never with the plain ones of the second-order methods.
    s_.Hx[1](i, j, k) = MagneticUpdate(Bz(s_.Ey, i, j, k), idz24_, By(s_.Ez, i, j, k), idy24_, s_.DbHx(i, j, k),
                                       Old(s_.Hx, i, j, k));
  }
  void Hy4(int32_t i, int32_t j, int32_t k) {
    s_.Hy[1](i, j, k) = MagneticUpdate(Bx(s_.Ez, i, j, k), idx24_, Bz(s_.Ex, i, j, k), idz24_, s_.DbHy(i, j, k),
                                       Old(s_.Hy, i, j, k));
  }
  void Hz4(int32_t i, int32_t j, int32_t k) {
    s_.Hz[1](i, j, k) = MagneticUpdate(By(s_.Ex, i, j, k), idy24_, Bx(s_.Ey, i, j, k), idx24_, s_.DbHz(i, j, k),
                                       Old(s_.Hz, i, j, k));
  }
  void Ex4(int32_t i, int32_t j, int32_t k) {
    s_.Ex[1](i, j, k) = ElectricUpdate(Wy(s_.Hz, i, j, k), idy24_, Wz(s_.Hy, i, j, k), idz24_, s_.CbEx(i, j, k),
                                       s_.CaEx(i, j, k), Old(s_.Ex, i, j, k));
  }
  void Ey4(int32_t i, int32_t j, int32_t k) {
    s_.Ey[1](i, j, k) = ElectricUpdate(Wz(s_.Hx, i, j, k), idz24_, Wx(s_.Hz, i, j, k), idx24_, s_.CbEy(i, j, k),
                                       s_.CaEy(i, j, k), Old(s_.Ey, i, j, k));
  }
  void Ez4(int32_t i, int32_t j, int32_t k) {
    s_.Ez[1](i, j, k) = ElectricUpdate(Wx(s_.Hy, i, j, k), idx24_, Wy(s_.Hx, i, j, k), idy24_, s_.CbEz(i, j, k),
                                       s_.CaEz(i, j, k), Old(s_.Ez, i, j, k));
  }

  FDRunState& s_;
  float idx_, idy_, idz_, idx24_, idy24_, idz24_;
};

}  // namespace

void StepEMField3DOrder2(FDRunState& s) {
  // Printed once, ahead of the loop, so it appears even when NT is below 1 and no step runs.
  PrintLine(s, {"CalculateForO22AbsRange3D"});
  Grid3D grid(s);
  RunEMTimeLoop(s, [&] { grid.UpdateOrder2(); });
}

void StepEMField3DOrder4(FDRunState& s) {
  Grid3D grid(s);
  RunEMTimeLoop(s, [&] { grid.UpdateOrder4(); });
}

}  // namespace gridpulse
