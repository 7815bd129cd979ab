// The 2D line from the traces of a 3D-file: which traces lie on the line, the profile pair
// written from them, the refused names and failed writes, and the box of the line map that does
// it.
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <gtest/gtest.h>

#include <filesystem>

#include "maps/LineExtraction2D.h"
#include "maps/forms/IntChoiceForm.h"
#include "platform/FileSystem.h"
#include "platform/RecordFile.h"
#include "platform/ScriptedPrompter.h"
#include "platform/qt/RadioGroup.h"
#include "platform/testing/FileSizeLimit.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/WindowFit.h"
#include "plot/PlotState.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderRecord.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/state/ShellState.h"
#include "shell/testing/SyntheticProfile.h"

namespace maps {
namespace {

// Receiver x/y and shot y of the traces of the 3D-file; shot x equals receiver x.
struct Row {
  double recX, recY, shotY;
};
// Trace t is row t - 1. Each receiver x is different, so a trace read back from a written file can
// be recognised by it.
const Row kRows[] = {
    {0, 5, 5},    // 1: on the line y = 5
    {1, 5, 4},    // 2: shot 1 below it
    {2, 5, 6},    // 3: shot 1 above it
    {3, 6, 5},    // 4: receiver off the line
    {4, 5, 3},    // 5: shot 2 below it
    {5, 5, 5.5},  // 6: shot 0.5 above it (a positive deviation takes the shots on the line too)
};

// Fixture that writes a small 3D-file and makes its header the current one. The tests choose
// traces from it, write them to a 2D-file and read that file back.
class LineExtraction2DTest : public platform::testsupport::SharedStateTest {
 protected:
  // ROHDATA/CUBE.DAT: the rows above as traces of 20 samples, each sample the trace number.
  void SetUp() override {
    SharedStateTest::SetUp();
    shell::Globals.ProjectDir = folder.Path();
    std::filesystem::create_directories(folder / "ROHDATA");
    input = folder / "ROHDATA/CUBE.DAT";
    // The first two numbers are the traces and the samples per trace. The trace count has to match
    // the rows in kRows, because the callback indexes them with t - 1.
    ASSERT_TRUE(shell::testprofile::WriteSyntheticProfile(
        input, {6, 20, 3, 1, 1, 0}, [](int32_t t, shell::TTraceRecord& header, shell::SampleArray& samples) {
          const Row& r = kRows[t - 1];
          header.RecX = header.ShotX = r.recX;
          header.RecY = r.recY;
          header.ShotY = r.shotY;
          // Samples count from 1, so the loop runs from 1 to 20 inclusive.
          for (int s = 1; s <= 20; ++s) samples[static_cast<std::size_t>(s)] = static_cast<float>(t);
        }));
    // The data file name and the header file name have to be set before ReadFileHeader, which
    // takes neither as an argument.
    shell::FileHeader.DataFileNames[1] = input;
    shell::FileHeader.HeaderFileName = folder / "ROHDATA/CUBE.PAR";
    shell::ReadFileHeader(1, 1, 0);
    ASSERT_EQ(shell::FileHeader.NumberOfTraces, 6);
  }

  std::vector<TraceCoordinates> Traces() {
    const auto traces = ReadTraceCoordinates(input);
    // ASSERT cannot be used in a function that returns a value. The empty vector returned on
    // failure lets the caller's size check stop the test instead.
    EXPECT_TRUE(traces.has_value());
    return traces.value_or(std::vector<TraceCoordinates>{});
  }

  // The traces of a written 2D-file: their receiver x and first sample.
  std::vector<std::pair<double, float>> ReadBack(const std::string& dataFile) {
    shell::FileHeader.HeaderFileName = shell::HeaderFileNameFor(dataFile);
    shell::ReadFileHeader(1, 1, 0);
    EXPECT_FALSE(shell::FileHeader.HeaderReadError);
    std::vector<std::pair<double, float>> traces;
    platform::RecordFile file;
    if (!file.Open(dataFile, platform::OpenMode::ReadOnly, shell::TraceRecordLength())) return traces;
    // Reads until ReadTrace fails, so the size of the result is the number of traces actually
    // found in the file and not the count given in the header.
    while (shell::ReadTrace(file, shell::Traces.TraceBuffer, shell::FileHeader.NumberOfSamples)) {
      traces.emplace_back(double{shell::Traces.TraceHeader.RecX}, shell::Traces.TraceBuffer[1]);
    }
    return traces;
  }

