#include "velocity/EnsembleFiles.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/MappedReadFile.h"
#include "platform/Prompter.h"
#include "platform/RecordFile.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/project/ProjectTree.h"
#include "shell/scans/ScratchRewrite.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"
#include "shell/text/TextRoutines.h"
#include "velocity/TypedNumber.h"

namespace velocity {
namespace ensemblefiles {
namespace {

// The most names the walk lists.
constexpr int32_t kListedEnsembleFiles = 5000;
// An offset step longer than 1.2 increments is a gap.
constexpr double kGapTolerance = 0.2;
// Relative to the increment: what the coordinates' rounding may add to a step.
constexpr double kRounding = 1e-6;

const char* PrefixOf(EnsembleKind kind) {
  switch (kind) {
    case EnsembleKind::Cmp:
      return "CMP_";
    case EnsembleKind::Shot:
      return "SHOT";
    case EnsembleKind::Receiver:
      return "REC_";
    case EnsembleKind::Offset:
      return "OFFS";
  }
  return "CMP_";
}

const char* SortingTypeOf(EnsembleKind kind) {
  switch (kind) {
    case EnsembleKind::Shot:
      return "COMMON-SHOT";
    case EnsembleKind::Receiver:
      return "COMMON-RECEIVER";
    default:
      return "CMP";
  }
}

// The signed offset of a trace in its ensemble: the distance of the receiver from the midpoint
// (doubled) or from the shot, or of the shot from the receiver, signed by the larger of its two
// components.
double OffsetOf(EnsembleKind kind, const shell::TTraceRecord& h) {
  double dx = h.RecX - h.ShotX, dy = h.RecY - h.ShotY;
  if (kind == EnsembleKind::Cmp) dx = h.RecX - h.CMPX, dy = h.RecY - h.CMPY;
  if (kind == EnsembleKind::Receiver) dx = h.ShotX - h.RecX, dy = h.ShotY - h.RecY;
  const float sign = shell::SignOfSingle(static_cast<float>(std::fabs(dy) > std::fabs(dx) ? dy : dx));
  const double offset = sign * std::sqrt(dx * dx + dy * dy);
  return kind == EnsembleKind::Cmp ? 2 * offset : offset;
}

// The position of the ensemble a trace belongs to.
double PositionOf(EnsembleKind kind, const shell::TTraceRecord& h) {
  switch (kind) {
    case EnsembleKind::Shot:
      return h.ShotX;
    case EnsembleKind::Receiver:
      return h.RecX;
    default:
      return h.CMPX;
  }
}

// The coordinate the gap filling moves: the receiver's, in receiver ensembles the shot's.
double MovedCoordinate(EnsembleKind kind, const shell::TTraceRecord& h) {
  return kind == EnsembleKind::Receiver ? h.ShotX : h.RecX;
}
void MoveCoordinate(EnsembleKind kind, shell::TTraceRecord& h, double value) {
  if (kind == EnsembleKind::Receiver) {
    h.ShotX = value;
  } else {
    h.RecX = value;
  }
}

// The chosen ensemble numbers.
std::vector<int32_t> ChosenEnsembles(const EnsembleFileRequest& r) {
  std::vector<int32_t> numbers;
  if (r.UseEnsembleList) {
    for (size_t l = 1; l < r.CheckedEnsembles.size(); ++l) {
      if (r.CheckedEnsembles[l]) numbers.push_back(static_cast<int32_t>(l));
    }
    return numbers;
  }
  const int64_t step = std::max<int64_t>(std::abs(int64_t{r.Increment}), 1);
  for (int64_t l = r.First; l <= r.Last; l += step) numbers.push_back(static_cast<int32_t>(l));
  return numbers;
}

// One call: the scan of the offsets, the question and the files.
class EnsembleFileRun {
 public:
  EnsembleFileRun(const EnsembleFileRequest& request, const platform::MappedReadFile& input)
      : r_(request),
        input_(input),
        h_(shell::FileHeader),
        samples_(h_.NumberOfSamples),
        numbers_(ChosenEnsembles(request)) {
    const CMPGeometryArrayState& g = CMPGeometryArrays;
    const int32_t traces = std::min({g.CMPIndexTraceCount, g.TraceCount, h_.NumberOfTraces});
    const auto [lowest, highest] = std::minmax_element(numbers_.begin(), numbers_.end());
    if (!numbers_.empty()) index_ = EnsembleIndex(r_.Kind, traces, *lowest, *highest);
  }

