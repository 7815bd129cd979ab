// The start-ups of the two editions in process, offscreen: the windows each creates in its order,
// the title and modes they leave, the services installed, and Sonvex2DQuick's 2D window driven
// through a quick load up to its close, which ends the program.
#include <QApplication>
#include <QCoreApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QMouseEvent>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "analysis/AnalysisState.h"
#include "analysis/forms/DataAnalysis.h"
#include "analysis/forms/Sonvexw2DQuickGeometryProcessing.h"
#include "app/forms/AboutBox.h"
#include "app/forms/EditionStartup.h"
#include "app/forms/MultiChannelForm.h"
#include "app/forms/ProgramStartup.h"
#include "app/forms/SonvexWin.h"
#include "headers/IoState.h"
#include "io/forms/DataImport.h"
#include "platform/FileSystem.h"
#include "platform/ScriptedPrompter.h"
#include "platform/qt/Application.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "platform/testing/ScopedEnvironment.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/WindowFit.h"
#include "plot/PlotState.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/SequenceRunner.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderRecord.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/scans/TraceLookups.h"
#include "shell/state/ShellState.h"
#include "shell/testing/SyntheticProfile.h"

namespace shell {
namespace {

using platform::testsupport::ScopedEnvironment;
using platform::testsupport::TempFolder;

// The tests start an edition in process and work on its global windows, with file choices and
// answers queued in prompter_ before the click that asks for them. Modal windows are served by
// zero-interval timers, because the click that opens one does not return until it closes. Results
// are read from shared globals such as FileHeader and from files in program_, which stands in for
// the program and project folders. application_ holds the running instance; resetting it removes
// the windows while the claimed instance slot stays taken. The fixture path here climbs three
// folders from the test data folder.
const std::filesystem::path kImportFixtures =
    std::filesystem::path(SV_TEST_DATA_DIR).parent_path().parent_path().parent_path() / "io/import/tests/data";

// A window that no longer exists is listed as "(gone)", so the comparison fails with a readable
// list and not with a crash. className includes the namespace, which is why the expected names
// carry one.
std::vector<std::string> ClassNames(const std::vector<QWidget*>& forms) {
  std::vector<std::string> names;
  for (const QWidget* form : forms) names.push_back(form != nullptr ? form->metaObject()->className() : "(gone)");
  return names;
}

// The order of the members matters, as they are destroyed in reverse: the scoped prompter goes
// before the prompter it refers to, and the environment variable is restored before the lock
// folder it names is removed.
class EditionStartupTest : public platform::testsupport::SharedStateTest {
 protected:
  // The program goes first, while the prompter and the shared state it may use are still there.
  // The import hook and the application name outlive it as globals, so they are put back by hand
  // for the next test.
  void TearDown() override {
    application_.reset();
    io::ImportHandOver.ChooseChannel = nullptr;
    QCoreApplication::setApplicationName(applicationName_);
    SharedStateTest::TearDown();
  }

  // Sonvex2DQuick started, its program and project folder the test's own.
  void StartQuick2D() {
    application_ = std::make_unique<platform::Application>();
    ASSERT_TRUE(StartQuick2DProgram(*application_));
    // Both folders are the same temporary one, so the settings file and the working copies under
    // ROHDATA land where the tests look for them.
    Globals.ProgramDir = Globals.ProjectDir = program_.Path();
    for (const char* folder : {"ROHDATA", "PROCDATA"}) platform::CreateFolder(program_ / folder);
  }
  // The test's copy of an import fixture in the import folder.
  std::string ImportFile(const char* fixture) {
    platform::CreateFolder(program_ / "in");
    const std::string copy = program_ / (std::string("in/") + fixture);
    // The import gets a copy, so nothing is written beside the fixture. copy_file throws when the
    // target already exists, so one test can fetch a given fixture once.
    std::filesystem::copy_file(kImportFixtures / fixture, copy);
    GlobalSettings.ImportDir = program_ / "in";
    return copy;
  }

