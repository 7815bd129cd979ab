#pragma once
// The parameter files of the cut-shift and cut-normalise tables in the project folder:
// shift3DCuts.fil (the 100 entries of 20 bytes) and normalize3DCuts.fil (the mode, then per entry
// 0..10 its 40 bytes, whose last 8 mark a curve that follows as 65537 Singles).
#include <cstdint>
#include <string>

#include "threed/ThreeDState.h"

namespace threed {

inline constexpr const char* CutShiftFileName = "shift3DCuts.fil";
inline constexpr const char* CutNormaliseFileName = "normalize3DCuts.fil";

// The samples of a stored curve, indices 0..65536.
inline constexpr int32_t StoredCurveLength = 65537;

// The file images, complete.
std::string CutShiftFileImage(const CutShiftState& shifts);
std::string CutNormaliseFileImage(const CutNormaliseState& zones);

// Takes the entries of a file image in order; a short image leaves the entries after the last
// complete one as they were. A curve read goes into the entry's own curve (sized to hold it).
void ReadCutShiftFileImage(const std::string& image, CutShiftState& shifts);
void ReadCutNormaliseFileImage(const std::string& image, CutNormaliseState& zones);

// Writes the file in place of the old one (never half); false when it cannot be written.
bool SaveCutShiftFile(const std::string& path, const CutShiftState& shifts);
bool SaveCutNormaliseFile(const std::string& path, const CutNormaliseState& zones);
// Reads the file into the table; a missing file leaves it unchanged.
void LoadCutShiftFile(const std::string& path, CutShiftState& shifts);
void LoadCutNormaliseFile(const std::string& path, CutNormaliseState& zones);

}  // namespace threed
