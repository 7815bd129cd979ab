#include "velocity/GatherNmoCorrection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/AtomicFileWriter.h"
#include "platform/Prompter.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "velocity/VelocityTraces.h"

namespace velocity {
namespace {

// A moveout time in samples is only taken below this magnitude.
constexpr double kLargestSampleShift = 1000000;

// The input sample that output sample position `samples` (a time over the sample interval)
// takes; 0 when there is none.
int32_t MoveoutSourceSample(double samples, int32_t ns) {
  if (!(std::fabs(samples) < kLargestSampleShift)) return 0;
  const auto index = static_cast<int32_t>(std::nearbyint(samples));
  return index >= 1 && index <= ns ? index : 0;
}

// The walk down the layers of the model: the current layer and the depth travelled so far.
class LayerWalk {
 public:
  LayerWalk(NmoModelState& model, float f2, float distancePerBaseUnit)
      : model_(model), f2_(f2 != 0 ? f2 : 1), u_(distancePerBaseUnit != 0 ? distancePerBaseUnit : 1) {}

  // The interval velocity of the current layer (internal unit), stored into LayerVelocity.
  double Velocity() {
    const auto top = static_cast<size_t>(2 * layer_ - 1);
    const float v = (model_.ModelVelocities[top] + model_.ModelVelocities[top + 1]) / 2 / f2_;
    model_.LayerVelocity[static_cast<size_t>(layer_)] = v;
    return v;
  }
  // Travels `step` deeper; past the bottom of the current layer the next one becomes current,
  // down to the last layer above the half-space, whose velocity holds below.
  void Travel(double step) {
    depth_ += step;
    const int32_t lastLayer = model_.ModelPointCount / 2;
    if (layer_ < lastLayer && depth_ >= model_.ModelDepths[static_cast<size_t>(2 * layer_)] / u_) ++layer_;
  }
  double Depth() const { return depth_; }

