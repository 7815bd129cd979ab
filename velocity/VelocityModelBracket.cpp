/*
 * Finds the 1D models on both sides of a profile position and the weights for interpolating
 * between them. Load1DModelsAroundPosition and BracketLoadedModels differ only in the callable
 * they give to SelectBracket, one reading files and the other handing out models already in
 * memory. The caller's bracket doubles as the cache, so passing the same one for successive
 * positions saves searches.
 */
#include "velocity/VelocityModelBracket.h"

#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"

namespace velocity {
namespace {

std::string RawDataFolder() { return shell::ProjectSubfolder(shell::Globals.ProjectDir, "ROHDATA"); }

void SetWeights(double x, ModelBracket& bracket) {
  // This branch also covers the case of no model at all, so index 0 on the left has to be tested
  // first.
  if (bracket.LeftIndex == 0) {
    bracket.WLeft = 0;
    bracket.WRight = 1;
  } else if (bracket.RightIndex == 0) {
    bracket.WLeft = 1;
    bracket.WRight = 0;
  } else {
    // Models at 10 and 20 with x = 13 give 0.7 on the left and 0.3 on the right.
    const double left = bracket.Left.Position;
    const double right = bracket.Right.Position;
    const double width = right - left;
    bracket.WLeft = width > 0 ? static_cast<float>((right - x) / width) : 0;
    bracket.WRight = width > 0 ? static_cast<float>((x - left) / width) : 0;
  }
}

// The bracket around x from `count` models; modelAt(i) gives model i + 1 of the list, nullptr
// when it takes no part. Nothing is looked at while x stays inside the bracket.
template <class ModelAt>
void SelectBracket(size_t count, const ModelAt& modelAt, double x, ModelBracket& bracket) {
  // The kept bracket knows nothing of the list it came from: for another list it has to be reset,
  // or the old models stay while x lies inside. On reaching the right bound the search runs again
  // and that model becomes the left one.
  if (!(bracket.LeftBound < x && x < bracket.RightBound)) {
    bracket = ModelBracket{.LeftBound = -1e20, .RightBound = 1e20};
    for (size_t i = 0; i < count; ++i) {
      const VelocityModel1D* model = modelAt(i);
      if (model == nullptr) continue;
      const double position = model->Position;
      if (position <= x && position > bracket.LeftBound) {
        bracket.LeftBound = position;
        bracket.LeftIndex = static_cast<int32_t>(i) + 1;
        // Copied, because the callable may return the same work model on each call and overwrite
        // it with the next file.
        bracket.Left = *model;
      } else if (position > x && position < bracket.RightBound) {
        bracket.RightBound = position;
        bracket.RightIndex = static_cast<int32_t>(i) + 1;
        bracket.Right = *model;
      }
    }
  }
  // Needed on every call, since x moves even when the models stay.
  SetWeights(x, bracket);
}

}  // namespace

void Load1DModelsAroundPosition(const std::vector<std::string>& names, const ModelFileUnits& units, double x,
                                ModelBracket& bracket) {
  const std::string folder = RawDataFolder();
  VelocityModel1D work;
  const auto readModel = [&](size_t i) -> const VelocityModel1D* {
    const bool read =
        Read1DVelocityFile(ListedModelPath(folder, names[i]), units.Convert, units.DistanceUnitPerMeter, work);
    return read ? &work : nullptr;
  };
  SelectBracket(names.size(), readModel, x, bracket);
}

LoadedModelList Read1DModelsOfList(const std::vector<std::string>& names, const ModelFileUnits& units) {
  const std::string folder = RawDataFolder();
  LoadedModelList models;
  models.reserve(names.size());
  for (const std::string& name : names) {
    VelocityModel1D model;
    if (Read1DVelocityFile(ListedModelPath(folder, name), units.Convert, units.DistanceUnitPerMeter, model)) {
      models.emplace_back(std::move(model));
    } else {
      // The empty entry keeps the list in step with the names, so the bracket indices match those
      // of the file route.
      models.emplace_back();
    }
  }
  return models;
}

void BracketLoadedModels(const LoadedModelList& models, double x, ModelBracket& bracket) {
  const auto loaded = [&models](size_t i) { return models[i] ? &*models[i] : nullptr; };
  SelectBracket(models.size(), loaded, x, bracket);
}

}  // namespace velocity
