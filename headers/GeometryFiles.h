#pragma once
// Geometry files of the conversion sequences: one line per input file with the profile's axes,
// coordinates, name and comment, and the header geometry of the next output file of a sequence.
//
// A geometry line holds, separated by blanks or tabs: the input file name, the direction letter
// and the constant letter (X, Y or Z in either case), start and end along the direction, start
// and end along the constant axis, the profile name, and a comment (the rest of the line). A
// number field ending in '.' reads as if a 0 followed.
#include <array>
#include <cstdint>
#include <string>

namespace io {

// Lines of a geometry file searched at most.
inline constexpr int32_t MaxGeometryLines = 5000;
// Channels a multicomponent line names at most.
inline constexpr int32_t MaxMultiComponentChannels = 128;

struct GeometryLineFields {
  std::string Name;  // the first 80 characters of the input file name
  std::string Direction;
  std::string Constant;
  double DirectionStart = 0, DirectionEnd = 0;
  double ConstantStart = 0, ConstantEnd = 0;
  std::string ProfileName;  // possibly empty
  std::string Comment;      // the rest of the line with its leading blank
};

struct MultiComponentFields {
  std::string Name;  // the first 80 characters of the input file name
  float AngleOffset = 0;  // degrees
  float SecondValue = 0;
  int32_t Count = 0;  // channels, 0..128
  std::array<float, MaxMultiComponentChannels + 1> Angles{};  // degrees, 1..Count
};

// True for the plain name of a file directly inside the input folder: not empty, no folder part
// in either separator, no drive, not "." or "..". Names read from list files, geometry files and
// multicomponent files are joined to the input folder, so anything else is refused.
bool FileNameStaysInFolder(const std::string& name);

// The message that refuses such a name: "file name leaves the input folder - please check " + name.
void ShowNameOutsideFolder(const std::string& name);

// Parses one geometry line. `error` is set unless the name is not empty and stays in the input
// folder, both letters are single characters X..Z and the four numbers convert. The name and
// the fields that were there are stored even for an invalid line; the comment only when the
// rest of the line is not empty, so that an empty rest keeps the caller's comment.
void ParseGeometryLine(const std::string& line, GeometryLineFields& fields, bool& error);

// Parses one line of a multicomponent file: name, angle offset, a second value, the channel
// count (0..128) and that many channel angles. An empty line changes nothing and is no error;
// otherwise `error` is cleared only when every field converts and the name stays in the input
// folder.
void ParseMultiComponentLine(const std::string& line, MultiComponentFields& fields, bool& error);

// Checks a geometry file before a "geometry file" conversion: every line up to the 5000th (blank
// ones passed over) must parse, and every chosen input file must have a line. Shows "error
// during reading geometry file " + name at the first bad line (with the reason first when its
// file name leaves the input folder) or "at least one choosen file not found within the
// geometry file - please check". A file that cannot be opened sets the error without a message.
// The comment of every line read goes into comment pieces 1..6.
void CheckGeometryFileNames(bool& error, const std::string& geometryFileName);

// Sets the header geometry of the next output of the conversion sequence `sequence`:
// - "parallel lines", "multichannel": the constant axis moves by `lineDistance`;
// - "inline lines": the receivers (the direction axis) and the shot move by `lineDistance` as
//   the import options ask, and the line number counts up to 100 (not with original names);
// - "geometry filelist": the geometry of `listLine`;
// - "geometry file": the geometry of the first of the first 5000 lines of `geometryFileName`
//   that names `inputFileName` (any case); without one the geometry stays and `error` tells
//   whether the last line read parsed.
// The geometry of a line also sets its comment and, with the file-name mode "manual input", a
// profile name it gives.
void SetGeometryForNextFile(const std::string& sequence, const std::string& geometryFileName,
                            const std::string& inputFileName, float lineDistance, bool& error, std::string& listLine);

}  // namespace io
