#pragma once
// The header of a coded seismogram file of the layered-medium program: the echo of its input
// deck (title, layer table, distances, time window) in front of the seismograms.
#include <cstdint>
#include <string>

#include "headers/TextLineInput.h"

namespace io {

struct CodedSeismogramHeader {
  std::string Title;             // the first 20 characters of line 1
  int32_t SeismogramCount = 0;   // as the file says
  // The component code of line 2: 0 when vertical and horizontal seismograms alternate.
  int32_t ComponentFlag = 0;
  float ReductionVelocity = 0;
  double StartTime = 0;
  float SampleInterval = 0;      // milliseconds (the file's seconds times 1000)
  float ShotPosition = 0;
  float ShotOffset = 0;
};

// Reads the header from the start of `text` and leaves it at the first seismogram. False when
// the text ends inside the header or a line misses one of its numbers.
bool ReadCodedSeismogramHeader(TextLineInput& text, CodedSeismogramHeader& header);

}  // namespace io
