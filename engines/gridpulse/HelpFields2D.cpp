#include "engines/gridpulse/HelpFields2D.h"

namespace gridpulse {

void CalcHelpFields2D(FDRunState& s) {
  const int32_t j = s.NY;
  const NodeArray& eps = s.Eps;
  const NodeArray& sigma = s.Sigma;
  const NodeArray& mu = s.Mu;
  for (int32_t k = 0; k <= s.NZ; ++k) {
    for (int32_t i = 0; i <= s.NX; ++i) {
      s.CaEy(i, j, k) = eps(i, j, k);
      s.CbEy(i, j, k) = sigma(i, j, k);
      if (i >= 1) {
        s.CaEx(i, j, k) = (eps(i - 1, j, k) + eps(i, j, k)) * 0.5f;
        s.CbEx(i, j, k) = (sigma(i - 1, j, k) + sigma(i, j, k)) * 0.5f;
        s.DbHz(i, j, k) = (mu(i - 1, j, k) + mu(i, j, k)) * 0.5f;
      }
      if (k >= 1) {
        s.CaEz(i, j, k) = (eps(i, j, k - 1) + eps(i, j, k)) * 0.5f;
        s.CbEz(i, j, k) = (sigma(i, j, k - 1) + sigma(i, j, k)) * 0.5f;
        s.DbHx(i, j, k) = (mu(i, j, k - 1) + mu(i, j, k)) * 0.5f;
      }
      if (i >= 1 && k >= 1) {
        s.DbHy(i, j, k) = (((mu(i - 1, j, k - 1) + mu(i, j, k - 1)) + mu(i - 1, j, k)) + mu(i, j, k)) * 0.25f;
      }
    }
  }
}

}  // namespace gridpulse
