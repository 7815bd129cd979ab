#pragma once
// The automatic picker: finds the picks of one profile by itself inside a search window and
// adds them to a pick set through the pick editing, as if they had been clicked. Four object
// types: isolated objects that stand out against their neighbour traces, first arrivals, a
// continuous reflector (the strongest sample of the wanted polarity in every trace), and the
// phase follower from an automatically found start point. The picks are then corrected,
// optionally interpolated and sorted by trace.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "pickfiles/AutoPickParameters.h"
#include "pickfiles/PickRecord.h"
#include "picks/PhaseFollower.h"
#include "picks/PickEditing.h"
#include "platform/Canvas.h"

namespace picks {

// The object types of AutoPickParameterRecord::ObjectType.
enum AutoPickObjectType : int32_t {
  SingleObjects = 0,
  FirstArrivals = 1,
  ContinuousReflector = 2,
  PhaseFollowerObjects = 3,
};

// The first and last sample of the search window at distance x of the current profile: the
// window's times shifted by (x - FirstDistance) * tan(Slope degrees), limited to the trace (a
// window above the trace gives 1..1, one below it n..n).
struct SampleWindow {
  int32_t First = 1;
  int32_t Last = 1;
};
SampleWindow GetAutoPickSampleWindow(double x, const AutoPickParameterRecord& params);

// Corner 1..4 of the search window as the windows draw it (distance, time): the window's top
// and bottom at FirstDistance and EndDistance, with the slope the picker searches with. Any
// other corner number leaves the values unchanged.
void GetAutoPickWindowCorner(int32_t corner, const AutoPickParameterRecord& params, double& distance, double& time);

// The four corners as pixels of `view` (held within -32000..32000), the polygon the windows
// draw the search window as.
std::array<platform::Point, 4> AutoPickWindowPolygon(const AutoPickParameterRecord& params, const PickWindowView& view);

// The window whose profile is picked: where the picks are drawn, its pick options and what the
// picker asks of it.
struct AutoPickWindow {
  PickEditWindow Edit;  // pictures, view, pick options and window number (1, or 10 fixed array)
  bool CmpMode = false;                // the window shows its traces in CMP order
  PhaseFollowerControls Follower;      // the window's phase follower controls
  int32_t FollowerPace = 1;            // events go through every pace * n-th trace
  std::function<void()> EnablePhaseFollower;  // enables the window's follower button
  std::function<void()> Replot;               // the window drawn afresh with its overlays
};

// Picks the profile `dataFileName` (its header is read into the header globals) as `params`
// say and adds the picks to the set (count entries), drawing them into the window. Reports
// wrong scales ("autopick parameters wrong - please check"), a trace file that cannot be opened
// or is shorter than its header says, and a phase follower that finds no start; then nothing
// changes. Polls platform::CancelProcessing every 50 traces: a cancelled run keeps the picks
// made so far and skips the corrections. False when the run did not end normally.
// `keptBytes` is the memory the statistics pass may fill with what the picking pass needs of
// the traces (the single objects' candidates, the first arrivals' onsets); the traces beyond
// it are read and examined again.
inline constexpr size_t kAutoPickKeptBytes = size_t{64} << 20;
bool RunAutoPick(const std::string& dataFileName, const AutoPickParameterRecord& params, AutoPickWindow& window,
                 int32_t& count, TotalLineGraphRecord& picks, size_t keptBytes = kAutoPickKeptBytes);

}  // namespace picks
