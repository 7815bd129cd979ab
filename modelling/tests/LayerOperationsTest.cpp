// The elementary operations on the layer model: ordering and thinning the points of a boundary,
// finding points and boundaries near a position, closing the gaps of empty layers, ordering the
// layers by depth, and the parameter defaults and column captions of the model types.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "modelling/LayerModelEdits.h"
#include "modelling/LayerParameters.h"
#include "modelling/LayerPoints.h"
#include "modelling/LayerSearch.h"
#include "modelling/ModellingState.h"
#include "platform/testing/SharedStateTest.h"

namespace modelling {
namespace {

using Points = std::vector<std::pair<float, float>>;  // (x, z)

// Replaces the whole record, not just its points: clearing it first resets settings and leftover
// slots, so a later check for a zeroed slot sees what the tested operation did. Points go into
// slots 1 to n, slot 0 stays unused, and the list must fit into the record's point array.
void SetLayer(TModelRecord& model, int32_t layer, const Points& points) {
  TLayerRecord& record = model.Layers[layer];
  record = {};
  int32_t j = 0;
  for (const auto& [x, z] : points) {
    ++j;
    record.Points[j].X = x;
    record.Points[j].Z = z;
  }
  record.NumberOfPoints = static_cast<int16_t>(j);
}

// Returns only x and z of the slots in use. Parameters, spare values and the slots behind
// NumberOfPoints don't show up here, so the cases that care about them look into the record
// directly.
Points LayerPoints(const TModelRecord& model, int32_t layer) {
  Points points;
  for (int32_t j = 1; j <= model.Layers[layer].NumberOfPoints; ++j) {
    points.emplace_back(model.Layers[layer].Points[j].X, model.Layers[layer].Points[j].Z);
  }
  return points;
}

using LayerOperationsTest = platform::testsupport::SharedStateTest;

TEST_F(LayerOperationsTest, OperationsOnTheLayerModel) {
  struct Case {
    const char* name;
    std::function<void(TModelRecord&)> run;
  };
  const Case cases[] = {
      {"a first (0, 0) stays first in a descending sort of layer 2, not of layer 1",
       [](TModelRecord& m) {
         SetLayer(m, 1, {{0, 0}, {3, 1}, {1, 1}, {2, 1}});
         SetLayer(m, 2, {{0, 0}, {3, 1}, {1, 1}, {2, 1}});
         SetLayer(m, 3, {{3, 1}, {1, 1}, {2, 1}});
         // This one call for layer 1 is expected to sort layer 2 as well, as the check on layer 2
         // below shows. In layer 1 the (0, 0) point moves to the end like any other; in layer 2 it
         // keeps its first place and only the three points behind it are ordered.
         SortLayerPoints(m, 1, -1);
         EXPECT_EQ(LayerPoints(m, 1), (Points{{3, 1}, {2, 1}, {1, 1}, {0, 0}}));
         EXPECT_EQ(LayerPoints(m, 2), (Points{{0, 0}, {3, 1}, {2, 1}, {1, 1}}));
         SortLayerPoints(m, 3, 1);
         EXPECT_EQ(LayerPoints(m, 3), (Points{{1, 1}, {2, 1}, {3, 1}}));
         SortLayerPoints(m, 3, 0);
         EXPECT_EQ(LayerPoints(m, 3), (Points{{1, 1}, {2, 1}, {3, 1}})) << "other directions do nothing";
       }},
      {"removing double positions keeps the first and clears the freed slot",
       [](TModelRecord& m) {
         // Two points count as double by x alone: (2, 1) and (2, 5) differ in depth, and aren't
         // neighbours in the list either. The one listed first survives, and the result comes back
         // ordered by x.
         SetLayer(m, 4, {{2, 1}, {1, 0}, {2, 5}});
         RemoveDoubleLayerPoints(m);
         EXPECT_EQ(LayerPoints(m, 4), (Points{{1, 0}, {2, 1}}));
         EXPECT_EQ(m.Layers[4].Points[3].Z, 0.0F);
       }},
      {"the depth left of, right of and at a point, the later of equally near points",
       [](TModelRecord& m) {
         SetLayer(m, 1, {{0, 10}, {10, 20}, {10, 30}, {20, 40}});
         // The start value -1 occurs nowhere in the layer, so getting it back means that the call
         // left z untouched.
         const auto depth = [&m](float x, int32_t layer) {
           float z = -1;
           InterpolateLayerDepth(m, x, z, layer);
           return z;
         };
         EXPECT_EQ(depth(-5, 1), 10.0F);
         EXPECT_EQ(depth(25, 1), 40.0F);
         EXPECT_EQ(depth(0, 1), 10.0F);
         // Halfway between (10, 30) and (20, 40) lies 35; starting from (10, 20) would give 30.
         EXPECT_EQ(depth(15, 1), 35.0F) << "interpolated from the third point, not the second";
         EXPECT_EQ(depth(15, 2), -1.0F) << "an empty layer leaves the depth";
         EXPECT_EQ(depth(15, 0), -1.0F);
         // The search to the left returns the first of the two points at x 10, slot 2, although
         // the interpolation above starts from slot 3.
         EXPECT_EQ(FindLayerPointLeftOf(m, 15, 1), 2);
         EXPECT_EQ(FindLayerPointRightOf(m, 15, 1), 4);
         // The squared distances are 1 + 36 = 37 to (10, 20) and 1 + 16 = 17 to (10, 30), so slot
         // 3 wins. An empty layer gives 0, which is no valid slot because points start at 1.
         EXPECT_EQ(FindNearestLayerPoint(m, 9, 26, 1), 3);
         EXPECT_EQ(FindNearestLayerPoint(m, 9, 26, 2), 0);
       }},
      {"two identical consecutive points never make their layer nearest",
       [](TModelRecord& m) {
         // Both points lie exactly at the position searched for, yet layer 2, 5 away in depth, is
         // expected. Layer 3, added below at depth 6, is only 1 away and then takes over.
         SetLayer(m, 1, {{5, 5}, {5, 5}});
         SetLayer(m, 2, {{0, 10}, {10, 10}});
         ActLayer = 0;
         SelectNearestLayerBoundary(m, 5, 5, 0.1F, 0.1F, true, 1);
         EXPECT_EQ(ActLayer, 2);
         SetLayer(m, 3, {{0, 6}, {10, 6}});
         SelectNearestLayerBoundary(m, 5, 5, 0.1F, 0.1F, true, 1);
         EXPECT_EQ(ActLayer, 3);
         SetActLayerToLastLayer(m);
         EXPECT_EQ(ActLayer, 3);
       }},
      {"points just outside a bound move onto it, the others go, and empty layers close up",
       [](TModelRecord& m) {
         // The tolerance lies between the two values used: 0.0005 outside the bound is moved to 0,
         // while 0.002 outside is dropped. Layer 3 thus keeps one point and moves to number 2,
         // layer 4 moves to 3, and the old record 4 must end up cleared.
         SetLayer(m, 1, {{-0.0005F, 1}, {5, 1}});
         SetLayer(m, 3, {{-0.002F, 2}, {5, 2}});
         SetLayer(m, 4, {{1, 3}, {2, 3}});
         m.Layers[2].RandomLayer = 1;  // an empty layer with settings goes as well
         bool changed = false;
         RemovePointsOutsideModel(m, changed, 0, 10, 0, 10);
         EXPECT_TRUE(changed);
         EXPECT_EQ(LayerPoints(m, 1), (Points{{0, 1}, {5, 1}}));
         EXPECT_EQ(LayerPoints(m, 2), (Points{{5, 2}}));
         EXPECT_EQ(LayerPoints(m, 3), (Points{{1, 3}, {2, 3}}));
         EXPECT_EQ(m.Layers[4].NumberOfPoints, 0);
         EXPECT_EQ(m.Layers[4].Points[1].X, 0.0F);
       }},
      {"mean depths 3, 1, 2 in layers 2..4 sort to 1, 2, 3 around an empty layer",
       [](TModelRecord& m) {
         SetLayer(m, 1, {{0, 9}});
         SetLayer(m, 2, {{0, 2}, {1, 4}});
         SetLayer(m, 4, {{0, 1}});
         SetLayer(m, 5, {{0, 2}});
         // Only the occupied numbers 2, 4 and 5 exchange their contents; the empty layer 3 keeps
         // its place. Layer 2's mean of (2 + 4) / 2 = 3 is the largest of them, so its points end
         // up in layer 5.
         SortLayersByMeanDepth(m);
         EXPECT_EQ(LayerPoints(m, 1), (Points{{0, 9}})) << "without topography layer 1 stays";
         EXPECT_EQ(LayerPoints(m, 2), (Points{{0, 1}}));
         EXPECT_EQ(m.Layers[3].NumberOfPoints, 0);
         EXPECT_EQ(LayerPoints(m, 4), (Points{{0, 2}}));
         EXPECT_EQ(LayerPoints(m, 5), (Points{{0, 2}, {1, 4}}));
         // With this set, layer 1 takes part in the sort, and its depth of 9 sends it to the last
         // occupied number.
         m.Topography = 1;
         SortLayersByMeanDepth(m);
         EXPECT_EQ(LayerPoints(m, 5), (Points{{0, 9}}));
       }},
      {"7 points with n 3 give 3",
       [](TModelRecord& m) {
         SetLayer(m, 1, {{1, 10}, {2, 20}, {3, 30}, {4, 1}, {5, 2}, {6, 3}, {7, 70}});
         // Shows that spare values aren't averaged: slot 1 receives the mean of points 1 to 3 but
         // keeps its own 5.
         m.Layers[1].Points[1].PointSpare[0] = 5;
         // Groups of three are averaged: x 1, 2, 3 and z 10, 20, 30 give (2, 20), points 4 to 6
         // give (5, 2), and the leftover seventh point forms a group of its own. Slots 4 to 7 are
         // no longer in use.
         ReduceLayerPoints(m.Layers[1], 3);
         EXPECT_EQ(LayerPoints(m, 1), (Points{{2, 20}, {5, 2}, {7, 70}}));
         EXPECT_EQ(m.Layers[1].Points[1].PointSpare[0], 5);
         EXPECT_EQ(m.Layers[1].Points[4].X, 0.0F);
       }},
      {"n 4 smooths over 5 points with the smoothed depths on the left",
       [](TModelRecord& m) {
         SetLayer(m, 1, {{1, 0}, {2, 0}, {3, 6}, {4, 0}, {5, 0}, {6, 0}});
         // The window reaches two points to each side and shrinks at the ends, where the sum is
         // divided by the number of points present. Smoothing works in place from left to right,
         // so the order matters: from the original depths the second point would be 6 / 4 = 1.5
         // instead of 2.
         SmoothLayerBoundary(m.Layers[1], 4);
         const Points p = LayerPoints(m, 1);
         EXPECT_FLOAT_EQ(p[0].second, 2.0F);   // (0 + 0 + 6) / 3
         EXPECT_FLOAT_EQ(p[1].second, 2.0F);   // (2 + 0 + 6 + 0) / 4
         EXPECT_FLOAT_EQ(p[2].second, 2.0F);   // (2 + 2 + 6 + 0 + 0) / 5
         EXPECT_FLOAT_EQ(p[3].second, 0.8F);   // (2 + 2 + 0 + 0 + 0) / 5
         EXPECT_FLOAT_EQ(p[4].second, 0.7F);   // (2 + 0.8 + 0 + 0) / 4
         EXPECT_FLOAT_EQ(p[5].second, 0.5F);   // (0.8 + 0.7 + 0) / 3
       }},
      {"parameter defaults by model type",
       [](TModelRecord&) {
         struct Default {
           int32_t type, column;
           float value;
           bool forceZero;
           float expected;
         };
         // A zero is replaced only where the type and column have a default, and values out of
         // range are pulled back, as 150 to 99.999. The last two rows show that forceZero lets a 0
         // stand instead of turning it into 1000, but doesn't zero a 2000.
         for (const Default d : {Default{10, 1, 0, false, 1000}, Default{10, 2, 0, false, 500}, Default{10, 3, 0, false, 1},
                                 Default{11, 2, 0, false, 0}, Default{12, 1, 0, false, 0}, Default{0, 3, 150, false, 99.999F},
                                 Default{0, 3, 0, false, 0}, Default{0, 1, -2, false, 1}, Default{5, 1, 0, false, 0.1F},
                                 Default{10, 1, 0, true, 0}, Default{10, 1, 2000, true, 2000}}) {
           float v = d.value;
           SetLayerParameterDefaults(d.type, v, d.column, d.forceZero);
           EXPECT_EQ(v, d.expected) << "type " << d.type << " column " << d.column << " value " << d.value;
         }
       }},
      {"the caption table",
       [](TModelRecord& m) {
         struct Caption {
           int32_t type, column;
           const char* text;
         };
         // The special characters are single bytes, so captions in a multi-byte encoding such as
         // UTF-8 would not compare equal.
         for (const Caption c : {Caption{0, 3, "epsilon"}, Caption{0, 7, "d\xB5/dz"}, Caption{0, 5, "sigma[S/m]"},
                                 Caption{10, 3, "vp[m/s]"}, Caption{10, 5, "den.[g/cm\xB3]"}, Caption{10, 8, "dd/dz"},
                                 Caption{11, 4, ""}, Caption{11, 6, "dvp/dz"}, Caption{12, 3, ""},
                                 Caption{12, 4, "vs[m/s]"}, Caption{12, 5, "density"}, Caption{5, 3, ""},
                                 Caption{10, 2, ""}, Caption{10, 9, ""}}) {
           m.ModelType = c.type;
           EXPECT_EQ(GetModelParameterCaption(&m, c.column), c.text) << "type " << c.type << " column " << c.column;
         }
         EXPECT_EQ(GetModelParameterCaption(nullptr, 3), "");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own zeroed model, held on the heap because a record has room for 500
    // layers of 250 points. Globals such as ActLayer are not reset between the cases, so a case
    // has to set those it depends on.
    const auto model = std::make_unique<TModelRecord>();
    c.run(*model);
  }
}

TEST_F(LayerOperationsTest, LayerOneFollowsTheModelTopUnlessItIsTheTopography) {
  const auto model = std::make_unique<TModelRecord>();
  int opened = 0, refreshed = 0;
  ModellingHandOver.OpenModelTable = [&opened] { ++opened; };
  ModellingHandOver.RefreshModelTable = [&refreshed] { ++refreshed; };
  // An empty layer 1 gets just two points, one at each end of the x range, both at the given
  // depth.
  SetFirstLayerToModelTop(*model, 0, 100, 2, true);
  EXPECT_EQ(LayerPoints(*model, 1), (Points{{0, 2}, {100, 2}}));
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(refreshed, 1);

  // The points are deliberately out of order. They are sorted to x 10, 50, 60 before the outer two
  // move to -5 and 105; unsorted, 10 would remain in the middle instead of 50. All depths become
  // 1.
  SetLayer(*model, 1, {{50, 7}, {10, 3}, {60, 9}});
  SetFirstLayerToModelTop(*model, -5, 105, 1, false);
  EXPECT_EQ(LayerPoints(*model, 1), (Points{{-5, 1}, {50, 1}, {105, 1}}));
  ModellingControls.TopographyBox = true;
  SetFirstLayerToModelTop(*model, 0, 100, 4, true);
  EXPECT_EQ(LayerPoints(*model, 1), (Points{{-5, 1}, {50, 1}, {105, 1}})) << "the topography keeps its shape";
  // Still 1: neither the call with false as its last argument nor the one refused for the
  // topography opened the table.
  EXPECT_EQ(opened, 1);
  // The callbacks hold references to this function's local counters, so they must be dropped
  // before it returns.
  ModellingHandOver = {};
}

}  // namespace
}  // namespace modelling
