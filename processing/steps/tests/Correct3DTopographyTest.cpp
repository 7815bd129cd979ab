// "correct 3Dtopography": the shift of every trace by its elevation against the reference, the
// samples added, elevations from a topography file or the trace headers, the refusals, and the
// projection of a line onto the axis it runs along (with equidistant traces afterwards).
#include "processing/steps/Correct3DTopography.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/ScriptedPrompter.h"
#include "platform/testing/FileSizeLimit.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/TopographySurface.h"
#include "processing/steps/tests/MultiFileStepFixture.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProcessingHistory.h"
#include "signal/ProcessingState.h"

namespace processing::steptest {
namespace {

using P = Topography3DParams;

// A test writes a line with Profile and elevations with Topography, then Correct prepares the step
// and runs it. Topography sets a global file name, so it must come before Correct, unless the
// elevations are taken from the trace headers. The sample values t * 10 + s show by how many
// samples a trace was moved.
class Correct3DTopographyTest : public MultiFileStepTest {
 protected:
  void SetUp() override {
    // The base set-up comes first, because the ASCII folder is created inside the test folder.
    MultiFileStepTest::SetUp();
    platform::CreateFolder(PathOf("ASCII"));
  }
  // `traces` traces of `samples` samples (0.5 ns, metres) along `direction` from `start` at
  // `increment`; sample s of trace t is t * 10 + s.
  std::string Profile(int32_t traces, uint16_t samples, double start = 0, float increment = 10,
                      const LineHeaderFiller& fill = {}, const char* direction = "X") {
    // The units are set before Line writes the file, so that its header carries metres and ns.
    shell::FileHeader.DistanceDimension = "METER";
    shell::FileHeader.TimeDimension = "ns";
    const std::string path = Line("LINE1.DAT", {traces, samples, 3, increment, start, 0.5F}, 0, fill);
    shell::FileHeaderGlobals& h = shell::FileHeader;
    // Converted to a string so that the texts are compared and not the pointers.
    if (std::string(direction) == "Y") {
      h.ProfileDirection = "Y";
      h.ProfileConstant = "X";
      h.YStart = start;
      // n traces span n - 1 increments: 10 traces from 5 at increment 5 end at 50.
      h.YEnd = start + (traces - 1) * static_cast<double>(increment);
      h.XStart = h.XEnd = 0;
      // The changed header has to be written back, since the step works from the file.
      EXPECT_TRUE(shell::WriteFileHeader(false));
    }
    return path;
  }
  void Topography(const std::string& text) {
    folder_.Write("TOPO.TXT", text);
    TopographyFileName = PathOf("TOPO.TXT");
  }
  // The step with velocity 0.1 m/ns, the choices as the window gives them.
  RunResult Correct(const std::string& input, std::array<int32_t, 9> ints = {}, std::array<float, 5> floats = {0, 0, 0, 0, 0.1F}) {
    // The preparation comes first; then both parameter arrays are replaced as a whole, so choices
    // that a test leaves out are 0.
    Prepare(input, "correct 3Dtopography");
    Step().IntParams = ints;
    Step().FloatParams = floats;
    return Run();
  }
  // from counts from 0, unlike the sample numbers s.
  static std::vector<float> Samples(const OutputTrace& trace, size_t from, size_t count) {
    return {trace.samples.begin() + static_cast<std::ptrdiff_t>(from), trace.samples.begin() + static_cast<std::ptrdiff_t>(from + count)};
  }
  static std::vector<float> InputSamples(int32_t t, int32_t count) {
    std::vector<float> s;
    for (int32_t i = 1; i <= count; ++i) s.push_back(static_cast<float>(t * 10 + i));
    return s;
  }
};

TEST_F(Correct3DTopographyTest, TheLowerTraceIsDelayedByTheTwoWayTimeOfItsDepthBelowTheTop) {
  // 0.1 m/ns and 0.5 ns: 10 m lower is 200 ns, 400 samples. The x of the file's lines less the
  // x reference 5; a line of two numbers is x and z.
  const std::string input = Profile(2, 20);
  Topography("5 0 100\n15 90\n");
  // The x reference 5 moves the points 5 and 15 to 0 and 10, exactly where the two traces lie.
  ASSERT_FALSE(Correct(input, {}, {0, 5, 0, 0, 0.1F}).failed) << prompter_.LastMessageText();
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  const std::vector<OutputTrace> out = ReadOutput();
  ASSERT_EQ(out.size(), 2U);
  // Down and back over 10 m at 0.1 m/ns takes 2 * 10 / 0.1 = 200 ns, or 400 samples of 0.5 ns,
  // added to the 20 samples of the input.
  ASSERT_EQ(shell::FileHeader.NumberOfSamples, 420);
  EXPECT_EQ(Samples(out[0], 0, 20), InputSamples(1, 20)) << "the top trace keeps its samples";
  EXPECT_EQ(Samples(out[0], 20, 400), std::vector<float>(400, 0));
  EXPECT_EQ(Samples(out[1], 0, 400), std::vector<float>(400, 0));
  EXPECT_EQ(Samples(out[1], 400, 20), InputSamples(2, 20)) << "400 samples later";
  for (const shell::TTraceHeader& h : OutputTraceHeaders()) {
    // After the shift both traces refer to the top elevation, so shot and receiver of the lower
    // one are set to 100 too.
    EXPECT_EQ(h.ShotZ, 100);
    EXPECT_EQ(h.RecZ, 100);
  }
  const shell::ProcessingStepRecord& entry = shell::FileHeader.ProcessingHistory[1];
  EXPECT_EQ(entry.StepName.View(), "correct 3Dtopography");
  // None of the values passed in is 100: the step found the reference itself and recorded it.
  EXPECT_EQ(entry.FloatParams[P::ZReference], 100) << "the reference recorded";
}

TEST_F(Correct3DTopographyTest, ElevationsFromTheTraceHeadersShiftAlikeAndEqualOnesShiftNothing) {
  struct Case {
    double lowZ;
    uint16_t samples;
  };
  // An elevation 10 m lower adds 400 samples; equal elevations add none and, unlike a flat
  // topography file, are accepted.
  for (const Case c : {Case{90, 420}, Case{100, 20}}) {
    const std::string input = Profile(2, 20, 0, 10, [&](int32_t t, shell::TTraceRecord& h) {
      h.ShotZ = h.RecZ = t == 1 ? 100 : c.lowZ;
    });
    ASSERT_FALSE(Correct(input, {0, 1, 1}).failed) << prompter_.LastMessageText();
    const std::vector<OutputTrace> out = ReadOutput();
    ASSERT_EQ(shell::FileHeader.NumberOfSamples, c.samples) << c.lowZ;
    // The input is expected in the last 20 samples: from index 400 in the first case, from index 0
    // in the second.
    EXPECT_EQ(Samples(out[1], c.samples - 20U, 20), InputSamples(2, 20)) << c.lowZ;
    EXPECT_EQ(OutputTraceHeaders()[1].RecZ, 100) << c.lowZ;
  }
}

TEST_F(Correct3DTopographyTest, AFlatOrEmptyTopographyOrAReferenceBelowItIsRefused) {
  const std::string input = Profile(2, 20);
  struct Case {
    const char* topography;
    float manualZ;
  };
  // Two equal elevations, no points at all, and a manual reference of 80 below the lowest
  // elevation 90. All three end in the same message.
  for (const Case c : {Case{"0 0 100\n10 0 100\n", 0}, Case{"", 0}, Case{"0 0 100\n10 0 90\n", 80}}) {
    Topography(c.topography);
    prompter_.Clear();
    std::array<int32_t, 9> ints{};
    // A manual elevation of 0 in the table means that the reference is not set by hand.
    ints[P::ManualReference] = c.manualZ != 0 ? 1 : 0;
    const RunResult result = Correct(input, ints, {0, 0, 0, c.manualZ, 0.1F});
    EXPECT_TRUE(result.failed) << c.topography;
    EXPECT_EQ(prompter_.MessageTexts(),
              std::vector<std::string>{"topography values not correct -please check topography file " + TopographyFileName});
    // The refusal comes before the output file is created.
    EXPECT_FALSE(platform::FileExists(shell::Globals.OutputFileName)) << c.topography;
  }
}

TEST_F(Correct3DTopographyTest, ATwoNumberLineIsXAndZLessTheReferencePoint) {
  // "10 20" is x and z with y = 0. In "1 2 3 extra" the rest after three numbers is ignored. The
  // line "7 8 9" stands behind the empty line and is not read.
  folder_.Write("TWO.TXT", "10 20\n1 2 3 extra\n\n7 8 9\n");
  TopographyFileLayout layout;
  layout.TwoNumberLines = true;
  std::vector<SurfacePoint> points;
  ASSERT_TRUE(ReadTopographyPoints(PathOf("TWO.TXT"), layout, points));
  ASSERT_EQ(points.size(), 2U) << "the empty line ends the list";
  EXPECT_EQ(points[0].X, 10);
  EXPECT_EQ(points[0].Y, 0);
  EXPECT_EQ(points[0].Z, 20);
  EXPECT_EQ(points[1].Z, 3);
}

TEST_F(Correct3DTopographyTest, OnlyProjectCopiesTheInputAndRecordsTheStep) {
  const std::string input = Profile(2, 20, 0, 10, [](int32_t, shell::TTraceRecord& h) { h.RecZ = 7; });
  // These elevations would add 400 samples if the correction ran, so the 20 samples checked below
  // show that it did not.
  Topography("0 0 100\n10 0 90\n");
  std::array<int32_t, 9> ints{};
  ints[P::OnlyProject] = 1;
  ASSERT_FALSE(Correct(input, ints).failed) << prompter_.LastMessageText();
  const std::vector<OutputTrace> out = ReadOutput();
  ASSERT_EQ(shell::FileHeader.NumberOfSamples, 20);
  EXPECT_EQ(out[1].samples, InputSamples(2, 20));
  // The elevation from the input header stays; a correction would have replaced it by the
  // reference.
  EXPECT_EQ(OutputTraceHeaders()[1].RecZ, 7);
  EXPECT_EQ(shell::FileHeader.ProcessingHistory[1].StepName.View(), "correct 3Dtopography");
}

TEST_F(Correct3DTopographyTest, AddedSamplesStopAt65500AfterTheWarning) {
  // 25 m difference: 1000 samples more than 65000.
  const std::string input = Profile(2, 65000);
  Topography("0 0 100\n10 0 75\n");
  ASSERT_FALSE(Correct(input).failed) << prompter_.LastMessageText();
  // Reaching the limit is a warning, not a refusal: the step goes on with a cut shift range.
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"max. number of samples 65500 reached"});
  const std::vector<OutputTrace> out = ReadOutput();
  ASSERT_EQ(shell::FileHeader.NumberOfSamples, 65500);
  EXPECT_EQ(out[1].samples[999], 0);
  EXPECT_EQ(out[1].samples[1000], 21) << "input sample 1";
  // 65000 + 1000 samples would be 66000. The last one kept is index 65499, which is input sample
  // 65500 - 1000 = 64500 of trace 2.
  EXPECT_EQ(out[1].samples[65499], 20 + 64500) << "the last 500 input samples are lost";
}

