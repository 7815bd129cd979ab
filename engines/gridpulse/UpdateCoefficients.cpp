/*
 * Replaces material values by update factors in the same arrays: on entry Ca holds eps, Cb sigma
 * and Db mu, so the conversion must run exactly once after these are filled.
 */
#include "engines/gridpulse/UpdateCoefficients.h"

namespace gridpulse {
namespace {

struct Range {
  int32_t first, last;
};

// Calls visit(i, j, k) over the ranges; two-dimensional runs take the plane j = NY only.
template <typename Visit>
void ForRange(const FDRunState& s, Range i, Range j, Range k, Visit visit) {
  // With NY = 0 a range from 1 to NY would be empty and skip CaEy, DbHx and DbHz.
  if (s.SchemeDims == 2) j = {s.NY, s.NY};
  for (int32_t kk = k.first; kk <= k.last; ++kk)
    for (int32_t jj = j.first; jj <= j.last; ++jj)
      for (int32_t ii = i.first; ii <= i.last; ++ii) visit(ii, jj, kk);
}

}  // namespace

void CalcUpdateCoefficients(FDRunState& s) {
  if (s.SchemeDims != 2 && s.SchemeDims != 3) return;
  const float dt = s.DT;
  const float twoDt = dt * 2.0f;
  const auto electric = [&](NodeArray& ca, NodeArray& cb) {
    return [&, dt, twoDt](int32_t i, int32_t j, int32_t k) {
      // Both inputs are copied first because the next writes overwrite them. Sigma = 0 gives ca =
      // 1 and cb = DT / eps.
      const float eps = ca(i, j, k), sigma = cb(i, j, k);
      const float r = 1.0f / ((dt * sigma) + (2.0f * eps));
      ca(i, j, k) = ((2.0f * eps) - (dt * sigma)) * r;
      cb(i, j, k) = r * twoDt;
    };
  };
  const auto magnetic = [&](NodeArray& db) {
    return [&, dt](int32_t i, int32_t j, int32_t k) { db(i, j, k) = (1.0f / db(i, j, k)) * dt; };
  };
  const Range allI{0, s.NX}, allJ{0, s.NY}, allK{0, s.NZ};
  // Index 0 is left out along staggered axes, where an unfilled 0 would make the reciprocals
  // infinite.
  const Range innerI{1, s.NX}, innerJ{1, s.NY}, innerK{1, s.NZ};
  ForRange(s, innerI, allJ, allK, electric(s.CaEx, s.CbEx));
  ForRange(s, allI, innerJ, allK, electric(s.CaEy, s.CbEy));
  ForRange(s, allI, allJ, innerK, electric(s.CaEz, s.CbEz));
  ForRange(s, allI, innerJ, innerK, magnetic(s.DbHx));
  ForRange(s, innerI, allJ, innerK, magnetic(s.DbHy));
  ForRange(s, innerI, innerJ, allK, magnetic(s.DbHz));
}

}  // namespace gridpulse
