// The filter window's migration, time-depth and semblance steps: every handler as a user's click
// and as a replay, the velocity sources of the time-depth conversion, replays of stored options,
// the prestack options, the travel time of the migration width and Start's topography file.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/qt/RadioGroup.h"
#include "plot/Units.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/StepParameters.h"
#include "processing/tests/FilterWindowFixture.h"
#include "processing/tests/FilterWindowStepCases.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"
#include "signal/ProcessingState.h"

namespace processing {
namespace {

using FilterWindowMigrationStepsTest = testsupport::FilterWindowLine2Test;

std::vector<testsupport::FilterStepCase> MigrationCases() {
  const char* const width = "enter the width in traces for summation";
  const char* const velocity = "enter the velocity for performing the migration in {V}";
  const char* const start = "enter the start time for applying the migration in {T}";
  const char* const end = "enter the end time for applying the migration in {T}";
  const char* const area = "enter the area in x-and y-direction for summation in {D}";
  const char* const scaling = "enter a scaling factor for expanding the data in time(y)-direction";
  const char* const frequency = "enter the main frequency in {F}";
  const char* const semblanceVelocity = "enter the velocity for performing the semblance in {V}";
  const char* const semblanceWidth = "enter the width for calculating the semblance in {D}";
  // Slot 2 is the maximum angle in degrees, 45 at the start, and slot 5 the switch for adapting
  // the summation width, which starts off. The travel time test below changes both through their
  // controls.
  const std::vector<std::pair<size_t, int32_t>> kirchhoff{{1, 0}, {2, 45}, {5, 0}};
  const std::vector<std::pair<size_t, int32_t>> velocityModel{{1, 0}, {2, 0}};
  // A row can be disabled and still have a hint and a start value, as rows 3 and 4 of "3D-fk
  // migration" do. The reverse occurs too: row 4 of the semblance steps is enabled with an empty
  // caption. The two semblance steps share their start values except for IntParams 3, which is 1
  // for the 3D one.
  return {
      {"Kirchhoff migration", {true, true, true, true}, {"summation width", "velocity {V}", "start time", "end time"},
       {width, velocity, start, end}, {0, 0, 0, 51.1F}, kirchhoff},
      {"fk migration (Stolt)", {true, true, true, true}, {"scaling factor", "velocity {V}", "start time", "end time"},
       {scaling, velocity, start, end}, {1, 0, 0, 51.1F}, {{1, 0}}},
      {"diffraction stack", {true, true, true, true}, {"summation width", "velocity {V}", "start time", "end time"},
       {width, velocity, start, end}, {0, 0, 0, 51.1F}, kirchhoff},
      {"3D-diffraction stack", {true, true, true, true}, {"summation area", "velocity {V}", "start time", "end time"},
       {area, velocity, start, end}, {0, 0, 0, 51.1F}, {{1, 0}}},
      {"3D-Kirchh. migration", {true, true, true, true}, {"summation area", "velocity {V}", "start time", "end time"},
       {area, velocity, start, end}, {0, 0, 0, 51.1F}, {{1, 0}}},
      {"FD-migration", {true, false, true, true}, {"nom.frequ. {F}", "", "start time", "end time"},
       {frequency, "", start, end}, {100, 0, 0, 51.1F}, velocityModel},
      {"Kirchhoff 2D-veloc", {true, false, true, true}, {"summation width", "", "start time", "end time"},
       {width, "", start, end}, {0, 0, 0, 51.1F}, velocityModel},
      {"timedepth conversion", {true, true, false, false}, {"min.depth", "max.depth", "velocity {V}"},
       {"enter the min. depth in {D}", "enter the max. depth in {D}",
        "enter the velocity for performing the time depth conversion in {V}"},
       {0, 0, 0, 0}, {{1, 0}, {2, 0}, {3, 0}}},
      {"diffraction 2D-veloc", {true, false, true, true}, {"summation width", "", "start time", "end time"},
       {width, "", start, end}, {0, 0, 0, 51.1F}, velocityModel},
      {"3D-fk migration", {true, true, false, false}, {"scaling factor", "velocity {V}"},
       {scaling, velocity, semblanceWidth, frequency}, {1, 0.1F, 0, 100}, {{1, 0}, {2, 0}}},
      {"semblance", {true, true, true, true}, {"velocity {V}", "width", "nom.frequ. {F}", ""},
       {semblanceVelocity, semblanceWidth, frequency}, {0.1F, 0, 100, 0}, {{1, 0}, {2, 0}, {3, 0}, {4, 0}}},
      {"3D-Kirchh. 2D-vel.", {true, false, true, true}, {"summation area", "", "start time", "end time"},
       {area, "", start, end}, {0, 0, 0, 51.1F}, velocityModel},
      {"topography migration", {true, true, true, true}, {"summation width", "velocity {V}", "start time", "end time"},
       {width, velocity, start, end}, {0, 0, 0, 51.1F}, {{1, 0}, {2, 45}, {3, 0}, {4, 0}, {5, 0}, {6, 0}}},
      {"prestack migration", {true, true, true, true}, {"max.depth", "velocity {V}", "min.offset", "max.offset"},
       {"enter the max. depth in {D}", "enter the velocity for performing the constant velocity migration in {V}",
        "enter the min. offset in {D}", "enter the max. offset in {D}"},
       {0, 0, 0, 0}, {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 45}, {8, 0}}},
      {"3D-semblance", {true, true, true, true}, {"velocity {V}", "width", "nom.frequ.{F}", ""},
       {semblanceVelocity, semblanceWidth, frequency}, {0.1F, 0, 100, 0}, {{1, 0}, {2, 0}, {3, 1}, {4, 0}}},
  };
}

TEST_F(FilterWindowMigrationStepsTest, EveryMigrationStepAsClickAndReplay) {
  Open(&ProcessingWindowGroupFlags::FilterGroupMigration);
  // The shared checker gets the sequence window as well, because a step that arrives with that
  // window as its sender is a replay and not a user's click.
  testsupport::CheckStepCases(*this, *window_, &sequence_, prompter_, MigrationCases());
  // Each step's option boxes, and no preview but the original trace and its spectrum.
  window_->StepButton("topography migration")->click();
  EXPECT_TRUE(window_->TopographicMigrationGroupBox->isVisible());
  EXPECT_TRUE(window_->KirchhoffmigrationBox->isVisible());
  EXPECT_EQ(window_->RadioGroup1->title().toStdString(), "line settings");
  window_->StepButton("Kirchhoff 2D-veloc")->click();
  EXPECT_TRUE(window_->MigrationDataType1->isVisible());
  // The choice made in this box lands in IntParams[1], which the table expects to be 0 right after
  // the click on the step.
  window_->MigrationDataType1->SetItemIndex(1);
  EXPECT_EQ(Step().IntParams[1], 1);
  // Changing the step must also hide the boxes of the previous one: the Kirchhoff box was visible
  // for the topography migration and has to be gone here.
  window_->StepButton("prestack migration")->click();
  EXPECT_TRUE(window_->PrestackMigrationBox->isVisible());
  EXPECT_FALSE(window_->KirchhoffmigrationBox->isVisible());
  for (const int w : {2, 4, 5}) EXPECT_FALSE(window_->Images[static_cast<size_t>(w)]->isVisible()) << w;
  window_->StepButton("3D-fk migration")->click();
  EXPECT_FALSE(window_->RadioGroup1->isVisible());
  EXPECT_TRUE(window_->Migration3DFKGroupBox->isVisible());
}

TEST_F(FilterWindowMigrationStepsTest, SwitchingTheTimeDepthVelocityClearsAndTogglesTheRows) {
  Open(&ProcessingWindowGroupFlags::FilterGroupMigration);
  window_->StepButton("timedepth conversion")->click();
  EXPECT_TRUE(window_->TimeDepthConversionGroupBox->isVisible());
  EXPECT_EQ(window_->RadioGroup1->title().toStdString(), "2D-velocity model");
  // The value gives the switch below something to clear; with all rows still at 0 the check for
  // cleared parameters would prove nothing.
  Type(2, "12");
  window_->TimeDepthConversionRadioBox->SetItemIndex(1);  // "const.velocity"
  EXPECT_EQ(Step().IntParams[TimeDepthParams::Kind], 1);
  // The comparison covers the whole array of five floats, including slot 0, which has no parameter
  // edit in these tests.
  EXPECT_EQ(Step().FloatParams, (std::array<float, 5>{}));
  // A constant velocity needs only row 3, the velocity. With the 2D velocity the rows swap: the
  // depth limits in rows 1 and 2 are enabled and row 3 is not.
  for (size_t k = 1; k <= 4; ++k) EXPECT_EQ(window_->FilterEdits[k]->isEnabled(), k == 3) << k;
  Type(3, "0.1");
  window_->TimeDepthConversionRadioBox->SetItemIndex(0);  // "2D-velocity"
  EXPECT_EQ(Step().FloatParams, (std::array<float, 5>{}));
  for (size_t k = 1; k <= 4; ++k) EXPECT_EQ(window_->FilterEdits[k]->isEnabled(), k <= 2) << k;
  // A replay takes the rows from the stored kind.
  Step().IntParams[TimeDepthParams::Kind] = 1;
  // The kind and the velocity are written straight into the step while the radio box still shows
  // item 0. The new state of the box and of row 3 can therefore only come from the replay.
  Step().FloatParams[TimeDepthParams::Velocity] = 0.08F;
  window_->StepClick(window_->StepButton("timedepth conversion"), &sequence_);
  EXPECT_EQ(window_->TimeDepthConversionRadioBox->ItemIndex(), 1);
  EXPECT_TRUE(window_->FilterEdits[3]->isEnabled());
  // A user's switch to the constant velocity clears the floats, as checked above. A replay moves
  // the same radio box but has to keep the stored velocity.
  EXPECT_FLOAT_EQ(Step().FloatParams[TimeDepthParams::Velocity], 0.08F);
}

TEST_F(FilterWindowMigrationStepsTest, ReplaysShowTheStoredModelAndEveryRowOfTheSemblance) {
  Open(&ProcessingWindowGroupFlags::FilterGroupMigration);
  window_->StepButton("3D-Kirchh. 2D-vel.")->click();
  // This has to be a copy, because Step() returns a reference to the global current step, which
  // the next click overwrites.
  shell::ProcessingStep stored = Step();
  stored.IntParams[Kirchhoff3DParams::VelocitySource] = 3;  // "hyp.1D-model"
  // Another step is clicked in between so that the controls and the current step no longer match
  // the stored one. Only then is the stored step put back and replayed, with the sequence window
  // as sender.
  window_->StepButton("Kirchhoff migration")->click();
  Step() = stored;
  window_->StepClick(window_->StepButton("3D-Kirchh. 2D-vel."), &sequence_);
  // The count is asserted first because item 3, the last of the four velocity models, is read
  // below.
  ASSERT_EQ(window_->RadioGroup1->Count(), 4);
  EXPECT_EQ(window_->RadioGroup1->ItemIndex(), 3);
  EXPECT_EQ(window_->RadioGroup1->ItemText(3).toStdString(), "hyp.1D-model");
  EXPECT_EQ(Step().IntParams[Kirchhoff3DParams::VelocitySource], 3);

  window_->StepButton("3D-semblance")->click();
  stored = Step();
  stored.IntParams[SemblanceParams::Envelope] = 1;
  stored.IntParams[SemblanceParams::NormToOne] = 1;
  stored.FloatParams[SemblanceParams::Velocity] = 0.1F;
  stored.FloatParams[SemblanceParams::Width] = 2;
  stored.FloatParams[SemblanceParams::Frequency] = 100;
  // The row has no caption but is enabled, so its value must survive the replay; 7 differs from
  // the start value of 0 and would reveal a reset.
  stored.FloatParams[4] = 7;  // the empty fourth row
  window_->StepButton("semblance")->click();
  Step() = stored;
  window_->StepClick(window_->StepButton("3D-semblance"), &sequence_);
  for (size_t k = 1; k <= 4; ++k) EXPECT_TRUE(window_->FilterEdits[k]->isEnabled()) << k;
  EXPECT_EQ(window_->SemblanceBox1->ItemIndex(), 1);
  EXPECT_TRUE(window_->SemblanceBox2->isChecked());
  EXPECT_EQ(Step().FloatParams, stored.FloatParams);
  // The test never writes this slot itself. It is 1 because the step is the 3D variant, although
  // the plain semblance was current in between.
  EXPECT_EQ(Step().IntParams[SemblanceParams::ThreeD], 1);
}

TEST_F(FilterWindowMigrationStepsTest, PrestackOptionsFillTheirSlotsAndCurvedRaysMigrateInDepth) {
  Open(&ProcessingWindowGroupFlags::FilterGroupMigration);
  window_->StepButton("prestack migration")->click();
  // Type 1 is chosen first so that the reset to 0 by the curved rays can be seen.
  window_->PrestackMigrationType->SetItemIndex(1);
  EXPECT_EQ(Step().IntParams[3], 1);
  // Curved rays allow only type 0: the choice moves the type back, updates IntParams[3] to match
  // and disables the control. Control and slot have to change together, or the step would run with
  // a type that the window does not show.
  window_->PrestackMigrationTraveltimes->SetItemIndex(3);  // "curved ray slow"
  EXPECT_EQ(Step().IntParams[1], 3);
  EXPECT_EQ(window_->PrestackMigrationType->ItemIndex(), 0);
  EXPECT_EQ(Step().IntParams[3], 0);
  EXPECT_FALSE(window_->PrestackMigrationType->isEnabled());
  // Leaving the curved rays enables the type again but does not bring back the earlier choice of
  // 1.
  window_->PrestackMigrationTraveltimes->SetItemIndex(1);  // "2D-velocity"
  EXPECT_TRUE(window_->PrestackMigrationType->isEnabled());
  EXPECT_EQ(window_->PrestackMigrationType->ItemIndex(), 0) << "the choice stays";

  // Three check boxes share IntParams[5]. Kirchhoff and semblance ticked without smooth give 5,
  // which is 101 in binary.
  window_->PrestackMigrationKirchhoff->click();
  window_->PreStackMigrationSemblance->click();
  EXPECT_EQ(Step().IntParams[5], 5);
  // Ticking and unticking smooth must leave the other two options alone, so the slot returns to 5.
  window_->PrestackMigrationSmooth->click();
  window_->PrestackMigrationSmooth->click();
  EXPECT_EQ(Step().IntParams[5], 5);
  // The switch goes into slot 6 and the angle into slot 7. The angle of 30 set below differs from
  // the start value of 45, so the check proves that the edit wrote it.
  window_->PrestackMigrationAdaptSummationWidth->click();
  EXPECT_EQ(Step().IntParams[6], 1);
  EXPECT_TRUE(window_->PrestackMigrationAdaptMaxAngleEdit->isEnabled());
  window_->PrestackMigrationAdaptMaxAngleEdit->setValue(30);
  EXPECT_EQ(Step().IntParams[7], 30);
  window_->PrestackMigrationOffset->SetItemIndex(2);
  window_->PrestackMigrationTopography->SetItemIndex(3);
  EXPECT_EQ(Step().IntParams[4], 2);
  EXPECT_EQ(Step().IntParams[8], 3);

  // A replay sets every control back.
  const shell::ProcessingStep stored = Step();
  // Three controls are moved away from the stored state, so a replay that skipped one of them
  // would fail below. The type needs no change, as it is already 0.
  window_->PrestackMigrationKirchhoff->click();
  window_->PrestackMigrationTraveltimes->SetItemIndex(2);
  window_->PrestackMigrationAdaptSummationWidth->click();
  Step() = stored;
  window_->StepClick(window_->StepButton("prestack migration"), &sequence_);
  EXPECT_EQ(window_->PrestackMigrationTraveltimes->ItemIndex(), 1);
  EXPECT_TRUE(window_->PrestackMigrationType->isEnabled());
  EXPECT_TRUE(window_->PrestackMigrationKirchhoff->isChecked());
  EXPECT_FALSE(window_->PrestackMigrationSmooth->isChecked());
  EXPECT_TRUE(window_->PreStackMigrationSemblance->isChecked());
  EXPECT_TRUE(window_->PrestackMigrationAdaptSummationWidth->isChecked());
  EXPECT_EQ(window_->PrestackMigrationAdaptMaxAngleEdit->value(), 30);
  EXPECT_EQ(window_->PrestackMigrationTopography->ItemIndex(), 3);
  // Setting the controls during the replay can run their own handlers. Comparing the whole array
  // shows that none of them left a changed value in the step.
  EXPECT_EQ(Step().IntParams, stored.IntParams);
}

TEST_F(FilterWindowMigrationStepsTest, TheTravelTimeOfTheMigrationWidthFollowsTheAngleAndTheRows) {
  Open(&ProcessingWindowGroupFlags::FilterGroupMigration);
  shell::FileHeader.TraceIncrement = 0.05F;
  float direct = 1;
  float timeFactor = 1;
  shell::ShortString unit;
  // The velocity is typed in the current unit, and direct is the factor belonging to it. Dividing
  // 0.1 by this factor below keeps the expected times independent of the unit in use.
  plot::GetVelocityUnitAndFactors(direct, timeFactor, unit, true);
  window_->StepButton("Kirchhoff migration")->click();
  window_->KirchhoffMigrationAdaptSummationWidth->click();
  EXPECT_EQ(Step().IntParams[5], 1);
  EXPECT_TRUE(window_->KirchhoffMigrationAdaptMaxAngleEdit->isEnabled());
  Type(1, "20");
  Type(2, shell::FormatGeneral(0.1 / direct, 9).c_str());
  window_->KirchhoffMigrationAdaptMaxAngleEdit->setValue(45);
  const std::string ns = shell::FileHeader.TimeDimension.Str();
  // The width is 20 traces * 0.05 = 1 in distance, and the tangent of 45 degrees is 1, so the time
  // is 1 / 0.1 = 10. The unit text is taken from the header instead of being written into the
  // expectation.
  EXPECT_EQ(window_->KirchhoffMigrationAdaptMaxAngleTravelTime->text().toStdString(), "10" + ns);
  EXPECT_EQ(Step().IntParams[2], 45);
  // Zero is the edge case of the angle: the label must show a plain 0 with its unit.
  window_->KirchhoffMigrationAdaptMaxAngleEdit->setValue(0);
  EXPECT_EQ(window_->KirchhoffMigrationAdaptMaxAngleTravelTime->text().toStdString(), "0" + ns);
  // The angle goes back to 45 because at 0 the label gave 0, which would tell nothing about the
  // new width. With 40 traces the width is 2 and the time 2 / 0.1 = 20.
  window_->KirchhoffMigrationAdaptMaxAngleEdit->setValue(45);
  Type(1, "40");
  EXPECT_EQ(window_->KirchhoffMigrationAdaptMaxAngleTravelTime->text().toStdString(), "20" + ns)
      << "a change of the width shows the new time";
}

TEST_F(FilterWindowMigrationStepsTest, TopographyFromTheHeaderNeedsNoCoordinatesAndAFileIsAskedForAtStart) {
  Open(&ProcessingWindowGroupFlags::FilterGroupMigration);
  window_->StepButton("topography migration")->click();
  EXPECT_TRUE(window_->TopographicMigrationGroupBox2->isEnabled());
  // Slot 4 holds the source of the altitudes. With altitudes from the header the second group box
  // is disabled; going back to item 0, the file, must enable it again.
  window_->TopographicMigrationGroupBox1->SetItemIndex(2);  // "altitudes/header"
  EXPECT_EQ(Step().IntParams[4], 2);
  EXPECT_FALSE(window_->TopographicMigrationGroupBox2->isEnabled());
  window_->TopographicMigrationGroupBox1->SetItemIndex(0);  // "altitudes/file"
  EXPECT_TRUE(window_->TopographicMigrationGroupBox2->isEnabled());

  const std::string topography = PathOf("top_line2.txt");
  // The test never creates this file. What is checked is the dialog that Start opens and the name
  // it stores, not the migration itself.
  prompter_.QueueOpenFiles({topography});
  window_->StartClick();
  // Asserted because the first dialog is read by index right after. It has to be the one for the
  // topography, starting in the project folder and not in PROCDATA.
  ASSERT_FALSE(prompter_.FileDialogs().empty());
  EXPECT_EQ(prompter_.FileDialogs()[0].filter, "3D-topography(top*.*)|top*.*");
  EXPECT_EQ(prompter_.FileDialogs()[0].folder, shell::Globals.ProjectDir);
  EXPECT_EQ(TopographyFileName, topography);
  // The empty answer is a cancelled dialog. The second Start must ask again even though a name is
  // already known, and must not clear that name.
  prompter_.QueueOpenFiles({});
  window_->StartClick();
  EXPECT_EQ(TopographyFileName, topography) << "a cancelled choice keeps the previous name";
  // Both queued answers, the cancelled one included, have been taken, which shows that each Start
  // asked for the file.
  EXPECT_TRUE(prompter_.AllAnswersUsed());
}

}  // namespace
}  // namespace processing
