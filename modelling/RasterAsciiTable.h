#pragma once
// The five rasters of a model (.FDP, .FDS, .FDD, .FDQ, .FDI) as one ASCII table,
// <project>/ASCII/<NAME>.ras: a first line with the node counts NX + 1, NZ + 1, NY + 1 (integers
// of PickPlaces characters, each followed by a blank) and DeltaX (fixed point, PickPlaces
// characters, PickDecimalPlaces decimals), then one line per node in the raster order (y slices,
// in each the columns, in each the nodes down the column) with x, y, z and the node's five
// values in the same fixed-point fields separated by one blank.
#include <string>

namespace modelling {

// Writes the table of the rasters of `rasterFile` (any of the five; its last four characters
// are replaced by each extension), with the counts and bounds of its .FDR; a raster that does
// not exist gives a column of 0. y is YMin + iy * DeltaX when NY is not 0, else 0. A missing
// parameter file, a raster that ends early and a table that cannot be written are reported and
// leave the table as it was. Called by "export" of the modelling window's "FDRaster" box.
bool ExportRasterFilesToAscii(const std::string& rasterFile);

// Writes the five rasters of `rasterFile` (its last four characters replaced by each extension)
// from the table `asciiFile`, whose counts and spacing must be those of FDParameters (spacing
// within 1e-8): .FDP and .FDS as F12.4, .FDD as F12.8, .FDQ as F12.5 and .FDI as F12.5 when
// SourceType is 2, else in the 12-character exponent text; ten values a line, the column's rest
// on a last line. Warnings: "ascii file " + name + " does not exist", "error during assigning
// output file", "FD-parameters do not match"; a table that ends early or holds a line without
// eight numbers gives the error "error during reading " + name. On any failure no raster is
// replaced.
// Called by "import" of the modelling window's "FDRaster" box.
bool ImportRasterFilesFromAscii(const std::string& asciiFile, const std::string& rasterFile);

}  // namespace modelling
