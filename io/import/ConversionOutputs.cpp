// Conversion sequences and output files: which input files go into which output, the line
// geometry of each output, the creation of the outputs with the overwrite question, the split
// of long inputs into parts and meandering acquisitions.
#include <string>

#include "headers/GeometryFiles.h"
#include "headers/ImportHeaderCompletion.h"
#include "headers/IoState.h"
#include "io/import/ConversionRun.h"
#include "platform/FileSystem.h"
#include "platform/IoResult.h"
#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileCoordinates.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/project/FileNaming.h"
#include "shell/project/ProjectState.h"

namespace io {

namespace {

// Highest line number a split may continue from (the next part adds 10).
constexpr int32_t kLastSplitLineNumber = 89;

bool OutputExists(const std::string& name) { return platform::ResolvePathIgnoringCase(name).has_value(); }

// Start and end of the axis a split line continues along: X for the direction X and the shot
// data types 1 and 2, Y for the direction Y and the borehole types 5 and 6, else Z.
void SplitAxis(double*& start, double*& end) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const std::string_view direction = h.ProfileDirection.View();
  if (direction == "X" || h.DataType == 1 || h.DataType == 2) {
    start = &h.XStart, end = &h.XEnd;
  } else if (direction == "Y" || h.DataType == 5 || h.DataType == 6) {
    start = &h.YStart, end = &h.YEnd;
  } else {
    start = &h.ZStart, end = &h.ZEnd;
  }
}

}  // namespace

bool IsSplitCapableFormat(int32_t code) { return code == 1 || code == 5 || code == 8 || code == 19 || code == 20; }

bool ConversionRun::OutputPerFile() const {
  const std::string& s = ImportConversion.ConversionSequence;
  return s == "parallel lines" || s == "multichannel" || s == "inline lines" || s == "several lines" ||
         s == "geometry file" || s == "geometry filelist";
}

bool ConversionRun::CombinedOutput() const {
  const std::string& s = ImportConversion.ConversionSequence;
  return s == "combine lines/shots" || s == "multi components";
}

bool ConversionRun::OpenOutputForFile(int32_t n) {
  ImportConversionState& c = ImportConversion;
  const bool geometrySequence = c.ConversionSequence == "geometry file" || c.ConversionSequence == "geometry filelist";
  if (c.ConversionSequence == "multi components" && !ReadStationComponents(n)) {
    c.ConvertedDataFile.clear();
    aborted_ = true;
    return false;
  }
  if ((OutputPerFile() && n >= 2) || geometrySequence) {
    if (c.ConversionSequence == "geometry filelist" && !std::getline(geometryList_, listLine_)) listLine_.clear();
    bool failed = false;
    SetGeometryForNextFile(c.ConversionSequence, c.GeometryFileName, c.ImportFileList[static_cast<size_t>(n)],
                           shell::FileHeader.LineIncrement, failed, listLine_);
    if (failed) {
      aborted_ = true;
      return false;
    }
    RereadRunningGeometry();
  } else if (n >= 2) {
    ShowProgressLines(n);  // the output of the earlier files goes on
    return true;
  }
  frame_.RecordLength = shell::TraceRecordLength();
  if (!loadResult_) return true;
  return ChannelOutputs() ? CreateChannelOutputs(n) : CreateOutput(false, n);
}

bool ConversionRun::CreateOutput(bool numbered, int32_t n) {
  ImportConversionState& c = ImportConversion;
  if (numbered || (OutputPerFile() && n >= 2) || c.ConversionSequence == "geometry file" ||
      c.ConversionSequence == "geometry filelist") {
    shell::FileNaming.ImportInputFileName = ImportRun.ImportBaseName;
    shell::BuildRawDataFileNames(shell::FileNaming.FileNameFactor, numbered);
    c.ConvertedDataFile = shell::FileNaming.DataFileName2;
  }
  ShowProgressLines(n);
  if (ImportRun.CheckExistingFiles && OutputExists(c.ConvertedDataFile) &&
      !platform::AskYesNo(" outputfile already exists - overwrite")) {
    c.ConvertedDataFile.clear();
    aborted_ = true;
    return false;
  }
  // The traces go to a scratch file that replaces the output only when the output is finished,
  // so a run that stops early leaves an existing profile as it was.
  if (!output_.Begin(c.ConvertedDataFile, frame_.RecordLength)) {
    platform::ShowError("error " + std::to_string(output_.IoResult()) + " during opening outputdata file " +
                        c.ConvertedDataFile);
    aborted_ = true;
    return false;
  }
  return true;
}

bool ConversionRun::SplitOutput(int32_t n) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  splitFile_ = true;
  // The parts lie along the line of the whole input: an increment still to be derived from the
  // line comes from the traces the whole file holds, when the reader counted them.
  if (ImportRun.DeriveTraceIncrement && frame_.TracesFromFileSize > 0) {
    SetTraceIncrementFromLineLength(frame_.TracesFromFileSize);
    ImportRun.DeriveTraceIncrement = false;
  }
  splitTraces_ += frame_.FileTraceCounter;
  h.NumberOfTraces = frame_.TraceCounter / frame_.ChannelCount;
  if (loadResult_ && !(ChannelOutputs() ? FinishChannelOutputs(n, false) : FinishOutput(n, true))) return false;
  shell::ClearTraceRecord();

  // The next part continues the line where the finished one ends.
  double* start = nullptr;
  double* end = nullptr;
  SplitAxis(start, end);
  const double step = (*start > *end ? -1.0 : 1.0) * h.NumberOfTraces * static_cast<double>(h.TraceIncrement);
  *start += step;
  *end += step;
  RereadRunningGeometry();

  if (h.LineNumber > kLastSplitLineNumber) {
    aborted_ = true;
    return false;
  }
  h.LineNumber += 10;
  frame_.TraceCounter = 0;
  frame_.FileTraceCounter = 0;
  frame_.WrittenTraceCount = 0;
  if (!loadResult_) return true;
  return ChannelOutputs() ? CreateChannelOutputs(n) : CreateOutput(true, n);
}

void ConversionRun::SwapMeanderingLine() {
  const std::string& s = ImportConversion.ConversionSequence;
  if (!ImportConversion.Meandering || (s != "parallel lines" && s != "multichannel")) return;
  std::swap(directionStart_, directionEnd_);
  std::swap(constantStart_, constantEnd_);
}

void ConversionRun::ShowProgressLines(int32_t n) {
  const ImportConversionState& c = ImportConversion;
  progressHead_ = "data-import\nfile " + std::to_string(n) + " of " + std::to_string(c.ImportFileCount) +
                  " files\ninput file: " + c.InputFilePath + "\noutput file: " + c.ConvertedDataFile;
  platform::CurrentProgress().SetText(progressHead_);
}

void ConversionRun::RereadRunningGeometry() {
  shell::GetProfileStartEnd(directionStart_, directionEnd_);
  shell::GetProfileConstantStartEnd(constantStart_, constantEnd_);
}

void ConversionRun::RestoreRunningGeometry() const {
  shell::SetProfileStartEnd(directionStart_, directionEnd_);
  shell::SetProfileConstantStartEnd(constantStart_, constantEnd_);
}

}  // namespace io
