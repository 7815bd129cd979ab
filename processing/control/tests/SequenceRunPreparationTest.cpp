// The preparation of a sequence run: the file each entry needs, asked once per entry, the
// wavelets, the normalising curve and the refusals.
#include "processing/control/SequenceRunPreparation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "processing/control/StepParameters.h"
#include "processing/control/tests/TraceRunFixture.h"
#include "shell/profile/ProcessingHistory.h"
#include "signal/ProcessingState.h"

namespace processing::runtest {
namespace {

struct FlowLine {
  const char* name;
  std::vector<std::pair<std::size_t, int16_t>> ints{};
};

class SequenceRunPreparationTest : public TraceRunTest {
 protected:
  void SetUp() override {
    TraceRunTest::SetUp();
    input_ = Input(3, 8, [](int32_t t, int32_t s) { return static_cast<float>(t * s); });
    Prepare(input_, "");
  }

  static void Flow(std::initializer_list<FlowLine> lines) {
    shell::ClearProcessingFlow(Sequence.SequenceList);
    std::size_t i = 0;
    for (const FlowLine& line : lines) {
      shell::ProcessingStepRecord& entry = Sequence.SequenceList[++i];
      entry.StepName = line.name;
      for (const auto& [k, value] : line.ints) entry.IntParams[k] = value;
    }
  }

  static bool PrepareRun(int32_t markerMode = 0) {
    bool abort = false;
    PrepareSequenceRun(abort, [markerMode] { return markerMode; });
    return abort;
  }

  std::vector<std::string> DialogFilters() const {
    std::vector<std::string> filters;
    for (const platform::FileDialogRequest& request : prompter_.FileDialogs()) filters.push_back(request.filter);
    return filters;
  }

