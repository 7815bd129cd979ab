#pragma once
// Ensembles of the line in CMP processing: the traces that share one shot, receiver, CMP or
// offset number, gathered in trace order, ordered within the ensemble and written one after the
// other into the scratch profile <project>/DUMMYDAT.DAT for display.
#include <cstdint>
#include <string>
#include <vector>

#include "velocity/VelocityState.h"

namespace velocity {

enum class EnsembleKind { Cmp, Receiver, Shot, Offset };

// The traces an extraction keeps by the sign of (RecX - ShotX) + (RecY - ShotY).
enum class OffsetSign {
  All = 0,       // "all"
  Positive = 1,  // "pos.": the sum at least 0
  Negative = 2,  // "neg.": the sum at most 0
};

// The traces of traces 1..traceCount of the CMP geometry arrays by their number of one kind,
// for the numbers lowest..highest, each number's traces in trace order: one pass over the
// numbers in place of one per ensemble.
class EnsembleIndex {
 public:
  EnsembleIndex(EnsembleKind kind, int32_t traceCount, int32_t lowest, int32_t highest);
  // The numbers that have traces lie within Lowest()..Highest() (empty when Highest < Lowest).
  int32_t Lowest() const { return lowest_; }
  int32_t Highest() const { return highest_; }
  // The traces of ensemble `number`, in trace order.
  const int32_t* begin(int32_t number) const;
  const int32_t* end(int32_t number) const;

 private:
  int32_t lowest_ = 1;
  int32_t highest_ = 0;
  std::vector<int32_t> starts_;  // traces_[starts_[v - lowest_] .. starts_[v - lowest_ + 1])
  std::vector<int32_t> traces_;
};

// Fills `lists` (entries 1.., index 0 unused) with the traces of ensemble `number` and their
// four numbers, in trace order.
void CollectEnsembleTraces(const EnsembleIndex& index, int32_t number, std::vector<EnsembleEntry>& lists);

// Orders the entries by receiver number (CMP and shot ensembles), shot number (receiver
// ensembles) or CMP number (offset ensembles): a Shell sort with halving gaps, which exchanges
// no entries of equal keys, so that of repeated shot-receiver pairs the same one comes first.
void SortEnsembleTraces(EnsembleKind kind, std::vector<EnsembleEntry>& lists);

struct EnsembleExtraction {
  int32_t First = 1;
  int32_t Last = 1;
  int32_t Step = 1;  // a step below 1 counts as 1
  EnsembleKind Kind = EnsembleKind::Cmp;
  OffsetSign Sign = OffsetSign::All;
  // The CMP panel's ensemble check list in place of the range: ensemble l is taken when
  // CheckedEnsembles[l] is set (index 0 unused).
  bool UseEnsembleList = false;
  std::vector<bool> CheckedEnsembles{};
};

// Writes the chosen ensembles of the traces 1..CMPIndexTraceCount of `dataFile` (described by
// the header globals) into <project>/DUMMYDAT.DAT and DUMMYDAT.PAR (OutputFileName,
// OutputHeaderFileName and HeaderFileName): of repeated shot-receiver pairs the first only,
// the traces the offset sign refuses left out; each output trace k gets EnsembleNumber = its
// ensemble, its shot, receiver and CMP numbers and the Distance ProfileStart + (k - 1), and
// EnsembleTraceNumbers[k] names its trace. The header globals then describe the output (trace
// increment 1, x-axis text "CMP", "SHOT", "RECEIVER" or "OFFSET"), and MeanEnsembleIncrement
// and MeanEnsembleTraceIncrement hold the statistics of the traces read. `error` after "last
// ensemble smaller first ensemble", "error during opening inputfile", "error during opening
// dummy outputfile" or a failed write; the profile that stood under the DUMMYDAT name is then
// as it was.
void ExtractEnsemblesToDummyFile(const std::string& dataFile, const EnsembleExtraction& request, bool& error);

}  // namespace velocity