  // With a lock folder of its own, a test counts just the instances it starts itself, whatever
  // other tests or programs are running.
  TempFolder locks_;
  ScopedEnvironment lockFolder_{"SV_INSTANCE_LOCK_DIR", locks_.Path().c_str()};
  TempFolder program_;
  platform::ScriptedPrompter prompter_;
  platform::ScopedPrompter installed_{prompter_};
  std::unique_ptr<platform::Application> application_;
  // This is read when the fixture is built, before a start can change the name, and TearDown sets
  // it again.
  const QString applicationName_ = QCoreApplication::applicationName();
};

// Three starts follow one another with the same lock folder: the first takes the plain title, the
// second the title with an underscore, and the third finds both slots taken.
TEST_F(EditionStartupTest, Quick2DCreatesItsTwentyTwoWindowsWithTheMainWindowInQuick2DModeFirst) {
  StartQuick2D();
  const std::vector<std::string> expected = {
      "shell::TSonvexWin",          "analysis::TDataAnalysis",
      "shell::TGlobalSettingsForm", "plot::TPlotOptions",
      "processing::TOneDProcessing", "processing::TTraceInterpolationProcessing",
      "io::TDataImport",            "shell::TProcessingStatus",
      "analysis::TSonvexw2DQuickGeometry_Processing", "processing::TSequenceProcessing",
      "analysis::TDataZoomForm",    "plot::TSonvexPrint",
      "analysis::TShowImageForm",   "shell::TAboutBox",
      "maps::TIntChoiceForm",       "picks::TLayerShowForm",
      "io::TTraceHeaderForm",       "picks::TPickSave",
      "shell::TMultiChannelForm",   "threed::TFixedArray3D_Form",
      "maps::TGPSMapForm",          "analysis::TWiggleWindowForm"};
  // The vectors are compared element by element, so a window created in another place fails as
  // much as a missing one.
  EXPECT_EQ(ClassNames(application_->Forms()), expected);
  EXPECT_EQ(application_->MainForm(), SonvexWin);
  EXPECT_EQ(application_->Title(), "Sonvex2DQuick");
  EXPECT_EQ(SonvexWin->windowTitle(), QStringLiteral("Sonvex2DQuick"));
  EXPECT_TRUE(Globals.Quick2DMode);
  EXPECT_EQ(plot::PlotHost.MainFormName, "SonvexWin");
  EXPECT_EQ(application_->HintHidePause(), 2500) << "the platform's hint timings stay";
  EXPECT_EQ(application_->HintPause(), 500);
  EXPECT_TRUE(io::ImportHandOver.ChooseChannel) << "the import asks in the channel form";
  EXPECT_EQ(TAboutBox().windowTitle(), QStringLiteral("About Sonvex2DQuick"));
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();

  // A second start while this one runs takes the second slot, also in quick-2D mode; a third
  // is refused before any window exists.
  application_.reset();
  // The old program is reset beforehand because this assignment alone would build the new
  // Application while the old one still existed.
  application_ = std::make_unique<platform::Application>();
  ASSERT_TRUE(StartQuick2DProgram(*application_));
  EXPECT_EQ(application_->Title(), "Sonvex2DQuick_");
  EXPECT_EQ(SonvexWin->windowTitle(), QStringLiteral("Sonvex2DQuick_"));
  EXPECT_TRUE(Globals.Quick2DMode);
  application_.reset();
  application_ = std::make_unique<platform::Application>();
  EXPECT_FALSE(StartQuick2DProgram(*application_));
  const std::vector<platform::ShownMessage> refused = {
      {platform::MessageKind::Plain, "sorry - it is only allowed to start the program a second time"}};
  // The exact list also proves that the first two starts showed no message.
  EXPECT_EQ(prompter_.Messages(), refused);
  EXPECT_TRUE(application_->Forms().empty());
  // The pointer was cleared with the previous program, and the refused start has not set it again.
  EXPECT_EQ(SonvexWin, nullptr);
}

// Two timers share the work. The driver waits for the 2D window and clicks through two loads, the
// header dialog and the close in a single tick; the answering timer serves the windows which those
// clicks open and which hold the driver up meanwhile. The checks on picture, files and history
// follow once Run has returned.
TEST_F(EditionStartupTest, Quick2DLoadsASegyLineIntoItsTwoDWindowAndEndsWhenThatWindowCloses) {
  StartQuick2D();
  const std::string segy = ImportFile("segy_5_big.sgy");
  const std::string settingsFile = program_ / "Sonvexw.Ini";
  const std::string parameterFile = program_ / "PROCDATA/segy_5_big.sgy.par";
  analysis::TDataAnalysis& window = *analysis::DataAnalysis;
  analysis::TSonvexw2DQuickGeometry_Processing& dialog = *analysis::Sonvexw2DQuickGeometry_Processing;
  bool loaded = false;
  std::vector<float> samples;
  std::vector<float> rawSamples;
  std::string shownFile;
  QImage picture;
  QPoint plotOrigin;  // the picture pixel of the plot area's top left corner
  // The shown line's header and window state when the picture was taken.
  FileHeaderGlobals shownHeader;
  plot::SectionWindowState shownWindow;
  QPointF unitsPerPixel;
  // The geometry dialog: shown after each load and by "Edit File&Header"; what it showed.
  int dialogShows = 0;
  bool handlingDialog = false;
  QString dewowWindow;
  QString bandpassLow;
  QString bandpassHigh;
  bool filtersOfferedAgain = false;
  QTimer driver;
  driver.setInterval(0);
  QElapsedTimer running;
  running.start();
  QObject::connect(&driver, &QTimer::timeout, [&] {
    // The limit of 60 seconds turns a hanging run into a failure: exit(1) ends the loop, and the
    // exit code check below fails as well.
    if (running.elapsed() > 60000) {  // a window the test did not expect is waiting
      ADD_FAILURE() << "the program did not end";
      QCoreApplication::exit(1);
      return;
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != &window || loaded) return;
    // The flag is set before the first click, so that later ticks do not start the sequence again.
    loaded = true;
    platform::testsupport::ExpectPlacedOnScreen(window);
    platform::testsupport::ExpectFrameFitsFreeArea(window);
    prompter_.QueueOpenFiles({segy}, 1);
    window.SpeedButton8->click();
    // Pending events are handled first, so that the picture copied below shows the loaded line.
    QCoreApplication::processEvents();
    // Everything the later checks need is copied now, because the second load overwrites the
    // header, the window state and the picture.
    shownFile = FileHeader.DataFileNames[1];
    samples = testprofile::ReadProfileSamples(shownFile);
    rawSamples = testprofile::ReadProfileSamples(io::ImportConversion.ConvertedDataFile);
    picture = window.Images[1]->Picture().Image();
    plotOrigin = QPoint(plot::PlotGlobals.PlotMarginLeft, plot::PlotGlobals.PlotMarginTop);
    shownHeader = FileHeader;
    shownWindow = analysis::AnalysisWindow.Win[1];
    unitsPerPixel = QPointF(plot::PlotGlobals.XUnitsPerPixel[1], plot::PlotGlobals.YUnitsPerPixel[1]);
    // The first load must have left this file, since its presence is what makes the second load
    // ask its question.
    EXPECT_TRUE(platform::FileExists(parameterFile));
    // The same line again: its parameter file is offered, and Yes ticks the filters again.
    prompter_.QueueOpenFiles({segy}, 1);
    prompter_.QueueYesNo(true);
    window.SpeedButton8->click();
    QCoreApplication::processEvents();
    // "Edit File&Header" on the line shows the dialog.
    window.EditFileHeader1->trigger();
    // Closing the 2D window ends the program, so Run returns with code 0.
    window.close();
  });
  // The windows the loads open inside the driver's handler (a timer does not run again while
  // its handler runs).
  QTimer answering;
  answering.setInterval(0);
  QObject::connect(&answering, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == io::DataImport) {  // the import converts as it opens; a mouse movement closes it
      QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
      // sendEvent delivers at once and needs no real pointer, so it also works on the offscreen
      // platform.
      QApplication::sendEvent(io::DataImport, &move);
      return;
    }
    // The flag keeps one showing from being counted twice should event handling inside this block
    // bring the lambda in again.
    if (modal == &dialog && !handlingDialog) {
      handlingDialog = true;
      // The expected showings are 1 for the first load, 2 for the repeated load and 3 for "Edit
      // File&Header".
      ++dialogShows;
      if (dialogShows == 1) {
        // The first load: dewow and band-pass with the defaults of the line's frequency,
        // "apply/close".
        platform::testsupport::ExpectPlacedOnScreen(dialog);
        platform::testsupport::ExpectFrameFitsFreeArea(dialog);
        dialog.SubtractMean->setChecked(true);
        dialog.Bandpassbutterworth->setChecked(true);
        // The three values are kept before the dialog closes, so that the second showing can be
        // compared with what the first load applied.
        dewowWindow = dialog.SubtractMeanEdit1->text();
        bandpassLow = dialog.BandpassbutterworthEdit1->text();
        bandpassHigh = dialog.BandpassbutterworthEdit2->text();
        dialog.CloseButton->click();
      } else {
        if (dialogShows == 2) {
          // All five must agree: both filters ticked, and the dewow window and both band-pass
          // limits as the parameter file recorded them.
          filtersOfferedAgain = dialog.SubtractMean->isChecked() && dialog.Bandpassbutterworth->isChecked() &&
                                dialog.SubtractMeanEdit1->text() == dewowWindow &&
                                dialog.BandpassbutterworthEdit1->text() == bandpassLow &&
                                dialog.BandpassbutterworthEdit2->text() == bandpassHigh;
        }
        // The second and third showings are closed without "apply/close", as they are there to be
        // looked at.
        dialog.close();
      }
      handlingDialog = false;
    }
  });
  driver.start();
  answering.start();
  // The main window's first activation shows the 2D window (the offscreen platform may not
  // activate it by itself).
  QTimer::singleShot(0, [] { SonvexWin->FormActivate(); });
  // Run blocks until the close made by the driver; the activation queued above fires inside it.
  const int exitCode = application_->Run();
  driver.stop();
  answering.stop();

