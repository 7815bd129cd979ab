#pragma once
// Fixture of the project file-header table tests: a project folder with ROHDATA and ASCII, small
// profiles written into ROHDATA and chosen into the table.
#include <functional>
#include <string>
#include <vector>

#include "headers/IoState.h"
#include "io/headertables/HeadersState.h"
#include "io/headertables/ProjectHeaderTable.h"
#include "platform/FileSystem.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/state/ShellState.h"
#include "shell/testing/ScanTestProfile.h"

namespace headers::testsupport {

class ProjectTableTest : public shell::scantest::ScanTest {
 protected:
  void SetUp() override {
    ScanTest::SetUp();
    shell::Globals.ProjectDir = folder_.Path();
    platform::CreateFolder(PathOf("ROHDATA"));
    platform::CreateFolder(PathOf("ASCII"));
  }

  // ROHDATA/<name>: `traces` traces along x from `start` at `increment`, DataType `dataType`;
  // `setUp` changes the header globals before the header is written.
  std::string WriteLine(const std::string& name, int32_t traces = 11, float increment = 0.5F, double start = 0,
                        int32_t dataType = 0, const std::function<void()>& setUp = {},
                        const shell::testprofile::TraceFiller& fill = [](int32_t, shell::TTraceRecord&, auto&) {}) {
    shell::FileHeader.DataType = dataType;
    shell::FileHeader.YStart = shell::FileHeader.YEnd = 0;
    if (setUp) setUp();
    return WriteProfile("ROHDATA/" + name, {.traces = traces, .samples = 4, .traceIncrement = increment,
                                            .profileStart = start},
                        fill);
  }

  // The files as the file choice takes them, and the table filled from their headers.
  void Choose(const std::vector<std::string>& names) {
    std::vector<std::string> paths;
    for (const std::string& name : names) paths.push_back(PathOf("ROHDATA/" + name));
    StoreChosenFiles(paths);
    MultiFileChoice.MultiFileDir = PathOf("ROHDATA") + "/";
    LoadHeadersIntoTable(table_);
  }

  // The whole header of ROHDATA/<name> into the header globals.
  void ReadBack(const std::string& name) {
    shell::FileHeader.HeaderFileName = shell::HeaderFileNameFor(PathOf("ROHDATA/" + name));
    shell::ReadFileHeader(1, shell::HeaderModeAll, 0);
  }

  ProjectHeaderTable table_;
};

}  // namespace headers::testsupport
