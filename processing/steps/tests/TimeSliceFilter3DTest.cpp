// The time-slice filter of 3D-files: the slices the 2D filter sees, the output made of them, the
// rounding of 16-bit formats between the steps, Cancel, the slice-only mode, the refusals, and
// the Walsh and speckle filters of the slices against the same filters on a slice alone.
#include "processing/steps/TimeSliceFilter3D.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cmath>
#include <string>
#include <vector>

#include "platform/ParallelParts.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/SpeckleSection.h"
#include "processing/steps/tests/StepTestFixture.h"
#include "shell/profile/FileHeaderFile.h"
#include "signal/FkMask.h"

namespace processing::steptest {
namespace {

using P = Walsh2DFilterParams;

// What the recording slice filters saw: the shape of every slice and the values of slice 2.
struct SeenSlices {
  // One {Traces, Samples} pair per call of the recorder, in the order of the calls, so the size is
  // also the number of slices filtered so far.
  std::vector<std::array<int32_t, 2>> Shapes;
  std::vector<float> Second;
};
// The recorder is a plain function without captures and hands its findings over through this
// static. It outlives a test, so SetUp empties it.
SeenSlices& Seen() {
  static SeenSlices seen;
  return seen;
}

// Records the slice and adds 1 to every value.
bool RecordAndAddOne(TimeSlice& slice, const shell::ProcessingStep&, const bool&) {
  // Pushed before the size is tested, so inside a call the size is the number of the current
  // slice, counted from 1. Nothing here is locked: the recorder fits runs that filter one slice
  // after the other.
  Seen().Shapes.push_back({slice.Traces, slice.Samples});
  // The copy is taken before the loop below adds 1, so Second holds the input of the filter, not
  // its result.
  if (Seen().Shapes.size() == 2) Seen().Second.assign(slice.Values.begin(), slice.Values.end());
  for (float& v : slice.Values) v += 1;
  return true;
}

// Multiplies every value by 1.5.
bool TimesOneAndAHalf(TimeSlice& slice, const shell::ProcessingStep&, const bool&) {
  for (float& v : slice.Values) v *= 1.5F;
  return true;
}

// Counts the slices it is given, on whichever thread.
std::atomic<int32_t>& SlicesCounted() {
  // Atomic because the concurrent run may call the filter from several threads. SetUp does not
  // reset it; the test using it sets it to 0 itself.
  static std::atomic<int32_t> counted{0};
  return counted;
}
bool CountSlice(TimeSlice&, const shell::ProcessingStep&, const bool&) {
  ++SlicesCounted();
  return true;
}

// Position and line shift the value by different steps, so swapped axes show up: Voxel(2, 40, 3) =
// 2 + 400 - 300 = 102. These are small whole numbers, exact in a float, so the tests can compare
// with ==, also after adding 1.
float Voxel(int32_t s, int32_t t, int32_t l) { return static_cast<float>(s % 5 + 10 * t - 100 * l); }

class TimeSliceFilter3DTest : public StepTest {
 protected:
  void SetUp() override {
    StepTest::SetUp();
    Seen() = {};
  }

  // LINE3D.DAT: lines of the given lengths (ensemble number 20 + line), traces 0.5 m and lines
  // 2 m apart, sample s of position t of line l being value(s, t, l).
  template <class Value>
  std::string ThreeDFile(const std::vector<int32_t>& lines, uint16_t samples, Value value, int32_t format = 3,
                         float lineIncrement = 2) {
    int32_t traces = 0;
    for (const int32_t n : lines) traces += n;
    // The line distance is not among the values passed to WriteProfile, so it goes into the header
    // global before the file is written.
    shell::FileHeader.LineIncrement = lineIncrement;
    const std::string path =
        WriteProfile("LINE3D.DAT", {traces, samples, format, 0.5F, 1.0F, 0.0},
                     [&](int32_t n, shell::TTraceRecord& header, shell::SampleArray& trace) {
                       // Turns the running trace number into line and position by taking off the
                       // lengths of the lines before it. With lines {5, 3, 4}, n = 7 becomes 7 - 5
                       // = 2 and l = 1: position 2 of the second line. l counts from 0 here, hence
                       // 21 + l and l + 1 below.
                       int32_t l = 0;
                       while (n > lines[static_cast<size_t>(l)]) n -= lines[static_cast<size_t>(l++)];
                       header.EnsembleNumber = 21 + l;
                       header.TraceNumber = n;
                       header.Marker = static_cast<uint16_t>(l + 1);
                       for (int32_t s = 1; s <= samples; ++s) trace[s] = value(s, n, l + 1);
                     });
    // The name given here is the default; a test of another step overwrites Step().StepName after
    // this call.
    Prepare(path, "2D-Walsh filter");
    return path;
  }

