#pragma once
// Runs a command of the system (a reader of the files under test: python, GDAL, xmllint) and
// returns what it printed on its output and error streams.
#include <cstdio>
#include <string>

namespace platform::testsupport {

inline std::string CommandOutput(const std::string& command) {
  std::string output;
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return output;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
  ::pclose(pipe);
  return output;
}

}  // namespace platform::testsupport
