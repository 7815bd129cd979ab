// The filter window's work with files: the used processing labels, the wavelet loader, the
// saved reference trace and the batch start.
#include <QImage>
#include <QListWidget>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "platform/FileSystem.h"
#include "platform/qt/RadioGroup.h"
#include "platform/testing/ModalDialogDriver.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/StepParameters.h"
#include "processing/tests/FilterWindowFixture.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"

namespace processing {
namespace {

using FilterWindowFilesTest = testsupport::FilterWindowTest;

// Black pixels of a preview picture.
int CurvePixels(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    // The mask drops the alpha byte, so a pixel counts only when red, green and blue are all zero;
    // a grey pixel of a smoothed line is left out.
    for (int x = 0; x < image.width(); ++x) count += (image.pixel(x, y) & 0xFFFFFF) == 0 ? 1 : 0;
  }
  return count;
}

TEST_F(FilterWindowFilesTest, TheLabelListShowsTheLabelsUsedForThePrimaryProfile) {
  // The digits of the extension are the label: LINE1.03T and LINE1.07T give 3 and 7 for the
  // primary LINE1.DAT. OTHER.05T lies in the same folder under another base name, so row 5 has to
  // stay empty.
  for (const char* name : {"PROCDATA/LINE1.03T", "PROCDATA/LINE1.07T", "PROCDATA/OTHER.05T"}) {
    std::ofstream(PathOf(name)) << "x";
  }
  Open(&ProcessingWindowGroupFlags::FilterGroup1D);
  window_->ProcessingLabelSpinEditEnter();
  EXPECT_TRUE(window_->ProcLabelsMemo->isVisible());
  // An assertion rather than an expectation, because the loop dereferences item(i), and Qt returns
  // null for a row that does not exist. Row i stands for label i, from 0 to 99, with an empty text
  // where the label is unused.
  ASSERT_EQ(window_->ProcLabelsMemo->count(), 100);
  for (int i = 0; i < 100; ++i) {
    const std::string expected = i == 3 || i == 7 ? std::to_string(i) : "";
    EXPECT_EQ(window_->ProcLabelsMemo->item(i)->text().toStdString(), expected) << i;
  }
  window_->ProcessingLabelSpinEditExit();
  EXPECT_FALSE(window_->ProcLabelsMemo->isVisible());
}

TEST_F(FilterWindowFilesTest, AWaveletTakesTheSampleIntervalOfTheProfile) {
  // The primary profile at 0.1 ns, a wavelet of 40 samples at 0.2 ns.
  const std::string wavelet = WriteProfile("WAVE.00T", {.traces = 1, .samples = 40, .timeIncrement = 0.2F},
                                           [](int32_t, shell::TTraceRecord&, shell::SampleArray& s) {
                                             for (int32_t i = 1; i <= 40; ++i) s[static_cast<size_t>(i)] = static_cast<float>(i);
                                           });
  // This overwrites the LINE1.DAT written by the fixture, because the test needs a known sample
  // interval of 0.1 ns. The defaults are then restored and the primary named again before the
  // window opens, in the order the fixture's SetUp uses.
  WriteProfile("LINE1.DAT", {.traces = 12, .samples = 64, .timeIncrement = 0.1F},
               [](int32_t, shell::TTraceRecord&, shell::SampleArray& s) { s[20] = 1000; });
  shell::SetFileHeaderDefaults();
  shell::FileHeader.DataFileNames[1] = primary_;
  Open(&ProcessingWindowGroupFlags::FilterGroupDecon);

  // Cancelled: nothing changes.
  prompter_.QueueOpenFiles({});
  // The arguments 6 and false fill slot 1, the desired wavelet, and draw it in image 6; 5 and
  // true, used further down, stand for the input wavelet in slot 2. The empty answer queued before
  // the call acts as the cancelled dialog.
  window_->LoadWaveletTrace(6, false);
  EXPECT_TRUE(Wavelets.ShapingWavelets[1].empty());
  EXPECT_EQ(prompter_.FileDialogs().back().title, "desired wavelet file");

  prompter_.QueueOpenFiles({wavelet});
  window_->LoadWaveletTrace(6, false);
  // The wavelet is resampled to the profile's interval: 40 samples at 0.2 ns become 40 * 0.2 / 0.1
  // = 80 samples at 0.1 ns.
  EXPECT_EQ(Wavelets.ShapingWaveletLengths[1], 80);
  EXPECT_NEAR(Wavelets.ShapingWaveletIntervals[1], 0.1, 1e-6);
  // Samples count from 1, so index 3 lies at 2 * 0.1 = 0.2 ns. That is the time of the wavelet's
  // second sample, whose value is 2.
  EXPECT_NEAR(Wavelets.ShapingWavelets[1][3], 2.0, 1e-3) << "0.2 ns lies on the first wavelet sample's next";
  EXPECT_TRUE(window_->Images[6]->isVisible());
  EXPECT_GT(CurvePixels(window_->Images[6]->Picture().Image()), 40) << "the wavelet is drawn";
  // The wavelet has 40 samples and the profile 64, so a header left over from the wavelet would
  // show in this number.
  EXPECT_EQ(shell::FileHeader.NumberOfSamples, 64) << "the primary header is current again";
  EXPECT_EQ(shell::FileHeader.HeaderFileName, shell::HeaderFileNameFor(primary_));

  // An unreadable file: the message, the buffers as they were.
  const std::string missing = PathOf("GONE.00T");
  prompter_.QueueOpenFiles({missing});
  window_->LoadWaveletTrace(5, true);
  EXPECT_EQ(prompter_.LastMessageText(), "error during reading file " + missing);
  EXPECT_TRUE(FilterWindow.FilterWindowError);
  // The failed load was aimed at slot 2, so slot 1 must still hold the 80 samples of the earlier
  // load and slot 2 must still be empty.
  EXPECT_EQ(Wavelets.ShapingWaveletLengths[1], 80);
  EXPECT_EQ(Wavelets.ShapingWaveletLengths[2], 0);
  EXPECT_EQ(prompter_.FileDialogs().back().title, "input wavelet file");
}

TEST_F(FilterWindowFilesTest, ALoadedExternalTraceIsWhatBackgroundRemovalSubtracts) {
  // The external trace is the primary's own first trace: the filtered preview of trace 1 is flat.
  const std::string external = WriteProfile("EXTERNAL.00T", {.traces = 1, .samples = 64},
                                            [](int32_t, shell::TTraceRecord&, shell::SampleArray& s) { s[20] = 1000; });
  shell::SetFileHeaderDefaults();
  shell::FileHeader.DataFileNames[1] = primary_;
  Open(&ProcessingWindowGroupFlags::FilterGroup2D);
  window_->StepButton("background removal")->setChecked(true);
  Step().StepName = "background removal";
  // The time window runs from 0 to 63, one less than the 64 samples, so the spike at sample 20
  // lies inside it.
  Step().FloatParams[BackgroundRemovalParams::StartTime] = 0;
  Step().FloatParams[BackgroundRemovalParams::EndTime] = 63;
  Step().FloatParams[BackgroundRemovalParams::StartDistance] = 0;
  Step().FloatParams[BackgroundRemovalParams::EndDistance] = 0;
  window_->FinishParameterPanel();
  // The answer has to be queued before the radio group changes, because choosing item 4 is what
  // loads the external trace.
  prompter_.QueueOpenFiles({external});
  window_->RadioGroup1->SetItemIndex(4);
  // The external trace goes into slot 1 of the shaping wavelets, the same buffer that the desired
  // wavelet uses.
  EXPECT_EQ(Wavelets.ShapingWaveletLengths[1], 64);
  EXPECT_GT(CurvePixels(window_->Images[5]->Picture().Image()), 40) << "the external trace is drawn";
  window_->UpdateFilterPreview();
  // Preview 1 still shows the spike of 1000 far from the middle. Preview 2 shows the trace minus
  // an identical one, which is zero everywhere; the two pixels of tolerance leave room for the
  // drawn line itself.
  EXPECT_GT(testsupport::ExcursionOf(Preview(1), 2).widest, 40);
  EXPECT_LE(testsupport::ExcursionOf(Preview(2), 2).widest, 2);
}

TEST_F(FilterWindowFilesTest, TheSavedReferenceTraceReadsBackAsAOneTraceProfile) {
  Open(&ProcessingWindowGroupFlags::FilterGroup1D);
  window_->StepButton("crosscorrelation")->click();
  const std::string saved = PathOf("PROCDATA/REF.00T");
  prompter_.QueueSaveFile(saved);
  window_->SaveReferenceTraceClick();
  // The saved file holds one trace, so a count of 1 here would mean that its header had replaced
  // the one of the loaded profile.
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, 12) << "the loaded profile keeps its trace count";
  // The header name comes from the data name by turning the final T into R, so REF.00T belongs
  // with REF.00R. The read-back at the end of the test depends on this file.
  ASSERT_TRUE(platform::FileExists(PathOf("PROCDATA/REF.00R")));

