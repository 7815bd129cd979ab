/*
 * Connects the fixed-array window's pick options to the 2D data analysis window through four
 * callbacks in one shared hook structure. The callbacks capture nothing and look up the global
 * window pointer on each call, so they can be installed before that window exists and do nothing
 * while it is null.
 */
#include "app/forms/FixedArrayAnalysisPickHooks.h"

#include <QCheckBox>
#include <QFrame>
#include <QToolButton>
#include <utility>

#include "analysis/forms/AnalysisFormsState.h"
#include "analysis/forms/DataAnalysis.h"
#include "shell/state/ShellState.h"
#include "threed/forms/ThreeDFormsState.h"

namespace shell {

void InstallFixedArrayAnalysisPickHooks() {
  threed::FixedArrayAnalysisPickHooks& picks = threed::FixedArrayAnalysisPicks;
  picks.ReferPickColour = [](std::function<platform::Color()> pickColour) {
    if (analysis::DataAnalysis != nullptr) analysis::DataAnalysis->PickColorReference = std::move(pickColour);
  };
  picks.ShowUseLayerShowColors = [](bool checked) {
    analysis::TDataAnalysis* window = analysis::DataAnalysis;
    if (window == nullptr) return;
    window->PickUseLayerShowColorsBox->setChecked(checked);
    // The panel is disabled only when the box is checked and PickUseCode is also on; either one
    // alone leaves it enabled.
    window->NotActivePickColorPanel->setEnabled(!(checked && GlobalSettings.PickUseCode));
  };
  picks.UncheckThreeDPicks = [] {
    analysis::TDataAnalysis* window = analysis::DataAnalysis;
    // A box that is already clear ends the call here, so the pick panel is not laid out again for
    // nothing.
    if (window == nullptr || !window->PickUse3DPicks->isChecked()) return;
    window->PickUse3DPicks->setChecked(false);
    // The 2D window lays its pick panel out again only while it shows it.
    if (window->PickPanel->isVisible()) {
      window->PickUse3DPicksClick();
    } else {
      window->PickPanel3D->hide();
    }
  };
  picks.ShowChangePickPosition = [](bool checked) {
    if (analysis::DataAnalysis != nullptr) analysis::DataAnalysis->ChangePickPosition->setChecked(checked);
  };
}

}  // namespace shell
