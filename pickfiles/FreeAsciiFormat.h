#pragma once
// The free ASCII pick format: which quantities of a pick are written as text columns and in
// which order. Every quantity has a place (its column, 0 when not written); the order in which
// the quantities were ticked gives the places 1..FreeAsciiColumnCount. This unit keeps that
// bookkeeping, writes one pick as one line and saves and restores the choice in the parameter
// file FreeAsciiFormat.txt of the program folder. The save-picks dialog shows the choice.
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "pickfiles/PickRecord.h"

namespace picks {

// The quantities in the order in which the bookkeeping checks them.
enum class FreeAsciiQuantity {
  TraceNumber,
  ShotX,
  ShotY,
  ShotZ,
  RecX,
  RecY,
  RecZ,
  TravelTimes,
  Amplitudes,
  Velocities,
  Depths,
  Elevations,
  OriginalFileNames,
  ProfileDistance,
  ProfileConstant,
  PickCodes,
};
inline constexpr int FreeAsciiQuantityCount = 16;

// The column choice: ticks and places by quantity, the number of places given out, and the
// separator item (0 tab, 1 blank, 2 comma).
struct FreeAsciiColumns {
  std::array<bool, FreeAsciiQuantityCount> Ticked{};
  std::array<double, FreeAsciiQuantityCount> Places{};
  int32_t FreeAsciiColumnCount = 0;
  // False while a parameter file is being loaded: ticks then give out no places.
  bool FreeAsciiRenumber = true;
  int32_t Separator = 0;

  bool& TickedOf(FreeAsciiQuantity q) { return Ticked[static_cast<size_t>(q)]; }
  double& PlaceOf(FreeAsciiQuantity q) { return Places[static_cast<size_t>(q)]; }
  // The place rounded to a column number.
  int32_t ColumnOf(FreeAsciiQuantity q) const;
};

// Gives every newly ticked quantity the next place and closes the gap of every unticked one.
void RenumberFreeAsciiPlaces(FreeAsciiColumns& columns);
// Lowers by 1 every place that is >= removed.
void ShiftFreeAsciiPlaces(FreeAsciiColumns& columns, double removed);
// Unticks every quantity, every place 0, FreeAsciiColumnCount 0.
void ClearFreeAsciiColumns(FreeAsciiColumns& columns);

// One pick as one line of the free format.
struct FreeAsciiLineRequest {
  const TotalLineGraphRecord* Picks = nullptr;
  int32_t Index = 1;              // 1-based number of the pick
  float ProfileConstant = 0;      // taken unless a fixed-array profile gives its own
  float Velocity = 0;             // for depths unless UsePickVelocities
  std::string FileName;           // written as the original file name
  bool UsePickVelocities = false;
  bool UseTraceHeaderElevations = true;  // elevations from the pick's receiver z
  double ReferenceLevel = 0;      // elevations otherwise from this level
  // With the fixed-array window as source: the constants of its profiles 1..128 (entry 0
  // unused), taken for picks of those profile numbers; empty otherwise.
  std::span<const float> FixedArrayProfileConstants;
};

// Appends the line of request.Index (ended by CR LF) to `text`: each column the quantities of
// that place in their write order, the separator between columns, none after the last.
void AppendFreeAsciiLine(std::string& text, const FreeAsciiColumns& columns, const FreeAsciiLineRequest& request);

// The parameter file <programDir>/FreeAsciiFormat.txt: the separator item and the 16 places.
// Saving reports nothing when the file cannot be written; loading clears the columns first and
// leaves them cleared when the file cannot be read.
bool SaveFreeAsciiParameters(const FreeAsciiColumns& columns, const std::string& programDir);
void LoadFreeAsciiParameters(FreeAsciiColumns& columns, const std::string& programDir);

}  // namespace picks
