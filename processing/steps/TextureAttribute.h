#pragma once
// "texture attribute": the profile quantised to grey levels, and for every sample one statistic
// of the grey-level co-occurrence counts of a window around it (GreyLevelCooccurrence.h). The
// output is in 32-bit floats, shown as a point section scaled to the attribute's range.
#include "processing/control/StepRoutines.h"

namespace processing {

void ProcessTextureAttribute(StepRoutineCall& call);

}  // namespace processing
