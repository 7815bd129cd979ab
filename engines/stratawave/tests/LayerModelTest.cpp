// The layer model: layer cards, defaults, velocity-depth points, source and receiver layers and
// the critical-distance table.
#include <gtest/gtest.h>

#include <sstream>

#include "engines/stratawave/InputError.h"
#include "engines/stratawave/LayerModel.h"
#include "engines/stratawave/tests/DeckTestSupport.h"

namespace stratawave {
namespace {

using testsupport::DeckFile;

// Checks the reading of layer cards by turning short decks into a layer model plus its printed
// listing and comparing both with values worked out by hand. Most tests build a deck as text,
// choose its interpretation through numbered switches and pass both to one helper, which runs the
// real card reader; the defaults test calls the filling step directly. Layers count from 1, and
// the last one is a half-space whose depth and thickness are 9999.999. A blank card closes the
// layer list, so decks that are read to the end need one.
struct ReadModel {
  LayerModel model;
  std::string listing;
};

// The deck object stays alive for the whole read because the reader comes from it. An exception
// from the reader passes straight through, which the refusal test relies on.
ReadModel Read(const Switches& ISS, const std::string& cards) {
  DeckFile deck(cards);
  ReadModel result;
  std::ostringstream listing;
  ReadLayerParameters(deck.Reader(), ISS, result.model, listing);
  result.listing = listing.str();
  return result;
}

// Switches not named stay zero. The number is used directly as the subscript, so {9, 1} sets
// ISS[9], and a repeated number keeps its last value.
Switches WithSwitches(std::initializer_list<std::pair<int, int>> values) {
  Switches ISS{};
  for (const auto& [index, value] : values) ISS[index] = value;
  return ISS;
}

TEST(LayerModel, FirstValueIsDepthOrThicknessByTheSwitch) {
  const std::string cards =
      "    1    0    1    0    0\n"
      "       5.0       2.0\n"
      "      10.0       3.0\n"
      "         0       4.0\n"
      "\n";
  // With switch 9 set the first column is a depth, so thicknesses are differences: 10 - 5 = 5 for
  // layer 2. Without it the same cards give thicknesses, and the depths add up: 5 + 10 = 15.
  const LayerModel depths = Read(WithSwitches({{9, 1}}), cards).model;
  ASSERT_EQ(depths.NLAY, 3);
  EXPECT_FLOAT_EQ(depths.DEPTH[1], 5.0f);
  EXPECT_FLOAT_EQ(depths.DEPTH[2], 10.0f);
  EXPECT_FLOAT_EQ(depths.DEPTH[3], 9999.999f);
  EXPECT_FLOAT_EQ(depths.THICK[1], 5.0f);
  EXPECT_FLOAT_EQ(depths.THICK[2], 5.0f);
  EXPECT_FLOAT_EQ(depths.THICK[3], 9999.999f);
  // Entry 0 is the free surface, so layer i lies between DEPTH[i-1] and DEPTH[i].
  EXPECT_FLOAT_EQ(depths.DEPTH[0], 0.0f);

  const LayerModel thicknesses = Read(Switches{}, cards).model;
  ASSERT_EQ(thicknesses.NLAY, 3);
  EXPECT_FLOAT_EQ(thicknesses.DEPTH[1], 5.0f);
  EXPECT_FLOAT_EQ(thicknesses.DEPTH[2], 15.0f);
  EXPECT_FLOAT_EQ(thicknesses.DEPTH[3], 9999.999f);
}

TEST(LayerModel, DefaultsFillVelocitiesDensityAndAttenuation) {
  struct Case {
    // Initialised in card order: VP, QP, VS, QS, RHO. A zero asks for the default, while a
    // negative VS marks a liquid and ends up as 0.
    LayerValues in;
    float VS, VSI, RHO, QS, VPI;
  };
  const Case cases[] = {
      {{3.0f, 0, 0, 0, 2.0f}, 1.7321016f, 0, 2.0f, 0, 0},                   // VS from VP
      {{2.0f, 0, 1.0f, 0, 0}, 1.0f, 0, 1.0096f, 0, 0},                      // RHO from VP
      {{2.0f, 0, -1.0f, 0, 1.0f}, 0, 0, 1.0f, 0, 0},                        // liquid
      {{4.0f, 50.0f, 2.0f, 0, 2.5f}, 2.0f, 0.02f, 2.5f, 50.0f, 0.04f},      // QS from QP
  };
  // VPI and VSI are velocity over twice Q: 4 / (2 * 50) = 0.04 and 2 / (2 * 50) = 0.02. A Q of 0
  // gives 0 rather than a division by zero. The sum grows by QP plus the QS after defaults, 100 in
  // the last case.
  for (const Case& c : cases) {
    LayerValues v = c.in;
    float qsum = 0;
    ApplyLayerDefaults(v, qsum);
    EXPECT_FLOAT_EQ(v.VS, c.VS);
    EXPECT_FLOAT_EQ(v.VSI, c.VSI);
    EXPECT_FLOAT_EQ(v.RHO, c.RHO);
    EXPECT_FLOAT_EQ(v.QS, c.QS);
    EXPECT_FLOAT_EQ(v.VPI, c.VPI);
    EXPECT_FLOAT_EQ(qsum, c.in.QP + c.QS);
  }
}

TEST(LayerModel, CardWithDefaultSVelocityIsNotATerminator) {
  // First value 0 and VS 0 but VP given: the default VS makes the sum non-zero.
  const LayerModel m = Read(Switches{},
                            "    1    0    1    0    0\n"
                            "       1.0       2.0\n"
                            "         0       3.0\n"
                            "\n")
                           .model;
  EXPECT_EQ(m.NLAY, 2);
}

TEST(LayerModel, VelocityDepthPointsGenerateLayersBetweenThem) {
  const std::string cards =
      "    1    0    1    0    0\n"
      "       0.0       2.0      40.0       1.0      30.0       2.0         0\n"
      "       1.0       4.0      80.0       2.0      60.0       2.4         4\n"
      "       1.0       5.0                 3.0                 2.6         0\n"
      "       2.0       6.0                 3.5                 2.8         0\n"
      "\n";
  const ReadModel read = Read(WithSwitches({{8, 1}}), cards);
  const LayerModel& m = read.model;
  // Four layers come from the count 4 on the second point, and the half-space makes five. The
  // third point repeats depth 1.0, a velocity jump with no thickness, so it adds no layer.
  ASSERT_EQ(m.NLAY, 5);
  // The step is (4 - 2) / 4 = 0.5, giving 2.0, 2.5 and 3.0 from the top; the fourth layer takes
  // the lower point's own 4.0, not 3.5.
  const float expectedVP[] = {0, 2.0f, 2.5f, 3.0f, 4.0f, 6.0f};
  const float expectedDepth[] = {0, 0.25f, 0.5f, 0.75f, 1.0f, 9999.999f};
  for (int i = 1; i <= 5; ++i) {
    EXPECT_FLOAT_EQ(m.VP[i], expectedVP[i]) << i;
    EXPECT_FLOAT_EQ(m.DEPTH[i], expectedDepth[i]) << i;
  }
  EXPECT_FLOAT_EQ(m.THICK[2], 0.25f);
  // 40 + (80 - 40) / 4 = 50.
  EXPECT_FLOAT_EQ(m.QP[2], 50.0f);      // stepped by a quarter
  EXPECT_FLOAT_EQ(m.VPI[1], 0.025f);    // 2 / (2 * 40), of the first point
  EXPECT_FLOAT_EQ(m.RHO[5], 2.8f);      // the half-space takes the last point
  EXPECT_NE(read.listing.find("INHOMOGENEOUS VELOCITY-DEPTH DISTRIBUTION :"), std::string::npos);
  EXPECT_NE(read.listing.find(" LAYER PARAMETER AFTER AUTOMATIC GENERATION :"), std::string::npos);
  EXPECT_NE(read.listing.find("\n     1.0000              4.0000   80.0000    2.0000   60.0000    2.4000         4\n"),
            std::string::npos)
      << read.listing;
}

TEST(LayerModel, SourceAndReceiverLayersFromDepths) {
  const std::string layers =
      "       5.0       2.0\n"
      "       5.0       3.0\n"
      "         0       4.0\n"
      "\n";
  // Card 4: source on the boundary at 5 km lies in the layer below; receivers at the surface.
  const ReadModel onBoundary = Read(WithSwitches({{20, 1}}), "    1    1    1    0    0\n       5.0       0.0\n" + layers);
  EXPECT_EQ(onBoundary.model.ISO, 2);
  EXPECT_EQ(onBoundary.model.IRE, 0);
  EXPECT_NE(onBoundary.listing.find(" INDEX OF THE LAYER WITH THE SOURCE =    2    DEPTH OF THE SOURCE =     5.00  KM\n"),
            std::string::npos);
  EXPECT_NE(onBoundary.listing.find(" THE RECEIVERS ARE SITUATED AT THE FREE SURFACE\n"), std::string::npos);

  // Layers of card 3: the source at the top of its layer, the receivers at the bottom of theirs.
  const LayerModel fromCard = Read(Switches{}, "    3    1    1    0    0\n" + layers).model;
  EXPECT_EQ(fromCard.ISO, 3);
  EXPECT_FLOAT_EQ(fromCard.ZSRC, 10.0f);
  EXPECT_FLOAT_EQ(fromCard.ZREC, 5.0f);
}

TEST(LayerModel, ListingMarksTheReflectionZoneAndCriticalLayers) {
  const ReadModel read = Read(WithSwitches({{14, 1}}),
                              "    1    0    1    0    0\n"
                              "       1.0       2.0                 1.0                 2.0\n"
                              "       1.0       1.5                 0.8                 2.0\n"
                              "         0       4.0                 2.0                 2.5\n"
                              "\n");
  const std::string& listing = read.listing;
  // The leading newline in the pattern ties the match to the start of a row, so a shift in the
  // columns fails the test. Depth comes before thickness.
  EXPECT_NE(listing.find("\n   1    1.0000    1.0000    2.0000    0.0000    1.0000    0.0000    2.0000\n"),
            std::string::npos) << listing;
  EXPECT_NE(listing.find("\n   2    2.0000    1.0000    1.5000    0.0000    0.8000    0.0000    2.0000     REFL. ZONE\n"),
            std::string::npos);
  // The half-space row leaves out index, depth and thickness.
  EXPECT_NE(listing.find("\n                            4.0000    0.0000    2.0000    0.0000    2.5000   REFL. ZONE\n"),
            std::string::npos);
  EXPECT_NE(listing.find("      DEPTH         P-VELOCI. CRIT.DIST.   TIME    S-VELOCI. CRIT.DIST.   TIME\n"),
            std::string::npos);
  // Layer 2 at 1.5 km/s is slower than the 2.0 above it, so no critical angle exists. For layer 3
  // the sines 2 / 4 and 1.5 / 4 are both below 1.
  EXPECT_NE(listing.find(" LAYER WITH INDEX    2 NOT CRITICAL\n"), std::string::npos);
  // Layer 3 under 1 km at 2 km/s and 1 km at 1.5 km/s, source in layer 1 (two-way below it).
  EXPECT_NE(listing.find("   3    2.0000 /     4.0000"), std::string::npos) << listing;
}

TEST(LayerModel, MoreThan500LayersAreRefused) {
  std::string cards = "    1    0    1    0    0\n";
  // 501 is the first count over the limit.
  for (int i = 0; i < 501; ++i) cards += "       1.0       2.0\n";
  cards += "\n";
  EXPECT_THROW(Read(Switches{}, cards), DeckRefused);
  // The limit also covers generated layers: two points are enough when the second asks for 600
  // between them.
  EXPECT_THROW(Read(WithSwitches({{8, 1}}),
                    "    1    0    1    0    0\n"
                    "       0.0       2.0\n"
                    "       1.0       3.0                                               600\n"
                    "\n"),
               DeckRefused);
}

}  // namespace
}  // namespace stratawave