TEST_F(Correct3DTopographyTest, WithoutATopographyFileTheRunnerRefusesAndWritesNothing) {
  const std::string input = Profile(2, 20);
  // The name is a global, so it is emptied here and not taken as unset.
  TopographyFileName.clear();
  const RunResult result = Correct(input);
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"no topography file loaded"});
  // The refusal must not look like a cancel by the user.
  EXPECT_FALSE(platform::CancelProcessing);
  EXPECT_FALSE(platform::FileExists(shell::Globals.OutputFileName));
  (void)result;
}

// --- Projection onto the x or y axis --------------------------------------------------------

class TopographyProjectionTest : public Correct3DTopographyTest {
 protected:
  // Projected, with the file-header positions and the topography z = x (or z = y).
  RunResult Project(const std::string& input, bool equidistant = false) {
    std::array<int32_t, 9> ints{};
    ints[P::Project] = 1;
    ints[P::MakeEquidistant] = equidistant ? 1 : 0;
    // The window's box is set along with the parameter, because a refused projection has to clear
    // both.
    TraceProcessingDialog.Correct3DFileProjectXAxis = true;
    return Correct(input, ints);
  }
  void SlopedTopography(bool alongY = false) {
    std::string text;
    // Points every 5 m on a slope of 45 degrees, so a length along the ground is sqrt(2) times its
    // share on the axis.
    for (int32_t v = 0; v <= 60; v += 5) {
      text += alongY ? "0 " + std::to_string(v) + " " + std::to_string(v) + "\n"
                     : std::to_string(v) + " 0 " + std::to_string(v) + "\n";
    }
    Topography(text);
  }
  // No file of the run is left in the project.
  void ExpectNothingOfTheRunLeft() {
    // A projected run works on copies of the line and on a topography file of its own. They must
    // be gone afterwards, after a failure as well.
    EXPECT_TRUE(platform::FindEntries(folder_.Path(), "DUMMY*", platform::EntryKind::Files).empty());
    EXPECT_TRUE(platform::FindEntries(PathOf("ASCII"), "*", platform::EntryKind::Files).empty());
  }
};