  // `filter` over the slices of the current input, output names from the processing label.
  RunResult Slices(TimeSliceFilter filter) {
    // The lambda captures nothing, so the filter reaches it through the static of Chosen().
    Chosen() = filter;
    return RunRoutine([](StepRoutineCall& call) { FilterTimeSlicesOf3DFile(call, Chosen()); });
  }
  static TimeSliceFilter& Chosen() {
    static TimeSliceFilter chosen = nullptr;
    return chosen;
  }
};

TEST_F(TimeSliceFilter3DTest, EverySliceIsFilteredAsTracesOfTheLinesAndTheOutputKeepsTheInputTraces) {
  const std::string input = ThreeDFile({40, 40, 40}, 256, Voxel);
  ASSERT_FALSE(Slices(&RecordAndAddOne).failed) << prompter_.LastMessageText();
  ASSERT_EQ(Seen().Shapes.size(), 256U);
  for (const auto& shape : Seen().Shapes) ASSERT_EQ(shape, (std::array<int32_t, 2>{40, 3}));
  // Slice 2: trace position t, line l at [t * 3 + l].
  EXPECT_EQ(Seen().Second[0 * 3 + 0], Voxel(2, 1, 1));
  // The last value of the slice: 39 * 3 + 2 = 119 of 120 values. Together with the first one it
  // pins down the order, lines running fastest.
  EXPECT_EQ(Seen().Second[39 * 3 + 2], Voxel(2, 40, 3));

  const std::vector<OutputTrace> traces = ReadOutput();
  ASSERT_EQ(traces.size(), 120U);
  for (int32_t n = 0; n < 120; ++n) {
    const int32_t t = n % 40 + 1;
    const int32_t l = n / 40 + 1;
    ASSERT_EQ(traces[n].ensemble, 20 + l);
    ASSERT_EQ(traces[n].marker, l);
    // Voxel repeats after 5 samples. The step of 51 visits 1, 52, 103, 154, 205 and 256, whose
    // remainders 1, 2, 3, 4, 0, 1 cover all its values, and both ends of the trace.
    for (int32_t s = 1; s <= 256; s += 51) ASSERT_EQ(traces[n].samples[s - 1], Voxel(s, t, l) + 1) << n << " " << s;
  }
  EXPECT_EQ(shell::FileHeader.ProcessingHistory[1].StepName, "2D-Walsh filter");
  EXPECT_EQ(shell::FileHeader.DataFileNames[1], input);
}

TEST_F(TimeSliceFilter3DTest, PositionsMissingFromShortLinesAreZeroInTheSlices) {
  ThreeDFile({5, 3, 4}, 4, Voxel);
  ASSERT_FALSE(Slices(&RecordAndAddOne).failed) << prompter_.LastMessageText();
  // The longest line sets the size of the slice: 5 positions by 3 lines.
  ASSERT_EQ(Seen().Second.size(), 15U);
  EXPECT_EQ(Seen().Second[3 * 3 + 1], 0.0F);  // position 4 of line 2
  EXPECT_EQ(Seen().Second[4 * 3 + 1], 0.0F);
  EXPECT_EQ(Seen().Second[4 * 3 + 2], 0.0F);  // position 5 of line 3
  EXPECT_EQ(Seen().Second[3 * 3 + 2], Voxel(2, 4, 3));
  // 5 + 3 + 4 traces: the positions filled with zeros in the slices do not become traces of the
  // output.
  EXPECT_EQ(ReadOutput().size(), 12U);
}

TEST_F(TimeSliceFilter3DTest, SixteenBitFormatsRoundAndClipTheSlicesAsTheirProfilesWould) {
  // 3, 5, 30000 and -30000 times 1.5 stored: halves to even, clipped at 32760.
  const std::array<float, 4> values{3, 5, 30000, -30000};
  const auto value = [&values](int32_t s, int32_t, int32_t) { return values[static_cast<size_t>(s - 1)]; };
  // Format 2 shows the rounding: 4.5 becomes 4 and 7.5 becomes 8, where rounding halves up would
  // give 5 and 8. Format 3 keeps the products as they are.
  for (const auto& [format, expected] :
       {std::pair{2, std::array<float, 4>{4, 8, 32760, -32760}}, std::pair{3, std::array<float, 4>{4.5, 7.5, 45000, -45000}}}) {
    ThreeDFile({2, 2}, 4, value, format);
    ASSERT_FALSE(Slices(&TimesOneAndAHalf).failed) << prompter_.LastMessageText();
    const std::vector<OutputTrace> traces = ReadOutput();
    ASSERT_EQ(traces.size(), 4U);
    for (int32_t s = 0; s < 4; ++s) EXPECT_EQ(traces[3].samples[s], expected[s]) << format;
  }
}

TEST_F(TimeSliceFilter3DTest, ACancelInSliceTenWritesNothingAndLeavesTheInputCurrent) {
  const std::string input = ThreeDFile({6, 6}, 32, Voxel);
  const shell::FileHeaderGlobals before = shell::FileHeader;
  progress_.CancelAtPosition(10);
  const RunResult result = Slices(&RecordAndAddOne);
  // A cancel is not a failure: it is reported by platform::CancelProcessing alone, and the two are
  // checked apart.
  EXPECT_FALSE(result.failed);
  EXPECT_TRUE(platform::CancelProcessing);
  // The cancel takes effect before slice 10 is filtered, so 9 slices were seen.
  EXPECT_EQ(Seen().Shapes.size(), 9U);
  EXPECT_TRUE(platform::FindEntries(PathOf("PROCDATA"), "*.*").empty());
  EXPECT_EQ(shell::FileHeader.DataFileNames[1], input);
  // The output name has been set by then, although no file of that name exists.
  EXPECT_EQ(shell::Globals.OutputFileName, PathOf("PROCDATA/LINE3D.00T"));
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, before.NumberOfTraces);
  EXPECT_EQ(shell::FileHeader.NumberOfSamples, before.NumberOfSamples);
  EXPECT_EQ(shell::FileHeader.TimeIncrement, before.TimeIncrement);
}

TEST_F(TimeSliceFilter3DTest, AConcurrentFilterTakesWholeGroupsAndACancelBeforeAGroupWritesNothing) {
  ThreeDFile({6, 6}, 200, Voxel);
  SlicesCounted() = 0;
  progress_.CancelAtPosition(150);
  const RunResult result =
      RunRoutine([](StepRoutineCall& call) { FilterTimeSlicesOf3DFile(call, &CountSlice, true); });
  EXPECT_FALSE(result.failed);
  EXPECT_TRUE(platform::CancelProcessing);
  const int32_t group = 4 * platform::ParallelWidth();
  // The integer division counts the whole groups before slice 150. With a width of 8 a group has
  // 32 slices: 149 / 32 = 4 groups, 128 slices, and slice 150 lies in the fifth, which is not
  // started. A group of more than 149 slices gives 0.
  EXPECT_EQ(SlicesCounted(), 149 / group * group) << "the groups before the one of slice 150";
  EXPECT_TRUE(platform::FindEntries(PathOf("PROCDATA"), "*.*").empty());
}

TEST_F(TimeSliceFilter3DTest, SliceOnlyLeavesTheSliceInTheDummyPairAndWritesNoOutput) {
  const std::string input = ThreeDFile({3, 2}, 8, Voxel);
  // This value must turn up below as the start time of the slice, whose time axis runs across the
  // lines.
  shell::FileHeader.ConstantStart = 7;
  RunResult result;
  StepRoutineCall call{result.failed, platform::CancelProcessing, false, {}, filter_.PreviewImages};
  // A name of its own, unlike the LINE3D.00T of a normal run, shows that the slice-only mode
  // leaves the output name alone.
  shell::Globals.OutputFileName = PathOf("PROCDATA/LINE3D.01T");
  ProcessTimeSliceFilter3D(call, true, 1, 3);
  ASSERT_FALSE(result.failed) << prompter_.LastMessageText();
  EXPECT_EQ(shell::Globals.OutputFileName, PathOf("PROCDATA/LINE3D.01T"));
  // The header globals still describe the 3D-file with its 3 + 2 traces, not the slice.
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, 5);
  EXPECT_TRUE(platform::FindEntries(PathOf("PROCDATA"), "*.*").empty());

