#pragma once
// Single objects of the automatic picker: each trace's share of the window statistics, and the
// samples that may become its object, gathered in the same look at the trace, before the means
// are known, so that the picking needs no second look at the traces.
#include <cstdint>
#include <span>
#include <vector>

#include "picks/AutoPick.h"

namespace picks {

// A sample shaped like a single object: of the wanted polarity, a maximum or minimum against
// both neighbour traces, and of one sign over q samples on either side. Its amplitude and its
// differences to the neighbours decide once the means are known.
struct SingleObjectCandidate {
  int32_t Sample = 0;
  float Amplitude = 0;
  float LeftDifference = 0;   // left neighbour's sample - Amplitude
  float RightDifference = 0;  // right neighbour's sample - Amplitude
};

// Gathers the candidates of traces, keeping its work array from trace to trace.
class SingleObjectCollector {
 public:
  // Appends to `out`, from the top of `window`, the candidates of trace x (samples 1..samples)
  // with neighbour traces l and r that can be its first object for some means. One that an
  // earlier candidate matches or exceeds both in |amplitude| and in its smaller |difference| is
  // left out: wherever it would pass, the earlier one passes first. Samples that are not
  // numbers never pass and are left out.
  void Collect(const float* x, const float* l, const float* r, SampleWindow window, int32_t polarity, int32_t q,
               int32_t samples, std::vector<SingleObjectCandidate>& out);

 private:
  std::vector<int32_t> signChanges_;
};

// The sample of the first candidate whose |amplitude| / ampScale lies above the mean amplitude
// and whose |differences| / ampDiffScale both lie above the mean contrast, 0 for none. Where
// both means are above 0, `score` becomes that candidate's score.
struct SingleObjectMeans {
  float ampScale;
  float ampDiffScale;
  float amplitude;
  float contrast;
};
int32_t FirstSingleObject(std::span<const SingleObjectCandidate> candidates, const SingleObjectMeans& means,
                          float& score);

// Adds the amplitudes of window samples of x to sumA and, with `contrast`, their mean
// differences to the neighbour traces l and r to sumC (in four interleaved partial sums).
void AddSingleObjectStatistics(const float* x, const float* l, const float* r, SampleWindow window, bool contrast,
                               double& sumA, double& sumC);

}  // namespace picks
