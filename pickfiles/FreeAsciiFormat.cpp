/*
 * Keeps a set of ticked quantities in step with their column numbers and turns one pick into a
 * line of text from them. Ticks become places in the renumbering, and the line writer then walks
 * the columns from 1 to the count and looks up which quantities sit there. The parameter file
 * stores the places without the ticks, so loading rebuilds ticks and count from them. Field width
 * and decimals come from the shared global settings, not from the column choice.
 */
#include "pickfiles/FreeAsciiFormat.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string_view>

#include "pickfiles/PickTextScan.h"

#include "platform/AtomicFileWriter.h"
#include "shell/state/ShellState.h"
#include "shell/text/FieldTexts.h"

namespace picks {
namespace {

using Q = FreeAsciiQuantity;

// Line order of the parameter file, shared by saving and loading. It differs from the enum order,
// and changing it would hand the places in existing files to other quantities.
constexpr std::array<Q, FreeAsciiQuantityCount> kFileOrder = {
    Q::TraceNumber, Q::ShotX,        Q::ShotY,     Q::ShotZ,           Q::RecX,            Q::RecY,
    Q::RecZ,        Q::TravelTimes,  Q::Amplitudes, Q::Depths,         Q::OriginalFileNames, Q::ProfileDistance,
    Q::ProfileConstant, Q::PickCodes, Q::Velocities, Q::Elevations};

// Decides which quantity comes first when several share a column.
constexpr std::array<Q, FreeAsciiQuantityCount> kWriteOrder = {
    Q::TraceNumber, Q::ShotX,  Q::ShotY,      Q::ShotZ,       Q::RecX,      Q::RecY,       Q::RecZ,       Q::ProfileDistance,
    Q::ProfileConstant, Q::TravelTimes, Q::Depths, Q::Elevations, Q::PickCodes, Q::Amplitudes, Q::Velocities,
    Q::OriginalFileNames};

constexpr const char* kParameterFile = "/FreeAsciiFormat.txt";

// The carriage return is stripped too, because the parameter file is read in binary mode and
// getline leaves it at the line end.
std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The value of a real quantity of `pick`.
double RealValue(Q q, const LineGraphValueRecord& pick, double profileConstant, double depth, double elevation) {
  // The default case stands for velocities. Trace number, pick code and file name must be handled
  // by the caller, since they would end up there as well.
  switch (q) {
    case Q::ShotX: return pick.SourceX;
    case Q::ShotY: return pick.SourceY;
    case Q::ShotZ: return pick.SourceZ;
    case Q::RecX: return pick.ReceiverX;
    case Q::RecY: return pick.ReceiverY;
    case Q::RecZ: return pick.ReceiverZ;
    case Q::ProfileDistance: return pick.Distance;
    case Q::ProfileConstant: return profileConstant;
    case Q::TravelTimes: return pick.Time;
    case Q::Depths: return depth;
    case Q::Elevations: return elevation;
    case Q::Amplitudes: return static_cast<float>(pick.Amplitude);
    default: return static_cast<float>(pick.Velocity);
  }
}

char SeparatorChar(int32_t item) { return item == 1 ? ' ' : (item == 2 ? ',' : '\t'); }

}  // namespace

// With the default rounding mode halves go to the even number, so 2.5 gives column 2. The limit
// protects the integer cast; a huge or NaN place gives 0, which matches no column because columns
// start at 1.
int32_t FreeAsciiColumns::ColumnOf(FreeAsciiQuantity q) const {
  const double place = std::nearbyint(Places[static_cast<size_t>(q)]);
  return std::fabs(place) < 2147483647.0 ? static_cast<int32_t>(place) : 0;
}

// The threshold is passed by value, so it stays fixed even when the caller hands in one of the
// places being lowered.
void ShiftFreeAsciiPlaces(FreeAsciiColumns& columns, double removed) {
  for (double& place : columns.Places) {
    if (place >= removed) place -= 1;
  }
}

// Works in enum order, so quantities ticked together get their places in that order. With places
// 1, 2, 3 and the second unticked, the count drops to 2, the third moves to 2 and the second
// becomes 0.
void RenumberFreeAsciiPlaces(FreeAsciiColumns& columns) {
  for (int q = 0; q < FreeAsciiQuantityCount; ++q) {
    double& place = columns.Places[static_cast<size_t>(q)];
    if (columns.Ticked[static_cast<size_t>(q)] && place == 0) {
      place = ++columns.FreeAsciiColumnCount;
    } else if (!columns.Ticked[static_cast<size_t>(q)] && place != 0) {
      --columns.FreeAsciiColumnCount;
      if (columns.FreeAsciiColumnCount > 0) ShiftFreeAsciiPlaces(columns, place);
      // The shift has lowered this place as well, so it must be zeroed afterwards.
      place = 0;
    }
  }
}

void ClearFreeAsciiColumns(FreeAsciiColumns& columns) {
  columns.Ticked.fill(false);
  columns.Places.fill(0);
  columns.FreeAsciiColumnCount = 0;
}

void AppendFreeAsciiLine(std::string& text, const FreeAsciiColumns& columns, const FreeAsciiLineRequest& request) {
  // The index must lie between 1 and the number of picks; it is not checked here.
  const LineGraphValueRecord& pick = request.Picks->LineGraphValues[static_cast<size_t>(request.Index - 1)];
  const int places = shell::GlobalSettings.PickPlaces;
  const int decimals = shell::GlobalSettings.PickDecimalPlaces;
  double profileConstant = request.ProfileConstant;
  const int32_t profile = pick.ProfileNumber;
  // The size test also covers an empty span, in which case the request's own constant stays in
  // force.
  if (profile >= 1 && profile <= 128 && static_cast<size_t>(profile) < request.FixedArrayProfileConstants.size()) {
    profileConstant = request.FixedArrayProfileConstants[static_cast<size_t>(profile)];
  }
  const double velocity = request.UsePickVelocities ? static_cast<float>(pick.Velocity) : request.Velocity;
  // Half the time is used because the wave travels down and back. Time 100 at velocity 0.1 gives
  // depth 5, and a reference level of 20 then gives elevation 15.
  const double depth = pick.Time * 0.5 * velocity;
  const double elevation =
      (request.UseTraceHeaderElevations ? static_cast<double>(pick.ReceiverZ) : request.ReferenceLevel) - depth;
  for (int32_t column = 1; column <= columns.FreeAsciiColumnCount; ++column) {
    for (Q q : kWriteOrder) {
      // Quantities with the same column number are written one after the other with no separator
      // between them, while a column without a quantity becomes an empty field.
      if (columns.ColumnOf(q) != column) continue;
      switch (q) {
        case Q::TraceNumber: text += shell::IntegerField(pick.TraceNumber, 6); break;
        case Q::PickCodes: text += shell::IntegerField(pick.Code, 6); break;
        case Q::OriginalFileNames: text += request.FileName; break;
        default: {
          const double value = RealValue(q, pick, profileConstant, depth, elevation);
          shell::AppendFixedField(text, value, places, decimals);
        }
      }
    }
    if (column != columns.FreeAsciiColumnCount) text += SeparatorChar(columns.Separator);
  }
  text += "\r\n";
}

bool SaveFreeAsciiParameters(const FreeAsciiColumns& columns, const std::string& programDir) {
  std::string content = std::to_string(columns.Separator) + "\r\n";
  for (Q q : kFileOrder) content += shell::ScientificField(columns.Places[static_cast<size_t>(q)], 14) + "\r\n";
  return platform::WriteFileAtomically(programDir + kParameterFile, content) == 0;
}

void LoadFreeAsciiParameters(FreeAsciiColumns& columns, const std::string& programDir) {
  // Clearing does not touch the separator, so it keeps its earlier value when the file or a
  // readable first line is missing.
  ClearFreeAsciiColumns(columns);
  columns.FreeAsciiRenumber = false;
  std::ifstream file(programDir + kParameterFile, std::ios::binary);
  std::string line;
  if (file && std::getline(file, line)) {
    // A separator item outside 0..2 selects the nearest one.
    double item = 0;
    if (ParseRealToken(Trimmed(line), item)) {
      // Clamping before rounding keeps the result within 0..2: an item of 7 becomes 2 and 1.4
      // becomes 1.
      columns.Separator = static_cast<int32_t>(std::nearbyint(std::clamp(item, 0.0, 2.0)));
    }
    for (Q q : kFileOrder) {
      // A file that ends early leaves the remaining quantities at place 0, hence unticked.
      if (!std::getline(file, line)) break;
      double place = 0;
      if (ParseRealToken(Trimmed(line), place)) columns.PlaceOf(q) = place;
    }
    for (int q = 0; q < FreeAsciiQuantityCount; ++q) {
      if (columns.Places[static_cast<size_t>(q)] > 0) {
        columns.Ticked[static_cast<size_t>(q)] = true;
        ++columns.FreeAsciiColumnCount;
      }
    }
  }
  columns.FreeAsciiRenumber = true;
  RenumberFreeAsciiPlaces(columns);
}

}  // namespace picks
