#pragma once
// The data export run: the output formats of the export window with their writers, codes and
// extensions, the option rules of the window that need no window, and the run over the chosen
// profiles. Each profile is written by its format's writer into the project's ASCII folder (or
// the folder chosen in the quick-2D and crosshole editions), listed in ExportRun.ListLines and,
// on request, in a text report <project>/<name>.export.txt.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace io {

// Which routine writes a format.
enum class ExportWriterKind {
  Bitmap,  // the picture export
  Record,  // ExportRecordFormat with the format's record export code
  Ascii,   // ExportAsciiFormat with the format's ASCII export code
};

// How a format sets ExportRun.SegyBigEndian before its writer runs.
enum class ExportByteOrder { Unchanged, BigEndian, LittleEndian };

struct ExportFormat {
  std::string_view Name;            // the name in the window's list and in the settings file
  ExportWriterKind Writer;
  int32_t Code;                     // record or ASCII export code (0 for the picture export)
  std::string_view Extension;       // of the output file with its dot; "" none
  std::string_view SecondExtension; // of the second output file; "" none
  ExportByteOrder ByteOrder;
};

// The output formats in the order of the window's list.
std::span<const ExportFormat> ExportFormats();

// The format of `name` (exact spelling); nullptr for a name not in the list.
const ExportFormat* FindExportFormat(std::string_view name);

// Extension of the output file of format `name`: the table's, the picture's by `bitmapFormat`
// (0 ".BMP", 1 ".JPG", 2 ".TIF", 3 ".PCX"); for names not in the list ".DAT" for "OYO8BIT" and
// "OYO16BIT", ".DSK" for "DISCO", otherwise none.
std::string ExportExtension(std::string_view name, int32_t bitmapFormat);

// True when `text` can be part of a file name inside the export folder: it holds no folder
// separator ('/' or '\') and no "..".
bool IsPlainFileNamePart(std::string_view text);

// The writers of a run. The window uses the default set; a test may replace them.
struct ExportWriterSet {
  std::function<bool(const std::string& dataFileName, int32_t code)> Record;
  std::function<bool(const std::string& dataFileName, int32_t code)> Ascii;
  // Empty: the picture export is refused with a message.
  std::function<bool(const std::string& dataFileName)> Bitmap;
};

// ExportRecordFormat, ExportAsciiFormat and ExportBitmapFile.
ExportWriterSet DefaultExportWriters();

// What the export window hands to a run besides the export state (ExportSettings for the format
// and the picture size, ExportControls for the pick values, the project folder of the globals).
struct DataExportRequest {
  // The chosen data files in the order of the file dialog.
  std::vector<std::string> DataFiles;
  // Quick-2D and crosshole editions: the output file chosen in the save dialog. Its folder is
  // the export folder, its name without extension the base name, and the profile exported is
  // the active one (FileHeader.DataFileNames[1]). Empty: the chosen data files go into the
  // project's ASCII folder.
  std::string ChosenOutputFile;
  std::string FileAddition;       // appended to every base name
  bool ManualOutputName = false;  // each base name is asked for
  bool GenerateReport = false;    // the text report is written
  // Asks for a one-line text with caption, prompt and the value shown first; false when the
  // user cancelled (the value is then unchanged).
  std::function<bool(const std::string& caption, const std::string& prompt, std::string& value)> AskText;
  ExportWriterSet Writers = DefaultExportWriters();
};

// Refuses a file addition that is not a plain name part with a message; true when it may be used.
bool CheckFileAddition(const std::string& addition);

// The run over the chosen files: ExportRun.ImportFileCount and ExportDirectory are set, the
// count line is listed, the report is created when asked for, and each file is named, read and
// written by its format's writer with its progress listed. A file whose output exists is only
// written when the user confirms; a file whose header cannot be read, or whose writer fails, is
// left out of the report and has no "conversion finished" line. A writer that sets
// ExportRun.StopRun ends the run after that file. False when the run ended before the files
// (refused addition or report name, report not creatable).
bool RunDataExport(const DataExportRequest& request);

}  // namespace io
