/*
 * Turns the slowness grid of a 2D tomography into a trace file plus header and hands the result to
 * the image window. StoreVelocityProfile settles the path, converts the nodes to model values,
 * fills the global shell::FileHeader and passes values and a trace-header callback to
 * WriteTomographyProfile. The callback reads the same globals, so they must be set before the
 * writer runs. Traces are committed first, then the header is written, and only then is the window
 * told.
 */
#include "modelling/TomographyProfile.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "modelling/LayerParameters.h"
#include "modelling/ModellingState.h"
#include "modelling/TomographyResults.h"
#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProcessingHistory.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/GlobalSettings.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"
#include "signal/ProcessingState.h"

namespace modelling {
namespace {

// The image window's slot of DataFileNames and its plot code of a velocity file, which it draws
// with the plot scale and zero level of the file's own header.
constexpr int32_t TomographyImageSlot = 6;
constexpr int32_t TomographyVelocityPlotCode = 4;

// The limits start reversed, so the first value between -1 and 1000000 replaces both of them.
struct TomographyValueRange {
  float Min = 1000000;
  float Max = -1;
};

// Lengths are divided by LengthScale to get from the run's working units to those of the profile.
// The grid has one spacing, so traces and samples share the same increment.
void SetTomographyProfileHeader(const TomographyRun& run) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const std::string unit = ModelDistanceUnit();
  h.DataFormat = shell::DataFormatNewFloat;
  h.DataType = 0;
  h.NumberOfSamples = static_cast<uint16_t>(run.Nz);
  h.NumberOfTraces = run.Nx;
  h.TraceIncrement = run.D / LengthScale;
  h.TimeIncrement = h.TraceIncrement;
  h.StartTime = run.ZMin / LengthScale;
  h.ProfileDirection = "X";
  h.ProfileConstant = "Y";
  h.DistanceDimension = shell::ModDefDistDimText();
  h.TimeDimension = h.DistanceDimension;
  h.ValueDimension = run.Parameters.ModelType < 5 ? "epsilon" : "vp (" + unit + "/s)";
  h.XAxisText = "x-distance [" + unit + "]";
  h.YAxisText = "z-distance [" + unit + "]";
  h.XStart = run.XMin / LengthScale + TomographyDataXOffset;
  h.ProfileStart = h.XStart;
  // Nx nodes span Nx - 1 gaps: 101 nodes at an increment of 0.5 end 50 after XStart.
  h.XEnd = h.XStart + (run.Nx - 1) * static_cast<double>(h.TraceIncrement);
  h.YStart = h.YEnd = h.ZStart = h.ZEnd = 0;
  h.PlotMode = "Pointmode";
}

// Keeps the run's settings as text in the profile header, so that a stored result shows how it was
// made. The lines count from 1; element 0 is not used here.
void SetTomographyCommentLines(const TTomographyRecord& p) {
  std::array<shell::ShortString, shell::NumberOfCommentPieces + 1>& lines = shell::FileHeader.CommentLines;
  const auto real = [](float x) { return shell::FormatGeneral(x, 7); };
  lines[1] = p.StartModelName.View();
  lines[2] = "def.change " + real(p.DefaultModelChange);
  lines[3] = "conv.search " + std::to_string(static_cast<int32_t>(p.ConvergenceSearch));
  lines[4] = "changeA " + real(p.ModelChangeA);
  lines[5] = "changeB " + real(p.ModelChangeB);
  if (p.Beam != 0) lines[6] = "beam";
  if (p.BeamWeight != 0) lines[7] = "weigthed beam";
  lines[8] = "max.beam " + std::to_string(static_cast<int32_t>(p.MaxBeamWidth));
  lines[9] = "averagex " + std::to_string(static_cast<int32_t>(p.AverageX));
  lines[10] = "averagez " + std::to_string(static_cast<int32_t>(p.AverageZ));
  lines[11] = "min.velocty " + real(p.MinVelocity);
  lines[12] = "max.velocty " + real(p.MaxVelocity);
}

}  // namespace

bool TomographyProfilePath(std::string& path) {
  const std::string& name = ModellingControls.FinalModelEdit;
  // The name becomes part of a path, so separators could lead out of ROHDATA. The test for ".." is
  // plain text search and also refuses a name such as "a..b". On refusal `path` keeps its old
  // value.
  if (name.find_first_of("/\\") != std::string::npos || name.find("..") != std::string::npos) {
    platform::ShowError("invalid model name " + name + " - a model name must not hold a folder");
    return false;
  }
  path = platform::JoinPath(shell::ProjectSubfolder(shell::Globals.ProjectDir, "ROHDATA"), name + ".DAT");
  return true;
}

