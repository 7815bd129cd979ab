#pragma once
// Fixture of the ASCII export tests: the scan tests' folder, prompter and profile writer, and
// an export into OUT.ASC of that folder whose lines are returned after checking that every
// line ends with CR LF.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "headers/IoState.h"
#include "io/export/AsciiExport.h"
#include "shell/testing/ScanTestProfile.h"

namespace io::asciitest {

// The blank-separated numbers of a line.
inline std::vector<double> NumbersOf(const std::string& line) {
  std::istringstream in(line);
  std::vector<double> numbers;
  for (std::string field; in >> field;) numbers.push_back(std::strtod(field.c_str(), nullptr));
  return numbers;
}

class AsciiExportTest : public shell::scantest::ScanTest {
 protected:
  std::string OutputPath() const { return PathOf("OUT.ASC"); }

  // Exports `data` with `code` into OUT.ASC; the lines of the file.
  std::vector<std::string> ExportLines(const std::string& data, int32_t code) {
    ExportRun.OutputFileName = OutputPath();
    EXPECT_TRUE(ExportAsciiFormat(data, code)) << prompter_.LastMessageText();
    return LinesOf(Contents(OutputPath()));
  }

  static std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
      const std::size_t end = text.find('\n', start);
      if (end == std::string::npos || end == start || text[end - 1] != '\r') {
        ADD_FAILURE() << "line without CR LF after byte " << start;
        break;
      }
      lines.push_back(text.substr(start, end - 1 - start));
      start = end + 1;
    }
    return lines;
  }
};

}  // namespace io::asciitest
