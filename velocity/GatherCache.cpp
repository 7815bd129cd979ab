/*
 * Keeps gathers in a map under their data file name and decides by file stamps whether a gather
 * can come from memory or must be read again. Either way a readable header ends up in the shell's
 * header globals, which callers use next to the returned gather. A real read also passes each
 * trace through the shared trace buffer and trace header, so those change only when the files are
 * read.
 */
#include "velocity/GatherCache.h"

#include <algorithm>
#include <optional>

#include "platform/RecordFile.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"

namespace velocity {
namespace {

// The file as it is on disk: the exact name, else one differing only in case.
std::string ExistingGatherPath(const std::string& path) {
  if (platform::FileExists(path)) return path;
  const std::optional<std::string> other = platform::ResolvePathIgnoringCase(path);
  return other ? *other : path;
}

// A missing file yields a default stamp, so its later appearance counts as a change.
platform::FileStamp GatherFileStamp(const std::string& path) {
  const std::optional<platform::FileStamp> stamp = platform::FileStampOf(ExistingGatherPath(path));
  return stamp ? *stamp : platform::FileStamp{};
}

// The header globals as a header read of `gather` leaves them.
void TakeOverHeader(const CachedGather& gather) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.HeaderFileName = gather.HeaderFileName;
  h.HeaderReadError = false;
  h.MarkerLimitWarningArmed = true;
  shell::UnpackFileHeaderToGlobals(gather.Header, 0, shell::HeaderModeKeepDisplay);
}

}  // namespace

// The reference points into the map: a later read of the same file overwrites its contents, and
// KeepOnly may erase it.
const CachedGather& GatherCache::Gather(const std::string& dataFile) {
  CachedGather& gather = gathers_[dataFile];
  const std::string headerName = shell::HeaderFileNameFor(dataFile);
  // A failed header read leaves HeaderRead false, so such a gather is read anew on every call.
  const bool unchanged = gather.HeaderRead && gather.HeaderFileName == headerName &&
                         gather.DataStamp == GatherFileStamp(dataFile) &&
                         gather.HeaderStamp == GatherFileStamp(headerName);
  if (unchanged) {
    TakeOverHeader(gather);
  } else {
    Read(dataFile, gather);
  }
  return gather;
}

void GatherCache::Read(const std::string& dataFile, CachedGather& gather) {
  ++fileReads_;
  gather = CachedGather{};
  gather.HeaderFileName = shell::HeaderFileNameFor(dataFile);
  // Both stamps are taken before the contents, so a file rewritten during the read no longer
  // matches and is read again next time.
  gather.HeaderStamp = GatherFileStamp(gather.HeaderFileName);
  gather.DataStamp = GatherFileStamp(dataFile);
  shell::FileHeaderGlobals& h = shell::FileHeader;
  if (!shell::ReadFileHeaderRecord(gather.HeaderFileName, gather.Header)) {
    // Once more through the header read, for its message and its error flag.
    h.HeaderFileName = gather.HeaderFileName;
    shell::ReadFileHeader(0, shell::HeaderModeKeepDisplay, 0);
    return;
  }
  gather.HeaderRead = true;
  TakeOverHeader(gather);
  // Valid only after TakeOverHeader, which fills the globals from this gather's record.
  gather.SampleCount = h.NumberOfSamples;

  platform::RecordFile file;
  const int64_t recordLength = shell::TraceRecordLength();
  gather.Opened =
      recordLength > 0 && file.Open(ExistingGatherPath(dataFile), platform::OpenMode::ReadOnly, recordLength);
  if (!gather.Opened) return;
  // The header's trace count is not trusted: no more traces than the file holds are read.
  const int64_t held = std::min<int64_t>(h.NumberOfTraces, file.Size());
  const size_t samples = static_cast<size_t>(gather.SampleCount);
  // The clamp to 0 keeps a negative trace count from turning into a huge unsigned size.
  gather.TraceHeaders.reserve(static_cast<size_t>(std::max<int64_t>(held, 0)));
  gather.Samples.reserve(static_cast<size_t>(std::max<int64_t>(held, 0)) * samples);
  shell::SampleArray& buffer = shell::Traces.TraceBuffer;
  for (int64_t k = 1; k <= held; ++k) {
    // A failed read ends the gather early and keeps the traces before it, so TraceCount() can be
    // below the header's count.
    if (!shell::ReadTrace(file, buffer, gather.SampleCount)) break;
    gather.TraceHeaders.push_back(shell::Traces.TraceHeader);
    // The buffer counts samples from 1, the cache from 0: with 1000 samples a trace, trace 3
    // starts at entry 2000.
    gather.Samples.insert(gather.Samples.end(), buffer.begin() + 1,
                          buffer.begin() + 1 + static_cast<ptrdiff_t>(samples));
  }
  file.Close();
}

// Names must be spelled exactly as they were passed to Gather.
void GatherCache::KeepOnly(const std::vector<std::string>& keep) {
  std::erase_if(gathers_,
                [&keep](const auto& entry) { return std::find(keep.begin(), keep.end(), entry.first) == keep.end(); });
}

}  // namespace velocity
