#pragma once
// The shot-line files of "create SeveralLines file": one row per source position along a source
// line, with a receiver line that stays or moves with the source, written in the shot-list
// format (FDShotList.h) as <MODEL folder>/fdshots.<extension>.
#include <cstdint>
#include <string>
#include <vector>

#include "modelling/FDShotList.h"

namespace modelling {

struct ShotLineSpread {
  float SourceXStart = 0, SourceZStart = 0, SourceXEnd = 0, SourceZEnd = 0;
  float Increment = 0;
  float RecXStart = 0, RecXEnd = 0, RecZStart = 0, RecZEnd = 0;
  bool MovingLine = false;  // "moving line": the receiver line is shifted with the source
  std::string Name;         // the output names are Name + the shot number (0001, 0002, ...)
};

// The model window the positions are limited to.
struct ShotLineBounds {
  float XMin = 0, XMax = 0, ZMin = 0, ZMax = 0;
};

// More shots than this are refused before anything is written.
inline constexpr int64_t MaxShotLineShots = 100000;

// The shots of `spread` (Increment > 0): Round(L / Increment) + 1 of them for a source line of
// length L, shot i at the distance (i - 1) Increment from the start along the line. Every x is
// limited to XMin..XMax and every z to ZMin..ZMax of `bounds`: raised to the lower bound first,
// then lowered to the upper one.
std::vector<FDShot> ShotLineShots(const ShotLineSpread& spread, const ShotLineBounds& bounds);

// Writes the file of `spread` as <MODEL folder>/fdshots.<extension>, in place of the file that
// stood there only when the whole file was written. Refused with a message, writing nothing: an
// increment <= 0 ("shotincrement <= 0"), a name holding a folder separator or "..", which would
// lead the results out of the data folder, more than MaxShotLineShots shots, and a file that
// cannot be written ("error during assigning outputfile " + its path). True when written.
bool WriteShotLineFile(int32_t extension, const ShotLineSpread& spread, const ShotLineBounds& bounds);

}  // namespace modelling
