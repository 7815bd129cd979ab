#pragma once
// What the imports of geometry, GPS, borehole, topography and time files into the trace headers
// have in common: the per-trace update tables with their "not set" value, the opening of the
// target profile and the rewrite of its data file with the tables' values.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace headerimport {

// Table entries start at this value and count as set when they differ from it by more than
// 1e-15; a real 0 counts as set.
inline constexpr double NotSetValue = 1e-10;
inline bool IsSet(double value) { return std::fabs(value - NotSetValue) > 1e-15; }

// The update tables of one import, indexed 1..NumberOfTraces of the target (index 0 unused),
// every entry NotSetValue and every Tie 0 at the start.
struct TraceUpdateTables {
  explicit TraceUpdateTables(int32_t numberOfTraces);

  int32_t NumberOfTraces = 0;
  std::vector<double> Distance, ShotX, ShotY, ShotZ, RecX, RecY, RecZ, TimeCollect;
  // Non-zero on a trace that received a line of the input file (the trace's own index).
  std::vector<int32_t> Tie;
};

// Where a rewriting import keeps the name of its scratch file: the geometry, GPS and borehole
// imports store it in OutputFileName, the topography, time-list and deviation imports keep it
// to themselves.
enum class ScratchNameUse { StoreInOutputFileName, KeepLocal };

// Makes `dataFile` the current profile: its header file name into HeaderFileName and
// HeaderFileName4, then ReadFileHeader (slot 1, mode 1). False when the header could not be
// read (ReadFileHeader has shown its message).
bool OpenTargetProfile(const std::string& dataFile);

// Writes the set entries of `tables` into the trace headers of `dataFile` (the current profile)
// through a scratch file in the project folder and copies the result back. The scratch file gets
// a new name for every rewrite ("DUMMY" + six letters or digits + ".DAT", see
// shell/ScratchRewrite.h) and is removed afterwards; the copy back replaces the data file only
// once it is complete. On traces with a Tie the marker becomes the code of the comment "gps" when
// the setting CommentMarkerUpdateGPSFile is on. With `tieTraces` every trace's TraceNumber
// becomes 0, or 1 where the Distance entry is set (the tie flag that InterpolateTiedTraces reads). `failed` is true when a message was shown or a write failed;
// the data file is then unchanged.
void RewriteTraceHeaders(bool& failed, const std::string& dataFile, const TraceUpdateTables& tables, bool tieTraces,
                         ScratchNameUse scratchNameUse);

// After a tied rewrite: interpolates the positions and times of the traces between the flagged
// traces of `dataFile` (extrapolating before the first and after the last pair) and numbers its
// traces 1..N (the header tools' interpolation with the tie-by-flag recognition, mode 0).
// Nothing is rewritten when no trace or only the last trace is flagged.
void InterpolateTiedTraces(bool& failed, const std::string& dataFile);

}  // namespace headerimport
