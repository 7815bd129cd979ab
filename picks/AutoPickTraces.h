#pragma once
// The traces of the passes of the automatic picker: each trace with its left and right
// neighbour `offset` + 1 traces away, read once each per pass in order and kept while a later
// trace still needs them as its neighbour.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/RecordFile.h"
#include "shell/profile/TraceRecord.h"

namespace picks {

class AutoPickTraces {
 public:
  // Opens the trace file `path` of the current header for passes whose neighbours lie
  // offset + 1 traces away (offset 0 or more). False (reported) when the file cannot be opened
  // or is shorter than its header says.
  bool Open(const std::string& path, int32_t offset);
  void Close();

  // Makes trace k (1..NumberOfTraces, in increasing order within a pass) current:
  // its samples, and its neighbours' (k - offset - 1 and k + offset + 1; the trace itself where
  // the neighbour lies outside the profile). False when one of them cannot be read.
  bool MoveTo(int32_t k);

  // Reads trace k (1..NumberOfTraces) alone, out of the order of a pass, and makes it current
  // without neighbours (Left and Right give null). False when it cannot be read.
  bool ReadAlone(int32_t k);

  // Samples 1..NumberOfSamples (index 0 unused) of the current trace and of its neighbours.
  const float* Trace() const { return trace_; }
  const float* Left() const { return left_; }
  const float* Right() const { return right_; }
  const shell::TTraceHeader& Header() const { return *header_; }

 private:
  struct Slot {
    int32_t trace = 0;  // 0: empty
    shell::TTraceHeader header{};
    std::unique_ptr<float[]> samples;  // 1-based
  };
  // Trace t in a slot: from the ring, read on in order, or read directly where it has left the
  // ring already. Null when it cannot be read.
  Slot* Fetch(int32_t t, Slot& spare);
  bool ReadInto(Slot& slot, int32_t t);

  platform::RecordFile file_;
  int32_t next_ = 1;     // the trace the ordered reading gives next
  int32_t current_ = 0;  // the trace made current last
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
