#pragma once
// The texts of the modelling window's type boxes and their record codes: the model type
// ("wavetype?"), the finite-difference source, signal, boundary and output types, with the
// items the source and boundary boxes take for each model type; and the nominal frequency
// against the period of the finite-difference record.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace modelling {

// The items of the "wavetype?" box.
std::vector<std::string> ModelTypeItems();
// "electromagnetic" 0, "radar-velocity" 5, "seismic(elastic)" 10, "acoustic" 11,
// "sh-seismic" 12; any other text 0.
int32_t ModelTypeFromText(const std::string& text);
// The text of a model type code; none for a code without one (50, electric), for which the box
// keeps "electromagnetic".
std::optional<std::string> ModelTypeText(int32_t modelType);

// Items of the source type box by model type: "point source", "plane wave", "exploding
// reflector"; the third is empty for type 10.
std::vector<std::string> SourceTypeItems(int32_t modelType);
// Items of the boundary box: the electromagnetic ranges below type 10, the seismic bounds from
// it on, where types 11 and 12 read "absorbing-bound. REY." in items 1..3.
std::vector<std::string> BoundaryItems(int32_t modelType);
// Items of the signal type box ("Kuepper" .. "Klauder").
std::vector<std::string> SignalTypeItems();
// Items of the output type box ("total wavefield" .. "CMP"), codes 2..6.
std::vector<std::string> OutputTypeItems();

// The signal item of the Klauder sweep, which shows the frequency range.
inline constexpr int32_t KlauderSignalItem = 7;
// The boundary item that disables "free surface".
inline constexpr int32_t FreeSurfaceBoundaryItem = 4;

// Index of the first item whose text is `text`; none when no item matches.
std::optional<int32_t> ItemIndexOf(const std::vector<std::string>& items, const std::string& text);

// Box text to code and back for the boundary: items 1..4 give 1..4, item 0 and no match 0;
// codes 0..4 show their item, code 10 item 1, other codes none (the box stays as it is).
int32_t BoundaryCodeFromItem(std::optional<int32_t> item);
std::optional<int32_t> BoundaryItemOfCode(int32_t code);
// Output type: item + 2, 0 for no match; the item of a code, none outside 2..6.
int32_t OutputCodeFromItem(std::optional<int32_t> item);
std::optional<int32_t> OutputItemOfCode(int32_t code);

// Nominal frequency against period: toPeriod gives period = 1000 / frequency, else
// frequency = 1000 / period; 0 when the source value is 0 or less.
void ConvertFrequencyPeriod(float& frequency, float& period, bool toPeriod);

// 1 for the SH model type 12, else 0.
inline int32_t SHModelModeOf(int32_t modelType) { return modelType == 12 ? 1 : 0; }

}  // namespace modelling
