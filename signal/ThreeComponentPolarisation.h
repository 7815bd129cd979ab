#pragma once
// Polarisation of three-component data: for the ensemble (three consecutive traces x, y, z) that
// holds a trace, the angle and the linearity of the particle motion in a plane of two of its
// components, sample by sample over a sliding time window, or the dipole/frame analysis of a
// dipole antenna (x) and two frame antennas (y, z).
#include <cstdint>
#include <span>
#include <string>

#include "platform/RecordFile.h"
#include "signal/ThreeCompAnalysisSettings.h"

namespace processing {

// Fills angles[1..n] (degrees, 0 <= angle < 360) and linearities[1..n] (percent) for the
// samples 1..n (n = NumberOfSamples) of the ensemble of trace `traceNumber`, whose component
// (1..3) is `component`; both arrays are cleared first. The window is windowLength time units
// long (d = Round(windowLength / TimeIncrement) samples) and starts as settings.AnalysisStart
// says; near the trace's ends it is shortened. Nothing is computed for an empty name or
// d <= 0, for plane "xyz" unless in dipole/frame mode, and for the trace of the component
// outside the plane unless useOutsidePlane. In dipole/frame mode the linearities are the
// correlations and the angles are turned by the antenna orientation held in the CMP y
// (AngleOnYCoord) or x coordinate of the ensemble's last trace. With fileIsOpen, `dataFile` is
// the open profile of the current header and its position and the current trace header are put
// back afterwards; otherwise the header is read, the file opened and closed here, and the
// primary profile's header is read again. Read errors are discarded; no message.
void Calc3CompAngleAndLinearity(const std::string& dataFileName, platform::RecordFile& dataFile, bool fileIsOpen,
                                float& windowLength, int32_t traceNumber, int32_t component, std::span<float> angles,
                                std::span<float> linearities, bool useOutsidePlane,
                                const ThreeCompAnalysisSettings& settings);

// The sliding analysis of two 1-based sample arrays p and q (samples 1..n): for each sample l
// the window start..end with start = l + shift, end = min(start + d, n), start raised to 1,
// gives the polarisation of (p, q) as CalcPolarisation2Components does; angles[l] in degrees,
// linearities[l] in percent. The window sums come from partial sums over blocks of d + 1
// samples, each window from at most two of them.
void SlidingPolarisation2Components(std::span<const float> p, std::span<const float> q, int32_t n, int32_t d,
                                    int32_t shift, std::span<float> angles, std::span<float> linearities);

// The dipole/frame analysis of the 1-based arrays x (dipole), y and z (frame antennas) with
// samples 1..n over windows of 2h + 1 samples, h = (d + 1) div 2 - 1: for the samples
// h + 1..n - h the direction of the frame signal in the y-z plane that is in phase with the
// dipole (degrees, turned by `offset`, within 0..360) and the correlation (percent) of the
// radial frame signal with the dipole; all other samples of correlations and angles are 0.
void CalcDipoleFramePolarisation(int32_t n, int32_t d, std::span<const float> x, std::span<const float> y,
                                 std::span<const float> z, float offset, std::span<float> correlations,
                                 std::span<float> angles);

}  // namespace processing
