#pragma once
// The shared state of the header tools: the folder and name filter of the multi-file choice
// that the project file-header table makes (the chosen names themselves are
// io::ImportConversion.ImportFileList, shared with the import). ResetHeadersState gives them
// their start-up values back.
#include <string>

#include "platform/SharedStateRegistry.h"

namespace headers {

struct MultiFileChoiceState {
  // Folder of the chosen files, with a trailing '/'.
  std::string MultiFileDir;
  // The name filter of the file choice ("*.dat", "*.??t", ...); kept while the program runs.
  std::string MultiFileFilter;
};

// The multi-file choice of the windows that work on several profiles.
inline MultiFileChoiceState MultiFileChoice;

// Every instance above back to its start-up value.
inline void ResetHeadersState() { MultiFileChoice = {}; }

inline const bool HeadersStateResetRegistered = platform::RegisterSharedStateReset(&ResetHeadersState);

}  // namespace headers