  EXPECT_EQ(exitCode, 0);
  ASSERT_TRUE(loaded) << "the main window's activation shows the 2D window";
  const std::string line = io::ImportConversion.ConvertedDataFile;
  // Case is ignored because the check concerns which file was written, not how its name is
  // spelled.
  EXPECT_TRUE(platform::EqualsIgnoreCase(line, program_ / "ROHDATA/Sonvex2DQuick.DAT")) << line;
  EXPECT_EQ(dialogShows, 3);
  EXPECT_TRUE(filtersOfferedAgain) << "dewow " << dewowWindow.toStdString() << ", band-pass " << bandpassLow.toStdString()
                                   << " to " << bandpassHigh.toStdString();
  // One question is expected in all: the first load finds no parameter file, the second does, and
  // the header dialog asks nothing.
  const std::vector<std::string> asked = {
      "processing/geometry parameterfile already found - do you wish to load the geometry and filter informations "
      "from this file?"};
  EXPECT_EQ(prompter_.Questions(), asked);
  // The 2D window showed the processed line after the first load.
  EXPECT_NE(shownFile, line);
  // The filters change values but not the number of samples, so equal sizes with different
  // contents show that they ran on the whole line.
  EXPECT_EQ(samples.size(), rawSamples.size());
  EXPECT_NE(samples, rawSamples) << "dewow and band-pass ran";
  const std::vector<std::string> history = {"subtract-mean(dewow)", "bandpassfrequency"};
  std::vector<std::string> recorded;
  {
    TFileHeaderRecord parameters;
    ASSERT_TRUE(ReadFileHeaderRecord(parameterFile, parameters));
    // The history is counted from 1. Other step names are passed over, yet a missing, repeated or
    // swapped filter step still makes the lists differ.
    for (size_t i = 1; i <= MaxProcessingSteps; ++i) {
      const std::string name = parameters.ProcessingHistory[i].StepName.Str();
      if (name == history[0] || name == history[1]) recorded.push_back(name);
    }
  }
  EXPECT_EQ(recorded, history);
  // Each sample at its pixel: equal samples in equal colours, the largest and smallest apart.
  const FileHeaderGlobals& h = shownHeader;
  const int32_t traces = h.NumberOfTraces;
  const int32_t n = h.NumberOfSamples;
  // The samples lie trace after trace, so this size is what makes the index arithmetic below
  // valid.
  ASSERT_EQ(samples.size(), static_cast<size_t>(traces) * static_cast<size_t>(n));
  ASSERT_FALSE(picture.isNull());
  const plot::SectionWindowState& shown = shownWindow;
  // Trace 1 lies at ProfileStart and sample 1 at StartTime, hence the t - 1 and s - 1. Adding 0.5
  // before the cast rounds to the nearest pixel: an offset of 2.6 becomes 3.1 and then 3. A place
  // outside the picture is reported with its trace and sample.
  auto pixel = [&](int32_t t, int32_t s) {
    const double distance = h.ProfileStart + (t - 1) * static_cast<double>(h.TraceIncrement);
    const double time = h.StartTime + (s - 1) * static_cast<double>(h.TimeIncrement);
    const QPoint at = plotOrigin +
                      QPoint(static_cast<int>((distance - shown.ShownXMin) / unitsPerPixel.x() + 0.5),
                             static_cast<int>((time - shown.ShownYMin) / unitsPerPixel.y() + 0.5));
    EXPECT_TRUE(picture.rect().contains(at)) << "trace " << t << ", sample " << s;
    return picture.pixel(at);
  };
  size_t largest = 0;
  size_t smallest = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    // The strict comparisons keep the first index when a value occurs more than once.
    if (samples[i] > samples[largest]) largest = i;
    if (samples[i] < samples[smallest]) smallest = i;
  }
  // These turn a flat index into counts from 1. With n = 100, index 250 gives trace 250 / 100 + 1
  // = 3 and sample 250 % 100 + 1 = 51.
  auto traceOf = [n](size_t i) { return static_cast<int32_t>(i / static_cast<size_t>(n)) + 1; };
  auto sampleOf = [n](size_t i) { return static_cast<int32_t>(i % static_cast<size_t>(n)) + 1; };
  EXPECT_NE(pixel(traceOf(largest), sampleOf(largest)), pixel(traceOf(smallest), sampleOf(smallest)));
  // Any other sample that ties with the largest must have its colour; a shift between data and
  // drawing would tend to break this.
  for (size_t i = 0; i < samples.size(); ++i) {
    if (samples[i] == samples[largest] && i != largest) {
      EXPECT_EQ(pixel(traceOf(i), sampleOf(i)), pixel(traceOf(largest), sampleOf(largest))) << i;
    }
  }
  // The close wrote the settings and ended the loop; the main window did not write them again.
  ASSERT_TRUE(platform::FileExists(settingsFile));
  // The file is removed before the program is reset, so if it exists afterwards, taking the main
  // window down must have written it.
  std::filesystem::remove(settingsFile);
  application_.reset();
  EXPECT_FALSE(platform::FileExists(settingsFile));
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
}

