#pragma once
// The layout of a 3D-file as the readers of this folder find it.
//
// A 3D-file is an ordinary profile file pair whose traces are the lines of a block one after
// the other; all traces of one line carry the same trace-header EnsembleNumber, and a line
// ends where that number changes between consecutive traces.
#include <cstdint>

namespace processing {

// Follows the traces of a 3D-file in file order and tells the line (from 1) and the trace
// within its line (from 1) of each.
class ThreeDLinePosition {
 public:
  // The next trace, with its header's EnsembleNumber.
  void NextTrace(int32_t ensembleNumber);
  int32_t TraceInLine() const { return traceInLine_; }
  int32_t Line() const { return line_; }

 private:
  bool started_ = false;
  int32_t previousEnsemble_ = 0;
  int32_t traceInLine_ = 0;
  int32_t line_ = 0;
};

}  // namespace processing
