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

// The header of the time slice: nx traces of ny samples over the x and y axes.
void DescribeTimeSlice(const ThreeDCutSource& source) {
  shell::FileHeaderGlobals& header = shell::FileHeader;
  header.NumberOfTraces = header.HeaderTraceCount = source.Data.Size2();
  header.NumberOfSamples = static_cast<uint16_t>(source.Data.Size3());
  header.TraceIncrement = source.Dx;
  header.TimeIncrement = source.Dy;
  header.XStart = source.X0;
  header.StartTime = source.Y0;
  header.ProfileDirection = "X";
  header.ProfileConstant = "Y";
}

}  // namespace

bool Write3DCutAsDummyFile(const ThreeDCutSource& source, int32_t cutIndex, int32_t cutType) {
  const processing::T3DSingleArray& data = source.Data;
  const int32_t nx = data.Size2();
  const int32_t ny = data.Size3();
  if (cutType != TimeSliceCut || cutIndex < 1 || cutIndex > data.Size1() || ny > shell::MaxNumberOfSamples) {
    return false;
  }
  const HeaderGlobalsKept kept;
  DescribeTimeSlice(source);
  const std::string dataName = platform::JoinPath(shell::Globals.ProjectDir, "DUMMYDAT.DAT");
  shell::Globals.OutputFileName = dataName;
  shell::FileHeader.OutputHeaderFileName = platform::JoinPath(shell::Globals.ProjectDir, "DUMMYDAT.PAR");

  platform::AtomicFileWriter file;
  if (!file.Begin(dataName, shell::TraceRecordLength())) {
    file.IoResult();
    return false;
  }
  auto record = std::make_unique<shell::TTraceRecord>();
  auto samples = std::make_unique<shell::SampleArray>();
  bool failed = false;
  for (int32_t i = 1; i <= nx && !failed; ++i) {
    static_cast<shell::TTraceHeader&>(*record) = {};
    record->TraceNumber = i;
    record->NumberOfSamples = ny;
    record->EnsembleNumber = i;
    record->Distance = record->ShotX = record->RecX = record->CMPX = (i - 1) * static_cast<double>(source.Dx);
    for (int32_t j = 0; j < ny; ++j) (*samples)[static_cast<size_t>(j) + 1] = data(cutIndex - 1, i - 1, j);
    shell::WriteTrace(file.File(), *samples, *record, ny, dataName, shell::TraceRecordLength(), failed);
  }
  if (failed || !file.Commit(platform::AtomicFileWriter::Durability::ScratchOnly)) {
    file.Abandon();
    file.IoResult();
    return false;
  }
  return shell::WriteFileHeader(false);
}

}  // namespace threed
