/*
 * Turns the traces of a velocity raster into mean velocities that can be looked up by time. A step
 * reads the raster's header once, then reads and converts a trace per position, and finally picks
 * samples by index. Reading borrows the global file header and trace header, and both are put back
 * before control returns to the step. The arrays are one-based, with element 0 unused.
 */
#include "processing/steps/VelocityRaster.h"

#include <cmath>

#include "platform/Prompter.h"
#include "platform/RecordFile.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/steps/StepFrame.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "shell/scans/TraceLookups.h"
#include "shell/text/NumberFormat.h"
#include "velocity/VelocityTraces.h"

namespace processing {
namespace {

// Reads the raster's header into the header globals and checks that its traces open.
bool ReadRasterHeaderIntoGlobals(const std::string& dataFile) {
  // Overwrites the header globals and leaves them so, even on failure; the caller must hold a copy
  // and put it back.
  shell::FileHeaderGlobals& h = shell::FileHeader;
  // Keeps the header reader quiet, so that the caller's single message reports the failure.
  h.ShowErrorMessages = false;
  h.HeaderFileName = h.HeaderFileName4 = shell::HeaderFileNameFor(dataFile);
  shell::ReadFileHeader(1, shell::HeaderModeNoRefresh, 3);
  if (h.HeaderReadError) return false;
  platform::RecordFile traces;
  if (!shell::OpenTraceFileQuietly(traces, dataFile)) return false;
  traces.Close();
  return true;
}

// "rasterfile layer": the time-weighted mean of the interval velocities down to each sample.
void AverageIntervalVelocities(const VelocityRaster& raster, float f1, std::span<float> r, std::vector<float>& v) {
  // These totals run on from sample to sample, so the loop must go from the top down without
  // skipping any.
  float totalTime = 0;
  float intervalTime = 0;
  float sum = 0;
  float mean = 0;
  const auto thickness = static_cast<float>(raster.SampleIncrement);
  for (int32_t k = 1; k <= raster.Samples; ++k) {
    if (raster.DepthAxis()) {
      // The factor is applied for the calculation and divided out of the mean, so v stays in the
      // raster's own unit.
      velocity::AddLayerToMeanVelocity(r[k] * f1, thickness, totalTime, intervalTime, mean, sum,
                                       velocity::AverageVelocityMode);
      v[k] = mean / f1;
    } else {
      velocity::AddTimeStepToMeanVelocity(r[k], totalTime, thickness, mean, sum, velocity::AverageVelocityMode);
      v[k] = mean;
    }
  }
}

// A depth raster's mean velocities onto the input's time axis.
bool MapDepthOntoTime(const VelocityRaster& raster, const RasterConversion& c, std::vector<float>& v) {
  // A separate array, so v is still unchanged when a zero velocity ends the mapping early.
  std::vector<float> mapped(v.size(), 0.0F);
  std::vector<bool> marked(v.size(), false);
  for (int32_t k = 1; k <= raster.Samples; ++k) {
    const double z = raster.StartValue + (k - 1) * raster.SampleIncrement;
    const double velocity = v[k] * c.VelocityFactor;
    if (velocity == 0) {
      platform::ShowError("velocity 0 in the velocity rasterfile " + raster.DataFile + " at depth " +
                          shell::FormatGeneral(z, 7));
      return false;
    }
    // Two-way time: depth 1 at velocity 0.1 gives t = 20.
    const double t = 2 * z / velocity;
    const double r = c.InputTimeIncrement > 0 ? std::nearbyint((t - c.InputStartTime) / c.InputTimeIncrement) : 0;
    // Tested while r is still a double, so a huge value is dropped before the cast. If two depths
    // land on the same index, the deeper one wins. An input increment of 0 or less gives r = 0, so
    // nothing is mapped.
    if (r >= 1 && r <= raster.Samples) {
      mapped[static_cast<size_t>(r)] = v[k];
      marked[static_cast<size_t>(r)] = true;
    }
  }
  // With marks at 3 and 6, samples 4 and 5 take the value of 3, while 1 and 2 stay 0.
  for (int32_t r = 2; r <= raster.Samples; ++r) {
    if (!marked[r]) mapped[r] = mapped[r - 1];
  }
  v = std::move(mapped);
  return true;
}

}  // namespace

// Any other unit counts as time. The answer selects the averaging formula, the mapping onto time
// and the increment used for the sample index.
bool VelocityRaster::DepthAxis() const { return TimeDimension == "METER" || TimeDimension == "FOOT"; }

bool ReadVelocityRasterHeader(const std::string& dataFile, VelocityRaster& raster) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const shell::FileHeaderGlobals input = h;
  const bool opened = ReadRasterHeaderIntoGlobals(dataFile);
  // Must be filled before the globals are restored, as the record length also follows from the
  // raster's format standing there. After a failed read the values mean nothing, so callers have
  // to heed the result.
  raster = {.DataFile = dataFile,
            .Traces = h.NumberOfTraces,
            .Samples = h.NumberOfSamples,
            .ProfileStart = h.ProfileStart,
            .StartValue = h.StartTime,
            .TraceIncrement = h.TraceIncrement,
            .SampleIncrement = h.TimeIncrement,
            .DataFormat = h.DataFormat,
            .TimeDimension = h.TimeDimension,
            .RecordLength = shell::TraceRecordLength()};
  // Restored before either refusal, which also brings back the ShowErrorMessages setting.
  h = input;
  if (!opened) {
    platform::ShowError("velocity rasterfile " + dataFile + " cannot be opened");
    return false;
  }
  // The increment divides the distance when a trace is looked up by position.
  if (raster.TraceIncrement == 0) {
    platform::ShowError("trace increment of the velocity rasterfile " + dataFile + " is 0");
    return false;
  }
  return true;
}

