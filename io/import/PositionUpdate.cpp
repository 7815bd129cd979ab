/*
 * Brings positions into the trace headers of a converted profile, then refines them.
 * UpdateTraceHeadersFromPositionSources turns to the file header or to a position file; for the
 * latter UpdateFromPositionFile has the file planned and chosen, and RunPositionReader passes it
 * to the matching import routine. FinishPositions follows with coordinate conversion, channel
 * offset, distances and scan direction. Settings come from shared globals such as
 * ImportConversion, PositionUpdateOptions and shell::FileHeader, and the steps find the profile
 * through the file name in ConvertedDataFile.
 */
#include "io/import/PositionUpdate.h"

#include <cmath>
#include <string>
#include <vector>

#include "headers/IoState.h"
#include "headers/TraceHeaderInterpolation.h"
#include "headers/imports/CorrectOffsetFile.h"
#include "headers/imports/FileHeaderCoordinates.h"
#include "headers/imports/GeometryFileImport.h"
#include "headers/imports/GpsColumnImport.h"
#include "headers/imports/GpsLogImport.h"
#include "headers/imports/GpsTimeImport.h"
#include "headers/imports/TraceTimesImport.h"
#include "io/import/PositionSources.h"
#include "platform/FileSystem.h"
#include "platform/IoResult.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/FileRoutines.h"
#include "shell/project/OffsetFile.h"
#include "shell/project/ProjectState.h"
#include "shell/scans/TraceLookups.h"
#include "shell/state/ShellState.h"
#include "shell/text/LineFields.h"
#include "shell/text/NumberFormat.h"
#include "shell/text/TextRoutines.h"

