#pragma once
// The sums of the Kirchhoff and diffraction migrations in 2D: every output sample of a trace is
// the normalised sum of the nearest input samples of the neighbouring traces at the two-way
// travel time from a point diffractor below it. One rule gives the sample number and weight of
// a contribution; the offset tables of the constant-velocity steps hold exactly its values.
#include <cstdint>
#include <span>
#include <vector>

namespace processing {

// The time axis and the rules every contribution of a run follows.
struct KirchhoffAxis {
  int32_t Samples = 0;
  double StartTime = 0;
  double TimeIncrement = 1;
  // Samples FirstWindow..LastWindow are migrated, the others keep the input's.
  int32_t FirstWindow = 1;
  int32_t LastWindow = 0;
  bool Diffraction = false;  // weights 1 and count normalisation instead of cos and sqrt(2 count)
  bool AdaptWidth = false;   // contributions steeper than MaxAngle weigh 0
  double MaxAngle = 0;       // radians
};

// Output sample i (1-based) of a contribution: the sample number of travel time t.
int32_t KirchhoffSampleOfTime(const KirchhoffAxis& axis, double t);

// The input sample number of the contribution at output time ti from a trace at distance d
// with velocity v, its surface `elevationRise` higher than the output trace's surface (0 on a
// flat one); 0 for none (a negative vertical time, a non-finite time).
int32_t KirchhoffTravelSample(const KirchhoffAxis& axis, double ti, double d, double v, double elevationRise);

// The weight of the contribution at offset x (>= 0) for output time ti and velocity v.
float KirchhoffWeight(const KirchhoffAxis& axis, double x, double ti, double v);

// Samples First..Last of a trace.
struct KirchhoffSpan {
  int32_t First = 1;
  int32_t Last = 0;
};

// One row of the offset tables: the sample numbers and weights of output samples 1..Samples, and
// the samples Valid.First..Valid.Last outside which no contribution lies on the trace (inside
// them every one does when Gapless).
struct KirchhoffTableRow {
  const int32_t* Samples = nullptr;
  const float* Weights = nullptr;
  int32_t TraceSamples = 0;
  KirchhoffSpan Valid;
  bool Gapless = false;
};

// The sample numbers and weights of offsets 0..half traces at a constant velocity on a flat
// surface (both signs of an offset share them), samples 1..Samples.
class KirchhoffOffsetTables {
 public:
  KirchhoffOffsetTables(const KirchhoffAxis& axis, int32_t half, double traceIncrement, double velocity);
  // Row r for the trace at distances[r] from the output trace, with velocities[1..Samples].
  KirchhoffOffsetTables(const KirchhoffAxis& axis, std::span<const double> distances, const float* velocities);
  KirchhoffTableRow Row(int32_t offset) const;

 private:
  int32_t traceSamples_;
  size_t stride_;
  std::vector<int32_t> samples_;
  std::vector<float> weights_;
  std::vector<KirchhoffSpan> valid_;
  std::vector<char> gapless_;
};

// sum[i] += a[k] x weight[i] and count[i] += 1 for the samples i of `span` whose sample number
// k = row.Samples[i] lies on the trace: the contributions of one summed trace from a table row.
void AddKirchhoffRow(const float* a, const KirchhoffTableRow& row, KirchhoffSpan span, float* sum, int32_t* count);

// One summed trace: its prepared samples (1..Samples, index 0 unused), its distance from the
// output trace along the profile and its offset in traces.
struct KirchhoffInput {
  const float* Samples = nullptr;
  double Distance = 0;   // position difference for the travel time
  double Offset = 0;     // |trace difference| x trace increment, for weights and angles
  int32_t TraceOffset = 0;
  double ElevationRise = 0;  // output trace's surface minus this trace's
};

// The output trace: `velocities[1..Samples]` (distance per time unit) or the offset tables,
// the summed traces in their order, and the input trace whose samples stand outside the window.
struct KirchhoffOutput {
  std::span<const KirchhoffInput> Inputs;
  const float* Velocities = nullptr;
  const KirchhoffOffsetTables* Tables = nullptr;
  const float* Unmigrated = nullptr;
};

// out[part.First..part.Last] := those samples of the migrated trace; each sample is summed alone,
// so parts of one trace may be migrated apart and give the same values. `sum` and `count` are
// work space of Samples + 1.
void MigrateKirchhoffTrace(const KirchhoffAxis& axis, const KirchhoffOutput& trace, KirchhoffSpan part,
                           std::span<float> out, std::vector<float>& sum, std::vector<int32_t>& count);

}  // namespace processing
