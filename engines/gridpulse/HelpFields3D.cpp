#include "engines/gridpulse/HelpFields3D.h"

namespace gridpulse {

void CalcHelpFields3D(FDRunState& s) {
  const NodeArray& eps = s.Eps;
  const NodeArray& sigma = s.Sigma;
  const NodeArray& mu = s.Mu;
  const auto face = [](float a, float b, float c, float d) { return (((a + b) + c) + d) * 0.25f; };
  for (int32_t k = 0; k <= s.NZ; ++k) {
    for (int32_t j = 0; j <= s.NY; ++j) {
      for (int32_t i = 0; i <= s.NX; ++i) {
        if (i >= 1) {
          s.CaEx(i, j, k) = (eps(i - 1, j, k) + eps(i, j, k)) * 0.5f;
          s.CbEx(i, j, k) = (sigma(i - 1, j, k) + sigma(i, j, k)) * 0.5f;
        }
        if (j >= 1) {
          s.CaEy(i, j, k) = (eps(i, j - 1, k) + eps(i, j, k)) * 0.5f;
          s.CbEy(i, j, k) = (sigma(i, j - 1, k) + sigma(i, j, k)) * 0.5f;
        }
        if (k >= 1) {
          s.CaEz(i, j, k) = (eps(i, j, k - 1) + eps(i, j, k)) * 0.5f;
          s.CbEz(i, j, k) = (sigma(i, j, k - 1) + sigma(i, j, k)) * 0.5f;
        }
        if (j >= 1 && k >= 1) s.DbHx(i, j, k) = face(mu(i, j - 1, k - 1), mu(i, j, k - 1), mu(i, j - 1, k), mu(i, j, k));
        if (i >= 1 && k >= 1) s.DbHy(i, j, k) = face(mu(i - 1, j, k - 1), mu(i, j, k - 1), mu(i - 1, j, k), mu(i, j, k));
        if (i >= 1 && j >= 1) s.DbHz(i, j, k) = face(mu(i - 1, j - 1, k), mu(i, j - 1, k), mu(i - 1, j, k), mu(i, j, k));
      }
    }
  }
}

}  // namespace gridpulse
