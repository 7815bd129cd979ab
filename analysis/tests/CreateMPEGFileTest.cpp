// The movie recorder with the 2D window as its host: the movie file in the project folder, the
// picture types by "MJPEG" and the frequency, pause and play, the ways a recording stops, and
// the frames as a standard decoder sees them.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "analysis/forms/CreateMPEGFile.h"
#include "analysis/tests/DataAnalysisFixture.h"
#include "analysis/tests/MovieSlides.h"
#include "analysis/tests/MpegDecoding.h"
#include "analysis/tests/MpegStreamReader.h"
#include "platform/qt/RadioGroup.h"
#include "platform/testing/FileSizeLimit.h"
#include "platform/testing/WindowFit.h"
#include "threed/forms/ThreeDFormsState.h"

namespace analysis {
namespace {

// Reads the whole file in binary mode; a file that cannot be opened gives an empty vector, so size
// checks in the tests catch a missing movie.
std::vector<uint8_t> Bytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class CreateMPEGFileTest : public testsupport::DataAnalysisTest {
 protected:
  void SetUp() override {
    DataAnalysisTest::SetUp();
    // Every test starts with a profile loaded in window 1, because a replot needs data to make a
    // new slide from.
    Open(window_.procdata1, {Profile("LINEA.00T", 40, 30, Ramp)});
  }
  void TearDown() override {
    // The recorder goes before the base class takes down its fixture. Deleting a null pointer does
    // nothing, so a test that has no recorder left may end here too.
    delete CreateMPEGFile;
    DataAnalysisTest::TearDown();
  }
  // "create mpeg file" in the 2D window, the name typed.
  TCreateMPEGFile& OpenRecorder(const std::string& name) {
    // The same action also stops a recording when it is triggered while checked, so this helper
    // relies on the item being unchecked beforehand.
    window_.creatempegfile1->trigger();
    EXPECT_NE(CreateMPEGFile, nullptr);
    CreateMPEGFile->MPEGFileNameEdit->setText(QString::fromStdString(name));
    return *CreateMPEGFile;
  }
  std::string Movie(const std::string& name) const { return folder_ / ("proj/" + name + ".mpg"); }
  // The movie as ffmpeg decodes it, at the size its sequence header gives.
  testsupport::Decoded DecodeMovie(const std::string& name) const {
    const testsupport::ReadMovie movie = testsupport::ReadMpegMovie(Bytes(Movie(name)));
    return testsupport::DecodeWithFfmpeg(folder_, Movie(name), movie.Width, movie.Height);
  }
  // A new slide: the window plots again.
  void Replot() { window_.LoadDataClick(window_.Plot1); }
  // Files of the project folder other than its subfolders.
  std::vector<std::string> ProjectFiles() const {
    // The directory iterator gives no fixed order, so the result can be compared directly only
    // with a list of at most one file.
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder_ / "proj"))
      if (entry.is_regular_file()) files.push_back(entry.path().filename().string());
    return files;
  }
};