  platform::testsupport::TempFolder folder;
  platform::ScriptedPrompter prompter;
  platform::ScopedPrompter scoped{prompter};
  std::string input;
};

TEST_F(LineExtraction2DTest, TheDeviationChoosesTheShotsOnOneSideOfTheLine) {
  const std::vector<TraceCoordinates> traces = Traces();
  ASSERT_EQ(traces.size(), 6u);
  // Index 4 is trace 5, whose shot y is 3; the vector counts from 0 while the chosen trace numbers
  // count from 1.
  EXPECT_DOUBLE_EQ(traces[4].ShotY, 3);
  struct Case {
    LineOrientation orientation;
    float position, deviation;
    std::vector<int32_t> chosen;
  };
  // At y = 5 the receivers of traces 1, 2, 3, 5 and 6 are on the line, with shots 0, -1, +1, -2
  // and +0.5 away from it. Deviation -2 takes 2 and 5, so the limit itself counts but a shot on
  // the line does not. Deviation 1 takes 1, 3 and 6, and 0.4 leaves out trace 6. Along y the
  // position is compared with x, which gives trace 3 at x = 2.
  const Case cases[] = {
      {LineOrientation::AlongX, 5, 0, {1}},
      {LineOrientation::AlongX, 5, -1.5F, {2}},
      {LineOrientation::AlongX, 5, -2, {2, 5}},
      {LineOrientation::AlongX, 5, 1, {1, 3, 6}},
      {LineOrientation::AlongX, 5, 0.4F, {1}},
      {LineOrientation::AlongX, 7, 0, {}},
      {LineOrientation::AlongY, 2, 0, {3}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TracesOnLine(traces, c.orientation, c.position, c.deviation), c.chosen)
        << c.position << " " << c.deviation;
  }
}

TEST_F(LineExtraction2DTest, TheOutputReadsBackWithItsTracesAndCountAndTheGlobalsStay) {
  // The name is given without an extension; the data and header file names are both derived from
  // it.
  const auto output = ExtractionOutputFor(folder / "ROHDATA", "LINE2D", input);
  ASSERT_TRUE(output.has_value());
  EXPECT_EQ(output->DataFile, folder / "ROHDATA/LINE2D.DAT");
  EXPECT_EQ(output->HeaderFile, folder / "ROHDATA/LINE2D.PAR");
  // A marker that no row uses: if writing left its last trace in the shared header, RecX would be
  // 4 and not 77.
  shell::Traces.TraceHeader.RecX = 77;
  const std::string keptOutputName = shell::FileHeader.OutputHeaderFileName;
  ASSERT_TRUE(WriteLineFrom3DFile(input, {2, 5}, *output));
  EXPECT_TRUE(prompter.MessageTexts().empty()) << prompter.LastMessageText();
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, 6) << "the 3D-file's header stays current";
  EXPECT_EQ(shell::FileHeader.OutputHeaderFileName, keptOutputName);
  EXPECT_DOUBLE_EQ(shell::Traces.TraceHeader.RecX, 77);
  shell::TFileHeaderRecord written;
  // Reads into a record of its own, so the written header can be checked without replacing the
  // current one. Start and end are the receiver x of the first and last written trace, 1 for trace
  // 2 and 4 for trace 5.
  ASSERT_TRUE(shell::ReadFileHeaderRecord(output->HeaderFile, written));
  EXPECT_EQ(shell::TraceCountOf(written), 2);
  EXPECT_DOUBLE_EQ(double{written.XStart}, 1);
  EXPECT_DOUBLE_EQ(double{written.XEnd}, 4);

  EXPECT_EQ(ReadBack(output->DataFile), (std::vector<std::pair<double, float>>{{1, 2.0F}, {4, 5.0F}}));
  // The count is now 2 because ReadBack has made the header of the 2D-file current.
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, 2);
}

TEST_F(LineExtraction2DTest, NamesWithAPathTheInputOrNothingAreRefused) {
  struct Case {
    const char* name;
    const char* message;
  };
  const std::string folderName = folder / "ROHDATA";
  // Both kinds of slash count as a path. The last name differs from CUBE only in case and is still
  // taken for the input, which the output must not overwrite.
  for (const Case& c : {Case{"", "2D-filename  is no file name - please change"},
                        Case{"../OUT", "2D-filename ../OUT is no file name - please change"},
                        Case{"sub\\OUT", "2D-filename sub\\OUT is no file name - please change"},
                        Case{"cube", "inputfile name = output file name - please change 2D-filename"}}) {
    prompter.Clear();
    EXPECT_FALSE(ExtractionOutputFor(folderName, c.name, input).has_value()) << c.name;
    EXPECT_EQ(prompter.LastMessageText(), c.message);
  }
  prompter.Clear();
  EXPECT_FALSE(ReadTraceCoordinates(folder / "ROHDATA/NONE.DAT").has_value());
  EXPECT_EQ(prompter.LastMessageText(), "error during assigning datafile " + folder / "ROHDATA/NONE.DAT");
}

