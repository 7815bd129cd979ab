#pragma once
// Small services around single traces: the preview curve of a processing window, the header of
// a new output trace, one trace of a listed data file, and the largest amplitude of a file.
#include <cstdint>
#include <string>

#include "platform/Canvas.h"
#include "shell/profile/TraceRecord.h"
#include "signal/ProcessingState.h"
#include "signal/TraceFilters.h"

namespace processing {

// Draws samples 1..count as one black curve on an aqua image: time down (horizontal 0) or to
// the right, amplitude about the middle, or from the edge when oneSided (spectra). With
// computeMax, maxAbs := the largest |sample| (halved when oneSided) first. Sets the read-out
// values of `preview` (1..6; nothing is drawn for another number). At most 65500 and
// MaxPolylinePoints points are drawn. Nothing happens while PreviewsDisabled is set.
void PlotTraceInImage(const FilterArray& samples, platform::Canvas& image, float startTime, float interval,
                      int32_t count, int32_t horizontal, int32_t preview, bool oneSided, bool computeMax,
                      float& maxAbs);

// Header of output trace `traceNo`: the current NumberOfSamples, `marker`, and every other
// field up to byte 130 from Traces.TraceHeader; bytes 130..155 stay as they are.
void BuildTraceHeader(shell::TTraceHeader& header, int32_t traceNo, uint16_t marker);

// Reads trace `traceNo` (limited to 1..NumberOfTraces as it stands before the call) of
// DataFileNames[index] after reading its header: Traces.TraceHeader and TraceBuffer (cleared
// first). `error` when the name is empty (or index outside 1..12) or the file cannot be opened
// ("error during reading file " + name).
void ReadTraceOfListedFile(bool& error, int32_t index, int32_t traceNo);

// Largest |sample| of all NumberOfTraces traces of `fileName`, whose header the header globals
// describe; 0 when the file cannot be opened.
void GetFileMaxAbsAmplitude(const std::string& fileName, float& maxAbs);

}  // namespace processing
