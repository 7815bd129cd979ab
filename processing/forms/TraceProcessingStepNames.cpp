/*
 * Gives each step group a fixed list of names, built once and then handed out by reference. The
 * same strings are matched, character by character, against the handler table in RunStepHandler
 * and the name tests of the panel and the run. A changed spelling here therefore has to be changed
 * there too, odd abbreviations and full stops included.
 */
#include "processing/forms/TraceProcessingStepNames.h"

namespace processing {

// The lists are function statics, so the returned reference stays valid until the program ends,
// and the pointers lead to string literals that nobody frees.
const std::vector<const char*>& TraceStepNamesOfGroup(TraceStepGroup group) {
  static const std::vector<const char*> kNone;
  static const std::vector<const char*> kInterpolation = {
      "traceincr-resampling", "YFlipProfile",   "XFlipProfile",  "resort-traceheader", "resort-group",
      "make equidist.traces", "Traceinterpol-3DFile", "XFlip-3DFile", "markerinterpol", "create 3D-ensembles",
      "Shift-3DFile",         "Yo-Yo section",  "fix profile length", "split file",     "XY-Exchange",
      "VSP corridor stack"};
  static const std::vector<const char*> kEditTraces = {
      "interpolate", "replace", "duplicate", "move", "insert profile", "extract", "combine files f.CMP", "remove",
      "reverse polarity", "merge files", "insert zero traces", "set to zero", "remove range", "merge in timedir.",
      "remove zero traces", "swap 2 timeblocks", "remove idle traces"};
  static const std::vector<const char*> kGain = {
      "AGC-Gain", "energy decay", "remove header gain", "manual gain (y)", "manual gain (x)", "scaled windowgain(x)",
      "timedependent decon.", "x-distance decay(db)", "gain function", "div. compensation", "compensate stripes",
      "normalize profiles", "normalize 3D-file", "trace normalize"};
  static const std::vector<const char*> kStatic = {
      "static correction", "dynamic correction", "muting", "time cut", "move starttime", "correct max. phase",
      "correct for 2 layers", "correct picked phase", "correct 3Dtopography", "suppress multiples",
      "corr.max.phase/wrap", "surgical muting"};
  static const std::vector<const char*> kFK = {
      "fk filter", "fk filter-lineparts", "fk spectrum", "fk-antenna char.", "3D-project/reconstr.",
      "2D-Walsh spectrum", "2D-Walsh filter", "speckle filter", "dispersion curve", "data fusion", "mix profile"};
  // There is no default label, which lets a compiler warn when a new group has no case.
  switch (group) {
    case TraceStepGroup::Interpolation: return kInterpolation;
    case TraceStepGroup::EditTraces: return kEditTraces;
    case TraceStepGroup::Gain: return kGain;
    case TraceStepGroup::StaticCorrection: return kStatic;
    case TraceStepGroup::FKAnalysis: return kFK;
    case TraceStepGroup::None: break;
  }
  // None and a value outside the enum both end here, so callers can loop over the result without a
  // test.
  return kNone;
}

}  // namespace processing
