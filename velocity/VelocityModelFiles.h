#pragma once
// 1D velocity models and their text files (*.VEL). A model is a list of points (depth,
// velocity), stored in pairs: layer k is point 2k - 1 (its top) and point 2k (its bottom);
// equal velocities in a pair make a constant layer, different ones a vertical gradient. Points
// 1..Count carry the velocities (point Count is the top of the half-space below the last
// layer), point Count + 1 is the bottom of the model.
//
// File layout, one item a line: title; unit word (at most 20 characters, kept as it stands);
// position and second position of the model along the profile; then one point a line, depth
// in metres and velocity, up to the first empty line or the end of the file.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/profile/ShortString.h"

namespace velocity {

// Points a model holds.
inline constexpr int MaxVelocityPoints = 1024;
// Depths or velocities of the points 1..1024 (index 0 unused).
using VelocityPointArray = std::array<float, MaxVelocityPoints + 1>;

// Sets the points 1..1024 of both arrays to 0.
void ClearVelocityModel(VelocityPointArray& velocities, VelocityPointArray& depths);

// A 1D velocity model as its file holds it: points 1..Count + 1.
struct VelocityModel1D {
  std::string Title{};
  shell::ShortString Dimension{};
  float Position = 0;
  float Position2 = 0;
  VelocityPointArray Velocities{};
  VelocityPointArray Depths{};
  int32_t Count = 0;
};

// Reads a 1D velocity file into `model`. Depths are turned from metres into distance units with
// distanceUnitPerMeter (the plot engine's GetDistanceUnitPerMeter for the current profile);
// velocities stay as they stand, a velocity <= 0 becomes 0.001. With `convert` the file's
// velocities are taken as per second and turned into per time unit of the current profile
// (x 0.001 for milliseconds, x 0.000001 for microseconds). From the 1024th point line on,
// every line overwrites point 1024. Count := points read - 1 (-1 for a file without points).
// A file that cannot be opened shows "1D-velocityfile <name> not found - velocities set to 0",
// leaves an empty model (Count 0, all points 0; the other fields as they were) and returns
// false. Numbers are separated by blanks, tabs, commas or semicolons and written with a decimal
// point; a value that is not a number reads as 0.
bool Read1DVelocityFile(const std::string& fileName, bool convert, float distanceUnitPerMeter, VelocityModel1D& model);

// Writes `model` as a 1D velocity file: title, unit word, the two positions, then points
// 1..Count + 1, each number right-aligned in 10 characters with 4 decimals, depths divided by
// distanceUnitPerMeter (kept as they are when it is not positive). With askOverwrite and the
// file present, "file <name> already exists - overwrite?" is asked first; any answer but Yes
// writes nothing. A file that cannot be written shows "error during assignment of file <name>"
// and leaves what stood there. True when the file was written.
bool Write1DVelocityFile(const std::string& fileName, const VelocityModel1D& model, float distanceUnitPerMeter,
                         bool askOverwrite);

// Names of the 1D velocity files a 2D velocity model (*.2DM) may list.
inline constexpr int MaxTwoDModelNames = 500;

// Reads a 2D velocity model file: line 1 the number n of 1D velocity files, then one file name
// a line (its first 80 characters; the files lie in the project's ROHDATA folder). `names`
// takes the names that are there, at most n and at most 500. A file that cannot be opened shows
// "error during opening 2D-file" and leaves `names` as they were; a file without names shows
// "no 1D-models found". False in both cases.
bool Read2DModelFile(const std::string& fileName, std::vector<std::string>& names);

// The text of a 2D velocity model file: the number of names as an integer of width 4, then one
// name a line.
std::string TwoDModelListText(const std::vector<std::string>& names);

// The path of a 1D velocity file listed in a 2D model: `name` in `folder` (the project's
// ROHDATA folder), found ignoring case when no file has that exact name (lists hold upper-case
// names).
std::string ListedModelPath(const std::string& folder, const std::string& name);

// The ranges that scale the display of a 2D velocity model: every listed 1D file of
// rawDataFolder (the project's ROHDATA folder, with a trailing '/'; see ListedModelPath) is read as
// Read1DVelocityFile(convert) reads it into `work`, which holds the last model read on return.
// The positions span the models' positions, widened by 10 % of their span to the right and then
// by 10 % of the widened span to the left (1 each way when the span is 0); the depths span 0 to
// the deepest point above a model's bottom, widened by 10 %. Without names the ranges stay at
// +1e20 (minima) and -1e20 (maxima).
void Get2DModelRanges(const std::vector<std::string>& names, const std::string& rawDataFolder,
                      float distanceUnitPerMeter, VelocityModel1D& work, float& minPosition, float& maxPosition,
                      float& minDepth, float& maxDepth);

}  // namespace velocity
