/*
 * Projects the traces of a line onto the axis it runs along, before the correction, and turns the
 * corrected traces into the output after it. Check settles the axis and reserves the topography
 * file, Project fills that file, copies the input and rewrites the copy's trace headers, and
 * Finish reads the pair that CreateCorrectedPair made, so the calls have to come in this order.
 * The shell routines take their file names and parameters from globals, so the methods point these
 * at the run's own files for a call and put them back afterwards.
 */
#include "processing/steps/TopographyProjection.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "headers/IoState.h"
#include "headers/imports/FileHeaderCoordinates.h"
#include "headers/imports/TopographyImport.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/UniqueFile.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/EquidistantTraces.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/HeaderBackup.h"
#include "shell/profile/ProfileCoordinates.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/scans/DataFilesInMemoryCopies.h"
#include "shell/scans/TraceLookups.h"
#include "shell/state/ShellState.h"
#include "signal/ProcessingState.h"

namespace processing {
namespace {

using P = Topography3DParams;

// The step's "project on x- or y-axis" and the window's box off.
void TurnProjectionOff() {
  shell::StepGlobals.CurrentStep.IntParams[P::Project] = 0;
  TraceProcessingDialog.Correct3DFileProjectXAxis = false;
}

// The 2D window disabled while the equidistant traces are made, enabled again on every way out.
class AnalysisWindowsDisabled {
 public:
  AnalysisWindowsDisabled() { Enable(false); }
  ~AnalysisWindowsDisabled() { Enable(true); }
  AnalysisWindowsDisabled(const AnalysisWindowsDisabled&) = delete;
  AnalysisWindowsDisabled& operator=(const AnalysisWindowsDisabled&) = delete;

