// The ensemble files of the velocity analysis: names and listing, the sorted traces without
// repeated pairs, zero traces filled into the gaps of the offset axis, the increment question
// and the headers of CMP, shot and receiver ensembles.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/ScriptedPrompter.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "velocity/CmpSortingNumbers.h"
#include "velocity/EnsembleFiles.h"
#include "velocity/tests/CmpLineFixture.h"

namespace velocity::ensemblefilestest {
namespace {

// The scripted prompter that also keeps the captions and offered values of its text questions.
class CaptionPrompter : public platform::ScriptedPrompter {
 public:
  // The question is recorded before it is passed on, so the answers still come from the queue of
  // the scripted prompter.
  std::optional<std::string> AskText(const std::string& caption, const std::string& prompt,
                                     const std::string& value) override {
    captions.push_back(caption);
    offered.push_back(value);
    return ScriptedPrompter::AskText(caption, prompt, value);
  }
  std::vector<std::string> captions, offered;
};

struct Placed {
  double shotX, receiverX;
};

// Builds a small line with known shot and receiver positions, has its ensembles written to ROHDATA
// with a queued answer to the increment question, and reads the resulting files back trace by
// trace.
class EnsembleFilesTest : public testsupport::CmpLineTest {
 protected:
  void SetUp() override {
    CmpLineTest::SetUp();
    // The ensemble files go into this folder. It starts empty, which the test of the cancelled
    // runs relies on.
    std::filesystem::create_directory(folder_ / "ROHDATA");
  }
  // A line of one trace per entry of `traces` (sample i of trace t = 100 t + i) with the trace
  // increment `increment`, numbered with bins of 0.25 m.
  void WriteNumberedLine(const std::vector<Placed>& traces, float increment = 1) {
    shell::FileHeader.DistanceDimension = "METER";
    // The bin sizes have to be set before the sorting numbers are created below, since these
    // depend on them.
    shell::FileHeader.CMPBinSize = 0.25F;
    shell::FileHeader.OffsetBinSize = 0.25F;
    WriteLine(static_cast<int32_t>(traces.size()), [&](int32_t t, shell::TTraceRecord& h) {
      const Placed& p = traces[static_cast<size_t>(t - 1)];
      h.ShotX = p.shotX;
      h.RecX = p.receiverX;
      h.CMPX = (h.ShotX + h.RecX) / 2;
    }, 3, 4, [](int32_t t, int32_t i) { return static_cast<float>(100 * t + i); });
    // The order matters: the arrays are allocated, then filled with the positions from the trace
    // headers, and only then can the numbers be worked out from those positions.
    Allocated();
    // Starts as true so that a reader that never sets the flag makes the next check fail.
    bool error = true;
    ReadGeometryFromTraceHeaders(line_, error);
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_FALSE(error);
    CreateCMPSortingNumbers(error, false);
    ASSERT_FALSE(error);
    CMPGeometryArrays.CMPIndexTraceCount = static_cast<int32_t>(traces.size());
    shell::FileHeader.TraceIncrement = increment;
  }
  // Writes the files of ensembles first..last of `kind` with the increment answer `typed`;
  // the cancel flag.
  bool Write(EnsembleKind kind, int32_t first, int32_t last, const std::optional<std::string>& typed) {
    // Writing or reading an ensemble file leaves the header globals describing that file, so they
    // are loaded from the line again before each run.
    shell::ReadDataFileHeader(line_);
    shell::FileHeader.TraceIncrement = increment_;
    // The answer must be queued first because the question is asked inside the call. An empty
    // optional stands for cancel.
    prompter_.QueueText(typed);
    bool cancelled = false;
    WriteEnsembleFilesForVelocityAnalysis({.Kind = kind, .First = first, .Last = last, .Increment = 1}, cancelled);
    return cancelled;
  }
  std::string FileOf(const std::string& name) const { return folder_ / ("ROHDATA/" + name + ".DAT"); }
  struct Trace {
    double receiverX;
    std::vector<float> samples;
  };
  // Reading a file also loads its header into shell::FileHeader. The tests count on this: header
  // checks that follow a call look at the file just read.
  static std::vector<Trace> TracesOf(const std::string& dataFile) {
    std::vector<Trace> traces;
    // EXPECT and not ASSERT, since ASSERT can only be used in functions that return nothing.
    EXPECT_TRUE(shell::ReadDataFileHeader(dataFile));
    shell::ForEachTrace(dataFile, shell::FileHeader.NumberOfTraces, [&](int32_t) {
      const shell::TraceGlobals& t = shell::Traces;
      // The samples start at index 1 of the buffer, so +1 to +5 takes the four samples. They are
      // copied because the globals hold one trace at a time.
      traces.push_back({t.TraceHeader.RecX, std::vector<float>(t.TraceBuffer.begin() + 1, t.TraceBuffer.begin() + 5)});
    });
    return traces;
  }
  static std::vector<double> ReceiversOf(const std::string& dataFile) {
    std::vector<double> x;
    for (const Trace& t : TracesOf(dataFile)) x.push_back(t.receiverX);
    return x;
  }