// A slot claimed by the test stands for the first instance, so the program started next is the
// second one and uses the title with the underscore for its working copy.
TEST_F(EditionStartupTest, TheSecondQuick2DInstanceCopiesAProfileUnderItsOwnTitle) {
  // The first instance runs and has its working copy.
  ASSERT_EQ(ClaimInstanceSlot(Quick2DInstanceSlots).title, "Sonvex2DQuick");
  StartQuick2D();
  ASSERT_EQ(application_->Title(), "Sonvex2DQuick_");
  const std::string firstCopy = program_ / "ROHDATA/Sonvex2DQuick.DAT";
  const std::string firstHeader = program_ / "ROHDATA/Sonvex2DQuick.PAR";
  // A short text takes the place of the first instance's files; reading it back unchanged at the
  // end shows that the second instance did not write to them.
  for (const std::string& file : {firstCopy, firstHeader}) std::ofstream(file) << "first instance";
  platform::CreateFolder(program_ / "line/PROCDATA");
  const std::string line = program_ / "line/PROCDATA/LINE1.00T";
  // Sample 3 holds 100 times the trace number, 100 to 600, so a copy with traces mixed up or
  // missing would not compare equal.
  ASSERT_TRUE(testprofile::WriteSyntheticProfile(line, {.traces = 6, .samples = 8},
                                                 [](int32_t t, TTraceRecord&, SampleArray& s) { s[3] = 100.0F * t; }));
  // The window is shown directly and not modally, so the click can be made from the test body
  // without a timer.
  analysis::DataAnalysis->show();
  prompter_.QueueOpenFiles({line}, 10);
  analysis::DataAnalysis->SpeedButton8->click();

  const std::string copy = program_ / "ROHDATA/Sonvex2DQuick_.DAT";
  // The name of the copy follows the title of the instance, which is what keeps the two instances
  // apart in one project folder.
  EXPECT_EQ(FileHeader.DataFileNames[1], copy);
  EXPECT_EQ(testprofile::ReadProfileSamples(copy), testprofile::ReadProfileSamples(line));
  EXPECT_TRUE(platform::FileExists(program_ / "ROHDATA/Sonvex2DQuick_.PAR"));
  for (const std::string& file : {firstCopy, firstHeader}) {
    std::string content;
    ASSERT_EQ(platform::ReadWholeFile(file, content), 0);
    EXPECT_EQ(content, "first instance") << file;
  }
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
}

