// The 3D window's operations on its current 3D-file: interpolation onto a finer grid and the
// exchange of the line and trace directions, each written as a new 3D-file into PROCDATA with a
// history entry and then read again.
#include <QCheckBox>
#include <QPlainTextEdit>
#include <span>
#include <string>
#include <utility>

#include "platform/PlatformState.h"
#include "platform/Prompter.h"
#include "processing/control/OutputNaming.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/SequenceRunner.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProcessingHistory.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/state/MemoryCheck.h"
#include "shell/state/ShellState.h"
#include "threed/ThreeDState.h"
#include "threed/forms/BlockFileWriter.h"
#include "threed/forms/Snv3DAnalysis.h"
#include "threed/forms/Use3DInterpolationForm.h"

namespace threed {
namespace {

// Writes the current 3D-file anew, interpolated, with x and y exchanged, or with its cuts
// normalised or shifted, and makes the result the current file. The block operations share one
// order: get the unprocessed block, read the input's header, build the output name, adapt the
// header globals, add the history step and write. They set platform::CancelProcessing at the start
// and clear it only after a successful write, and the functions that open the dialogs look at that
// flag afterwards. Whether lines run along x or y, as the header says, decides which input trace
// belongs to a point.
bool HeaderLinesAlongX() {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  const std::string_view direction = h.ProfileDirection.View();
  const std::string_view constant = h.ProfileConstant.View();
  return !direction.empty() && std::toupper(static_cast<unsigned char>(direction.front())) == 'X' &&
         !constant.empty() && std::toupper(static_cast<unsigned char>(constant.front())) == 'Y';
}

// The header of the current 3D-file into the header globals.
void ReadCurrent3DFileHeader() {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  // ReadFileHeader gets no file name as an argument, so the names are set first. The call replaces
  // the header globals, and callers must make their own changes after it.
  h.HeaderFileName = h.HeaderFileName4 = shell::HeaderFileNameFor(Analysis3D.Data3DFileNames[1]);
  shell::ReadFileHeader(1, shell::HeaderModeKeepDisplay, 0);
}

// The name in PROCDATA of the current 3D-file with the current processing label.
std::string OperationOutputName() {
  std::string& primary = shell::FileHeader.DataFileNames[1];
  // BuildOutputFileName takes no arguments, so the 3D-file's name is lent to the primary data file
  // entry for the call and the old name put back.
  const std::string saved = std::exchange(primary, Analysis3D.Data3DFileNames[1]);
  processing::BuildOutputFileName();
  primary = saved;
  return shell::Globals.OutputFileName;
}

// Appends the operation's entry (menu code 10) to the history of the header globals.
void AppendOperationStep(const char* name, std::initializer_list<int32_t> params) {
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  // Clears what an earlier step left, so unused parameters do not reach the history.
  step = {};
  step.StepName = name;
  step.MenuCode = shell::TraceProcessingMenuCode;
  // Parameters count from 1: {2, 3, 4} fills IntParams[1] to IntParams[3] and leaves IntParams[0]
  // at its cleared value.
  int32_t i = 1;
  for (int32_t p : params) step.IntParams[static_cast<size_t>(i++)] = p;
  shell::RecordCurrentStep(shell::FileHeader.ProcessingHistory);
}

}  // namespace

void TSnv3DAnalysis::Interpolate3Dfile1Click() { RunFileOperationDialog(InterpolateCaption); }

void TSnv3DAnalysis::flipXYSorting1Click() { RunFileOperationDialog(FlipCaption); }

// The block ends the dialog before the file is read again. CancelProcessing decides whether that
// happens: it stays set when the operation was refused or failed.
void TSnv3DAnalysis::RunFileOperationDialog(const char* caption) {
  if (Analysis3D.Data3DFileNames[1].empty()) return;
  {
    TUse3DInterpolationForm dialog(*this, QString::fromLatin1(caption));
    dialog.exec();
  }
  if (!platform::CancelProcessing) Apply3DProcessingClick(overlaid3Dfile1);
}

// Absolute values and envelope are display forms that must not be written into a file as data. In
// those two modes the display is set back and the block read again; otherwise the block in memory
// is used as it is. False means the reading failed.
bool TSnv3DAnalysis::UnprocessedPrimaryBlock() {
  int32_t& processing = Display3DProcessing[1];
  if (processing != AbsoluteValuesDisplay && processing != EnvelopeDisplay) return true;
  processing = 0;
  ReadWindow(1, Primary3DData);
  return !Analysis3D.Read3DError;
}

bool TSnv3DAnalysis::Interpolate3DFile(const BlockInterpolationFactors& f, bool checkZero) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  platform::CancelProcessing = true;
  if (!UnprocessedPrimaryBlock()) return false;
  // The arrays have one element more per direction than there are points, as points count from 1.
  const int32_t nx = Primary3DData.Size1() - 1;
  const int32_t ny = Primary3DData.Size2() - 1;
  const int32_t nz = Primary3DData.Size3() - 1;
  // The products are formed in 64 bits, so large factors cannot overflow before the comparison.
  if (int64_t{nx} * f.X > Max3DPointsPerDirection || int64_t{ny} * f.Y > Max3DPointsPerDirection ||
      int64_t{nz} * f.Z > Max3DPointsPerDirection) {
    platform::ShowError("max. number of 3D-points in one direction reached - interpolation too big");
    return false;
  }
  // Factors of 1 would only copy the file; CancelProcessing stays set, so no new file is taken up.
  if (f.X == 1 && f.Y == 1 && f.Z == 1) return false;
  const int64_t need = BlockInterpolationMemoryNeed(nx, ny, nz, f);
  ScrollMemo->clear();
  ScrollMemo->appendPlainText(QStringLiteral("needed memory: %1 Mbyte").arg(need / 1048576));
  if (!shell::MemoryUseAccepted(need / 1024)) return false;
  processing::T3DSmallIntArray result;
  bool stop = false;
  if (!InterpolateBlock(Primary3DData, nx, ny, nz, f, Reader3D.MeanValue3D[1], result, stop)) return false;

