#include "shell/ExternalPrograms.h"

#include "platform/ExternalProgram.h"
#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "shell/state/ShellState.h"

namespace shell {

void RunProgramAndWait(const std::string& program, const std::vector<std::string>& arguments) {
  platform::ProgramCommand command;
  command.program = program;
  command.arguments = arguments;
  command.workingFolder = Globals.ProgramDir;
  const platform::ProgramResult result = platform::RunProgramAndWaitForExit(command);
  if (!result.Started()) {
    platform::ShowPlainMessage("ERROR exceuting " + CommandLineText(program, arguments));
    return;
  }
  if (!result.Succeeded()) platform::CancelProcessing = true;
}

std::string CommandLineText(const std::string& program, const std::vector<std::string>& arguments) {
  std::string text = program;
  for (const std::string& argument : arguments) text += " " + argument;
  return text;
}

}  // namespace shell