TEST_F(CreateMPEGFileTest, ThreeSlidesAtEightHertzAreThreeIPicturesEachHeldTwice) {
  TCreateMPEGFile& recorder = OpenRecorder("line1");
  EXPECT_TRUE(recorder.isVisible());
  recorder.MPEGRecord->click();
  EXPECT_TRUE(recorder.MPEGPlay->isChecked());
  // Pressing record takes the first slide at once; the two replots below therefore bring the count
  // to 3, not 2.
  EXPECT_EQ(recorder.MPEGActSlide->value(), 1);
  Replot();
  Replot();
  EXPECT_EQ(recorder.MPEGActSlide->value(), 3);
  recorder.MPEGStop->click();
  EXPECT_EQ(testsupport::PictureTypes(Movie("line1")), "IPPIPPIPP");
  const std::vector<uint8_t> bytes = Bytes(Movie("line1"));
  // Without four bytes, the iterator `end() - 4` below would be invalid, so the test has to stop
  // here.
  ASSERT_GE(bytes.size(), 4u);
  // 00 00 01 B7 is the MPEG sequence end code, which shows that stop finished the stream properly.
  EXPECT_EQ(std::vector<uint8_t>(bytes.end() - 4, bytes.end()), (std::vector<uint8_t>{0, 0, 1, 0xB7}));
  // The movie is the only file left in the folder, so no work file stays behind either.
  EXPECT_EQ(ProjectFiles(), std::vector<std::string>{"line1.mpg"});
  // Idle and closed, the menu item unchecked.
  EXPECT_FALSE(recorder.isVisible());
  EXPECT_FALSE(window_.creatempegfile1->isChecked());
  EXPECT_EQ(recorder.MPEGActSlide->value(), 0);
  EXPECT_FALSE(recorder.MPEGPlay->isEnabled());
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(CreateMPEGFileTest, WithoutMjpegEveryTenthSlideIsAnIPicture) {
  TCreateMPEGFile& recorder = OpenRecorder("ten");
  recorder.MJPEGOnly->setChecked(false);
  recorder.MPEGFrequency->SetItemIndex(0);  // "24 Hz": no repeated pictures
  recorder.MPEGRecord->click();
  for (int slide = 1; slide <= 10; ++slide) Replot();
  recorder.MPEGStop->click();
  EXPECT_EQ(testsupport::PictureTypes(Movie("ten")), "IPPPPPPPPPI");
}

TEST_F(CreateMPEGFileTest, TheSliderChoosesTheQuantiserAndPictureSidesGrowToMacroblocks) {
  struct Case {
    int slider, quantiser;
  };
  // These are the slider positions 0 and 7 with the quantiser each must put into the picture
  // header: 1 is the finest step, 16 a coarse one.
  for (const Case c : {Case{0, 1}, Case{7, 16}}) {
    SCOPED_TRACE(c.slider);
    // A host whose display is 500 x 300 pixels.
    QObject owner;
    RegisterMovieHost(owner, MovieHostKind::ThreeD,
                      {.ItemChecked = [] { return true; },
                       .UncheckItem = [] {},
                       .TakeSlide = [] { CreateMPEGFile->RecordSlide(QImage(500, 300, QImage::Format_RGB32), MovieHostKind::ThreeD); },
                       .StopRecording = {}});
    TCreateMPEGFile& recorder = OpenRecorder("q" + std::to_string(c.slider));
    recorder.tbQuant->setValue(c.slider);
    recorder.MPEGRecord->click();
    recorder.MPEGStop->click();
    const testsupport::ReadMovie movie = testsupport::ReadMpegMovie(Bytes(Movie("q" + std::to_string(c.slider))));
    // Sides grow to the next multiple of 16: 500 becomes 32 * 16 = 512 and 300 becomes 19 * 16 =
    // 304.
    EXPECT_EQ(movie.Width, 512);
    EXPECT_EQ(movie.Height, 304);
    // The single slide taken by record is held for three pictures.
    ASSERT_EQ(movie.Pictures.size(), 3u);
    EXPECT_EQ(movie.Pictures[0].Quantiser, c.quantiser);
    EXPECT_TRUE(movie.Ended);
  }
}

TEST_F(CreateMPEGFileTest, TheRowsAndColumnsAddedForWholeMacroblocksAreWhiteAsTheCopiesBackground) {
  QImage black(500, 300, QImage::Format_RGB32);
  black.fill(Qt::black);
  QObject owner;
  RegisterMovieHost(owner, MovieHostKind::ThreeD,
                    {.ItemChecked = [] { return true; },
                     .UncheckItem = [] {},
                     .TakeSlide = [&black] { CreateMPEGFile->RecordSlide(black, MovieHostKind::ThreeD); },
                     .StopRecording = {}});
  TCreateMPEGFile& recorder = OpenRecorder("padded");
  recorder.MPEGRecord->click();
  recorder.MPEGStop->click();
  const testsupport::Decoded decoded = DecodeMovie("padded");
  ASSERT_FALSE(decoded.frames.empty()) << decoded.errors;
  const testsupport::Planes& frame = decoded.frames.front();
  ASSERT_EQ(frame.width, 512);
  // The luma plane is stored row by row, so pixel (x, y) is at y * width + x.
  const auto luma = [&frame](int x, int y) { return int{frame.y[static_cast<size_t>(y * frame.width + x)]}; };
  // In video range, black is luma 16 and white 235; the tolerance of 4 allows for lossy coding.
  // The picture covers x 0..499 and y 0..299, so x = 508 and y = 302 fall into the added columns
  // 500..511 and rows 300..303.
  EXPECT_NEAR(luma(100, 100), 16, 4) << "the picture";
  EXPECT_NEAR(luma(508, 100), 235, 4) << "the columns added at the right";
  EXPECT_NEAR(luma(100, 302), 235, 4) << "the rows added below";
}

TEST_F(CreateMPEGFileTest, TheTotalScreenOptionRecordsTheWholeScreen) {
  TCreateMPEGFile& recorder = OpenRecorder("screen");
  recorder.MPEGTotalScreen->setChecked(true);
  recorder.MPEGRecord->click();
  recorder.MPEGStop->click();
  const QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  // Qt gives the geometry in device-independent pixels; the ratio turns it into the physical
  // pixels of a screen copy.
  const QSize size = screen->geometry().size() * screen->devicePixelRatio();
  const testsupport::ReadMovie movie = testsupport::ReadMpegMovie(Bytes(Movie("screen")));
  EXPECT_EQ(movie.Width, MovieSideOf(size.width()));
  EXPECT_EQ(movie.Height, MovieSideOf(size.height()));
}

TEST_F(CreateMPEGFileTest, PauseThenPlayContinuesTheMovieAndItsCount) {
  TCreateMPEGFile& recorder = OpenRecorder("paused");
  recorder.MPEGRecord->click();
  recorder.MPEGPause->click();
  EXPECT_FALSE(recorder.MPEGPlay->isChecked());
  // A replot during the pause is dropped, not queued: the count stays at 1 and the movie ends up
  // with two slides, not three.
  Replot();
  EXPECT_EQ(recorder.MPEGActSlide->value(), 1);
  recorder.MPEGPlay->click();
  EXPECT_FALSE(recorder.MPEGPause->isChecked());
  Replot();
  EXPECT_EQ(recorder.MPEGActSlide->value(), 2);
  recorder.MPEGStop->click();
  EXPECT_EQ(testsupport::PictureTypes(Movie("paused")), "IPPIPP");
}

TEST_F(CreateMPEGFileTest, EveryScrollStepWhileRecordingIsASlide) {
  window_.SpeedButton12Click(window_.SpeedButton12);  // zoomed in, so that window 1 scrolls
  // A scroll bar clamps setValue to its maximum, so without this range the step to 3 below might
  // not scroll as intended.
  ASSERT_GT(window_.HorScrollBars[1]->maximum(), 3);
  TCreateMPEGFile& recorder = OpenRecorder("scrolled");
  recorder.MPEGRecord->click();
  window_.HorScrollBars[1]->setValue(3);
  // One is the slide from pressing record, the other the scroll. A jump straight to 3 is one
  // change of value and so one slide.
  EXPECT_EQ(recorder.MPEGActSlide->value(), 2);
  recorder.MPEGStop->click();
}

TEST_F(CreateMPEGFileTest, PlayWorksOnlyWhileRecording) {
  TCreateMPEGFile& recorder = OpenRecorder("x");
  // The button is disabled while idle, and click() does nothing on a disabled button; enabling it
  // by hand lets the click reach its handler.
  recorder.MPEGPlay->setEnabled(true);
  recorder.MPEGPlay->click();
  EXPECT_FALSE(recorder.MPEGPlay->isChecked());
}

TEST_F(CreateMPEGFileTest, EveryWayOfStoppingEndsADecodableMovie) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*stop)(TDataAnalysis&, TCreateMPEGFile&);
  };
  for (const Case c : {
           Case{"stop", [](TDataAnalysis&, TCreateMPEGFile& r) { r.MPEGStop->click(); }},
           Case{"record released", [](TDataAnalysis&, TCreateMPEGFile& r) { r.MPEGRecord->click(); }},
           Case{"recorder closed", [](TDataAnalysis&, TCreateMPEGFile& r) { r.close(); }},
           Case{"item unchecked", [](TDataAnalysis& w, TCreateMPEGFile&) { w.creatempegfile1->trigger(); }},
           Case{"2D window closed", [](TDataAnalysis& w, TCreateMPEGFile&) { w.close(); }},
       }) {
    SCOPED_TRACE(c.what);
    // Shown again on each pass, since the stopping ways include closing the window.
    window_.show();
    // All cases write the same file name, so each also shows that a new recording replaces the
    // earlier movie.
    TCreateMPEGFile& recorder = OpenRecorder("stopped");
    recorder.MPEGRecord->click();
    Replot();
    c.stop(window_, recorder);
    EXPECT_FALSE(window_.creatempegfile1->isChecked());
    const testsupport::Decoded decoded = DecodeMovie("stopped");
    EXPECT_EQ(decoded.errors, "");
    EXPECT_EQ(testsupport::PictureTypes(Movie("stopped")), "IPPIPP");
    // The global is asked instead of `recorder`, because the reference would dangle if stopping
    // had deleted the form.
    if (CreateMPEGFile != nullptr) {
      EXPECT_FALSE(CreateMPEGFile->isVisible());
      EXPECT_FALSE(CreateMPEGFile->MPEGRecord->isChecked());
    }
  }
}

