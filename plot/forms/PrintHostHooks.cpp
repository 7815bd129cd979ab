/*
 * Holds the single hook set, created empty on first use.
 */
#include "plot/forms/PrintHostHooks.h"

namespace plot {

PrintHostHookSet& PrintHostHooks() {
  static PrintHostHookSet hooks;
  return hooks;
}

}  // namespace plot
