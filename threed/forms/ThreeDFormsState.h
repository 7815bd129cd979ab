#pragma once
// The 3D windows: one pointer to the one instance of each. ResetThreeDFormsState gives them
// their start-up values back.
#include "platform/SharedStateRegistry.h"

namespace threed {

class TSnv3DAnalysis;
class TSnv3DScanForm;
class TSnv3dEffectsForm;
class TFixedArray3D_Form;
class TProjectStatisticsForm;
class TCube3DForm;

// The 3D data interpretation window; nullptr until the first launch.
inline TSnv3DAnalysis* Snv3DAnalysis = nullptr;
// The 3D scan window; nullptr until the first launch.
inline TSnv3DScanForm* Snv3DScanForm = nullptr;
// The image effects dialog of the 3D data interpretation window, created at start-up.
inline TSnv3dEffectsForm* Snv3dEffectsForm = nullptr;
// The 3D fixed-array window, created at start-up.
inline TFixedArray3D_Form* FixedArray3D_Form = nullptr;
// The statistics window of the lines of a project, created at start-up.
inline TProjectStatisticsForm* ProjectStatisticsForm = nullptr;
// The 3D cube window; nullptr while none is open.
inline TCube3DForm* Cube3DForm = nullptr;

// Every instance above back to its start-up value.
inline void ResetThreeDFormsState() {
  Snv3DAnalysis = nullptr;
  Snv3DScanForm = nullptr;
  Snv3dEffectsForm = nullptr;
  FixedArray3D_Form = nullptr;
  ProjectStatisticsForm = nullptr;
  Cube3DForm = nullptr;
}

inline const bool ThreeDFormsStateResetRegistered = platform::RegisterSharedStateReset(&ResetThreeDFormsState);

}  // namespace threed
