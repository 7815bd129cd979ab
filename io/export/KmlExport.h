#pragma once
// A profile (a slice of the 3D data interpretation window) as a KML 2.0 document for a globe
// viewer: one image overlay over the profile's extent, or one coloured icon per sample at the
// sample's coordinates. The options are the 3D window's KML group (threed::KmlExportControls).
#include <string>

namespace io {

// Writes `dataFile`, whose header the header globals hold, as ExportRun.OutputFileName;
// `imageFile` is the picture of the overlay. Failures are told to the user and leave nothing
// under the output name (a file that stood there stays as it was). Called by the 3D data
// interpretation window's KML export (not built yet); the tests reach it directly.
void ExportKmlFile(const std::string& dataFile, const std::string& imageFile);

}  // namespace io
