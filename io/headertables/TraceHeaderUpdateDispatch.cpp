/*
 * Maps the text of an update type to calls from the routine table, with the shared
 * io::TraceHeaderDialog supplying options and P1..P4 carrying parameters between steps.
 * RunTraceHeaderUpdate opens the target profile first, because the plane check and the channel for
 * "IDS-Times" read shell::FileHeader afterwards. It then tries the type groups in a fixed order,
 * and each matching group returns, so a type never runs in two groups. The helpers above it cover
 * the types that need a file, several steps or reused parameters. The returned follow-up tells the
 * dialog what to show anew.
 */
#include "io/headertables/TraceHeaderUpdateDispatch.h"

#include <cmath>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "headers/IoState.h"
#include "headers/TraceHeaderInterpolation.h"
#include "headers/imports/BoreholeImport.h"
#include "headers/imports/GeometryFileImport.h"
#include "headers/imports/TopographyImport.h"
#include "headers/imports/TraceHeaderUpdate.h"
#include "headers/imports/TraceTimesImport.h"
#include "io/headertables/MarkerPositionTransfer.h"
#include "io/headertables/UpdateTypeOptions.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"
#include "shell/text/TextRoutines.h"

namespace headers {
namespace {

using headerimport::GpsColumnKind;
using headerimport::GpsLogKind;

// The file the type asks for; empty when the dialog was cancelled.
std::string ChooseUpdateFile(const std::string& type) {
  const io::TraceHeaderDialogState& d = io::TraceHeaderDialog;
  // The request depends on GPSTimesFormat as well as on the type, so that option has to be settled
  // before the file dialog opens.
  const UpdateFileRequest request = FileRequestOfUpdateType(type, d.GPSTimesFormat);
  platform::FileDialogRequest dialog;
  dialog.folder = shell::ProjectSubfolder(shell::Globals.ProjectDir, request.Folder);
  dialog.filter = request.Filter;
  const std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(dialog);
  // The dialog returns a list, but an update works from one source file: with several chosen, the
  // first is taken.
  return chosen.empty() ? std::string() : chosen.front();
}

bool EndsWithGp2(const std::string& name) {
  // The length test must come first: size() is unsigned, so for a name of 3 characters size() - 4
  // would wrap to a huge position and substr would throw. Case does not matter, "line1.gp2"
  // matches.
  return name.size() >= 4 && shell::UpperCaseText(name.substr(name.size() - 4)) == ".GP2";
}

// Copies P1..P4 as they stand at the moment of the call, so every step that sets them has to run
// before this.
headerimport::HeaderUpdateParameters Parameters() {
  const io::TraceHeaderDialogState& d = io::TraceHeaderDialog;
  return {d.P1, d.P2, d.P3, d.P4, 0};
}

// The GPS file types: a column file read as coordinates or an instrument log tied by markers.
void RunGpsFileUpdate(const std::string& type, const std::string& dataFile, const std::string& source,
                      const TraceHeaderUpdateRoutines& routines, bool& failed) {
  const io::TraceHeaderDialogState& d = io::TraceHeaderDialog;
  const int32_t latitude = d.UTMLatitudeCoordinate;
  // Headers are written and traces tied for every column file; only the number reading, kind,
  // latitude option and trace delay differ between types.
  const auto coordinates = [&](GpsColumnKind kind, bool plainNumbers, int32_t latitudeInY, int32_t traceDelay) {
    routines.GpsCoordinateFile(failed, dataFile, source, true, true, plainNumbers, kind, latitudeInY, traceDelay);
  };
  // Instrument logs get a trace delay of 0, so the dialog's GPSTraceDelay has no effect on them,
  // while both the degree and the blank-line options are passed on.
  const auto log = [&](GpsLogKind kind) {
    routines.GpsFile(failed, dataFile, source, true, true, d.NoDegreeConversion, d.ConsiderBlankGPSLines, kind, latitude,
                     0);
  };
  // The type names exclude each other, so at most one of these tests calls a routine.
  // NoDegreeConversion reaches the column files only for CSV-GPS, IDS-GEOX and IDS-GEC; the others
  // pass false whatever the dialog says.
  if (type == "RAMAC-GPS") coordinates(GpsColumnKind::Ramac, false, latitude, d.GPSTraceDelay);
  if (type == "WSKTRANS-GPS") coordinates(GpsColumnKind::Wsktrans, false, latitude, d.GPSTraceDelay);
  if (type == "CSV-GPS") coordinates(GpsColumnKind::Csv, d.NoDegreeConversion, latitude, d.GPSTraceDelay);
  if (type == "IDS-GEOX") coordinates(GpsColumnKind::IdsGeox, d.NoDegreeConversion, latitude, d.GPSTraceDelay);
  if (type == "IDS-GEC") coordinates(GpsColumnKind::IdsGec, d.NoDegreeConversion, latitude, d.GPSTraceDelay);
  if (type == "NWI-GPS") coordinates(GpsColumnKind::Nwi, false, 0, 0);
  if (type == "DB-GPS") coordinates(GpsColumnKind::Db, false, latitude, d.GPSTraceDelay);
  if (type == "IDS-GPS") log(GpsLogKind::Ids);
  // The log kind of this type follows from the name of the chosen file, not from a dialog option.
  if (type == "PulseEkko-GPS") log(EndsWithGp2(source) ? GpsLogKind::PulseEkkoGp2 : GpsLogKind::PulseEkko);
  if (type == "UTSI-GPS") log(GpsLogKind::Utsi);
  if (type == "GSSI-GPS") log(GpsLogKind::Gssi);
  if (type == "Geode-GPS") log(GpsLogKind::Geode);
  if (type == "Marker-GPS") {
    // With "M-Master-Format" the file lists marker numbers with coordinates.
    if (d.ConsiderBlankGPSLines) {
      coordinates(GpsColumnKind::Marker, false, latitude, 0);
    } else {
      // ConsiderBlankGPSLines is false on this path, so the log reader gets false for its
      // blank-line option too.
      log(GpsLogKind::Marker);
    }
  }
  if (type == "IDS-Times") {
    // Trace number in column 2 counted from 0, time hhmmss in column 8, channel in column 1.
    const auto channel = static_cast<int32_t>(std::nearbyint(shell::FileHeader.ChannelNumber));
    // The last argument adds one to the file's trace numbers: 0 in column 2 means trace 1 of the
    // profile.
    routines.TraceTimesFile(failed, dataFile, source, 1, 2, 8, headerimport::TimeFormatHhMmSs, channel, 1, true);
  }
}

void RunGpsTimesUpdate(const std::string& type, const std::string& dataFile, const std::string& source,
                       const TraceHeaderUpdateRoutines& routines, bool& failed) {
  const io::TraceHeaderDialogState& d = io::TraceHeaderDialog;
  // Only "GPS-times" interpolates the zero data beforehand; "GPS-times spatial interpol." goes
  // straight to the time matching. After a failure the GPS file is not applied.
  if (type == "GPS-times") {
    routines.Interpolate(dataFile, false, true, false, failed, 10);
    if (failed) return;
  }
  headerimport::GpsTimesSettings settings;
  // The same value already selected the file request in ChooseUpdateFile, so the format read here
  // is the one the dialog offered.
  settings.TimesFormat = static_cast<headerimport::GpsTimesFormat>(d.GPSTimesFormat);
  settings.NoDegreeConversion = d.NoDegreeConversion;
  // Filled by position: the order has to follow the members of the match settings.
  settings.Match = {d.GPSTimesLinearInterpolation, d.GPSTimesCheckAccelerations, d.GPSTimesCheckUseLineParts,
                    d.CheckDeviation};
  settings.ShowMessages = true;
  settings.LatitudeInY = d.UTMLatitudeCoordinate;
  routines.GpsTimes(failed, dataFile, source, true, settings);
}

// The offset values typed, taken when they are numbers (a half-typed text keeps the old value).
void TakeOffsetEdits() {
  io::TraceHeaderDialogState& d = io::TraceHeaderDialog;
  shell::TextToSingle(d.CorrectOffsetEdit, d.P2);
  shell::TextToSingle(d.CorrectLatOffsetEdit, d.P3);
}

// "correct for offset in profile direction": the latency first when it is checked (with the
// interpolation of the traces it leaves without position); false when nothing more is to run.
bool PrepareOffsetCorrection(const std::string& dataFile, const TraceHeaderUpdateRoutines& routines, bool& failed) {
  io::TraceHeaderDialogState& d = io::TraceHeaderDialog;
  TakeOffsetEdits();
  // The latency step needs P1 as the latency, so it has to finish before P1 is given its second
  // meaning below.
  if (d.CorrectLatencyCheck) {
    shell::TextToSingle(d.CorrectLatencyEdit, d.P1);
    routines.Named(dataFile, "correct latency", failed, {d.P1, d.P2, d.P3, 0, 0});
    if (failed) return false;
    // A latency of 0 skips the interpolation.
    if (d.P1 != 0) {
      routines.Interpolate(dataFile, false, true, false, failed, 0);
      if (failed) return false;
    }
    // With the latency done and both offsets 0 there is nothing left to correct. Without the
    // latency check the offset correction runs even for offsets of 0.
    if (d.P2 == 0 && d.P3 == 0) return false;
  }
  // From here P1 is the number of smoothing traces instead of the latency, and P4 the direction
  // smoothing. With latency 0.5 and 20 smoothing traces, the latency update sees P1 = 0.5 and the
  // offset update P1 = 20.
  d.P1 = static_cast<float>(d.CorrectOffsetSmoothTraces);
  d.P4 = static_cast<float>(d.CorrectOffsetSmoothDirection);
  return true;
}

bool LiesOutsideXYPlane(const std::string& type) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  // The exception for "circle" covers only the constant: a profile with direction Z is refused for
  // "circle" as well.
  return headerimport::ProfileLetter(h.ProfileDirection.View()) == 'Z' ||
         (headerimport::ProfileLetter(h.ProfileConstant.View()) == 'Z' && type != "circle");
}

bool HasNoUtmZone(const std::string& zone) { return zone.empty() || zone == "zone"; }

}  // namespace