  ReadCurrent3DFileHeader();
  BlockTraceHeaders headers;
  headers.InputFile = Analysis3D.Data3DFileNames[1];
  // Record length and sample count are those of the input, so they are taken before the header
  // globals change to the result's values.
  headers.InputRecordLength = shell::TraceRecordLength();
  headers.InputSamples = h.NumberOfSamples;
  headers.ZeroWhenInputZero = true;
  const bool alongX = HeaderLinesAlongX();
  // Maps a point of the fine grid to the zero-based input trace at or before it. With f.X = f.Y =
  // 2, nx = 10 and lines along x, point (4, 3) gives ix = 1 and iy = 1, so trace 1 + 1 * 10 = 11.
  headers.InputRecord = [alongX, f, nx, ny](int32_t x, int32_t y) {
    const int64_t ix = (x - 1) / f.X;
    const int64_t iy = (y - 1) / f.Y;
    return alongX ? ix + iy * nx : iy + ix * ny;
  };
  const std::string output = OperationOutputName();
  // The extent stays and the points grow, so the spacing shrinks: a trace increment of 0.1 becomes
  // 0.05 with a factor of 2. Traces follow x or y according to the line direction, and the line
  // increment takes the other factor.
  h.TraceIncrement /= static_cast<float>(alongX ? f.X : f.Y);
  h.LineIncrement /= static_cast<float>(alongX ? f.Y : f.X);
  h.TimeIncrement /= static_cast<float>(f.Z);
  h.NumberOfSamples = static_cast<uint16_t>(nz * f.Z);
  AppendOperationStep("interpolate 3D-file", {f.X, f.Y, f.Z});
  if (!WriteBlockAs3DFile(output, result, nx * f.X, ny * f.Y, alongX, checkZero ? &headers : nullptr)) return false;
  // The new file becomes current only now, so a failure above leaves the old one in use.
  Analysis3D.Data3DFileNames[1] = output;
  platform::CancelProcessing = false;
  return true;
}

// The block in memory is not rearranged. The exchange comes from writing it in the other trace
// order and swapping the header's increments and directions to match.
bool TSnv3DAnalysis::FlipXY3DFile(bool checkZero) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  platform::CancelProcessing = true;
  if (!UnprocessedPrimaryBlock()) return false;
  const int32_t nx = Primary3DData.Size1() - 1;
  const int32_t ny = Primary3DData.Size2() - 1;
  ReadCurrent3DFileHeader();
  BlockTraceHeaders headers;
  headers.InputFile = Analysis3D.Data3DFileNames[1];
  headers.InputRecordLength = shell::TraceRecordLength();
  headers.InputSamples = h.NumberOfSamples;
  // Must be read before the directions are overwritten below, since the input traces are still
  // found in the old order.
  const bool wasAlongX = HeaderLinesAlongX();
  // The input trace of a point in the old order.
  headers.InputRecord = [wasAlongX, nx, ny](int32_t x, int32_t y) {
    // With nx = 10 and ny = 5, point (3, 2) is trace 2 + 1 * 10 = 12 when lines ran along x, and 1
    // + 2 * 5 = 11 otherwise.
    return wasAlongX ? int64_t{x - 1} + int64_t{y - 1} * nx : int64_t{y - 1} + int64_t{x - 1} * ny;
  };
  const std::string output = OperationOutputName();
  std::swap(h.TraceIncrement, h.LineIncrement);
  h.ProfileDirection = wasAlongX ? "Y" : "X";
  h.ProfileConstant = wasAlongX ? "X" : "Y";
  AppendOperationStep("flipXYSorting_3D", {});
  if (!WriteBlockAs3DFile(output, Primary3DData, nx, ny, !wasAlongX, checkZero ? &headers : nullptr)) return false;
  Analysis3D.Data3DFileNames[1] = output;
  platform::CancelProcessing = false;
  return true;
}

