#pragma once
// The shared state of the line maps: the line-end table of the interactive line choice and what
// the maps keep between runs through the settings file. ResetMapState gives them their
// start-up values back.
#include <array>
#include <cstdint>
#include <string>

#include "platform/SharedStateRegistry.h"

namespace maps {

// The line table of the interactive line choice: start and end x and y of up to 3000 lines.
// Entries 3000, 2999, 2998 and 2997 belong to the profiles shown in display slots 1 to 4; the
// section plot stores there the receiver coordinates of the first and last trace it reads.

inline constexpr int32_t LineEndCount = 3000;

struct LineEndTable {
  // Indices 1..LineEndCount (index 0 unused).
  std::array<double, LineEndCount + 1> StartX{};
  std::array<double, LineEndCount + 1> EndX{};
  std::array<double, LineEndCount + 1> StartY{};
  std::array<double, LineEndCount + 1> EndY{};
  // For display slots 1..4 (index 0 unused): the distance of the first trace the section plot
  // read, where the slot's line starts.
  std::array<double, 5> SlotStartDistance{};
};

// Start and end coordinates of lines 1..3000.
inline LineEndTable LineEndCoordinates;
// Which rows of the line table the interactive line choice uses, and how each lies in the map's
// plane: 0 not in the plane; -1, -2, -3 in the plane and not chosen, the line running along X,
// Y or Z; +1, +2, +3 the same and chosen.
struct LineChoiceTable {
  int32_t ChoiceLineCount = 0;  // rows 1..ChoiceLineCount of LineEndCoordinates
  std::array<int32_t, LineEndCount + 1> ChoiceLineState{};
};

// The row count and states of the line table.
inline LineChoiceTable LineChoice;
// Mean distance between the receivers of the profile in slot 1, from its line ends.
inline double MeanReceiverSpacing = 0;

// What the line maps keep between runs through the settings file.

struct MapSettingsState {
  // Stored size of the interactive line choice window; 0 leaves the size unchanged.
  int32_t IntChoiceWindowWidth = 0;
  int32_t IntChoiceWindowHeight = 0;
  // The tile address of each web map service (Azure, Bing, Google, Here, MapBox, TomTom,
  // OpenLayers), with "{key}" for the user's key and "{z}", "{x}", "{y}" for the tile; empty
  // until the user enters one, except the open tiles of OpenLayers.
  std::array<std::string, 7> WebMapTileAddresses{"", "", "", "", "", "", "https://tile.openstreetmap.org/{z}/{x}/{y}.png"};
};

// The window size of the interactive line choice and the tile addresses of the web map.
inline MapSettingsState MapSettings;

// Every instance above back to its start-up value.
inline void ResetMapState() {
  LineEndCoordinates = {};
  LineChoice = {};
  MeanReceiverSpacing = 0;
  MapSettings = {};
}

inline const bool MapStateResetRegistered = platform::RegisterSharedStateReset(&ResetMapState);

}  // namespace maps
