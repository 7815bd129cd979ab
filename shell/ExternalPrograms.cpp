#include "shell/ExternalPrograms.h"

#include "platform/ExternalProgram.h"
#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "shell/state/ShellState.h"

namespace shell {

bool RunProgramAndWait(const std::string& program, const std::vector<std::string>& arguments,
                       const std::string& workingFolder) {
  platform::ProgramCommand command;
  command.program = program;
  command.arguments = arguments;
  command.workingFolder = workingFolder.empty() ? Globals.ProgramDir : workingFolder;
  const platform::ProgramResult result = platform::RunProgramAndWaitForExit(command);
  if (!result.Started()) {
    platform::ShowPlainMessage("ERROR exceuting " + CommandLineText(program, arguments));
    return false;
  }
  if (!result.Succeeded()) platform::CancelProcessing = true;
  return result.Succeeded();
}

std::string CommandLineText(const std::string& program, const std::vector<std::string>& arguments) {
  std::string text = program;
  for (const std::string& argument : arguments) text += " " + argument;
  return text;
}

}  // namespace shell