TEST_F(LineExtraction2DTest, AFailedWriteLeavesNoFileAndKeepsTheOldPair) {
  const auto output = ExtractionOutputFor(folder / "ROHDATA", "LINE2D", input);
  ASSERT_TRUE(output.has_value());
  // Writes the old pair with a single trace, so its size differs from that of the five traces
  // tried next.
  ASSERT_TRUE(WriteLineFrom3DFile(input, {1}, *output));
  const auto oldSize = std::filesystem::file_size(output->DataFile);
  prompter.Clear();
  {
    // The limit object lives only in this block, so the checks after it run without the limit. The
    // write has to fail on it and report the failure.
    platform::testsupport::FileSizeLimit limit(200);
    EXPECT_FALSE(WriteLineFrom3DFile(input, {1, 2, 3, 5, 6}, *output));
  }
  EXPECT_FALSE(prompter.MessageTexts().empty());
  EXPECT_EQ(std::filesystem::file_size(output->DataFile), oldSize);
  // Any other name in the folder would be a partly written file left behind by the failed write.
  for (const auto& entry : std::filesystem::directory_iterator(folder / "ROHDATA")) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name == "CUBE.DAT" || name == "CUBE.PAR" || name == "LINE2D.DAT" || name == "LINE2D.PAR") << name;
  }
}

TEST_F(LineExtraction2DTest, TheBoxOfTheLineMapLoadsTheGridAndWritesTheLine) {
  plot::PlotGlobals.DataSlotCount = 1;
  TIntChoiceForm window;
  // The global points to a local window here, so it is set back to null at the end of the test
  // before the window is destroyed.
  IntChoiceForm = &window;
  window.resize(900, 640);
  window.show();
  LineMapRequest request;
  request.Opener = LineMapOpener::ProfileLine;
  window.FormShow(request);
  ASSERT_TRUE(window.ExtractFrom3DDataBox->isHidden());
  window.ShowExtractFrom3DData->click();
  ASSERT_FALSE(window.ExtractFrom3DDataBox->isHidden());
  platform::testsupport::ExpectFrameFitsFreeArea(window);

  window.ExtractFrom3DDataLoad->click();
  const QTableWidget& grid = *window.StringGrid1;
  // Row 0 holds the column titles, so six traces make seven rows and the grid row equals the trace
  // number. Row 5 therefore shows trace 5 with its shot y of 3 in column 2.
  ASSERT_EQ(grid.rowCount(), 7);
  EXPECT_EQ(grid.item(0, 1)->text().toStdString(), "shot-x");
  EXPECT_EQ(grid.item(0, 6)->text().toStdString(), "rec.-z");
  EXPECT_EQ(grid.item(5, 0)->text().toStdString(), "5");
  EXPECT_EQ(grid.item(5, 2)->text().toStdString(), "3");

  window.ExtractFrom3DDataLatPos->setText(QStringLiteral("5"));
  // setText does not emit editingFinished, so the signal is raised by hand to make the window take
  // over the value.
  window.ExtractFrom3DDataLatPos->editingFinished();
  window.ExtractFrom3DDataLatDev->setText(QStringLiteral("minus two"));
  window.ExtractFrom3DDataLatDev->editingFinished();
  EXPECT_EQ(prompter.LastMessageText(), "'minus two' is not a valid floating point value");
  // The refused text is replaced by the last valid deviation, 0.
  EXPECT_EQ(window.ExtractFrom3DDataLatDev->text().toStdString(), "0");
  window.ExtractFrom3DDataLatDev->setText(QStringLiteral("-2"));
  window.ExtractFrom3DDataLatDev->editingFinished();
  window.ExtractFrom3DDataFileName->setText(QStringLiteral("LINE2D"));
  // The refusal above is still recorded and would hide whether generating reports anything itself.
  prompter.Clear();
  window.ExtractFrom3DDataGenerate->click();
  EXPECT_TRUE(prompter.MessageTexts().empty()) << prompter.LastMessageText();
  EXPECT_EQ(ReadBack(folder / "ROHDATA/LINE2D.DAT"), (std::vector<std::pair<double, float>>{{1, 2.0F}, {4, 5.0F}}));

  // An existing output is only replaced when confirmed.
  shell::FileHeader.HeaderFileName = folder / "ROHDATA/CUBE.PAR";
  // ReadBack has left the header of the 2D-file current; the next extraction needs that of the
  // 3D-file.
  shell::ReadFileHeader(1, 1, 0);
  // With deviation 0 only trace 1 would be written, so the two traces found afterwards prove that
  // the old file was kept.
  window.ExtractFrom3DDataLatDev->setText(QStringLiteral("0"));
  window.ExtractFrom3DDataLatDev->editingFinished();
  // The answer has to be queued before the click, because the question is asked while the click is
  // being handled.
  prompter.QueueYesNo(false);
  window.ExtractFrom3DDataGenerate->click();
  EXPECT_EQ(prompter.Questions().back(), "output file(s) already exists - overwrite?");
  EXPECT_EQ(ReadBack(folder / "ROHDATA/LINE2D.DAT").size(), 2u);

  window.ExtractFrom3DDataClose->click();
  EXPECT_TRUE(window.ExtractFrom3DDataBox->isHidden());
  IntChoiceForm = nullptr;
}

}  // namespace
}  // namespace maps
