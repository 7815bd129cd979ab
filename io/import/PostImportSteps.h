#pragma once
// The steps run on a freshly converted profile before its header is completed: the reversal of
// a line recorded backwards, the resorting sequences of some formats and the project's import
// processing flow, each of them in place of the converted profile.
namespace io {

// Returns the start and end of the profile direction as converted, before any reversal
// (`lineStart`, `lineEnd`), and whether the profile was reversed (`profileFlipped`).
// ImportConversion.PostImportDone tells whether a sequence replaced the converted profile. A
// step that fails, is cancelled or writes nothing leaves the converted profile, its history and
// `profileFlipped` as they were and deletes nothing. A profile of several shots (DataType 2)
// stays as converted.
void RunPostImportSteps(bool& profileFlipped, double& lineStart, double& lineEnd);

}  // namespace io