TEST_F(TopographyProjectionTest, ALineFromFiveGetsTheFirstElevationAtZeroAndItsPositionsAlongTheGround) {
  // Lengths 5, 10, ... along the ground z = x: the first stays at 5 (flat from 0 at its
  // elevation), the next lies 5 / sqrt(2) further.
  struct Case {
    double start;
    double secondX;
  };
  // On the slope the second trace, 5 m further along the ground, moves by 5 / sqrt(2) = 3.54 on
  // the axis: from 5 to 8.54, or from 0 to 3.54.
  for (const Case c : {Case{5, 5 + 5 / std::sqrt(2.0)}, Case{0, 5 / std::sqrt(2.0)}}) {
    const std::string input = Profile(10, 20, c.start, 5);
    SlopedTopography();
    ASSERT_FALSE(Project(input).failed) << prompter_.LastMessageText();
    EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
    const std::vector<OutputTrace> out = ReadOutput();
    ASSERT_EQ(out.size(), 10U);
    const std::vector<shell::TTraceHeader> h = OutputTraceHeaders();
    EXPECT_NEAR(h[0].RecX, c.start, 1e-6) << c.start;
    EXPECT_NEAR(h[1].RecX, c.secondX, 1e-6) << c.start;
    const double span = h[9].Distance - h[0].Distance;
    // Ten traces have nine gaps. The old increment of 5 was a length along the ground and no
    // longer fits.
    EXPECT_NEAR(shell::FileHeader.TraceIncrement, span / 9, 1e-5) << "the increment from the new distances";
    EXPECT_EQ(Step().IntParams[P::Project], 1);
    const std::vector<std::string>& log = ProcessingStatus.LogLines;
    // Guards the access to the last but one entry below.
    ASSERT_GE(log.size(), 3U);
    EXPECT_EQ(log[log.size() - 2], "input file: " + input) << "the step's own names, not the run's copies";
    ExpectNothingOfTheRunLeft();
  }
}