// The click on the load button blocks while the channel form is open, so a timer answers the form
// and then rejects the geometry dialog that follows it.
TEST_F(EditionStartupTest, Quick2DAsksTheChannelOfATwoChannelLineInItsChannelForm) {
  StartQuick2D();
  const std::string radan = ImportFile("RADAN2CH.DZT");
  analysis::DataAnalysis->show();
  QStringList offered;
  bool formShown = false;
  QTimer chooser;
  chooser.setInterval(0);
  // The channel form comes first; the geometry and processing dialog after the conversion is
  // closed as it is.
  QObject::connect(&chooser, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    // The geometry dialog is the last window expected, so the timer stops here, and rejecting the
    // dialog lets the load return.
    if (formShown && modal != nullptr && modal == analysis::Sonvexw2DQuickGeometry_Processing) {
      chooser.stop();
      analysis::Sonvexw2DQuickGeometry_Processing->reject();
      return;
    }
    if (formShown || MultiChannelForm == nullptr || modal != MultiChannelForm) return;
    formShown = true;
    // The captions are read before the click, as choosing a channel finishes the form.
    offered = MultiChannelForm->SelectChannel->Items();
    // Buttons are counted from 0, so Button(1) is "channel 2". The same choice appears below as 1
    // in MultiChannelChoice, as "_ch2" in the file name and as 2 in the header.
    MultiChannelForm->SelectChannel->Button(1)->click();
  });
  chooser.start();
  prompter_.QueueOpenFiles({radan}, 4);
  analysis::DataAnalysis->SpeedButton8->click();
  // The import window may still be open after the load, and no mouse movement closes it in this
  // test.
  if (io::DataImport->isVisible()) io::DataImport->close();

  ASSERT_TRUE(formShown);
  EXPECT_EQ(offered, (QStringList{"channel 1", "channel 2"}));
  EXPECT_EQ(io::ImportRun.MultiChannelChoice, 1);
  EXPECT_TRUE(io::ImportRun.ImportBaseName.ends_with("_ch2")) << io::ImportRun.ImportBaseName;
  // The line shown is the second channel, as the import of that channel alone writes it.
  EXPECT_EQ(FileHeader.ChannelNumber, 2.0F);
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
}

