#include "velocity/CmpSortingNumbers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/Progress.h"
#include "shell/profile/ProfileState.h"
#include "velocity/CmpIndexFile.h"
#include "velocity/VelocityState.h"

namespace velocity {

namespace {

// How the traces that share a number with the lowest position remaining are told.
enum class BinRule {
  SamePoint,     // both coordinates equal to those of the position
  WithinRadius,  // Euclidean distance from the position at most the radius
  WithinSpan,    // along-line value at most the radius above the position's
};

// |max - min| of entries 1..n; values that are no number do not count.
double Extent(const std::vector<double>& values, int32_t n) {
  double low = std::numeric_limits<double>::infinity();
  double high = -low;
  for (int32_t i = 1; i <= n; ++i) {
    const double v = values[static_cast<size_t>(i)];
    low = std::min(low, v);
    high = std::max(high, v);
  }
  return high >= low ? high - low : 0.0;
}

// The traces of one kind not yet numbered, in the order of their position along the line and,
// at equal positions, the later trace first: the first one left is the lowest position with the
// other coordinate of the last trace there, as the numbering takes it. Traces whose position
// along the line is no number never come first and keep no number. Only traces within the
// radius along the line can belong to the first one, so one pass looks at those alone.
class BinQueue {
 public:
  BinQueue(const std::vector<double>& along, const std::vector<double>& across, int32_t n, BinRule rule, double radius)
      : along_(along), across_(across), rule_(rule), radius_(rule == BinRule::SamePoint ? 0.0 : radius) {
    order_.push_back(0);
    for (int32_t t = 1; t <= n; ++t) {
      if (!std::isnan(along[static_cast<size_t>(t)])) order_.push_back(t);
    }
    std::sort(order_.begin() + 1, order_.end(), [&along](int32_t a, int32_t b) {
      const double va = along[static_cast<size_t>(a)];
      const double vb = along[static_cast<size_t>(b)];
      return va < vb || (va == vb && a > b);
    });
    end_ = static_cast<int32_t>(order_.size());
    next_.resize(order_.size());
    previous_.resize(order_.size() + 1);
    for (int32_t p = 0; p < end_; ++p) next_[static_cast<size_t>(p)] = p + 1;
    for (int32_t p = 1; p <= end_; ++p) previous_[static_cast<size_t>(p)] = p - 1;
  }

  // Gives `number` to the traces left that belong to the first one left; false when none is
  // left.
  bool NumberNextBin(int32_t number, std::vector<int32_t>& numbers) {
    while (next_[0] != end_) {
      const int32_t head = next_[0];
      const auto key = static_cast<size_t>(order_[static_cast<size_t>(head)]);
      bool given = false;
      for (int32_t p = head; p != end_;) {
        const auto t = static_cast<size_t>(order_[static_cast<size_t>(p)]);
        if (!(along_[t] - along_[key] <= radius_)) break;
        const int32_t following = next_[static_cast<size_t>(p)];
        if (Belongs(t, key)) {
          numbers[t] = number;
          Remove(p);
          given = true;
        }
        p = following;
      }
      if (given) return true;
      Remove(head);  // not even at its own position (a coordinate that is no number)
    }
    return false;
  }

 private:
  bool Belongs(size_t t, size_t key) const {
    switch (rule_) {
      case BinRule::SamePoint:
        return along_[t] == along_[key] && across_[t] == across_[key];
      case BinRule::WithinRadius: {
        const double da = along_[t] - along_[key];
        const double dc = across_[t] - across_[key];
        return std::sqrt(da * da + dc * dc) <= radius_;
      }
      case BinRule::WithinSpan:
        return along_[t] - along_[key] <= radius_;
    }
    return false;
  }

  void Remove(int32_t p) {
    const auto at = static_cast<size_t>(p);
    next_[static_cast<size_t>(previous_[at])] = next_[at];
    previous_[static_cast<size_t>(next_[at])] = previous_[at];
  }