  // The offsets of the chosen ensembles: their steps, gaps and the suggested increment.
  bool Scan() {
    if (r_.Kind == EnsembleKind::Cmp) h_.TraceIncrement *= 2;
    oldIncrement_ = h_.TraceIncrement;
    noGapFilling_ = h_.CMPBinSize >= 0.5F * h_.TraceIncrement;
    for (const int32_t number : numbers_) {
      Gather(number);
      for (size_t j = 1; j < entries_.size(); ++j) {
        if (!ReadHeader(entries_[j].TraceNumber)) return false;
        const double x = OffsetOf(r_.Kind, shell::Traces.TraceHeader);
        if (j == 1) {
          minimum_ = maximum_ = x;
          previous_ = x;
          continue;
        }
        minimum_ = std::min(minimum_, x);
        maximum_ = std::max(maximum_, x);
        if (x == previous_) continue;
        if (IsGap(x)) {
          if (!FillOffsetGap(j, true)) return false;
          ++gaps_;
        }
        stepSum_ += std::fabs(x - previous_);
        ++steps_;
        previous_ = x;
      }
    }
    noGapFilling_ = false;
    if (2 * gaps_ >= steps_) steps_ -= gaps_;
    if (h_.CMPBinSize >= 0.5F * h_.TraceIncrement) {
      if (steps_ > 1) {
        calculated_ = (maximum_ - minimum_) / (steps_ - 1);
        if (h_.TraceIncrement > calculated_) noGapFilling_ = true;
      }
    } else if (steps_ >= 1) {
      calculated_ = stepSum_ / steps_;
    }
    return true;
  }

  // The increment of the files asked; false when the user cancelled or typed no number.
  bool AskIncrement() {
    std::string text = shell::FormatGeneral(h_.TraceIncrement, 7);
    if (!platform::AskText("trace increment (calculated: " + shell::FormatGeneral(calculated_, 7) + ")",
                           "enter the traceincrement of the individual ensembles for the velocity adaptation", text) ||
        text.empty()) {
      return false;
    }
    if (!TypedSingle(text, h_.TraceIncrement)) return false;
    const double larger = std::max(calculated_, static_cast<double>(oldIncrement_));
    return !(h_.TraceIncrement > calculated_ && h_.TraceIncrement > oldIncrement_) ||
           platform::AskYesNo("the traceincrement should not be larger than " + shell::FormatGeneral(larger, 7) +
                              "- do you want to proceed nevertheless");
  }

  // Writes and lists the files, until one cannot be written.
  void WriteFiles() {
    CmpWalkState& w = CmpWalk;
    w.EnsembleFileList.assign(1, std::string());
    w.EnsembleFileCount = 0;
    increment_ = h_.TraceIncrement;
    const std::string folder = shell::ProjectSubfolder(shell::Globals.ProjectDir, "ROHDATA");
    for (const std::string& entry : platform::FindEntries(folder, "*.*")) namesBefore_.insert(shell::UpperCaseText(entry));
    for (const int32_t number : numbers_) {
      const std::string name = EnsembleFileName(r_.Kind, number);
      if (w.EnsembleFileCount < kListedEnsembleFiles) {
        w.EnsembleFileList.push_back(name);
        ++w.EnsembleFileCount;
      }
      if (!WriteFile(number, name, platform::JoinPath(folder, name + ".DAT"))) return;
    }
  }