// The preparation is checked before an Application exists, because the windows are to find the
// modes and the buffer already in place.
TEST_F(EditionStartupTest, Scan3DSetsItsModesAndBufferBeforeItsFifteenWindowsWithTheScanWindowAsMain) {
  PrepareScan3DEdition();
  EXPECT_FALSE(Globals.SingleModuleMode);
  EXPECT_TRUE(Globals.Viewer3DMode);
  EXPECT_TRUE(Globals.Scan3DEditionMode);
  // One element more than 1048576 is needed because distances are stored from index 1.
  ASSERT_EQ(Globals.DistanceWorkBuffer.size(), 1048576u + 1u);
  for (float value : Globals.DistanceWorkBuffer) ASSERT_EQ(value, 0.0f);

  application_ = std::make_unique<platform::Application>();
  ASSERT_TRUE(StartScan3DProgram(*application_));
  const std::vector<std::string> expected = {
      "threed::TSnv3DScanForm",  "threed::TSnv3DAnalysis",     "analysis::TDataAnalysis",
      "plot::TPlotOptions",      "shell::TAboutBox",           "shell::TProcessingStatus",
      "analysis::TDataZoomForm", "shell::TGlobalSettingsForm", "plot::TSonvexPrint",
      "io::TDataImport",         "shell::TListBoxForm",        "analysis::TShowImageForm",
      "threed::TSnv3dEffectsForm", "threed::TFixedArray3D_Form", "maps::TGPSMapForm"};
  EXPECT_EQ(ClassNames(application_->Forms()), expected);
  EXPECT_EQ(application_->Title(), "Sonvex3DScan");
  EXPECT_EQ(application_->MainForm()->windowTitle(), QStringLiteral("Sonvex 3D-GPR_Scan"));
  // This edition does not create the usual main window, so shared code must go by MainFormName and
  // cannot rely on SonvexWin.
  EXPECT_EQ(SonvexWin, nullptr);
  EXPECT_EQ(plot::PlotHost.MainFormName, "Snv3DScanForm");
  EXPECT_EQ(Globals.DistanceWorkBuffer.size(), 1048576u + 1u) << "no window allocates another buffer";
  EXPECT_EQ(TAboutBox().windowTitle(), QStringLiteral("About Sonvex 3D-GPR_Scan"));
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();

  // A sequence run there takes the sequence window's options as off: nothing is drawn.
  processing::SequenceOptions.PlotProcData = true;
  // Both options are switched on deliberately, so that a count of zero plots comes from the name
  // of the main form and not from the options being off.
  processing::SequenceOptions.IntermediateProcessing = true;
  processing::SequenceRunOptions options;
  options.MainFormName = plot::PlotHost.MainFormName;
  int plots = 0;
  // Input and output share one counter, and a call would return true as a successful plot does, so
  // any drawing shows in the count.
  options.PlotInput = options.PlotOutput = [&plots] { return ++plots > 0; };
  FileHeader.DataFileNames[1] = program_ / "in.00T";
  Globals.OutputFileName = program_ / "out.01T";
  bool keepLabel = false;
  bool failed = false;
  bool cancel = false;
  processing::RunProcessingSequence(keepLabel, failed, cancel, false, options);
  EXPECT_EQ(plots, 0);
}

