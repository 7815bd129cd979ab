/*
 * Maps component numbers 1 to 6 to the state's own field arrays; other numbers give null.
 */
#include "engines/gridpulse/FDRunState.h"

namespace gridpulse {

NodeArray* Component(FDRunState& state, int c) {
  switch (c) {
    case 1: return state.Ex;
    case 2: return state.Ey;
    case 3: return state.Ez;
    case 4: return state.Hx;
    case 5: return state.Hy;
    case 6: return state.Hz;
    default: return nullptr;
  }
}

}  // namespace gridpulse