 private:
  void Gather(int32_t number) {
    CollectEnsembleTraces(index_, number, entries_);
    SortEnsembleTraces(r_.Kind, entries_);
  }

  bool ReadHeader(int32_t trace) {
    if (shell::ReadTraceHeaderAt(input_, trace - 1)) return true;
    return ReadFailed();
  }

  bool ReadTrace(int32_t trace) {
    if (shell::ReadTraceAt(input_, trace - 1, shell::Traces.TraceBuffer, samples_)) return true;
    return ReadFailed();
  }

  bool ReadFailed() const {
    platform::ShowError("error during reading inputfile " + h_.DataFileNames[1]);
    return false;
  }

  // The step to `x` exceeds 1.2 increments by more than the rounding of the coordinates.
  bool IsGap(double x) const {
    const double increment = h_.TraceIncrement;
    return std::fabs(x - previous_) - increment > (kGapTolerance + kRounding) * increment && !noGapFilling_;
  }

  bool WriteTrace(shell::TTraceRecord& header) {
    shell::TraceGlobals& t = shell::Traces;
    shell::WriteTrace(output_.File(), t.TraceBuffer, header, samples_, output_.TargetPath(), shell::TraceRecordLength(),
                      t.WriteError);
    if (t.WriteError) return false;
    ++written_;
    return true;
  }

  // Zero traces between the traces at list positions j - 1 and j, one every increment of the
  // offset (a receiver step of half of it in CMP ensembles), each with the header of trace j - 1
  // moved on: counted into the offset steps, or written. Traces then holds trace j again. False
  // when a trace could not be read or written.
  bool FillOffsetGap(size_t j, bool countOnly) {
    const float increment = h_.TraceIncrement;
    if (!(increment > 0)) return true;
    const double step = r_.Kind == EnsembleKind::Cmp ? increment / 2 : increment;
    shell::TTraceRecord& header = shell::Traces.TraceHeader;
    if (!ReadHeader(entries_[j].TraceNumber)) return false;
    const double target = MovedCoordinate(r_.Kind, header);
    if (!ReadHeader(entries_[j - 1].TraceNumber)) return false;
    std::fill(shell::Traces.TraceBuffer.begin(), shell::Traces.TraceBuffer.end(), 0.0F);
    double running = MovedCoordinate(r_.Kind, header);
    while (running < target - step) {
      running += step;
      MoveCoordinate(r_.Kind, header, running);
      h_.ShotPosition = static_cast<float>(PositionOf(r_.Kind, header));
      const double x = OffsetOf(r_.Kind, header);
      minimum_ = std::min(minimum_, x);
      if (countOnly) {
        stepSum_ += std::fabs(x - previous_);
        ++steps_;
      } else if (!WriteTrace(header)) {
        return false;
      }
      previous_ = x;
    }
    return countOnly ? ReadHeader(entries_[j].TraceNumber) : ReadTrace(entries_[j].TraceNumber);
  }