  // A name without an extension gets .DAT, its header .PAR.
  prompter_.QueueSaveFile(PathOf("PROCDATA/REF2"));
  window_->SaveReferenceTraceClick();
  EXPECT_TRUE(platform::FileExists(PathOf("PROCDATA/REF2.DAT")));
  EXPECT_TRUE(platform::FileExists(PathOf("PROCDATA/REF2.PAR")));

  // A failed write leaves no header behind.
  prompter_.QueueSaveFile(PathOf("NOFOLDER/REF.00T"));
  window_->SaveReferenceTraceClick();
  EXPECT_FALSE(platform::FileExists(PathOf("NOFOLDER/REF.00R")));

  // Reference trace 1 over the whole time window is trace 1 itself: the spike at sample 20.
  shell::FileHeader.HeaderFileName = shell::HeaderFileNameFor(saved);
  shell::ReadFileHeader(1, shell::HeaderModeKeepDisplay, 0);
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, 1);
  platform::RecordFile file;
  ASSERT_TRUE(shell::OpenTraceFile(file, saved));
  shell::SampleArray samples{};
  ASSERT_TRUE(shell::ReadTrace(file, samples, shell::FileHeader.NumberOfSamples));
  // Index 0 is skipped because samples count from 1. Exact comparison is fine since 1000 and 0 are
  // exact as floats, and trace 1 lacks the second spike that the fixture gives to trace 5.
  for (int32_t i = 1; i <= 64; ++i) EXPECT_EQ(samples[static_cast<size_t>(i)], i == 20 ? 1000.0F : 0.0F) << i;
}

