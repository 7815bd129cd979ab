// The ensemble files of a line in the running program: written for the CMP ensembles, then
// walked by the velocity analysis window as the 2D window's "veloc.analysis" opens it.
#include <QApplication>
#include <QImage>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/forms/SonvexWin.h"
#include "app/tests/ProgramProjectTest.h"
#include "platform/qt/Application.h"
#include "platform/qt/ImageControl.h"
#include "plot/PlotState.h"
#include "shell/profile/FileHeaderDefaults.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "shell/state/CommandLine.h"
#include "shell/state/ShellState.h"
#include "shell/testing/ScanTestProfile.h"
#include "velocity/CmpGeometry.h"
#include "velocity/CmpSortingNumbers.h"
#include "velocity/EnsembleFiles.h"
#include "velocity/VelocityState.h"
#include "velocity/forms/SnvNmoForm.h"

namespace shell {
namespace {

// Midpoint is (shot + receiver) / 2 and offset is receiver - shot: {3, -1} gives midpoint 1 and
// offset -4.
struct LineTrace {
  double shot, receiver;
};

// Midpoint 1 with offsets -4, -2, 2 and 4 (no trace at 0), midpoint 1.5 with -3 and 3.
const std::vector<LineTrace> kLine = {{3, -1}, {2, 0}, {0, 2}, {-1, 3}, {3, 0}, {0, 3}};

// The helpers work on global state: WriteNumberedLine fills FileHeader and the CMP geometry
// arrays, and TraceColour reads FileHeader again once the window has loaded an ensemble.
class EnsembleFileWalkProgramTest : public ProgramProjectTest {
 protected:

  // The line with its geometry numbered: every sample of every trace 30000.
  void WriteNumberedLine() {
    // The defaults come first, so that the fields set below survive.
    SetFileHeaderDefaults();
    FileHeader.PlotMode = "Pointmode";
    FileHeader.TimeDimension = "ms";
    FileHeader.DistanceDimension = "METER";
    FileHeader.PlotScale = 1;
    // A bin of 0.25 is finer than the 0.5 between midpoints 1 and 1.5, so the two stay separate
    // ensembles.
    FileHeader.CMPBinSize = 0.25F;
    FileHeader.OffsetBinSize = 0.25F;
    line_ = WriteProfile("proj/ROHDATA/LINE.DAT", {.traces = static_cast<int32_t>(kLine.size()), .samples = 60},
                         [](int32_t t, TTraceRecord& h, SampleArray& s) {
                           // Traces count from 1 while kLine counts from 0; samples also run from
                           // 1 to 60.
                           const LineTrace& p = kLine[static_cast<size_t>(t - 1)];
                           h.TraceNumber = t;
                           h.ShotX = p.shot;
                           h.RecX = p.receiver;
                           h.CMPX = (p.shot + p.receiver) / 2;
                           for (int32_t i = 1; i <= 60; ++i) s[static_cast<size_t>(i)] = 30000;
                         });
    FileHeader.DataFileNames[1] = line_;
    bool error = false;
    // The arrays are allocated before the trace headers are read into them, and the sorting
    // numbers are then built from that geometry.
    velocity::AllocCMPGeometry(error);
    velocity::ReadGeometryFromTraceHeaders(line_, error);
    ASSERT_FALSE(error);
    velocity::CreateCMPSortingNumbers(error, false);
    ASSERT_FALSE(error);
    velocity::CMPGeometryArrays.CMPIndexTraceCount = static_cast<int32_t>(kLine.size());
  }