void ReadVelocityRasterTrace(const VelocityRaster& raster, double x, std::span<float> samples) {
  // The read replaces the global trace header, which belongs to the trace the calling step is
  // working on.
  const shell::TTraceRecord header = shell::Traces.TraceHeader;
  shell::ReadTraceAtPosition(raster.DataFile, raster.RecordLength, raster.DataFormat, raster.Traces, raster.Samples,
                             x, raster.ProfileStart, raster.TraceIncrement, samples);
  shell::Traces.TraceHeader = header;
}

bool ConvertVelocityRasterTrace(const VelocityRaster& raster, const RasterConversion& conversion,
                                std::span<float> r, std::vector<float>& v) {
  v.assign(static_cast<size_t>(raster.Samples) + 1, 0.0F);
  // Without samples there is no r[1] for the test below.
  if (raster.Samples < 1) return true;
  // The first sample decides for the whole trace. A permittivity of 9 becomes 0.3 / 3 = 0.1;
  // values of 0 or less are left alone, which avoids dividing by zero. r is changed in place.
  if (conversion.PermittivityUnits && r[1] >= 1) {
    for (int32_t k = 1; k <= raster.Samples; ++k) {
      if (r[k] > 0) r[k] = 0.3F / std::sqrt(r[k]);
    }
  }
  if (conversion.Source == RasterLayerSource) {
    AverageIntervalVelocities(raster, conversion.VelocityFactor, r, v);
  } else {
    for (int32_t k = 1; k <= raster.Samples; ++k) v[k] = r[k];
  }
  // Mapping comes last because it needs mean velocities, not interval ones. It is the only step
  // that can return false.
  return !raster.DepthAxis() || !conversion.OntoTimeAxis || MapDepthOntoTime(raster, conversion, v);
}

int32_t VelocityRasterSampleOfTime(const VelocityRaster& raster, double inputTimeIncrement, double t) {
  const double increment = raster.DepthAxis() ? inputTimeIncrement : raster.SampleIncrement;
  // For a time raster starting at 0 with increment 0.5, t = 10 gives 20 + 1 = 21. A zero increment
  // gives sample 1.
  const double r = increment != 0 ? std::nearbyint((t - raster.StartValue) / increment) + 1 : 1;
  // Written as a negation so that a NaN also ends at sample 1. Both limits are applied before the
  // cast to an integer.
  if (!(r >= 1)) return 1;
  return r > raster.Samples ? raster.Samples : static_cast<int32_t>(r);
}

bool ReadRasterCoveringInput(StepRun& run, VelocityRaster& raster) {
  if (!ReadVelocityRasterHeader(SecondProfile.SecondProfileFile, raster)) {
    // The header reader has already shown its message, so the run is only marked as failed.
    run.Fail();
    return false;
  }
  // Equal counts pass. Only the number of samples is compared, not the stretch of profile that the
  // raster covers.
  if (raster.Samples < shell::InputHeader.InputNumberOfSamples) {
    run.Refuse(
        "number of y-datapoints of rasterfile must be >= number of samples of the profile to be timeconverted - "
        "please use 2D-filter expand in y-dir. for the velocity rasterfile");
    return false;
  }
  return true;
}

}  // namespace processing
