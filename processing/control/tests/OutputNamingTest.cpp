#include "processing/control/OutputNaming.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/FileSystem.h"
#include "platform/ScriptedPrompter.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"
#include "processing/control/ProcessingControlState.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"

namespace processing {
namespace {

class OutputNamingTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    shell::Globals.ProjectDir = "/data/Survey1";
  }
  // Output and header name for `input` with `label`.
  static std::pair<std::string, std::string> NamesFor(const std::string& input, int32_t label,
                                                      std::string_view mainForm = {}) {
    shell::FileHeader.DataFileNames[1] = input;
    Sequence.ProcessingLabel = label;
    BuildOutputFileName(mainForm);
    return {shell::Globals.OutputFileName, shell::FileHeader.OutputHeaderFileName};
  }
};

TEST_F(OutputNamingTest, NamesCarryTheBaseNameAndTheTwoDigitLabel) {
  struct Case {
    std::string input;
    int32_t label;
    std::string output;
    std::string header;
    std::string baseName;
  };
  const Case cases[] = {
      {"/data/Survey1/rohdata/line01.dat", 3, "/data/Survey1/PROCDATA/LINE01.03T", "/data/Survey1/PROCDATA/LINE01.03R",
       "LINE01"},
      {"/data/Survey1/ROHDATA/LINE01.DAT", 0, "/data/Survey1/PROCDATA/LINE01.00T", "/data/Survey1/PROCDATA/LINE01.00R",
       "LINE01"},
      {"/data/Survey1/ROHDATA/a.DAT", 7, "/data/Survey1/PROCDATA/A.07T", "/data/Survey1/PROCDATA/A.07R", "A"},
      {"/data/Survey1/ROHDATA/b.DAT", 42, "/data/Survey1/PROCDATA/B.42T", "/data/Survey1/PROCDATA/B.42R", "B"},
      {"/data/Survey1/ROHDATA/line.01.dat", 5, "/data/Survey1/PROCDATA/LINE.05T", "/data/Survey1/PROCDATA/LINE.05R",
       "LINE"},
      {"C:\\Survey1\\rohdata\\line02.dat", 1, "/data/Survey1/PROCDATA/LINE02.01T", "/data/Survey1/PROCDATA/LINE02.01R",
       "LINE02"},
  };
  for (const Case& c : cases) {
    const auto [output, header] = NamesFor(c.input, c.label);
    EXPECT_EQ(output, c.output) << c.input;
    EXPECT_EQ(header, c.header) << c.input;
    EXPECT_EQ(OutputNaming.DataBaseName, c.baseName) << c.input;
    EXPECT_EQ(shell::FileHeader.DataFileNames[1], c.input) << "the input name keeps its case";
  }
}

TEST_F(OutputNamingTest, CrossholeModeAndThreeMainFormsWriteIntoTheProjectFolder) {
  for (const char* form : {"Prestack_migration_form", "FK_Filter_Form", "crosscorrelation_form"}) {
    EXPECT_EQ(NamesFor("/x/line01.dat", 3, form).first, "/data/Survey1/LINE01.03T") << form;
  }
  EXPECT_EQ(NamesFor("/x/line01.dat", 3, "fk_filter_form").first, "/data/Survey1/PROCDATA/LINE01.03T");
  shell::Globals.CrossholeMode = true;
  EXPECT_EQ(NamesFor("/x/line01.dat", 3).second, "/data/Survey1/LINE01.03R");
}

TEST_F(OutputNamingTest, AnExistingProcessedFolderIsUsedInItsOwnCase) {
  platform::testsupport::TempFolder folder;
  platform::CreateFolder(folder / "procdata");
  shell::Globals.ProjectDir = folder.Path();
  EXPECT_EQ(NamesFor("/x/Line1.dat", 2).first, folder / "procdata/LINE1.02T");
}

TEST_F(OutputNamingTest, InputEqualsOutputComparesFilesNotTexts) {
  platform::testsupport::TempFolder folder;
  const std::string input = folder.Write("line01.05T", "x");
  platform::CreateFolder(folder / "sub");
  EXPECT_TRUE(InputIsOutput(input, input));
  EXPECT_TRUE(InputIsOutput(input, folder / "sub/../line01.05T"));
  EXPECT_FALSE(InputIsOutput(input, folder / "LINE01.05T")) << "a different file on a case-sensitive file system";
  EXPECT_FALSE(InputIsOutput(input, folder / "other.05T"));
  EXPECT_TRUE(InputIsOutput(folder / "missing.05T", folder / "missing.05T"));
}

TEST_F(OutputNamingTest, AnInputInTheOutputFolderWithTheSameLabelIsItsOwnOutput) {
  platform::testsupport::TempFolder folder;
  platform::CreateFolder(folder / "PROCDATA");
  const std::string input = folder.Write("PROCDATA/LINE01.05T", "x");
  shell::Globals.ProjectDir = folder.Path();
  EXPECT_TRUE(InputIsOutput(input, NamesFor(input, 5).first));
  EXPECT_FALSE(InputIsOutput(input, NamesFor(input, 6).first));
}

TEST_F(OutputNamingTest, ReloadingTheRememberedInputTakesItsHeaderName) {
  platform::ScriptedPrompter prompter;
  platform::ScopedPrompter scoped(prompter);
  shell::FileHeader.ShowErrorMessages = false;
  shell::FileHeader.DataFileNames[1] = "/x/DUMMYFK.DAT";
  ReloadOriginalInputFile();
  EXPECT_EQ(shell::FileHeader.DataFileNames[1], "/x/DUMMYFK.DAT") << "nothing remembered, nothing changed";

  struct Case {
    std::string input;
    std::string header;
  };
  for (const Case& c : {Case{"/x/LINE.DAT", "/x/LINE.PAR"}, Case{"/x/LINE.02T", "/x/LINE.02R"},
                        Case{"/x/LINE.ZAT", "/x/LINE.PAR"}}) {
    OutputNaming.SavedInputFileName = c.input;
    ReloadOriginalInputFile();
    EXPECT_EQ(shell::FileHeader.DataFileNames[1], c.input);
    EXPECT_EQ(shell::FileHeader.HeaderFileName, c.header);
    EXPECT_EQ(shell::FileHeader.HeaderFileName4, c.header);
  }
}

}  // namespace
}  // namespace processing
