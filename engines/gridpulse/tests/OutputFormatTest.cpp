/*
 * Pins the exact text and bytes of the output formats: snapshot records and headers, coded ASCII
 * traces with their deck header, and binary line headers and trace records. The tests fill a run
 * state by hand, pass it to the formatters and compare whole lines, or values at fixed byte
 * offsets, so no modelling run is needed. A change of layout therefore shows up here even when the
 * numbers stay right.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engines/gridpulse/LineOutput.h"
#include "engines/gridpulse/OutputSetup.h"
#include "engines/gridpulse/OwnFormatOutput.h"
#include "engines/gridpulse/Snapshots.h"
#include "engines/gridpulse/tests/TestModel.h"

namespace gridpulse {
namespace {

using testing::SplitLines;

// Copies the bytes instead of casting the pointer, since an offset into a string need not be
// aligned for a float. The caller must keep offset + 4 within the string.
float SingleAt(const std::string& bytes, std::size_t offset) {
  float v;
  std::memcpy(&v, bytes.data() + offset, 4);
  return v;
}

TEST(SnapshotOutput, RecordsTakeEightValuesALine) {
  // 17 values of ten columns each fill two lines of 80 characters and leave one value for a third.
  const std::vector<std::string> lines = SplitLines(SnapshotRecord(std::vector<float>(17, -1.5f)));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].size(), 80u);
  EXPECT_EQ(lines[1].size(), 80u);
  EXPECT_EQ(lines[2], "-0.150E+01");
}

TEST(SnapshotOutput, AsciiHeaderOfAnElectromagneticRun) {
  FDRunState s;
  s.XMin = 0, s.XMax = 1, s.ZMax = 1.6f, s.DX = 0.05f, s.XZScale = 2, s.TimeScale = 10, s.NXOut = 11, s.NZOut = 17;
  // 50 ns in seconds is not exact in single precision, so scaling it back by 1e9 gives the
  // 49.999996 expected below.
  s.TMax = 50.0f * 1e-9f, s.DT = 0.1f * 1e-9f, s.NT = 499, s.TimeUnitFactor = 1e9f;
  EXPECT_EQ(SplitLines(AsciiSnapshotHeader(s)),
            (std::vector<std::string>{"        11        17         1",
                                      "    0.000000    1.000000    0.000000    1.600000    0.000000    0.000000    0.100000",
                                      "        50    0.000000   49.999996    1.000000"}));
}

// A receiver buffer with one row holding `values` at time steps 1.., and NT = values.size().
struct CodedCase {
  FDRunState s;
  TraceBuffer b;
  CodedCase(const std::vector<float>& values, int timeScale) {
    s.NT = static_cast<int32_t>(values.size()), s.TimeScale = timeScale, s.LineSampleCount = s.NT / timeScale;
    b.Allocate(1, s.NT);
    for (std::size_t t = 0; t < values.size(); ++t) b(0, static_cast<int32_t>(t) + 1) = values[t];
  }
};

TEST(LineOutput, CodedTraces) {
  CodedCase scaled({2.0f, -2.0f, 0.8f}, 1);
  // A code is 50000 + 49999 * value / maximum with the fraction cut: 2 gives 99999, -2 gives 1,
  // and 0.8 gives 69999 from 69999.6. Codes take five columns without separators, which is why the
  // 1 shows as four blanks and a digit.
  EXPECT_EQ(SplitLines(CodedTrace(scaled.s, scaled.b, 0, 1500.0f)),
            (std::vector<std::string>{"       1.500000       0.000000    1", "         3          0.2000E+01",
                                      "99999    169999", "        1.50000"}));
  CodedCase silent(std::vector<float>(17, 0.0f), 1);
  const std::vector<std::string> lines = SplitLines(CodedTrace(silent.s, silent.b, 0, 0.0f));
  ASSERT_EQ(lines.size(), 5u);
  // A trace of zeros is written with a maximum of 1, so its samples get the middle code 50000 and
  // nothing is divided by zero.
  EXPECT_EQ(lines[1], "        17          0.1000E+01");
  std::string sixteen;
  for (int n = 0; n < 16; ++n) sixteen += "50000";
  EXPECT_EQ(lines[2], sixteen);
  EXPECT_EQ(lines[3], "50000");
  // Every third step is written; the maximum still covers all ten.
  CodedCase thinned({0, 0, 1, 0, 0, 1, 0, 0, 1, 4}, 3);
  // The 4 at step 10 sets the scale, so the 1 at steps 3, 6 and 9 becomes 50000 + 12499.75, cut to
  // 62499.
  EXPECT_EQ(SplitLines(CodedTrace(thinned.s, thinned.b, 0, 0.0f))[2], "624996249962499");
}

TEST(LineOutput, AsciiDeckHeader) {
  FDRunState s;
  s.LineTraceCount = 8, s.TimeScale = 2, s.DT = 0.1e-9f, s.FirstOutputTime = 3.0f;
  const std::vector<std::string> lines = SplitLines(AsciiDeckHeader(s));
  ASSERT_EQ(lines.size(), 8u);
  // The NUL bytes are built by count, because a plain literal would end at the first of them in
  // this comparison.
  EXPECT_EQ(lines[0], std::string(10, ' ') + std::string(42, '\0'));
  EXPECT_EQ(lines[1], "    2    1    1    1     NLAY, MDECK,  ISO,  ISS(4)");
  EXPECT_EQ(lines[2], "    1.0000    1.0000    5.0000    2.5000    2.0000");
  EXPECT_EQ(lines[3], std::string(20, ' ') + "    6.0000    3.0000    2.5000     REFL. ZONE");
  EXPECT_EQ(lines[4], "    8    1 ZAHL DER SEISMOGRAMME = ZAHL DER DISTANZEN");
  // Seven distances of ten columns fit a line, so the eighth goes to the next one.
  EXPECT_EQ(lines[5].size(), 70u);
  EXPECT_EQ(lines[6], "     0.000");
  EXPECT_EQ(lines[7], "    0.0000    0.0000  0.000200  0.000000  0.000000     V-R - IN TIME - INC");
}

// A line along z from (10, 0) to (10, 40), 1 m grid, 41 receivers of 7 samples.
FDRunState LineAlongZ(int sourceType) {
  FDRunState s;
  s.SourceType = sourceType, s.SourceX = 10.0f, s.SourceZ = 2.0f, s.DX = s.DXCopy = 1.0f, s.XZScale = 1;
  s.RecXStart = s.RecXEnd = 10.0f, s.RecZStart = 0.0f, s.RecZEnd = 40.0f;
  s.RecXStartIndex = s.RecXEndIndex = 10, s.RecZStartIndex = 0, s.RecZEndIndex = 40;
  s.LineTraceCount = 41, s.LineSampleCount = 7, s.TimeScale = 1, s.DT = 1e-10f;
  SwapDirectionTexts(s);
  s.OutputTitleText = "FD-2D-line";
  return s;
}

TEST(OwnFormatOutput, LineHeaderBytes) {
  const std::string point = LineFileHeaderBytes(LineAlongZ(0));
  ASSERT_EQ(point.size(), OldHeaderSize);
  // A text field is a length byte, 0x14 for 20, followed by 20 characters padded with blanks.
  EXPECT_EQ(point.substr(21, 21), std::string(1, '\x14') + "Y" + std::string(19, ' '));
  EXPECT_EQ(point.substr(0, 21), std::string(1, '\x14') + std::string(20, ' '));
  EXPECT_EQ(point.substr(252, 6), "\x14METER");
  EXPECT_EQ(point[436], 1);                      // data format 1
  EXPECT_EQ(point[444], 1);                      // single shot
  // Both receiver ends lie at x = 10, so the line runs along z: positions along the line are z
  // values, and offsets across it are x values.
  EXPECT_EQ(SingleAt(point, 516), 2.0f);         // ShotPosition: the source's z along the line
  EXPECT_EQ(SingleAt(point, 924), 10.0f);        // ShotOffset
  EXPECT_EQ(SingleAt(point, 488), 0.0f);         // XStart: RecZStart
  EXPECT_EQ(SingleAt(point, 492), 10.0f);        // YStart: RecXStart
  EXPECT_FLOAT_EQ(SingleAt(point, 464), 0.1f);   // ns between samples
  const std::string plane = LineFileHeaderBytes(LineAlongZ(1));
  EXPECT_EQ(SingleAt(plane, 516), 0.0f);
  EXPECT_EQ(SingleAt(plane, 924), 0.0f);
  EXPECT_EQ(SingleAt(plane, 488), 10.0f);
  EXPECT_EQ(plane[444], 0);
}

TEST(OwnFormatOutput, TraceRecords) {
  FDRunState s = LineAlongZ(0);
  s.OutputType = 3, s.NT = 7, s.TimeScale = 2;
  // Index 0 is a filler, as steps count from 1. The other samples equal their index, so the values
  // read back show which steps were picked.
  s.OutputTraceSamples = {9, 1, 2, 3, 4, 5, 6, 7};
  s.TraceHeader.TraceNumber = 12, s.TraceHeader.Distance = -4.0f, s.TraceHeader.LineSlope = 0.5f;
  const std::string line = OwnFormatTraceBytes(s);
  ASSERT_EQ(line.size(), OldTraceHeaderSize + 3 * 4);  // steps 2, 4, 6
  EXPECT_EQ(line[0], 12);
  EXPECT_EQ(SingleAt(line, 28), -4.0f);
  EXPECT_EQ(SingleAt(line, 60), 0.5f);
  EXPECT_EQ(SingleAt(line, 64), 2.0f);
  EXPECT_EQ(SingleAt(line, 72), 6.0f);
  s.OutputType = 2, s.NZ = 7, s.AbsorbWidth = 1, s.XZScale = 2;  // depths 1, 3, 5 of the margined grid
  const std::string column = OwnFormatTraceBytes(s);
  ASSERT_EQ(column.size(), OldTraceHeaderSize + 3 * 4);
  EXPECT_EQ(SingleAt(column, 64), 1.0f);
  EXPECT_EQ(SingleAt(column, 72), 5.0f);
}

}  // namespace
}  // namespace gridpulse
