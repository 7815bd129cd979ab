#pragma once
// Trace-header values of a profile as text tables: the fixed DST layout, which the geometry-file
// import reads back, and a free layout of up to 15 chosen columns in a chosen order, with the
// file that keeps a free layout.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/AtomicFileWriter.h"

namespace headers {

// The columns of the free layout in their fixed order, 1..15.
enum AsciiColumn : int32_t {
  AsciiTraceNumber = 1,  // position of the trace in the file, integer of width 6
  AsciiDistance,
  AsciiShotX,
  AsciiShotY,
  AsciiShotZ,
  AsciiRecX,
  AsciiRecY,
  AsciiRecZ,
  AsciiCMPX,
  AsciiCMPY,
  AsciiEnsembleNr,
  AsciiFieldRecord,
  AsciiMarker,
  AsciiTimeCollect,
  AsciiProfileName,  // the data file's name without folder
};
inline constexpr int32_t AsciiColumnTotal = 15;

// Where each column goes in the line: Place[c] is 1..Count for the exported columns, without
// gaps, and 0 for the others (index 0 unused).
struct AsciiColumnPlaces {
  std::array<int32_t, AsciiColumnTotal + 1> Place{};
  int32_t Count = 0;
};

// Brings the places in line with the ticked columns (`ticked`[c], index 0 unused), column by
// column in their order: a ticked column without a place goes to the end of the line; an
// unticked one with a place leaves it, the columns behind it moving up one place.
void UpdateColumnPlaces(const std::array<bool, AsciiColumnTotal + 1>& ticked, AsciiColumnPlaces& places);

// What a table holds and how.
struct TraceHeaderAsciiLayout {
  bool Dst = false;        // the DST layout instead of the free layout
  char Separator = '\t';   // between the columns of the free layout
  int32_t NthTrace = 1;    // only traces whose number is a multiple of it are written
  AsciiColumnPlaces Columns;
  int32_t Places = 14;     // width of the reals and integers of the free layout
  int32_t Decimals = 6;    // decimals of its reals
};

// The output file of one table, or of the tables of several profiles written one after the
// other: nothing is in place under its name before Close has succeeded.
class TraceHeaderAsciiOutput {
 public:
  // Starts a new content of `path`; false (with "error during opening outputdatafile " + path)
  // when it cannot be created.
  bool Open(const std::string& path);
  bool IsOpen() const { return writer_.IsActive(); }
  // Appends `text`; a failed write is reported once, with "error during writing outputdatafile "
  // + the name, and drops the file.
  void Append(const std::string& text);
  // Puts the complete file in place; false when it was not (reported).
  bool Close();

 private:
  void Fail();

  platform::AtomicFileWriter writer_;
  std::string path_;
  std::string pending_;
};

// The table of `dataFile` (its header is read into the header globals: HeaderFileName and
// HeaderFileName4 become its header name) into `output`, which is first opened as `outputPath`
// with `openOutput` and closed at the end with `closeOutput`. DST records are the trace number,
// then distance, shot x, y, receiver x, y, shot z and receiver z as 23-character reals each
// after a blank, and an empty line. Free-layout lines hold the columns by their places,
// separated. "error during opening inputdatafile " + dataFile when the header or trace file
// cannot be read; the output is then still opened when later profiles are to follow into it,
// and closed with `closeOutput`. True when a table was written and, with `closeOutput`, the
// file put in place.
bool SaveTraceHeaderCoordinates(bool openOutput, bool closeOutput, const std::string& dataFile,
                                const std::string& outputPath, const TraceHeaderAsciiLayout& layout,
                                TraceHeaderAsciiOutput& output);

// The name of the layout file in `folder`: TraceHeaderAsciiFormat.txt.
std::string AsciiLayoutFileName(const std::string& folder);
// Writes the separator index (0 tab, 1 blank, 2 comma) and the 15 places, one number a line,
// the places as 23-character reals. False when the file could not be written.
bool WriteAsciiLayoutFile(const std::string& path, int32_t separatorIndex, const AsciiColumnPlaces& places);
// Reads such a file: the separator index and the place of each column (rounded). False, the
// values unchanged, when the file cannot be read or does not hold 16 numbers.
bool ReadAsciiLayoutFile(const std::string& path, int32_t& separatorIndex,
                         std::array<int32_t, AsciiColumnTotal + 1>& places);

// A batch of chosen data files: their folder (of the first name, with its separator) and at most
// MaxAsciiBatchFiles names without folder, sorted without regard to case.
inline constexpr int32_t MaxAsciiBatchFiles = 5000;
struct AsciiBatch {
  std::string Folder;
  std::vector<std::string> Names;
  bool Truncated = false;  // more files were chosen than are kept
};
AsciiBatch AsciiBatchOf(const std::vector<std::string>& chosen);
// The output name of one profile of a batch: its upper-cased name without extension and ".dst"
// (DST layout) or ".txt".
std::string AsciiBatchOutputName(const std::string& dataFileName, bool dst);

}  // namespace headers