 private:
  static void Enable(bool enabled) {
    // The hook may be unset; then both the constructor and the destructor do nothing.
    if (AnalysisWindowHandOver.EnableWindows) AnalysisWindowHandOver.EnableWindows(enabled);
  }
};

// unique_ptr calls this only for a non-null file. The result of fclose is dropped, so write errors
// have to be looked for before the pointer goes.
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

// For a 3D-file the place within the line is counted from call to call, so the traces must come in
// file order, each once, and one walk serves one pass.
TracePositions TracePositionWalk::Next(int32_t trace, const shell::TTraceHeader& header) {
  if (headers_) return {header.RecX, header.RecY, header.ShotX, header.ShotY};
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  int32_t traceNo = trace;
  int32_t lineNo = 1;
  const bool threeD = h.DataType == 3;
  if (threeD) {
    // A new ensemble number starts a new line: ensembles 7, 7, 7, 8 give places 1, 2, 3, 1. The
    // test for place 0 makes the very first trace start at 1 even if its ensemble number is 0, the
    // initial value of ensemble_.
    place_ = place_ == 0 || header.EnsembleNumber != ensemble_ ? 1 : place_ + 1;
    ensemble_ = header.EnsembleNumber;
    traceNo = place_;
    lineNo = header.EnsembleNumber;
  }
  double x = 0;
  double y = 0;
  double distance = 0;
  headerimport::CalcTraceCoordsFromFileHeader(traceNo, lineNo, x, y, distance, threeD);
  TracePositions positions{x, y, x, y};
  // With DataType 1 every trace gets the one shot position of the file header; otherwise the shot
  // stays at the receiver's position.
  if (h.DataType == 1) positions.ShotX = h.ShotPosition, positions.ShotY = h.ShotOffset;
  return positions;
}

TopographyProjection::~TopographyProjection() {
  // The path is empty when Check made no file. The file has to last until UpdateProjectedHeaders
  // has read it, so it goes only with the object.
  if (!topographyPath_.empty()) platform::DeleteFile(topographyPath_);
}

bool TopographyProjection::Check() {
  // With both values from the trace headers no topography file is needed: topographyPath_ stays
  // empty, yLine_ stays false and the direction of the line is not tested.
  if (choice_.HeaderCoordinates && choice_.HeaderElevations) return true;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  yLine_ = headerimport::ProfileLetter(h.ProfileDirection.View()) == 'Y';
  double constantStart = 0;
  double constantEnd = 0;
  shell::GetProfileConstantStartEnd(constantStart, constantEnd);
  // The coordinate across the line may change by up to 1 % of the profile length: a profile from 0
  // to 200 passes with a change of 2 and is refused with 2.5.
  if (std::abs(constantEnd - constantStart) > 0.01 * std::abs(h.ProfileStart - h.ProfileEnd)) {
    platform::ShowWarning("projection only possible for lines strictly orientated into x- or y-direction");
    TurnProjectionOff();
    return false;
  }
  int ioResult = 0;
  topographyPath_ =
      platform::CreateUniqueFile(platform::JoinPath(shell::Globals.ProjectDir, "ASCII"), "dummy_topography", ".txt", ioResult);
  if (topographyPath_.empty()) {
    platform::ShowError("error during opening dummy topography file - no x-axis project will be done");
    TurnProjectionOff();
    return false;
  }
  return true;
}

bool TopographyProjection::WriteProjectedCopy() {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  // The opposite of the early return in Check, so topographyPath_ is set whenever it is opened
  // here.
  const bool lineTopography = !(choice_.HeaderCoordinates && choice_.HeaderElevations);
  std::unique_ptr<std::FILE, FileCloser> topography;
  if (lineTopography) {
    topography.reset(std::fopen(topographyPath_.c_str(), "w"));
    if (!topography) {
      platform::ShowError("error during opening dummy topography file - no x-axis project will be done");
      return false;
    }
  }
  platform::RecordFile input;
  if (!shell::OpenTraceFile(input, h.DataFileNames[1])) return false;
  platform::RecordFile copy;
  if (!copy.Open(projected_.DataPath(), platform::OpenMode::Create, shell::TraceRecordLength())) {
    platform::ShowError("error during opening outputdatafile " + projected_.DataPath());
    return false;
  }
  auto samples = std::make_unique<shell::SampleArray>();
  const int32_t n = shell::InputHeader.InputNumberOfSamples;
  TracePositionWalk walk(choice_.HeaderCoordinates);
  double nearest = 1e20;
  double nearestZ = 0;
  bool failed = false;
  for (int32_t t = 1; t <= h.NumberOfTraces && !failed; ++t) {
    if (!shell::ReadTrace(input, *samples, n)) {
      platform::ShowError("error during reading file " + h.DataFileNames[1]);
      return false;
    }
    if (lineTopography) {
      const TracePositions r = walk.Next(t, shell::Traces.TraceHeader);
      // The position along the profile axis, which becomes the x of the x-z topography also for a
      // y line.
      const double p = yLine_ ? r.RecY : r.RecX;
      const double z = choice_.HeaderElevations ? shell::Traces.TraceHeader.RecZ
                                                : choice_.Index->Interpolate(r.RecX, r.RecY, choice_.SquaredDistances);
      std::fprintf(topography.get(), "%.15E %.15E\n", p, z);
      // Remembers the elevation of the trace closest to 0 for the point added after the loop.
      // Positions 5, 7 and 9 add a point at 0 with the elevation found at 5; a trace exactly at 0
      // makes the extra point unnecessary.
      if (std::abs(p) < std::abs(nearest)) nearest = p, nearestZ = z;
    }
    shell::WriteTrace(copy, *samples, shell::Traces.TraceHeader, n, projected_.DataPath(), shell::TraceRecordLength(),
                      failed);
  }
  // The topography reader needs a point at 0.
  if (lineTopography && nearest != 0) std::fprintf(topography.get(), "%.15E %.15E\n", 0.0, nearestZ);
  // Flushing brings out write errors that buffered text would hide until the file is closed. The
  // closing itself happens on return, before the header update reads the file.
  const bool topographyWritten = !lineTopography || (std::fflush(topography.get()) == 0 && !std::ferror(topography.get()));
  // Close stands first so that it runs even after a failed write.
  if (!copy.Close() || failed || !topographyWritten) {
    if (!failed) platform::ShowError("error during writing data");
    return false;
  }
  return true;
}

// The order of the updates matters: positions must be in the headers before x and y are exchanged,
// the exchange must precede the topography because that is keyed by x, and the distances are
// calculated from the projected positions before the exchange is undone.
bool TopographyProjection::UpdateProjectedHeaders(bool& headerCoordinates) {
  // The header routines read the copy's header into the header globals and use the output name
  // for their own scratch file: both are put back.
  const shell::FileHeaderGlobals kept = shell::FileHeader;
  const std::string keptOutput = shell::Globals.OutputFileName;
  const std::string& data = projected_.DataPath();
  bool failed = false;
  // After a first failure the later updates are skipped, but the output name is still put back.
  const auto update = [&](const char* type) {
    if (!failed) headerimport::UpdateTraceHeaders(data, type, failed);
    shell::Globals.OutputFileName = keptOutput;
  };
  if (!(choice_.HeaderCoordinates && choice_.HeaderElevations)) {
    if (!choice_.HeaderCoordinates) {
      update("fileheader");
      headerCoordinates = true;
    }
    if (yLine_) update("exchange xy-coordinates");
    if (!failed) headerimport::UpdateTraceHeadersFromTopography(failed, data, topographyPath_, true, true, true, true, false);
    shell::Globals.OutputFileName = keptOutput;
  }
  // Taken from the kept header, since the updates may have replaced the globals by then.
  headerimport::DistanceCalculation.DistanceCalcStart = static_cast<float>(kept.ProfileStart);
  update("calculate distancies");
  // Undoes the first exchange, so a y line gets its coordinates back in their own places.
  if (yLine_) update("exchange xy-coordinates");
  // Restored before the failure is reported, so both outcomes leave the caller's header globals.
  shell::FileHeader = kept;
  if (failed) platform::ShowError("projection onto the x- or y-axis failed - no output written");
  return !failed;
}

bool TopographyProjection::Project(bool& headerCoordinates) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  if (!projected_.Create(shell::Globals.ProjectDir)) {
    platform::ShowError("error during opening outputdatafile " + platform::JoinPath(shell::Globals.ProjectDir, "DUMMY.DAT"));
    return false;
  }
  if (!WriteProjectedCopy()) return false;
  // The file-header positions of constant-offset data put shot and receiver at one place.
  if (!(choice_.HeaderCoordinates && choice_.HeaderElevations) && !choice_.HeaderCoordinates && h.DataType == 0) {
    // Set before the header is written and before UpdateProjectedHeaders takes its snapshot, so
    // the 0 is in the copy's header and also survives the restore.
    h.SRDistance = 0;
  }
  const std::string keptHeader = h.OutputHeaderFileName;
  h.OutputHeaderFileName = projected_.HeaderPath();
  const bool written = shell::WriteFileHeader(false);
  // Put back before the result is looked at, so a failed write does not leave the output header
  // name on the copy.
  h.OutputHeaderFileName = keptHeader;
  return written && UpdateProjectedHeaders(headerCoordinates);
}

bool TopographyProjection::CreateCorrectedPair() {
  if (corrected_.Create(shell::Globals.ProjectDir)) return true;
  platform::ShowError("error during opening outputdatafile " + shell::Globals.OutputFileName);
  return false;
}

bool TopographyProjection::Finish(bool equidistant, StepRoutineCall& call) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  float smallest = 0;
  float largest = 0;
  bool failed = false;
  shell::GetTraceDistanceRange(corrected_.DataPath(), smallest, largest, failed);
  if (failed) return false;
  const int32_t traces = h.NumberOfTraces;
  // The mean spacing: 101 traces with distances from 0 to 50 give 0.5, and a profile start of 10
  // then gives an end of 60. A single trace has no spacing and takes 1, which avoids a division by
  // zero.
  h.TraceIncrement = traces > 1 ? (largest - smallest) / static_cast<float>(traces - 1) : 1.0F;
  h.ProfileEnd = h.ProfileStart + (traces - 1) * static_cast<double>(h.TraceIncrement);
  shell::SetProfileStartEnd(h.ProfileStart, h.ProfileEnd);
  if (!equidistant) {
    // The copy reports failure through this flag, so one left from earlier would count against it.
    shell::Traces.WriteError = false;
    shell::CopyDataFile(corrected_.DataPath(), shell::Globals.OutputFileName, false, 1, 1);
    return !shell::Traces.WriteError && shell::WriteFileHeader(false);
  }

