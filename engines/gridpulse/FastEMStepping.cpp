/*
 * Switches the run to in-place fields, releases level 1 of the six components, then runs the one
 * stepping routine matching dimensions and order.
 */
#include "engines/gridpulse/FastEMStepping.h"

namespace gridpulse {

void StepEMFieldFast(FDRunState& s) {
  s.InPlaceFields = true;
  for (int c = 1; c <= 6; ++c) Component(s, c)[1].Release();
  const bool all = s.TEOnly != 1;
  if (s.SchemeDims == 3) {
    fast::Step3D(s, s.SchemeOrder);
  } else if (s.SchemeOrder == 4) {
    fast::Step2DOrder4(s, all);
  } else {
    fast::Step2DOrder2(s, all);
  }
}

}  // namespace gridpulse