 private:
  NmoModelState& model_;
  float f2_;
  float u_;
  int32_t layer_ = 1;
  double depth_ = 0;
};

// Normal moveout of one trace: out[i] takes the input sample of the moveout time of t = i dt.
bool CorrectReflectionTrace(const std::vector<float>& in, std::vector<float>& out, double x, double dt, bool longOffset,
                            LayerWalk& walk) {
  const auto ns = static_cast<int32_t>(in.size()) - 1;
  double q = 0, a = 0;
  for (int32_t i = 1; i <= ns; ++i) {
    const double t = i * dt;
    if (walk.Velocity() <= 0) return false;
    walk.Travel(0.5 * dt * walk.Velocity());
    const double v = walk.Velocity();
    q += v * v * dt;
    a += v * dt;
    const double vrms2 = t > 0 ? q / t : 0;
    const double vmean2 = t > 0 ? (a / t) * (a / t) : 0;
    double t2 = t * t;
    if (vmean2 > 0 && longOffset) {
      const double h = vrms2 / vmean2 - 1;
      t2 = (t * t + x * x / vmean2) / (h * x * x / (t * t * vmean2 * (h + 1)) + 1);
    } else if (vrms2 > 0) {
      t2 = t * t + x * x / vrms2;
    }
    const double moveout = t2 > 0 ? std::sqrt(t2) : 0;
    if (const int32_t source = MoveoutSourceSample(moveout / dt, ns))
      out[static_cast<size_t>(i)] = in[static_cast<size_t>(source)];
  }
  return true;
}

// The VSP corridor of one trace: the input is muted in place outside the corridor after the
// direct arrival (travel time of the source-receiver distance x), the corridor is shifted up
// by the direct time. A direct arrival beyond the trace mutes every sample.
bool CorrectVspTrace(std::vector<float>& in, std::vector<float>& out, double x, double dt, int32_t width, int32_t taper,
                     LayerWalk& walk) {
  const auto ns = static_cast<int32_t>(in.size()) - 1;
  int32_t direct = ns;
  for (int32_t i = 1; i <= ns; ++i) {
    const double v = walk.Velocity();
    if (v <= 0) return false;
    walk.Travel(dt * v);
    if (walk.Depth() >= x) {
      direct = i;
      break;
    }
  }
  const double directTime = direct * dt;
  const double taperConstant = taper > 0 ? std::numbers::pi / taper : 0;
  for (int32_t i = 1; i <= ns; ++i) {
    const double v = walk.Velocity();
    if (v <= 0) return false;
    float& sample = in[static_cast<size_t>(i)];
    if (i <= direct) {
      sample = 0;
    } else if (i <= direct + taper) {
      sample *= static_cast<float>(0.5 - 0.5 * std::cos(taperConstant * (i - direct)));
    } else if (i >= direct + width) {
      sample = 0;
    }
    walk.Travel(dt * v);
    if (const int32_t source = MoveoutSourceSample((i * dt - directTime) / dt, ns)) {
      out[static_cast<size_t>(i)] = in[static_cast<size_t>(source)];
    }
  }
  return true;
}

// The mean velocity of the model down to each depth sample k at depth (k - 1) dz.
std::vector<float> MeanVelocitiesByDepth(const NmoModelState& model, int32_t ns, double t0, double dz, float f1) {
  VelocityModel1D single;
  single.Velocities = model.ModelVelocities;
  single.Depths = model.ModelDepths;
  single.Count = model.ModelPointCount;
  VelocityTraceSamples samples;
  samples.FirstSample = 1;
  samples.LastSample = ns;
  samples.Start = t0;
  samples.Increment = dz;
  samples.TimeAxis = false;
  samples.UnitFactor = f1;
  samples.AverageMode = AverageVelocityMode;
  std::vector<float> mean(static_cast<size_t>(ns) + 1, 0);
  CalcMeanVelocityTrace(SingleModelBracket(single), 0, samples, mean);
  return mean;
}

// The corrected trace over depth: depth sample k takes the time sample of its two-way time.
void ConvertTraceToDepth(std::vector<float>& trace, const std::vector<float>& meanVelocity, double dz, double t0,
                         double dt, float f1) {
  const auto ns = static_cast<int32_t>(trace.size()) - 1;
  std::vector<float> depth(trace.size(), 0);
  for (int32_t k = 1; k <= ns; ++k) {
    const double denominator = 0.5 * f1 * meanVelocity[static_cast<size_t>(k)];
    if (!(denominator > 0)) continue;
    const double samples = ((k - 1) * dz / denominator - t0) / dt;
    if (!(std::fabs(samples) < kLargestSampleShift)) continue;
    const int32_t m = static_cast<int32_t>(std::trunc(samples)) + 1;
    if (m >= 1 && m <= ns) depth[static_cast<size_t>(k)] = trace[static_cast<size_t>(m)];
  }
  trace.swap(depth);
}

// The header of the corrected gather, written beside `outputFile`.
bool WriteCorrectedHeader(const std::string& outputFile, const NmoGatherSettings& s, bool depth, double dz) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  if (depth) {
    h.TimeIncrement = static_cast<float>(dz);
    h.TimeDimension = h.DistanceDimension;
    if (s.AxisLanguage == 0) h.YAxisText = "depth [" + h.DistanceDimension.Str() + "]";
    if (s.AxisLanguage == 1) h.YAxisText = "TIEFE [" + h.DistanceDimension.Str() + "]";
  }
  h.TraceIncrement = 1;
  h.XStart = 1;
  h.XAxisText = s.Vsp ? "corridor timeshifted" : "normal moveout";
  h.OutputHeaderFileName = outputFile.substr(0, outputFile.size() >= 3 ? outputFile.size() - 3 : 0) + "PAR";
  return shell::WriteFileHeader(false);
}

}  // namespace

