#pragma once
// The file list FDEM.DAT that tells gridpulse its files: the parameter file and the five
// rasters of the model, then the six result files of the run's output components.
#include <cstdint>
#include <string>

namespace modelling {

inline constexpr const char* FDFileListName = "FDEM.DAT";

// The twelve full paths of the file list, one a line: <project>/MODEL/<modelName> with ".FDR",
// ".FDP", ".FDS", ".FDD", ".FDQ", ".FDI", then the result files chosen by FDParameters'
// OutputType and ModelType: ASCII/<outputName> with ".P.." extensions (type 1) or plain ones,
// or ROHDATA/<the first 74 characters of outputName> + "..DAT" (types 2 and 3). Empty for a
// model name that is refused (with its message).
std::string FDCommunicationFileText(const std::string& modelName, const std::string& outputName);

// The result file of `component` of a run with `outputType` and `outputName`: ROHDATA/<the first
// 74 characters of outputName> + component + ".DAT" (types 2 and 3), else ASCII/<outputName> +
// ".P" (type 1) or "." + component.
std::string FDResultFileName(int32_t outputType, const std::string& outputName, const std::string& component);

// Writes the file list into `folder` (atomically, lines ending CR LF), where gridpulse is then
// started: nothing while the modelling window exists with its "FD" panel button up. A file that
// cannot be written is reported with a warning. False on that error. The rasteriser passes the
// program folder and the model name twice, the finite-difference start a run folder of its own
// and the run's output name.
bool WriteFDCommunicationFile(const std::string& folder, const std::string& modelName, const std::string& outputName);

}  // namespace modelling
