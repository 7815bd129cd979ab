/*
 * Copies one plane of a 3D block into a 2D scratch profile. The cut kind picks a layout of counts,
 * increments and starts, and the same kind then picks the index order when samples are fetched.
 * The shell routines that write traces and headers work with global header state, so that state is
 * filled for the cut, used for both files and put back on return. The header is written only after
 * the data file is committed.
 */
#include "threed/ThreeDCutFile.h"

#include <memory>
#include <string>

#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/state/ShellState.h"

namespace threed {
namespace {

// The header globals and the output names, put back however the writing ends.
class HeaderGlobalsKept {
 public:
  HeaderGlobalsKept() : header_(shell::FileHeader), output_(shell::Globals.OutputFileName) {}
  // Runs after the return value has been computed, so a header write in the return statement still
  // sees the cut's header and names.
  ~HeaderGlobalsKept() {
    shell::FileHeader = header_;
    shell::Globals.OutputFileName = output_;
  }
  HeaderGlobalsKept(const HeaderGlobalsKept&) = delete;
  HeaderGlobalsKept& operator=(const HeaderGlobalsKept&) = delete;

 private:
  shell::FileHeaderGlobals header_;
  std::string output_;
};

// How a cut lies in the block: its traces and samples, its axes, and the value of sample j of
// trace i (both from 0).
struct CutLayout {
  int32_t Traces = 0;
  int32_t Samples = 0;
  int32_t Cuts = 0;  // the cuts of its kind in the block
  float TraceIncrement = 0;
  float SampleInterval = 0;
  double Start = 0;
  double StartTime = 0;
};

// For nt 100, nx 20 and ny 30 a YSectionCut gives 30 traces of 100 samples and 20 possible cuts.
// An unknown kind gives Cuts 0, which the caller refuses.
CutLayout LayoutOf(const ThreeDCutSource& source, int32_t cutType) {
  const int32_t nt = source.Data.Size1();
  const int32_t nx = source.Data.Size2();
  const int32_t ny = source.Data.Size3();
  switch (cutType) {
    case XSectionCut:
      return {nx, nt, ny, source.Dx, source.Dt, source.X0, source.T0};
    case YSectionCut:
      return {ny, nt, nx, source.Dy, source.Dt, source.Y0, source.T0};
    case TimeSliceCut:
      return {nx, ny, nt, source.Dx, source.Dy, source.X0, source.Y0};
    default:
      return {};
  }
}

float SampleOf(const processing::T3DSingleArray& data, int32_t cutType, int32_t cut, int32_t trace, int32_t sample) {
  switch (cutType) {
    case XSectionCut:
      return data(sample, trace, cut);
    case YSectionCut:
      return data(sample, cut, trace);
    // Only a time slice gets here, since the caller has refused unknown kinds; its samples run
    // along y.
    default:
      return data(cut, trace, sample);
  }
}

void DescribeCut(const CutLayout& layout) {
  shell::FileHeaderGlobals& header = shell::FileHeader;
  header.NumberOfTraces = header.HeaderTraceCount = layout.Traces;
  // The field has 16 bits; the caller's sample limit, tested first, keeps the cast from wrapping.
  header.NumberOfSamples = static_cast<uint16_t>(layout.Samples);
  header.TraceIncrement = layout.TraceIncrement;
  header.TimeIncrement = layout.SampleInterval;
  header.XStart = layout.Start;
  header.StartTime = layout.StartTime;
  header.ProfileDirection = "X";
  header.ProfileConstant = "Y";
}

}  // namespace

bool Write3DCutAsDummyFile(const ThreeDCutSource& source, int32_t cutIndex, int32_t cutType) {
  const processing::T3DSingleArray& data = source.Data;
  const CutLayout layout = LayoutOf(source, cutType);
  const int32_t traces = layout.Traces;
  const int32_t samples = layout.Samples;
  if (layout.Cuts == 0 || cutIndex < 1 || cutIndex > layout.Cuts || samples > shell::MaxNumberOfSamples) return false;
  const HeaderGlobalsKept kept;
  DescribeCut(layout);
  const std::string dataName = platform::JoinPath(shell::Globals.ProjectDir, "DUMMYDAT.DAT");
  shell::Globals.OutputFileName = dataName;
  shell::FileHeader.OutputHeaderFileName = platform::JoinPath(shell::Globals.ProjectDir, "DUMMYDAT.PAR");

  platform::AtomicFileWriter file;
  if (!file.Begin(dataName, shell::TraceRecordLength())) {
    file.IoResult();
    return false;
  }
  auto record = std::make_unique<shell::TTraceRecord>();
  auto values = std::make_unique<shell::SampleArray>();
  bool failed = false;
  for (int32_t i = 1; i <= traces && !failed; ++i) {
    // Clears only the header part, so that no field carries over from the trace before.
    static_cast<shell::TTraceHeader&>(*record) = {};
    record->TraceNumber = i;
    record->NumberOfSamples = samples;
    record->EnsembleNumber = i;
    // Distances count from 0, not from the cut's start, which is in XStart: trace 3 at increment
    // 0.5 lies at 1.0.
    record->Distance = record->ShotX = record->RecX = record->CMPX = (i - 1) * static_cast<double>(layout.TraceIncrement);
    // The block counts samples from 0 and the trace array from 1, so sample j goes to element j +
    // 1.
    for (int32_t j = 0; j < samples; ++j) {
      (*values)[static_cast<size_t>(j) + 1] = SampleOf(data, cutType, cutIndex - 1, i - 1, j);
    }
    shell::WriteTrace(file.File(), *values, *record, samples, dataName, shell::TraceRecordLength(), failed);
  }
  if (failed || !file.Commit(platform::AtomicFileWriter::Durability::ScratchOnly)) {
    file.Abandon();
    file.IoResult();
    return false;
  }
  return shell::WriteFileHeader(false);
}

}  // namespace threed