void TSnv3DAnalysis::Shift3Dcuts1Click() {
  if (!RunCorrectionDialog(ShiftCutsCaption)) return;
  // The shift is now part of the file, so the display switch goes off. Setting it does not run the
  // click handler, which is therefore called directly.
  Shift3DCutActive->setChecked(false);
  Shift3DCutActiveClick();
}

void TSnv3DAnalysis::Normalize3Dcuts1Click() {
  if (!RunCorrectionDialog(NormaliseCutsCaption)) return;
  Normalize3DCutActive->setChecked(false);
  Normalize3DCutActiveClick();
}

bool TSnv3DAnalysis::RunCorrectionDialog(const char* caption) {
  if (Analysis3D.Data3DFileNames[1].empty()) return false;
  {
    TUse3DInterpolationForm dialog(*this, QString::fromLatin1(caption));
    dialog.exec();
  }
  // Switched off even when the dialog was cancelled.
  Reader3D.Overlay3DFile = false;
  if (platform::CancelProcessing) return false;
  // The block in memory still belongs to the old file, and so do the envelope slices when they are
  // in use; both are read again before the redraw.
  ReadWindow(1, Primary3DData);
  if (Analysis3D.SlicesFromSecondArray) ReadEnvelopeSlicesOfPrimaryFile();
  Reset1Click(this);
  return true;
}

bool TSnv3DAnalysis::Normalize3DCutsFile() {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  platform::CancelProcessing = true;
  if (!UnprocessedPrimaryBlock()) return false;
  const int32_t nx = Primary3DData.Size1() - 1;
  const int32_t ny = Primary3DData.Size2() - 1;
  ReadCurrent3DFileHeader();
  BlockTraceHeaders headers;
  headers.InputFile = Analysis3D.Data3DFileNames[1];
  headers.InputRecordLength = shell::TraceRecordLength();
  headers.InputSamples = h.NumberOfSamples;
  const bool alongX = HeaderLinesAlongX();
  headers.InputRecord = [alongX, nx, ny](int32_t x, int32_t y) {
    return alongX ? int64_t{x - 1} + int64_t{y - 1} * nx : int64_t{y - 1} + int64_t{x - 1} * ny;
  };
  const CutNormaliseState& zones = CutNormalisation;
  // The scaling is handed to the writer instead of being applied to Primary3DData here. The lambda
  // holds a reference to CutNormalisation, so the zones must not change during the write.
  const BlockTraceScaling factor = [&zones](int32_t x, int32_t y, std::span<float> samples) {
    NormaliseTraceSamples(zones, x, y, samples);
  };
  const std::string output = OperationOutputName();
  AppendOperationStep("normalize_3D-cuts", {});
  if (!WriteBlockAs3DFile(output, Primary3DData, nx, ny, alongX, &headers, factor)) return false;
  Analysis3D.Data3DFileNames[1] = output;
  platform::CancelProcessing = false;
  return true;
}

// Runs the shift through the general processing sequence, as a list with a single step; steps
// count from 1.
void TSnv3DAnalysis::RunShift3DCutsStep() {
  processing::SequenceGlobals& q = processing::Sequence;
  shell::ClearProcessingFlow(q.SequenceList);
  q.SequenceList[1].StepName = ShiftCutsCaption;
  q.SequenceList[1].MenuCode = shell::TraceProcessingMenuCode;
  q.SequenceStepCount = 1;
  shell::StepGlobals.CurrentStep.StepName = ShiftCutsCaption;
  std::string& primary = shell::FileHeader.DataFileNames[1];
  const std::string saved = std::exchange(primary, Analysis3D.Data3DFileNames[1]);
  bool keepLabel = false;
  bool failed = false;
  processing::SequenceRunOptions options;
  processing::RunProcessingSequence(keepLabel, failed, platform::CancelProcessing, true, options);
  // Put back before the failure is looked at, so that both ways out leave the primary file name
  // unchanged.
  primary = saved;
  if (failed) {
    // A failure is turned into a cancel, so RunCorrectionDialog needs to look at one flag only.
    platform::CancelProcessing = true;
    return;
  }
  if (!platform::CancelProcessing) Analysis3D.Data3DFileNames[1] = shell::Globals.OutputFileName;
}

}  // namespace threed