  // Makes the slice the current input and reads its header from disk, so the checks below see what
  // was written and not what was left in memory.
  shell::FileHeader.DataFileNames[1] = PathOf("DUMMYDAT.DAT");
  shell::ReadListedFileHeader(1);
  ASSERT_FALSE(shell::FileHeader.HeaderReadError);
  // Positions along the lines become traces and lines become samples: 3 traces 0.5 m apart, with 2
  // samples at the line distance of 2 m.
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, 3);
  EXPECT_EQ(shell::FileHeader.NumberOfSamples, 2);
  EXPECT_EQ(shell::FileHeader.TraceIncrement, 0.5F);
  EXPECT_EQ(shell::FileHeader.TimeIncrement, 2.0F);
  EXPECT_EQ(shell::FileHeader.StartTime, 7.0);
  EXPECT_EQ(shell::FileHeader.ProfileDirection, "X");
  EXPECT_EQ(shell::FileHeader.ProfileConstant, "Y");
  // ReadOutput takes no name, so both globals are pointed at the dummy pair first.
  shell::Globals.OutputFileName = PathOf("DUMMYDAT.DAT");
  shell::FileHeader.OutputHeaderFileName = PathOf("DUMMYDAT.PAR");
  const std::vector<OutputTrace> traces = ReadOutput();
  ASSERT_EQ(traces.size(), 3U);
  for (int32_t i = 0; i < 3; ++i) {
    EXPECT_EQ(traces[i].number, i + 1);
    EXPECT_EQ(traces[i].ensemble, i + 1);
    EXPECT_EQ(traces[i].samples[0], Voxel(1, i + 1, 1));
    EXPECT_EQ(traces[i].samples[1], i < 2 ? Voxel(1, i + 1, 2) : 0.0F);
  }
  EXPECT_EQ(shell::Traces.TraceHeader.Distance, 1.0) << "the last trace: (3 - 1) * 0.5";
}

