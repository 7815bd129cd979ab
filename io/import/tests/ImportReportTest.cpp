// The report of a conversion run: fixed lines of 160 characters and CR LF, longer texts cut;
// how it is listed and saved, and what every run shows when it ends.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "io/import/FreeLayoutImport.h"
#include "io/import/ImportReportView.h"
#include "io/import/tests/ImportRunFixture.h"

namespace io {
namespace {

using ImportReportTest = importtest::ImportRunFixture;

// Runs small conversions and compares the IMPORT.REP they leave with the expected records, byte
// for byte. Other tests write a report themselves, list it through ImportReportItems or copy it
// through SaveImportReport. A parameterized test puts recording callbacks into ImportHandOver to
// see what a run shows at its end and in which order. Settings reach the tested code through
// globals, so they are set before the call they are meant for.
TEST_F(ImportReportTest, EveryLineHas162BytesAndALongInputPathIsCutTo160Characters) {
  // An input folder deep enough that the input file's path has 200 characters.
  const std::string name = "profile1.bin";
  std::string folder = inputDir_ + "/";
  // The name has 12 characters, so the folder is filled up to 187: 187 + 1 for the slash + 12 =
  // 200. The sizes are unsigned, so inputDir_ has to be short enough for the difference to stay
  // positive.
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
  // The label takes 13 characters, so 147 of the path's 200 remain and the file name at its end is
  // lost.
  EXPECT_EQ(report.substr(3 * 162, 162), ("  inputfile: " + path).substr(0, 160) + "\r\n");
  const std::string output = "  outputfile: " + Output("PROFILE1.DAT");
  EXPECT_EQ(report.substr(4 * 162, 162), output + std::string(160 - output.size(), ' ') + "\r\n");
}

// A report of the given lines as a run stores them: 160 characters and CR LF each.
std::string StoredReport(const std::vector<std::string>& lines) {
  std::string bytes;
  // Lines may have at most 160 characters, because the unsigned difference is the number of blanks
  // to append.
  for (const std::string& line : lines) bytes += line + std::string(160 - line.size(), ' ') + "\r\n";
  return bytes;
}

TEST_F(ImportReportTest, TheListShowsLinesWithoutTrailingBlanksAndAWideLineInTwoHalves) {
  // The old entry shows that the list is emptied even when there is no IMPORT.REP to read.
  std::vector<std::string> items{"left over"};
  EXPECT_FALSE(ImportReportItems([](const std::string&) { return true; }, items));
  EXPECT_TRUE(items.empty());

  std::ofstream(projectDir_ + "/IMPORT.REP", std::ios::binary)
      << StoredReport({"short", "  ", "0123456789", "abcdefghi"});
  // Width is judged after the trailing blanks are gone, or "short" with its 160 stored characters
  // would be split. Ten characters become 5 + 5; nine become 4 + 5, the extra one going to the
  // second half.
  ASSERT_TRUE(ImportReportItems([](const std::string& text) { return text.size() <= 8; }, items));
  EXPECT_EQ(items, (std::vector<std::string>{"short", "", "01234", "56789", "abcd", "efghi"}));
}

TEST_F(ImportReportTest, TheSavedCopyIsDatedAndTheReportStaysAsItWas) {
  const std::string stored = StoredReport({"Report for digital converion on file IMPORT.REP", "  ", "1.conversion:"});
  std::ofstream(projectDir_ + "/IMPORT.REP", std::ios::binary) << stored;
  const std::string copy = folder_ / "copy";
  prompter_.QueueSaveFile(copy);

  SaveImportReport();

  ASSERT_EQ(prompter_.FileDialogs().size(), 1U);
  EXPECT_EQ(prompter_.FileDialogs()[0].folder, projectDir_ + "/ASCII");
  EXPECT_EQ(prompter_.FileDialogs()[0].filter, "text file(*.txt)|*.txt");
  // The dialog's answer has no extension, and the copy is found under that name with .TXT added.
  const std::string saved = FileContent(copy + ".TXT");
  const size_t firstEnd = saved.find("\r\n");
  ASSERT_NE(firstEnd, std::string::npos);
  // The first line: the title with the date and time of now ("dd.mm.yyyy hh:mm:ss").
  const std::string title = "Report for digital converion from ";
  const std::string first = saved.substr(0, firstEnd);
  ASSERT_EQ(first.size(), title.size() + 19) << first;
  EXPECT_EQ(first.substr(0, title.size()), title);
  const std::string stamp = first.substr(title.size());
  for (size_t i = 0; i < stamp.size(); ++i) {
    const char pattern = std::string("00.00.0000 00:00:00")[i];
    EXPECT_TRUE(pattern == '0' ? std::isdigit(static_cast<unsigned char>(stamp[i])) != 0 : stamp[i] == pattern) << stamp;
  }
  // Both offsets skip the first line: 53 characters and CR LF in the copy, a full 162-byte record
  // in the report. The later lines keep their blanks.
  EXPECT_EQ(saved.substr(firstEnd + 2), stored.substr(162));
  EXPECT_EQ(FileContent(projectDir_ + "/IMPORT.REP"), stored);

  // Cancelled, or in the quick-2D edition, nothing is written.
  prompter_.QueueSaveFile(std::nullopt);
  SaveImportReport();
  shell::Globals.Quick2DMode = true;
  SaveImportReport();
  // The cancelled call opens the second dialog; the quick-2D call opens none.
  EXPECT_EQ(prompter_.FileDialogs().size(), 2U);
  // Directly below the folder lie input, project and the one copy from the first save.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.Path()), std::filesystem::directory_iterator()), 3);
}

struct ClosingCase {
  // Becomes the end of the test's name, so it has to be unique and made of characters allowed in
  // an identifier.
  const char* name;
  const char* input;            // the list entry; "missing.bin" cannot be read
  int32_t directFormat;         // format of a file named on the command line
  bool quick2D;
  bool correctForOffset;
  std::vector<std::string> shown;
};

class ClosingStepsTest : public ImportReportTest, public ::testing::WithParamInterface<ClosingCase> {};

TEST_P(ClosingStepsTest, EveryRunEndsByShowingWhatItLeft) {
  const ClosingCase& c = GetParam();
  InputFile("profile1.bin", importtest::Free16BitFile(2, 5));
  ChooseFiles({c.input});
  ImportConversion.DirectImportFormatCode = c.directFormat;
  ImportConversion.CorrectForOffset = c.correctForOffset;
  shell::Globals.Quick2DMode = c.quick2D;
  std::vector<std::string> shown;
  // Both callbacks write to the local list by reference, so they can be used only while this body
  // runs.
  ImportHandOver.ShowReport = [&shown] { shown.push_back("report"); };
  ImportHandOver.ShowArrayGeometry = [&shown] { shown.push_back("array geometry"); };

  Convert(FreeFormat16Bit);

  EXPECT_EQ(shown, c.shown);
}

// An offset correction puts the array geometry before the report. Direct format 2 behaves like 0,
// while 1 and 19 leave the list empty, as does quick 2D even with format 0.
INSTANTIATE_TEST_SUITE_P(
    Runs, ClosingStepsTest,
    ::testing::Values(ClosingCase{"converted", "profile1.bin", 0, false, false, {"report"}},
                      ClosingCase{"failed", "missing.bin", 0, false, false, {"report"}},
                      ClosingCase{"offsetCorrected", "profile1.bin", 0, false, true, {"array geometry", "report"}},
                      ClosingCase{"directFree", "profile1.bin", 2, false, false, {"report"}},
                      ClosingCase{"directRadan", "profile1.bin", 1, false, false, {}},
                      ClosingCase{"directIds", "profile1.bin", 19, false, false, {}},
                      ClosingCase{"quick2D", "profile1.bin", 0, true, false, {}}),
    [](const ::testing::TestParamInfo<ClosingCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace io