const TraceHeaderUpdateRoutines& ProgramUpdateRoutines() {
  // Initialized by position, so the entries must keep the order of the members of
  // TraceHeaderUpdateRoutines. The table is built on the first call and lives until the program
  // ends, which lets callers hold the reference.
  static const TraceHeaderUpdateRoutines routines{
      headerimport::UpdateTraceHeadersFromGeometryFile,
      headerimport::UpdateTraceHeadersFromGeometryFileInterpolated,
      headerimport::UpdateTraceHeadersFromGpsCoordinateFile,
      headerimport::UpdateTraceHeadersFromGpsFile,
      headerimport::UpdateTraceTimesFromFile,
      headerimport::UpdateTraceHeadersFromGpsTimes,
      headerimport::UpdateTraceHeadersFromRamacBorehole,
      headerimport::UpdateTraceHeadersFromTopography,
      [](const std::string& dataFile, const std::string& type, bool& failed,
         const headerimport::HeaderUpdateParameters& parameters) {
        headerimport::UpdateTraceHeaders(dataFile, type, failed, parameters);
      },
      io::InterpolateTraceHeaderCoordinates,
      TransferMarkerPositions,
  };
  return routines;
}

UpdateFollowUp RunTraceHeaderUpdate(const std::string& type, const std::function<void()>& applyEdits,
                                    const TraceHeaderUpdateRoutines& routines) {
  io::TraceHeaderDialogState& d = io::TraceHeaderDialog;
  const std::string dataFile = d.TraceHeaderFileName;
  // Clears what an earlier offset correction left in P4, since Parameters() hands P4 to every
  // named update.
  d.P4 = 0;
  if (dataFile.empty()) {
    platform::ShowError("no file loaded");
    return UpdateFollowUp::None;
  }
  if (!headerimport::OpenTargetProfile(dataFile)) return UpdateFollowUp::None;
  // Steers the steps that follow one another here but is not returned: a failed routine still
  // leads to a follow-up that shows the headers anew.
  bool failed = false;

  // The file-based groups run for lines in any plane.
  const bool geometry = IsOneOf(type, {"ASCII-file", "ASCII-file/interpol."});
  const bool topography = type == "topography (x,z values)";
  const bool gpsFile =
      IsOneOf(type, {"RAMAC-GPS", "WSKTRANS-GPS", "CSV-GPS", "IDS-GEOX", "IDS-GEC", "IDS-GPS", "IDS-Times", "UTSI-GPS",
                     "PulseEkko-GPS", "Marker-GPS", "NWI-GPS", "Geode-GPS", "GSSI-GPS", "DB-GPS"});
  const bool gpsTimes = IsOneOf(type, {"GPS-times", "GPS-times spatial interpol."});
  const bool borehole = IsOneOf(type, {"RAMAC-borehole", "RAMAC-borehole/dev."});
  if (geometry || topography || gpsFile || gpsTimes || borehole) {
    const std::string source = ChooseUpdateFile(type);
    if (source.empty()) return UpdateFollowUp::None;
    // Has to be tested before the other two branches, because `geometry` is true for both ASCII
    // types.
    if (type == "ASCII-file") {
      routines.GeometryFile(failed, dataFile, source, true, false);
    } else if (geometry && d.AsciiInterpolUseDistancies) {
      routines.GeometryFileInterpolated(failed, dataFile, source);
    } else if (geometry) {
      routines.GeometryFile(failed, dataFile, source, true, true);
    } else if (topography) {
      routines.Topography(failed, dataFile, source, d.TopographyShot, d.TopographyReceiver,
                          d.TopographyUseXReceiverCoordinates, d.ApplyXZTopography, false);
    } else if (gpsFile) {
      RunGpsFileUpdate(type, dataFile, source, routines, failed);
    } else if (gpsTimes) {
      RunGpsTimesUpdate(type, dataFile, source, routines, failed);
    } else {
      // Must precede the call below, which reads P2 and P3 as transmitter and receiver x. With
      // deviation files both are passed as 0.
      applyEdits();
      const bool deviations = type == "RAMAC-borehole/dev.";
      routines.RamacBorehole(failed, dataFile, source, deviations, deviations ? 0 : d.P2, deviations ? 0 : d.P3);
    }
    return UpdateFollowUp::Refresh;
  }
  // Stands before the plane check, so the table opens for lines in any plane.
  if (type == "tabella") return UpdateFollowUp::OpenTable;

  if (LiesOutsideXYPlane(type)) {
    platform::ShowError("actualizing trace header only possible for lines lying within the xy-plane");
    return UpdateFollowUp::None;
  }
  if (IsOneOf(type, {"interpolation", "interpolation 0-data", "interpolation equal data"})) {
    if (!platform::AskYesNo("you want to interpolate the traceheaders")) return UpdateFollowUp::None;
    if (type == "interpolation") routines.Interpolate(dataFile, false, false, false, failed, 0);
    if (type == "interpolation 0-data") routines.Interpolate(dataFile, false, true, false, failed, 0);
    if (type == "interpolation equal data") {
      routines.Interpolate(dataFile, false, false, true, failed, 0);
      // Equal data takes two passes, mode 0 and then mode 1, the second only when the first
      // succeeded.
      if (!failed) routines.Interpolate(dataFile, false, false, true, failed, 1);
    }
    return UpdateFollowUp::Refresh;
  }
  if (IsOneOf(type, {"UTM-conversion", "UTM-DEGREE-conversion", "national conversion"})) {
    if (!platform::AskYesNo("you want to perform a " + type)) return UpdateFollowUp::None;
    if (type == "UTM-DEGREE-conversion" && HasNoUtmZone(d.UTMComboBox)) {
      platform::ShowError("no valid UTM-zone chosen");
      return UpdateFollowUp::None;
    }
    // A national conversion runs under the name selected in NationalConversionBox; the two UTM
    // types run under their own name.
    routines.Named(dataFile, type == "national conversion" ? d.NationalConversionBox : type, failed, Parameters());
    return UpdateFollowUp::Refresh;
  }
  if (type == "second profile marker positions") {
    const std::string source = ChooseUpdateFile(type);
    if (source.empty()) return UpdateFollowUp::None;
    routines.TransferMarkers(dataFile, source, failed);
    return UpdateFollowUp::ReloadTrace;
  }

  if (!platform::AskYesNo("you want to actualize the trace header based on the " + type + " coordinates")) {
    return UpdateFollowUp::None;
  }
  // Edits are taken only after the question is answered with yes, so a refusal leaves P1..P3 as
  // they were.
  if (type == "circle" || type == "calculate distancies") applyEdits();
  if (type == "subtract constant value") TakeOffsetEdits();
  // False means either a failure or that the latency step was all there was to do. Both return
  // Refresh, as headers may already have been rewritten.
  if (type == "correct for offset in profile direction" && !PrepareOffsetCorrection(dataFile, routines, failed)) {
    return UpdateFollowUp::Refresh;
  }
  // Any type text not matched above arrives here unchanged. Parameters() is evaluated only now and
  // so picks up the P1 and P4 set by PrepareOffsetCorrection.
  routines.Named(dataFile, type, failed, Parameters());
  return UpdateFollowUp::Refresh;
}

}  // namespace headers
