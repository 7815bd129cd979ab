#pragma once
// The import of multichannel 3D radar data ("3D-Radar"): every chosen data file becomes profile
// file pairs in the raw-data folder, one per channel for the sequences "parallel lines" and
// "multichannel" (each channel's line moved by the channel spacing along the constant axis),
// otherwise one profile holding the channels one after the other. The positions come from the
// navigation file, the channel offsets go to the project's CorrectOffset.txt.
namespace io {

// Converts ImportConversion.ImportFileList[1..ImportFileCount]; `error` is set when not every
// file was converted (no file chosen, a file that cannot be read or is damaged, an output that
// cannot be written, a refused question or a cancel).
void Import3DRadarData(bool& error);

}  // namespace io
