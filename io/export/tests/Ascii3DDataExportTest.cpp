// The 3D point list: lines by ensemble number, positions across and along, depths and altitudes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io/export/tests/AsciiExportTestSupport.h"
#include "plot/PlotState.h"

namespace io::asciitest {
namespace {

class Ascii3DDataExportTest : public AsciiExportTest {
 protected:
  // Six traces of one sample, the ensemble number changing every second trace; x along the
  // profile from 100 by 0.5, lines from 20 by 2, times from 10 ns.
  std::string WritePointProfile() {
    const std::string data =
        WriteProfile("PTS.DAT", {.traces = 6, .samples = 1, .traceIncrement = 0.5F, .profileStart = 100},
                     [](int32_t t, shell::TTraceRecord& header, shell::SampleArray& samples) {
                       header.EnsembleNumber = 7 + (t - 1) / 2;
                       samples[1] = static_cast<float>(t);
                     });
    shell::FileHeaderGlobals& h = shell::FileHeader;
    h.ConstantStart = 20;
    h.LineIncrement = 2;
    h.StartTime = 10;
    h.TimeDimension = "ns";
    h.DistanceDimension = "METER";
    plot::PlotGlobals.DepthAxisVelocity = 0.1F;
    return data;
  }
};

TEST_F(Ascii3DDataExportTest, EnsemblesStartNewLinesAcrossTheProfile) {
  const std::string data = WritePointProfile();
  const std::vector<std::string> lines = ExportLines(data, Ascii3DDataCode);
  ASSERT_EQ(lines.size(), 6U);
  const double expectedX[] = {100, 100.5, 100, 100.5, 100, 100.5};
  const double expectedY[] = {20, 20, 22, 22, 24, 24};
  for (std::size_t k = 0; k < 6; ++k) {
    SCOPED_TRACE(lines[k]);
    EXPECT_EQ(NumbersOf(lines[k]), (std::vector<double>{expectedX[k], expectedY[k], 10, k + 1.0}));
  }
  EXPECT_EQ(lines[0],
            " 1.00000000000000E+0002  2.00000000000000E+0001  1.00000000000000E+0001  1.00000000000000E+0000");

  // A profile along y puts the lines on x.
  shell::FileHeader.ProfileDirection = "Y";
  shell::FileHeader.ProfileConstant = "X";
  const std::vector<double> first = NumbersOf(ExportLines(data, Ascii3DDataCode)[2]);
  EXPECT_EQ(first[0], 22);
  EXPECT_EQ(first[1], 100);
}

TEST_F(Ascii3DDataExportTest, DepthsAndAltitudesFromTheDepthAxisVelocity) {
  const std::string data = WritePointProfile();
  // 0.1 m/ns: a time of 10 ns lies 0.5 m deep.
  ExportControls.DepthOutput = 1;
  EXPECT_EQ(NumbersOf(ExportLines(data, Ascii3DDataCode)[0]), (std::vector<double>{100, 20, 10, 0.5, 1}));
  ExportControls.DepthOutput = 2;
  ExportControls.AltitudeReferenceEdit = "100";
  const std::vector<double> altitude = NumbersOf(ExportLines(data, Ascii3DDataCode)[0]);
  ASSERT_EQ(altitude.size(), 5U);
  EXPECT_FLOAT_EQ(static_cast<float>(altitude[3]), 99.5F);
}

}  // namespace
}  // namespace io::asciitest
