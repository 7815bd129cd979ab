#pragma once
// The plot settings a drawing of the velocity section (the profile of DataFileNames 7, a
// modelled velocity section shown under a layer show or as a print's second profile) overrides:
// held while it lives and given back when it ends. The time unit is then the one of modelled
// data.
#include <string>

#include "shell/profile/ShortString.h"

namespace plot {

class SecondProfileOptions {
 public:
  // Scales 1, no trace normalisation, no y flip, manual scaling.
  SecondProfileOptions();
  ~SecondProfileOptions();
  SecondProfileOptions(const SecondProfileOptions&) = delete;
  SecondProfileOptions& operator=(const SecondProfileOptions&) = delete;

 private:
  bool traceNormalize_, depthAxis_, flipYAxis_, manualScaling_;
  float xScale_, yScale_, plotScaleNormalized_;
  std::string depthAxisText_;
  float plotScale_, wiggleScale_, amplitudeZeroLevel_;
  shell::ShortString valueDimension_;
  std::string xAxisText_;
};

}  // namespace plot