bool WriteTomographyProfile(const std::string& path, const std::vector<float>& values, int32_t samples,
                            const TomographyTraceHeader& traceHeader, float min, float max, bool depthAxis) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  // This scale survives only when the range is empty (max equal to min), as for a constant model:
  // a value of 4 everywhere gives 2048 / 4 = 512. Otherwise the range scale below replaces it.
  if (max > 0) h.PlotScale = 2048 / max;
  platform::AtomicFileWriter out;
  if (!out.Begin(path, shell::TraceRecordLength())) {
    out.IoResult();
    platform::ShowError("error during saving tomography result " + path);
    return false;
  }
  auto record = std::make_unique<shell::TTraceRecord>();
  // Samples sit at 1..samples, hence the extra element; element 0 stays 0.
  std::vector<float> trace(static_cast<std::size_t>(samples) + 1, 0.0F);
  // The trace count follows from the size of `values`, so `samples` must be above 0 and the same
  // for every trace.
  const auto traces = static_cast<int32_t>(values.size() / static_cast<std::size_t>(samples));
  bool failed = false;
  for (int32_t i = 1; i <= traces && !failed; ++i) {
    std::copy_n(values.begin() + static_cast<std::ptrdiff_t>(i - 1) * samples, samples, trace.begin() + 1);
    *record = {};
    traceHeader(i, *record);
    shell::WriteTrace(out.File(), trace, *record, samples, path, shell::TraceRecordLength(), failed);
  }
  // Leaving before Commit keeps the unfinished traces from replacing the old file.
  if (failed) return false;
  if (!out.Commit()) {
    out.IoResult();
    platform::ShowError("error during saving tomography result " + path);
    return false;
  }
  shell::ClearProcessingFlow(h.ProcessingHistory);
  h.HeaderFileName = shell::HeaderFileNameFor(path);
  h.OutputHeaderFileName = h.HeaderFileName;
  // Centres the range on zero and stretches it to 4096 steps: min 1 and max 5 give zero level 3
  // and scale 1024, so the ends fall at -2048 and +2048.
  if (max > min) {
    h.AmplitudeZeroLevel = (min + max) / 2;
    h.PlotScale = 4096 / (max - min);
  }
  const bool headerWritten = shell::WriteFileHeader(false);
  if (headerWritten) {
    h.DataFileNames[TomographyImageSlot] = path;
    processing::ImageWindow.ImageWindowPlotCode = TomographyVelocityPlotCode;
    // The callback may be unset; the files are then written all the same and the result stays
    // true.
    if (processing::ImageWindowHandOver.ShowSection) {
      processing::ImageWindowHandOver.ShowSection("2D-velocity file", depthAxis);
    }
  }
  // The zero level belongs to this profile alone. It is reset only after the header is written and
  // the window has been called, since both come after it was set for them.
  h.AmplitudeZeroLevel = 0;
  return headerWritten;
}

bool StoreVelocityProfile(const TomographyRun& run) {
  std::string path;
  // Checked before anything else, so a refused name leaves the header globals untouched.
  if (!TomographyProfilePath(path)) return false;
  std::vector<float> values(static_cast<std::size_t>(run.Nx) * static_cast<std::size_t>(run.Nz));
  TomographyValueRange range;
  for (int32_t i = 1; i <= run.Nx; ++i) {
    for (int32_t k = 1; k <= run.Nz; ++k) {
      const auto v = static_cast<float>(TomographyModelValue(run, run.Slowness(i, k)));
      // Column by column, the order the writer cuts into traces: with Nz = 50, node (2, 3) goes to
      // index 1 * 50 + 2 = 52.
      values[static_cast<std::size_t>(i - 1) * static_cast<std::size_t>(run.Nz) + static_cast<std::size_t>(k - 1)] = v;
      range.Max = std::max(range.Max, v);
      range.Min = std::min(range.Min, v);
    }
  }
  // Taken before either limit moves, so both margins refer to the true spread. Values from 1000 to
  // 3000 give a range of 900 to 3040; the lower limit stops at 0.
  const float spread = range.Max - range.Min;
  range.Max += 0.02F * spread;
  range.Min = std::max(0.0F, range.Min - 0.05F * spread);
  SetTomographyProfileHeader(run);
  SetTomographyCommentLines(run.Parameters);
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  // ModelData may be null. The callback below uses it only when `altitude` is true, which includes
  // this null check.
  const bool altitude = ModelData && ModelData->Altitude != 0;
  return WriteTomographyProfile(
      path, values, run.Nz,
      [&run, &h, altitude](int32_t i, shell::TTraceRecord& record) {
        record.Gain = 1;
        record.RecX = h.ProfileStart + (i - 1) * static_cast<double>(h.TraceIncrement);
        // With altitudes, all traces share the reference height; otherwise each takes the depth of
        // its own topography node, index times increment.
        record.RecZ = altitude ? static_cast<double>(ModelData->AltitudeReference)
                               : run.TopographyIndex[static_cast<std::size_t>(i)] * static_cast<double>(h.TraceIncrement);
        record.ShotZ = record.RecZ;
      },
      range.Min, range.Max, true);
}

}  // namespace modelling
