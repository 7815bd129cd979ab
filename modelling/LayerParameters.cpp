#include "modelling/LayerParameters.h"

#include "modelling/FDParameters.h"
#include "shell/state/GlobalSettings.h"

namespace modelling {

void SetLayerParameterDefaults(int32_t modelType, float& value, int32_t column, bool forceZero) {
  if (column == 3 && modelType < 5 && value >= 100) value = 99.999F;
  if (!(value < 1e-8F)) return;
  if (modelType < 5) {
    if (column == 1 || column == 2) value = 1;
    if (column == 3) value = 0;
  } else if (modelType < FirstSeismicModelType) {
    value = column == 1 ? 0.1F : 0.0F;
  } else {
    if (column == 1 && modelType != 12) value = 1000;
    if (column == 2 && modelType != 11) value = 500;
    if (column == 3) value = 1;
  }
  if (forceZero) value = 0;
}

std::string ModelDistanceUnit() { return shell::ModDefDistDimText() == "FOOT" ? "ft" : "m"; }

std::string GetModelParameterCaption(const TModelRecord* model, int32_t column) {
  if (model == nullptr || column < 3 || column > 8) return "";
  const std::string velocity = "[" + ModelDistanceUnit() + "/s]";
  // Columns 3..8 by model type; "" where the type has no such parameter.
  struct Captions {
    const char* texts[6];
  };
  static const Captions electromagnetic{{"epsilon", "mue", "sigma[S/m]", "de/dz", "d\xB5/dz", "ds/dz"}};
  static const Captions elastic{{"vp", "vs", "den.[g/cm\xB3]", "dvp/dz", "dvs/dz", "dd/dz"}};
  static const Captions acoustic{{"vp", "", "den.[g/cm\xB3]", "dvp/dz", "", "dd/dz"}};
  static const Captions sh{{"", "vs", "density", "", "dvs/dz", "dd/dz"}};
  const int32_t type = model->ModelType;
  const Captions* captions = type < 5 ? &electromagnetic
                             : type == 10 ? &elastic
                             : type == 11 ? &acoustic
                             : type == 12 ? &sh
                                          : nullptr;
  if (captions == nullptr) return "";
  std::string text = captions->texts[column - 3];
  if (text == "vp" || text == "vs") text += velocity;
  return text;
}

}  // namespace modelling

namespace modelling {

float LimitRandomDensity(float density) { return density <= 0 || density > 100 ? 100.0F : density; }

void ApplyLayerTableRules(TLayerRecord& layer) {
  layer.RandomLayer = static_cast<int16_t>(layer.RandomLayer == 1 ? 1 : 0);
  if (layer.RandomLayer == 1) {
    layer.RandomDensity = LimitRandomDensity(layer.RandomDensity);
    layer.RandomStart = layer.RandomStart != 0 ? 1 : 0;
  }
  layer.TransitionZone = static_cast<int16_t>(layer.TransitionZone == 1 ? 1 : 0);
}

}  // namespace modelling