TEST_F(TimeSliceFilter3DTest, ARunThatCannotStartIsRefusedBeforeTheSlices) {
  struct Case {
    const char* step;
    float lineIncrement;
    std::string message;
  };
  for (const Case& c : {Case{"2D-Walsh filter", 0, "line increment of 3D-file %s is not above 0 - please enter the "
                                                    "distance of the lines in the file header"},
                        Case{"speckle filter", -1, "line increment of 3D-file %s is not above 0 - please enter the "
                                                   "distance of the lines in the file header"}}) {
    const std::string input = ThreeDFile({4, 4}, 8, Voxel, 3, c.lineIncrement);
    // Set after ThreeDFile, which has prepared the Walsh step. Run then takes the way through the
    // step's name and options instead of calling the slice routine directly.
    Step().StepName = c.step;
    options_.TimeSlice = true;
    const RunResult result = Run();
    EXPECT_TRUE(result.failed) << c.step;
    std::string message = c.message;
    // The path is known after the file is written, so the placeholder of the table is filled in
    // here.
    if (const size_t at = message.find("%s"); at != std::string::npos) message.replace(at, 2, input);
    EXPECT_EQ(prompter_.LastMessageText(), message);
    EXPECT_TRUE(platform::FindEntries(PathOf("PROCDATA"), "*.*").empty());
    // No slice was announced: the refusal comes before the loop over the slices.
    for (const std::string& text : progress_.Texts()) EXPECT_EQ(text.find("timeslice"), std::string::npos) << text;
  }
}

