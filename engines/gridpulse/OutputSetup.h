#pragma once
// Everything the output stages need before the wave field is computed: the parameter-file
// names and header texts of the own format, one open output file per selected component with
// its set-up header, the direction of the receiver line and the receiver trace buffers.
#include "engines/gridpulse/FDRunState.h"

namespace gridpulse {

// Whether component c = 1..6 gets an output file: elastic runs components 1 and 2 by their
// flags, acoustic and SH runs component 1 always, electromagnetic runs 1..6 by their flags.
bool ComponentHasFile(const FDRunState& state, int c);

// ParameterPath[1..6]: the output name with "PAR" in place of its three-character extension.
// An output name of a selected component without such an extension ends the run.
void BuildParameterPaths(FDRunState& state);
// The own-format header texts; line output ("FD-2D-line") sets XZScale to 1 for the whole run.
void PrepareHeaderTexts(FDRunState& state);
// Prints each selected output path, opens its file (and its parameter file for the own
// format) and writes the set-up headers: the three lines of an ASCII snapshot file, the
// parameter file of an own-format snapshot output.
void OpenOutputFiles(FDRunState& state);
// The three header lines of an ASCII snapshot file.
std::string AsciiSnapshotHeader(const FDRunState& state);
// "Y"/"X" texts for a receiver line that runs more along z than along x.
void SwapDirectionTexts(FDRunState& state);
// Zeroed receiver traces (0..max(NX, NZ) by 0..NT) of the selected components, and the sample
// buffer of the trace writer.
void CreateTraceBuffers(FDRunState& state);

}  // namespace gridpulse