  std::string input_;
};

TEST_F(SequenceRunPreparationTest, EachEntryIsAskedOnceAndACancelStillOffersTheNext) {
  Flow({{"manual gain (y)"}, {"muting"}});
  prompter_.QueueOpenFiles({});
  prompter_.QueueOpenFiles({PathOf("muting.line")});
  EXPECT_TRUE(PrepareRun());
  EXPECT_EQ(DialogFilters(), (std::vector<std::string>{"ygain(ygain.*)|ygain.*", "correct(muting.*)|muting.*"}));
  EXPECT_EQ(prompter_.FileDialogs()[0].title, "filechoice");
  EXPECT_EQ(prompter_.FileDialogs()[0].folder, shell::Globals.ProjectDir);
  EXPECT_EQ(Sequence.SequenceEditCurveFiles[1], "");
  EXPECT_EQ(Sequence.SequenceEditCurveFiles[2], PathOf("muting.line"));
}

TEST_F(SequenceRunPreparationTest, TheFileOfferedFollowsTheStepAndItsParameters) {
  struct Case {
    FlowLine line;
    const char* filter;  // nullptr: no file offered
  };
  const Case cases[] = {
      {{"remove range"}, "remove(remove.*)|remove.*"},
      {{"remove zero traces"}, nullptr},
      {{"move starttime"}, nullptr},
      {{"fk filter", {{5, 4}}}, nullptr},
      {{"fk filter", {{5, 0}}}, "fkfilt(fkfilt.*)|fkfilt.*"},
      {{"fk filter-sequence", {{5, 1}}}, "fkfilt(fkfilt.*)|fkfilt.*"},
      {{"static correction", {{2, 1}}}, nullptr},
      {{"static correction"}, "correct(correct.*)|correct.*"},
      {{"timedepth conversion", {{3, 1}}}, nullptr},
      {{"timedepth conversion", {{2, 1}}}, "adaptations(*.hyp)|*.hyp"},
      {{"3D-Kirchh. 2D-vel.", {{2, 2}}}, "2D-models(*.2DM)|*.2DM"},
  };
  for (const Case& c : cases) {
    prompter_.Clear();
    Flow({c.line});
    if (c.filter != nullptr) prompter_.QueueOpenFiles({PathOf("chosen")});
    EXPECT_FALSE(PrepareRun()) << c.line.name;
    ASSERT_EQ(prompter_.FileDialogs().size(), c.filter != nullptr ? 1U : 0U) << c.line.name;
    if (c.filter == nullptr) continue;
    EXPECT_EQ(DialogFilters().front(), c.filter) << c.line.name;
    EXPECT_EQ(Sequence.SequenceEditCurveFiles[1], PathOf("chosen")) << c.line.name;
  }
  // The velocity models are offered in the raw-data folder.
  EXPECT_EQ(prompter_.FileDialogs().front().folder, PathOf("ROHDATA"));
}

TEST_F(SequenceRunPreparationTest, TopographyAndMarkerFiles) {
  Flow({{"correct 3Dtopography"}, {"markerinterpol"}, {"markerinterpol"}});
  prompter_.QueueOpenFiles({PathOf("top1.txt")});
  prompter_.QueueOpenFiles({PathOf("line.mar")});
  prompter_.QueueOpenFiles({});
  EXPECT_FALSE(PrepareRun(1)) << "a cancelled marker file is no abort";
  EXPECT_EQ(TopographyFileName, PathOf("top1.txt"));
  EXPECT_EQ(Sequence.SequenceEditCurveFiles[1], "");
  EXPECT_EQ(Sequence.SequenceEditCurveFiles[2], PathOf("line.mar"));
  EXPECT_EQ(Sequence.SequenceEditCurveFiles[3], "");
  EXPECT_EQ(SequenceOptions.MarkerIncrementMode, 0);
  EXPECT_EQ(prompter_.FileDialogs()[1].filter, "marker(*.mar)|*.mar");
}

TEST_F(SequenceRunPreparationTest, NormalizeProfilesAfterTheFirstLineEndsThePreparation) {
  Flow({{"manual gain (y)"}, {"normalize profiles"}, {"muting"}, {"split file"}});
  prompter_.QueueOpenFiles({PathOf("ygain.1")});
  EXPECT_TRUE(PrepareRun());
  EXPECT_EQ(prompter_.MessageTexts(),
            std::vector<std::string>{"a sequence processing containing normalize profiles must start with the "
                                     "processing option normalize profiles"});
  EXPECT_EQ(prompter_.FileDialogs().size(), 1U);
}

TEST_F(SequenceRunPreparationTest, NormalizeProfilesWithoutChosenFilesLeavesTheCurveCleared) {
  Flow({{"normalize profiles"}});
  Sequence.SequenceList[1].FloatParams[NormalizeParams::Level] = 7;
  Sequence.NormalizingCurve[3] = 5;
  Sequence.ChosenFileNames.clear();
  EXPECT_FALSE(PrepareRun());
  EXPECT_EQ(Sequence.SequenceList[1].FloatParams[NormalizeParams::Level], 0.0F);
  EXPECT_EQ(Sequence.NormalizingCurve[3], 0.0F);
}

TEST_F(SequenceRunPreparationTest, StepsASequenceCannotRunAreRefusedNamingTheirLine) {
  Flow({{"data fusion"}, {"split file"}, {"data fusion"}});
  EXPECT_TRUE(PrepareRun());
  EXPECT_EQ(prompter_.MessageTexts(),
            (std::vector<std::string>{
                "processing step split file / 0 / 0 / 0 / 0 not availabe for sequence processing",
                "processing step data fusion must be at the first place within the sequence processing"}));
}

TEST_F(SequenceRunPreparationTest, ShapingTakesTwoWaveletsAndKeepsEarlierOnesWhenCancelled) {
  const std::string desired = WriteProfile("PROCDATA/DESIRED.00T", {1, 4, 3, 1, 0.5F, 0},
                                           [](int32_t, shell::TTraceRecord&, shell::SampleArray& s) {
                                             s[1] = 1;
                                             s[2] = 2;
                                           });
  const std::string input = WriteProfile("PROCDATA/INPUT.00T", {1, 3, 3, 1, 0.25F, 0},
                                         [](int32_t, shell::TTraceRecord&, shell::SampleArray& s) { s[2] = -1; });
  Flow({{"shaping"}});
  prompter_.QueueOpenFiles({desired});
  prompter_.QueueOpenFiles({input});
  EXPECT_FALSE(PrepareRun());
  EXPECT_EQ(prompter_.FileDialogs()[0].title, "desired wavelet file");
  EXPECT_EQ(prompter_.FileDialogs()[1].title, "input wavelet file");
  EXPECT_EQ(prompter_.FileDialogs()[1].filter, "data(*.??t)|*.??t");
  EXPECT_EQ(Wavelets.ShapingWaveletLengths[1], 4);
  EXPECT_EQ(Wavelets.ShapingWaveletLengths[2], 3);
  EXPECT_EQ(Wavelets.ShapingWaveletIntervals[1], 0.5);
  EXPECT_EQ(Wavelets.ShapingWavelets[1][2], 2.0);
  EXPECT_EQ(Wavelets.ShapingWavelets[2][2], -1.0);

  // Both choices cancelled: the wavelets loaded before are used.
  prompter_.QueueOpenFiles({});
  prompter_.QueueOpenFiles({});
  EXPECT_FALSE(PrepareRun());
  EXPECT_EQ(Wavelets.ShapingWavelets[1][2], 2.0);
}

TEST_F(SequenceRunPreparationTest, MissingOrUnreadableWaveletsStopThePreparation) {
  Flow({{"shaping"}, {"muting"}});
  prompter_.QueueOpenFiles({});
  prompter_.QueueOpenFiles({});
  EXPECT_TRUE(PrepareRun()) << "no wavelets loaded";
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"no wavelets for the shaping filter loaded"});
  EXPECT_EQ(prompter_.FileDialogs().size(), 2U) << "no further choices";

  prompter_.Clear();
  Flow({{"background removal", {{1, 4}}}, {"muting"}});
  prompter_.QueueOpenFiles({PathOf("PROCDATA/NONE.00T")});
  EXPECT_TRUE(PrepareRun());
  EXPECT_EQ(prompter_.FileDialogs()[0].title, "external trace");
  EXPECT_EQ(prompter_.LastMessageText(), "error during reading file " + PathOf("PROCDATA/NONE.00T"));
  EXPECT_EQ(prompter_.FileDialogs().size(), 1U);
}

}  // namespace
}  // namespace processing::runtest
