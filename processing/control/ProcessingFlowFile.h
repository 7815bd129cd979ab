#pragma once
// Processing-flow files (.pfl): exactly one ProcessingFlow image of 2440 bytes - the 40 entries
// of 61 bytes, free entries included - with no header, signature or version.
#include <string>

#include "shell/profile/ProcessingStepRecord.h"

namespace processing {

// Reads the flow of `fileName` into `flow`. When the file cannot be opened or holds less than
// one whole flow, shows a message and leaves `flow` unchanged. True when read.
bool ReadProcessingFlowFile(const std::string& fileName, shell::ProcessingFlow& flow);

// Writes `flow` as the whole content of `fileName`, replacing an existing file safely: when
// the file cannot be written, shows a message and leaves a previous file as it was. True when
// written.
bool WriteProcessingFlowFile(const std::string& fileName, const shell::ProcessingFlow& flow);

}  // namespace processing
