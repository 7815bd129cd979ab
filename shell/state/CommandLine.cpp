/*
 * Keeps one process-wide copy of the arguments, replaced whole by the setter and read by index, so
 * a read before the first store gives an empty string.
 */
#include "shell/state/CommandLine.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace shell {
namespace {

std::vector<std::string>& StoredCommandLine() {
  static std::vector<std::string> arguments;
  return arguments;
}

}  // namespace

void SetCommandLineArguments(std::vector<std::string> arguments) {
  if (arguments.size() > 1 && !arguments[1].empty()) {
    // With the error code a failed lookup leaves the argument as given; started in /data,
    // "a/../b.dat" becomes "/data/b.dat".
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(arguments[1], error);
    if (!error) arguments[1] = full.lexically_normal().string();
  }
  StoredCommandLine() = std::move(arguments);
}

std::string CommandLineArgument(int index) {
  const std::vector<std::string>& arguments = StoredCommandLine();
  if (index < 0 || static_cast<size_t>(index) >= arguments.size()) return std::string();
  return arguments[static_cast<size_t>(index)];
}

}  // namespace shell
