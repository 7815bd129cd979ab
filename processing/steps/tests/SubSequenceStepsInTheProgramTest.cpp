// The steps that run flows of other steps, started from the trace-processing window's Start as
// the user does: the output shown in window 2 and the sequence window's flow as it was; the
// corridor stack chosen from the 2D window's menu finds or asks for its velocity model.
#include <QAction>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <set>
#include <string>

#include "pickfiles/PickFile.h"
#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/qt/RadioGroup.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/tests/StepWindowsFixture.h"
#include "processing/steps/tests/SubSequenceFixture.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "signal/ProcessingState.h"

namespace processing::steptest {
namespace {

class SubSequenceStepsFromTheWindowTest : public StepWindowsTest {
 protected:
  QRgb At(int32_t window, int32_t t, int32_t s) const { return Picture(window).pixel(PixelOf(window, t, s)); }
  // Opens `input` in window 1 and starts from the trace-processing window, with label 1, the
  // step that `setStep` puts in CurrentStep as the step's panel does; the sequence window holds
  // the user's flow meanwhile.
  void StartOn(const std::string& input, const std::function<void(shell::ProcessingStep&)>& setStep) {
    Open(window_.procdata1, {input});
    SetUserFlow();
    traceProcessing_.show();
    traceProcessing_.FormActivate(nullptr);
    shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
    step = {};
    step.MenuCode = shell::TraceProcessingMenuCode;
    setStep(step);
    traceProcessing_.ProcessingLabelSpinEdit->setValue(1);
    traceProcessing_.StartClick();
    traceProcessing_.hide();
  }
  // The output <name>.01T shown in window 2 without a message, the flow kept, no scratch left.
  void ExpectShown(const std::string& name) {
    ASSERT_EQ(shell::FileHeader.DataFileNames[2], folder_ / ("proj/PROCDATA/" + name + ".01T"))
        << prompter_.LastMessageText();
    EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
    ExpectUserFlow();
    EXPECT_TRUE(ScratchPairsLeft().empty());
  }
  // A wave of `period` samples in every trace.
  static float Wave(int32_t s, double period) {
    return static_cast<float>(10000 * std::sin(2 * std::numbers::pi * s / period));
  }
};

TEST_F(SubSequenceStepsFromTheWindowTest, AVSPCorridorStackShowsTheTracesMovedDownByTheirFirstBreak) {
  // Receivers 1 m below the shots at 0.1 m/ns: the first break at sample 10, the corridor of 10
  // samples at output samples 21..29.
  // Start takes the model under the profile's name in ROHDATA.
  platform::CreateFolder(folder_ / "proj/ROHDATA");
  ASSERT_EQ(platform::WriteFileAtomically(folder_ / "proj/ROHDATA/VSP1.VEL",
                                          "vsp\r\nMETER\r\n0 0\r\n0 0.1\r\n100 0.1\r\n"),
            0);
  const std::string input = Profile("VSP1.00T", 20, 40, Flat, "Pointmode", 0,
                                    [](int32_t, shell::TTraceRecord& record) { record.RecZ = 1; });
  StartOn(input, [](shell::ProcessingStep& step) {
    step.StepName = "VSP corridor stack";
    step.IntParams[VSPCorridorStackParams::OnlyCorrection] = 1;
    step.IntParams[VSPCorridorStackParams::Copies] = 1;
    step.FloatParams[VSPCorridorStackParams::CorridorWidth] = 10;
  });
  ExpectShown("VSP1");
  EXPECT_NE(At(2, 10, 25), At(2, 10, 5));
  EXPECT_EQ(At(2, 10, 35), At(2, 10, 5));
}

// Chosen from the "&Trace Interpolation/Resorting" item and set in its panel, the corridor stack
// asks at Start for its model in ROHDATA while no <name>.VEL is there, and a cancelled choice
// runs nothing; with VSP1.VEL there it asks nothing and shows its output.
TEST_F(SubSequenceStepsFromTheWindowTest, ACorridorStackFromTheMenuAsksForItsModelOnlyWhenNoneIsBesideTheRawProfile) {
  Open(window_.procdata1, {Profile("VSP1.00T", 20, 40, Flat, "Pointmode", 0,
                                   [](int32_t, shell::TTraceRecord& record) { record.RecZ = 1; })});
  SetUserFlow();
  window_.traceinterpolation1->trigger();
  ASSERT_TRUE(traceProcessing_.isVisible());
  traceProcessing_.FormActivate(nullptr);
  traceProcessing_.StepButton("VSP corridor stack")->click();
  traceProcessing_.CorridorStackRadioGroup->Button(1)->click();  // "only correction"
  traceProcessing_.CorridorStackDuplicatedTraces->setValue(1);
  traceProcessing_.FilterEdits[1]->setText(QStringLiteral("10"));  // the corridor width
  traceProcessing_.FilterEdits[1]->setModified(true);
  traceProcessing_.Filter1EditExit(1);
  traceProcessing_.ProcessingLabelSpinEdit->setValue(1);
  const std::string output = folder_ / "proj/PROCDATA/VSP1.01T";

  prompter_.Clear();  // the load's dialog
  prompter_.QueueOpenFiles({});
  traceProcessing_.StartClick();
  ASSERT_EQ(prompter_.FileDialogs().size(), 1U);
  EXPECT_EQ(prompter_.FileDialogs()[0].folder, folder_ / "proj/ROHDATA");
  EXPECT_EQ(prompter_.FileDialogs()[0].filter, "velocity model(*.vel)|*.vel");
  EXPECT_FALSE(platform::FileExists(output));
  EXPECT_TRUE(shell::FileHeader.DataFileNames[2].empty());
  EXPECT_TRUE(window_.Images[2]->isHidden());
  EXPECT_TRUE(window_.isEnabled());
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  ExpectUserFlow();

  // The same model as above: the corridor at output samples 21..29.
  ASSERT_EQ(platform::WriteFileAtomically(folder_ / "proj/ROHDATA/VSP1.VEL",
                                          "vsp\r\nMETER\r\n0 0\r\n0 0.1\r\n100 0.1\r\n"),
            0);
  prompter_.Clear();
  traceProcessing_.StartClick();
  EXPECT_TRUE(prompter_.FileDialogs().empty());
  ExpectShown("VSP1");
  ASSERT_FALSE(window_.Images[2]->isHidden());
  EXPECT_NE(At(2, 10, 25), At(2, 10, 5)) << "the corridor";
  EXPECT_EQ(At(2, 10, 35), At(2, 10, 5)) << "muted after it";
}

TEST_F(SubSequenceStepsFromTheWindowTest, AYoYoSectionShowsItsTracesBetweenShotAndReceiver) {
  // Shots at x 0, receivers at x 19, both at y 1..20; traces 4..8 lie within 2 of the midpoint
  // 6. At 1 m/ns the offset shifts by 19 samples: 61 samples from -18.5 ns. A dipping event
  // goes to one of the two wavefields.
  const std::string input = Profile(
      "YOYO.00T", 20, 40, [](int32_t t, int32_t s) { return std::abs(s - 8 - t) <= 1 ? 30000.0F : 0.0F; },
      "Pointmode", 0, [](int32_t t, shell::TTraceRecord& record) {
        record.ShotY = record.RecY = t;
        record.RecX = 19;
      });
  StartOn(input, [](shell::ProcessingStep& step) {
    step.StepName = "Yo-Yo section";
    step.FloatParams[YoYoSectionParams::Midpoint] = 6;
    step.FloatParams[YoYoSectionParams::BinSize] = 2;
    step.FloatParams[YoYoSectionParams::LinePartTraces] = 20;
    step.FloatParams[YoYoSectionParams::Velocity] = 1;
  });
  ExpectShown("YOYO");
  std::set<QRgb> colours;
  for (int32_t s = 1; s <= 40; ++s) colours.insert(At(2, 1, s));
  EXPECT_GT(colours.size(), 1U) << "the first trace of the section shows its samples at 0 .. 39 ns";
}

TEST_F(SubSequenceStepsFromTheWindowTest, SuppressMultiplesShowsThePrimaryWithoutItsMultiple) {
  // The primary at sample 11, its multiple at 21, flat across 20 traces; picks at 10 ns.
  const std::string input = Profile("MULT.00T", 20, 40, [](int32_t, int32_t s) {
    return s == 11 ? 30000.0F : s == 21 ? 15000.0F : 0.0F;
  });
  platform::CreateFolder(folder_ / "proj/LINEDATA");
  picks::TotalLineGraphRecord set;
  for (int32_t t = 1; t <= 20; ++t) {
    picks::LineGraphValueRecord pick;
    pick.Distance = t - 1;
    pick.Time = 10;
    pick.TraceNumber = t;
    set.LineGraphValues.push_back(pick);
  }
  int32_t count = 20;
  bool failed = false;
  picks::SavePickFile(count, set, failed, "MULT");
  ASSERT_FALSE(failed);
  StartOn(input, [](shell::ProcessingStep& step) {
    step.StepName = "suppress multiples";
    step.FloatParams[SuppressMultiplesParams::TimeRange] = 6;
    step.FloatParams[SuppressMultiplesParams::TimeLag] = 3;
    step.FloatParams[SuppressMultiplesParams::Multiples] = 1;
    step.FloatParams[SuppressMultiplesParams::Traces] = 0;
  });
  ExpectShown("MULT");
  EXPECT_NE(At(2, 10, 11), At(2, 10, 5)) << "the primary stays";
  EXPECT_EQ(At(2, 10, 21), At(2, 10, 5)) << "the multiple is gone";
}

TEST_F(SubSequenceStepsFromTheWindowTest, DataFusionShowsTheFusedLines) {
  // The HF line FUSE1 (4 samples a period) and the LF line FUSE2 (16) of 20 traces each.
  const std::string input = Profile("FUSE1.00T", 20, 40, [](int32_t, int32_t s) { return Wave(s, 4); });
  Profile("FUSE2.00T", 20, 40, [](int32_t, int32_t s) { return Wave(s, 16); });
  StartOn(input, [](shell::ProcessingStep& step) {
    step.StepName = "data fusion";
    step.FloatParams = {};
  });
  ExpectShown("FUSE1");
  EXPECT_NE(At(2, 10, 5), At(2, 10, 11)) << "the crest and the trough of both waves";
}

}  // namespace
}  // namespace processing::steptest
