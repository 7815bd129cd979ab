/*
 * Stores a slot's first trace and trace stride in PlotGlobals, which holds one pair for all slots,
 * so it must run again for each slot.
 */
#include "plot/ThreeComponentTraces.h"

#include "plot/PlotState.h"

namespace plot {

void SelectThreeComponentTraces(int32_t slot) {
  const PlotHostState& host = PlotHost;
  if (!host.ThreeCompMode) return;
  PlotOptionGlobals& g = PlotGlobals;
  if (host.ThreeCompSortBoxIndex != 1) {
    g.NthTrace = 1;
    g.FirstTrace = 1;
    return;
  }
  g.NthTrace = 3;
  switch (host.ThreeCompViewIndex) {
    case 2:
      g.FirstTrace = slot == 1 ? 1 : slot + 1;
      break;
    case 3:
      g.FirstTrace = slot + 1;
      break;
    case 4:
    case 5:
    case 6:
      // View 5 gives component 2 in whichever slot asks.
      g.FirstTrace = host.ThreeCompViewIndex - 3;
      break;
    default:  // "xyz", "xy"
      g.FirstTrace = slot;
      break;
  }
}

}  // namespace plot
