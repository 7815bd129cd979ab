/*
 * Asks for a base name, turns the edit-value table into sorted, distinct split points and copies
 * the traces between neighbouring points into numbered files. ProcessSplitFile makes the checks
 * and prepares the table first, because FileSplitter needs at least two points in ascending order.
 * Data moves through the shell's globals: FileHeader describes the input and is also the place
 * where the header of the current part is built. FileSplitter therefore keeps a copy of the
 * input's header and puts it back before each part.
 */
#include "processing/steps/SplitFile.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "processing/control/OutputNaming.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/StepFrame.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProcessingHistory.h"
#include "shell/profile/ProfileCoordinates.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/project/ProjectTree.h"
#include "shell/scans/ScanState.h"
#include "shell/state/ShellState.h"
#include "signal/EditCurveFiles.h"

namespace processing {
namespace {

using P = SplitFileParams;

constexpr size_t kMaxNameLength = 72;
constexpr int32_t kDataTypeConstOffset = 0;
constexpr int32_t kDataTypeSingleShot = 1;
constexpr int32_t kDataTypeSeveralShots = 2;
constexpr int32_t kDataType3DConstOffset = 3;

// The base name is joined into a path in PROCDATA: it may name no other folder.
bool NamesAFolder(const std::string& name) {
  // Two dots are refused anywhere in the name, so "line..2" is turned away as well as "../line".
  return name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
         name.find("..") != std::string::npos;
}

// Adds the first and last trace as FloatParams[3] asks, sorts the trace numbers, brings them
// into 1..n and drops repeats. False, with a message, when the table would grow beyond its
// capacity.
bool PrepareSplitPoints(int32_t n) {
  // Entries are counted from 1: the used ones are TraceNumbers[1..Count].
  shell::EditPointTable& table = shell::EditValues;
  // 3 adds both ends, 2 only trace 1, 1 only trace n; any other value adds none and leaves the
  // cuts to the table alone.
  const float ends = shell::StepGlobals.CurrentStep.FloatParams[P::FixedEnds];
  std::vector<int32_t> added;
  if (ends == 3 || ends == 2) added.push_back(1);
  if (ends == 3 || ends == 1) added.push_back(n);
  // Tested before the first entry is appended, so a refused table keeps its contents.
  if (table.Count + static_cast<int32_t>(added.size()) > shell::EditPointCapacity) {
    platform::ShowError("more than " + std::to_string(shell::EditPointCapacity) +
                        " split points - the file has not been splitted");
    return false;
  }
  for (const int32_t trace : added) table.TraceNumbers[static_cast<size_t>(++table.Count)] = trace;
  for (int32_t i = 1; i <= table.Count; ++i) {
    int32_t& trace = table.TraceNumbers[static_cast<size_t>(i)];
    // The upper bound is held at 1 or more because std::clamp needs low <= high. With n = 0 all
    // points become 1, and the caller then refuses the single point that is left.
    trace = std::clamp(trace, 1, std::max(n, 1));
  }
  // Clamping has to come first, as it can create repeats: with n = 500 the entries 620 and 700
  // both become 500. A repeat left in the table would make a part without traces.
  SortEditValues();
  RemoveDuplicateEditValues();
  return true;
}

// The traces written into the part being written.
struct PartRecord {
  // Also tells Add whether a trace is the part's first.
  int32_t written = 0;
  float shotX = 0;
  float shotY = 0;
  float recY = 0;
  float smallestRecX = 0;
  float largestRecX = 0;

