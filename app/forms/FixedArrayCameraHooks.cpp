/*
 * Lets the fixed-array window open, close and follow the camera image window through shared
 * callbacks. Only Open creates that window; Close and Follow tolerate its absence.
 */
#include "app/forms/FixedArrayCameraHooks.h"

#include <utility>

#include "analysis/forms/AnalysisFormsState.h"
#include "analysis/forms/ViewImageForm.h"
#include "threed/forms/ThreeDFormsState.h"

namespace shell {

void InstallFixedArrayCameraHooks() {
  threed::FixedArrayCameraHooks& camera = threed::FixedArrayCameraImages;
  camera.Open = [](QWidget* owner, bool byTraceNumber, const std::string& markerFile, std::function<void()> closed) {
    // Later opens reuse this window, so the owner passed by the first call stays in force.
    if (analysis::ViewImageForm == nullptr) analysis::ViewImageForm = new analysis::TViewImageForm(owner);
    analysis::ViewImageForm->Closed = std::move(closed);
    return analysis::ViewImageForm->ChooseCameraImages(byTraceNumber, markerFile);
  };
  camera.Close = [] {
    if (analysis::ViewImageForm != nullptr) analysis::ViewImageForm->CloseView();
  };
  camera.Follow = [](bool byTraceNumber, int32_t cursorTrace, int32_t& trace) {
    // Without a window the result is false and trace keeps its value.
    return analysis::ViewImageForm != nullptr &&
           analysis::ViewImageForm->ShowNearestCameraImage(byTraceNumber, cursorTrace, trace);
  };
}

}  // namespace shell