  // The file of ensemble `number`: false when it could not be written whole.
  bool WriteFile(int32_t number, const std::string& name, const std::string& dataFile) {
    minimum_ = 1e20;
    previous_ = 0;
    written_ = 0;
    h_.ProfileName = name.substr(0, 5);
    if (!output_.Begin(dataFile, shell::TraceRecordLength())) {
      output_.IoResult();
      platform::ShowError("error during opening outputfile " + dataFile);
      return false;
    }
    Gather(number);
    h_.SRDistance = 0;
    bool complete = true;
    for (size_t j = 1; j < entries_.size() && complete; ++j) {
      const EnsembleEntry& e = entries_[j];
      if (j > 1 && e.ShotNumber == entries_[j - 1].ShotNumber && e.ReceiverNumber == entries_[j - 1].ReceiverNumber) {
        continue;
      }
      if (!ReadTrace(e.TraceNumber)) return false;
      double x = OffsetOf(r_.Kind, shell::Traces.TraceHeader);
      if (j > 1 && IsGap(x)) {
        if (!FillOffsetGap(j, false)) return false;
        x = OffsetOf(r_.Kind, shell::Traces.TraceHeader);
      }
      shell::TTraceRecord& header = shell::Traces.TraceHeader;
      h_.ShotPosition = static_cast<float>(PositionOf(r_.Kind, header));
      minimum_ = std::min(minimum_, x);
      previous_ = x;
      complete = WriteTrace(header);
    }
    if (!complete) return false;
    // Every call writes the files anew: they and their headers are put in place whole but not
    // waited for on the disk.
    if (!output_.Commit(platform::AtomicFileWriter::Durability::ScratchOnly)) {
      output_.IoResult();
      platform::ShowError("error during writing " + dataFile);
      return false;
    }
    h_.NumberOfTraces = h_.HeaderTraceCount = written_;
    h_.ProfileDirection = "X";
    h_.ProfileConstant = "Y";
    h_.XAxisText = "distance [" + std::string(h_.DistanceDimension.View()) + "]";
    h_.DataType = 1;
    h_.TraceIncrement = increment_;
    h_.SRDistance = 0;
    h_.FileNameSpec = "no";
    h_.XStart = (written_ > 0 ? minimum_ : 0) + h_.ShotPosition;
    h_.SortingType = SortingTypeOf(r_.Kind);
    shell::Globals.OutputFileName = dataFile;
    h_.OutputHeaderFileName = shell::HeaderFileNameFor(dataFile);
    // A header of the name in another case is replaced; otherwise the folder is not searched.
    const std::string headerName = platform::FileNameOfPath(h_.OutputHeaderFileName);
    if (!platform::FileExists(h_.OutputHeaderFileName) && namesBefore_.contains(shell::UpperCaseText(headerName))) {
      return shell::WriteFileHeader(false);
    }
    return shell::WriteScratchFileHeaderNamed(h_.OutputHeaderFileName);
  }

  const EnsembleFileRequest& r_;
  const platform::MappedReadFile& input_;
  shell::FileHeaderGlobals& h_;
  int32_t samples_;
  std::vector<int32_t> numbers_;
  EnsembleIndex index_{r_.Kind, 0, 1, 0};
  std::vector<EnsembleEntry> entries_;
  platform::AtomicFileWriter output_;
  std::set<std::string> namesBefore_;  // the upper-cased names in ROHDATA before the first file
  float oldIncrement_ = 0;
  float increment_ = 0;
  bool noGapFilling_ = false;
  int32_t gaps_ = 0;
  int32_t steps_ = 0;
  double stepSum_ = 0;
  double calculated_ = 0;
  double minimum_ = 1e20, maximum_ = -1e20, previous_ = 0;
  int32_t written_ = 0;
};

bool OpenLine(const std::string& dataFile, platform::MappedReadFile& mapped) {
  platform::RecordFile file;
  if (!shell::OpenRewriteSource(file, dataFile)) return false;
  const std::string path = file.Path();
  file.Close();
  file.ClearIoResult();
  return mapped.Open(path);
}

}  // namespace
}  // namespace ensemblefiles

std::string EnsembleFileName(EnsembleKind kind, int32_t number) {
  std::string digits = std::to_string(number);
  if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
  return ensemblefiles::PrefixOf(kind) + digits;
}

void WriteEnsembleFilesForVelocityAnalysis(const EnsembleFileRequest& request, bool& cancelled) {
  cancelled = true;
  if (request.Kind == EnsembleKind::Offset) {
    platform::ShowError("ensemble files cannot be written for offset sorted data");
    return;
  }
  platform::MappedReadFile input;
  if (!ensemblefiles::OpenLine(shell::FileHeader.DataFileNames[1], input)) {
    platform::ShowError("error during opening inputfile");
    return;
  }
  ensemblefiles::EnsembleFileRun run(request, input);
  if (!run.Scan() || !run.AskIncrement()) return;
  cancelled = false;
  shell::Traces.WriteError = false;
  run.WriteFiles();
}

}  // namespace velocity
