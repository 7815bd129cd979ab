#pragma once
// Running an outside reader (GDAL, ezdxf, xmllint) on a written file in the pick export tests.
#include <cstdio>
#include <string>

namespace picks::testsupport {

// What `command` writes to its output and error streams.
inline std::string RunForOutput(const std::string& command) {
  std::string output;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return output;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
  pclose(pipe);
  return output;
}

}  // namespace picks::testsupport