// The distance reads stay within the edition's smaller buffer: a longer profile fills it and
// no more (the sanitizer build sees any write beyond).
TEST_F(EditionStartupTest, AProfileLongerThanTheScanEditionsBufferFillsItAndNoMore) {
  // The preparation alone is enough here, as the distance reading is called directly and needs no
  // window.
  PrepareScan3DEdition();
  // The count is 51,424 above the 1,048,576 places of the buffer.
  constexpr int32_t kTraces = 1100000;
  const std::string path = program_ / "LONG.DAT";
  // Three records with distances 1, 2 and 3 written as a profile, then placed as traces 1,
  // 1,048,576 and 1,048,577 of a sparse file of 1,100,000 traces.
  ASSERT_TRUE(testprofile::WriteSyntheticProfile(path, {.traces = 3, .samples = 1, .format = 0},
                                                 [](int32_t t, TTraceRecord& h, SampleArray&) { h.Distance = t; }));
  std::string records;
  ASSERT_EQ(platform::ReadWholeFile(path, records), 0);
  // The three records are equally long and fill the file, so a third of its size is the length of
  // one.
  const size_t length = records.size() / 3;
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // The pairs give the trace number, counted from 1, and the record to put there, counted from
    // 0: the first place, the last that fits and the first that does not.
    const std::pair<int64_t, size_t> places[] = {{1, 0}, {Scan3DDistanceWorkBufferSize, 1},
                                                 {Scan3DDistanceWorkBufferSize + 1, 2}};
    for (const auto& [trace, record] : places) {
      // Trace 1 starts at byte 0 and trace 1,048,576 at 1,048,575 * length. The product is formed
      // in 64 bits, as the offsets can exceed 32 bits for longer records.
      out.seekp(static_cast<std::streamoff>((trace - 1) * static_cast<int64_t>(length)));
      out.write(records.data() + record * length, static_cast<std::streamsize>(length));
    }
  }
  // The file is extended to its full number of records without writing them; the gaps and the tail
  // read as zeros.
  std::filesystem::resize_file(path, static_cast<uintmax_t>(kTraces) * length);
  FileHeader.NumberOfTraces = FileHeader.HeaderTraceCount = kTraces;
  FileHeader.OutputHeaderFileName = HeaderFileNameFor(path);
  // The header file must be written after the counts are set, so that header and data file agree
  // on 1,100,000 traces.
  ASSERT_TRUE(WriteFileHeader(false));
  FileHeader.DataFileNames[1] = path;

  ReadPrimaryFileDistances();

  const std::vector<float>& buffer = Globals.DistanceWorkBuffer;
  ASSERT_EQ(buffer.size(), static_cast<size_t>(Scan3DDistanceWorkBufferSize) + 1);
  EXPECT_EQ(buffer[1], 1.0f);
  // Trace 2 lies in an unwritten gap, so its distance reads as 0.
  EXPECT_EQ(buffer[2], 0.0f);
  EXPECT_EQ(buffer[Scan3DDistanceWorkBufferSize], 2.0f) << "the last place holds the last trace that fits";
  // Stopping at the end of the buffer must not shorten the profile itself; the trace count stays
  // at the full number.
  EXPECT_EQ(FileHeader.NumberOfTraces, kTraces);
}

// This is the counterpart to the scan edition: the ordinary start gives shared code the name
// "SonvexWin" and leaves the scan mode off, which also decides the title of the about box.
TEST_F(EditionStartupTest, SonvexwNamesItsMainWindowForTheSharedCode) {
  application_ = std::make_unique<platform::Application>();
  ASSERT_TRUE(StartProgram(*application_));
  EXPECT_EQ(plot::PlotHost.MainFormName, "SonvexWin");
  EXPECT_FALSE(Globals.Scan3DEditionMode);
  EXPECT_EQ(TAboutBox().windowTitle(), QStringLiteral("About Sonvex-Win"));
}

}  // namespace
}  // namespace shell
