#pragma once
// The traces that a section pass takes here and there (every n-th of its range), read out of the
// file's mapping on the parallel threads a block ahead of the pass. The pass takes them in its
// order into Traces, as ReadTraceAt would have read them there, and does all else with them in
// that order on its own thread: only the reading and converting go side by side, and for traces
// shown as they are the taking of their colour mappings.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "plot/ColorMapping.h"
#include "shell/profile/TraceRecord.h"

namespace platform {
class MappedReadFile;
}

namespace plot {

class MappedTraceReadAhead {
 public:
  // Traces `traces` (record number + 1, in the order the pass takes them) of `file`, samples
  // 1..samples of each. The header fields that the record format leaves alone keep the values
  // Traces.TraceHeader holds now, as they do when Traces reads one trace after the other.
  MappedTraceReadAhead(const platform::MappedReadFile& file, std::vector<int32_t> traces, int32_t samples);

  // The threads take each trace's colour mapping besides, as `model` took its own, of the trace
  // shown as it is (ShowTraceAsItIs from sample `firstSample`) up to row `rows`: for a display
  // that shows traces as they are and maps the display trace. TakeNext then leaves the samples
  // out of Traces, and TakenMapping gives the mapping. Set before a block is read.
  void TakeMappings(const TraceColorMapping& model, int32_t firstSample, int32_t rows);
  bool TakesMappings() const { return model_ != nullptr; }

  size_t Blocks() const { return blocks_; }
  // The last trace of block b.
  int32_t LastTraceOfBlock(size_t b) const;
  // Block b read as parts 0 .. PartsOfBlock(b) - 1 of a parallel run, ReadPart(b, part) each.
  // Two blocks are kept: block b may be read while the pass takes the traces of block b - 1.
  int PartsOfBlock(size_t b) const;
  void ReadPart(size_t b, int part);

  // The next trace of the list, `trace`, into Traces.TraceHeader and Traces.TraceBuffer; false,
  // with Traces as they were, where its record is not wholly in the file.
  bool TakeNext(int32_t trace);
  // The mapping of the trace TakeNext took last; the caller may swap it for memory of its own.
  TraceColorMapping& TakenMapping() { return Slot(taken_ / blockTraces_)[taken_ % blockTraces_].mapping; }
  // Reads the last trace taken with success (if any) once more into Traces: its samples, which
  // TakeNext leaves out while taking mappings, its record buffers and the stored samples of a
  // 16-bit header are then as reading it there leaves them.
  void RereadLastTaken();

 private:
  struct Entry {
    bool read = false;
    shell::TTraceHeader header{};
    std::vector<float> samples;  // 1-based; not kept while the mappings are taken
    TraceColorMapping mapping;
  };
  // The two blocks of the passes of the calling thread, whose samples keep their memory from
  // one pass to the next.
  static std::array<std::vector<Entry>, 2>& ThreadSlots();
  std::vector<Entry>& Slot(size_t b) { return (*slots_)[b % 2]; }
  size_t BlockSize(size_t b) const;

  const platform::MappedReadFile& file_;
  std::vector<int32_t> traces_;
  int32_t samples_;
  shell::TTraceHeader startHeader_;
  size_t blockTraces_;
  size_t blocks_;
  std::array<std::vector<Entry>, 2>* slots_;
  const TraceColorMapping* model_ = nullptr;
  int32_t firstSample_ = 1;
  int32_t rows_ = 0;
  size_t next_ = 0;   // index into traces_ of the next trace taken
  size_t taken_ = 0;  // and of the one taken last
  int32_t lastTaken_ = 0;
};

}  // namespace plot
