#pragma once
// The mean absolute amplitude of a whole profile and its automatic plot scale, scanned once per
// file: a later plot of the same unchanged file takes the figures it left.
#include <string>

namespace analysis {

// Mean |sample| x 10 of `dataFile`; with autoScale also AmplitudeZeroLevel and PlotScale of the
// header globals as shell::CalcMeanAmplitudeAndAutoScale sets them. The file is scanned again
// when its size or modification time changed or the options differ.
float ProfileMeanAmplitude(const std::string& dataFile, bool autoScale, bool symmetry);

// Forgets every remembered scan.
void ForgetProfileAmplitudes();

}  // namespace analysis
