/*
 * Collects the data files around the current gather that match its sample count and writes one
 * NMO-corrected stack trace for each into a single output profile. The walk through the folder and
 * the loaded gathers are cached separately by the caller, so a repeated build can reuse both.
 * CollectAdjacentCMPFiles changes the global name filter for the walk and restores it together
 * with the global header before returning. BuildAdjacentStackFile relies on that: it takes format,
 * sample count and record length from the header after the search and before the first correction.
 */
#include "velocity/AdjacentCmpStack.h"

#include <algorithm>
#include <optional>

#include "platform/AtomicFileWriter.h"
#include "platform/Prompter.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/project/FileRoutines.h"
#include "shell/state/ShellState.h"

namespace velocity {
namespace {

constexpr int32_t kMostAdjacentCmps = 100;

// The name filter of the neighbour steps: "*." and the extension of the file.
std::string ExtensionMask(const std::string& path) {
  const std::string name = platform::FileNameOfPath(platform::ToForwardSlashes(path));
  const size_t dot = name.rfind('.');
  // The last dot counts: line.a.DAT gives *.DAT, and a name without a dot gives *. alone.
  return "*." + (dot == std::string::npos ? std::string() : name.substr(dot + 1));
}

// The files that `steps` steps from `from` in one direction return, one a step.
std::vector<std::string> NeighbourSteps(const std::string& from, int32_t steps, bool next) {
  std::vector<std::string> reached;
  std::string path = from;
  for (int32_t i = 0; i < steps; ++i) {
    // path is both the start of the step and its result, so each step continues from the file
    // reached before. A step that stays on the same file is recorded too and is sorted out by
    // NeighboursOfSteps.
    shell::GetNeighbourDataFile(path, "procf", next);
    reached.push_back(path);
  }
  return reached;
}

// Of the files the steps reached, those that are new files with the current sample count.
std::vector<std::string> NeighboursOfSteps(GatherCache& gathers, const std::string& from,
                                           const std::vector<std::string>& steps, int32_t samples) {
  std::vector<std::string> found;
  std::string previous = from;
  for (const std::string& reached : steps) {
    // Compares with the file reached just before, not with the last one accepted. From A, the
    // steps B, C, C with an unsuitable B give only C: B fails on its samples and the second C is a
    // repeat.
    if (reached != previous && HasSameSampleCount(gathers, reached, samples)) found.push_back(reached);
    previous = reached;
  }
  return found;
}

}  // namespace

std::vector<std::string> AdjacentCmpFiles::InStackOrder(const std::string& current) const {
  // Previous runs from the nearest outwards and is therefore reversed: Previous {p1, p2} and Next
  // {n1} give p2, p1, current, n1.
  std::vector<std::string> order(Previous.rbegin(), Previous.rend());
  order.push_back(current);
  order.insert(order.end(), Next.begin(), Next.end());
  return order;
}

bool HasSameSampleCount(GatherCache& gathers, const std::string& dataFile, int32_t samples) {
  const CachedGather& gather = gathers.Gather(dataFile);
  return gather.HeaderRead && gather.SampleCount == samples;
}

AdjacentCmpFiles CollectAdjacentCMPFiles(GatherCache& gathers, NeighbourWalkCache& walk, const std::string& currentFile,
                                         int32_t adjacentCount) {
  // A full copy, so that the header globals can be put back whatever the walk and the gather
  // loading do to them.
  const shell::FileHeaderGlobals savedHeader = shell::FileHeader;
  shell::FileFilterState& filters = shell::FileFilters;
  const std::string savedFilter = filters.ProcessingFileFilter;
  filters.ProcessingFileFilter = ExtensionMask(currentFile);
  // The limit applies before halving: 7 gives 3 steps each way, 250 gives 50.
  const int32_t steps = std::min(adjacentCount, kMostAdjacentCmps) / 2;

  const std::optional<platform::FileStamp> folder = platform::FileStampOf(shell::ExtractDirectory(currentFile, false));
  // Everything that steers the walk must be unchanged, the folder's stamp included. Without a
  // stamp the new walk is stored as not valid, so the next call walks again.
  const bool reuse = walk.Valid && folder && walk.Folder == *folder && walk.From == currentFile &&
                     walk.Steps == steps && walk.Filter == filters.ProcessingFileFilter &&
                     walk.DoubleCheck == filters.DoubleCheckFileFilter;
  if (!reuse) {
    walk = {.Valid = folder.has_value(),
            .From = currentFile,
            .Steps = steps,
            .Filter = filters.ProcessingFileFilter,
            .DoubleCheck = filters.DoubleCheckFileFilter,
            .Folder = folder.value_or(platform::FileStamp{}),
            .NextSteps = NeighbourSteps(currentFile, steps, true),
            .PreviousSteps = NeighbourSteps(currentFile, steps, false)};
  }
  AdjacentCmpFiles files;
  const CachedGather& current = gathers.Gather(currentFile);
  // If the current header cannot be read there is no sample count to compare, so both lists stay
  // empty and the current file stands alone in the stack order.
  if (current.HeaderRead) {
    const int32_t samples = current.SampleCount;
    files.Next = NeighboursOfSteps(gathers, currentFile, walk.NextSteps, samples);
    files.Previous = NeighboursOfSteps(gathers, currentFile, walk.PreviousSteps, samples);
  }
  // No return lies between the change of the filter and this line; an added one would have to
  // restore filter and header itself.
  filters.ProcessingFileFilter = savedFilter;
  shell::FileHeader = savedHeader;
  return files;
}

int32_t BuildAdjacentStackFile(GatherCache& gathers, NeighbourWalkCache& walk, const std::string& currentFile,
                               int32_t adjacentCount, const std::string& outputFile, NmoModelState& model,
                               NmoGatherSettings& settings) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const std::vector<std::string> order =
      CollectAdjacentCMPFiles(gathers, walk, currentFile, adjacentCount).InStackOrder(currentFile);
  const int32_t format = h.DataFormat;
  const int32_t samples = h.NumberOfSamples;
  const int64_t recordLength = shell::TraceRecordLength();
  platform::AtomicFileWriter writer;
  if (!writer.Begin(outputFile, recordLength)) {
    platform::ShowError("error during opening outputdatafile " + outputFile);
    return 0;
  }
  int32_t written = 0;
  bool failed = false;
  for (const std::string& file : order) {
    const NmoGatherResult stack = NMOCorrectGather(gathers, file, "", model, settings);
    // This return and the one after a write error come before Commit and WriteFileHeader, so no
    // header is written for a partial set.
    if (stack.VelocityFailed) return 0;
    // The stack must have one element more than the samples, 1001 for 1000. Other gathers are
    // passed over and not counted in written.
    if (!stack.HeaderRead || static_cast<int32_t>(stack.Stack.size()) != samples + 1) continue;
    // The correction can leave the gather's own format in the globals, so the format taken at the
    // start is set again before each write.
    h.DataFormat = format;
    shell::WriteTrace(writer.File(), stack.Stack, shell::Traces.TraceHeader, samples, outputFile, recordLength, failed);
    if (failed) return 0;
    ++written;
  }
  // Done only after the loop, when the gathers in the list are no longer needed for this build but
  // are worth keeping for the next.
  gathers.KeepOnly(order);
  if (!writer.Commit(platform::AtomicFileWriter::Durability::ScratchOnly)) {
    platform::ShowError("error during writing data " + outputFile);
    return 0;
  }
  h.DataFormat = format;
  h.NumberOfSamples = static_cast<uint16_t>(samples);
  h.NumberOfTraces = written;
  // STACK.DAT becomes STACK.PAR; a name shorter than three characters becomes just PAR.
  h.OutputHeaderFileName = outputFile.substr(0, outputFile.size() >= 3 ? outputFile.size() - 3 : 0) + "PAR";
  shell::WriteFileHeader(false);
  return written;
}

}  // namespace velocity
