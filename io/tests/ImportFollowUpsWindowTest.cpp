// What follows the conversion of a profile, started from the import window: positions from the
// position file beside the input, the resorting of a MALA RD6 grid recorded trace by trace, and
// the project's import processing flow.
#include <QLineEdit>

#include <string>
#include <vector>

#include "io/import/tests/ImportRunFixture.h"
#include "io/tests/ImportFollowUpsFixture.h"
#include "platform/qt/RadioGroup.h"
#include "processing/control/ProcessingFlowFile.h"
#include "processing/control/StepParameters.h"
#include "shell/profile/ProcessingHistory.h"

namespace io {
namespace {

using testsupport::ImportFollowUpsWindowTest;

TEST_F(ImportFollowUpsWindowTest, ADt1LineTakesThePositionsOfItsGeometryFile) {
  CopyRadarFixtures({"LINE1.HD", "LINE1.DT1"});
  // Traces 1 and 3 are given; trace 2 is interpolated between them.
  folder_.Write("input/LINE1.dst", "1 0 100 200 101 200\r\n3 2 104 200 105 200\r\n");
  ChooseFormat("PULSEEKKO");
  window_->ReadTraceHeader->setChecked(false);  // the samples are 32-bit floats
  Choose(window_->UpdateTraceHeaders, &TDataImport::UpdateTraceHeadersChange, "ASCII-file/int.");
  Start("LINE1.DT1");
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  const std::vector<shell::TTraceHeader> headers = Headers(Output("LINE1___.DAT"));
  ASSERT_EQ(headers.size(), 3U);
  std::vector<double> shotX, recX, distance;
  for (const shell::TTraceHeader& h : headers) {
    shotX.push_back(h.ShotX);
    recX.push_back(h.RecX);
    distance.push_back(h.Distance);
    EXPECT_EQ(h.ShotY, 200);
  }
  EXPECT_EQ(shotX, (std::vector<double>{100, 102, 104}));
  EXPECT_EQ(recX, (std::vector<double>{101, 103, 105}));
  EXPECT_EQ(distance, (std::vector<double>{0, 1, 2}));
}

TEST_F(ImportFollowUpsWindowTest, AnRd6GridWithFlipSortingIsConvertedResorted) {
  CopyRadarFixtures({"AREA.RAD", "AREA.RHD", "AREA_1.RD6"});
  ChooseFormat("MALA RD6");
  Start("AREA_1.RD6");
  const std::vector<std::vector<float>> recorded = Samples(Output("AREA_1__.DAT"));
  ASSERT_EQ(recorded.size(), 6U);

  ASSERT_EQ(Text(window_->ReadMarkerEvent), "flip sorting");
  window_->ReadMarkerEvent->setChecked(true);
  Start("AREA_1.RD6");
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  // Recorded trace by trace across the two lines of 3 traces: the lines take traces 1 3 5 and 2 4 6.
  const std::vector<std::vector<float>> resorted = Samples(Output("AREA_1__.DAT"));
  EXPECT_EQ(resorted, (std::vector<std::vector<float>>{recorded[0], recorded[2], recorded[4], recorded[1],
                                                       recorded[3], recorded[5]}));
  EXPECT_EQ(shell::FileHeader.ProcessingHistory[1].StepName.View(), "resort-group");
  EXPECT_TRUE(importtest::DataFilesIn(folder_ / "project/PROCDATA").empty());
}

TEST_F(ImportFollowUpsWindowTest, TheProjectsImportFlowIsAppliedAndInTheHistory) {
  ChooseFormat("FREE XXBIT");
  window_->FreeBitGroup->SetItemIndex(1);
  for (auto [edit, text] : {std::pair{window_->FileHeaderEdit, "16"}, {window_->TraceHeaderEdit, "8"},
                            {window_->SampleNumberEdit, "5"}, {window_->TimeIncrementEdit, "0.5"},
                            {window_->XStartEdit, "0"}, {window_->XEndEdit, "3"}}) {
    edit->setText(QString::fromLatin1(text));
  }
  folder_.Write("input/line7.bin", importtest::Free16BitFile(4, 5));
  shell::ProcessingFlow flow{};
  flow[1].StepName = "meanfilter";
  flow[1].FloatParams[processing::WindowFilterParams::WindowLength] = 3;
  ASSERT_TRUE(processing::WriteProcessingFlowFile(folder_ / "project/importprocessingflow.pfl", flow));
  window_->ApplyProcessingFlow->setChecked(true);
  Start("line7.bin");
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  const std::vector<std::vector<float>> traces = Samples(Output("LINE7___.DAT"));
  EXPECT_EQ(shell::FileHeader.ProcessingHistory[1].StepName.View(), "meanfilter");
  ASSERT_EQ(traces.size(), 4U);
  // Trace 3 holds 301..305; the mean over 3 samples (rounded to the 16-bit output, halves to even)
  // changes the ends only.
  EXPECT_EQ(traces[2], (std::vector<float>{302, 302, 303, 304, 304}));
}

}  // namespace
}  // namespace io
