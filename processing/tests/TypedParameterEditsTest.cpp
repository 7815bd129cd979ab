// The parameter edits of the filter and trace-processing windows as a user types into them key
// by key: nothing is said while a number is being typed, a text is taken when its edit is left
// or Start is pressed, and Start refuses a text that is no number and writes nothing.
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/testing/EditTyping.h"
#include "processing/tests/FilterWindowFixture.h"
#include "processing/tests/TraceWindowFixture.h"
#include "signal/ProcessingState.h"

namespace processing {
namespace {

using platform::testsupport::LeaveEdit;
using platform::testsupport::TypeKeyByKey;

const std::vector<std::string> kNotANumber{"'abc' is not a valid floating point value"};

class FilterWindowTypedParameterTest : public testsupport::FilterWindowLine2Test {};

TEST_F(FilterWindowTypedParameterTest, ATextIsTakenWhenItsEditIsLeftOrStartIsPressedAndNoNumberRunsNothing) {
  Open(&ProcessingWindowGroupFlags::FilterGroup1D);
  window_->meanfilter->click();
  window_->ProcessingLabelSpinEdit->setText(QStringLiteral("1"));
  QLineEdit* edit = window_->FilterEdits[1];
  const float held = Step().FloatParams[1];

  TypeKeyByKey(*edit, "abc");
  EXPECT_TRUE(prompter_.Messages().empty()) << "no message while typing";
  LeaveEdit(*edit);
  EXPECT_EQ(prompter_.MessageTexts(), kNotANumber);
  EXPECT_EQ(Step().FloatParams[1], held);
  prompter_.Clear();
  window_->StartClick();
  EXPECT_EQ(prompter_.MessageTexts(), kNotANumber) << "Start refuses the text shown";
  EXPECT_TRUE(platform::FindEntries(PathOf("PROCDATA"), "*").empty());
  EXPECT_EQ(edit->text(), QStringLiteral("abc"));

  // A number typed key by key passes through texts that are none ("2.5e"); Start takes it.
  prompter_.Clear();
  TypeKeyByKey(*edit, "2.5e1");
  window_->StartClick();
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  EXPECT_EQ(Step().FloatParams[1], 25);
  EXPECT_TRUE(platform::FileExists(shell::Globals.OutputFileName)) << shell::Globals.OutputFileName;
}

class TraceWindowTypedParameterTest : public testsupport::TraceWindowTest {};

TEST_F(TraceWindowTypedParameterTest, ATextIsTakenWhenItsEditIsLeftOrStartIsPressedAndNoNumberRunsNothing) {
  OpenInMode(&ProcessingWindowGroupFlags::TraceGroupGain);
  window_.AGCGain->click();
  window_.ProcessingLabelSpinEdit->setValue(1);
  QLineEdit* edit = window_.FilterEdits[1];
  const float held = Step().FloatParams[1];

  TypeKeyByKey(*edit, "abc");
  EXPECT_TRUE(prompter_.Messages().empty()) << "no message while typing";
  LeaveEdit(*edit);
  EXPECT_EQ(prompter_.MessageTexts(), kNotANumber);
  EXPECT_EQ(Step().FloatParams[1], held);
  prompter_.Clear();
  window_.StartClick();
  EXPECT_EQ(prompter_.MessageTexts(), kNotANumber) << "Start refuses the text shown";
  EXPECT_TRUE(platform::FindEntries(PathOf("PROCDATA"), "*").empty());
  EXPECT_EQ(edit->text(), QStringLiteral("abc"));

  prompter_.Clear();
  TypeKeyByKey(*edit, "2.5e1");
  EXPECT_TRUE(prompter_.Messages().empty());
  LeaveEdit(*edit);
  EXPECT_EQ(Step().FloatParams[1], 25) << "taken when the edit is left";
  window_.StartClick();
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  EXPECT_EQ(Step().FloatParams[1], 25);
  EXPECT_TRUE(platform::FileExists(shell::Globals.OutputFileName)) << shell::Globals.OutputFileName;
}

}  // namespace
}  // namespace processing
