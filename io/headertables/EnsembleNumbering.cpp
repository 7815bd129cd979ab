/*
 * Assigns ensemble numbers by keeping a running count while the trace headers of a profile are
 * rewritten. NumberEnsembles opens the profile to learn its trace count and passes a callback to
 * the rewrite; OpensEnsemble tells the callback whether the count goes up. The numbering relies on
 * the traces arriving in file order.
 */
#include "io/headertables/EnsembleNumbering.h"

#include "headers/imports/TraceHeaderTransform.h"
#include "headers/imports/TraceHeaderUpdate.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "shell/state/ShellState.h"

namespace headers {
namespace {

// Whether trace `trace` (of `traces`) with marker `marker` opens a new ensemble.
bool OpensEnsemble(EnsembleMode mode, int32_t trace, int32_t traces, int32_t n, uint16_t marker,
                   const std::string& dataFile) {
  switch (mode) {
    case EnsembleMode::Equidistant:
      // With n = 4 the traces 1, 5 and 9 open ensembles. NumberEnsembles has refused n below 1 by
      // now, so the remainder is defined.
      return (trace - 1) % n == 0;
    case EnsembleMode::ThreeComponents:
      return (trace - 1) % 3 == 0;
    default:
      break;
  }
  if (trace == traces) return false;
  if (mode == EnsembleMode::DistanceMarkers) return marker >= 1 && marker <= 100;
  if (marker <= 100) return false;
  if (mode == EnsembleMode::CommentMarkers) return true;
  return shell::CurrentScanServices().CommentMarkerText(marker, dataFile) ==
         shell::GlobalSettings.ConstructionChangeMarker;
}

}  // namespace

void NumberEnsembles(const std::string& dataFile, EnsembleMode mode, int32_t tracesPerEnsemble, bool& failed) {
  // Holds for the early returns; after them the rewrite gets `failed` to report its own outcome.
  failed = true;
  if (mode == EnsembleMode::Equidistant && tracesPerEnsemble < 1) {
    platform::ShowError("nr. traces must be at least 1");
    return;
  }
  if (!headerimport::OpenTargetProfile(dataFile)) return;
  const int32_t traces = shell::FileHeader.NumberOfTraces;
  int32_t count = 0;
  headerimport::RewriteTraceHeadersWith(failed, dataFile, [&](int32_t trace, shell::TTraceRecord& h) {
    if (OpensEnsemble(mode, trace, traces, tracesPerEnsemble, h.Marker, dataFile)) ++count;
    // Trace 5 becomes component (5 - 1) % 3 + 1 = 2 of ensemble 2, which trace 4 opened.
    if (mode == EnsembleMode::ThreeComponents) h.FieldRecordNumber = (trace - 1) % 3 + 1;
    h.EnsembleNumber = count;
  });
}

}  // namespace headers
