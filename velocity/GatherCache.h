#pragma once
// The CMP gathers the velocity analysis window corrects again and again while the model is
// dragged: each gather's header record, trace headers and samples, kept in memory while its data
// file and its header file stay unchanged, so that a redraw reads no file a second time.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "shell/profile/FileHeaderRecord.h"
#include "shell/profile/TraceRecord.h"

namespace velocity {

struct CachedGather {
  platform::FileStamp DataStamp{};
  platform::FileStamp HeaderStamp{};
  std::string HeaderFileName;
  shell::TFileHeaderRecord Header{};
  bool HeaderRead = false;  // false: the header file could not be read, nothing else is held
  bool Opened = false;      // the data file could be opened
  int32_t SampleCount = 0;  // samples a trace as the header globals took them over
  // The traces that could be read, in file order: trace k (1-based) is entry k - 1.
  std::vector<shell::TTraceHeader> TraceHeaders;
  std::vector<float> Samples;  // SampleCount samples a trace, trace after trace

  int32_t TraceCount() const { return static_cast<int32_t>(TraceHeaders.size()); }
  const float* TraceSamples(int32_t k) const {
    return Samples.data() + static_cast<size_t>(k - 1) * static_cast<size_t>(SampleCount);
  }
};

class GatherCache {
 public:
  // The gather of `dataFile`, read from its files when it is not held or one of its two files
  // changed since. Leaves the header globals describing the gather as a header read keeping the
  // display settings does (HeaderFileName set to its header file), also when the gather comes
  // from memory; a header that cannot be read leaves them as they were and gives HeaderRead false.
  const CachedGather& Gather(const std::string& dataFile);
  // Drops every gather but those of `keep`.
  void KeepOnly(const std::vector<std::string>& keep);
  // How many times a gather was read from its files.
  int64_t FileReads() const { return fileReads_; }

 private:
  void Read(const std::string& dataFile, CachedGather& gather);

  std::map<std::string, CachedGather> gathers_;
  int64_t fileReads_ = 0;
};

}  // namespace velocity