  void Add(const shell::TTraceHeader& h) {
    const auto recX = static_cast<float>(h.RecX);
    // The first trace supplies the shot and receiver line position and seeds the receiver range.
    // Without the seed, receivers from 120 to 180 would give a smallest position of 0.
    if (written++ == 0) {
      shotX = static_cast<float>(h.ShotX);
      shotY = static_cast<float>(h.ShotY);
      recY = static_cast<float>(h.RecY);
      smallestRecX = largestRecX = recX;
    }
    smallestRecX = std::min(smallestRecX, recX);
    largestRecX = std::max(largestRecX, recX);
  }
};

// The part's header from the input's: its trace count, positions by the data type and the
// input's history with the step appended.
void SetPartHeader(const shell::FileHeaderGlobals& input, const PartRecord& part, int32_t k, int32_t firstTrace,
                   double s0, double c0) {
  // The output header name was set before this call and would be lost in the copy of the input's
  // header, so it is carried across.
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const std::string outputHeader = h.OutputHeaderFileName;
  h = input;
  h.OutputHeaderFileName = outputHeader;
  h.NumberOfTraces = h.HeaderTraceCount = part.written;
  // Distance between the first and last trace: 100 traces at an increment of 0.05 span 4.95.
  const double span = (part.written - 1) * static_cast<double>(h.TraceIncrement);
  if (input.DataType == kDataTypeSeveralShots) {
    // Positions come from the trace headers here, not from the trace increment, and the part is
    // marked as one shot.
    h.XStart = part.smallestRecX;
    h.XEnd = part.largestRecX;
    h.YStart = part.recY;
    h.ZStart = part.shotX;
    h.ZEnd = part.shotY;
    h.ShotPosition = part.shotX;
    h.ShotOffset = part.shotY;
    h.DataType = kDataTypeSingleShot;
  } else if (input.DataType == kDataType3DConstOffset) {
    // Parts are treated as parallel lines: all begin at s0, and the constant coordinate moves on
    // by one line increment per part. With c0 = 10 and an increment of 0.5, part 3 lies at 11.
    h.ProfileStart = s0;
    h.ProfileEnd = s0 + span;
    shell::SetProfileStartEnd(h.ProfileStart, h.ProfileEnd);
    const double constant = c0 + (k - 1) * static_cast<double>(h.LineIncrement);
    shell::SetProfileConstantStartEnd(constant, constant);
    h.DataType = kDataTypeConstOffset;
  } else {
    // The part keeps its place along the profile: with s0 = 0 and an increment of 0.05, a part
    // from trace 101 starts at 5.
    h.ProfileStart = s0 + (firstTrace - 1) * static_cast<double>(h.TraceIncrement);
    h.ProfileEnd = h.ProfileStart + span;
    shell::SetProfileStartEnd(h.ProfileStart, h.ProfileEnd);
  }
  // The history was just copied from the input, so entries do not pile up from part to part.
  shell::RecordCurrentStep(h.ProcessingHistory);
}

std::string PartNumber(int32_t k) {
  std::string text = std::to_string(k);
  // 7 becomes "0007" and 12345 stays as it is; the size test keeps the unsigned subtraction from
  // wrapping around.
  return std::string(text.size() < 4 ? 4 - text.size() : 0, '0') + text;
}

class FileSplitter {
 public:
  FileSplitter(StepRoutineCall& call, std::string name) : call_(call), name_(std::move(name)) {}

  void Run() {
    const shell::EditPointTable& table = shell::EditValues;
    shell::FileHeaderGlobals& h = shell::FileHeader;
    std::vector<std::string>& log = ProcessingStatus.LogLines;
    if (call_.ClearLog) log.clear();
    log.push_back("file will be splitted - please wait");
    log.push_back("input file: " + h.DataFileNames[1]);
    log.push_back("output file: " + name_);
    NameOutput(1);
    if (InputIsOutput(h.DataFileNames[1], shell::Globals.OutputFileName)) {
      platform::ShowError("inputfile name = output file name - please change filename for filesplitting");
      call_.Cancel = true;
      return;
    }
    call_.Cancel = false;
    input_ = h;
    double end = 0;
    shell::GetProfileStartEnd(s0_, end);
    // Only the two start values are kept. They are read before the first part, since SetPartHeader
    // later changes these shared coordinates.
    shell::GetProfileConstantStartEnd(c0_, end);
    if (!shell::OpenTraceFile(file_, h.DataFileNames[1])) {
      call_.Failed = true;
      return;
    }
    const int32_t n = h.NumberOfTraces;
    progress_ = std::make_unique<StepProgress>(n, call_);
    // Count points give Count - 1 parts, and traces outside the first and last point go into none.
    for (int32_t k = 1; k < table.Count; ++k) {
      const int32_t first = table.TraceNumbers[static_cast<size_t>(k)];
      const int32_t next = table.TraceNumbers[static_cast<size_t>(k) + 1];
      // A point starts the next part, so a part ends one trace before it, except that a final
      // point at n is included. With n = 500, the points 1, 100, 500 give 1..99 and 100..500,
      // while 1, 100, 300 give 1..99 and 100..299.
      const int32_t last = k + 1 == table.Count && next == n ? n : next - 1;
      if (!WritePart(k, first, last)) return;
    }
  }

