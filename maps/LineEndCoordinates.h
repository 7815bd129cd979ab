#pragma once
// The line table of the interactive line choice: start and end x and y of up to 3000 lines.
// Entries 3000, 2999, 2998 and 2997 belong to the profiles shown in display slots 1 to 4; the
// section plot stores there the receiver coordinates of the first and last trace it reads.
#include <array>
#include <cstdint>

namespace maps {

inline constexpr int32_t LineEndCount = 3000;

struct LineEndTable {
  // Indices 1..LineEndCount (index 0 unused).
  std::array<double, LineEndCount + 1> StartX{};
  std::array<double, LineEndCount + 1> EndX{};
  std::array<double, LineEndCount + 1> StartY{};
  std::array<double, LineEndCount + 1> EndY{};
};

// The one table shared by the whole program.
inline LineEndTable LineEndCoordinates;
// Mean distance between the receivers of the profile in slot 1, from its line ends.
inline double MeanReceiverSpacing = 0;

}  // namespace maps
