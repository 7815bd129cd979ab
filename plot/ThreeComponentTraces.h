#pragma once
// Which traces a section shows on a three-component display: sorted by component, a display
// slot shows every third trace, starting at the component that the 2D window's view choice
// gives the slot; sorted by ensemble, every trace.
#include <cstdint>

namespace plot {

// Sets PlotGlobals.NthTrace and FirstTrace for `slot` from the 2D window's three-component
// switches (PlotHost): nothing changes while the three-component display is off. Sorted by
// component NthTrace is 3 and FirstTrace, by the view item: "xyz" and "xy" the slot, "xz" 1 for
// slot 1 else slot + 1, "yz" slot + 1, "x", "y", "z" 1, 2, 3. Sorted by ensemble both are 1.
void SelectThreeComponentTraces(int32_t slot);

}  // namespace plot
