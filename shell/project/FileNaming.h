#pragma once
// Names of the profile file pairs that imports and processing steps write, built from the
// file-name mode FileHeader.FileNameSpec ("manual input", "manual/automatic1",
// "manual/automatic2", "original name", "automatic long name", anything else: automatic name),
// the profile's coordinates and its line number; the reverse reading of a coordinate from an
// automatic name; and the processing labels already used for a profile.
//
// Automatic names use the name coordinate: the start of the axis named by ProfileConstant (0
// for another letter). Building any automatic part also sets ShotPosition to the start of the
// ProfileDirection axis, unless the data type is shot data (DataType 1, 2, 5, 6).
#include <array>
#include <string>

#include "shell/project/ProjectState.h"

namespace shell {

// The automatic name: upper-cased constant letter, "P" or "N" for the sign of the name
// coordinate times FileNameFactor, four digits of that value brought into 1..9999 by powers of
// ten (rounded, halves to even; larger values 9999), then LineNumber with at least two digits;
// padded with "_" to 8 characters, cut at 76. ("Y", YStart 12.5, line 3: YP001203.)
void ComposeAutomaticFileName(std::string& name);
// As ComposeAutomaticFileName with nine digits: the value brought below 10,000,000, times 100,
// with "_" after the seventh digit. (YStart 12.5, line 3: YP0000012_5003.)
void ComposeAutomaticLongFileName(std::string& name);
// Appends to `name` (upper-cased) a six-character coordinate part (`withCoordinate`: name
// coordinate times `factor` brought below 1,000,000, "-" in front of a negative value) and/or
// the line number, with "_" padding as the modes need; pads with "_" to 8, cuts at 76.
// ("ab", line 7, line only: AB____07.)
void ComposeManualAutomaticFileName(std::string& name, bool withLine, bool withCoordinate, float factor);

// Output pair of an import by FileNameSpec: FileHeader.HeaderFileName2 := ImportOutputDir +
// "/" + name + ".PAR", FileNaming.DataFileName2 the same with ".DAT". Callers pass
// FileNaming.FileNameFactor as `factor`.
void BuildRawDataFileNames(float factor, bool withLine);
// Output pair proposed for a processing step by FileNameSpec (automatic names start with "T"):
// ProcessedHeaderFileName := <project>/PROCDATA/name.00R, ProcessedDataFileName ... .00T.
// Called by the time slices from parallel 2D lines (not built yet); the tests reach it directly.
void BuildProcessedFileNames(float factor, bool withLine);

// Reads the four digits of an automatic name back: `name` becomes characters 3..6 of its
// upper-cased file name without folder and extension, and `coordinate` that number / `divisor`.
// False (coordinate unchanged) when those characters are not all digits. Called by the line
// map's background image.
bool CoordinateFromFileName(std::string& name, double divisor, double& coordinate);

// Marks the processing labels 00..99 of the processed files <project>/PROCDATA/<base>.NNT that
// exist for the primary profile (DataFileNames[1]; for the f-k work file "DUMMYFK" the file it
// was made from). Sets FileNaming.PrimaryBaseName to that base name (up to its first '.'); the
// search ignores case. All false when there is no primary profile.
void FindUsedProcessingLabels(std::array<bool, 100>& flags);

}  // namespace shell
