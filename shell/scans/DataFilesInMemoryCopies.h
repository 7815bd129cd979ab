#pragma once
// Whole-file copies of a profile's trace file: plain or scaled copies, resampling onto a new
// trace and sample grid, the geometry of the first ensemble repeated over the later ones, and
// the large-file warning. New content is written under a temporary name in the target's folder
// and put in place only when complete, so a failure leaves the target as it was.
#include <cstdint>
#include <string>

namespace shell {

// Copies the NumberOfTraces traces of `source` (described by the header globals) to `target`;
// with `scale` the samples are multiplied by numerator / denominator (unscaled when the
// denominator is 0). Nothing happens when the names are the same. Traces.WriteError is set
// when the copy was not made (a write failed or the source ended early).
void CopyDataFile(const std::string& source, const std::string& target, bool scale, double numerator,
                  float denominator);

// Reads the header of `source` and writes `target` with newTraceCount traces of newSampleCount
// samples starting at newStartDistance / newStartTime with the new increments; each output
// sample is the source sample at or before its position (the first trace or sample before the
// source's start, the last one beyond its end), each output trace carries the header of its
// source trace. The target's header (OutputHeaderFileName := its header name) is written after
// the traces; the header globals then describe the target and InputNumberOfTraces and
// InputNumberOfSamples keep the source's counts. Nothing happens when the names are the same.
// Called by the prestack migration for the velocity raster of its curved rays.
void ResampleDataFile(const std::string& source, const std::string& target, float newStartDistance,
                      double newStartTime, float newTraceIncrement, float newTimeIncrement, int32_t newTraceCount,
                      int32_t newSampleCount);

// Gives trace j of `dataFile` (header globals current) beyond the first ensemble (the leading
// traces with the EnsembleNumber of trace 1, L of them) the Distance, TimeCollect and shot and
// receiver coordinates of trace ((j - 1) mod L) + 1, rewriting the file. failed with a message
// when the disk is too full or a file cannot be opened; failed when a write fails.
void RepeatFirstEnsembleCoordinates(const std::string& dataFile, bool& failed);

// Information "filesize exceeds 2GByte - many processing and interpretation options do not
// work correctly" for a file of more than 2^31 - 1 bytes (counted in whole 100-byte blocks).
void WarnIfFileOver2GB(const std::string& fileName);

}  // namespace shell
