#pragma once
// A data window's picture as its work copy with the model's curves drawn over it, kept between
// mouse moves: while neither the work copy nor the curves change, the picture is restored from
// the kept one instead of being drawn again, which leaves the same pixels at the cost of copying
// back only what was drawn over it since (the cursor's moveout curve).
#include <cstdint>

#include "platform/qt/QtPicture.h"
#include "velocity/forms/CurveLines.h"

namespace velocity {

class CurvesOverWorkCopy {
 public:
  // Makes `picture` its work copy `work` (of the same size) with `curves` drawn over it.
  void Show(platform::QtPicture& picture, const platform::QtPicture& work, const CurveLines& curves);

 private:
  bool Holds(const platform::QtPicture& work, const CurveLines& curves) const;

  platform::QtPicture drawn_;
  CurveLines curves_;
  const platform::QtPicture* work_ = nullptr;
  uint64_t workChanges_ = 0;
};

}  // namespace velocity