TEST_F(CreateMPEGFileTest, ClosingThe2DWindowLeavesARecordingForAnotherWindow) {
  QObject owner;
  bool checked = true;
  RegisterMovieHost(owner, MovieHostKind::ThreeD,
                    {.ItemChecked = [&] { return checked; },
                     .UncheckItem = [&] { checked = false; },
                     .TakeSlide = [] { CreateMPEGFile->RecordSlide(QImage(64, 48, QImage::Format_RGB32), MovieHostKind::ThreeD); },
                     .StopRecording = {}});
  // Made directly, not through the 2D window's menu item, so that item stays unchecked and the 3D
  // host is the one recording.
  CreateMPEGFile = new TCreateMPEGFile(&window_);
  CreateMPEGFile->MPEGFileNameEdit->setText(QStringLiteral("other"));
  CreateMPEGFile->MPEGRecord->click();
  window_.close();
  // The 2D window is the recorder's parent, yet closing it may neither delete the recorder nor
  // stop it.
  ASSERT_NE(CreateMPEGFile, nullptr);
  EXPECT_TRUE(CreateMPEGFile->MPEGRecord->isChecked());
  CreateMPEGFile->MPEGStop->click();
  // Stopping reaches the 3D host through its UncheckItem callback, which clears the flag captured
  // by reference.
  EXPECT_FALSE(checked);
  EXPECT_EQ(testsupport::PictureTypes(Movie("other")), "IPP");
}