TEST_F(FilterWindowFilesTest, BatchStartRunsTheStepOnEachChosenFileWithItsOwnHeader) {
  // The two files have 3 and 5 traces while the primary has 12, so a header carried over from the
  // primary or from the other file would give a wrong count in the results.
  const std::string x = WriteProfile("PROCDATA/X.03T", {.traces = 3, .samples = 64},
                                     [](int32_t, shell::TTraceRecord&, shell::SampleArray& s) { s[10] = 5; });
  const std::string y = WriteProfile("PROCDATA/Y.03T", {.traces = 5, .samples = 64},
                                     [](int32_t, shell::TTraceRecord&, shell::SampleArray& s) { s[10] = 5; });
  shell::SetFileHeaderDefaults();
  shell::FileHeader.DataFileNames[1] = primary_;
  Open(&ProcessingWindowGroupFlags::FilterGroup1D);
  window_->meanfilter->click();
  Type(1, "3");
  // The label becomes the extension of the output: X.03T is processed into label 04, whose header
  // is X.04R.
  window_->ProcessingLabelSpinEdit->setText(QStringLiteral("4"));
  prompter_.QueueOpenFiles({x, y});
  window_->BatchStartClick();
  for (const auto& [name, traces] : {std::pair{"PROCDATA/X.04R", 3}, std::pair{"PROCDATA/Y.04R", 5}}) {
    ASSERT_TRUE(platform::FileExists(PathOf(name))) << name << ": " << prompter_.LastMessageText();
    shell::FileHeader.HeaderFileName = PathOf(name);
    shell::ReadFileHeader(1, shell::HeaderModeKeepDisplay, 0);
    EXPECT_EQ(shell::FileHeader.NumberOfTraces, traces) << name;
  }
  EXPECT_TRUE(prompter_.FileDialogs().back().multiSelect);
  EXPECT_EQ(prompter_.FileDialogs().back().folder, PathOf("PROCDATA"));
  // The primary profile's header came back after the batch.
  EXPECT_EQ(shell::FileHeader.DataFileNames[1], primary_);
}

TEST_F(FilterWindowFilesTest, BatchStartRefusesAStepItCannotReplayAndAsksForTheSecondProfile) {
  Open(&ProcessingWindowGroupFlags::FilterGroup1D);
  Step().StepName = "merge files";
  window_->BatchStartClick();
  EXPECT_EQ(prompter_.LastMessageText(), "processing step merge files not availabe for batch processing");
  // No file dialog was opened, so the refusal comes before the user is asked to choose files.
  EXPECT_TRUE(prompter_.FileDialogs().empty());

  const std::string line = WriteProfile("PROCDATA/LINE1.05T", {.traces = 2, .samples = 64},
                                        [](int32_t, shell::TTraceRecord&, shell::SampleArray&) {});
  shell::SetFileHeaderDefaults();
  shell::FileHeader.DataFileNames[1] = primary_;
  Step().StepName = "mix profile";
  platform::testsupport::TextQuestion shown;
  // The answer must be arranged before BatchStartClick, because the question is modal and the call
  // does not return until it is closed. The caption is stored in shown while the dialog is open
  // and checked afterwards.
  platform::testsupport::AnswerNextTextQuestion(QStringLiteral("b"), shown);
  prompter_.QueueOpenFiles({line});
  window_->BatchStartClick();
  EXPECT_EQ(shown.caption.toStdString(), "additional character(s) for the secondary profile to be inserted");
  // The typed characters go between the base name and the extension: LINE1.05T with "b" gives
  // LINE1b.05T, and the header name follows as LINE1b.05R. The test writes no such file, so only
  // the derived names are checked here.
  EXPECT_EQ(SecondProfile.SecondProfileFile, PathOf("PROCDATA/LINE1b.05T"));
  EXPECT_EQ(SecondProfile.SecondProfileHeaderFile, PathOf("PROCDATA/LINE1b.05R"));
  // The batch works through the global header, so both the data name and the header name must
  // point to the primary again when it ends.
  EXPECT_EQ(shell::FileHeader.DataFileNames[1], primary_);
  EXPECT_EQ(shell::FileHeader.HeaderFileName, shell::HeaderFileNameFor(primary_));
}

}  // namespace
}  // namespace processing
