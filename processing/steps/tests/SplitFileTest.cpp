// "split file": the parts cut at the split points, their names in PROCDATA, their headers by data
// type and history, and the refusals of the base name and of the split table.
#include "processing/steps/SplitFile.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/tests/StepTestFixture.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProcessingHistory.h"

namespace processing::steptest {
namespace {

using P = SplitFileParams;

// A part read back: its input trace numbers and header.
struct Part {
  // Taken from the first sample, where Profile stores the trace number, so it shows which input
  // traces arrived and in what order.
  std::vector<int32_t> traces;
  shell::FileHeaderGlobals header;
};

class SplitFileTest : public StepTest {
 protected:
  // 400 traces (trace increment 0.5 from 10), data type `dataType`, LineIncrement 2.
  std::string Profile(int32_t dataType, int32_t traces = 400) {
    // The header is global and carries over from one case to the next. An old flow left in it
    // would be counted as additional steps of the new profile.
    shell::ClearProcessingFlow(shell::FileHeader.ProcessingHistory);
    shell::FileHeader.DataType = dataType;
    shell::FileHeader.LineIncrement = 2;
    shell::FileHeader.YStart = shell::FileHeader.YEnd = 4;
    return WriteProfile("LINE1.DAT", {traces, 2, 3, 0.5F, 1.0F, 10.0},
                        [](int32_t t, shell::TTraceRecord& header, shell::SampleArray& trace) {
                          header.TraceNumber = t;
                          // Integer division gives 100 traces one shot: traces 1 to 100 have ShotX
                          // 1000, and trace 101 begins 1001.
                          header.ShotX = 1000 + (t - 1) / 100;
                          header.ShotY = 2000 + (t - 1) / 100;
                          // Runs from 44 to 50 and is not smallest at the first trace: trace 1 has
                          // 49, trace 6 has 44. A test can thus tell the minimum from the first
                          // value.
                          header.RecX = 50 - t % 7;
                          header.RecY = 3000 + t;
                          trace[1] = static_cast<float>(t);
                        });
  }
  // Splits `input` at `points` with the fixed ends `ends`, the base name answered `name`.
  void Split(const std::string& input, std::vector<int32_t> points, float ends, const std::string& name = "PART") {
    Prepare(input, "split file");
    // The points go into the table from entry 1 in the order given, without sorting.
    for (size_t i = 0; i < points.size(); ++i) EditEntry(static_cast<int32_t>(i) + 1, points[i], 0);
    Step().FloatParams[P::FixedEnds] = ends;
    // The answer has to be queued before Run, during which the step asks for the name.
    prompter_.QueueText(name);
    const RunResult result = Run();
    EXPECT_TRUE(result.handled);
  }
  // The parts named `name` + 0001, 0002, ... in PROCDATA.
  std::vector<Part> Parts(const std::string& name = "PART") {
    std::vector<Part> parts;
    for (int k = 1;; ++k) {
      // Pads the number to four digits for up to 99 parts. The search ends at the first missing
      // number, so a part beyond a gap would not be found.
      const std::string data = PathOf("PROCDATA/" + name + std::string(k < 10 ? "000" : "00") + std::to_string(k) + ".00t");
      if (!platform::FileExists(data)) break;
      // ReadOutput works on the file named in the globals, so they are pointed at one part after
      // the other. A caller that needs the name left by the step must save it before calling
      // Parts.
      shell::Globals.OutputFileName = data;
      shell::FileHeader.OutputHeaderFileName = shell::HeaderFileNameFor(data);
      Part part;
      for (const OutputTrace& trace : ReadOutput()) part.traces.push_back(static_cast<int32_t>(trace.samples.at(0)));
      // Copied because reading the next part reuses the same global header.
      part.header = shell::FileHeader;
      parts.push_back(part);
    }
    return parts;
  }
  static std::pair<int32_t, int32_t> Range(const Part& part) {
    // A part without traces gives 0 and 0, which can't be mistaken for a real range because traces
    // count from 1.
    return {part.traces.empty() ? 0 : part.traces.front(), part.traces.empty() ? 0 : part.traces.back()};
  }
};

TEST_F(SplitFileTest, TheMarkersCutTheFileIntoNumberedParts) {
  struct Case {
    float ends;
    std::vector<std::pair<int32_t, int32_t>> ranges;
  };
  // Points 100 and 250 begin a new part, so the part before ends at 99 or 249. Ends of 3 also keep
  // the pieces before the first and after the last point, 0 keeps neither, 2 only the leading and
  // 1 only the trailing piece.
  const Case cases[] = {
      {3, {{1, 99}, {100, 249}, {250, 400}}},
      {0, {{100, 249}}},
      {2, {{1, 99}, {100, 249}}},
      {1, {{100, 249}, {250, 400}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ends);
    // The first case writes three parts and the next only one; Parts would count the leftovers.
    for (const std::string& file : platform::FindEntries(PathOf("PROCDATA"), "*.*")) platform::DeleteFile(PathOf("PROCDATA/" + file));
    const std::string input = Profile(0);
    // The points are given in descending order while the expected ranges ascend, so the step has
    // to order them itself.
    Split(input, {250, 100}, c.ends);
    EXPECT_FALSE(platform::CancelProcessing) << prompter_.LastMessageText();
    // Saved here because Parts overwrites the name.
    const std::string last = shell::Globals.OutputFileName;
    const std::vector<Part> parts = Parts();
    ASSERT_EQ(parts.size(), c.ranges.size());
    for (size_t k = 0; k < parts.size(); ++k) {
      EXPECT_EQ(Range(parts[k]), c.ranges[k]);
      EXPECT_EQ(parts[k].header.NumberOfTraces, static_cast<int32_t>(parts[k].traces.size()));
      // Trace t lies at 10 + (t - 1) * 0.5, so the part from 100 to 249 runs from 59.5 to 134.
      EXPECT_DOUBLE_EQ(parts[k].header.ProfileStart, 10 + (c.ranges[k].first - 1) * 0.5);
      EXPECT_DOUBLE_EQ(parts[k].header.ProfileEnd, 10 + (c.ranges[k].second - 1) * 0.5);
      EXPECT_EQ(shell::CountProcessingFlowSteps(parts[k].header.ProcessingHistory), 1) << "the input's and this step";
      EXPECT_EQ(parts[k].header.ProcessingHistory[1].StepName, "split file");
    }
    EXPECT_EQ(last, PathOf("PROCDATA/PART000" + std::to_string(parts.size()) + ".00t")) << "the last part written";
  }
  EXPECT_EQ(prompter_.TextPrompts().back(), "enter the filename for the file splitting");
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
}

// One split point is refused; a cancelled or empty name cancels the step. Nothing is written.
TEST_F(SplitFileTest, OneSplitPointIsRefusedAndACancelledOrEmptyNameCancels) {
  const std::string input = Profile(0);
  // The refusal shows a message but is not a Cancel, so the flag stays false even though nothing
  // is written.
  Split(input, {100}, 0);
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"less than 2 split points - the file has not been splitted"});
  EXPECT_FALSE(platform::CancelProcessing);
  // The first value is an answer without characters, the second a prompt closed without an answer.
  // Both must end the step the same way.
  for (const std::optional<std::string>& name : {std::optional<std::string>(""), std::optional<std::string>()}) {
    prompter_.Clear();
    // The flag is global and still set after the first of the two runs; without the reset the
    // second would pass on the old value.
    platform::CancelProcessing = false;
    Prepare(input, "split file");
    EditEntry(1, 100, 0);
    EditEntry(2, 200, 0);
    prompter_.QueueText(name);
    const RunResult result = Run();
    EXPECT_TRUE(platform::CancelProcessing);
    EXPECT_FALSE(result.failed);
    EXPECT_TRUE(prompter_.Messages().empty());
  }
  EXPECT_TRUE(platform::FindEntries(PathOf("PROCDATA"), "*.*").empty());
}

TEST_F(SplitFileTest, ALongNameIsCutTo72Characters) {
  // Eight characters too many. The step shortens the name and goes on, and the part number follows
  // the 72 characters that are left.
  const std::string name(80, 'N');
  Split(Profile(0), {100, 200}, 0, name);
  const std::string cut(72, 'N');
  EXPECT_EQ(prompter_.LastMessageText(), "entered filename too long - filename has been shortened to " + cut);
  ASSERT_EQ(Parts(cut).size(), 1U);
  EXPECT_EQ(Range(Parts(cut)[0]), (std::pair<int32_t, int32_t>{100, 199}));
}

TEST_F(SplitFileTest, ANameWithAFolderOrTooManySplitPointsIsRefused) {
  const std::string input = Profile(0);
  // Both kinds of slash are refused, and so is ".." without one.
  for (const std::string name : {"../PART", "sub/PART", "sub\\PART", ".."}) {
    SCOPED_TRACE(name);
    prompter_.Clear();
    Split(input, {100, 200}, 0, name);
    EXPECT_EQ(prompter_.LastMessageText(),
              "the filename for the file splitting must not contain a folder - please enter a name only");
  }
  std::vector<int32_t> points;
  // Runs through traces 1 to 400 eighty times. The 32000 points alone are not more than the limit
  // named in the message; ends of 1 also ask for the piece after the last point, and the run must
  // be refused.
  for (int32_t i = 1; i <= 32000; ++i) points.push_back(i % 400 + 1);
  Split(input, points, 1);
  EXPECT_EQ(prompter_.LastMessageText(), "more than 32000 split points - the file has not been splitted");
  EXPECT_TRUE(platform::FindEntries(PathOf("PROCDATA"), "*.*").empty());
  // This is where "../PART" would have led.
  EXPECT_FALSE(platform::FileExists(PathOf("PART0001.00t"))) << "nothing beside PROCDATA";
}

TEST_F(SplitFileTest, ThreeDConstOffsetPartsBecomeLinesOfTheirOwn) {
  const std::string input = Profile(3);
  Split(input, {1, 101, 201, 400}, 0);
  const std::vector<Part> parts = Parts();
  ASSERT_EQ(parts.size(), 3U);
  for (size_t k = 0; k < parts.size(); ++k) {
    const shell::FileHeaderGlobals& h = parts[k].header;
    EXPECT_EQ(h.DataType, 0);
    EXPECT_DOUBLE_EQ(h.XStart, 10) << "every line starts at the start";
    // A part of 100 traces ends at 10 + 99 * 0.5 = 59.5, whatever its place in the input.
    EXPECT_DOUBLE_EQ(h.XEnd, 10 + (parts[k].traces.size() - 1) * 0.5);
    // The lines step by the LineIncrement of 2 from the input's 4, so the three parts lie at 4, 6
    // and 8.
    EXPECT_DOUBLE_EQ(h.YStart, 4 + 2.0 * static_cast<double>(k));
    EXPECT_DOUBLE_EQ(h.YEnd, h.YStart);
  }
}

TEST_F(SplitFileTest, SeveralShotsPartsBecomeSingleShotsWithTheirReceiverSpread) {
  const std::string input = Profile(2);
  // The points coincide with the shot changes at traces 101 and 201, so a part holds the traces of
  // a single shot.
  Split(input, {1, 101, 201}, 0);
  const std::vector<Part> parts = Parts();
  ASSERT_EQ(parts.size(), 2U);
  for (size_t k = 0; k < parts.size(); ++k) {
    const shell::FileHeaderGlobals& h = parts[k].header;
    EXPECT_EQ(h.DataType, 1);
    EXPECT_DOUBLE_EQ(h.XStart, 44) << "50 - 6, the smallest receiver x";
    EXPECT_DOUBLE_EQ(h.YStart, 3001 + 100.0 * static_cast<double>(k)) << "the receiver y of the first trace";
    // ZStart and ZEnd take the shot's x and y, the same values that ShotPosition and ShotOffset
    // hold: 1000 and 2000 for the first part, 1001 and 2001 for the second.
    EXPECT_DOUBLE_EQ(h.ZStart, 1000 + static_cast<double>(k));
    EXPECT_DOUBLE_EQ(h.ZEnd, 2000 + static_cast<double>(k));
    EXPECT_FLOAT_EQ(h.ShotPosition, 1000 + static_cast<float>(k));
    EXPECT_FLOAT_EQ(h.ShotOffset, 2000 + static_cast<float>(k));
  }
}

TEST_F(SplitFileTest, ACancelLeavesNothingOfThePartBeingWritten) {
  const std::string input = Profile(0);
  // Position 150 falls inside the second part, traces 100 to 199, when the first part is already
  // complete.
  progress_.CancelAtPosition(150);
  Split(input, {1, 100, 200, 400}, 0);
  EXPECT_TRUE(platform::CancelProcessing);
  const std::vector<Part> parts = Parts();
  // Parts would also list a partly written second file, so a single entry shows that it was
  // removed.
  ASSERT_EQ(parts.size(), 1U) << "the part finished before stays";
  EXPECT_EQ(Range(parts[0]), (std::pair<int32_t, int32_t>{1, 99}));
}

}  // namespace
}  // namespace processing::steptest