// The Walsh filter of the slices equals "2D-Walsh spectrum" and "2D-Walsh filter" run on the
// slice written as a profile, value for value, in a 16-bit and a float format.
TEST_F(TimeSliceFilter3DTest, TheWalshFilterOfASliceIsTheOneOfTheSliceAsAProfile) {
  const auto irregular = [](int32_t s, int32_t t, int32_t l) {
    return static_cast<float>(std::sin(s * 0.9 + t * 1.7 + l * 0.4) * 300 + t * l);
  };
  for (const int32_t format : {2, 3}) {
    SCOPED_TRACE(format);
    const std::string input = ThreeDFile({12, 12, 10, 12, 12}, 6, irregular, format);
    // A notch over part of the coefficient plane of 16 x 8 with a taper.
    const auto polygon = [] {
      // Starting from 0 makes a second call replace the polygon instead of adding to it. The
      // vertices are stored from index 1.
      shell::EditValues.Count = 0;
      const std::array<std::array<int32_t, 2>, 4> vertices{{{2, 2}, {9, 1}, {12, 6}, {4, 7}}};
      for (const auto& [trace, value] : vertices) {
        const int32_t i = ++shell::EditValues.Count;
        shell::EditValues.TraceNumbers[i] = trace;
        shell::EditValues.Values[i] = static_cast<float>(value);
      }
    };
    const auto filterStep = [] {
      Step().StepName = "2D-Walsh filter";
      Step().IntParams[P::FilterRange] = 1;
      Step().IntParams[P::Taper] = FKTaperLinear;
      Step().FloatParams[P::TaperWidthY] = 1;
      Step().FloatParams[P::TaperWidthX] = 2;
    };
    polygon();
    filterStep();
    options_.TimeSlice = true;
    // The list of texts goes on growing over both formats, so the search below starts at this
    // run's first text.
    const size_t textsBefore = progress_.Texts().size();
    ASSERT_FALSE(Run().failed) << prompter_.LastMessageText();
    EXPECT_EQ(shell::EditValues.Count, 4) << "the polygon is kept for every slice";
    const std::vector<OutputTrace> sliced = ReadOutput();
    ASSERT_EQ(sliced.size(), 58U);
    // No progress of the 2D filter between the slices.
    bool inSlices = false;
    for (size_t i = textsBefore; i < progress_.Texts().size(); ++i) {
      const std::string& text = progress_.Texts()[i];
      // rfind with position 0 tests for a prefix. Texts before the first slice are free; after it
      // they must announce a slice or a trace.
      if (text.rfind("processing timeslice no: ", 0) == 0) {
        inSlices = true;
      } else if (inSlices) {
        EXPECT_EQ(text.rfind("processing trace no: ", 0), 0U) << text;
      }
    }

    // Slice 4 as DUMMYDAT, then through the two steps of the 2D window.
    Prepare(input, "2D-Walsh spectrum");
    RunResult written;
    StepRoutineCall call{written.failed, platform::CancelProcessing, false, {}, filter_.PreviewImages};
    ProcessTimeSliceFilter3D(call, true, 4, 3);
    ASSERT_FALSE(written.failed);
    const std::string slice = PathOf("DUMMYDAT.DAT");
    Prepare(slice, "2D-Walsh spectrum");
    OutputNaming.SavedInputFileName = slice;
    // The window covers the whole slice: 12 positions of the longest line by 5 lines.
    Step().FloatParams[FkSpectrumParams::FirstTrace] = 1;
    Step().FloatParams[FkSpectrumParams::LastTrace] = 12;
    Step().FloatParams[FkSpectrumParams::FirstSample] = 1;
    Step().FloatParams[FkSpectrumParams::LastSample] = 5;
    shell::Globals.OutputFileName = PathOf("DUMMYFK.DAT");
    shell::FileHeader.OutputHeaderFileName = PathOf("DUMMYFK.PAR");
    // The slice is an ordinary profile now, so both steps must run without the time-slice option.
    // The spectrum goes to DUMMYFK, which is then the input of the filter.
    options_.TimeSlice = false;
    RunResult result;
    RunTraceProcessingStep(result.failed, platform::CancelProcessing, result.handled, false, true, options_);
    ASSERT_FALSE(result.failed) << prompter_.LastMessageText();
    Prepare(PathOf("DUMMYFK.DAT"), "2D-Walsh filter");
    // The same polygon and parameters as in the run over the slices, set again after Prepare, so
    // both ways filter alike.
    polygon();
    filterStep();
    shell::Globals.OutputFileName = PathOf("DUMMYDA1.DAT");
    shell::FileHeader.OutputHeaderFileName = PathOf("DUMMYDA1.PAR");
    RunTraceProcessingStep(result.failed, platform::CancelProcessing, result.handled, false, true, options_);
    ASSERT_FALSE(result.failed) << prompter_.LastMessageText();
    const std::vector<OutputTrace> profile = ReadOutput();
    ASSERT_EQ(profile.size(), 12U);
    ASSERT_EQ(shell::FileHeader.NumberOfSamples, 5);
    const std::array<int32_t, 5> lines{12, 12, 10, 12, 12};
    for (int32_t t = 0; t < 12; ++t) {
      // Index of the first trace of line l in the output, where the lines follow one another. For
      // t = 11 and l = 3 it is 12 + 12 + 10 = 34, so trace 45 is compared. A line too short for t
      // is skipped but still adds its length.
      int32_t first = 0;
      for (int32_t l = 0; l < 5; ++l) {
        if (t < lines[static_cast<size_t>(l)]) {
          ASSERT_EQ(sliced[static_cast<size_t>(first + t)].samples[3], profile[static_cast<size_t>(t)].samples[l])
              << t << " " << l;
        }
        first += lines[static_cast<size_t>(l)];
      }
    }
  }
}

