#pragma once
// The file-header geometry of a single-shot profile and its trace-header table kept in step. The
// five numbers a single-shot header holds (shot position and offset, first and last receiver
// coordinate, receiver line offset) sit on other header fields by the DataType:
//
//   edit          type 1          types 5, 6       type 7
//   shot-pos.     ShotPosition    ShotOffset       ShotOffset
//   shot-offset   ShotOffset      ShotPosition     ShotPosition
//   rec.start     XStart          YStart           ZStart
//   rec.end       XEnd            YEnd             ZEnd
//   rec.offset    YStart          XStart           XStart
//
// and the axis the receivers do not run along stores the shot in its start/end pair (type 1:
// YEnd = YStart, ZStart/ZEnd = ShotPosition/ShotOffset; 5, 6: XEnd = XStart, ZStart/ZEnd the
// shot; 7: XEnd = XStart, YStart/YEnd the shot). All values are the header globals.
#include <cstdint>
#include <string>

#include "io/headertables/TraceHeaderTable.h"

namespace headers {

// Data types 1, 5, 6 and 7.
bool IsSingleShotType(int32_t dataType);
// "data type: single shot" and its kin; "" for other types.
std::string SingleShotTypeCaption(int32_t dataType);

struct FileHeaderCoordinateTexts {
  std::string ShotPos, ShotOffs, RecStart, RecEnd, RecOffset;
};

// The five texts of the header globals (general format, 7 significant digits); false, the texts
// unchanged, for a type that is not a single shot.
bool FileHeaderCoordinatesToTexts(FileHeaderCoordinateTexts& texts);
// The reverse: the five texts into the header globals with the shot pair completed and, for two
// or more traces, TraceIncrement := (end - start) / (NumberOfTraces - 1) of the receiver axis.
// A text that is no number shows "'x' is not a valid floating point value" and changes nothing.
bool TextsToFileHeaderCoordinates(const FileHeaderCoordinateTexts& texts);

struct FromFileHeaderOptions {
  bool OnlyShotCoordinates = false;  // the receivers keep the table's x and y
  bool NonEquidistantSpread = false; // the receivers follow the intervals of column 11
};

// "update from fileheader": every row gets the distance and receiver position of its trace from
// the header geometry and the shot (ShotPosition, ShotOffset); its other columns get what
// `header` holds (the trace header last read). With the non-equidistant spread the receivers
// advance by the row's interval from row 1 on and, for two or more traces, the end of the
// receiver axis and TraceIncrement are set from them; true is returned then (the header changed).
bool UpdateTableFromFileHeader(TraceHeaderTable& table, const FromFileHeaderOptions& options,
                               shell::TTraceHeader& header);

// "update fileheader": the header geometry from the rows (values taken in single precision) by
// the DataType. For a constant-offset profile (type 0) whose start lies beyond its end along the
// profile direction, shows "start coordinate in profile direction greater than endcoordinate -
// please flip the file before updating the fileheaders", changes no header value and gives
// false.
bool DeriveFileHeaderFromTable(const TraceHeaderTable& table);

// Whether the shot of row 1 disagrees with the header: type 1 shot x against ShotPosition, 5 and
// 6 shot y against ShotOffset (both exact), 7 shot z against ShotOffset by 0.01 or more.
bool ShotPositionDiffersFromHeader(const TraceHeaderTable& table);

}  // namespace headers
