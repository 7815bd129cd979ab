#pragma once
// Tests of the time slices: a project with ROHDATA and PROCDATA, 2D lines whose traces lie at
// given receiver positions, a run over them and the samples of the slice it wrote.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "shell/project/ProjectState.h"
#include "shell/state/ShellState.h"
#include "shell/testing/ScanTestProfile.h"
#include "threed/ThreeDState.h"
#include "threed/TimeSliceGeneration.h"

namespace threed::testsupport {

// A trace at (X, Y) whose samples are all Value, scanned in direction Scan.
struct SliceTrace {
  double X = 0;
  double Y = 0;
  float Value = 0;
  int32_t Scan = 0;
};

class TimeSliceTest : public shell::scantest::ScanTest {
 protected:
  void SetUp() override {
    ScanTest::SetUp();
    shell::Globals.ProjectDir = folder_.Path();
    platform::CreateFolder(PathOf("ROHDATA"));
    platform::CreateFolder(PathOf("PROCDATA"));
    platform::CreateFolder(PathOf("ASCII"));
    TimeSliceRun.SliceDataFolder = PathOf("ROHDATA");
    // A raster of 5 x 4 cells of 2 x 2 taking each cell alone, one window over samples 2..4.
    TimeSliceParameterSet& p = TimeSliceParameters;
    p.RasterXStart = 0;
    p.RasterXEnd = 8;
    p.RasterYStart = 0;
    p.RasterYEnd = 6;
    p.XRasterIncrement = p.YRasterIncrement = 2;
    p.XInterpolation = p.YInterpolation = 0;
    p.TimeBegin = 2;
    p.TimeEnd = 4;
    p.SliceCount = 1;
    p.Sorting = ReceiverCoordinates;
    shell::FileHeader.FileNameSpec = "automatic name";
  }

  // ROHDATA/<name> with the traces; sample s of a trace is its value, or sampleValue(trace, s).
  std::string Line(const std::string& name, const std::vector<SliceTrace>& traces, uint16_t samples = 8,
                   float timeIncrement = 1,
                   const std::function<float(size_t, int32_t)>& sampleValue = nullptr) {
    WriteProfile("ROHDATA/" + name, {static_cast<int32_t>(traces.size()), samples, 3, 1, timeIncrement, 0},
                 [&](int32_t t, shell::TTraceRecord& header, shell::SampleArray& trace) {
                   const SliceTrace& s = traces[static_cast<size_t>(t - 1)];
                   header.RecX = s.X;
                   header.RecY = s.Y;
                   header.ScanDirection = s.Scan;
                   for (int32_t k = 1; k <= samples; ++k) {
                     trace[k] = sampleValue ? sampleValue(static_cast<size_t>(t - 1), k) : s.Value;
                   }
                 });
    return name;
  }

  // Runs the slices over `files`; the failure flag.
  bool Run(const std::vector<std::string>& files, bool create = true, TimeSliceRunChoices choices = {}) {
    window_.ListedFiles = files;
    window_.Choices = choices;
    int32_t count = static_cast<int32_t>(files.size());
    bool failed = false;
    GenerateTimeSlices(window_, count, "X", "Y", create, failed);
    fileCount_ = count;
    return failed;
  }

  // The samples of the last slice written: column c, row r at (c - 1) * rows + (r - 1).
  std::vector<float> SliceSamples() const {
    return shell::testprofile::ReadProfileSamples(shell::FileNaming.ProcessedDataFileName);
  }
  static float At(const std::vector<float>& slice, int32_t column, int32_t row, int32_t rows = 4) {
    return slice.at(static_cast<size_t>((column - 1) * rows + (row - 1)));
  }

  TimeSliceRunWindow window_;
  int32_t fileCount_ = 0;
};

}  // namespace threed::testsupport
