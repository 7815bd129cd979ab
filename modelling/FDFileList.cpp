/*
 * Builds and writes the text list that names a model's files and a run's result files. The result
 * paths depend on the output type and model type in the shared FDParameters, so that record must
 * hold the run's settings before a list is built. An empty text stands for a refused model name,
 * which the writer turns into a warning and false.
 */
#include "modelling/FDFileList.h"

#include <array>

#include "modelling/ModelFolder.h"
#include "modelling/ModellingState.h"
#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"

namespace modelling {
namespace {

// The order here is the order of the lines in the list.
constexpr std::array<const char*, 6> ModelFileExtensions{".FDR", ".FDP", ".FDS", ".FDD", ".FDQ", ".FDI"};
constexpr std::size_t MaxRawDataNameLength = 74;

// The names of the six output components for `modelType`: the first two depend on the type.
std::array<std::string, 6> ComponentNames(int32_t modelType) {
  std::array<std::string, 6> names{"EX", "EY", "EZ", "HX", "HY", "HZ"};
  if (modelType == 10) {
    // The other names stay as they are, so the list has six result lines whatever the type.
    names[0] = "WZ";
    names[1] = "UX";
  } else if (modelType == 11) {
    names[0] = "PT";
  } else if (modelType == 12) {
    names[0] = "SH";
  }
  return names;
}

}  // namespace

std::string FDCommunicationFileText(const std::string& modelName, const std::string& outputName) {
  std::string text;
  for (const char* extension : ModelFileExtensions) {
    std::string path;
    if (!ModelFolderFile(modelName, extension, path)) return {};
    text += path + "\r\n";
  }
  const TFDParameterRecord& fd = FDParameters;
  for (const std::string& component : ComponentNames(fd.ModelType)) {
    text += FDResultFileName(fd.OutputType, outputName, component) + "\r\n";
  }
  return text;
}

std::string FDResultFileName(int32_t outputType, const std::string& outputName, const std::string& component) {
  const std::string projectDir = shell::Globals.ProjectDir;
  if (outputType == 2 || outputType == 3) {
    // The cut comes before the component is added, so the six names stay distinct: a 90-character
    // name keeps 74 characters, then gets EX and .DAT.
    return platform::JoinPath(shell::ProjectSubfolder(projectDir, "ROHDATA"),
                              outputName.substr(0, MaxRawDataNameLength) + component + ".DAT");
  }
  const std::string extension = (outputType == 1 ? ".P" : ".") + component;
  return platform::JoinPath(shell::ProjectSubfolder(projectDir, "ASCII"), outputName + extension);
}

bool WriteFDCommunicationFile(const std::string& folder, const std::string& modelName, const std::string& outputName) {
  // True here means that no error occurred, not that a list was written.
  if (ModellingControls.WindowCreated && !ModellingControls.FDButtonDown) return true;
  const std::string path = platform::JoinPath(folder, FDFileListName);
  const std::string text = FDCommunicationFileText(modelName, outputName);
  // An empty text is caught before the write, so a list already in the folder is not replaced by
  // an empty one.
  if (text.empty() || platform::WriteFileAtomically(path, text) != 0) {
    platform::ShowWarning("error during saving fd-communication file " + path);
    return false;
  }
  return true;
}

}  // namespace modelling
