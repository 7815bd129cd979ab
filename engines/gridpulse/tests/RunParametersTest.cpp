/*
 * Checks how a run's parameters are read from its file and how the values derived from them come
 * out: step counts, output counts, margin widths and grid indexes. The derivation tests set the
 * fields of a run state directly and call the deriving functions on it. The file tests write a
 * valid or spoiled file to a temporary folder, read it and look at the resulting state or at the
 * error thrown.
 */
#include "engines/gridpulse/RunParameters.h"

#include <gtest/gtest.h>

#include "engines/gridpulse/RunError.h"
#include "engines/gridpulse/tests/TestModel.h"

namespace gridpulse {
namespace {

using platform::testsupport::TempFolder;
using testing::TestModel;

TEST(RunParameters, TimeStepCountsInSinglePrecision) {
  struct Case {
    int modelType, sourceType;
    float tMax, dt;
    int expectedNT;
  } cases[] = {
      {0, 0, 100.0f, 0.1f, 999},   // ns converted to seconds: just below 1000 before truncation
      {5, 0, 100.0f, 0.1f, 999},
      {10, 0, 100.0f, 0.1f, 1000},  // ms, no conversion
      {0, 0, 50.0f, 0.1f, 499},
      {0, 2, 100.0f, 0.1f, 499},    // exploding reflector: half the time
  };
  for (const Case& c : cases) {
    FDRunState s;
    s.ModelType = c.modelType, s.SourceType = c.sourceType, s.TMax = c.tMax, s.DT = c.dt;
    // TMax / DT is cut to whole steps, so a quotient just under 1000 loses one. For source type 2
    // half of TMax counts: 50 ns give 499 steps, the same as the case before it.
    DeriveTimeValues(s);
    EXPECT_EQ(s.NT, c.expectedNT) << c.modelType << " " << c.tMax;
  }
}

TEST(RunParameters, SignalLengthsAndOutputCounts) {
  FDRunState s;
  s.DT = 1.0f, s.SignalPeriod = 10.0f, s.SignalType = 2;
  s.BoundaryType = 1, s.NX = 100, s.NZ = 100, s.XZScale = 3, s.NT = 95, s.TimeScale = 10;
  DeriveStepValues(s);
  // A signal of type 2 lasts 1.5 periods: 1.5 * 10 / 1 = 15 steps, whose half is cut to 7.
  EXPECT_EQ(s.SignalSteps, 15);
  EXPECT_EQ(s.SignalHalfSteps, 7);
  EXPECT_EQ(s.AbsorbWidth, 50);
  // The node or step at 0 counts as well: 100 / 3 + 1 = 34 nodes each way, and 95 / 10 + 1 = 10
  // output times.
  EXPECT_EQ(s.NXOut, 34);
  EXPECT_EQ(s.NZOut, 34);
  EXPECT_EQ(s.NTOut, 10);

  s.SignalType = 5;
  s.BoundaryType = 4, s.SchemeDims = 3;
  DeriveStepValues(s);
  EXPECT_EQ(s.SignalSteps, 30);
  EXPECT_EQ(s.AbsorbWidth, 50);
  EXPECT_EQ(s.AbsorbWidthY, 50);

  // Index 0 of the digitized signal holds no sample, so a vector with one entry means a signal of
  // no steps.
  s.SignalType = 3, s.DigitizedSignal = {0.0f};
  DeriveStepValues(s);
  EXPECT_EQ(s.SignalSteps, 0);
  EXPECT_EQ(s.SignalHalfSteps, 5);
}

TEST(RunParameters, ReceiverAndSourceIndexesRoundHalvesAwayFromZero) {
  FDRunState s;
  s.DX = 0.5f, s.XMin = 10.0f, s.ZMin = -1.0f, s.AbsorbWidth = 50;
  s.RecXStart = 10.25f, s.RecXEnd = 9.75f, s.RecZStart = -1.0f, s.RecZEnd = 4.0f, s.SourceZ = -2.0f;
  DeriveReceiverIndexes(s);
  DeriveSourceZIndex(s);
  // An index is the distance from the model's corner over DX, rounded, plus the margin width of
  // 50. Here 0.25 / 0.5 = 0.5 rounds to 1 and gives 51; on the next line -0.5 rounds to -1 and
  // gives 49.
  EXPECT_EQ(s.RecXStartIndex, 51);
  EXPECT_EQ(s.RecXEndIndex, 49);
  EXPECT_EQ(s.RecZStartIndex, 50);
  EXPECT_EQ(s.RecZEndIndex, 60);
  // A source 1 m above ZMin is two cells out, so its index falls inside the margin: 50 - 2 = 48.
  EXPECT_EQ(s.SourceZIndex, 48);
}

TEST(RunParameters, FileReadAsWrittenByTheModellingWindow) {
  TempFolder folder;
  TestModel model;
  model.SignalType = 3, model.Digitized = {0.5f, -1.0f}, model.XZScale = -3;
  folder.Write("m.FDR", testing::FdrText(model));
  FDRunState s;
  s.FDRPath = folder / "m.FDR";
  ReadRunParameters(s);
  EXPECT_FLOAT_EQ(s.XMax, 1.0f);
  EXPECT_EQ(s.NZ, 32);
  EXPECT_FLOAT_EQ(s.DTCopy, 0.1f);
  // The scale of -3 in the file is replaced by 1.
  EXPECT_EQ(s.XZScale, 1);
  EXPECT_EQ(s.OutputComponent[4], 1);
  ASSERT_EQ(s.DigitizedSignal.size(), 3u);
  EXPECT_FLOAT_EQ(s.DigitizedSignal[2], -1.0f);
}

// Each case spoils one line of a valid file; the message names the file and that line.
TEST(RunParameters, RefusedFilesNameFileAndLine) {
  struct Case {
    int line;  // 1-based; 0 cuts the file after line `cut`
    std::string replacement;
    int cut;
    std::string message;
  } cases[] = {
      {7, "    0.000000", 0, "line 7: the grid spacing must be positive"},
      {22, "   -0.100000", 0, "line 22: the time step must be positive"},
      {26, "         3", 0, "line 26: the source type"},
      {27, "         8", 0, "line 27: the signal type"},
      {8, "         0", 0, "line 8: NX must lie"},
      {12, "    abc   ", 0, "line 12: source z is not a number"},
      {0, "", 30, "line 31: the file ends"},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    std::vector<std::string> lines = testing::SplitLines(testing::FdrText(TestModel{}));
    if (c.line > 0) lines[c.line - 1] = c.replacement;
    if (c.cut > 0) lines.resize(c.cut);
    std::string spoiled;
    for (const std::string& line : lines) spoiled += line + "\r\n";
    folder.Write("m.FDR", spoiled);
    FDRunState s;
    s.FDRPath = folder / "m.FDR";
    try {
      ReadRunParameters(s);
      // Without this a file that is wrongly accepted would pass unnoticed, since the checks sit in
      // the handler.
      ADD_FAILURE() << "accepted: " << c.message;
    } catch (const RunError& error) {
      const std::string what = error.what();
      EXPECT_NE(what.find(s.FDRPath + ", " + c.message), std::string::npos) << what;
    }
  }
}

TEST(RunParameters, RefusedSignals) {
  TestModel klauder;
  klauder.SignalType = 7, klauder.MinFrequency = 100, klauder.MaxFrequency = 100;
  TestModel overlong;  // one value over the limit, every value present
  overlong.SignalType = 3, overlong.Digitized.assign(MaxDigitizedSamples + 1, 0.5f);
  const struct {
    TestModel model;
    std::string message;
  } cases[] = {
      {klauder, "a Klauder sweep needs different min. and max. frequencies"},
      {overlong, "the digitized signal must hold 0 to 32000 values"},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    FDRunState s;
    s.FDRPath = folder.Write("m.FDR", testing::FdrText(c.model));
    try {
      ReadRunParameters(s);
      ADD_FAILURE() << "accepted: " << c.message;
    } catch (const RunError& error) {
      // Only part of the text is compared, so the message may carry more words around it.
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace gridpulse
