/*
 * Reads a three-component profile trace by trace, has angle and linearity computed for one trace
 * of each ensemble of three, and writes the results as two new profiles. The trace files are begun
 * first and filled in the loop; the header globals are then changed to describe the output and
 * packed into both header files, and at last the four files are committed. A failed open or write
 * returns before the first commit, so the order of these stages matters.
 */
#include "analysis/ThreeComponentProfiles.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "platform/AtomicFileWriter.h"
#include "platform/Prompter.h"
#include "platform/RecordFile.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/project/FileNameRoutines.h"
#include "signal/ThreeComponentPolarisation.h"

namespace analysis {
namespace {

// One output profile: its trace file and header file, both under scratch names until Commit.
struct OutputProfile {
  std::string Name;
  platform::AtomicFileWriter Traces;
  platform::AtomicFileWriter Header;
};

bool BeginTraces(OutputProfile& out) {
  if (out.Traces.Begin(out.Name, shell::TraceRecordLength())) return true;
  platform::ShowError("error during opening outputdatafile " + out.Name);
  return false;
}

// Packs the header globals as they are at the time of the call, so they must already describe the
// output.
bool WriteHeader(OutputProfile& out) {
  shell::TFileHeaderRecord record;
  shell::PackFileHeader(record);
  const std::string name = shell::HeaderFileNameFor(out.Name);
  if (out.Header.Begin(name, sizeof record) && out.Header.File().Write(&record)) return true;
  platform::ShowError("error during writing outputdatafile " + name);
  return false;
}

bool Commit(platform::AtomicFileWriter& writer) {
  if (writer.Commit()) return true;
  platform::ShowError("error during writing outputdatafile " + writer.TargetPath());
  return false;
}

}  // namespace

ThreeComponentProfileNames ThreeComponentProfileNamesFor(const std::string& dataFile, const std::string& folder) {
  std::string name = shell::ExtractFileNameUpper(dataFile);
  shell::RemoveFileExtensionAnyLength(name);
  // For "line1.dat" in folder "out" the names become "out/LINE1_ang.dat" and "out/LINE1_lin.dat".
  const std::string base = folder + "/" + name;
  return {base + "_ang.dat", base + "_lin.dat"};
}

bool CarriesProfileTrace(int32_t trace, int32_t plane) {
  switch (plane) {
    case processing::ThreeCompPlaneXY:
    case processing::ThreeCompPlaneXZ:
      // Traces 1, 4, 7 and so on; the "yz" case below takes 2, 5, 8.
      return (trace - 1) % 3 == 0;
    case processing::ThreeCompPlaneYZ:
      return (trace - 2) % 3 == 0;
    default:
      return false;
  }
}

bool SaveThreeComponentProfiles(const std::string& dataFile, const std::string& folder, float& windowLength,
                                bool useOutsidePlane, const processing::ThreeCompAnalysisSettings& settings) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  platform::RecordFile input;
  if (!input.Open(dataFile, platform::OpenMode::ReadOnly, shell::TraceRecordLength())) {
    platform::ShowError("error " + std::to_string(input.IoResult()) + " during opening inputdatafile " + dataFile);
    return false;
  }
  const ThreeComponentProfileNames names = ThreeComponentProfileNamesFor(dataFile, folder);
  OutputProfile angles{names.Angles, {}, {}};
  OutputProfile linearities{names.Linearities, {}, {}};
  // Both trace files are begun before the first calculation, so an output that cannot be opened is
  // reported at once.
  if (!BeginTraces(angles) || !BeginTraces(linearities)) return false;

  const int32_t n = h.NumberOfSamples;
  std::vector<float> angleTrace(shell::SampleArraySize);
  std::vector<float> linearityTrace(shell::SampleArraySize);
  // The header's trace count, within the traces the file holds.
  const auto traces = static_cast<int32_t>(std::min<int64_t>(h.NumberOfTraces, shell::FileSizeRecord64(input)));
  for (int32_t i = 1; i <= traces; ++i) {
    if (!CarriesProfileTrace(i, settings.Plane)) continue;
    // Traces count from 1, records from 0. The seek is needed for every trace, since two of three
    // are passed over and the calculation is handed the same file.
    shell::SeekRecord64(input, i - 1);
    if (!shell::ReadTrace(input, shell::Traces.TraceBuffer, n)) continue;
    processing::Calc3CompAngleAndLinearity(dataFile, input, true, windowLength, i,
                                           shell::Traces.TraceHeader.FieldRecordNumber, angleTrace, linearityTrace,
                                           useOutsidePlane, settings);
    bool failed = false;
    shell::WriteTrace(angles.Traces.File(), angleTrace, shell::Traces.TraceHeader, n, angles.Name,
                      shell::TraceRecordLength(), failed);
    if (!failed) {
      shell::WriteTrace(linearities.Traces.File(), linearityTrace, shell::Traces.TraceHeader, n, linearities.Name,
                        shell::TraceRecordLength(), failed);
    }
    if (failed) return false;
  }
  input.Close();

  // The globals may change only now: the loop needed the input's count, and WriteHeader packs the
  // new values. 300 traces at an increment of 2 become 100 at 6.
  h.NumberOfTraces /= 3;
  h.TraceIncrement *= 3;
  h.PlotMode = "Pointmode";
  if (!WriteHeader(angles) || !WriteHeader(linearities)) return false;
  // Traces go before headers, so a header that appears under its final name already has its trace
  // file in place.
  for (platform::AtomicFileWriter* writer :
       {&angles.Traces, &linearities.Traces, &angles.Header, &linearities.Header}) {
    if (!Commit(*writer)) return false;
  }
  return true;
}

}  // namespace analysis
