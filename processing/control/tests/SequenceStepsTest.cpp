#include "processing/control/SequenceSteps.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/testing/SharedStateTest.h"
#include "processing/control/ProcessingControlState.h"

namespace processing {
namespace {

using SequenceStepsTest = platform::testsupport::SharedStateTest;

TEST_F(SequenceStepsTest, ExcludedStepsFollowTheTableStrictAndNot) {
  struct Case {
    std::string name;
    bool strict;
    bool lenient;
  };
  const Case cases[] = {
      {"combine files f.CMP", true, true}, {"merge files", true, true},     {"attach 3D-files", true, true},
      {"Yo-Yo section", true, true},       {"split file", true, true},      {"replace", true, false},
      {"duplicate", true, false},          {"insert profile", true, false}, {"mix profile", true, false},
      {"suppress multiples", true, false}, {"Mix profile", false, false},   {"Split file", false, false},
      {"split file ", false, false},       {"AGC-Gain", false, false},      {"", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CheckStepExcludedFromSequence(c.name, true), c.strict) << '"' << c.name << '"';
    EXPECT_EQ(CheckStepExcludedFromSequence(c.name, false), c.lenient) << '"' << c.name << '"';
  }
}

TEST_F(SequenceStepsTest, ClearingTheEditCurveFilesEmptiesEveryEntry) {
  Sequence.SequenceEditCurveFiles[1] = "a.txt";
  Sequence.SequenceEditCurveFiles[40] = "b.txt";
  ClearSequenceEditCurveFiles();
  for (const std::string& name : Sequence.SequenceEditCurveFiles) EXPECT_TRUE(name.empty());
}

}  // namespace
}  // namespace processing
