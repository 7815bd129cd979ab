// The trace-processing window's panel per mode and checked step: which boxes show, which edits
// the f-k input enables, and what the panel writes back.
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <functional>

#include "platform/qt/RadioGroup.h"
#include "platform/testing/WindowFit.h"
#include "processing/control/StepParameters.h"
#include "processing/tests/TraceWindowFixture.h"

namespace processing {
namespace {

using testsupport::TraceWindowTest;
using W = TTraceInterpolationProcessing;
using Control = std::function<QWidget*(const W&)>;

// The lambda reads the member when it is called, not when the table is built. The declared return
// type turns the different widget pointer types into one QWidget*, so all of them fit into a
// Control.
#define CONTROL(name) [](const W& w) -> QWidget* { return w.name; }

// One row of the table test. The loop uses the fields in a fixed order: flag and step set up the
// window, before adjusts it, the panel is laid out, then shown, hidden and more are checked. A
// null before or more is skipped.
struct PanelCase {
  const char* title;
  bool ProcessingWindowGroupFlags::*flag;  // none: no mode
  const char* step;                        // checked step, "" for none
  std::function<void(W&)> before;          // option state set before the panel is laid out
  std::vector<Control> shown;
  std::vector<Control> hidden;
  std::function<void(const W&)> more;
};

class TraceProcessingStepPanelTest : public TraceWindowTest {};

// All cases run on the same window_, so widget state set by one case is still there in the next. A
// case that depends on an option must set it in its before function.
TEST_F(TraceProcessingStepPanelTest, EachModeAndStepShowsItsBoxes) {
  using F = ProcessingWindowGroupFlags;
  // Used by the "no mode" case, where none of these boxes may show.
  const std::vector<Control> optionBoxes = {
      CONTROL(CorrectMaxPhaseGroupBox), CONTROL(AGCGainGroupBox),      CONTROL(FKFilterBox1),
      CONTROL(FKSpectrumGroupBox1),     CONTROL(RadioGroup1),          CONTROL(Correct3DFileGroupBox),
      CONTROL(NormalizeProfilesGroupBox), CONTROL(MarkerInterpolPanel), CONTROL(MutingGroupBox),
      CONTROL(DistanceRangeGroupBox)};
  const PanelCase cases[] = {
      {"no mode", nullptr, "", nullptr, {CONTROL(ControlPanel), CONTROL(EditTraceGroupBox)}, optionBoxes, nullptr},
      {"fk filter, phase 1", &F::TraceGroupFK, "fk filter", nullptr,
       {CONTROL(FKFilterBox1), CONTROL(GroupBox1), CONTROL(FKFilterSettings)},
       {CONTROL(ControlPanel), CONTROL(EditTraceGroupBox), CONTROL(FKSpectrumGroupBox1), CONTROL(ReadMarker)},
       nullptr},
      {"fk filter, phase 2", &F::TraceGroupFK, "fk filter",
       [](W& w) { w.SetPolygonPhase2(w.StepButton("fk filter"), true); },
       {CONTROL(FKSpectrumGroupBox1), CONTROL(GroupBox1), CONTROL(ControlPanel)},
       {CONTROL(FKFilterBox1), CONTROL(FKFilterSettings), CONTROL(ReadMarker)}, nullptr},
      {"phase 2 with a single velocity", &F::TraceGroupFK, "2D-Walsh filter",
       [](W& w) {
         w.SetPolygonPhase2(w.StepButton("2D-Walsh filter"), true);
         // The choice is made before the layout, so the enabled state checked below is the one
         // that holds after ShowStepPanel.
         w.FKSpectrumInput->SetItemIndex(FkFilterParams::SingleVelocity);
       },
       {CONTROL(FKSpectrumGroupBox1)}, {},
       [](const W& w) {
         // With a single velocity, parameters 1 to 3 take no input while 4 still does. FilterEdits
         // is addressed by parameter number, starting at 1.
         for (size_t i = 1; i <= 3; ++i) EXPECT_FALSE(w.FilterEdits[i]->isEnabled()) << i;
         EXPECT_TRUE(w.FilterEdits[4]->isEnabled());
       }},
      {"another step drops the highlight", &F::TraceGroupFK, "fk spectrum",
       [](W& w) {
         // Marks the whole set of polygon filters although the checked step is "fk spectrum", so
         // the layout has to clear the mark on buttons other than the checked one.
         for (QRadioButton* b : w.PolygonFilters) w.SetPolygonPhase2(b, true);
       },
       {CONTROL(ControlPanel)}, {CONTROL(FKFilterBox1), CONTROL(EditTraceGroupBox)},
       [](const W& w) {
         // A dynamic property that is not set reads as an invalid QVariant, whose toBool() is
         // false, so a removed mark passes just like one set to false.
         for (QRadioButton* b : w.PolygonFilters) EXPECT_FALSE(b->property("polygonPhase2").toBool());
       }},
      {"correct 3Dtopography from the trace coordinates", &F::TraceGroupStatic, "correct 3Dtopography",
       [](W& w) { w.RadioGroup3->SetItemIndex(1); },
       {CONTROL(RadioGroup1), CONTROL(RadioGroup3), CONTROL(RadioGroup4), CONTROL(Correct3DFileGroupBox),
        CONTROL(GroupBox1)},
       {CONTROL(RemoveSetPanel), CONTROL(ActualizeProfile), CONTROL(ReadMarker)},
       [](const W& w) {
         // Index 1 of RadioGroup3 switches both buttons off; the next case selects index 0 and
         // finds loading enabled again.
         EXPECT_FALSE(w.LoadEditValues->isEnabled());
         EXPECT_FALSE(w.SaveEditValues->isEnabled());
       }},
      {"correct 3Dtopography from an ASCII file", &F::TraceGroupStatic, "correct 3Dtopography",
       [](W& w) { w.RadioGroup3->SetItemIndex(0); }, {CONTROL(Correct3DFileGroupBox)}, {},
       [](const W& w) { EXPECT_TRUE(w.LoadEditValues->isEnabled()); }},
      {"normalize 3D-file", &F::TraceGroupGain, "normalize 3D-file",
       [](W& w) { w.NormalizeProfilesAllTraces->setChecked(false); },
       {CONTROL(NormalizeProfilesGroupBox), CONTROL(TraceGroupBox)},
       {CONTROL(NormalizeStartTrace), CONTROL(DistanceRangeGroupBox), CONTROL(EditTraceGroupBox)},
       [](const W& w) {
         // The before function unchecked this box, so a checked box here shows that the layout
         // sets it for this step.
         EXPECT_TRUE(w.NormalizeProfilesAllTraces->isChecked());
         EXPECT_EQ(shell::StepGlobals.CurrentStep.IntParams[2], 0);
       }},
      {"normalize profiles", &F::TraceGroupGain, "normalize profiles",
       [](W& w) { w.NormalizeProfilesAllTraces->setChecked(false); },
       {CONTROL(NormalizeStartTrace), CONTROL(NormalizeProfilesAllTraces)}, {},
       [](const W& w) {
         // Starts from the same unchecked box as the case above, but this step offers the start
         // trace, and integer parameter 2 ends as 1 instead of 0.
         EXPECT_TRUE(w.NormalizeStartTrace->isEnabled());
         EXPECT_EQ(shell::StepGlobals.CurrentStep.IntParams[2], 1);
       }},
      {"markerinterpol", &F::TraceGroupInterpolation, "markerinterpol", nullptr,
       {CONTROL(MarkerInterpolPanel), CONTROL(ReadMarker), CONTROL(SkipTracesPanel), CONTROL(EditTraceGroupBox)},
       {CONTROL(TraceGroupBox), CONTROL(SecondLineGroupBox)}, nullptr},
      {"merge files", &F::TraceGroupEdit, "merge files", nullptr,
       {CONTROL(SecondLineGroupBox), CONTROL(MergeProfileGroupBox)},
       {CONTROL(EditTraceGroupBox), CONTROL(EditTracesButtonBox), CONTROL(GroupBox1)}, nullptr},
      {"manual gain (y)", &F::TraceGroupGain, "manual gain (y)", nullptr, {CONTROL(EditTraceGroupBox)},
       {CONTROL(TraceGroupBox), CONTROL(GroupBox1), CONTROL(ActualizeProfile)},
       [](const W& w) { EXPECT_TRUE(w.ChangeMarker->isEnabled()); }},
  };
  for (const PanelCase& c : cases) {
    SCOPED_TRACE(c.title);
    // Clears the flag of the previous case. The first flag set wins, so a leftover one could
    // select the wrong group.
    ProcessingWindowGroups = {};
    if (c.flag != nullptr) ProcessingWindowGroups.*c.flag = true;
    // The step groups keep what they show when no mode is set: here the gain group alone, as
    // the window shows one group at a time.
    for (size_t g = 1; g <= 5; ++g) window_.StepGroups[g]->setVisible(g == 3);
    shell::StepGlobals.CurrentStep.StepName = c.step;
    // Has to follow the flags, because the window takes its mode from them here.
    window_.FormActivate(nullptr);
    // setChecked() does not emit clicked(), so no click handler runs; this is why ShowStepPanel is
    // called explicitly below.
    if (*c.step != '\0') window_.StepButton(c.step)->setChecked(true);
    // Runs after the button is checked and before the layout, so the layout sees the option state
    // the case asks for.
    if (c.before) c.before(window_);
    window_.ShowStepPanel(nullptr);
    // isHidden() looks at the widget's own state. isVisible() would also need every parent to be
    // on screen.
    for (const Control& shown : c.shown) EXPECT_FALSE(shown(window_)->isHidden()) << shown(window_)->objectName().toStdString();
    for (const Control& hidden : c.hidden) EXPECT_TRUE(hidden(window_)->isHidden());
    if (c.more) c.more(window_);
    if (c.flag == nullptr) {
      // Without a mode the groups stay as set above: group 3 was shown and group 4 hidden.
      EXPECT_FALSE(window_.StepGroups[3]->isHidden());
      EXPECT_TRUE(window_.StepGroups[4]->isHidden());
    }
    // Sizes the window to the panel of this case first, so that the caption check measures this
    // layout and not the previous one.
    window_.adjustSize();
    platform::testsupport::ExpectFitsWithWholeCaptions(window_);
  }
}

}  // namespace
}  // namespace processing