TEST_F(CreateMPEGFileTest, ASizeChangeStopsWithAValidMovieOfTheSlidesSoFar) {
  TCreateMPEGFile& recorder = OpenRecorder("resized");
  recorder.MPEGRecord->click();
  Replot();
  window_.resize(760, 540);
  // Lets pending resize and layout events arrive before the handler is called directly, so that
  // the display already has its new size.
  QApplication::processEvents();
  window_.FormResize(nullptr);
  // The whole list is compared, so the change is reported just once even if several resize events
  // follow.
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"bitmap size has been changed during MPEG generation"});
  EXPECT_FALSE(recorder.MPEGRecord->isChecked());
  EXPECT_FALSE(window_.creatempegfile1->isChecked());
  // The two slides of the old size are kept; the one that differs in size is not written, as a
  // stream has one picture size.
  EXPECT_EQ(testsupport::PictureTypes(Movie("resized")), "IPPIPP");
}

TEST_F(CreateMPEGFileTest, NamesThatAreNotPlainFileNamesCreateNothing) {
  // An empty name is refused silently; the others are refused with a message. The backslash counts
  // as a folder separator on every platform.
  for (const char* name : {"", "../up", "sub/line", "a\\b"}) {
    SCOPED_TRACE(name);
    // Messages add up in the prompter, so those of the previous name are removed before the exact
    // comparison below.
    prompter_.Clear();
    TCreateMPEGFile& recorder = OpenRecorder(name);
    recorder.MPEGRecord->click();
    EXPECT_FALSE(recorder.MPEGRecord->isChecked());
    EXPECT_FALSE(recorder.MPEGPlay->isEnabled());
    EXPECT_EQ(prompter_.MessageTexts(), std::string(name).empty()
                                            ? std::vector<std::string>{}
                                            : std::vector<std::string>{"the filename must not contain a folder: " +
                                                                       std::string(name)});
    EXPECT_TRUE(ProjectFiles().empty());
  }
  // "../up" taken from the project folder would land here, one level above it, where ProjectFiles
  // does not look.
  EXPECT_FALSE(std::filesystem::exists(folder_ / "up.mpg"));
}

TEST_F(CreateMPEGFileTest, AFileThatCannotBeCreatedIsReportedAndLeavesTheRecorderIdle) {
  // Set after SetUp has loaded the profile, so that only creating the movie meets the missing
  // folder.
  shell::Globals.ProjectDir = folder_ / "missing";
  TCreateMPEGFile& recorder = OpenRecorder("line1");
  recorder.MPEGRecord->click();
  ASSERT_EQ(prompter_.Messages().size(), 1u);
  EXPECT_NE(prompter_.LastMessageText().find("cannot be created"), std::string::npos);
  EXPECT_FALSE(recorder.MPEGRecord->isChecked());
  EXPECT_FALSE(recorder.MPEGStop->isEnabled());
  Replot();  // no slide is taken
  EXPECT_EQ(recorder.MPEGActSlide->value(), 0);
}

