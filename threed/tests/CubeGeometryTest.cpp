// The cube's corners, faces and place in the image.
#include "threed/CubeGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace threed {
namespace {

// Index ranges are 1-based and inclusive, so ten samples span 9 units along an axis, not 10.
const CubeRange kTenCube{1, 10, 1, 10, 1, 10};

// Walks the faces in rising order and leaves slot 0 unread, so the expected lists must be in
// rising order too.
std::vector<int32_t> FilledFaces(const CubeProjection& cube) {
  std::vector<int32_t> filled;
  for (int32_t f = 1; f <= 6; ++f) {
    if (cube.Faces[static_cast<size_t>(f)].Fill) filled.push_back(f);
  }
  return filled;
}

TEST(CubeGeometryTest, TheDefaultAnglesCutAtCornerTwoHideCornerEightAndFillTheFacesTurnedToTheViewer) {
  int32_t cut = -1;
  CubeProjection cube = ProjectCube(kTenCube, {}, {20, 0, 20}, 1, false, cut);
  EXPECT_EQ(cut, 2);
  for (int32_t k = 1; k <= 8; ++k) {
    EXPECT_EQ(cube.Corners[static_cast<size_t>(k)].Hidden, k == 8) << k;
  }
  // Hidden and Visible are separate flags: corner 2 is neither hidden nor visible, while corner 8
  // alone is hidden.
  EXPECT_FALSE(cube.Corners[2].Visible) << "the nearest corner lies inside the outline too";
  EXPECT_TRUE(cube.Corners[1].Visible);
  struct Case {
    bool back;
    bool flipZ;
    std::vector<int32_t> filled;
  };
  // The back view swaps every filled face for the other of its pair (1/2, 3/4, 5/6), while
  // flipping z swaps only 5 and 6. The same cube is rebuilt for each case, so BuildCubeFaces must
  // also clear the fills of the case before.
  for (const Case& c : {Case{false, false, {1, 3, 5}}, Case{true, false, {2, 4, 6}}, Case{false, true, {1, 3, 6}},
                        Case{true, true, {2, 4, 5}}}) {
    BuildCubeFaces(cube, c.back, c.flipZ);
    EXPECT_EQ(FilledFaces(cube), c.filled) << "back " << c.back << " flip " << c.flipZ;
  }
  // The loop ends with z flipped, so the plain back view has to be built again before its faces
  // are checked.
  BuildCubeFaces(cube, true, false);
  for (const int32_t f : {2, 4, 6}) EXPECT_TRUE(cube.Faces[static_cast<size_t>(f)].HasHiddenCorner) << f;
}

TEST(CubeGeometryTest, AKeptCutCornerStaysWhileTheCubeTurns) {
  int32_t cut = 0;
  ProjectCube(kTenCube, {}, {200, 0, 70}, 1, false, cut);
  EXPECT_EQ(cut, 8) << "turned over, corner 8 comes nearest";
  cut = 2;
  // With the keep flag set, cut is an input and stays 2; in the call above, without it, the
  // incoming 0 was replaced by 8.
  const CubeProjection kept = ProjectCube(kTenCube, {}, {200, 0, 70}, 1, true, cut);
  EXPECT_EQ(cut, 2);
  EXPECT_TRUE(kept.Corners[2].Hidden) << "the corner kept is now the hidden one";
}

TEST(CubeGeometryTest, TheProjectionIsMeasuredUnmagnifiedAndCentredInTheImage) {
  int32_t cut = 0;
  // No rotation: x to the right, z down, the y axis looks into the screen.
  const CubeProjection cube = ProjectCube({1, 11, 1, 5, 1, 21}, {2, 1, 1}, {0, 0, 0}, 2, false, cut);
  // Width and height count scaled units before magnification: (11 - 1) * 2 = 20 and (21 - 1) * 1 =
  // 20.
  EXPECT_EQ(cube.Width, 20);
  EXPECT_EQ(cube.Height, 20);
  EXPECT_DOUBLE_EQ(cube.ProjMinX, 2);
  EXPECT_DOUBLE_EQ(cube.ProjMinZ, 1);
  const CubeImagePlace place = PlaceCubeInImage(cube, 100, 60);
  EXPECT_EQ(place.OffsetX, 50 - 20);  // (20 + 1) div 2 = 10 units, magnified 20 pixels
  EXPECT_EQ(place.OffsetZ, 30 - 20);
  // Only the placed rectangle includes the magnification: 20 units times 2 are 40 pixels.
  EXPECT_EQ(place.Right - place.Left, 40);
  EXPECT_EQ(place.Bottom - place.Top, 40);
  const CubePixel far = CornerPixel(cube, place, 3);  // xmax, zmax
  EXPECT_EQ(far.X, place.Right);
  EXPECT_EQ(far.Z, place.Bottom);
}

TEST(CubeGeometryTest, NearerFilledFacesAreDrawnLighterInThePreview) {
  int32_t cut = 0;
  CubeProjection cube = ProjectCube(kTenCube, {}, {20, 0, 20}, 1, false, cut);
  BuildCubeFaces(cube, false, false);
  // Sorting makes the check independent of which face gets which grey; the three filled faces must
  // have three different ones.
  std::vector<int32_t> greys;
  for (const int32_t f : {1, 3, 5}) greys.push_back(CubeFaceGrey(cube, f));
  std::sort(greys.begin(), greys.end());
  EXPECT_EQ(greys, (std::vector<int32_t>{220, 230, 240}));
}

}  // namespace
}  // namespace threed