  float increment_ = 1;
};

TEST_F(EnsembleFilesTest, GapsOfTheOffsetAxisGetZeroTracesAndRepeatedPairsAreLeftOut) {
  struct Case {
    std::vector<double> receivers;  // of the one shot at 0
    std::vector<double> written;
  };
  // All cases run with increment 1. The jump from 2 to 5 spans three increments and so needs two
  // traces in between.
  const Case cases[] = {
      {{0, 1, 2, 5}, {0, 1, 2, 3, 4, 5}},  // two zero traces at 3 and 4
      {{0, 1, 2.2}, {0, 1, 2.2}},          // a jump of 1.2 increments is none
      {{0, 1, 1, 2}, {0, 1, 2}},           // the repeated shot-receiver pair once
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written.size());
    std::vector<Placed> line;
    for (const double r : c.receivers) line.push_back({0, r});
    WriteNumberedLine(line);
    ASSERT_FALSE(Write(EnsembleKind::Shot, 1, 1, "1")) << prompter_.LastMessageText();
    const std::vector<Trace> traces = TracesOf(FileOf("SHOT0001"));
    std::vector<double> receivers;
    for (const Trace& t : traces) receivers.push_back(t.receiverX);
    EXPECT_EQ(receivers, c.written);
    for (const Trace& t : traces) {
      // A trace whose receiver position was not in the line can only be one that was filled in.
      const bool filled = std::find(c.receivers.begin(), c.receivers.end(), t.receiverX) == c.receivers.end();
      // Samples of real traces are 100 or more, so four zeros identify a filled trace. The
      // comparison checks both directions: filled traces are zero and real ones keep their data.
      EXPECT_EQ(t.samples == std::vector<float>(4, 0.0F), filled) << t.receiverX;
    }
    EXPECT_EQ(shell::FileHeader.NumberOfTraces, static_cast<int32_t>(c.written.size()));
  }
}

TEST_F(EnsembleFilesTest, EveryKindGetsItsNameSortingTypeAndOffsetStart) {
  // Shots at 10 and 12, each with receivers at 10..14.
  std::vector<Placed> line;
  // Traces 1 to 5 belong to the shot at 10 and traces 6 to 10 to the shot at 12.
  for (const double shot : {10.0, 12.0}) {
    for (int32_t r = 10; r <= 14; ++r) line.push_back({shot, static_cast<double>(r)});
  }
  WriteNumberedLine(line);
  const CMPGeometryArrayState& g = CMPGeometryArrays;
  struct Case {
    EnsembleKind kind;
    // Taken from the arrays instead of written as a constant, because the numbering follows from
    // the bins.
    int32_t number;  // the ensemble of trace 3 (shot 10, receiver 12) or of trace 8 (shot 12, receiver 12)
    std::string name, sortingType;
    // The smallest offset plus the position the ensemble is gathered around: -2 + 11 = 9 for the
    // midpoint, -2 + 12 = 10 for the shot and the receiver.
    double xStart;
    std::vector<double> receivers;
  };
  const Case cases[] = {
      // Midpoint 11: offsets -2 (receiver 10), a zero trace at 0 (receiver 11), +2 (receiver 12).
      {EnsembleKind::Cmp, g.CmpNumbers[3], "CMP_", "CMP", -2 + 11.0, {10, 11, 12}},
      // Shot 12: offsets -2..2.
      {EnsembleKind::Shot, g.ShotNumbers[8], "SHOT", "COMMON-SHOT", -2 + 12.0, {10, 11, 12, 13, 14}},
      // Receiver 12: offsets shot - receiver -2 (shot 10) and 0, a zero trace at -1 between them.
      {EnsembleKind::Receiver, g.ReceiverNumbers[3], "REC_", "COMMON-RECEIVER", -2 + 12.0, {12, 12, 12}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sortingType);
    // Around one midpoint, moving the receiver by 1 m moves the shot by 1 m the other way, so
    // offsets step by 2. With the answer 2, one zero trace fits between -2 and +2.
    ASSERT_FALSE(Write(c.kind, c.number, c.number, c.kind == EnsembleKind::Cmp ? "2" : "1"))
        << prompter_.LastMessageText();
    const std::string name = EnsembleFileName(c.kind, c.number);
    // The number is padded to four digits; this form of the expected name holds for ensemble
    // numbers of one digit.
    EXPECT_EQ(name, c.name + "000" + std::to_string(c.number));
    // This call also loads the file's header, so it has to come before the header checks below.
    EXPECT_EQ(ReceiversOf(FileOf(name)), c.receivers);
    const shell::FileHeaderGlobals& h = shell::FileHeader;
    EXPECT_EQ(h.SortingType, c.sortingType);
    EXPECT_DOUBLE_EQ(h.XStart, c.xStart);
    EXPECT_EQ(h.ProfileDirection, "X");
    EXPECT_EQ(h.ProfileConstant, "Y");
    EXPECT_EQ(h.XAxisText, "distance [METER]");
    EXPECT_EQ(h.DataType, 1);
    EXPECT_EQ(h.FileNameSpec, "no");
    EXPECT_FLOAT_EQ(h.TraceIncrement, c.kind == EnsembleKind::Cmp ? 2.0F : 1.0F);
    EXPECT_EQ(CmpWalk.EnsembleFileCount, 1);
    // Entry 0 of the list is an empty filler, and each run replaces the list of the run before.
    EXPECT_EQ(CmpWalk.EnsembleFileList, (std::vector<std::string>{"", name}));
  }
}

TEST_F(EnsembleFilesTest, TheQuestionShowsTheCalculatedIncrementAndOffersTheDoubledOneForCmps) {
  CaptionPrompter prompter;
  // Puts the caption-keeping prompter in place of the fixture's own for this test, so the
  // questions arrive in the local lists.
  platform::ScopedPrompter scoped(prompter);
  // Two shots with receivers 2 m apart: the offsets of a shot step by 2.
  WriteNumberedLine({{0, 0}, {0, 2}, {0, 4}, {0, 6}, {6, 0}, {6, 2}, {6, 4}, {6, 6}});
  for (const EnsembleKind kind : {EnsembleKind::Shot, EnsembleKind::Cmp}) {
    shell::ReadDataFileHeader(line_);
    shell::FileHeader.TraceIncrement = 1;
    // Cancelling is enough here: the question has been asked and recorded by then, and nothing
    // needs to be written.
    prompter.QueueText(std::nullopt);
    bool cancelled = false;
    WriteEnsembleFilesForVelocityAnalysis({.Kind = kind, .First = 1, .Last = 2}, cancelled);
    EXPECT_TRUE(cancelled);
  }
  ASSERT_EQ(prompter.captions.size(), 2U);
  EXPECT_EQ(prompter.captions[0], "trace increment (calculated: 2)");
  // The offered value comes from the header's increment of 1, not from the calculated 2: it is 1
  // for shots and twice that for midpoints.
  EXPECT_EQ(prompter.offered, (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(prompter.TextPrompts().front(),
            "enter the traceincrement of the individual ensembles for the velocity adaptation");
}

TEST_F(EnsembleFilesTest, CancelEmptyNoNumberOrNoWriteNothingAndKeepTheList) {
  WriteNumberedLine({{0, 0}, {0, 1}, {0, 2}});
  // A list left by an earlier run, which a cancelled run must not touch.
  CmpWalk.EnsembleFileList = {"", "CMP_0003"};
  CmpWalk.EnsembleFileCount = 1;
  struct Case {
    std::optional<std::string> typed;
    // Left empty where no warning is expected; the number of questions asked is checked against
    // it.
    std::optional<bool> proceed;  // the answer to the warning, when it is asked
    std::string message;
  };
  const Case cases[] = {
      {std::nullopt, {}, ""},
      {"", {}, ""},
      {"abc", {}, "'abc' is not a valid floating point value"},
      {"5", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.value_or("cancelled"));
    prompter_.Clear();
    if (c.proceed) prompter_.QueueYesNo(*c.proceed);
    // Text that is not a number counts as cancelled too, but with a message; an empty answer ends
    // the run silently.
    EXPECT_TRUE(Write(EnsembleKind::Shot, 1, 1, c.typed));
    EXPECT_EQ(prompter_.LastMessageText(), c.message);
    EXPECT_EQ(prompter_.Questions().size(), c.proceed ? 1U : 0U);
    EXPECT_TRUE(std::filesystem::is_empty(folder_ / "ROHDATA"));
    EXPECT_EQ(CmpWalk.EnsembleFileList, (std::vector<std::string>{"", "CMP_0003"}));
  }
  // The prompter still holds the last case, where 5 is larger than the line's increment of 1 and
  // the warning is answered with no.
  EXPECT_EQ(prompter_.Questions(),
            std::vector<std::string>{"the traceincrement should not be larger than 1- do you want to proceed nevertheless"});
  // The same answer of 5 goes through once the warning is accepted, so the warning does not forbid
  // the value.
  prompter_.QueueYesNo(true);
  EXPECT_FALSE(Write(EnsembleKind::Shot, 1, 1, "5"));
  EXPECT_TRUE(std::filesystem::exists(FileOf("SHOT0001")));

  prompter_.Clear();
  bool cancelled = false;
  WriteEnsembleFilesForVelocityAnalysis({.Kind = EnsembleKind::Offset, .First = 1, .Last = 1}, cancelled);
  EXPECT_TRUE(cancelled);
  EXPECT_EQ(prompter_.LastMessageText(), "ensemble files cannot be written for offset sorted data");
  // Offset ensembles are refused before the increment question is asked.
  EXPECT_TRUE(prompter_.TextPrompts().empty());
}

TEST_F(EnsembleFilesTest, FiveDigitNumbersKeepTheirDigitsAndTheListHoldsTheFirst5000) {
  WriteNumberedLine({{0, 0}, {0, 1}, {0, 2}});
  // Overwrites the calculated numbers: trace 1 is alone in ensemble 7, and traces 2 and 3 share
  // ensemble 12345.
  CMPGeometryArrays.CmpNumbers = {0, 7, 12345, 12345};
  // The flags are indexed by ensemble number, so the list needs 12346 entries to reach number
  // 12345.
  std::vector<bool> checked(12346, false);
  checked[7] = checked[12345] = true;
  shell::ReadDataFileHeader(line_);
  shell::FileHeader.TraceIncrement = 1;
  prompter_.QueueText("2");
  bool cancelled = true;
  WriteEnsembleFilesForVelocityAnalysis({.Kind = EnsembleKind::Cmp, .UseEnsembleList = true, .CheckedEnsembles = checked},
                                        cancelled);
  ASSERT_FALSE(cancelled) << prompter_.LastMessageText();
  EXPECT_EQ(CmpWalk.EnsembleFileList, (std::vector<std::string>{"", "CMP_0007", "CMP_12345"}));
  // The profile name is the first five characters of the file name, so "CMP_12345" gives "CMP_1".
  for (const auto& [name, profile] : {std::pair{"CMP_0007", "CMP_0"}, std::pair{"CMP_12345", "CMP_1"}}) {
    ASSERT_TRUE(shell::ReadDataFileHeader(FileOf(name))) << name;
    EXPECT_EQ(shell::FileHeader.ProfileName, profile);
  }
  // The header is that of the file read last, CMP_12345, with its two traces.
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, 2);

  // 5001 ensembles (the numbers without traces give empty files).
  ASSERT_FALSE(Write(EnsembleKind::Shot, 1, 5001, "1"));
  EXPECT_EQ(CmpWalk.EnsembleFileCount, 5000);
  // With the filler at index 0 the last entry is number 5000. Only the list is cut off there: the
  // file of ensemble 5001 is still written.
  EXPECT_EQ(CmpWalk.EnsembleFileList.back(), "SHOT5000");
  EXPECT_TRUE(std::filesystem::exists(FileOf("SHOT5001")));
}

}  // namespace
}  // namespace velocity::ensemblefilestest