TEST_F(TopographyProjectionTest, ALineAlongYIsProjectedOnY) {
  const std::string input = Profile(10, 20, 5, 5, {}, "Y");
  // The elevations rise with y here, so a projection that still used x would not give the expected
  // position.
  SlopedTopography(true);
  ASSERT_FALSE(Project(input).failed) << prompter_.LastMessageText();
  ReadOutput();
  const std::vector<shell::TTraceHeader> h = OutputTraceHeaders();
  EXPECT_NEAR(h[1].RecY, 5 + 5 / std::sqrt(2.0), 1e-6);
  EXPECT_NEAR(h[1].RecX, 0, 1e-9);
}

TEST_F(TopographyProjectionTest, AnObliqueLineIsCorrectedWithoutProjectionAndTheBoxUnchecked) {
  const std::string input = Profile(11, 20, 0, 10);
  // The line now runs in x and in y, so there is no single axis to project it onto.
  shell::FileHeader.YEnd = 10;
  // Written to the file, because a change of the globals alone would not reach the step.
  ASSERT_TRUE(shell::WriteFileHeader(false));
  SlopedTopography();
  // The projection is dropped with a message, but the correction itself still runs and succeeds.
  ASSERT_FALSE(Project(input).failed) << prompter_.LastMessageText();
  EXPECT_EQ(prompter_.MessageTexts(),
            std::vector<std::string>{"projection only possible for lines strictly orientated into x- or y-direction"});
  EXPECT_FALSE(TraceProcessingDialog.Correct3DFileProjectXAxis);
  // The choice is cleared in the step and in the recorded history, so the record shows what was
  // really done.
  EXPECT_EQ(Step().IntParams[P::Project], 0);
  const std::vector<OutputTrace> out = ReadOutput();
  EXPECT_EQ(out.size(), 11U);
  EXPECT_EQ(shell::FileHeader.ProcessingHistory[1].IntParams[P::Project], 0);
}

