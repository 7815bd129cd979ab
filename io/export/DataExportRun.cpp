/*
 * Holds the table of export formats and runs the export of the chosen data files one after
 * another. The run takes the format name from ExportSettings, finds its table row for extensions,
 * writer and byte order, and takes each file through naming, the question about an existing
 * output, header reading and writing. Output names and byte order travel in the shared ExportRun
 * state, so they must be set before a writer is called. After the writer, FileHeader and
 * ExportSettings are read again for the progress list and the report.
 */
#include "io/export/DataExportRun.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "headers/IoState.h"
#include "io/export/AsciiExport.h"
#include "io/export/BitmapExport.h"
#include "io/export/ExportProgressList.h"
#include "io/export/RecordFormatExport.h"
#include "pickfiles/PickFile.h"
#include "pickfiles/PickState.h"
#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/project/FileRoutines.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"

namespace io {

namespace {

// Indexed by the bitmap format 0 to 3; ExportExtension clamps to these bounds, so a further entry
// needs a wider clamp as well.
constexpr std::array<std::string_view, 4> ExportBitmapExtensions{".BMP", ".JPG", ".TIF", ".PCX"};

// Text lines of the report end in CR LF.
void WriteExportReportLine(platform::AtomicFileWriter& report, const std::string& line) {
  const std::string text = line + "\r\n";
  report.File().Write(text.data(), static_cast<std::int64_t>(text.size()));
}

// Right-aligned in 20 characters: 12.5 with 8 decimals gives nine blanks and 12.50000000. snprintf
// cuts a text longer than the buffer instead of writing past it.
std::string ExportReportNumber(double value, int decimals) {
  std::array<char, 64> text{};
  std::snprintf(text.data(), text.size(), "%20.*f", decimals, value);
  return text.data();
}

// The name of a data file as the base of its output name: upper case, without folder and
// extension.
std::string ExportBaseNameOf(const std::string& path) {
  std::string base = shell::ExtractFileNameUpper(path);
  shell::RemoveFileExtensionAnyLength(base);
  return base;
}

// True means refused, with the message already shown, so callers give up on true;
// CheckFileAddition turns the sense round.
bool RefuseUnplainExportName(const std::string& what, const std::string& name) {
  if (IsPlainFileNamePart(name)) return false;
  platform::ShowError(what + " must be a name without folder: " + name);
  return true;
}

// Writes one data file with the format's writer; false when nothing complete was written.
bool RunExportWriter(const DataExportRequest& request, const std::string& dataFile, const std::string& formatName) {
  const ExportFormat* format = FindExportFormat(formatName);
  // Names that ExportExtension knows but the table lacks, such as DISCO, end here with the
  // message. The picture writer is tested here too, so that its absence is told to the user.
  if (format == nullptr || (format->Writer == ExportWriterKind::Bitmap && !request.Writers.Bitmap)) {
    platform::ShowError("sorry format " + formatName + " is not implemented until now");
    return false;
  }
  // Must happen before the writer runs. SEGY and SEGY-DOS share one writer code and differ only in
  // this flag; for an Unchanged format the flag keeps the value it had.
  if (format->ByteOrder != ExportByteOrder::Unchanged) {
    ExportRun.SegyBigEndian = format->ByteOrder == ExportByteOrder::BigEndian;
  }
  switch (format->Writer) {
    case ExportWriterKind::Bitmap:
      return request.Writers.Bitmap(dataFile);
    case ExportWriterKind::Record:
      // Calling an empty std::function throws, so the test comes first; a missing record or ASCII
      // writer counts as not written, without a message.
      return request.Writers.Record && request.Writers.Record(dataFile, format->Code);
    case ExportWriterKind::Ascii:
      return request.Writers.Ascii && request.Writers.Ascii(dataFile, format->Code);
  }
  return false;
}

}  // namespace

std::span<const ExportFormat> ExportFormats() {
  using enum ExportWriterKind;
  using enum ExportByteOrder;
  // The names are matched letter by letter, so their spelling must stay as it is. The two RADAN
  // rows differ in the name alone, so the code passed to the writer does not tell them apart. The
  // table is static, which keeps the span and the pointers from FindExportFormat valid for the
  // whole program.
  static constexpr std::array<ExportFormat, 22> table{{
      {"BITMAP", Bitmap, 0, "", "", Unchanged},
      {"SEGY", Record, SegyExportCode, ".SGY", "", BigEndian},
      {"SEGY-DOS", Record, SegyExportCode, ".SGY", "", LittleEndian},
      {"SEG2", Record, Seg2ExportCode, ".SG2", "", LittleEndian},
      {"RADAN 16Bit", Record, RadanExportCode, ".DZT", "", Unchanged},
      {"RADAN 32Bit", Record, RadanExportCode, ".DZT", "", Unchanged},
      {"PULSEEKKO", Record, PulseEkkoExportCode, ".DT1", ".HD", Unchanged},
      {"MALA RD3", Record, MalaExportCode, ".RD3", ".RAD", Unchanged},
      {"RAMAC-BOREHOLE", Record, MalaExportCode, ".RD3", ".RAD", Unchanged},
      {"BGREMR", Record, BgrEmrExportCode, "", "", Unchanged},
      {"NWF", Record, NwfExportCode, "", "", Unchanged},
      {"GEOTEL", Record, GeotelExportCode, "", "", Unchanged},
      {"ASCIISYNTH", Ascii, AsciiSynthCode, ".PSV", "", Unchanged},
      {"ASCII-3COLUMS", Ascii, Ascii3ColumnsCode, ".ASC", "", Unchanged},
      {"ASCII-4COLUMS", Ascii, Ascii4ColumnsCode, ".ASC", "", Unchanged},
      {"ASCII-5COLUMS", Ascii, Ascii5ColumnsCode, ".ASC", "", Unchanged},
      {"ASCII-MATRIX(TRACE/ROW)", Ascii, AsciiMatrixRowsCode, ".ASC", "", Unchanged},
      {"ASCII-MATRIX(TRACE/COL)", Ascii, AsciiMatrixColumnsCode, ".ASC", "", Unchanged},
      {"ASCII-GEOSOFT_XYZ", Ascii, AsciiGeosoftXyzCode, ".XYZ", "", Unchanged},
      {"ASCII-GRD", Ascii, AsciiSurferGridCode, ".GRD", "", Unchanged},
      {"ASCII-3D_DATA", Ascii, Ascii3DDataCode, ".ASC", "", Unchanged},
      {"FREE 32BIT", Record, Free32ExportCode, "", "", LittleEndian},
  }};
  return table;
}

const ExportFormat* FindExportFormat(std::string_view name) {
  const std::span<const ExportFormat> formats = ExportFormats();
  const auto found = std::ranges::find(formats, name, &ExportFormat::Name);
  return found == formats.end() ? nullptr : &*found;
}

std::string ExportExtension(std::string_view name, int32_t bitmapFormat) {
  if (const ExportFormat* format = FindExportFormat(name)) {
    if (format->Writer != ExportWriterKind::Bitmap) return std::string(format->Extension);
    // Out-of-range numbers take the nearest entry: -1 gives .BMP and 7 gives .PCX. The BITMAP row
    // has an empty extension because it is chosen here.
    return std::string(ExportBitmapExtensions[static_cast<std::size_t>(std::clamp(bitmapFormat, 0, 3))]);
  }
  if (name == "OYO8BIT" || name == "OYO16BIT") return ".DAT";
  if (name == "DISCO") return ".DSK";
  return {};
}

bool IsPlainFileNamePart(std::string_view text) {
  // Two dots in a row are refused anywhere, so "a..b" fails while "a.b" passes; an empty text
  // passes, which allows a run without an addition.
  return text.find_first_of("/\\") == std::string_view::npos && text.find("..") == std::string_view::npos;
}

ExportWriterSet DefaultExportWriters() { return {&ExportRecordFormat, &ExportAsciiFormat, &ExportBitmapFile}; }

bool CheckFileAddition(const std::string& addition) {
  return !RefuseUnplainExportName("the addition for the output filename", addition);
}

bool RunDataExport(const DataExportRequest& request) {
  const std::string& formatName = ExportSettings.ExportOutputFormat;
  const std::string& project = shell::Globals.ProjectDir;
  const bool toChosenFile = !request.ChosenOutputFile.empty();
  // Checked before ExportRun is touched, so a refused addition leaves the list, count and folder
  // of the former run as they were.
  if (!CheckFileAddition(request.FileAddition)) return false;

  // With a chosen output file the request's own DataFiles are ignored. The names are copied, so
  // later changes of FileHeader do not alter the list being walked.
  const std::vector<std::string> dataFiles =
      toChosenFile ? std::vector<std::string>{shell::FileHeader.DataFileNames[1]} : request.DataFiles;
  ExportRun.ImportFileCount = static_cast<int32_t>(dataFiles.size());
  ExportRun.ExportDirectory = toChosenFile ? shell::ExtractDirectory(request.ChosenOutputFile, false)
                                           : shell::ProjectSubfolder(project, "ASCII");
  AddExportListLine(std::to_string(ExportRun.ImportFileCount) + " data export to " + formatName);

  // Stays inactive unless a report is asked for; the IsActive tests further down rely on that.
  platform::AtomicFileWriter report;
  if (request.GenerateReport) {
    std::string reportName;
    if (request.AskText) request.AskText("enter filename for ASCII report", "", reportName);
    if (RefuseUnplainExportName("the report filename", reportName)) return false;
    const std::string reportPath = platform::JoinPath(project, reportName + ".export.txt");
    if (!report.Begin(reportPath)) {
      platform::ShowError("error during opening output file " + reportPath);
      return false;
    }
  }

  const bool bitmap = formatName == "BITMAP";
  // Clears a stop left by an earlier run, which would otherwise end this one after its first file.
  ExportRun.StopRun = false;
  for (const std::string& dataFile : dataFiles) {
    // The extension of a chosen output file is dropped here and the format's own is added below.
    std::string baseName = ExportBaseNameOf(toChosenFile ? request.ChosenOutputFile : dataFile);
    if (ExportControls.StorePickValues) {
      picks::PickSetGlobals& p = picks::PickSets;
      // The pick file is looked up before the addition is appended: LINE1 with the addition _A
      // loads LINE1.PCK, not LINE1_A.PCK.
      std::string pickFile = platform::JoinPath(shell::ProjectSubfolder(project, "LINEDATA"), baseName + ".PCK");
      bool failed = false;
      picks::LoadPickFile(p.ActLineGraphPointCount, p.ActLineGraph, failed, pickFile, {.Format = 0});
    }
    baseName += request.FileAddition;
    if (request.ManualOutputName && request.AskText) {
      // A separate copy, so that cancelling keeps the proposed name including the addition.
      std::string typed = baseName;
      if (request.AskText("enter filename (without path and extension)", "for " + shell::ExtractFileNameUpper(dataFile),
                          typed)) {
        // A refused name skips this file only; the run goes on with the next one.
        if (RefuseUnplainExportName("the output filename", typed)) continue;
        baseName = typed;
      }
    }

    const std::string outputBase = platform::JoinPath(ExportRun.ExportDirectory, baseName);
    const ExportFormat* format = FindExportFormat(formatName);
    ExportRun.OutputFileName = outputBase + ExportExtension(formatName, ExportControls.BitmapFormat);
    // Set anew for each file, so that no second name stays from the file before: PULSEEKKO with
    // base LINE1 gives LINE1.DT1 and LINE1.HD, SEGY gives an empty second name.
    ExportRun.OutputFileName2 =
        format != nullptr && !format->SecondExtension.empty() ? outputBase + std::string(format->SecondExtension) : "";
    // The empty name also switches off the question about an existing file below.
    if (formatName == "BGREMR") ExportRun.OutputFileName.clear();
    if (!ExportRun.OutputFileName.empty() && shell::FileCanBeOpened(ExportRun.OutputFileName) &&
        !platform::AskYesNo("outputdatafile " + ExportRun.OutputFileName + " already exists")) {
      continue;
    }
    if (!shell::ReadDataFileHeader(dataFile)) continue;  // the header reader told the user why

    // Listed only after the checks above, so a file skipped by them leaves no lines.
    AddExportListLine("");
    AddExportListLine(dataFile);
    AddExportListLine(ExportRun.OutputFileName);
    // With "scale relationship" the picture export sets the pixel height from the relation;
    // the report and the next file get the relation back.
    const int32_t bitmapHeight = ExportSettings.ExportBitmapHeight;
    const bool written = RunExportWriter(request, dataFile, formatName);
    // Leaves before the finished line and the report entry of this file; the entries of earlier
    // files are still committed after the loop.
    if (ExportRun.StopRun) break;
    const shell::FileHeaderGlobals& h = shell::FileHeader;
    if (written) {
      AddExportListLine(bitmap ? "finished - x-pixels:" + std::to_string(ExportSettings.ExportBitmapWidth) +
                                     "  y-pixels:" + std::to_string(ExportSettings.ExportBitmapHeight)
                               : "conversion finished - traces: " + std::to_string(h.NumberOfTraces) +
                                     "  samples: " + std::to_string(h.NumberOfSamples));
    }
    // Placed after the finished line, which shows the pixel height really used.
    if (bitmap && ExportControls.ScaleRelationship) ExportSettings.ExportBitmapHeight = bitmapHeight;
    platform::CurrentProgress().ProcessPendingEvents();
    if (written && report.IsActive()) {
      WriteExportReportLine(report, ExportRun.OutputFileName);
      // The last value is the time of the last sample: start 0, 512 samples and increment 0.5 give
      // 511 * 0.5 = 255.5. With the name above and the two counts below, each file takes seven
      // report lines.
      for (const double value : {static_cast<double>(h.ProfileStart), static_cast<double>(h.ProfileEnd),
                                 static_cast<double>(h.StartTime),
                                 h.StartTime + (h.NumberOfSamples - 1) * static_cast<double>(h.TimeIncrement)}) {
        WriteExportReportLine(report, ExportReportNumber(value, 8));
      }
      WriteExportReportLine(report, ExportReportNumber(bitmap ? ExportSettings.ExportBitmapWidth : h.NumberOfTraces, 0));
      WriteExportReportLine(report,
                            ExportReportNumber(bitmap ? ExportSettings.ExportBitmapHeight : h.NumberOfSamples, 0));
    }
  }
  // A report that cannot be put in place is told to the user but does not change the result, since
  // the files are already exported.
  if (report.IsActive() && !report.Commit()) {
    platform::ShowError("error during writing output file " + report.TargetPath());
  }
  // Also reached after a stop or when files were skipped, so true does not mean that every file
  // was written.
  return true;
}

}  // namespace io