// "speckle filter" with "use 3D-data" filters each slice as the speckle filter filters a section
// of the slice's traces and lines (a float format: no rounding between the steps).
TEST_F(TimeSliceFilter3DTest, TheSpeckleFilterOfASliceIsTheOneOfTheSliceAsASection) {
  const auto irregular = [](int32_t s, int32_t t, int32_t l) {
    // The offset of 400 outweighs the swing of 300, so the values stay above 100 and the zeros
    // come from missing positions alone.
    return static_cast<float>(std::sin(s * 0.9 + t * 1.7 + l * 0.4) * 300 + 400 + t * l);
  };
  const std::array<int32_t, 5> lines{12, 12, 10, 12, 12};
  ThreeDFile({lines.begin(), lines.end()}, 6, irregular);
  Step().StepName = "speckle filter";
  Step().FloatParams[SpeckleParams::CellSize] = 5;
  Step().FloatParams[SpeckleParams::Strength] = 1;
  options_.TimeSlice = true;
  options_.SpeckleItemIndex = 1;
  ASSERT_FALSE(Run().failed) << prompter_.LastMessageText();
  const std::vector<OutputTrace> sliced = ReadOutput();
  ASSERT_EQ(sliced.size(), 58U);

  constexpr int32_t kSample = 4;
  std::vector<float> slice(12 * 5, 0.0F);
  for (int32_t t = 0; t < 12; ++t) {
    for (int32_t l = 0; l < 5; ++l) {
      if (t < lines[static_cast<size_t>(l)]) slice[static_cast<size_t>(t * 5 + l)] = irregular(kSample, t + 1, l + 1);
    }
  }
  const bool stop = false;
  // Filters `slice` in place with the parameters still set in Step() from the run above. The
  // result 12 equals the number of traces of the section.
  ASSERT_EQ(FilterSpeckleSection({slice, 12, 5}, Step(), stop, true), 12);
  for (int32_t t = 0; t < 12; ++t) {
    int32_t first = 0;
    for (int32_t l = 0; l < 5; ++l) {
      if (t < lines[static_cast<size_t>(l)]) {
        EXPECT_EQ(sliced[static_cast<size_t>(first + t)].samples[kSample - 1], slice[static_cast<size_t>(t * 5 + l)])
            << t << " " << l;
      }
      first += lines[static_cast<size_t>(l)];
    }
  }
}

}  // namespace
}  // namespace processing::steptest