TEST_F(TopographyProjectionTest, OneTraceGetsIncrementOne) {
  const std::string input = Profile(1, 20, 5, 5);
  SlopedTopography();
  ASSERT_FALSE(Project(input).failed) << prompter_.LastMessageText();
  ReadOutput();
  // A single trace has no gap from which an increment could follow. The input's 5 is replaced by
  // 1.
  EXPECT_FLOAT_EQ(shell::FileHeader.TraceIncrement, 1);
}

TEST_F(TopographyProjectionTest, MakeEquidistantLeavesEquidistantTracesAndThe2DWindowEnabled) {
  std::vector<bool> enabled;
  // Records each call, so that the order of disabling and enabling can be checked.
  AnalysisWindowHandOver.EnableWindows = [&](bool on) { enabled.push_back(on); };
  const std::string input = Profile(10, 20, 5, 5);
  SlopedTopography();
  const RunResult result = Project(input, true);
  // Taken off before the first ASSERT can leave the test: the lambda refers to the local vector,
  // which is gone after that.
  AnalysisWindowHandOver.EnableWindows = nullptr;
  ASSERT_FALSE(result.failed) << prompter_.LastMessageText();
  // Disabled once for the run and enabled again at its end.
  EXPECT_EQ(enabled, (std::vector<bool>{false, true}));
  const std::vector<OutputTrace> out = ReadOutput();
  ASSERT_EQ(out.size(), 10U);
  const std::vector<shell::TTraceHeader> h = OutputTraceHeaders();
  // The expected spacing comes from the first and last distance; the loop then checks each gap
  // against it.
  const double increment = (h[9].Distance - h[0].Distance) / 9;
  EXPECT_GT(increment, 0);
  for (size_t t = 1; t < h.size(); ++t) EXPECT_NEAR(h[t].Distance - h[t - 1].Distance, increment, 1e-4) << t;
  // Entry 1 is the correction, entry 2 the resampling that follows it.
  EXPECT_EQ(shell::FileHeader.ProcessingHistory[2].StepName.View(), "make equidist.traces");
  const std::vector<std::string>& log = ProcessingStatus.LogLines;
  // The inner runs must not displace the step's own entries: its name is in the log, the last line
  // gives the final output, and the current step is again the correction.
  EXPECT_NE(std::find(log.begin(), log.end(), "data-processing: correct 3Dtopography"), log.end());
  EXPECT_EQ(log.back(), "output file: " + shell::Globals.OutputFileName);
  EXPECT_EQ(Step().StepName.View(), "correct 3Dtopography");
  ExpectNothingOfTheRunLeft();
}

