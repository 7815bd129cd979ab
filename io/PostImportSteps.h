#pragma once
// The steps run on a freshly converted profile before its header is completed.
namespace io {

// Returns the start and end of the profile direction as converted (`lineStart`, `lineEnd`) and
// whether the profile was reversed. No step is carried out yet: the profile stays as converted,
// `profileFlipped` and ImportConversion.PostImportDone are false.
void RunPostImportSteps(bool& profileFlipped, double& lineStart, double& lineEnd);

}  // namespace io
