#include "shell/state/CommandLine.h"

#include <utility>

namespace shell {
namespace {

std::vector<std::string>& StoredCommandLine() {
  static std::vector<std::string> arguments;
  return arguments;
}

}  // namespace

void SetCommandLineArguments(std::vector<std::string> arguments) { StoredCommandLine() = std::move(arguments); }

std::string CommandLineArgument(int index) {
  const std::vector<std::string>& arguments = StoredCommandLine();
  if (index < 0 || static_cast<size_t>(index) >= arguments.size()) return std::string();
  return arguments[static_cast<size_t>(index)];
}

}  // namespace shell
