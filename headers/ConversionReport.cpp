/*
 * Turns the header globals and the state of the import run into fixed-width text lines and writes
 * them to a binary report file. StartConversionReport creates the file with its titles, and
 * WriteConversionReport then adds one block per output profile. Both send their text through
 * WriteReportLine, so the lines have equal length as long as the callers pass the same width. A
 * block shows shell::FileHeader and ImportConversion as they stand at the call, so it has to be
 * written before the next profile changes them.
 */
#include "headers/ConversionReport.h"

#include <algorithm>
#include <cstdio>

#include "headers/IoState.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"

namespace io {
namespace {

// A formatted number keeps at most this many characters.
constexpr std::size_t kMaxNumberLength = 20;

// The field is at least 10 characters wide: 12.5 with 3 decimals gives four blanks and "12.500".
// The buffer has room for the more than 300 digits a double can need, and the cut afterwards keeps
// the leading characters, so a huge value loses its end.
std::string Fixed(double value, int decimals) {
  char text[400];
  std::snprintf(text, sizeof text, "%10.*f", decimals, value);
  return std::string(text).substr(0, kMaxNumberLength);
}
std::string Coordinate(double value) { return Fixed(value, 3); }
std::string Increment(double value) { return Fixed(value, 4); }

bool IsCombinedSequence(const std::string& sequence) {
  return sequence == "combine lines/shots" || sequence == "multi components";
}

// An empty folder gives the bare name; adding the slash there would make it a path from the root.
std::string JoinFolder(const std::string& folder, const std::string& name) {
  if (folder.empty() || folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

// Lines 4 to 6 of a block: the coordinates as the data type names them.
void CoordinateLines(std::string (&lines)[3]) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  // The same six header fields mean different things by data type: ZStart is a shot position for
  // type 1, a shot offset for 5 and 6, and a receiver start for 7.
  switch (h.DataType) {
    case 1:
      lines[0] = "  rec.start: " + Coordinate(h.XStart) + " / rec.end: " + Coordinate(h.XEnd);
      lines[1] = "  rec. lat.offset: " + Coordinate(h.YStart);
      lines[2] = "  shot pos.: " + Coordinate(h.ZStart) + " / shot lat.offset: " + Coordinate(h.ZEnd);
      break;
    // Type 2 prints no coordinates but still fills its three lines, so the coordinate part of a
    // block keeps its height.
    case 2:
      lines[0] = "  ";
      lines[1] = "   ";
      lines[2] = "   ";
      break;
    case 5:
    case 6:
      lines[0] = "  rec. offset: " + Coordinate(h.XStart);
      lines[1] = "  rec.start: " + Coordinate(h.YStart) + " / rec.end: " + Coordinate(h.YEnd);
      lines[2] = "  shot offset: " + Coordinate(h.ZStart);
      if (h.DataType == 5) lines[2] += " / shot position: " + Coordinate(h.ZEnd);
      break;
    case 7:
      lines[0] = "  rec. offset: " + Coordinate(h.XStart);
      lines[1] = "  shot offset: " + Coordinate(h.YStart);
      lines[2] = "  rec.start: " + Coordinate(h.ZStart) + " / rec.end: " + Coordinate(h.ZEnd);
      break;
    default:
      lines[0] = "  XcoordBegin: " + Coordinate(h.XStart) + " / XCoordEnd: " + Coordinate(h.XEnd);
      lines[1] = "  YcoordBegin: " + Coordinate(h.YStart) + " / YCoordEnd: " + Coordinate(h.YEnd);
      lines[2] = "  ZcoordBegin: " + Coordinate(h.ZStart) + " / ZCoordEnd: " + Coordinate(h.ZEnd);
      break;
  }
}

std::string FlippedLine() {
  const ImportConversionState& run = ImportConversion;
  if (run.ConversionSequence != "combine lines/shots" || !run.Meandering) return "  file has been flipped";
  // A start beyond the end marks the first file as the flipped one: 10 to 0 gives "starting at 1",
  // 0 to 10 gives "starting at 2".
  const bool firstFlipped = shell::FileHeader.ProfileStart > shell::FileHeader.ProfileEnd;
  return std::string("  XFlip3D - every 2. file has been flipped starting at ") + (firstFlipped ? "1" : "2") +
         ". file";
}

}  // namespace

bool WriteReportLine(platform::BinaryFile& report, const std::string& text, int32_t width) {
  // A negative width counts as 0 and would otherwise become a huge unsigned length; the line is
  // then just CR LF.
  const std::size_t length = static_cast<std::size_t>(std::max(width, 0));
  std::string line = text.substr(0, length);
  line.resize(length, ' ');
  line += "\r\n";
  return report.Write(line);
}

bool WriteConversionReport(platform::BinaryFile& report, int32_t conversionNumber, int32_t width, std::string& line) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  const ImportConversionState& run = ImportConversion;
  const bool combined = IsCombinedSequence(run.ConversionSequence) && h.DataType != 3;
  bool written = true;
  auto put = [&](const std::string& text) {
    line = text;
    // The write stands before the && so that the remaining lines are still tried after a failure,
    // while the result stays false.
    written = WriteReportLine(report, line, width) && written;
  };

  // For number 3 the heading is "1.-3.conversion:" when files are combined, otherwise
  // "3.conversion:".
  const std::string number = std::to_string(conversionNumber);
  put((combined ? "1.-" + number : number) + ".conversion:");
  if (combined) {
    // The file list is read from index 1, and the clamp keeps the index within MaxImportFiles even
    // when the conversion number is larger.
    const int32_t files = std::clamp(conversionNumber, 0, MaxImportFiles);
    for (int32_t i = 1; i <= files; ++i) {
      put(std::to_string(i) + ". inputfile: " + JoinFolder(shell::GlobalSettings.ImportDir, run.ImportFileList[i]));
    }
  } else {
    put("  inputfile: " + run.InputFilePath);
  }
  put("  outputfile: " + run.ConvertedDataFile);
  std::string coordinates[3];
  CoordinateLines(coordinates);
  for (const std::string& text : coordinates) put(text);
  put("  traces: " + std::to_string(h.NumberOfTraces) + " -  traceincrement: " + Increment(h.TraceIncrement));
  put("  samples: " + std::to_string(h.NumberOfSamples) + " -  timeincrement: " + Increment(h.TimeIncrement));
  if (run.ProfileFlipped) put(FlippedLine());
  if (run.PostImportDone) put("  file has been processed based on importprocessingflow.pfl");
  put("  ");
  return written;
}

bool StartConversionReport(platform::BinaryFile& report, const std::string& path, int32_t width) {
  if (!report.Open(path, platform::OpenMode::Create)) {
    report.IoResult();
    return false;
  }
  WriteReportLine(report, "Report for digital converion on file " + path, width);
  WriteReportLine(report, "  ", width);
  return true;
}

}  // namespace io
