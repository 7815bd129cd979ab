/*
 * Translates between the texts shown in the type boxes and the numbers kept in the records. Model
 * types go through one table of text and code pairs, while boundary and output types go by item
 * position, so reordering those lists changes the codes. The optional index from ItemIndexOf fits
 * BoundaryCodeFromItem and OutputCodeFromItem, which turn an empty one into 0. No state is kept
 * between calls.
 */
#include "modelling/ModelTypeBoxes.h"

#include <array>
#include <utility>

#include "modelling/FDParameters.h"

namespace modelling {
namespace {

struct ModelTypeName {
  const char* Text;
  int32_t Code;
};

constexpr std::array<ModelTypeName, 5> ModelTypeNames{{{"electromagnetic", 0},
                                                       {"radar-velocity", 5},
                                                       {"seismic(elastic)", 10},
                                                       {"acoustic", 11},
                                                       {"sh-seismic", 12}}};

}  // namespace

std::vector<std::string> ModelTypeItems() { return {"electromagnetic", "seismic(elastic)", "acoustic", "sh-seismic"}; }

int32_t ModelTypeFromText(const std::string& text) {
  for (const ModelTypeName& name : ModelTypeNames) {
    if (text == name.Text) return name.Code;
  }
  // The same value as for "electromagnetic", so a caller cannot tell an unknown text from that
  // type.
  return 0;
}

std::optional<std::string> ModelTypeText(int32_t modelType) {
  for (const ModelTypeName& name : ModelTypeNames) {
    if (modelType == name.Code) return std::string(name.Text);
  }
  return std::nullopt;
}

std::vector<std::string> SourceTypeItems(int32_t modelType) {
  // The empty text keeps the list at three items for type 10.
  return {"point source", "plane wave", modelType == 10 ? "" : "exploding reflector"};
}

std::vector<std::string> BoundaryItems(int32_t modelType) {
  if (modelType < FirstSeismicModelType) {
    return {"reflecting", "lin.absorbing-range", "exp.absorbing-range", "big lin.absorb.range", "big exp.absorb.range"};
  }
  if (modelType == 11 || modelType == 12) {
    // With three equal texts ItemIndexOf finds item 1 for each of them; only the index tells items
    // 1 to 3 apart.
    return {"reflecting", "absorbing-bound. REY.", "absorbing-bound. REY.", "absorbing-bound. REY.",
            "free surface/borders"};
  }
  return {"reflecting", "absorbing-bound. A1", "absorbing-bound. REY.", "absorbing-bound. A2", "free surface/borders"};
}

std::vector<std::string> SignalTypeItems() {
  // "Klauder" must stay at index 7 to match KlauderSignalItem.
  return {"Kuepper", "sine", "Ricker", "digitized signal", "Kuepper 4 Extr. damped", "Kuepper 6 Extr. damped",
          "sine continuous", "Klauder"};
}

std::vector<std::string> OutputTypeItems() {
  return {"total wavefield", "single line", "several single lines", "ConstantOffset", "CMP"};
}

std::optional<int32_t> ItemIndexOf(const std::vector<std::string>& items, const std::string& text) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i] == text) return static_cast<int32_t>(i);
  }
  return std::nullopt;
}

int32_t BoundaryCodeFromItem(std::optional<int32_t> item) { return item && *item >= 1 && *item <= 4 ? *item : 0; }

std::optional<int32_t> BoundaryItemOfCode(int32_t code) {
  if (code >= 0 && code <= 4) return code;
  // One-way: code 10 shows item 1, which BoundaryCodeFromItem turns into 1, not 10.
  if (code == 10) return 1;
  return std::nullopt;
}

int32_t OutputCodeFromItem(std::optional<int32_t> item) { return item ? *item + 2 : 0; }

std::optional<int32_t> OutputItemOfCode(int32_t code) {
  if (code >= 2 && code <= 6) return code - 2;
  return std::nullopt;
}

// Overwrites only the target value: frequency 25 with toPeriod gives period 40. The test for > 0
// also prevents a division by zero.
void ConvertFrequencyPeriod(float& frequency, float& period, bool toPeriod) {
  if (toPeriod) {
    period = frequency > 0 ? 1000.0F / frequency : 0.0F;
  } else {
    frequency = period > 0 ? 1000.0F / period : 0.0F;
  }
}

}  // namespace modelling