namespace io {
namespace {

constexpr const char* FlippedWarning = "file has been flipped - update traceheaders not allowed any more";

// The coordinate conversions of the "UTMConversion" box, by index.
constexpr const char* CoordinateConversions[] = {"",
                                                 "UTM-conversion",
                                                 "UTM-DEGREE-conversion",
                                                 "RD-conversion (netherlands)",
                                                 "Swiss CH1903",
                                                 "Swiss CH1903+_LV95",
                                                 "Swiss CH1903+_LV03"};

using NamedUpdateParams = headerimport::HeaderUpdateParameters;

// The named trace-header update `type` over the converted profile.
void RunNamedUpdate(const std::string& type, const NamedUpdateParams& params = {},
                    const std::string& profileDirection = {}) {
  bool failed = false;
  headerimport::UpdateTraceHeaders(ImportConversion.ConvertedDataFile, type, failed, params, profileDirection);
}

std::string ProjectAsciiFolder() {
  const std::string folder = platform::JoinPath(shell::Globals.ProjectDir, "ASCII");
  return platform::ResolvePathIgnoringCase(folder).value_or(folder);
}

// Where the position files lie: beside the input files ("use data folder") or in ASCII.
std::string PositionFolder() {
  return PositionUpdateOptions.UpdateTraceheadersImportDir ? shell::GlobalSettings.ImportDir : ProjectAsciiFolder();
}

std::string FoundOrAsIs(const std::string& path) { return platform::ResolvePathIgnoringCase(path).value_or(path); }

// A view into ImportSettings, not a copy, so it holds just as long as InputFormatName stays
// unchanged.
std::string_view Format() { return ImportSettings.InputFormatName.View(); }

// IDS scan times: INFO<characters 5..8 of the input name>.txt, lines of the profile's channel.
void ReadIdsScanTimes() {
  if (!SeismicImport.UseSweepLength || Format() != "IDS") return;
  const std::string name = platform::FileNameOfPath(ImportConversion.InputFilePath);
  // LID10001.dt gives 0001 and so INFO0001.txt. A name of four characters or fewer gives INFO.txt.
  const std::string digits = name.size() > 4 ? name.substr(4, 4) : std::string();
  const std::string timeFile = FoundOrAsIs(platform::JoinPath(PositionFolder(), "INFO" + digits + ".txt"));
  bool failed = false;
  // Rounded rather than cut off, so a stored 2.9999 selects channel 3.
  const auto channel = static_cast<int32_t>(std::nearbyint(shell::FileHeader.ChannelNumber));
  headerimport::UpdateTraceTimesFromFile(failed, ImportConversion.ConvertedDataFile, timeFile, 1, 2, 8,
                                         headerimport::TimeFormatHhMmSs, channel, 1, true);
}

void UpdateFromFileHeader() {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  // Kept so that a direction set during the update does not outlast it in the header globals.
  const shell::ShortString direction = h.ProfileDirection;
  // "offset -> x": a single shot is laid out along y for the update.
  const bool alongY = h.DataType == 1 && PositionUpdateOptions.OffsetOnXPostition;
  RunNamedUpdate(h.DataType == 3 ? "fileheader 3D" : "fileheader", {}, alongY ? "Y" : "");
  h.ProfileDirection = direction;
}

// The file of the WSKTRANS source "read from one file": chosen for the first input file, then
// the same for every later one ("" when the user cancelled).
std::string OneWsktransFile() {
  // The name lives in PositionUpdateOptions because it has to outlast this call: the dialog opens
  // for import index 1, and later calls read the name back.
  PositionUpdateOptionsState& o = PositionUpdateOptions;
  if (ImportRun.CurrentImportFileIndex == 1) {
    platform::FileDialogRequest request;
    request.folder = ProjectAsciiFolder();
    request.filter = "gps utm-file|*.utm|gps file|*.*";
    const std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(request);
    o.SingleGpsFileName = chosen.empty() ? std::string() : chosen.front();
  }
  return o.SingleGpsFileName;
}

// The meaning of `kind` depends on the reader: 1 is cast to GpsColumnKind for a .tsp file but to
// GpsLogKind for a PulseEkko .gps file. The numbers in PlanPositionSource must therefore agree
// with the enum of the reader they are paired with.
void RunPositionReader(const PositionSourcePlan& plan, const std::string& file, int32_t kind, int32_t source) {
  const std::string& data = ImportConversion.ConvertedDataFile;
  const int32_t latitudeInY = ImportSettings.GPSLatitudeCoordinateStoreCode;
  const int32_t delay = ImportRun.SplitTraceOffset;
  bool failed = false;
  switch (plan.Reader) {
    case PositionReader::GeometryFile:
      headerimport::UpdateTraceHeadersFromGeometryFile(failed, data, file, true, plan.Interpolate);
      break;
    case PositionReader::GpsCoordinateFile:
      headerimport::UpdateTraceHeadersFromGpsCoordinateFile(failed, data, file, true, true, plan.NoDegreeConversion,
                                                            static_cast<headerimport::GpsColumnKind>(kind),
                                                            latitudeInY, delay);
      break;
    case PositionReader::GpsFile:
      headerimport::UpdateTraceHeadersFromGpsFile(failed, data, file, true, true, plan.NoDegreeConversion,
                                                  plan.ConsiderBlankLines, static_cast<headerimport::GpsLogKind>(kind),
                                                  latitudeInY, delay);
      break;
    case PositionReader::GpsTimes: {
      // Source 10 runs an interpolation over the profile before the times are matched; source 11
      // goes straight to the matching.
      if (source == GpsTimesSource) {
        const bool ignore = TraceHeaderDialog.IgnoreTimeCollect;
        // The dialog's setting is shared, so it is switched off for this one call and put back
        // right after it.
        TraceHeaderDialog.IgnoreTimeCollect = false;
        InterpolateTraceHeaderCoordinates(data, false, true, false, failed, 2);
        TraceHeaderDialog.IgnoreTimeCollect = ignore;
      }
      headerimport::GpsTimesSettings settings;
      settings.TimesFormat = static_cast<headerimport::GpsTimesFormat>(kind);
      settings.NoDegreeConversion = plan.NoDegreeConversion;
      settings.Match.LinearOnly = true;
      // For GPS times the blank-lines option has another use: it turns the deviation check on.
      settings.Match.CheckDeviation = plan.ConsiderBlankLines;
      settings.LatitudeInY = latitudeInY;
      headerimport::UpdateTraceHeadersFromGpsTimes(failed, data, file, true, settings);
      break;
    }
    case PositionReader::None:
      break;
  }
}

// Sources 2..17; false when a reversed profile refused the update.
bool UpdateFromPositionFile(int32_t source) {
  if (ImportConversion.ProfileFlipped && source != GpsTimesSource && source != GpsTimesSpatialSource) {
    platform::ShowWarning(FlippedWarning);
    // Index 0 is "no", so a later call that finds this value reads no position file.
    ImportConversion.UpdateTraceHeaders = PositionSourceNames[0];
    return false;
  }
  const PositionUpdateOptionsState& o = PositionUpdateOptions;
  PositionSourceRequest request;
  request.Source = source;
  request.Format = Format();
  request.InputFilePath = ImportConversion.InputFilePath;
  request.Folder = PositionFolder();
  request.ConsiderBlankLines = o.ConsiderBlankGPSLines;
  request.NoDegreeConversion = o.NoDegreeConversion;
  request.ProceqTimeStamp = ImportSettings.SEGYProceqTimeStamp;
  request.CompanionFileName = SeismicImport.CompanionCsvFileName;
  const PositionSourcePlan plan = PlanPositionSource(request, o.GPSReadFromoneSingleFile);
  // The candidate list is empty in this case, so the file has to come from the dialog. Kind 1 is
  // the one AddWsktransCandidates gives its names.
  if (plan.AskForOneFile) {
    RunPositionReader(plan, OneWsktransFile(), 1, source);
    return true;
  }
  std::string file;
  const PositionCandidate* chosen = ChoosePositionCandidate(plan.Candidates, file);
  if (chosen != nullptr) RunPositionReader(plan, file, chosen->Kind, source);
  return true;
}

void ConvertCoordinates() {
  const PositionUpdateOptionsState& o = PositionUpdateOptions;
  const int32_t index = o.UTMConversion;
  // The table has seven entries and entry 0 is empty, so 1 to 6 are the usable indexes. A further
  // conversion needs both a new entry and a wider range here.
  if (!o.UTMConversionEnabled || index < 1 || index > 6) return;
  // These two go through the shared dialog state, as RunNamedUpdate gets no parameters here, so
  // they have to be set before the call.
  TraceHeaderDialog.UTMLatitudeCoordinate = ImportSettings.LatLongStoreCode;
  TraceHeaderDialog.UTMConversionZone = 0;
  RunNamedUpdate(CoordinateConversions[index]);
}

// The instrument's offset file of a multichannel ImpulseRadar or MALA run into CorrectOffset.txt.
void ConvertInstrumentOffsetFile() {
  const std::string& input = ImportConversion.InputFilePath;
  std::string file;
  bool textMode = false;
  if (Format() == "IMPULSERADAR") {
    // LINE_A01.iprb loses its extension and then four more characters, which leads to LINE.ord.
    const std::string base = platform::JoinPath(platform::FolderOfPath(input), PositionBaseName(input, false));
    const std::string cut = CutFileName(base, 4);
    if (cut.empty()) return;
    file = FoundOrAsIs(cut + ".ord");
  } else if (Format() == "MALA RD3") {
    textMode = true;
    // LINE_A001.rd3 is looked for as LINE_A001.cfb first. If that cannot be opened, nine
    // characters, extension included, are cut from it and LINE.cfb is taken.
    const std::string cut = CutFileName(input, 4);
    if (cut.empty()) return;
    file = FoundOrAsIs(cut + ".cfb");
    if (!shell::FileCanBeOpened(file)) {
      const std::string shorter = CutFileName(cut + ".cfb", 9);
      if (shorter.empty()) return;
      file = FoundOrAsIs(shorter + ".cfb");
    }
  } else {
    return;
  }
  // With UseCorrectOffsetFile set, the offsets come from the existing CorrectOffset.txt, so the
  // conversion must not write over it.
  if (!shell::FileCanBeOpened(file) || ImportConversion.ConversionSequence != "multichannel" ||
      RadarImportOptions.UseCorrectOffsetFile) {
    return;
  }
  bool failed = false;
  shell::ConvertOriginalOffsetFile(file, textMode, failed);
  if (failed) {
    ImportConversion.CorrectForOffset = false;
    platform::ShowError(std::string("error during reading offset file *.") + (textMode ? "cfb" : "ord") +
                        ", correct for offset deactivated");
  }
}

// The IDS antenna's own offsets of GPS_config.txt (second line "across,along") join channel k's.
void AddIdsGpsConfigOffsets(int32_t k) {
  std::string content;
  const std::string file = FoundOrAsIs(platform::JoinPath(shell::GlobalSettings.ImportDir, "GPS_config.txt"));
  if (platform::ReadWholeFile(file, content) != platform::IoOk) return;
  const std::vector<std::string> lines = shell::SplitTextLines(content);
  if (lines.size() < 2) return;
  std::string across;
  std::string along;
  int position = 1;
  shell::NextFieldOfLine(lines[1], across, position, ',');
  shell::NextFieldOfLine(lines[1], along, position, ',');
  double a = 0;
  double b = 0;
  // Both numbers must be readable before either is added, so a half-read line leaves the tables
  // untouched.
  if (!shell::TextToDouble(across, a) || !shell::TextToDouble(along, b)) return;
  // The fields cross over: for "0.25,1.5" the along value 1.5 goes to CorrectOffsetValues1 and the
  // across value 0.25 to CorrectOffsetValues2.
  shell::CorrectOffsets.CorrectOffsetValues1[static_cast<size_t>(k)] += static_cast<float>(b);
  shell::CorrectOffsets.CorrectOffsetValues2[static_cast<size_t>(k)] += static_cast<float>(a);
}

void CorrectForChannelOffset() {
  const auto rounded = static_cast<int32_t>(std::nearbyint(shell::FileHeader.ChannelNumber));
  // `k` indexes the offset tables, so a channel outside 0 to 64 falls back to 1: 64 stays 64,
  // while 65 and -1 become 1.
  const int32_t k = rounded >= 0 && rounded <= 64 ? rounded : 1;
  // Has to come before the tables are read, since it may write the CorrectOffset.txt that
  // ReadCorrectOffsetTables then loads.
  ConvertInstrumentOffsetFile();
  const bool ids = Format() == "IDS";
  if (ids) AddIdsGpsConfigOffsets(k);
  bool failed = false;
  // For an IDS multichannel run without a given offset file the tables in memory are the source
  // and are written out; in the other cases they are filled from the file.
  if (ids && !RadarImportOptions.UseCorrectOffsetFile && ImportConversion.ConversionSequence == "multichannel") {
    shell::WriteCorrectOffsetFile(failed, k);
  } else if (!headerimport::ReadCorrectOffsetTables()) {
    // The correction still runs with the tables as they are.
    platform::ShowError("error during reading Correct offset file CorrectOffset.txt");
  }
  int32_t recordLength = 0;
  shell::ReadFileDistances(recordLength, ImportConversion.ConvertedDataFile);
  const PositionUpdateOptionsState& o = PositionUpdateOptions;
  NamedUpdateParams params;
  params.P1 = static_cast<float>(o.UpdateCorrectOffsetSmooth);
  // Taken after the branch above, because reading the file may refill the tables.
  params.P2 = shell::CorrectOffsets.CorrectOffsetValues1[static_cast<size_t>(k)];
  params.P3 = shell::CorrectOffsets.CorrectOffsetValues2[static_cast<size_t>(k)];
  params.P4 = static_cast<float>(o.UpdateCorrectOffsetSmoothDirection);
  RunNamedUpdate("correct for offset in profile direction", params);
}

// Coordinate conversion, offset correction, distances and scan direction.
void FinishPositions() {
  // Conversion goes first, so that the offset shift and the distances are worked out from the
  // converted coordinates. The distances come after the shift for the same reason.
  ConvertCoordinates();
  if (ImportConversion.CorrectForOffset) CorrectForChannelOffset();
  const PositionUpdateOptionsState& o = PositionUpdateOptions;
  if (o.CalculateDistanciesEnabled && o.CalculateDistancies) {
    // Both are shared settings, set here so that values left by an earlier distance calculation do
    // not carry over.
    TraceHeaderDialog.CalculateDistanciesUseZCoordinate = false;
    headerimport::DistanceCalculation.DistanceCalcStart = 0;
    RunNamedUpdate("calculate distancies");
  }
  const std::string& sequence = ImportConversion.ConversionSequence;
  if (shell::FileHeader.DataType == 3 && (sequence == "no" || sequence == "3D-file equidistant") &&
      Format() == "GEOSCAN32") {
    RunNamedUpdate("generate scandirection");
  }
}

}  // namespace

// An unlisted source name (-1) and "no" (0) pass both branches and go on to FinishPositions. A
// refused position file is the one case that skips it.
void UpdateTraceHeadersFromPositionSources() {
  if (Format() != "3D-Radar") {
    // Runs before the position source, so that the trace times are already set when a GPS-times
    // source is matched.
    ReadIdsScanTimes();
    const int32_t source = PositionSourceIndex(ImportConversion.UpdateTraceHeaders);
    if (source == 1) UpdateFromFileHeader();
    else if (source >= 2 && !UpdateFromPositionFile(source)) return;
  }
  FinishPositions();
}

// Stores just the function pointer; the update itself runs when the import calls the hook.
void InstallImportFollowUps() { ImportFollowUps.UpdateTraceHeadersAfterImport = &UpdateTraceHeadersFromPositionSources; }

}  // namespace io
