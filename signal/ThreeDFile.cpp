#include "signal/ThreeDFile.h"

namespace processing {

void ThreeDLinePosition::NextTrace(int32_t ensembleNumber) {
  if (!started_) {
    started_ = true;
    traceInLine_ = 1;
    line_ = 1;
  } else if (ensembleNumber == previousEnsemble_) {
    ++traceInLine_;
  } else {
    traceInLine_ = 1;
    ++line_;
  }
  previousEnsemble_ = ensembleNumber;
}

}  // namespace processing
