// The report of a conversion run: fixed lines of 160 characters and CR LF, longer texts cut.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "io/import/FreeLayoutImport.h"
#include "io/import/tests/ImportRunFixture.h"

namespace io {
namespace {

using ImportReportTest = importtest::ImportRunFixture;

TEST_F(ImportReportTest, EveryLineHas162BytesAndALongInputPathIsCutTo160Characters) {
  // An input folder deep enough that the input file's path has 200 characters.
  const std::string name = "profile1.bin";
  std::string folder = inputDir_ + "/";
  folder += std::string(200 - folder.size() - name.size() - 1, 'd');
  std::filesystem::create_directories(folder);
  shell::GlobalSettings.ImportDir = folder;
  const std::string path = folder + "/" + name;
  ASSERT_EQ(path.size(), 200U);
  std::ofstream(path, std::ios::binary) << importtest::Free16BitFile(2, 5);
  ChooseFiles({name});

  ASSERT_FALSE(Convert(FreeFormat16Bit));

  const std::string report = FileContent(projectDir_ + "/IMPORT.REP");
  ASSERT_EQ(report.size() % 162, 0U);
  ASSERT_GE(report.size(), 5U * 162);
  for (size_t line = 0; line < report.size(); line += 162) EXPECT_EQ(report.substr(line + 160, 2), "\r\n");
  EXPECT_EQ(report.substr(2 * 162, 162), std::string("1.conversion:") + std::string(147, ' ') + "\r\n");
  EXPECT_EQ(report.substr(3 * 162, 162), ("  inputfile: " + path).substr(0, 160) + "\r\n");
  const std::string output = "  outputfile: " + Output("PROFILE1.DAT");
  EXPECT_EQ(report.substr(4 * 162, 162), output + std::string(160 - output.size(), ' ') + "\r\n");
}

}  // namespace
}  // namespace io