NmoGatherResult NMOCorrectGather(GatherCache& cache, const std::string& dataFile, const std::string& outputFile,
                                 NmoModelState& model, NmoGatherSettings& s) {
  NmoGatherResult result;
  if (dataFile.empty()) return result;
  const CachedGather& gather = cache.Gather(dataFile);
  if (!gather.HeaderRead) return result;
  result.HeaderRead = true;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const int32_t ns = gather.SampleCount;
  const double dt = h.TimeIncrement;
  const double t0 = h.StartTime;
  const float u = s.DistancePerBaseUnit != 0 ? s.DistancePerBaseUnit : 1;
  result.Stack.assign(static_cast<size_t>(ns) + 1, 0);
  shell::InputHeader.InputNumberOfTraces = h.NumberOfTraces;
  if (s.Vsp) {
    s.FirstTrace = 1;
    s.LastTrace = h.NumberOfTraces;
  }
  const bool depth = s.ConvertToDepth && ns > 1;
  const double dz = ns > 1 ? s.MaxDepth / (ns - 1.0) : 0;
  const int32_t width = dt > 0 ? static_cast<int32_t>(std::nearbyint(s.CorridorWidth / dt)) : 0;
  const int32_t taper = dt > 0 ? static_cast<int32_t>(std::nearbyint(s.CorridorTaper / dt)) : 0;
  const std::vector<float> meanVelocity = depth ? MeanVelocitiesByDepth(model, ns, t0, dz, s.F1) : std::vector<float>{};

  platform::AtomicFileWriter writer;
  const int64_t recordLength = shell::TraceRecordLength();
  bool writing = !outputFile.empty() && gather.Opened && dt > 0;
  if (writing && !writer.Begin(outputFile, recordLength)) {
    platform::ShowError("error during opening outputdatafile " + outputFile);
    writing = false;
  }
  bool writeFailed = false;

  std::vector<double> sum(static_cast<size_t>(ns) + 1, 0);
  std::vector<float> in(static_cast<size_t>(ns) + 1), out(static_cast<size_t>(ns) + 1);
  int32_t count = 0;
  h.NumberOfTraces = 0;
  for (int32_t k = 1; k <= gather.TraceCount() && dt > 0; ++k) {
    const shell::TTraceHeader& header = gather.TraceHeaders[static_cast<size_t>(k - 1)];
    static_cast<shell::TTraceHeader&>(shell::Traces.TraceHeader) = header;
    if (k < s.FirstTrace || k > s.LastTrace) continue;
    const float* samples = gather.TraceSamples(k);
    std::copy(samples, samples + ns, in.begin() + 1);
    std::fill(out.begin(), out.end(), 0.0F);
    LayerWalk walk(model, s.F2, u);
    bool corrected = false;
    if (s.Vsp) {
      const double dx = header.ShotX - header.RecX, dy = header.ShotY - header.RecY, dzz = header.ShotZ - header.RecZ;
      corrected = CorrectVspTrace(in, out, std::sqrt(dx * dx + dy * dy + dzz * dzz) / u, dt, width, taper, walk);
    } else {
      double x = h.ProfileStart - s.ShotPosition + (k - 1) * static_cast<double>(h.TraceIncrement);
      x = std::copysign(std::sqrt(x * x + static_cast<double>(h.SRDistance) * h.SRDistance), x < 0 ? -1.0 : 1.0);
      corrected = CorrectReflectionTrace(in, out, x / u, dt, s.LongOffset, walk);
    }
    if (!corrected) {
      platform::ShowError("velocity <= 0");
      result.VelocityFailed = true;
      h.NumberOfTraces = count;
      return result;  // the writer drops what was written
    }
    if (depth) ConvertTraceToDepth(out, meanVelocity, dz, t0, dt, s.F1);
    for (int32_t i = 1; i <= ns; ++i) sum[static_cast<size_t>(i)] += out[static_cast<size_t>(i)];
    ++count;
    h.NumberOfTraces = count;
    if (writing) {
      shell::WriteTrace(writer.File(), out, shell::Traces.TraceHeader, ns, outputFile, recordLength, writeFailed);
      if (writeFailed) {
        writer.Abandon();
        writing = false;
      }
    }
  }
  result.CorrectedTraces = count;
  const double divisor = count > 1 ? count * 0.5 : 1;
  if (count >= 1) {
    for (int32_t i = 1; i <= ns; ++i)
      result.Stack[static_cast<size_t>(i)] = static_cast<float>(sum[static_cast<size_t>(i)] / divisor);
  }
  if (!writing) return result;
  if (!writer.Commit(platform::AtomicFileWriter::Durability::ScratchOnly)) {
    platform::ShowError("error during writing data " + outputFile);
    return result;
  }
  result.Written = WriteCorrectedHeader(outputFile, s, depth, dz);
  return result;
}

}  // namespace velocity
