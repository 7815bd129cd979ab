#pragma once
// The phase follower: from a clicked point on a phase it searches the same phase on every
// trace to the right and sets, removes or changes a pick on every n-th trace through the pick
// editing, until the phase leaves the picture, the profile ends, the user stops it, or it
// reaches the last pick set by hand or a construction change.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "picks/PickEditing.h"
#include "picks/PickRecord.h"

namespace picks {

// The follower's controls of the window that runs it.
struct PhaseFollowerControls {
  bool LastPickStop = false;        // stop at the trace of the last pick of the set
  bool AutoStart = false;           // set mode: start at the construction change to the left
  bool AutoStop = false;            // stop at a construction change or a change of ensemble
  bool PhaseFollowerActive = true;  // the window's follower button is enabled at the start
  int32_t PhaseFollowerDelay = 0;   // slows the follower down: milliseconds per pause
  bool CMPMode = false;             // the window shows its traces in CMP order
  // Lets the window's pending events through (a stop request then sets
  // platform::CancelProcessing); called at the follower's pace, but not again before
  // EventsInterval has passed. The marks of the picks made since the last call are drawn just
  // before it, all at once.
  std::function<void()> LetEventsThrough;
  std::chrono::milliseconds EventsInterval{0};
};

// True when the point (distance, time) lies within the plot area of the target's picture (the
// time reduced as its view says); always without a picture.
bool IsPickInsideWindowImage(double distance, double time, const PickEditWindow& target);

// Follows the phase under (trace, sample) of `dataFileName` to the right. nthTrace (raised to 1
// and written back) picks every n-th trace, the start trace rounded down to a multiple of it
// (a start below the n-th trace is kept); sampleRange is the largest step in samples from trace
// to trace. Exactly one of setMode, removeMode, changeMode is on: a trace with a pick (of the
// actual code with codes in use) has it changed or removed, a trace without one gets one unless
// removing. With allowAutoStart and the AutoStart control a set run starts at the nearest
// construction change or ensemble boundary to the left. Every pace * nthTrace-th trace the
// window's events are let through (see the controls). trace, sample, distance and time return the last pick made;
// stopped returns platform::CancelProcessing, finished is false when a stop control ended the
// run. A profile or a trace that cannot be read ends it.
void FollowPhase(const std::string& dataFileName, double& distance, double& time, int32_t& trace, int32_t& sample,
                 PickEditWindow& target, int32_t& count, TotalLineGraphRecord& picks, int32_t& nthTrace,
                 int32_t& sampleRange, bool setMode, bool removeMode, bool changeMode, int32_t pace,
                 const PhaseFollowerControls& controls, bool& stopped, bool& finished, bool allowAutoStart);

}  // namespace picks
