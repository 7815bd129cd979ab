#pragma once
// Scans that read a whole data file (or a range of its traces) trace by trace and condense it:
// into entries of the edit-point table (marker traces, runs of traces inside a coordinate
// rectangle, of zero traces or of idle traces, ensemble starts, normalising factors per line of
// a 3D file), into mean values, or into one derived trace (reference or mean trace). The header
// globals must describe the file. Traces are read into Traces.TraceBuffer and TraceHeader,
// which hold the last trace read afterwards. No scan shows a message; I/O errors end a pass.
#include <cstdint>
#include <span>
#include <string>

#include "platform/Canvas.h"
#include "platform/RecordFile.h"
#include "signal/TraceFilters.h"

namespace processing {

// Marker traces into TraceNumbers (trace) and Values2 (its Marker code). With FormatMarkerMode
// 1 the trace headers' markers count (codes above 100, comment markers, only withComments).
// Otherwise markers are detected in the data within the times t1..t2: a trace that differs from
// both its predecessors by more than `factor` times the file's mean difference and has at
// least minSignChanges sign changes there (the first trace: more than three times the mean
// amplitude), or a comment marker with withComments. Two markers are more than minGap traces
// apart.
void ReadMarkersOfFile(const std::string& dataFileName, double t1, double t2, int32_t minGap, int32_t minSignChanges,
                       int32_t factor, bool withComments);

// Runs of traces whose receiver lies within the rectangle: TraceNumbers first, Values last trace.
void GetTraceRangesInsideCoordinates(const std::string& dataFileName, float xMin, float xMax, float yMin, float yMax);

// Runs of traces whose samples are all 0: TraceNumbers first, Values last trace.
void GetZeroTraceRanges(const std::string& dataFileName);

// Runs of idle traces, which differ from their predecessor by less than CurrentStep
// FloatParams[1] percent of the file's mean difference: TraceNumbers the trace before the run
// (the one repeated), Values the run's last trace. At most 31999 runs.
void GetIdleTraceRanges(const std::string& dataFileName);

// TraceNumbers: 1, every trace whose EnsembleNumber differs from the last start's, and
// NumberOfTraces.
void GetEnsembleStartTraces(const std::string& dataFileName);

// Per line (run of equal EnsembleNumbers) of a 3D file, two entries (start and end distance in
// Values2) with the line's factor in Values: the file's mean window amplitude over the line's
// (1 for a line without amplitude). Window: the current step's time window. Lines that no
// longer fit into the table are left out.
void GetNormalizeFactorsFor3DFile(const std::string& dataFileName);

// Mean |sample| within the current step's time window over all traces (0 when there is none);
// empties the edit-point table.
void GetMeanWindowAmplitude(const std::string& dataFileName, float& mean);

// The same, and the mean per EnsembleNumber 0..65500 in perEnsemble (which has at least 65501
// elements; 0 for ensembles without traces).
void GetMeanWindowAmplitudePerEnsemble(const std::string& dataFileName, float& mean, std::span<float> perEnsemble);

// mean[1..NumberOfSamples] (mean has at least NumberOfSamples + 1 elements): the mean envelope
// of traces first..last (only those of EnsembleNumber `ensemble` with onlyEnsemble).
void CalcMeanEnvelopeCurve(const std::string& dataFileName, std::span<double> mean, int32_t ensemble,
                           bool onlyEnsemble, int32_t first, int32_t last);

// On an open file: the ensemble starting at trace `first`: its EnsembleNumber, last trace and
// the trace of smallest |ShotX - RecX| after the first one (not above the first trace's, the
// later on ties; nearestTrace keeps its value when there is none). minTrace := first. The file
// is left after the first trace of the next ensemble.
void GetEnsembleMinOffsetTrace(platform::RecordFile& file, int32_t& first, int32_t& last, int32_t& ensemble,
                               int32_t& minTrace, int32_t& nearestTrace);

// On an open file: the mean over the current step's traces ("crosscorrelation": the one trace
// round(FloatParams[3]), otherwise the traces at distances FloatParams[3]..[4]) of the samples
// within the times FloatParams[1]..[2], packed to samples 1..len or in place among zeros
// (1..n). meanAbs: mean |reference| over len samples. Drawn as preview 5 when `image` is given.
// The file is rewound. A sample interval of 0 or less gives a zero reference and len 0.
void BuildReferenceTrace(FilterArray& reference, platform::RecordFile& file, int32_t n, int32_t& len, float& meanAbs,
                         platform::Canvas* image, bool packed);

// On an open file (rewound before and after): the largest |sample| (mode 0) or the largest
// difference of neighbouring samples within a trace (mode 1).
void GetOpenFileMaxAmplitude(platform::RecordFile& file, float& maxValue, int32_t mode);

// Sorts values[1..n] ascending (Shell sort; n limited to the array). Called by the median filter
// of the 3D window's cuts.
void ShellSortValues(std::span<float> values, int32_t n);

}  // namespace processing