// Files of this process limited to a few bytes from the message `trigger` on up to the next
// message, which the failed write shows: only what is written in between runs out of disk.
class DiskFullAfterMessage : public platform::ScriptedPrompter {
 public:
  explicit DiskFullAfterMessage(std::string trigger) : trigger_(std::move(trigger)) {}
  void ShowMessage(platform::MessageKind kind, const std::string& text) override {
    // The base class records the text first, so MessageTexts also holds the messages that switch
    // the limit.
    ScriptedPrompter::ShowMessage(kind, text);
    // The first message after the trigger ends the limit, so that later clean-up and writing work
    // normally again.
    if (limit_) {
      limit_.reset();
    } else if (text == trigger_ && !armed_) {
      // Stays set after the limit is gone: the trigger works once, and a test can see that it came
      // at all.
      armed_ = true;
      // 4096 bytes are far less than the trace headers of 65500 traces, so the rewrite is bound to
      // fail.
      limit_.emplace(4096);
    }
  }
  bool Armed() const { return armed_; }

 private:
  std::string trigger_;
  bool armed_ = false;
  // The limit lasts as long as the object in it: emplace starts it, reset or the destructor ends
  // it.
  std::optional<platform::testsupport::FileSizeLimit> limit_;
};

TEST_F(TopographyProjectionTest, AFailedHeaderRewriteOfTheProjectedCopyStopsTheStepAndWritesNothing) {
  // The line's topography holds one point a trace and then the point at 0, which the header
  // import does not read beyond its 65500 points: it says so before it rewrites the copy's trace
  // headers, and that rewrite then meets a full disk.
  const std::string input = Profile(65500, 4, 5, 1);
  SlopedTopography();
  const std::string earlier(3000, 'e');
  std::string output;
  std::string outputHeader;
  // The first pass shows that no output appears, the second that files already standing under the
  // output names survive.
  for (const bool outputStoodThere : {false, true}) {
    // The second run finds the names of the first taken by earlier files.
    if (outputStoodThere) {
      std::ofstream(output, std::ios::binary) << earlier;
      std::ofstream(outputHeader, std::ios::binary) << earlier;
    }
    // A new prompter for each pass, so that it can be triggered again and its list holds the
    // messages of that pass alone.
    DiskFullAfterMessage prompter("xz topography must have a value at x=0");
    const platform::ScopedPrompter scoped(prompter);
    const RunResult result = Project(input);
    // Without the trigger no write would have failed, and the checks below would prove nothing
    // about a full disk.
    ASSERT_TRUE(prompter.Armed()) << prompter.LastMessageText();
    EXPECT_TRUE(result.failed) << outputStoodThere;
    // Exactly these three in this order: the import's notice, the failed write, and the step's own
    // refusal.
    EXPECT_EQ(prompter.MessageTexts(),
              (std::vector<std::string>{"xz topography must have a value at x=0", "disk full",
                                        "projection onto the x- or y-axis failed - no output written"}));
    if (outputStoodThere) {
      // The second run must have chosen the same name, or the unchanged contents would say
      // nothing.
      EXPECT_EQ(shell::Globals.OutputFileName, output);
      EXPECT_EQ(Contents(output), earlier);
      EXPECT_EQ(Contents(outputHeader), earlier);
    } else {
      // The names are kept from the first run, since that is where the second one will want to
      // write.
      output = shell::Globals.OutputFileName;
      outputHeader = shell::FileHeader.OutputHeaderFileName;
      ASSERT_FALSE(output.empty());
      EXPECT_FALSE(platform::FileExists(output));
      EXPECT_FALSE(platform::FileExists(outputHeader));
    }
    ExpectNothingOfTheRunLeft();
  }
}

}  // namespace
}  // namespace processing::steptest
