/*
 * Shifts the positions of each trace by an along-track and an across-track offset, turned into the
 * local direction of the receiver track. OffsetDirectionChange takes the offsets from the
 * parameters or from file lines and wraps one OffsetCorrection in the returned change. Apply picks
 * the offset, derives the direction from a sliding window of receivers, and then advances the
 * window. Window, counters and current file line carry over between calls, so traces must come in
 * ascending order from 1, and the table must outlive the change.
 */
#include "headers/imports/OffsetDirectionCorrection.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <numbers>
#include <vector>

#include "headers/IoState.h"
#include "headers/imports/CorrectOffsetFile.h"
#include "platform/Prompter.h"
#include "shell/numeric/GeometryRoutines.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/OffsetFile.h"

namespace headerimport {
namespace {

enum WindowMode { Back = 0, Middle = 1, Forward = 2 };

struct Point {
  double x = 0, y = 0;
};

// The running state of one rewrite.
class OffsetCorrection {
 public:
  OffsetCorrection(const TracePositionTable& table, const HeaderUpdateParameters& p,
                   std::vector<CorrectOffsetLine> fileLines, bool offsetsPerEnsemble)
      : table_(table),
        count_(static_cast<int32_t>(table.size()) - 1),
        along_(p.P2),
        across_(p.P3),
        size_(std::clamp(static_cast<int32_t>(std::nearbyint(p.P1)), 1, 100)),
        half_(size_ / 2),
        mode_(static_cast<int32_t>(std::nearbyint(p.P4))),
        fileLines_(std::move(fileLines)),
        offsetsPerEnsemble_(offsetsPerEnsemble),
        distanceIndex_(Distances(table)) {
    // Back is the mode that goes by handled_, which restarts with each ensemble; Middle and
    // Forward go by the trace number within the whole file.
    if (offsetsPerEnsemble_) mode_ = Back;
    if (!fileLines_.empty()) TakeLine(0);
    if (!offsetsPerEnsemble_) {
      // Lines are taken until one carries this channel number; when none does, the last line stays
      // in force. Without file lines the offsets from P2 and P3 remain.
      const auto channel = static_cast<int32_t>(std::nearbyint(shell::FileHeader.ChannelNumber));
      while (nextLine_ < fileLines_.size() && ensemble_ != channel) TakeLine(nextLine_);
    }
    FillWindow(1);
  }

  void Apply(int32_t n, shell::TTraceRecord& h) {
    ++handled_;
    if (offsetsPerEnsemble_ && nextLine_ < fileLines_.size() && h.EnsembleNumber != ensemble_) {
      while (nextLine_ < fileLines_.size() && h.EnsembleNumber != ensemble_) TakeLine(nextLine_);
      // The current trace is the first of its ensemble, so its direction is taken afresh from the
      // refilled window. Lines are consumed forward only, so ensembles have to appear in the order
      // of the file lines.
      handled_ = 1;
      FillWindow(n);
    }
    // The length of the offset with the sign of its along part: along 3 and across 4 give 5, along
    // -3 and across 4 give -5.
    const float signedOffset = static_cast<float>(std::hypot(along_, across_)) * shell::SignOfSingle(along_);
    const float target = static_cast<float>(Row(n).Distance) - signedOffset;
    // The direction is read before the window advances: in Forward mode entry 1 is still trace n
    // at this point. Both steps precede the early return below, so the state stays current for
    // later traces.
    UpdateDirection(n);
    const double angle = Angle();
    AdvanceWindow(n);
    const float first = static_cast<float>(Row(1).Distance);
    const float last = static_cast<float>(Row(count_).Distance);
    // A purely along-track offset can use recorded positions, which follow a curved track: at
    // distance 20 with offset 5 the trace nearest to 15 supplies them. Targets outside the
    // recorded distances fall through to the shift by direction.
    if (mode_ == Back && across_ == 0 && signedOffset != 0 && first <= target && target <= last) {
      const TracePositionRow& from = Row(distanceIndex_.Nearest(target, 1e10, true));
      h.ShotX = from.ShotX, h.ShotY = from.ShotY, h.RecX = from.RecX, h.RecY = from.RecY;
      h.CMPX = from.CMPX, h.CMPY = from.CMPY, h.ShotZ = from.ShotZ, h.RecZ = from.RecZ;
      return;
    }
    const double dx = signedOffset * std::cos(angle);
    const double dy = signedOffset * std::sin(angle);
    h.RecX -= dx, h.RecY -= dy, h.ShotX -= dx, h.ShotY -= dy, h.CMPX -= dx, h.CMPY -= dy;
  }

 private:
  static std::vector<double> Distances(const TracePositionTable& table) {
    std::vector<double> distances(table.size());
    // Rounded to single precision like the target in Apply, so that equal distances compare equal.
    for (size_t i = 1; i < table.size(); ++i) distances[i] = static_cast<float>(table[i].Distance);
    return distances;
  }

  const TracePositionRow& Row(int32_t trace) const { return table_[static_cast<size_t>(trace)]; }
  Point Receiver(int32_t trace) const {
    // A window reaching beyond the file gets (0, 0) entries instead of reading outside the table.
    if (trace < 1 || trace > count_) return {};
    return {Row(trace).RecX, Row(trace).RecY};
  }
  // Window entry i, 1..size_.
  const Point& W(int32_t i) const { return window_[static_cast<size_t>(std::clamp(i, 1, size_) - 1)]; }

