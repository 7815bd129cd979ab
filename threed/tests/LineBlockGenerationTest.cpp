// 3D-files built from 2D lines: the raster limits, the accumulation and interpolation of the
// interpolated types against a slow reference, the pure x/y passes, the time thinning, the
// clipping and the equidistant copy.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "platform/AtomicFileWriter.h"
#include "platform/PlatformState.h"
#include "platform/RecordingProgress.h"
#include "shell/profile/FileHeaderRecord.h"
#include "threed/LineBlockGeneration.h"
#include "threed/tests/TimeSliceTestLines.h"

namespace threed {
namespace {

using shell::FileHeader;

class LineBlockTest : public testsupport::TimeSliceTest {
 protected:
  void SetUp() override {
    TimeSliceTest::SetUp();
    platform::SetProgress(&progress_);
    // A raster of 5 x 5 cells of 1 x 1 from 0, cells alone, up to time 3 (4 samples).
    TimeSliceParameterSet& p = TimeSliceParameters;
    p.RasterXStart = p.RasterYStart = 0;
    p.RasterXEnd = p.RasterYEnd = 4;
    p.XRasterIncrement = p.YRasterIncrement = 1;
    p.XInterpolation = p.YInterpolation = 1;  // below two increments: half-window 0
    p.TimeEnd = 3;
    p.InputScaling = 1;
    output_ = PathOf("ROHDATA/CUBE.DAT");
  }
  void TearDown() override {
    platform::SetProgress(nullptr);
    TimeSliceTest::TearDown();
  }

  // A line whose traces lie along the header's line from (x0, y0) to (x1, y1), one distance
  // unit apart, in direction `direction`, sample s of trace t being value(t, s).
  std::string HeaderLine(const std::string& name, const std::string& direction, double x0, double y0, double x1,
                         double y1, int32_t traces, const std::function<float(int32_t, int32_t)>& value) {
    WriteProfile("ROHDATA/" + name, {traces, 4, 3, 1, 1, 0}, [&](int32_t t, shell::TTraceRecord&, shell::SampleArray& s) {
      for (int32_t k = 1; k <= 4; ++k) s[k] = value(t, k);
    });
    FileHeader.ProfileDirection = direction;
    FileHeader.XStart = x0;
    FileHeader.YStart = y0;
    FileHeader.XEnd = x1;
    FileHeader.YEnd = y1;
    FileHeader.OutputHeaderFileName = shell::HeaderFileNameFor(PathOf("ROHDATA/" + name));
    EXPECT_TRUE(shell::WriteFileHeader(false));
    return name;
  }

  GenerateLineList Lines(std::vector<std::string> names) const { return {PathOf("ROHDATA"), std::move(names)}; }

  // The samples of the output: value of raster cell (i, j) in slice k.
  float Cell(int32_t i, int32_t j, int32_t k, int32_t nx = 5, int32_t nz = 4) const {
    return samples_.at(static_cast<size_t>(((j - 1) * nx + (i - 1)) * nz + (k - 1)));
  }
  bool Generate(const GenerateLineList& lines, InterpolatedBlockChoices choices = {}) {
    const bool error = GenerateInterpolated3DFile(lines, choices, output_);
    samples_ = shell::testprofile::ReadProfileSamples(output_);
    return error;
  }

