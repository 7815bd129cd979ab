#include "engines/gridpulse/tests/ProgramRun.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>

#include "engines/gridpulse/FixedFields.h"
#include "engines/gridpulse/tests/TestModel.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"

namespace gridpulse::testing {
namespace {

std::string Trimmed(std::string text) { return text.erase(text.find_last_not_of(' ') + 1); }

}  // namespace

using platform::testsupport::TempFolder;

RunResult RunIn(const TempFolder& folder) {
  TempFolder streams;
  const std::string command = "cd '" + folder.Path() + "' && '" GRIDPULSE_BINARY "' >'" + (streams / "out") +
                              "' 2>'" + (streams / "err") + "'";
  const int status = std::system(command.c_str());
  RunResult result;
  if (WIFEXITED(status)) result.exitStatus = WEXITSTATUS(status);
  result.console = testing::SplitLines(streams.Read("out"));
  result.errors = testing::SplitLines(streams.Read("err"));
  return result;
}

std::vector<std::string> WithoutProgressLines(const std::vector<std::string>& lines) {
  std::vector<std::string> kept;
  for (const std::string& line : lines) {
    if (line.rfind("+time step ", 0) != 0) kept.push_back(Trimmed(line));
  }
  return kept;
}

std::vector<std::vector<int>> TraceCodes(const std::string& text, int traceCount) {
  const std::vector<std::string> lines = testing::SplitLines(text);
  std::size_t line = 5 + (traceCount + 6) / 7 + 1;
  std::vector<std::vector<int>> traces;
  for (int n = 0; n < traceCount; ++n) {
    ++line;
    const int samples = *ParseIntegerField(FieldAt(lines[line], 0, 10));
    ++line;
    std::vector<int> trace;
    for (int s = 0; s < samples; ++s) {
      if (s > 0 && s % 16 == 0) ++line;
      trace.push_back(*ParseIntegerField(FieldAt(lines[line], (s % 16) * 5, 5)) - 50000);
    }
    line += 2;
    traces.push_back(trace);
  }
  return traces;
}

void ProfilePairTest::LoadPair(const TempFolder& folder, const std::string& name, std::vector<std::vector<float>>& traces) {
  shell::FileHeader.HeaderFileName = folder / (name + ".PAR");
  shell::ReadFileHeader(1, shell::HeaderModeAll, 0);
  ASSERT_FALSE(shell::FileHeader.HeaderReadError);
  platform::RecordFile file;
  ASSERT_TRUE(shell::OpenTraceFile(file, folder / (name + ".DAT")));
  for (int t = 0; t < shell::FileHeader.HeaderTraceCount; ++t) {
    ASSERT_TRUE(shell::ReadTrace(file, shell::Traces.TraceBuffer, shell::FileHeader.NumberOfSamples));
    traces.emplace_back(shell::Traces.TraceBuffer.begin() + 1,
                        shell::Traces.TraceBuffer.begin() + 1 + shell::FileHeader.NumberOfSamples);
  }
}

}  // namespace gridpulse::testing