  // The corrected traces resampled onto the new increment between the distances.
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  // A copy, while step refers to the global that the equidistant run reads and that is overwritten
  // below.
  const shell::ProcessingStep keptStep = step;
  const shell::InputHeaderGlobals keptInput = shell::InputHeader;
  const std::string keptInputName = h.DataFileNames[1];
  const std::string keptHeader4 = h.HeaderFileName4;
  h.DataFileNames[1] = corrected_.DataPath();
  h.HeaderFileName4 = corrected_.HeaderPath();
  shell::SaveFileHeaderGlobals();
  step.StepName = "make equidist.traces";
  // The same parameter slots served the correction, whose values would otherwise be taken as
  // settings of the equidistant run.
  for (size_t i = 1; i <= 4; ++i) step.IntParams[i] = 0;
  step.FloatParams[EquidistantParams::TraceIncrement] = h.TraceIncrement;
  step.FloatParams[EquidistantParams::StartDistance] = smallest;
  step.FloatParams[EquidistantParams::EndDistance] = largest;
  step.FloatParams[EquidistantParams::StackingBin] = 0;
  {
    // The block ends the guard's life right after the run, so the windows are enabled again before
    // the globals are restored.
    const AnalysisWindowsDisabled disabled;
    // Its lines follow the correction's in the log.
    StepRoutineCall equidistantCall{call.Failed, call.Cancel, false, call.MainFormName, call.Previews,
                                    call.OutputTraceLimit};
    ProcessMakeEquidistantTraces(equidistantCall);
  }
  // Restored whether or not the run succeeded; the new increment and profile end stay in the
  // header.
  step = keptStep;
  shell::InputHeader = keptInput;
  h.DataFileNames[1] = keptInputName;
  h.HeaderFileName4 = keptHeader4;
  return !call.Failed && !call.Cancel;
}

}  // namespace processing
