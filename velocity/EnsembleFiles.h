#pragma once
// The ensemble files of the CMP velocity analysis: every chosen CMP, shot or receiver ensemble of
// the line becomes a profile pair of its own in the project's ROHDATA folder (CMP_nnnn, SHOTnnnn,
// REC_nnnn), its traces sorted, repeated shot-receiver pairs left out and zero traces filled into
// the gaps of its offset axis, so that each file can be shown with an equidistant offset axis.
// The names written are listed in CmpWalk, which the velocity analysis window walks.
#include <cstdint>
#include <string>
#include <vector>

#include "velocity/EnsembleExtraction.h"

namespace velocity {

// The file name of ensemble `number` (without folder and extension): the number with leading
// zeros to four digits behind "CMP_", "SHOT", "REC_" or "OFFS".
std::string EnsembleFileName(EnsembleKind kind, int32_t number);

struct EnsembleFileRequest {
  EnsembleKind Kind = EnsembleKind::Cmp;
  // Ensembles first..last, every |increment|-th from the first (an increment 0 counts as 1) ...
  int32_t First = 1;
  int32_t Last = 1;
  int32_t Increment = 1;
  // ... or the checked ensembles of the CMP panel's list: ensemble l when CheckedEnsembles[l]
  // (index 0 unused).
  bool UseEnsembleList = false;
  std::vector<bool> CheckedEnsembles{};
};

// Writes the ensemble files of the chosen ensembles of the traces 1..CMPIndexTraceCount of the
// line DataFileNames[1] (described by the header globals, numbered in the CMP geometry arrays).
// The trace increment of the files is asked first, its caption showing the increment the
// offsets suggest ("trace increment (calculated: <value>)"), with TraceIncrement (doubled for CMP
// ensembles, whose offsets change by twice the receiver step) offered; a value above both the
// calculated and the offered increment is confirmed. Cancel, an empty answer, a text that is no
// number or No write nothing, keep the list and set `cancelled`. Offset ensembles, which have no
// offset axis, are refused with a message before any question. Each file's header: the traces
// written, direction "X", constant "Y", x-axis "distance [<unit>]", DataType 1, the entered
// increment, XStart = the smallest offset + the ensemble's position, SortingType "CMP",
// "COMMON-SHOT" or "COMMON-RECEIVER", ProfileName the first five letters of the name. The
// first 5000 names are listed in CmpWalk (the files beyond are written all the same). A file
// that cannot be written ends the run after its message; the files written before stay.
// Called by the 2D window's "veloc.analysis" before it opens the velocity analysis window.
void WriteEnsembleFilesForVelocityAnalysis(const EnsembleFileRequest& request, bool& cancelled);

}  // namespace velocity
