#pragma once
// Edit-curve files: the text files in the project folder that keep the edit-point table of a
// processing step (gain curves, static corrections, muting lines, trace lists, markers), and
// the table operations that the step runners and the trace-processing window use on it.
//
// A file holds one entry per line, fields separated by one blank, lines ended by CR LF;
// integers are written plainly, reals in a 23-character scientific form (sign position, one
// digit, 14 decimals, a four-digit exponent: " 1.50000000000000E+0001").
#include <string>
#include <string_view>
#include <vector>

namespace processing {

// Name of the edit-curve file of step `stepName` in the project folder, e.g.
// ProjectDir/ygain.<extension>; for "markerinterpol" ProjectDir/<extension>.MAR (the caller
// passes the marker file's name without extension). Empty for a step without such a file.
std::string EditCurveFileName(std::string_view stepName, const std::string& extension);

// Writes entries 1..Count of the edit-point table as the file of `stepName` (nothing for steps
// without a file; "2D-Walsh filter" gets an empty file). Positions (Values2) with values for the
// gain, correction, muting and f-k steps, TraceNumbers with values for the trace-list steps.
// For "markerinterpol" with `markerComments` given (the marker table's first column, one text
// per row, row i for entry i), each line ends with a blank and the comment of its row without
// as many leading characters as the row number has digits (no comment for a missing or empty
// row). The file replaces an existing one only when it was written completely; on failure
// "error during opening file " + name is shown. After saving a y-gain curve, SourceFileName
// holds the file's upper-cased name and CurrentStep.IntParams[1] is 1.
void SaveEditCurveFile(std::string_view stepName, const std::string& extension,
                       const std::vector<std::string>* markerComments = nullptr);

// Fills the edit-point table from `fileName` according to CurrentStep.StepName: position kinds
// read Values2 and Values per line and derive TraceNumbers from the position (sample number
// from StartTime/TimeIncrement for the y gain, trace number from ProfileStart/TraceIncrement
// otherwise, 0-based, 0 when the increment is not positive); trace kinds read TraceNumbers and
// Values and skip a comment. A field that is missing or no number keeps the old value. Lines
// beyond the table's capacity are dropped and reported by EditPointAppender. A file that cannot
// be read shows "error during reading file " + name and leaves the table empty. Other steps
// leave the table unchanged.
void LoadEditCurveFile(const std::string& fileName);

// Appends trace groups (all entries removed first with `reset`): from the trace at distance
// `start` to the one at `end`, every round(interval / TraceIncrement) traces (at least 1) a
// group TraceNumbers = t, Values = t + round(length / TraceIncrement) + 1. Adds nothing when
// TraceIncrement is 0.
void GenerateEditTraceGroups(bool reset, float start, float end, float interval, float length);

// Sorts the entries with positive trace numbers ascending (exchange sort, Values and Values2
// moving along); entries with trace numbers of 0 or less keep their positions.
void SortEditValues();

// Smallest and largest of Values[1..Count]; 1e20 and -1e20 for an empty table.
void GetEditValueRange(float& minValue, float& maxValue);

// Removes every entry whose non-zero trace number repeats the one before it.
void RemoveDuplicateEditValues();

// Raises a non-zero trace number equal to its predecessor by one (in order: 5, 5, 5 gives 5, 6, 5).
void SeparateEqualEditTraceNumbers();

}  // namespace processing
