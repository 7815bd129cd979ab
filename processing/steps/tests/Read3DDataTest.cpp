// Reading a 3D-file into a 3D window's memory: the block's dimensions, its 16-bit values in the
// index order of its sorting, and the projection filter as the window's display processing.
#include "processing/steps/Read3DData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "processing/control/StepParameters.h"
#include "processing/steps/ProjectReconstruct3D.h"
#include "shell/testing/ScanTestProfile.h"
#include "threed/ThreeDState.h"

namespace threed {
namespace {

using P = processing::ProjectReconstruct3DParams;

class Read3DDataTest : public shell::scantest::ScanTest {
 protected:
  // `name` (LINE3D.DAT) with lines of the given lengths (ensemble number 20 + line), sample s of the
  // trace at position t of line l being value(s, t, l), sorted `direction` / `constant`.
  template <class Voxel>
  std::string ThreeDFile(const std::vector<int32_t>& lines, uint16_t samples, Voxel value, const char* direction = "X",
                         const char* constant = "Y", const std::string& name = "LINE3D.DAT") {
    std::vector<std::array<int32_t, 2>> places;
    for (size_t l = 0; l < lines.size(); ++l) {
      for (int32_t t = 1; t <= lines[l]; ++t) places.push_back({t, static_cast<int32_t>(l) + 1});
    }
    shell::FileHeader.LineIncrement = 0.5F;
    const std::string path =
        WriteProfile(name, {static_cast<int32_t>(places.size()), samples, 3, 0.25F, 0.5F, 0.0},
                     [&](int32_t n, shell::TTraceRecord& header, shell::SampleArray& trace) {
                       const auto [t, l] = places[static_cast<size_t>(n - 1)];
                       header.EnsembleNumber = 20 + l;
                       for (int32_t s = 1; s <= samples; ++s) trace[s] = value(s, t, l);
                     });
    shell::FileHeader.ProfileDirection = direction;
    shell::FileHeader.ProfileConstant = constant;
    EXPECT_TRUE(shell::WriteFileHeader(false));
    return path;
  }
  static float Value(int32_t s, int32_t t, int32_t l) { return static_cast<float>(100 * l + 10 * t + s) + 0.25F; }
};

TEST_F(Read3DDataTest, AFileLoadsWithItsLineAndTraceCountsInTheIndexOrderOfItsSorting) {
  struct Case {
    const char* direction;
    const char* constant;
    bool linesFirst;
  };
  for (const Case& c : {Case{"X", "Y", false}, Case{"y", "x", true}, Case{"Z", "Y", false}, Case{"Y", "Z", true}}) {
    SCOPED_TRACE(testing::Message() << c.direction << "/" << c.constant);
    const std::string path = ThreeDFile({3, 2}, 4, Value, c.direction, c.constant);
    LineCount3D = TracesPerLine3D = 0;
    bool error = true;
    Read3DDataIntoRam(path, error, 1, Primary3DData);
    EXPECT_FALSE(error);
    EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
    EXPECT_EQ(LineCount3D, 2);
    EXPECT_EQ(TracesPerLine3D, 3);
    EXPECT_EQ(LinesFirstSorting(), c.linesFirst);
    const auto element = [&](int32_t s, int32_t t, int32_t l) {
      return c.linesFirst ? Primary3DData(l, t, s) : Primary3DData(t, l, s);
    };
    EXPECT_EQ(c.linesFirst ? Primary3DData.Size1() : Primary3DData.Size2(), 3);
    EXPECT_EQ(c.linesFirst ? Primary3DData.Size2() : Primary3DData.Size1(), 4);
    EXPECT_EQ(Primary3DData.Size3(), 5);
    for (int32_t l = 1; l <= 2; ++l) {
      for (int32_t t = 1; t <= 3; ++t) {
        for (int32_t s = 1; s <= 4; ++s) {
          const int32_t expected = l == 2 && t == 3 ? 0 : 100 * l + 10 * t + s;  // line 2 is one trace short
          EXPECT_EQ(element(s, t, l), expected) << s << " " << t << " " << l;
        }
      }
    }
  }
}

TEST_F(Read3DDataTest, ValuesBeyondSixteenBitsSaturateWithAWarning) {
  const std::string path = ThreeDFile({2, 2}, 3, [](int32_t s, int32_t t, int32_t) {
    return s == 2 ? (t == 1 ? 40000.0F : -50000.0F) : 12.0F;
  });
  bool error = true;
  Read3DDataIntoRam(path, error, 1, Primary3DData);
  EXPECT_FALSE(error);
  EXPECT_EQ(Primary3DData(1, 1, 2), 32767);
  EXPECT_EQ(Primary3DData(2, 2, 2), -32767);
  EXPECT_EQ(Primary3DData(2, 2, 3), 12);
  EXPECT_EQ(prompter_.LastMessageText(),
            "warning - datavalues > 32767 found - clipping has been done - please decrase data values using "
            "arithmetic function multiplication");
}

TEST_F(Read3DDataTest, TheProjectionFilterOfAWindowOverwritesItsDataAsTheWindowModeDoes) {
  // A compact reflector in line 1 of 2 lines x 12 traces x 64 samples.
  const auto reflector = [](int32_t s, int32_t t, int32_t l) {
    return l == 1 && t >= 5 && t <= 6 && s >= 30 && s <= 36 ? static_cast<float>(600 * (s % 2 == 0 ? 1 : -1)) : 0.0F;
  };
  shell::FileHeader.TimeDimension = "ns";
  const std::string path = ThreeDFile({12, 12}, 64, reflector);
  Display3DIntParams[2] = {};
  Display3DIntParams[2][P::CellSize] = 1;
  Display3DFloatParams[2][P::Frequency] = 100;
  Display3DFloatParams[2][P::Velocity] = 0.1F;
  Display3DFloatParams[2][P::EnergyFactor] = 1.5F;
  Display3DFloatParams[2][P::EnvelopeFactor] = 1;

  // Window 1 without display processing, then the window mode over a copy of its data.
  bool error = true;
  Read3DDataIntoRam(path, error, 1, Primary3DData);
  ASSERT_FALSE(error);
  processing::T3DSmallIntArray expected = Primary3DData;
  bool cancel = false;
  processing::ProjectReconstructWindowRequest request{
      .Data = expected, .LineCount = 2, .TracesPerLine = 12, .LinesFirst = false, .Cancel = cancel};
  request.IntParams[P::CellSize] = 1;
  request.FloatParams = Display3DFloatParams[2];
  processing::Process3DProjectReconstructWindow(request);

  // The same file into window 2 with "project/reconstruct".
  Display3DProcessing[2] = ProjectReconstructDisplay;
  Read3DDataIntoRam(path, error, 2, Secondary3DData);
  ASSERT_FALSE(error) << prompter_.LastMessageText();
  EXPECT_EQ(LineCount3D, 2);
  EXPECT_EQ(TracesPerLine3D, 12);
  int32_t marked = 0;
  for (int32_t l = 1; l <= 2; ++l) {
    for (int32_t t = 1; t <= 12; ++t) {
      for (int32_t s = 1; s <= 64; ++s) {
        ASSERT_EQ(Secondary3DData(t, l, s), expected(t, l, s)) << s << " " << t << " " << l;
        if (expected(t, l, s) != 0) ++marked;
        ASSERT_TRUE(expected(t, l, s) == 0 || expected(t, l, s) == 480);
      }
    }
  }
  EXPECT_GT(marked, 0);
  EXPECT_EQ(Primary3DData(5, 1, 30), 600) << "window 1 keeps its data";
}

TEST_F(Read3DDataTest, ASecondWindowsFileUnlikeTheFirstIsRefusedAndTheFirstBlockStays) {
  const std::string moreLines = ThreeDFile({3, 3, 3}, 4, Value, "X", "Y", "MORELINES.DAT");
  const std::string moreSamples = ThreeDFile({3, 3}, 5, Value, "X", "Y", "MORESAMPLES.DAT");
  const std::string crossed = ThreeDFile({2, 2, 2}, 4, Value, "Y", "X", "CROSSED.DAT");
  bool error = true;
  Read3DDataIntoRam(ThreeDFile({3, 3}, 4, Value), error, 1, Primary3DData);
  ASSERT_FALSE(error);
  struct Case {
    std::string file;
    const char* message;
  };
  for (const Case& c : {Case{moreLines, "second line must have the same number of traces and samples in all directions"},
                        Case{moreSamples, "second line must have the same number of samples"},
                        Case{crossed, "crossing orientation not allowed - use option flipXYsorting 3D-file under analyse "
                                      "for one of the 3D-files"}}) {
    Read3DDataIntoRam(c.file, error, 2, Secondary3DData);
    EXPECT_TRUE(error);
    EXPECT_EQ(prompter_.LastMessageText(), c.message);
    EXPECT_EQ(LineCount3D, 2);
    EXPECT_EQ(TracesPerLine3D, 3);
    EXPECT_EQ(shell::FileHeader.NumberOfSamples, 4);
    EXPECT_EQ(shell::FileHeader.ProfileDirection, "X");
  }

  Read3DDataIntoRam("", error, 1, Primary3DData);
  EXPECT_FALSE(error);
  EXPECT_EQ(prompter_.LastMessageText(), "no file loaded");
}

}  // namespace
}  // namespace threed
