#pragma once
// The shared state of the line maps: the line-end table of the interactive line choice and what
// the maps keep between runs through the settings file. ResetMapState gives them their
// start-up values back.
#include <array>
#include <cstdint>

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
};

// Start and end coordinates of lines 1..3000.
inline LineEndTable LineEndCoordinates;
// Mean distance between the receivers of the profile in slot 1, from its line ends.
inline double MeanReceiverSpacing = 0;

// What the line maps keep between runs through the settings file.

struct MapSettingsState {
  // Stored size of the interactive line choice window; 0 leaves the size unchanged.
  int32_t IntChoiceWindowWidth = 0;
  int32_t IntChoiceWindowHeight = 0;
};

// The window size of the interactive line choice.
inline MapSettingsState MapSettings;

// Every instance above back to its start-up value.
inline void ResetMapState() {
  LineEndCoordinates = {};
  MeanReceiverSpacing = 0;
  MapSettings = {};
}

inline const bool MapStateResetRegistered = platform::RegisterSharedStateReset(&ResetMapState);

}  // namespace maps
