/*
 * Turns a typed name into the path of a stack's data file in the project's PROCDATA folder. Each
 * round of the loop asks for the text, strips its extension, refuses folder parts, and only then
 * looks on disk for a file of that name. A result, a cancel or a refused name ends the loop; only
 * a declined overwrite starts it again.
 */
#include "velocity/stack/StackOutputName.h"

#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/YesNoCancelPrompter.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"

namespace velocity {
namespace {

bool NamesAFolder(const std::string& name) {
  // Two adjacent dots count wherever they stand, so "line..2" is refused as well as "../line".
  return name.find_first_of("/\\") != std::string::npos || name.find("..") != std::string::npos;
}

// The file standing under the name (found ignoring case too), none when there is none.
std::optional<std::string> ExistingOutput(const std::string& dataFile) {
  if (platform::FileExists(dataFile)) return dataFile;
  return platform::ResolvePathIgnoringCase(dataFile);
}

}  // namespace

std::optional<StackOutputName> AskStackOutputName() {
  std::string text;
  for (;;) {
    if (!platform::AskText("stack", "enter filename of the stack/NMO-correct data file", text) || text.empty()) {
      return std::nullopt;
    }
    std::string name = text;
    shell::RemoveFileExtension(name);
    if (name.empty() || NamesAFolder(name)) {
      platform::ShowError("invalid filename " + text + " - please enter a name without folder");
      return std::nullopt;
    }
    const std::string folder = shell::ProjectSubfolder(shell::Globals.ProjectDir, "PROCDATA");
    StackOutputName output{.Name = name, .DataFile = platform::JoinPath(folder, name + ".00t")};
    const std::optional<std::string> existing = ExistingOutput(output.DataFile);
    if (!existing) return output;
    // The spelling found on disk replaces the typed one, so that the overwrite hits that file and
    // not a second one differing only in case; Name keeps what was typed.
    output.DataFile = *existing;
    switch (platform::AskYesNoCancel("file already exists - overwrite")) {
      case platform::YesNoCancel::Yes:
        return output;
      case platform::YesNoCancel::No:
        // Goes on with the for loop, not the switch; text still holds the last answer and is
        // passed to the next question.
        continue;
      case platform::YesNoCancel::Cancel:
        return std::nullopt;
    }
  }
}

}  // namespace velocity