  // The colour of trace t of the gather in window 8, in the middle row of its picture.
  static QRgb TraceColour(velocity::TSnvNmoForm& window, int32_t t) {
    // Turns the trace's distance along the profile into a pixel column, so XUnitsPerPixel[8] must
    // be above 0. Because every sample of a recorded trace is equal, one row is enough to judge
    // it.
    const plot::PlotOptionGlobals& g = plot::PlotGlobals;
    const QImage& image = window.DataImage1->Picture().Image();
    const double distance = FileHeader.ProfileStart + (t - 1) * static_cast<double>(FileHeader.TraceIncrement);
    const int x = g.PlotMarginLeft + static_cast<int>(std::nearbyint((distance - window.Win[8].ShownXMin) /
                                                                     g.XUnitsPerPixel[8]));
    // Halfway between the top margin and the lower edge: height 400 with margin 40 gives row 220.
    const int y = g.PlotMarginTop + (image.height() - g.PlotMarginTop) / 2;
    // The mask drops the alpha byte, leaving only red, green and blue to compare.
    return image.pixel(x, y) & 0xFFFFFF;
  }

  std::string line_;
};

TEST_F(EnsembleFileWalkProgramTest, TheWindowShowsTheFirstEnsembleFileWithItsFilledTraceAndNextTheSecond) {
  WriteNumberedLine();
  // Set after WriteNumberedLine, which resets the header.
  FileHeader.TraceIncrement = 1;  // receivers 1 m apart: offsets of a midpoint 2 m apart
  prompter_.QueueText("2");
  // Starts as true, so the check below passes only if the call clears it.
  bool cancelled = true;
  velocity::WriteEnsembleFilesForVelocityAnalysis(
      {.Kind = velocity::EnsembleKind::Cmp, .First = 1, .Last = velocity::CMPGeometryArrays.LastCmp}, cancelled);
  ASSERT_FALSE(cancelled) << prompter_.LastMessageText();
  // Entry 0 is an empty placeholder; the ensembles start at index 1.
  ASSERT_EQ(velocity::CmpWalk.EnsembleFileList, (std::vector<std::string>{"", "CMP_0001", "CMP_0002"}));

  SonvexWin->ButtonCMPVelAnalysis->click();
  ASSERT_NE(velocity::SnvNmoForm, nullptr);
  velocity::TSnvNmoForm& window = *velocity::SnvNmoForm;
  // FormShow receives the opening control as its argument, so a bare button with this object name
  // is enough.
  QToolButton veloc;  // the CMP panel's "veloc.analysis"
  veloc.setObjectName(QStringLiteral("CMPVelocityAnalysis"));
  window.FormShow(&veloc);
  // Pending events are handled before pixels are read from the picture.
  QApplication::processEvents();
  ASSERT_EQ(FileHeader.DataFileNames[8], Globals.ProjectDir + "/ROHDATA/CMP_0001.DAT");
  // From -4 to 4 in steps of 2 makes 8 / 2 + 1 = 5 traces, one more than the four recorded.
  ASSERT_EQ(FileHeader.NumberOfTraces, 5);
  ASSERT_GT(plot::PlotGlobals.XUnitsPerPixel[8], 0);
  // Offsets -4, -2, the zero trace at 0, 2, 4.
  const QRgb data = TraceColour(window, 1);
  for (const int32_t t : {2, 4, 5}) EXPECT_EQ(TraceColour(window, t), data) << t;
  EXPECT_NE(TraceColour(window, 3), data) << "the filled trace is an empty column";
  // Saves a picture only when the variable names a folder; the checks don't depend on it.
  if (const char* shots = std::getenv("SV_WINDOW_SHOTS")) {
    window.grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/nmo-ensemble-walk.png"));
  }

  window.NextCMP->click();
  EXPECT_EQ(FileHeader.DataFileNames[8], Globals.ProjectDir + "/ROHDATA/CMP_0002.DAT");
  EXPECT_EQ(FileHeader.NumberOfTraces, 4) << "offsets -3, -1, 1, 3";
  // The colour from the first ensemble is the reference here too: trace 1 (offset -3) is recorded,
  // trace 2 (offset -1) is filled.
  EXPECT_EQ(TraceColour(window, 1), data);
  EXPECT_NE(TraceColour(window, 2), data);
}

}  // namespace
}  // namespace shell
