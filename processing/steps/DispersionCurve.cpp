/*
 * Turns the input profile into a table of amplitudes by frequency and trial velocity, written as a
 * new profile. The trial range is checked first, then a DispersionGrid is filled and the input is
 * read into memory. After that the shared file header is rewritten so that traces stand for
 * frequencies and samples for velocities or slownesses. This order matters, because the grid is
 * built from the time sampling that the rewrite replaces. DispersionImage then computes blocks of
 * rows, which are scaled and written trace by trace.
 */
#include "processing/steps/DispersionCurve.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "plot/PlotState.h"
#include "plot/Units.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/DispersionImage.h"
#include "processing/steps/FKSpectrum.h"
#include "processing/steps/FrequencyUnit.h"
#include "processing/steps/StepFrame.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/ProfileCoordinates.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/DataFilesInMemory.h"

namespace processing {
namespace {

using P = DispersionCurveParams;

// Frequency rows computed, and written, at once.
constexpr int32_t kRowsAtOnce = 64;

// The trial velocities: V = Round((max - min) / increment) + 1 of them; 0 when that is out of
// reach.
int32_t VelocityCount(float smallest, float largest, float increment) {
  // A range of 100 to 500 with increment 100 gives 4 steps and 5 velocities. A range that runs
  // against the sign of the increment gives negative steps, and a count below 1 is refused by the
  // caller.
  const double steps = (static_cast<double>(largest) - smallest) / increment;
  // The negated comparison also catches NaN before the conversion to an integer.
  if (!(std::fabs(steps) < shell::MaxNumberOfSamples)) return 0;
  return shell::RoundHalfEven(steps) + 1;
}

}  // namespace

void ProcessDispersionCurve(StepRoutineCall& call) {
  shell::FileHeaderGlobals& header = shell::FileHeader;
  if (header.TimeIncrement <= 0) return;
  StepRun run(call);
  if (run.RefuseInputAsOutput()) return;
  // The window hands the real parameters over as values: they stay as they are.
  const shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  const float vMin = step.FloatParams[P::MinVelocity];
  const float vMax = step.FloatParams[P::MaxVelocity];
  const float dv = step.FloatParams[P::VelocityIncrement];
  const bool slownesses = step.IntParams[P::Slownesses] == 1;
  const bool square = step.IntParams[P::Square] == 1;
  if (vMin <= 0 || vMax <= 0) {
    run.Refuse("min. and max. phase velocity must be greater than 0");
    return;
  }
  if (dv == 0) {
    run.Refuse("velocity increment must not be 0");
    return;
  }
  const int32_t v = VelocityCount(vMin, vMax, dv);
  if (v < 1 || v > shell::MaxNumberOfSamples) {
    run.Refuse("wrong velocity range - the number of phase velocities must lie between 1 and " +
               std::to_string(shell::MaxNumberOfSamples));
    return;
  }

  const shell::InputHeaderGlobals& input = shell::InputHeader;
  const int32_t traces = input.InputNumberOfTraces;
  const int32_t samples = input.InputNumberOfSamples;
  DispersionGrid grid;
  grid.TransformLength = shell::NextPowerOfTwo(samples);
  // With TimeIncrement 0.5 and 1024 points the product is 512 and df is 1.953125.
  const double product = static_cast<double>(header.TimeIncrement) * grid.TransformLength;
  const auto df = static_cast<float>(product > 0 ? 1000 / product : 0);
  grid.FrequencyIncrement = df;
  // At most the last frequency below Nyquist: the Nyquist pair is cleared.
  const double wanted = static_cast<double>(step.FloatParams[P::MaxFrequency]) / df;
  // A zero, negative or NaN request becomes 0 and leaves one row; the cap at 1e6 keeps the
  // rounding within int32_t. With df 1.953125 a maximum of 100 gives 51.2, hence 51 + 1 = 52 rows.
  const double rows = wanted > 0 ? std::min(wanted, 1e6) : 0.0;
  grid.Frequencies = std::clamp(shell::RoundHalfEven(rows) + 1, 1, grid.TransformLength / 2);
  const int32_t f = grid.Frequencies;

  // Slownesses per time unit of the frequencies and distance unit of the offsets (metres).
  const float timeFactor = 1000 / plot::GetTimeUnitPerBaseUnit();
  const float distanceFactor = plot::GetDistanceUnitPerMeter();
  const float s0 = 1 / vMax;
  // The velocity increment still sets the number of columns, but the slownesses are spaced evenly
  // from 1 / vMax to 1 / vMin: 100 to 500 in 5 columns gives 0.002 to 0.01 in steps of 0.002. A
  // single column gets step 0, which avoids a division by 0.
  const float ds = v > 1 ? (1 / vMin - s0) / static_cast<float>(v - 1) : 0.0F;
  for (int32_t j = 1; j <= v; ++j) {
    if (slownesses) {
      grid.Slownesses.push_back((s0 + static_cast<float>(j - 1) * ds) / timeFactor);
    } else {
      const auto velocity = static_cast<float>((vMin + static_cast<double>(j - 1) * dv) * timeFactor);
      grid.Slownesses.push_back(velocity != 0 ? 1.0 / velocity : 0.0);
    }
  }
  for (int32_t p = 1; p <= traces; ++p) {
    grid.Offsets.push_back(static_cast<double>(p - 1) * input.InputTraceIncrement / distanceFactor);
  }

  std::vector<std::vector<float>> matrix(static_cast<size_t>(traces) + 1,
                                         std::vector<float>(static_cast<size_t>(samples) + 1, 0.0F));
  shell::ReadDataFileIntoMatrix(header.DataFileNames[1], matrix);
  double absSum = 0;
  for (int32_t p = 1; p <= traces; ++p) {
    for (int32_t i = 1; i <= samples; ++i) absSum += std::fabs(matrix[static_cast<size_t>(p)][static_cast<size_t>(i)]);
  }
  // DispersionImage divides each trace by its own peak, so this mean brings the amplitude level of
  // the input back into the output.
  const double meanAmplitude = traces > 0 && samples > 0 ? absSum / (static_cast<double>(traces) * samples) : 0.0;

  // The output: frequencies as traces, velocities or slownesses as samples.
  header.NumberOfSamples = static_cast<uint16_t>(v);
  header.StartTime = slownesses ? s0 : vMin;
  header.TimeIncrement = slownesses ? ds : dv;
  header.TraceIncrement = df;
  header.ProfileStart = 0;
  shell::SetProfileStartEndAndDistances(0, static_cast<float>(f - 1) * df);
  float f1 = 0;
  float f2 = 0;
  std::string unit;
  if (slownesses) {
    plot::GetSlownessUnitAndFactors(f1, f2, true);
    unit = header.VelocityDimension.Str();
  } else {
    plot::GetVelocityUnitAndFactors(f1, f2, header.VelocityDimension, true);
    unit = header.VelocityDimension.Str();
  }
  // The frequency unit is derived from the time unit, so this must come before TimeDimension is
  // replaced.
  header.DistanceDimension = FrequencyUnitOfTime(header.TimeDimension);
  header.TimeDimension = unit;
  header.YAxisText = (slownesses ? "slowness " : "phase vel. ") + unit;
  header.XAxisText = "frequency [" + header.DistanceDimension.Str() + "]";
  if (!run.Open()) return;
  header.NumberOfTraces = f;

  // The image keeps a reference to grid, which must stay alive and unchanged until the last Rows
  // call.
  const DispersionImage image(grid, matrix, samples);
  auto inputPreview = std::make_unique<FilterArray>();
  if (traces > 0) {
    const std::vector<float>& last = matrix[static_cast<size_t>(traces)];
    std::copy(last.begin() + 1, last.end(), inputPreview->begin() + 1);
  }
  auto out = std::make_unique<FilterArray>();
  std::vector<float> block;
  bool goOn = true;
  for (int32_t first = 1; first <= f && goOn; first += kRowsAtOnce) {
    const int32_t count = std::min(kRowsAtOnce, f - first + 1);
    image.Rows(first, count, block);
    for (int32_t r = 0; r < count && goOn; ++r) {
      for (int32_t j = 1; j <= v; ++j) {
        // A block holds v values for each frequency row. Squaring follows the scaling, so the mean
        // amplitude is squared as well.
        const auto value = static_cast<float>(block[static_cast<size_t>(r) * v + static_cast<size_t>(j - 1)] * meanAmplitude);
        (*out)[static_cast<size_t>(j)] = square ? value * value : value;
      }
      const int32_t l = first + r;
      run.Write(*out, SpectrumTraceHeader(l, 0, df), l);
      goOn = run.AfterTrace(l, *inputPreview, *out);
    }
  }
  run.Finish();
}

}  // namespace processing
