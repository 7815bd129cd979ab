/*
 * Goes through the header lines once, picks values by line number and puts them into the shared
 * FileHeader. Results that depend on several values are worked out after the loop, and a header
 * that ends early leaves the later values as they were before it.
 */
#include "headers/HcdHeader.h"

#include "headers/RadarHeaderText.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceRecord.h"

namespace io {

int32_t ReadHcdHeader(const std::vector<std::string>& lines, int32_t& samples, bool readTraceIncrement) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  ClearRadarHeaderValues(true);
  int32_t sampleBits = 16;
  samples = 0;
  for (size_t number = 1; number <= lines.size(); ++number) {
    const std::string& line = lines[number - 1];
    const std::string value = RadarLineValue(line);
    switch (number) {
      case 1: sampleBits = ParseWholeNumber(value).value_or(sampleBits); break;
      case 2: h.NominalFrequency = RadarAntennaFrequency(value, line); break;
      case 3: samples = WholeNumberOrZero(value); break;
      case 4: h.TimeIncrement = TimeIncrementOfFrequency(PointNumberOrZero(value)); break;
      case 5: h.NumberOfTraces = WholeNumberOrZero(value); break;
      case 8: h.TraceIncrement = static_cast<float>(PointNumberOrZero(value)); break;
      case 9: h.SRDistance = static_cast<float>(PointNumberOrZero(value)); break;
      default: break;
    }
  }
  h.NumberOfSamples = LimitedRadarSampleCount(samples);
  // Uses the limited count rather than samples: a stored count of 70000 is handed back as 70000,
  // while the range covers 65500.
  h.TimeRange = h.TimeIncrement * h.NumberOfSamples;
  if (!readTraceIncrement) h.TraceIncrement = 0;
  if (sampleBits == 32) {
    h.DataFormat = shell::DataFormatNewFloat;
    if (h.InputScaling >= 1) h.InputScaling = 0.01F;
  }
  return sampleBits;
}

}  // namespace io
