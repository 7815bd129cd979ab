#include "velocity/VelocityModelBracket.h"

#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"

namespace velocity {
namespace {

void SetWeights(double x, ModelBracket& bracket) {
  if (bracket.LeftIndex == 0) {
    bracket.WLeft = 0;
    bracket.WRight = 1;
  } else if (bracket.RightIndex == 0) {
    bracket.WLeft = 1;
    bracket.WRight = 0;
  } else {
    const double left = bracket.Left.Position;
    const double right = bracket.Right.Position;
    const double width = right - left;
    bracket.WLeft = width > 0 ? static_cast<float>((right - x) / width) : 0;
    bracket.WRight = width > 0 ? static_cast<float>((x - left) / width) : 0;
  }
}

}  // namespace

void Load1DModelsAroundPosition(const std::vector<std::string>& names, const ModelFileUnits& units, double x,
                                ModelBracket& bracket) {
  if (!(bracket.LeftBound < x && x < bracket.RightBound)) {
    bracket = ModelBracket{.LeftBound = -1e20, .RightBound = 1e20};
    const std::string folder = shell::ProjectSubfolder(shell::Globals.ProjectDir, "ROHDATA") + "/";
    VelocityModel1D work;
    for (size_t i = 0; i < names.size(); ++i) {
      if (!Read1DVelocityFile(folder + names[i], units.Convert, units.DistanceUnitPerMeter, work)) continue;
      const double position = work.Position;
      if (position <= x && position > bracket.LeftBound) {
        bracket.LeftBound = position;
        bracket.LeftIndex = static_cast<int32_t>(i) + 1;
        bracket.Left = work;
      } else if (position > x && position < bracket.RightBound) {
        bracket.RightBound = position;
        bracket.RightIndex = static_cast<int32_t>(i) + 1;
        bracket.Right = work;
      }
    }
  }
  SetWeights(x, bracket);
}

}  // namespace velocity
