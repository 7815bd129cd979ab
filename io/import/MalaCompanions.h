#pragma once
// The companion phase of the MALA and ImpulseRadar formats: the names of the header, sample
// and marker files derived from the chosen file, and their headers read.
#include <string>

#include "io/import/ImportFormatReader.h"
#include "io/import/MalaImport.h"
#include "io/import/MalaMarkerLists.h"

namespace io {

// Each reads the headers and marker lists of the chosen file `path` and fills `layout`; false
// (after its message) when the profile cannot be converted.
bool OpenMalaCompanions(const std::string& path, ImportFrame& frame, MalaSampleLayout& layout, MalaMarkerLists& markers);
bool OpenMalaRd6Companions(const std::string& path, ImportFrame& frame, MalaSampleLayout& layout);
bool OpenImpulseRadarCompanions(const std::string& path, ImportFrame& frame, MalaSampleLayout& layout,
                                MalaMarkerLists& markers);

}  // namespace io
