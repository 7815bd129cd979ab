// Cube3DPar.txt: written whole, read back whole or in its shorter forms.
#include "threed/CubeParameterFile.h"

#include <gtest/gtest.h>

#include "platform/testing/TempFolder.h"

namespace threed {
namespace {

class CubeParameterFileTest : public ::testing::Test {
 protected:
  // Must stay declared before file_, whose initializer calls folder_.Path(); members are
  // initialized in the order of their declaration.
  platform::testsupport::TempFolder folder_;
  std::string file_ = CubeParameterFileName(folder_.Path());
};

// The count is 3 angles, 3 scales, the magnification, 9 cut points, the tolerance and the z flip.
TEST_F(CubeParameterFileTest, EighteenValuesGoOutAndComeBack) {
  CubeParameters p;
  p.Angles = {200, 5, 70};
  p.Scales = {4, 2, 3};
  p.Magnification = 150;
  p.IndividualCutPoints = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  p.IndividualCutTolerance = 12;
  p.FlipZ = true;
  ASSERT_TRUE(WriteCubeParameterFile(file_, p));
  // The second argument supplies the values the file lacks. Defaults are passed here, so the
  // values compared below must come from the file itself.
  const std::optional<ReadCubeParameters> read = ReadCubeParameterFile(file_, {});
  ASSERT_TRUE(read);
  EXPECT_TRUE(read->HasMagnification && read->HasIndividualCut && read->HasFlipZ);
  const CubeParameters& r = read->Values;
  EXPECT_EQ(r.Angles, p.Angles);
  EXPECT_EQ(r.Scales, p.Scales);
  EXPECT_EQ(r.Magnification, 150);
  EXPECT_EQ(r.IndividualCutPoints, p.IndividualCutPoints);
  EXPECT_EQ(r.IndividualCutTolerance, 12);
  EXPECT_TRUE(r.FlipZ);
}

TEST_F(CubeParameterFileTest, ShorterFilesRestoreTheirPartsAndKeepTheRest) {
  CubeParameters current;
  current.Magnification = 80;
  current.FlipZ = true;
  current.IndividualCutTolerance = 3;
  struct Case {
    const char* text;
    int32_t magnification;
    int32_t tolerance;
    bool flipZ;
  };
  // The cases hold 6, 7, 17 and 18 lines: angles and scales alone, then with the magnification,
  // the individual cut and the z flip. In the last case the text "big" stands where the
  // magnification belongs, so that value and the later ones keep what current holds: 80, 3 and
  // true.
  for (const Case c : {Case{"30\r\n1\r\n2\r\n3\r\n4\r\n5\r\n", 80, 3, true},
                       Case{"30\n1\n2\n3\n4\n5\n120\n", 120, 3, true},
                       Case{"30\n1\n2\n3\n4\n5\n120\n1\n1\n1\n2\n2\n2\n3\n3\n3\n9\n", 120, 9, true},
                       Case{"30\n1\n2\n3\n4\n5\n120\n1\n1\n1\n2\n2\n2\n3\n3\n3\n9\n0\n", 120, 9, false},
                       Case{"30\n1\n2\n3\n4\n5\nbig\n7\n", 80, 3, true}}) {
    folder_.Write("Cube3DPar.txt", c.text);
    const std::optional<ReadCubeParameters> read = ReadCubeParameterFile(file_, current);
    ASSERT_TRUE(read) << c.text;
    // The first and the sixth line, the two ends of the part that a file must have.
    EXPECT_EQ(read->Values.Angles[0], 30);
    EXPECT_EQ(read->Values.Scales[2], 5);
    EXPECT_EQ(read->Values.Magnification, c.magnification) << c.text;
    EXPECT_EQ(read->Values.IndividualCutTolerance, c.tolerance) << c.text;
    EXPECT_EQ(read->Values.FlipZ, c.flipZ) << c.text;
  }
  // Without all three angles and all three scales there is no result at all, the same answer as
  // for a missing file, so a caller can't get half of this part.
  folder_.Write("Cube3DPar.txt", "30\n1\n2\n3\n4\n");
  EXPECT_FALSE(ReadCubeParameterFile(file_, current)) << "five lines";
  EXPECT_FALSE(ReadCubeParameterFile(folder_.Path() + "/missing.txt", current));
}

}  // namespace
}  // namespace threed
