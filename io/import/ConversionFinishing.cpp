// The end of each input file and of the run: finishing an output (its data file put in place,
// the post-import steps, its final header, its report block), the hand-over to the window that
// asked for the import, and the bookkeeping every run restores.
#include <string>
#include <utility>
#include <vector>

#include "headers/ConversionReport.h"
#include "headers/ImportHeaderCompletion.h"
#include "headers/IoState.h"
#include "headers/imports/ThreeComponentAngles.h"
#include "io/import/BgrImport.h"
#include "io/import/ConversionRun.h"
#include "io/import/FreeLayoutImport.h"
#include "io/import/ImportReportView.h"
#include "io/import/MalaImport.h"
#include "io/import/ModellingOutputImport.h"
#include "io/import/PostImportSteps.h"
#include "platform/FileSystem.h"
#include "platform/IoResult.h"
#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/scans/TraceLookups.h"
#include "shell/state/ShellState.h"

namespace io {

void ConversionRun::StartImportReport() { StartConversionReport(report_, ImportReportPath(), ImportReportLineWidth); }

bool ConversionRun::EndInputFile(int32_t n) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const int32_t code = frame_.FormatCode;
  // Snapshot traces whose last value is no number are read but not written.
  const bool countsWritten = HoldsTwoChannelsPerRecord(code) || code == FdSnapshotFormat ||
                             ImportConversion.ConversionSequence == "multi components";
  h.NumberOfTraces = countsWritten ? frame_.WrittenTraceCount : frame_.TraceCounter / frame_.ChannelCount;

  // A cancelled run finishes the output it has written so far.
  const bool complete = OutputPerFile() || n == ImportConversion.ImportFileCount || platform::CancelProcessing;
  if (loadResult_ && complete) {
    if (ChannelOutputs() ? !FinishChannelOutputs(n, true) : (output_.IsActive() && !FinishOutput(n, true))) {
      return false;
    }
    shell::ClearTraceRecord();
    frame_.TraceCounter = 0;
    frame_.WrittenTraceCount = 0;
    h.LineIncrement = savedLineIncrement_;
    ImportRun.LineTraceIncrement = savedLineTraceIncrement_;
  } else if (CombinedOutput() && h.DataType == 3) {
    std::string line;
    WriteConversionReport(report_, n, ImportReportLineWidth, line);
  }
  return true;
}

bool ConversionRun::SamplesDifferFromPreviousFile(int32_t n) {
  // Every channel's count must match, when the channels have headers of their own.
  std::vector<int32_t> counts = frame_.ChannelSampleCounts;
  if (counts.empty()) counts.push_back(shell::FileHeader.NumberOfSamples);
  if (n > 1 && counts != previousSampleCounts_) {
    platform::ShowError("number of samples must be equal for all original files");
    AbandonOutputs();
    aborted_ = true;
    return true;
  }
  previousSampleCounts_ = std::move(counts);
  return false;
}

bool ConversionRun::FinishOutput(int32_t n, bool handOver) {
  ImportConversionState& c = ImportConversion;
  const std::string output = c.ConvertedDataFile;
  if (NoTraceWritten()) return true;
  if (!output_.Commit()) {
    platform::ShowError(output_.IoResult() == platform::IoDiskFull ? "disk full" : "error during writing data");
    aborted_ = true;
    return false;
  }
  finishedOutput_ = output;

  const bool placed = PlaceOnBaseline(n);
  double lineStart = 0;
  double lineEnd = 0;
  RunPostImportSteps(c.ProfileFlipped, lineStart, lineEnd);
  // A profile without its header cannot be used: the run stops here.
  if (!CompleteImportHeader(loadResult_, c.ProfileFlipped, 0) || (placed && !shell::WriteFileHeader(true))) {
    aborted_ = true;
    return false;
  }
  std::string line;
  WriteConversionReport(report_, n, ImportReportLineWidth, line);

  const bool loadNow = c.ConversionSequence == "no" || n == c.ImportFileCount;
  if (handOver && loadNow && ImportResult.ImportCaller == 0 && ImportHandOver.LoadInto2DWindow &&
      !ImportHandOver.LoadInto2DWindow(output, ImportResult.ImportTarget)) {
    aborted_ = true;  // the result cannot be shown; it stays written
  }
  if (handOver && loadNow && ImportResult.ImportCaller == 1 && ImportHandOver.LoadInto3DWindow &&
      !ImportHandOver.LoadInto3DWindow(output)) {
    aborted_ = true;
  }
  return true;
}

bool ConversionRun::NoTraceWritten() {
  if (shell::FileHeader.NumberOfTraces >= 1) return false;
  // No empty profile is made, and one that stood under the name stays as it was.
  AbandonOutputs();
  aborted_ = true;
  return true;
}

bool ConversionRun::PlaceOnBaseline(int32_t n) {
  const shell::GlobalState& g = shell::Globals;
  if (!baseline_ || frame_.FormatCode != MalaFormat || frame_.ChannelCount != 1 || !ImportConversion.ReadMarkerEvent ||
      g.Quick2DMode || g.CrossholeMode) {
    return false;
  }
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const BaselineLineEnds ends = PlaceLineOnBaseline(*baseline_, n, h.NumberOfTraces, h.TraceIncrement);
  h.XStart = ends.xStart;
  h.YStart = ends.yStart;
  h.XEnd = ends.xEnd;
  h.YEnd = ends.yEnd;
  ImportConversion.ProfileFlipped = false;
  ImportRun.DeriveTraceIncrement = true;
  return true;
}

void ConversionRun::EndRun() {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  geometryList_.close();
  AbandonOutputs();  // an output not finished leaves the file it would have replaced alone
  RunClosingSteps();
  if (loadResult_ && !finishedOutput_.empty()) {
    const int32_t slot = ImportResult.ImportTarget;
    if (slot >= 1 && slot <= shell::NumberOfDataSlots) h.DataFileNames[static_cast<size_t>(slot)] = finishedOutput_;
    if (slot == 1) {
      int32_t recordLength = 0;
      shell::ReadPrimaryFileDistances(recordLength);
    }
  }
  h.LineNumber = ImportRun.SavedLineNumber;
  if (frame_.FormatCode != 33) h.LineIncrement = savedLineIncrement_;
  ImportRun.LineTraceIncrement = savedLineTraceIncrement_;
}

void ConversionRun::RunClosingSteps() {
  // BGREMRNEW borehole recordings come in groups of three components sharing one angle.
  if (frame_.FormatCode == BgrEmrNewFormat && loadResult_ && !finishedOutput_.empty()) {
    bool failed = false;
    headerimport::SetThreeComponentGroupAngles(finishedOutput_, failed);
    aborted_ = aborted_ || failed;
  }
  if (reader_) reader_->EndRun();
  CloseRun();
  if (ImportConversion.CorrectForOffset && ImportHandOver.ShowArrayGeometry) ImportHandOver.ShowArrayGeometry();
  // A file named on the command line in one of these formats is shown without its report.
  const int32_t direct = ImportConversion.DirectImportFormatCode;
  const bool directWithoutReport = direct == 1 || direct == 5 || direct == 8 || direct == 19;
  const shell::GlobalState& g = shell::Globals;
  if (!directWithoutReport && !g.Quick2DMode && !g.CrossholeMode && ImportHandOver.ShowReport) {
    ImportHandOver.ShowReport();
  }
}

void ConversionRun::CloseRun() {
  if (report_.IsOpen()) {
    report_.Close();
    report_.IoResult();
  }
}

}  // namespace io
