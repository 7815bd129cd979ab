#include <gtest/gtest.h>

#include "engines/gridpulse/HelpFields2D.h"
#include "engines/gridpulse/UpdateCoefficients.h"

namespace gridpulse {
namespace {

// A 4 x 5 node plane with two layers (rows 0-1 and 2-4) and one high-permeability node.
FDRunState TwoLayers() {
  FDRunState s;
  s.NX = 3, s.NZ = 4, s.NY = 0;
  for (NodeArray* a : {&s.Eps, &s.Mu, &s.Sigma, &s.CaEx, &s.CaEy, &s.CaEz, &s.CbEx, &s.CbEy, &s.CbEz, &s.DbHx,
                       &s.DbHy, &s.DbHz}) {
    a->Allocate(3, 0, 4);
  }
  for (int k = 0; k <= 4; ++k) {
    for (int i = 0; i <= 3; ++i) {
      s.Eps(i, 0, k) = k < 2 ? 1.0f : 9.0f;
      s.Sigma(i, 0, k) = k < 2 ? 0.0f : 0.01f;
      s.Mu(i, 0, k) = 1.0f;
    }
  }
  s.Mu(1, 0, 1) = 5.0f;
  return s;
}

TEST(HelpFields2D, LayerBoundaryAndStaggeredAverages) {
  FDRunState s = TwoLayers();
  CalcHelpFields2D(s);
  // Row 2 is the first of the lower layer: the z-staggered positions take the mean, the
  // x-staggered ones the row's own value.
  EXPECT_FLOAT_EQ(s.CaEz(1, 0, 2), 5.0f);
  EXPECT_FLOAT_EQ(s.CbEz(1, 0, 2), 0.005f);
  EXPECT_FLOAT_EQ(s.CaEx(1, 0, 2), 9.0f);
  EXPECT_FLOAT_EQ(s.CaEy(0, 0, 2), 9.0f);
  // The high-permeability node enters Hy at four positions with weight 1/4, Hx and Hz at two.
  for (auto [i, k] : {std::pair{1, 1}, {2, 1}, {1, 2}, {2, 2}}) EXPECT_FLOAT_EQ(s.DbHy(i, 0, k), 2.0f);
  EXPECT_FLOAT_EQ(s.DbHy(3, 0, 3), 1.0f);
  EXPECT_FLOAT_EQ(s.DbHx(1, 0, 2), 3.0f);
  EXPECT_FLOAT_EQ(s.DbHz(2, 0, 1), 3.0f);
  // First column and row of the staggered fields are never written.
  EXPECT_EQ(s.CaEx(0, 0, 3), 0.0f);
  EXPECT_EQ(s.DbHx(2, 0, 0), 0.0f);
  EXPECT_EQ(s.DbHy(0, 0, 2), 0.0f);
}

TEST(UpdateCoefficients, LossyLeapfrogFactorsFromTheOldPair) {
  FDRunState s = TwoLayers();
  s.DT = 1e-11f, s.SchemeDims = 2;
  CalcHelpFields2D(s);
  s.CaEy(2, 0, 3) = 1e-11f;  // eps
  s.CbEy(2, 0, 3) = 0.01f;   // sigma
  s.CaEy(1, 0, 0) = 1e-11f;
  s.CbEy(1, 0, 0) = 0.0f;
  s.CaEx(1, 0, 4) = 1e-11f;
  s.CbEx(1, 0, 4) = 1e6f;
  CalcUpdateCoefficients(s);
  EXPECT_NEAR(s.CaEy(2, 0, 3), (2e-11 - 1e-13) / (2e-11 + 1e-13), 1e-6);  // about 0.990
  EXPECT_NEAR(s.CbEy(2, 0, 3), 2e-11 / 2.01e-11, 1e-6);                  // about 0.995
  EXPECT_FLOAT_EQ(s.CaEy(1, 0, 0), 1.0f);                                 // lossless
  EXPECT_FLOAT_EQ(s.CbEy(1, 0, 0), 1.0f);                                 // DT / eps
  EXPECT_NEAR(s.CaEx(1, 0, 4), -1.0f, 1e-5f);                             // very lossy
  EXPECT_NEAR(s.CbEx(1, 0, 4), 2.0f / 1e6f, 1e-11f);
  EXPECT_FLOAT_EQ(s.DbHy(1, 0, 1), 1e-11f / 2.0f);
  EXPECT_EQ(s.CaEx(0, 0, 2), 0.0f);  // outside the converted range
}

}  // namespace
}  // namespace gridpulse