 private:
  void NameOutput(int32_t k) {
    const std::string folder = shell::ProjectSubfolder(shell::Globals.ProjectDir, "PROCDATA");
    shell::Globals.OutputFileName = platform::JoinPath(folder, name_ + PartNumber(k) + ".00t");
    shell::FileHeader.OutputHeaderFileName = shell::HeaderFileNameFor(shell::Globals.OutputFileName);
  }

  // Input traces first..last as part k. False when the run ends here (a failure or Cancel).
  bool WritePart(int32_t k, int32_t first, int32_t last) {
    shell::FileHeaderGlobals& h = shell::FileHeader;
    // Restored before NameOutput, because the copy also overwrites OutputHeaderFileName.
    h = input_;
    NameOutput(k);
    platform::AtomicFileWriter output;
    if (!output.Begin(shell::Globals.OutputFileName, shell::TraceRecordLength())) {
      output.IoResult();
      platform::ShowError("error during opening output file " + shell::Globals.OutputFileName);
      call_.Failed = true;
      return false;
    }
    output.File().Bytes().WriteOutInBackground();
    PartRecord part;
    // Records count from 0 and traces from 1; the reads below then run on in sequence.
    shell::SeekRecord64(file_, first - 1);
    FilterArray& samples = shell::Traces.TraceBuffer;
    for (int32_t c = first; c <= last; ++c) {
      if (!shell::ReadTrace(file_, samples, h.NumberOfSamples)) {
        platform::ShowError("error during reading file " + h.DataFileNames[1]);
        call_.Failed = true;
        return false;
      }
      bool writeFailed = false;
      shell::WriteTrace(output.File(), samples, shell::Traces.TraceHeader, h.NumberOfSamples, output.TargetPath(),
                        shell::TraceRecordLength(), writeFailed);
      if (writeFailed) {
        call_.Failed = true;
        return false;
      }
      part.Add(shell::Traces.TraceHeader);
      // Here c is the input's trace number, so the display runs on across parts. Cancel is looked
      // at only at multiples of 50: a part 101..149 is finished without a look, and a part stopped
      // halfway is never committed.
      if (c % StepProgress::kTracesPerStep == 0) {
        progress_->Line("processing trace", c);
        progress_->Step();
        if (call_.Cancel) return false;
      }
    }
    // The header is written only once the data are in place. Parts finished earlier stay when a
    // later one fails.
    if (!output.Commit()) {
      output.IoResult();
      platform::ShowError("error during writing data " + shell::Globals.OutputFileName);
      call_.Failed = true;
      return false;
    }
    SetPartHeader(input_, part, k, first, s0_, c0_);
    if (shell::WriteFileHeader(false)) return true;
    call_.Failed = true;
    return false;
  }

  StepRoutineCall& call_;
  std::string name_;
  shell::FileHeaderGlobals input_;
  double s0_ = 0;
  double c0_ = 0;
  platform::RecordFile file_;
  std::unique_ptr<StepProgress> progress_;
};

}  // namespace

void ProcessSplitFile(StepRoutineCall& call) {
  std::string name;
  // A cancelled question, or no name, cancels the step: nothing is split.
  if (!platform::AskText("file name", "enter the filename for the file splitting", name) || name.empty()) {
    call.Cancel = true;
    return;
  }
  if (name.size() > kMaxNameLength) {
    // Shortened before the folder test, so the test sees the name that is really used.
    name.resize(kMaxNameLength);
    platform::ShowInformation("entered filename too long - filename has been shortened to " + name);
  }
  if (NamesAFolder(name)) {
    platform::ShowError("the filename for the file splitting must not contain a folder - please enter a name only");
    call.Failed = true;
    return;
  }
  if (!PrepareSplitPoints(shell::FileHeader.NumberOfTraces)) {
    call.Failed = true;
    return;
  }
  // Tested after the repeats are gone: a file with one trace has a single point even when both
  // ends are added.
  if (shell::EditValues.Count <= 1) {
    platform::ShowError("less than 2 split points - the file has not been splitted");
    call.Failed = true;
    return;
  }
  FileSplitter(call, std::move(name)).Run();
}

}  // namespace processing
