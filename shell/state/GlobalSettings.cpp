/*
 * Derives the modelling unit and vacuum velocity from the selected radio item, so all three stay
 * in step when the selection goes through SelectModDefDistDim.
 */
#include "shell/state/GlobalSettings.h"

namespace shell {

std::string ModDefDistDimText() {
  const int32_t index = GlobalSettingsControls.ModDefDistDim.ItemIndex;
  return index >= 0 && index < static_cast<int32_t>(ModDefDistDimItems.size()) ? ModDefDistDimItems[index] : "";
}

float VacuumVelocityPerNs(const std::string& distanceUnit) { return distanceUnit == "FOOT" ? 0.984F : 0.3F; }

void SelectModDefDistDim(int32_t itemIndex) {
  GlobalSettingsControls.ModDefDistDim.ItemIndex = itemIndex;
  GlobalSettingsState& s = GlobalSettings;
  // An index outside the list gives an empty text, which ends in metres and 0.3.
  const std::string unit = ModDefDistDimText();
  s.ModellingDistanceUnit = unit == "FOOT" ? "ft" : "m";
  s.ModellingVacuumVelocity = VacuumVelocityPerNs(unit);
}

}  // namespace shell