// A full disk: the error shows when the file's buffer is written out, during the recording or
// at its stop; either way the recording ends and the movie ends after its last whole slide.
TEST_F(CreateMPEGFileTest, AWriterErrorStopsTheRecordingAndKeepsADecodableMovie) {
  TCreateMPEGFile& recorder = OpenRecorder("full");
  recorder.MPEGRecord->click();
  {
    // Room for a few more slides only.
    const platform::testsupport::FileSizeLimit disk(60000);
    // Ends as soon as a write error has released the record button; 40 replots bound the loop when
    // the error does not show by then.
    for (int slide = 0; slide < 40 && recorder.MPEGRecord->isChecked(); ++slide) Replot();
    // Data still in the buffer is written at the stop, so the error can first show here.
    if (recorder.MPEGRecord->isChecked()) recorder.MPEGStop->click();
  }
  EXPECT_FALSE(recorder.MPEGRecord->isChecked());
  EXPECT_FALSE(window_.creatempegfile1->isChecked());
  // Exactly one message: a failed write must not be reported again when the file is closed.
  ASSERT_EQ(prompter_.Messages().size(), 1u);
  EXPECT_NE(prompter_.LastMessageText().find("last complete slide"), std::string::npos);
  const std::string types = testsupport::PictureTypes(Movie("full"));
  EXPECT_GE(types.size(), 3u);
  // A slide is three pictures, so a remainder would mean a slide cut off in the middle.
  EXPECT_EQ(types.size() % 3, 0u) << types;
  EXPECT_LE(std::filesystem::file_size(Movie("full")), 60000u);
  EXPECT_EQ(DecodeMovie("full").errors, "");
  // The end code has to fit as well, although the error came from lack of room.
  EXPECT_TRUE(testsupport::ReadMpegMovie(Bytes(Movie("full"))).Ended);
}

// From the menu item on: two loads into slot 1 while recording; each decoded slide is the
// window picture.
TEST_F(CreateMPEGFileTest, TheMovieShowsTheWindowPictureOfEachSlide) {
  TCreateMPEGFile& recorder = OpenRecorder("loads");
  recorder.MPEGRecord->click();
  // Each window picture is copied right after its slide is taken, since the next load replaces it.
  std::vector<QImage> slides{window_.WindowPicture(window_.creatempegfile1)};
  Open(window_.procdata1, {Profile("LINEB.00T", 40, 30, Spike)});
  slides.push_back(window_.WindowPicture(window_.creatempegfile1));
  Open(window_.procdata1, {Profile("LINEC.00T", 60, 30, Ramp)});
  slides.push_back(window_.WindowPicture(window_.creatempegfile1));
  // Each load plots the window once and so adds one slide to the one taken by record.
  EXPECT_EQ(recorder.MPEGActSlide->value(), 3);
  recorder.MPEGStop->click();

  // Rounds up to whole macroblocks in integer arithmetic: 500 gives 515 / 16 = 32, then 512, while
  // 512 stays 512.
  const int width = (slides[0].width() + 15) / 16 * 16, height = (slides[0].height() + 15) / 16 * 16;
  const testsupport::Decoded decoded = testsupport::DecodeWithFfmpeg(folder_, Movie("loads"), width, height);
  EXPECT_EQ(decoded.errors, "");
  ASSERT_EQ(decoded.frames.size(), 9u);
  // If the loads left the picture unchanged, a movie repeating its first slide would pass the
  // comparison below.
  EXPECT_NE(slides[0], slides[1]);
  for (size_t i = 0; i < slides.size(); ++i) {
    EXPECT_GE(testsupport::SlideLumaPsnr(slides[i], decoded.frames[3 * i]), 35) << "slide " << i;
  }
}

TEST_F(CreateMPEGFileTest, TheRecorderFitsTheScreenWithWholeCaptionsAndDrawsThem) {
  TCreateMPEGFile& recorder = OpenRecorder("");
  platform::testsupport::ExpectFitsWithWholeCaptions(recorder);
  platform::testsupport::ExpectPlacedOnScreen(recorder);
  EXPECT_FALSE(recorder.MPEGGpsMap->isVisible());
  // Preset to a different code, so that the 44 below can only come from FormActivate.
  threed::Analysis3D.ActiveWindowCode = 40;
  recorder.FormActivate();
  EXPECT_TRUE(recorder.MPEGTotalScreen->isEnabled());
  EXPECT_EQ(threed::Analysis3D.ActiveWindowCode, 44) << "the recorder was active last";
  // The label's caption is drawn in dark pixels on the light window.
  const QImage shot = recorder.grab().toImage();
  const QRect label = recorder.MPEGFileNameLabel->geometry();
  int dark = 0;
  // QRect's bottom() and right() are the last row and column inside the rectangle, hence <= in
  // both loops.
  for (int y = label.top(); y <= label.bottom(); ++y)
    for (int x = label.left(); x <= label.right(); ++x) dark += qGray(shot.pixel(x, y)) < 100 ? 1 : 0;
  EXPECT_GT(dark, 10);
}

}  // namespace
}  // namespace analysis
