// The File menu's "e&xport" opens the data export window modally, and the window's run writes
// the chosen profiles (pictures with the program's own writers); afterwards the window is gone
// and the active profile is shown again.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <cstdint>
#include <tuple>
#include <string>
#include <vector>

#include "analysis/tests/DataAnalysisFixture.h"
#include "headers/IoState.h"
#include "io/forms/DataExport.h"
#include "platform/FileSystem.h"
#include "platform/qt/RadioGroup.h"
#include "platform/testing/ModalDialogDriver.h"

namespace analysis {
namespace {

// Runs the export from the menu item to the written result, with a scripted handler in the user's
// place. The modal window blocks the trigger() call, so each test registers its handler first; the
// handler sets options, queues answers, presses Start and closes the window. Results are copied
// into locals of the test, because the form no longer exists once trigger() returns. One test
// replaces the writer to see what it is asked to write, the other lets real pictures reach the
// disk.
class DataAnalysisExportTest : public testsupport::DataAnalysisTest {};

TEST_F(DataAnalysisExportTest, TheMenuItemShowsTheExportWindowModallyAndFreesItAfterTheRun) {
  // The two profiles differ in size on purpose: 6 traces shown, 3 exported. The trace count of 6
  // checked at the end therefore shows that the header was restored after the run had read the
  // other file.
  const std::string shown = Profile("SHOWN.00T", 6, 8, [](int32_t, int32_t) { return 0.0F; });
  const std::string exported = Profile("OTHER.00T", 3, 5, [](int32_t, int32_t) { return 0.0F; });
  Open(window_.procdata1, {shown});
  io::ExportSettings.ExportOutputFormat = "SEG2";
  std::vector<std::string> written;
  bool modal = false;
  QString caption;
  platform::testsupport::HandleNextModalDialog([&](QWidget* dialog) {
    auto* form = qobject_cast<io::TDataExportForm*>(dialog);
    // ASSERT_NE returns from this handler alone; the test body carries on with its own checks.
    ASSERT_NE(form, nullptr);
    modal = form->isModal() && io::DataExportForm == form;
    caption = form->windowTitle();
    // The replacement writer notes the format code, source and output name and returns true for
    // success, so this test checks the request and not a SEG2 file.
    form->Writers.Record = [&written](const std::string& file, int32_t code) {
      written.push_back(std::to_string(code) + " " + file + " -> " + io::ExportRun.OutputFileName);
      return true;
    };
    // The file choice is queued before Start is pressed because the run asks for its files during
    // that click.
    prompter_.QueueOpenFiles({exported});
    form->StartButton->click();
    form->CloseButton->click();
  });

  window_.export1->trigger();

  EXPECT_TRUE(modal);
  EXPECT_EQ(caption, "DataExport");
  EXPECT_EQ(written, (std::vector<std::string>{"12 " + exported + " -> " + shell::Globals.ProjectDir +
                                               "/ASCII/OTHER.SG2"}));
  EXPECT_EQ(io::DataExportForm, nullptr);
  // The run read the exported file's header; the shown profile's header is back.
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, 6);
  EXPECT_EQ(shell::FileHeader.DataFileNames[1], shown);
}

TEST_F(DataAnalysisExportTest, APictureRunWritesEveryChosenProfileIntoTheAsciiFolderAndTheReport) {
  const std::string shown = Profile("SHOWN.00T", 6, 8, [](int32_t, int32_t) { return 0.0F; });
  // The sizes are chosen to be recognised later: 4 traces by 10 samples become a picture of 4 x 10
  // pixels, and 5 by 12 one of 5 x 12.
  const std::string one = Profile("ONE.00T", 4, 10, [](int32_t t, int32_t) { return t == 2 ? 30000.0F : 0.0F; });
  const std::string two = Profile("TWO.00T", 5, 12, [](int32_t t, int32_t) { return t == 3 ? -30000.0F : 0.0F; });
  const std::string ascii = shell::Globals.ProjectDir + "/ASCII/";
  platform::CreateFolder(ascii);
  Open(window_.procdata1, {shown});
  io::ExportSettings.ExportOutputFormat = "BITMAP";
  std::vector<std::string> listed;
  platform::testsupport::TextQuestion reportQuestion;
  platform::testsupport::HandleNextModalDialog([&](QWidget* dialog) {
    auto* form = qobject_cast<io::TDataExportForm*>(dialog);
    ASSERT_NE(form, nullptr);
    form->BitmapFormatGroup->SetItemIndex(3);  // "pcx"
    form->GenerateExportReport->setChecked(true);
    prompter_.QueueOpenFiles({one, two});
    // The report's name is asked for while StartButton's click is still running, so the answer has
    // to be registered before it.
    platform::testsupport::AnswerNextTextQuestion(QStringLiteral("pictures"), reportQuestion);
    form->StartButton->click();
    // The list is copied before the window is closed, so that the comparison below rests on what
    // the run itself left.
    listed = io::ExportRun.ListLines;
    form->CloseButton->click();
  });

  window_.export1->trigger();

  EXPECT_EQ(listed, (std::vector<std::string>{"2 data export to BITMAP", "", one, ascii + "ONE.PCX",
                                              "finished - x-pixels:4  y-pixels:10", "", two, ascii + "TWO.PCX",
                                              "finished - x-pixels:5  y-pixels:12"}));
  EXPECT_EQ(reportQuestion.caption, "enter filename for ASCII report");
  const std::string report = Contents(shell::Globals.ProjectDir + "/pictures.export.txt");
  // The 9 characters after the folder are "ONE.PCX" (7) and the line end (2), so the report has to
  // begin with exactly this line.
  EXPECT_EQ(report.substr(0, ascii.size() + 9), ascii + "ONE.PCX\r\n");
  EXPECT_NE(report.find(ascii + "TWO.PCX\r\n"), std::string::npos);
  EXPECT_NE(report.find("                   5\r\n                  12\r\n"), std::string::npos);
  // PCX pictures of the profiles' sizes (the corners in the header are the last pixels).
  for (const auto& [name, xMax, yMax] : {std::tuple{"ONE.PCX", 3, 9}, std::tuple{"TWO.PCX", 4, 11}}) {
    const std::string pcx = Contents(ascii + name);
    // A PCX header takes 128 bytes, so a longer file holds picture data too.
    ASSERT_GT(pcx.size(), 128U) << name;
    EXPECT_EQ(pcx[0], '\x0A');
    // Bytes 8 and 10 are the low bytes of the last column and row, enough for such small pictures:
    // 4 traces give 3, and 10 samples give 9. The cast keeps a signed char from turning negative.
    EXPECT_EQ(static_cast<uint8_t>(pcx[8]), xMax);
    EXPECT_EQ(static_cast<uint8_t>(pcx[10]), yMax);
  }
  EXPECT_EQ(shell::FileHeader.DataFileNames[1], shown);
  EXPECT_TRUE(prompter_.Messages().empty());
}

}  // namespace
}  // namespace analysis