  platform::RecordingProgress progress_;
  shell::TFileHeaderRecord record_{};
  std::string output_;
  std::vector<float> samples_;
};

TEST_F(LineBlockTest, RasterPointLimitsPerAxis) {
  Line("A.DAT", {{1, 1, 5}});
  struct Case {
    double xEnd, yEnd;
    float timeEnd;
    const char* message;  // nullptr: accepted
  } cases[] = {
      {8191, 1, 3, nullptr},
      {8192, 1, 3, "number of points in x-direction too big (max.:8192)- please decrease range or increase rasterincrement"},
      {4, 8192, 3, "number of points in y-direction too big (max.:8192)- please decrease range or increase rasterincrement"},
      {4, 1, 8192, "number of points in time-direction too big (max.:8192)- please reduce timeend or increase timeincrement of 2D-lines"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xEnd);
    prompter_.Clear();
    platform::DeleteFile(output_);
    TimeSliceParameters.RasterXEnd = c.xEnd;
    TimeSliceParameters.RasterYEnd = c.yEnd;
    TimeSliceParameters.TimeEnd = c.timeEnd;
    const bool error = GenerateInterpolated3DFile(Lines({"A.DAT"}), {}, output_);
    EXPECT_EQ(error, c.message != nullptr);
    EXPECT_EQ(platform::FileExists(output_), c.message == nullptr);
    if (c.message != nullptr) {
      EXPECT_EQ(prompter_.LastMessageText(), c.message);
    }
  }
  shell::ReadFileHeaderRecord(shell::HeaderFileNameFor(output_), record_);
  EXPECT_EQ(shell::TraceCountOf(record_), 8192 * 2);
}

TEST_F(LineBlockTest, RefusedInputs) {
  Line("A.DAT", {{1, 1, 5}});
  EXPECT_TRUE(GenerateInterpolated3DFile(Lines({}), {}, output_));
  EXPECT_EQ(prompter_.LastMessageText(), "no 2D-lines choosen");
  TimeSliceParameters.RasterYEnd = TimeSliceParameters.RasterYStart;
  EXPECT_TRUE(GenerateInterpolated3DFile(Lines({"A.DAT"}), {}, output_));
  EXPECT_EQ(prompter_.LastMessageText(), "error for defining the xy-range of the 3D-cube");
  EXPECT_FALSE(platform::FileExists(output_));
}

TEST_F(LineBlockTest, CellsWithoutNeighboursKeepTheirTraces) {
  // Outside the raster (-3) and a second trace in the cell of the first whose samples are 0
  // except the last: the zeros are no data, the last sample moves the cell to the mean.
  Line("A.DAT", {{0, 0, 6}, {2, 1, -7}, {-3, 2, 50}, {0.2, 0.1, 0}}, 4, 1,
       [](size_t t, int32_t s) { return t == 3 ? (s == 4 ? 10.0F : 0.0F) : (t == 0 ? 6.0F : t == 1 ? -7.0F : 50.0F); });
  ASSERT_FALSE(Generate(Lines({"A.DAT"})));
  for (int32_t i = 1; i <= 5; ++i) {
    for (int32_t j = 1; j <= 5; ++j) {
      for (int32_t k = 1; k <= 4; ++k) {
        float expected = 0;
        if (i == 1 && j == 1) expected = k == 4 ? 8 : 6;
        if (i == 3 && j == 2) expected = -7;
        EXPECT_EQ(Cell(i, j, k), expected) << i << "," << j << "," << k;
      }
    }
  }
  EXPECT_EQ(samples_.size(), 5U * 5 * 4);
}

TEST_F(LineBlockTest, GriddingAgreesWithTheSlowReference) {
  // Traces at scattered cells; the result of each weight law against the formula.
  const std::vector<testsupport::SliceTrace> traces = {{0, 0, 100}, {4, 0, 200}, {1, 3, -40}, {3, 4, 70}, {2, 2, 15}};
  Line("A.DAT", traces);
  TimeSliceParameters.XInterpolation = 6;  // half-windows 3 and 1
  TimeSliceParameters.YInterpolation = 2;
  for (const int32_t weighting : {0, 1}) {
    SCOPED_TRACE(weighting);
    TimeSliceParameters.Weighting = weighting;
    ASSERT_FALSE(Generate(Lines({"A.DAT"})));
    std::map<std::pair<int32_t, int32_t>, float> filled;
    for (const auto& t : traces) filled[{static_cast<int32_t>(t.X) + 1, static_cast<int32_t>(t.Y) + 1}] = t.Value;
    for (int32_t i = 1; i <= 5; ++i) {
      for (int32_t j = 1; j <= 5; ++j) {
        double sum = 0, weights = 0;
        for (const auto& [cell, value] : filled) {
          const int32_t dx = cell.first - i, dy = cell.second - j;
          if (std::abs(dx) > 3 || std::abs(dy) > 1) continue;
          double d = std::sqrt(double(dx * dx + dy * dy));
          if (weighting == 1) d *= d;
          const double w = 1 / std::max(d, 1.0);
          sum += w * value;
          weights += w;
        }
        const float expected = weights > 0 ? std::nearbyint(float(sum / weights)) : 0;
        EXPECT_NEAR(Cell(i, j, 2), expected, 1) << i << "," << j;
      }
    }
  }
  // One trace between two: 1/d gives (100 + 200 / 3) / (4 / 3) = 125, 1/d^2 gives 110.
  EXPECT_EQ(Cell(2, 1, 1), 110);
  TimeSliceParameters.Weighting = 0;
  ASSERT_FALSE(Generate(Lines({"A.DAT"})));
  EXPECT_EQ(Cell(2, 1, 1), 125);
}

TEST_F(LineBlockTest, ConstantFieldStaysConstant) {
  std::vector<testsupport::SliceTrace> traces;
  for (int32_t x = 0; x <= 4; x += 2) {
    for (int32_t y = 0; y <= 4; y += 2) traces.push_back({double(x), double(y), 300});
  }
  Line("A.DAT", traces);
  TimeSliceParameters.XInterpolation = TimeSliceParameters.YInterpolation = 2;
  ASSERT_FALSE(Generate(Lines({"A.DAT"})));
  for (const float v : samples_) EXPECT_EQ(v, 300);
}

TEST_F(LineBlockTest, PureXYLinesByProfileLetter) {
  // An x-line along y = 0 (10), a y-line along x = 4 (-20) and a z-line (99), positions from
  // the file headers; half-windows of one cell.
  TimeSliceParameters.Sorting = FileHeaderCoordinates;
  TimeSliceParameters.XInterpolation = TimeSliceParameters.YInterpolation = 2;
  HeaderLine("X.DAT", "X", 0, 0, 4, 0, 5, [](int32_t, int32_t) { return 10.0F; });
  HeaderLine("Y.DAT", "Y", 4, 0, 4, 4, 5, [](int32_t, int32_t) { return -20.0F; });
  HeaderLine("Z.DAT", "Z", 0, 4, 4, 4, 5, [](int32_t, int32_t) { return 99.0F; });
  InterpolatedBlockChoices choices;
  choices.ConstructionType = 2;
  ASSERT_FALSE(Generate(Lines({"X.DAT", "Y.DAT", "Z.DAT"}), choices));
  for (int32_t i = 1; i <= 5; ++i) {
    for (int32_t j = 1; j <= 5; ++j) {
      float expected = 0;
      if (j <= 2) expected = 10;          // the x-line, spread across y only
      if (i >= 4) expected = -20;          // the y-line, spread across x only, larger
      EXPECT_EQ(Cell(i, j, 3), expected) << i << "," << j;
    }
  }
}

TEST_F(LineBlockTest, EveryOutputLineKeepsItsPlaceAndEnsemble) {
  // 2 x 70 cells, one trace in each of column 1 whose value is its row.
  std::vector<testsupport::SliceTrace> traces;
  for (int32_t y = 0; y < 70; ++y) traces.push_back({0, double(y), float(y + 1)});
  Line("A.DAT", traces);
  TimeSliceParameters.RasterXEnd = 1;
  TimeSliceParameters.RasterYEnd = 69;
  ASSERT_FALSE(Generate(Lines({"A.DAT"})));
  ASSERT_EQ(samples_.size(), 2U * 70 * 4);
  for (int32_t j = 1; j <= 70; ++j) {
    EXPECT_EQ(Cell(1, j, 4, 2), j);
    EXPECT_EQ(Cell(2, j, 4, 2), 0);
  }
  FileHeader.HeaderFileName = shell::HeaderFileNameFor(output_);
  shell::ReadFileHeader(1, shell::HeaderModeKeepDisplay, 0);
  platform::RecordFile file;
  ASSERT_TRUE(shell::OpenTraceFile(file, output_));
  shell::SeekRecord64(file, 2 * 69 + 1);
  ASSERT_TRUE(shell::ReadTrace(file, shell::Traces.TraceBuffer, 4));
  EXPECT_EQ(shell::Traces.TraceHeader.EnsembleNumber, 70);
  EXPECT_EQ(shell::Traces.TraceHeader.TraceNumber, 140);
}

TEST_F(LineBlockTest, PureXYScansByTraceHeaderDirection) {
  // One file holding x-scans (direction 1, 10) along y = 0 and y-scans (direction 2, -20) along
  // x = 4, placed by their receivers: each joins the pass of its own direction.
  std::vector<testsupport::SliceTrace> traces;
  for (int32_t n = 0; n <= 4; ++n) traces.push_back({double(n), 0, 10, 1});
  for (int32_t n = 0; n <= 4; ++n) traces.push_back({4, double(n), -20, 2});
  Line("XY.DAT", traces);
  TimeSliceParameters.XInterpolation = TimeSliceParameters.YInterpolation = 2;
  InterpolatedBlockChoices choices;
  choices.ConstructionType = 2;
  ASSERT_FALSE(Generate(Lines({"XY.DAT"}), choices));
  for (int32_t i = 1; i <= 5; ++i) {
    for (int32_t j = 1; j <= 5; ++j) {
      const float expected = i >= 4 ? -20 : j <= 2 ? 10 : 0;
      EXPECT_EQ(Cell(i, j, 1), expected) << i << "," << j;
    }
  }
}

TEST_F(LineBlockTest, MeanFilterDividesTheRunningSumByTheRootOfItsCount) {
  Line("A.DAT", {{0, 0, 0}}, 4, 1, [](size_t, int32_t s) { return 10.0F * s; });
  InterpolatedBlockChoices choices;
  choices.ConstructionType = 2;
  choices.MeanFilter = true;
  choices.MeanFilterSize = 1;
  TimeSliceParameters.Sorting = ReceiverCoordinates;
  // A line along x (the synthetic header's direction) taken in pass 1.
  ASSERT_FALSE(Generate(Lines({"A.DAT"}), choices));
  const float expected[] = {21, 35, 52, 49};  // 30/sqrt 2, 60/sqrt 3, 90/sqrt 3, 70/sqrt 2
  for (int32_t k = 1; k <= 4; ++k) EXPECT_EQ(Cell(1, 1, k), expected[k - 1]) << k;
}

TEST_F(LineBlockTest, TimeIncrementScaleThinsTheSamples) {
  // 201 samples of 0.5 whose value is their number; time end 100 and every second sample.
  Line("A.DAT", {{1, 1, 0}}, 201, 0.5F, [](size_t, int32_t s) { return float(s); });
  TimeSliceParameters.TimeEnd = 100;
  InterpolatedBlockChoices choices;
  choices.TimeIncrementScale = 2;
  ASSERT_FALSE(Generate(Lines({"A.DAT"}), choices));
  ASSERT_EQ(samples_.size(), 25U * 100);
  for (int32_t m = 1; m <= 100; ++m) EXPECT_EQ(Cell(2, 2, m, 5, 100), 2 * m);
  FileHeader.HeaderFileName = shell::HeaderFileNameFor(output_);
  shell::ReadFileHeader(1, shell::HeaderModeKeepDisplay, 0);
  EXPECT_EQ(FileHeader.NumberOfSamples, 100);
  EXPECT_FLOAT_EQ(FileHeader.TimeIncrement, 1.0F);
  EXPECT_EQ(FileHeader.StartTime, 0);
  EXPECT_EQ(FileHeader.NumberOfTraces, 25);
  EXPECT_EQ(FileHeader.DataType, 3);
  EXPECT_FLOAT_EQ(FileHeader.LineIncrement, 1);
  EXPECT_EQ(FileHeader.ConstantEnd, 4);
}

TEST_F(LineBlockTest, ClippingWarningNamesTheSafeScaling) {
  Line("A.DAT", {{0, 0, 32767}});
  ASSERT_FALSE(Generate(Lines({"A.DAT"})));
  EXPECT_EQ(Cell(1, 1, 1), 32767);
  EXPECT_TRUE(prompter_.Messages().empty());
  Line("A.DAT", {{0, 0, 20000}});
  TimeSliceParameters.InputScaling = 2;
  ASSERT_FALSE(Generate(Lines({"A.DAT"})));
  EXPECT_EQ(Cell(1, 1, 1), 32767);
  EXPECT_EQ(prompter_.LastMessageText(),
            "warning - datavalues > 32767 found, max.value: 40000 - clipping has been done - please decrase data "
            "scaling to at least 1.63835");
}

TEST_F(LineBlockTest, FailedRunLeavesTheOldFile) {
  ASSERT_EQ(platform::WriteFileAtomically(output_, "old"), 0);
  Line("A.DAT", {{0, 0, 5}});
  platform::DeleteFile(PathOf("ROHDATA/A.DAT"));
  EXPECT_TRUE(GenerateInterpolated3DFile(Lines({"A.DAT"}), {}, output_));
  EXPECT_EQ(prompter_.LastMessageText(), "error during reading file " + PathOf("ROHDATA/A.DAT"));
  EXPECT_EQ(Contents(output_), "old");
}

TEST_F(LineBlockTest, EquidistantLinesArePaddedToTheCommonRange) {
  // Line 1 from 0 with 3 traces, line 2 from 1 with 1 trace: line 2 gets one zero trace before
  // and one after.
  WriteProfile("ROHDATA/L1.00T", {3, 4, 3, 1, 1, 0},
               [](int32_t t, shell::TTraceRecord&, shell::SampleArray& s) { s.fill(float(t)); });
  WriteProfile("ROHDATA/L2.00T", {1, 4, 3, 1, 1, 1},
               [](int32_t, shell::TTraceRecord&, shell::SampleArray& s) { s.fill(9); });
  ASSERT_FALSE(GenerateEquidistant3DFile(Lines({"L1.00T", "L2.00T"}), 0.5F, output_));
  const std::vector<float> samples = shell::testprofile::ReadProfileSamples(output_);
  const float traces[] = {1, 2, 3, 0, 9, 0};
  ASSERT_EQ(samples.size(), 6U * 4);
  for (size_t t = 0; t < 6; ++t) EXPECT_EQ(samples[t * 4], traces[t]) << t;
  FileHeader.HeaderFileName = shell::HeaderFileNameFor(output_);
  shell::ReadFileHeader(1, shell::HeaderModeKeepDisplay, 0);
  EXPECT_EQ(FileHeader.NumberOfTraces, 6);
  EXPECT_EQ(FileHeader.DataType, 3);
  EXPECT_FLOAT_EQ(FileHeader.LineIncrement, 0.5F);
  EXPECT_EQ(FileHeader.XStart, 0);
  EXPECT_EQ(FileHeader.XEnd, 2);
  EXPECT_TRUE(prompter_.Messages().empty());
}

}  // namespace
}  // namespace threed
