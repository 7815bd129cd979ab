/*
 * Carries values that an import collected per trace into the stored trace headers. Entries still
 * at the "not set" value leave their header field alone, so an import fills just the tables it has
 * data for. The target profile must be opened first, because the rewrite takes its trace and
 * sample counts from the global file header. A tied rewrite turns TraceNumber into a 0/1 flag,
 * which the interpolation afterwards uses to find the traces with known positions.
 */
#include "headers/imports/TraceHeaderUpdate.h"

#include "headers/CommentMarkerCodes.h"
#include "headers/TraceHeaderInterpolation.h"
#include "platform/Prompter.h"
#include "platform/RecordFile.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/scans/ScratchRewrite.h"
#include "shell/state/ShellState.h"

namespace headerimport {

namespace {

// Marker code given to a trace that received a line of a GPS or geometry file before its comment
// "gps" is looked up.
constexpr uint16_t GpsMarkerCode = 102;

// Entry i of `table`, NotSetValue beyond its end.
double Entry(const std::vector<double>& table, int32_t i) {
  // Reading beyond a table counts as not set, so a table shorter than the profile leaves the
  // remaining traces unchanged.
  return i >= 0 && static_cast<size_t>(i) < table.size() ? table[static_cast<size_t>(i)] : NotSetValue;
}

// Writes the set entries of trace i into the trace header.
void ApplyTables(shell::TTraceRecord& h, const TraceUpdateTables& tables, int32_t i, bool tieTraces) {
  // Clears the stored trace number first, since otherwise an old number could pass for a tie flag.
  if (tieTraces) h.TraceNumber = 0;
  if (const double v = Entry(tables.Distance, i); IsSet(v)) {
    h.Distance = v;
    if (tieTraces) h.TraceNumber = 1;
  }
  if (const double v = Entry(tables.ShotX, i); IsSet(v)) h.ShotX = v;
  if (const double v = Entry(tables.ShotY, i); IsSet(v)) h.ShotY = v;
  if (const double v = Entry(tables.RecX, i); IsSet(v)) h.RecX = v;
  // The receiver's y comes last of the four horizontal coordinates, so the midpoint uses the
  // values just stored: shot (0, 0) and receiver (2, 4) give (1, 2). Coordinates without an entry
  // take part with their stored value.
  if (const double v = Entry(tables.RecY, i); IsSet(v)) {
    h.RecY = v;
    h.CMPX = (h.ShotX + h.RecX) / 2;
    h.CMPY = (h.ShotY + h.RecY) / 2;
  }
  if (const double v = Entry(tables.ShotZ, i); IsSet(v)) h.ShotZ = v;
  if (const double v = Entry(tables.RecZ, i); IsSet(v)) h.RecZ = v;
  if (const double v = Entry(tables.TimeCollect, i); IsSet(v)) h.TimeCollect = v;
}

}  // namespace

TraceUpdateTables::TraceUpdateTables(int32_t numberOfTraces) : NumberOfTraces(numberOfTraces) {
  // One extra element allows indexing from 1: 5 traces need 6 entries. A count of zero or less
  // still leaves the unused entry 0.
  const size_t size = numberOfTraces > 0 ? static_cast<size_t>(numberOfTraces) + 1 : 1;
  for (std::vector<double>* table : {&Distance, &ShotX, &ShotY, &ShotZ, &RecX, &RecY, &RecZ, &TimeCollect}) {
    table->assign(size, NotSetValue);
  }
  Tie.assign(size, 0);
}

bool OpenTargetProfile(const std::string& dataFile) {
  shell::FileHeader.HeaderFileName = shell::HeaderFileNameFor(dataFile);
  shell::FileHeader.HeaderFileName4 = shell::FileHeader.HeaderFileName;
  shell::ReadFileHeader(1, shell::HeaderModeKeepDisplay, 0);
  return !shell::FileHeader.HeaderReadError;
}

void RewriteTraceHeaders(bool& failed, const std::string& dataFile, const TraceUpdateTables& tables, bool tieTraces,
                         ScratchNameUse scratchNameUse) {
  failed = false;
  platform::RecordFile in;
  if (!shell::OpenRewriteSource(in, dataFile)) {
    platform::ShowError("error during opening input data file " + dataFile);
    failed = true;
    return;
  }
  shell::ScratchDataFile scratch;
  const bool created = scratch.Create(shell::Globals.ProjectDir);
  // Stored before the check for failure, so the global names the scratch file even when it could
  // not be created.
  if (scratchNameUse == ScratchNameUse::StoreInOutputFileName) shell::Globals.OutputFileName = scratch.Path();
  if (!created) {
    in.Close();
    in.ClearIoResult();
    platform::ShowError("error during opening output data file " + scratch.Path());
    failed = true;
    return;
  }

  shell::TraceGlobals& t = shell::Traces;
  const int32_t samples = shell::FileHeader.NumberOfSamples;
  const bool gpsMarkers = shell::GlobalSettings.CommentMarkerUpdateGPSFile != 0;
  t.WriteError = false;
  for (int32_t i = 1; i <= shell::FileHeader.NumberOfTraces; ++i) {
    shell::ReadTrace(in, t.TraceBuffer, samples);
    // The marker read from the file is kept aside and written back unless the trace is tied and
    // the GPS marker setting is on.
    uint16_t marker = t.TraceHeader.Marker;
    ApplyTables(t.TraceHeader, tables, i, tieTraces);
    const bool tied = i < static_cast<int32_t>(tables.Tie.size()) && tables.Tie[static_cast<size_t>(i)] != 0;
    if (tied && gpsMarkers) {
      marker = GpsMarkerCode;
      std::string text = "gps";
      io::GetCommentMarkerCode(text, marker, "", dataFile);
    }
    t.TraceHeader.Marker = marker;
    shell::WriteTrace(scratch.File(), t.TraceBuffer, t.TraceHeader, samples, scratch.Path(),
                      shell::TraceRecordLength(), t.WriteError);
    if (t.WriteError) break;
  }
  in.Close();
  in.ClearIoResult();
  // A failed Finish skips the copy back through the short circuit, so the data file is not
  // touched; either failure ends up in WriteError and from there in failed.
  if (!scratch.Finish(t.WriteError) || !shell::CopyScratchBack(scratch.Path(), dataFile)) {
    t.WriteError = true;
  }
  failed = t.WriteError;
}

void InterpolateTiedTraces(bool& failed, const std::string& dataFile) {
  io::InterpolateTraceHeaderCoordinates(dataFile, true, false, false, failed, 0);
}

}  // namespace headerimport