  const std::vector<double>& along_;
  const std::vector<double>& across_;
  BinRule rule_;
  double radius_;
  std::vector<int32_t> order_;  // the trace at each place 1..end_ - 1; place 0 and end_ bound the list
  std::vector<int32_t> next_, previous_;
  int32_t end_ = 1;
};

// One kind of number: its traces, its counter and where its numbers and last number go.
struct NumberKind {
  BinQueue queue;
  std::vector<int32_t>& numbers;
  int32_t& last;
  int32_t counter = 1;
};

int32_t ProgressStep(int32_t n) { return n <= 1000 ? 500 : (n <= 10000 ? 200 : 50); }

}  // namespace

void CreateCMPSortingNumbers(bool& error, bool saveIndex) {
  error = false;
  CMPGeometryArrayState& g = CMPGeometryArrays;
  if (!g.CMPGeometryAllocated) {
    error = true;
    return;
  }
  const int32_t n = g.TraceCount;
  g.FirstShot = g.FirstReceiver = g.FirstCmp = g.FirstOffset = 1;
  g.LastShot = g.LastReceiver = g.LastCmp = g.LastOffset = 0;
  for (std::vector<int32_t>* numbers : {&g.ShotNumbers, &g.ReceiverNumbers, &g.CmpNumbers, &g.OffsetNumbers}) {
    std::fill(numbers->begin(), numbers->end(), 0);
  }
  const bool shotsAlongY = Extent(g.GeometryShotY, n) > Extent(g.GeometryShotX, n);
  const bool receiversAlongY = Extent(g.GeometryReceiverY, n) > Extent(g.GeometryReceiverX, n);
  const auto& shotAlong = shotsAlongY ? g.GeometryShotY : g.GeometryShotX;
  const auto& shotAcross = shotsAlongY ? g.GeometryShotX : g.GeometryShotY;
  const auto& receiverAlong = receiversAlongY ? g.GeometryReceiverY : g.GeometryReceiverX;
  const auto& receiverAcross = receiversAlongY ? g.GeometryReceiverX : g.GeometryReceiverY;
  const auto& cmpAlong = shotsAlongY ? g.GeometryCmpY : g.GeometryCmpX;
  const auto& cmpAcross = shotsAlongY ? g.GeometryCmpX : g.GeometryCmpY;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  NumberKind kinds[] = {
      {BinQueue(shotAlong, shotAcross, n, BinRule::SamePoint, 0), g.ShotNumbers, g.LastShot},
      {BinQueue(receiverAlong, receiverAcross, n, BinRule::SamePoint, 0), g.ReceiverNumbers, g.LastReceiver},
      {BinQueue(cmpAlong, cmpAcross, n, BinRule::WithinRadius, h.CMPBinSize), g.CmpNumbers, g.LastCmp},
      {BinQueue(g.GeometryOffset, g.GeometryOffset, n, BinRule::WithinSpan, h.OffsetBinSize), g.OffsetNumbers,
       g.LastOffset},
  };

  platform::Progress& progress = platform::CurrentProgress();
  const std::string count = std::to_string(n);
  progress.Start("CMP-sorting numbers are created\nfrom nr. 1 to " + count + " - please wait", n);
  platform::CancelProcessing = false;
  const int32_t step = ProgressStep(n);
  for (int32_t pass = 1; pass <= n; ++pass) {
    bool given = false;
    for (NumberKind& kind : kinds) {
      if (!kind.queue.NumberNextBin(kind.counter, kind.numbers)) continue;
      kind.last = kind.counter++;
      given = true;
    }
    if (pass % step == 0) {
      progress.SetText("processing trace no: " + std::to_string(pass) + " of " + count + " ensembles");
      progress.SetPosition(pass);
      progress.ProcessPendingEvents();
      if (platform::CancelProcessing) break;
    }
    if (!given) break;  // every trace numbered: the passes left would change nothing
  }
  progress.Finish();
  const bool cancelled = platform::CancelProcessing;
  platform::CancelProcessing = false;
  if (cancelled) {
    error = true;
  } else if (saveIndex && !SaveCMPIndexFile(g.CMPIndexFileName)) {
    error = true;
  }
}

}  // namespace velocity
