#pragma once
// The phase follower: from a clicked point on a phase it searches the same phase on every
// trace to the right and sets, removes or changes a pick on every n-th trace through the pick
// editing, until the phase leaves the picture, the profile ends, the user stops it, or it
// reaches the last pick set by hand or a construction change.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "pickfiles/PickRecord.h"
#include "picks/PickEditing.h"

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

// What a follower run does besides the window's controls.
struct PhaseFollowRequest {
  PickEditMode Mode = PickEditMode::Set;  // done to the pick of every n-th trace
  int32_t SampleRange = 0;                // the largest step in samples from trace to trace
  int32_t Pace = 1;                       // events go through every Pace * n-th trace
  bool AllowAutoStart = false;            // a set run may start at the AutoStart point
};

// A point on the followed phase: where a run starts and, on return, its last pick.
struct PhasePoint {
  double Distance = 0;
  double Time = 0;
  int32_t Trace = 0;
  int32_t Sample = 0;
};

// How a run ended: Stopped is platform::CancelProcessing at its end, Finished false when a
// stop control ended it.
struct PhaseFollowOutcome {
  bool Stopped = false;
  bool Finished = true;
};

// Follows the phase under point.Trace, point.Sample of `dataFileName` to the right. nthTrace
// (raised to 1 and written back) picks every n-th trace, the start trace rounded down to a
// multiple of it (a start below the n-th trace is kept). A trace with a pick (of the actual
// code with codes in use) has it changed or removed, a trace without one gets one unless
// removing. With AllowAutoStart and the AutoStart control a set run starts at the nearest
// construction change or ensemble boundary to the left. Every Pace * nthTrace-th trace the
// window's events are let through (see the controls). A profile or a trace that cannot be read
// ends the run.
PhaseFollowOutcome FollowPhase(const std::string& dataFileName, const PhaseFollowRequest& request,
                               const PhaseFollowerControls& controls, PhasePoint& point, int32_t& nthTrace,
                               PickEditWindow& target, int32_t& count, TotalLineGraphRecord& picks);

}  // namespace picks
