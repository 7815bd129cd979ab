#pragma once
// The traces of one pass of the automatic picker: each trace with its left and right neighbour
// `offset` + 1 traces away, read once each in order and kept while a later trace still needs
// them as its neighbour.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ReadAheadFile.h"
#include "platform/RecordFile.h"
#include "shell/profile/TraceRecord.h"

namespace picks {

class AutoPickTraces {
 public:
  // Opens the trace file `path` of the current header for a pass whose neighbours lie
  // offset + 1 traces away (offset 0 or more). False when it cannot be opened.
  bool Open(const std::string& path, int32_t offset);
  void Close();

  // Makes trace k (1..NumberOfTraces, in increasing order from one call to the next) current:
  // its samples, and its neighbours' (k - offset - 1 and k + offset + 1; the trace itself where
  // the neighbour lies outside the profile). False when one of them cannot be read.
  bool MoveTo(int32_t k);

  // Samples 1..NumberOfSamples (index 0 unused) of the current trace and of its neighbours.
  const float* Trace() const { return trace_; }
  const float* Left() const { return left_; }
  const float* Right() const { return right_; }
  // Puts the current trace's header into shell::Traces.TraceHeader.
  void LoadHeader() const;
  const shell::TTraceHeader& Header() const { return *header_; }

 private:
  struct Slot {
    int32_t trace = 0;  // 0: empty
    shell::TTraceHeader header{};
    std::vector<float> samples;  // 1-based
  };
  // Trace t in a slot: from the ring, read on in order, or read directly where it has left the
  // ring already. Null when it cannot be read.
  Slot* Fetch(int32_t t, Slot& spare);
  bool ReadInto(Slot& slot, int32_t t, bool sequential);

  platform::ReadAheadFile ahead_;
  platform::RecordFile file_;
  int32_t next_ = 1;  // the trace the ordered reading gives next
  int32_t offset_ = 0;
  std::vector<Slot> ring_;
  Slot spareTrace_;
  Slot spareLeft_;
  const float* trace_ = nullptr;
  const float* left_ = nullptr;
  const float* right_ = nullptr;
  const shell::TTraceHeader* header_ = nullptr;
};

}  // namespace picks
