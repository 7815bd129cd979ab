#pragma once
// The project's shared state: the names of the profile file pairs being made and the channel
// offsets of multichannel data. ResetProjectState gives them their start-up values back.
#include <array>
#include <cstdint>
#include <string>

#include "platform/SharedStateRegistry.h"

namespace shell {

// Naming state shared by the import, the processing windows and the project tree.
struct FileNamingState {
  std::string RawDataDir;               // raw-data folder of the last project set up, ends in '/'
  float FileNameFactor = 1;             // factor of the coordinate part of automatic names
  std::string ManualFileName;           // name typed by the user for the manual modes
  std::string ImportInputFileName;      // instrument file being converted
  int32_t ReverseDotSearch = 0;         // 1: the original name ends at its last '.', else its first
  std::string ImportOutputDir;          // folder the import writes into
  std::string DataFileName2;            // output trace file of an import (header: HeaderFileName2)
  std::string ProcessedHeaderFileName;  // output pair proposed for a processing step (label 00)
  std::string ProcessedDataFileName;
  std::string PrimaryBaseName;          // base name of the primary profile (FindUsedProcessingLabels)
  std::string FkSourceFileName;         // data file the f-k work file "DUMMYFK" was made from
};

// Folders, typed names and output names of the imports and processing steps.
inline FileNamingState FileNaming;

inline constexpr int MaxOffsetChannels = 128;

// Offsets of channels 1..128 (index 0 unused); the import reads CorrectOffset.txt into them.
struct CorrectOffsetTables {
  std::array<float, MaxOffsetChannels + 1> CorrectOffsetValues1{};
  std::array<float, MaxOffsetChannels + 1> CorrectOffsetValues2{};
};

// Channel offsets along and across the profile, read from CorrectOffset.txt.
inline CorrectOffsetTables CorrectOffsets;

// Every instance above back to its start-up value.
inline void ResetProjectState() {
  FileNaming = {};
  CorrectOffsets = {};
}

inline const bool ProjectStateResetRegistered = platform::RegisterSharedStateReset(&ResetProjectState);

}  // namespace shell
