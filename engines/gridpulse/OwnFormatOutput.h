#pragma once
// Profile file pairs in the older layout of the main program: a parameter file of 2196 bytes
// (2198 on disk with the closing carriage return and line feed) and a trace file of records of
// a 64-byte header and 32-bit float samples (data format 1), all little-endian.
#include <cstddef>
#include <string>

#include "engines/gridpulse/FDRunState.h"

namespace gridpulse {

inline constexpr std::size_t OldHeaderSize = 2196;
inline constexpr std::size_t OldTraceHeaderSize = 64;

// The header bytes of a line output ("FD-2D-line") and of a snapshot output ("FD-Snapshots").
std::string LineFileHeaderBytes(const FDRunState& state);
std::string SnapshotFileHeaderBytes(const FDRunState& state);

// Writes the snapshot header into the parameter file of component OutputSelector.
void WriteSnapshotFileHeader(FDRunState& state);
// Prints "2D-line" with the sample count and writes the line header into the parameter file of
// component OutputSelector.
void WriteOwnFormatLineHeader(FDRunState& state);

// The record of TraceHeader and OutputTraceSamples: for line output the samples of time steps
// TimeScale, 2 TimeScale, ... NT; for snapshots the depths AbsorbWidth, AbsorbWidth + XZScale,
// ... of the model.
std::string OwnFormatTraceBytes(const FDRunState& state);
// Appends that record to the trace file of component OutputSelector.
void WriteOwnFormatTrace(FDRunState& state);

}  // namespace gridpulse
