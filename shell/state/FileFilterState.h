#pragma once
// The name filters used when stepping to the next or previous data file of a folder.
#include <cstdint>
#include <string>

namespace shell {

struct FileFilterState {
  // Name filter of the processing, export and line-choice windows (e.g. "*.01T"); empty at
  // start-up.
  std::string ProcessingFileFilter;
  // The individual name filter entered when data are loaded with a name filter.
  std::string IndividualFileFilter;
  // Setting "filefilter check": 1 = found names must also contain the filter text.
  int32_t DoubleCheckFileFilter = 0;
};

// The one instance shared by the windows.
inline FileFilterState FileFilters;

}  // namespace shell
