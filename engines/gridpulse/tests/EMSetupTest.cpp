#include "engines/gridpulse/EMSetup.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engines/gridpulse/AbsorbingRanges.h"
#include "engines/gridpulse/RunError.h"
#include "engines/gridpulse/tests/TestModel.h"

namespace gridpulse {
namespace {

using platform::testsupport::TempFolder;
using testing::TestModel;

// A 3 x 3 node model whose columns have the relative permittivities 1, 4, 9, zero conductivity
// except 0.01 S/m at model node (2, 1), with margins of `boundaryType`, filled.
FDRunState FilledMargins(int boundaryType) {
  FDRunState s;
  s.NX = 2, s.NZ = 2, s.BoundaryType = boundaryType, s.AngularFrequency = TwoPi * 1e8f;
  s.AbsorbWidth = boundaryType <= 2 ? 50 : 100;
  std::ostringstream console;
  s.Console = &console;
  AllocateEMMaterials(s);
  const int n = s.AbsorbWidth;
  for (int k = 0; k <= 2; ++k) {
    for (int i = 0; i <= 2; ++i) {
      s.Eps(i + n, 0, k + n) = static_cast<float>((i + 1) * (i + 1));
      s.Mu(i + n, 0, k + n) = 1.0f;
    }
  }
  s.Sigma(2 + n, 0, 1 + n) = 0.01f;
  FillAbsorbingRanges(s);
  return s;
}

float SigmaMax(float relativeEps, float g) { return (relativeEps * (TwoPi * 1e8f * g)) * VacuumPermittivity; }

TEST(AbsorbingRanges, ExponentialProfileStartsAtAThousandthAndEndsAtG) {
  FDRunState s = FilledMargins(4);  // big exp.absorb.range: n = 100, G = 5
  const int n = 100;
  // The edge node of the model, conductivity 0, becomes 0.001 sigma max of its own margin.
  EXPECT_FLOAT_EQ(s.Sigma(1 + n, 0, n), 0.001f * SigmaMax(4.0f, 5.0f));
  // The outermost node of the top margin reaches 5 omega eps0 epsr.
  EXPECT_NEAR(s.Sigma(1 + n, 0, 0) / SigmaMax(4.0f, 5.0f), 1.0f, 1e-4f);
  EXPECT_NEAR(s.Sigma(1 + n, 0, n - 1) / s.Sigma(1 + n, 0, n), std::pow(1000.0f, 1.0f / n), 1e-5f);
  // A margin node carries the permittivity and permeability of its source node.
  EXPECT_EQ(s.Eps(2 * n + 2, 0, n + 1), 9.0f);
  EXPECT_EQ(s.Mu(0, 0, 0), 1.0f);
  // The conducting edge node (2, 1) starts the right margin from its own conductivity.
  EXPECT_NEAR(s.Sigma(2 + 2 * n, 0, 1 + n) / SigmaMax(9.0f, 5.0f), 1.0f, 1e-4f);
  EXPECT_FLOAT_EQ(s.Sigma(2 + n, 0, 1 + n), 0.01f);
}

TEST(AbsorbingRanges, CornersRampWhatTheTopMarginLeft) {
  FDRunState s = FilledMargins(3);  // big lin.absorb.range: n = 100, G = 2
  const int n = 100;
  const float top = (1.0f / n) * ((SigmaMax(1.0f, 2.0f) - 0.0f) * 1.0f) + 0.0f;
  EXPECT_FLOAT_EQ(s.Sigma(n, 0, n - 1), top);
  const float corner = (1.0f / n) * ((SigmaMax(1.0f, 2.0f) - top) * 1.0f) + top;
  EXPECT_FLOAT_EQ(s.Sigma(n - 1, 0, n - 1), corner);
  EXPECT_NE(corner, (1.0f / n) * (SigmaMax(1.0f, 2.0f) * 1.0f));  // not ramped from the model's node
}

TEST(AbsorbingRanges, WidthLineAndNoMarginsForOtherSettings) {
  for (int boundary : {0, 5}) {
    FDRunState s;
    std::ostringstream console;
    s.Console = &console;
    s.BoundaryType = boundary, s.AbsorbWidth = 7;
    PrintAbsorbingWidth(s);
    EXPECT_EQ(s.AbsorbWidth, 0);
    EXPECT_EQ(console.str(), "");
  }
  FDRunState s;
  std::ostringstream console;
  s.Console = &console;
  s.BoundaryType = 2, s.AbsorbWidth = 50;
  PrintAbsorbingWidth(s);
  EXPECT_EQ(console.str(), "absorbing exponential range of 50 points\n");
}

TEST(EMSetup, RastersSurfaceIndexAndReflectorStrength) {
  TempFolder folder;
  TestModel model;
  model.NX = 2, model.NZ = 11, model.SourceType = 2, model.BoundaryType = 2, model.OutputType = 0;
  model.Permittivity = [](int i, int k) {
    if (i == 0) return k < 3 ? 0.0f : 4.0f;                  // top three air nodes
    if (i == 1) return (k == 0 || k == 5) ? -1.0f : 4.0f;   // the deepest air node counts
    return 4.0f;
  };
  std::ostringstream console;
  FDRunState s;
  testing::PrepareParameters(s, folder, model, console);
  folder.Write("model.FDQ", testing::RasterText(model, [](int, int) { return 0.2f; }, 5));
  folder.Write("model.FDI", testing::RasterText(model, [](int, int) { return 0.0f; }, 5));
  AllocateEMMaterials(s);
  ReadEMRasters(s);
  EXPECT_EQ(s.SurfaceIndex, (std::vector<int32_t>{3, 6, 0}));
  const int n = s.AbsorbWidth;
  EXPECT_EQ(s.Eps(n, 0, n), 1.0f);
  EXPECT_FLOAT_EQ(s.ReflectorStrength(n + 2, 0, n + 4), 0.08f);  // (0.2 - 0.04) / sqrt(4)
  FillAbsorbingRanges(s);
  EXPECT_FLOAT_EQ(s.ReflectorStrength(0, 0, 0), s.ReflectorStrength(n, 0, n));
  EnlargeEMGrid(s);
  AllocateEMFields(s);
  ScaleEMMaterials(s);
  EXPECT_EQ(s.NX, 2 + 2 * n);
  EXPECT_EQ(s.Eps(n, 0, n), VacuumPermittivity);
  EXPECT_EQ(s.Mu(0, 0, 0), VacuumPermeability);
}

TEST(EMSetup, PermeabilityMustBePositive) {
  TempFolder folder;
  TestModel model;
  model.Permeability = [](int i, int k) { return i == 3 && k == 12 ? 0.0f : 1.0f; };
  std::ostringstream console;
  FDRunState s;
  testing::PrepareParameters(s, folder, model, console);
  try {
    SetUpEMRun(s);
    ADD_FAILURE();
  } catch (const RunError& error) {
    // Column 3 starts on line 3 * 4 + 1; value 12 is on its second line.
    EXPECT_NE(std::string(error.what()).find("model.FDS, line 14: the value must be above 0"), std::string::npos)
        << error.what();
  }
}

TEST(EMSetup, TransverseOnlyRunsAndSourceDepthLimits) {
  struct Case {
    std::array<int, 6> source, output;
    float sourceZ;
    int teOnly, sourceZIndex;
  } cases[] = {
      {{0, 1, 0, 0, 0, 0}, {0, 1, 0, 1, 0, 1}, 0.2f, 1, 4},
      {{0, 1, 0, 1, 0, 1}, {0, 0, 0, 0, 0, 0}, -5.0f, 1, 0},  // above the model: top row
      {{0, 1, 0, 0, 0, 0}, {0, 1, 0, 0, 1, 0}, 99.0f, 0, 32},  // Hy output; below: bottom row
      {{1, 1, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0}, 0.2f, 0, 4},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    TestModel model;
    model.Source = c.source, model.Output = c.output, model.SourceZ = c.sourceZ;
    std::ostringstream console;
    FDRunState s;
    testing::PrepareRun(s, folder, model, console);
    EXPECT_EQ(s.TEOnly, c.teOnly);
    EXPECT_EQ(s.Ex[0].Exists(), c.teOnly == 0);
    EXPECT_EQ(s.Hy[1].Exists(), c.teOnly == 0);
    EXPECT_TRUE(s.Ey[1].Exists());
    EXPECT_EQ(s.SourceZIndex, c.sourceZIndex);
  }
}

}  // namespace
}  // namespace gridpulse
