/*
 * Fills the shared FileHeader from header lines known by their number, with a separate set of line
 * numbers for each layout. The loop only gathers values; the sample limit, the time range and the
 * profile axis follow once the lines are through, because they combine values from different
 * lines.
 */
#include "headers/ImpulseRadarHeader.h"

#include "headers/RadarHeaderText.h"
#include "shell/profile/ProfileState.h"

namespace io {

void ReadImpulseRadarHeader(const std::vector<std::string>& lines, int32_t& samples, int32_t& sampleBits,
                            bool readCoordinates, bool readTraceIncrement, int32_t layout) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  ClearRadarHeaderValues(true);
  samples = 0;
  sampleBits = 0;
  double stopPosition = 0;
  const bool iph = layout == ImpulseRadarLayoutIph;
  for (size_t number = 1; number <= lines.size(); ++number) {
    const std::string& line = lines[number - 1];
    const std::string value = RadarLineValue(line);
    if (number == 2) {
      sampleBits = WholeNumberOrZero(value);
    } else if (iph) {
      // This layout sets neither the antenna frequency nor the trace count.
      switch (number) {
        case 5: samples = WholeNumberOrZero(value); break;
        case 6: h.TimeIncrement = TimeIncrementOfFrequency(PointNumberOrZero(value)); break;
        case 9: h.TraceIncrement = static_cast<float>(PointNumberOrZero(value)); break;
        case 10: h.SRDistance = static_cast<float>(PointNumberOrZero(value)); break;
        default: break;
      }
    } else {
      switch (number) {
        case 6: h.NominalFrequency = RadarAntennaFrequency(value, line); break;
        case 7: h.SRDistance = static_cast<float>(PointNumberOrZero(value)); break;
        case 8: samples = WholeNumberOrZero(value); break;
        case 14: h.TimeIncrement = TimeIncrementOfFrequency(PointNumberOrZero(value)); break;
        case 16: h.NumberOfTraces = WholeNumberOrZero(value); break;
        case 19: h.TraceIncrement = static_cast<float>(PointNumberOrZero(value)); break;
        case 21: stopPosition = PointNumberOrZero(value); break;
        default: break;
      }
    }
  }
  h.NumberOfSamples = LimitedRadarSampleCount(samples);
  h.TimeRange = h.TimeIncrement * h.NumberOfSamples;
  if (readCoordinates) {
    if (!iph) SetRadarProfileAxis(0, stopPosition);
    // With readCoordinates the increment read from the header is dropped even if
    // readTraceIncrement is set; it survives only with readCoordinates off and readTraceIncrement
    // on.
    h.TraceIncrement = 0;
  } else if (!readTraceIncrement) {
    h.TraceIncrement = 0;
  }
}

}  // namespace io
