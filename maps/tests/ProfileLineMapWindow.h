#pragma once
// The line map window of the tests, shown at 900 x 640 as the 2D window's "profile line" opens it.
#include <memory>

#include "maps/forms/IntChoiceForm.h"
#include "maps/forms/LineMapRequest.h"
#include "maps/forms/MapFormsState.h"

namespace maps::linemapfixture {

inline std::unique_ptr<TIntChoiceForm> OpenProfileLineMap() {
  auto window = std::make_unique<TIntChoiceForm>();
  IntChoiceForm = window.get();
  window->resize(900, 640);
  window->show();
  LineMapRequest request;
  request.Opener = LineMapOpener::ProfileLine;
  window->FormShow(request);
  return window;
}

}  // namespace maps::linemapfixture