  void TakeLine(size_t line) {
    ensemble_ = fileLines_[line].Index;
    along_ = static_cast<float>(fileLines_[line].Inline);
    across_ = static_cast<float>(fileLines_[line].Transverse);
    nextLine_ = line + 1;
  }

  // The window from trace `start` on; in the middle mode its entries from half_ on (from 1 when
  // the window has a single entry), the lower ones 0.
  void FillWindow(int32_t start) {
    window_.assign(static_cast<size_t>(size_), Point{});
    const int32_t from = mode_ == Middle ? std::max(half_, 1) : 1;
    for (int32_t i = from; i <= size_; ++i) window_[static_cast<size_t>(i - 1)] = Receiver(start + i - from);
    tail_ = 0;
  }

  void UpdateDirection(int32_t n) {
    const Point current = Receiver(n);
    Point d = direction_;
    if (mode_ == Middle) {
      if (n >= count_ - half_) {
        d = Difference(W(size_), W(++tail_));
      } else if (n > half_) {
        d = Difference(W(size_), W(1));
      } else {
        // After n - 1 shifts this entry holds trace 1, so the zero entries below it are not used.
        // With size_ 5 and half_ 2 it is entry 2 for trace 1 and entry 1 for trace 2.
        d = Difference(W(size_), W(half_ - n + 1));
      }
    } else if (mode_ == Forward) {
      // Near the end the window stands still and tail_ moves its start. With 10 traces and size_ 4
      // it holds 7 to 10; traces 8, 9 and 10 use 10 - 7, 10 - 8 and 10 - 9.
      d = n <= count_ - size_ + 1 ? Difference(W(size_), W(1)) : Difference(W(size_), W(++tail_));
    } else if (handled_ == 1) {
      // This first direction looks ahead and is kept until size_ traces are handled; from then on
      // the window lies behind the current trace.
      d = Difference(W(size_), current);
    } else if (handled_ >= size_) {
      d = Difference(current, W(1));
    }
    direction_ = d;
  }

  static Point Difference(const Point& a, const Point& b) { return {a.x - b.x, a.y - b.y}; }

  double Angle() {
    double a = 0;
    if (direction_.x != 0) {
      // Keeps both arguments of the arctangent nonzero; the branch for x = 0 does so with a tiny
      // x. Without any movement the angle stays 0.
      if (direction_.y == 0) direction_.y = 1e-6;
      a = shell::ArcTanFullCircle(direction_.y, direction_.x);
    } else if (direction_.y != 0) {
      a = shell::ArcTanFullCircle(direction_.y, direction_.y * 0.0001);
    }
    // Together with the sign of the offset this restores both parts: for along -3 and across 4, -5
    // times the cosine and sine of atan(-4/3) is (-3, 4) relative to the track.
    if (along_ != 0) return a + std::atan(static_cast<double>(across_) / along_);
    // With no along part the quotient would divide by zero, so the angle is a quarter turn to the
    // side given by across_.
    return across_ < 0 ? a - std::numbers::pi / 2 : a + std::numbers::pi / 2;
  }

  void Append(const Point& p) {
    // One entry out and one in keeps the length at size_, which W relies on.
    window_.pop_front();
    window_.push_back(p);
  }

  void AdvanceWindow(int32_t n) {
    if (mode_ == Middle) {
      if (n + half_ <= count_) Append(Receiver(n + half_));
    } else if (mode_ == Forward) {
      if (n + size_ <= count_) Append(Receiver(n + size_));
    } else if (handled_ >= size_) {
      Append(Receiver(n));
    }
  }

  const TracePositionTable& table_;
  int32_t count_;
  float along_, across_;
  // half_ is initialised from size_, so size_ must stay declared before it.
  int32_t size_, half_, mode_;
  std::vector<CorrectOffsetLine> fileLines_;
  bool offsetsPerEnsemble_;
  SortedValueIndex distanceIndex_;
  size_t nextLine_ = 0;
  int32_t ensemble_ = 0;
  std::deque<Point> window_;
  // Entries already passed over at the end of the file, where the window no longer advances.
  int32_t tail_ = 0;
  // Traces applied since the start or since the current ensemble began, the current one included.
  int32_t handled_ = 0;
  Point direction_;
};

}  // namespace

bool OffsetDirectionChange(const TracePositionTable& table, HeaderUpdateParameters parameters,
                           CheckedTraceHeaderChange& change) {
  std::vector<CorrectOffsetLine> lines;
  const bool fromFile = io::TraceHeaderDialog.CorrectOffsetReadFromFile && io::TraceHeaderDialog.IsActiveWindow;
  // On a read error change is left untouched and the caller gets false.
  if (fromFile && !ReadCorrectOffsetLines(shell::CorrectOffsetFileName(), lines)) {
    platform::ShowError("error during reading Correct offset file CorrectOffset.txt");
    return false;
  }
  const bool perEnsemble = fromFile && shell::FileHeader.DataType == 3;
  // Held by shared_ptr so that copies of the change go on using the same running state.
  auto correction = std::make_shared<OffsetCorrection>(table, parameters, std::move(lines), perEnsemble);
  change = [correction](int32_t n, shell::TTraceRecord& h) {
    correction->Apply(n, h);
    return true;
  };
  return true;
}

}  // namespace headerimport
