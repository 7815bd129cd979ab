#pragma once
// The 2D velocity file that the velocity steps read: a profile pair with the traces and the
// sample axis of the input whose samples hold velocities, and its display in the image window.
//
// Layout: data format 1 (a 64-byte header then the samples as floats, 64 + 4 n bytes a trace)
// whatever the input's format; trace i carries the trace header of input trace i; sample k is
// the velocity at the trace's position and the input's time StartTime + (k - 1) TimeIncrement,
// in the unit of the velocity source. The header is the input's with format 1, point mode, the
// traces written, a plot scale and zero level from the velocity range, and one history entry
// of the current step appended.
#include <cstdint>
#include <string>

namespace processing {

// Where the velocities come from.
inline constexpr int32_t VelocityFromModels = 0;       // the 1D models of velocity::TwoDModelNames
inline constexpr int32_t VelocityFromAdaptations = 1;  // the adaptation table

struct VelocityFileGeneration {
  // The trace file to write (*.DAT or *.??T); its header is HeaderFileNameFor it.
  std::string VelocityFileName;
  // VelocityFromModels, VelocityFromAdaptations; any other value writes zeros.
  int32_t SourceKind = VelocityFromModels;
  // Shows the file written by ShowVelocityFileImage(ShowMode, ...).
  bool ShowResult = false;
  int32_t ShowMode = 0;
  // Reads DataFileNames[1] for the trace headers and positions; else the positions come from
  // ProfileStart and TraceIncrement and every trace carries Traces.TraceHeader.
  bool ReadInput = true;
  // The models are given in depth over the input's time axis (each sample's depth from the
  // running mean velocity); else the sample axis is the models' depth axis.
  bool DepthModels = true;
  // The running average velocity down to each sample; else the interval velocity there.
  bool MeanVelocity = true;
};

// Writes the velocity file for the profile the header globals describe, through a temporary
// file put in place at the end, so that no reader meets it half written. Progress goes to the
// progress reporter every 50 traces, where Cancel stops the loop: the file then holds the traces
// up to that point and its header says so. The velocities of the traces between two reports are
// computed side by side on the kept worker threads (the file does not depend on their number). "velocity file created" is added to the processing
// log. With ReadInput, a TimeIncrement <= 0 writes nothing silently and a velocity file named
// as the input is refused ("inputfile name = output file name - please change processing
// label", CancelProcessing set). A file that cannot be read or written leaves the file that
// stood under the name as it was. A layer of a left-hand model whose two points differ by more
// than 1 % warns once at the end ("a vertical gradient found within any vel-file - gradient will
// be ignored"). The header globals are as before the call afterwards but NumberOfTraces, the
// traces written. False when nothing was put in place.
bool Generate2DVelocityFile(const VelocityFileGeneration& request);

// Shows `velocityFileName` in the image window as "2D-velocity file" (DataFileNames[6], plot
// code 4: drawn with its header's plot scale and zero level). The window shows without modality
// whatever `showMode`.
void ShowVelocityFileImage(int32_t showMode, const std::string& velocityFileName);

}  // namespace processing
