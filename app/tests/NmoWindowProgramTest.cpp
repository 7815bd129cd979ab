// The CMP velocity analysis window in the running program: opened from the main window's
// launcher, loading a gather from its menu, replotted by the plot options and relaid out by the
// global settings' CMP scales, printed through the print dialog and copied to the clipboard.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/forms/AboutBox.h"
#include "app/forms/GlobalSettingsForm.h"
#include "app/forms/ModellingFillHooks.h"
#include "app/forms/PicksTimeDimensionQuery.h"
#include "app/forms/ProjectDirectory.h"
#include "app/forms/QueryDialog.h"
#include "app/forms/ShellFormsState.h"
#include "app/forms/SonvexWin.h"
#include "app/tests/ProgramProjectTest.h"
#include "modelling/forms/ModellingFormsState.h"
#include "pickfiles/PickRecord.h"
#include "platform/AtomicFileWriter.h"
#include "platform/Printer.h"
#include "platform/qt/Application.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/ProgramPrinter.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/RadioGroup.h"
#include "platform/testing/A4PdfPrinter.h"
#include "platform/testing/ModalDialogDriver.h"
#include "platform/testing/WindowFit.h"
#include "plot/ColorPalettes.h"
#include "plot/PlotState.h"
#include "plot/forms/PlotFormsState.h"
#include "plot/forms/PlotOptions.h"
#include "plot/forms/SonvexPrint.h"
#include "shell/state/CommandLine.h"
#include "shell/state/ShellState.h"
#include "shell/testing/ScanTestProfile.h"
#include "shell/testing/SyntheticProfile.h"
#include "velocity/VelocityState.h"
#include "velocity/forms/SnvNmoForm.h"
#include "velocity/forms/VelocityFormsState.h"

namespace shell {
namespace {

// Each test opens the CMP window through the main window's launcher, feeds it written gathers and
// models, and then reads back the pixels, the layout and the global state. Answers for file and
// yes/no prompts are queued on prompter_ before the action that asks for them, because the action
// runs to its end inside trigger() or click(). Pixel positions are worked out from the plot scales
// in PlotGlobals, where index 8 belongs to the gather, 10 to the corrected gather. These scales
// and FileHeader are shared globals, so a position is valid only once the picture in question has
// been drawn.
constexpr int32_t kSpikeTrace = 5;

// Adds to the project fixture a ready gather on disk and the helpers to open the window, load that
// gather and sample its picture. Tests that need a reflection write a gather of their own.
class NmoWindowProgramTest : public ProgramProjectTest {
 protected:
  // The base SetUp comes first because the gather is written into the project folder. FileHeader
  // is filled before the write and put back to its defaults afterwards, so a test does not start
  // with the gather's values already in the global header.
  void SetUp() override {
    ProgramProjectTest::SetUp();
    // A gather of 12 traces of 60 samples, quiet but for one trace.
    SetFileHeaderDefaults();
    FileHeader.PlotMode = "Pointmode";
    FileHeader.TimeDimension = "ms";
    FileHeader.DistanceDimension = "METER";
    FileHeader.PlotScale = 1;
    gather_ = WriteProfile("proj/ROHDATA/CMP_0001.DAT", {.traces = 12, .samples = 60},
                           [](int32_t t, TTraceRecord& record, SampleArray& s) {
                             record.TraceNumber = t;
                             // Samples are counted from 1, so element 0 is left alone. Trace 5
                             // holds 30000 in all 60 samples, a full column rather than a single
                             // peak, which lets TraceColour look at one row only.
                             for (int32_t i = 1; i <= 60; ++i) s[static_cast<size_t>(i)] = t == kSpikeTrace ? 30000 : 0;
                           });
    SetFileHeaderDefaults();
  }

  // The reference is to the global form, so the window's state persists between the calls of a
  // test. The click returns after the form has been created.
  velocity::TSnvNmoForm& OpenFromTheMainWindow() {
    SonvexWin->ButtonCMPVelAnalysis->click();
    EXPECT_NE(velocity::SnvNmoForm, nullptr);
    return *velocity::SnvNmoForm;
  }

  // Loads the gather through "&Load data", "&rawdata".
  void LoadGather(velocity::TSnvNmoForm& window) {
    // The answer has to be in the queue before the menu item is triggered, since the open dialog
    // is asked for during trigger().
    prompter_.QueueOpenFiles({gather_});
    window.rohdata1->trigger();
  }

  // The colour of trace t in the middle row of the gather's picture.
  static QRgb TraceColour(velocity::TSnvNmoForm& window, int32_t t) {
    // Call this only after a gather is loaded: it divides by XUnitsPerPixel[8] and takes the trace
    // spacing from FileHeader. With a start of 0, an increment of 1, a shown minimum of 0 and 0.1
    // units per pixel, trace 5 lies at distance 4 and so 40 pixels right of the margin.
    const plot::PlotOptionGlobals& g = plot::PlotGlobals;
    const QImage& image = window.DataImage1->Picture().Image();
    const double distance = FileHeader.ProfileStart + (t - 1) * static_cast<double>(FileHeader.TraceIncrement);
    const int x =
        g.PlotMarginLeft + static_cast<int>(std::floor((distance - g.ShownXMinValues[8]) / g.XUnitsPerPixel[8] + 0.5));
    const int y = g.PlotMarginTop + (image.height() - g.PlotMarginTop) / 2;
    // The mask drops the alpha byte, so colours compare by red, green and blue alone.
    return image.pixel(x, y) & 0xFFFFFF;
  }

  // A gather of 24 traces 1 m apart and 60 samples of 1 ms with the reflection of a bottom 10 m
  // deep at 1000 m/s under a shot at 0.
  std::string WriteReflectionGather(const std::string& name) {
    SetFileHeaderDefaults();
    FileHeader.PlotMode = "Pointmode";
    FileHeader.TimeDimension = "ms";
    FileHeader.DistanceDimension = "METER";
    FileHeader.PlotScale = 1;
    const std::string path = WriteProfile(name, {.traces = 24, .samples = 60},
                                               [](int32_t t, TTraceRecord& record, SampleArray& s) {
                                                 record.TraceNumber = t;
                                                 // Time in ms: the way down and up 10 m at 1000 m/s
                                                 // takes 20 ms, and 1 m of offset adds 1 ms under the
                                                 // root. Trace 1 gives 20 ms, trace 24 gives sqrt(400
                                                 // + 529) = 30.5 ms.
                                                 const double time = std::sqrt(400.0 + (t - 1) * (t - 1));
                                                 for (int32_t i = 1; i <= 60; ++i) {
                                                   // Sample i stands for i - 1 ms. The band of 1.2 ms
                                                   // is wider than the sample interval, so no trace is
                                                   // left without a reflection: trace 1 gets sample 21
                                                   // alone, trace 24 gets samples 31 and 32.
                                                   s[static_cast<size_t>(i)] = std::fabs((i - 1) - time) < 0.6 ? 30000 : 0;
                                                 }
                                               });
    SetFileHeaderDefaults();
    return path;
  }

  // Full path of the gather written by SetUp, in the same form in which the window stores it in
  // DataFileNames[8].
  std::string gather_;
};

TEST_F(NmoWindowProgramTest, TheLauncherOpensTheWindowOnTheSmallestScreenAndItLoadsAGather) {
  velocity::TSnvNmoForm& window = OpenFromTheMainWindow();
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(SonvexWin->ButtonCMPVelAnalysis->isChecked());
  platform::testsupport::ExpectFrameFitsFreeArea(window);
  // Pending events are handled first so that the window has its final position when the placement
  // is checked.
  QApplication::processEvents();
  platform::testsupport::ExpectPlacedOnScreen(window);
  EXPECT_FALSE(window.NextCMP->isEnabled());

  LoadGather(window);
  ASSERT_EQ(FileHeader.DataFileNames[8], gather_);
  EXPECT_TRUE(prompter_.AllAnswersUsed());
  ASSERT_GT(plot::PlotGlobals.XUnitsPerPixel[8], 0);
  const QRgb spike = TraceColour(window, kSpikeTrace);
  // Two quiet traces must agree before the spike is compared, otherwise a difference could come
  // from the background. The neighbour two traces on shows that the spike's colour does not spread
  // over the picture.
  EXPECT_EQ(TraceColour(window, 2), TraceColour(window, 9));
  EXPECT_NE(spike, TraceColour(window, 2));
  EXPECT_NE(spike, TraceColour(window, kSpikeTrace + 2));

  const QRect model = window.ModelScrollbox->geometry();
  EXPECT_EQ(model.left(), 1);
  EXPECT_EQ(model.width(), static_cast<int>(std::nearbyint(GlobalSettings.CMPDisplayScale * 0.5 *
                                                             velocity::NmoWindow.LayoutWidth)));
  // QRect::right() is left + width - 1. With left 1 and width w the model box covers columns 1 to
  // w, and the gather box starts at w + 2, which leaves one free column between them.
  EXPECT_EQ(window.DataImage1ScrollBox->geometry().left(), model.right() + 2);
}

TEST_F(NmoWindowProgramTest, AppliedPlotOptionsResetAndReplotTheWindow) {
  velocity::TSnvNmoForm& window = OpenFromTheMainWindow();
  LoadGather(window);
  const QRgb spike = TraceColour(window, kSpikeTrace);
  // The picture is wiped so that finding the spike's colour again below proves a redraw and not a
  // leftover.
  window.DataImage1->Picture().SetSize(window.DataImage1->width(), window.DataImage1->height());  // all white
  plot::PlotGlobals.XScale = 3;
  window.Options1SpeedButtonClick();
  ASSERT_EQ(plot::PlotOptionDialog.PlotOptionsHost, plot::HostNmo);
  // The flag is set by hand because the test edits no control of the dialog before pressing
  // update.
  plot::PlotOptionDialog.PlotOptionsChanged = true;
  plot::PlotOptions->UpdateClick();
  EXPECT_FLOAT_EQ(plot::PlotGlobals.XScale, 1);  // the zoom was reset
  EXPECT_FALSE(window.SpeedButton10->isChecked());
  EXPECT_EQ(TraceColour(window, kSpikeTrace), spike);  // and the gather drawn again
  plot::PlotOptions->hide();
}

TEST_F(NmoWindowProgramTest, TheGlobalSettingsCmpScalesRelayoutTheOpenWindow) {
  velocity::TSnvNmoForm& window = OpenFromTheMainWindow();
  LoadGather(window);
  TGlobalSettingsForm& settings = *GlobalSettingsForm;
  const int32_t layoutWidth = velocity::NmoWindow.LayoutWidth;

  // "update" on: a new model scale relays the window out at once.
  settings.CMPUpdate->setChecked(true);
  // The value is a percentage of half the layout width: 60 at a layout width of 1000 gives a model
  // box of 300 pixels. The width is checked without any layout call by the test, which is the
  // point of the update switch.
  settings.CMPVelModelDividorEdit->setValue(60);
  EXPECT_EQ(window.ModelScrollbox->width(), static_cast<int>(std::nearbyint(0.6 * 0.5 * layoutWidth)));

  // "update" off: a new analysis scale reaches the next layout.
  settings.CMPUpdate->setChecked(false);
  // With the switch off only the stored factor changes here; the test asks for the layout itself
  // further down.
  settings.CMPAnalysisFactor->setValue(200);
  EXPECT_EQ(velocity::CmpDisplayFactors.CMPAnalysisFactor, 200);
  window.SemblanceButton->setChecked(true);
  window.ArrangeWindowLayout(true);
  const int data = window.DataImage1ScrollBox->width();
  const int analysis = window.AnalysisImageScrollBox->width();
  // A factor of 200 percent makes the analysis box twice as wide as the gather box. Two pixels are
  // allowed for the rounding of the widths.
  EXPECT_NEAR(analysis, 2 * data, 2);
}

// The model of that reflection.
constexpr const char* kReflectionModel = "model\nMETER\n0 0\n0 1000\n10 1000\n10 3000\n30 3000\n";

TEST_F(NmoWindowProgramTest, LoadModelDrawsItsHyperbolaOnTheGathersReflectionAndTheLayerTableFits) {
  const std::string gather = WriteReflectionGather("proj/ROHDATA/REFL.DAT");
  const std::string model = folder_.Write("proj/ROHDATA/REFL.VEL", kReflectionModel);
  velocity::TSnvNmoForm& window = OpenFromTheMainWindow();
  prompter_.QueueOpenFiles({gather});
  window.rohdata1->trigger();
  prompter_.QueueOpenFiles({model});
  window.loadmodel1->trigger();
  // The model file holds four depth and velocity pairs, in indices 1 to 4 of the arrays, while the
  // count is one less than the number of pairs.
  ASSERT_EQ(velocity::NmoModel.ModelPointCount, 3);
  EXPECT_TRUE(prompter_.AllAnswersUsed());

  // The model image shows the model.
  const QImage& modelImage = window.ModelImage->Picture().Image();
  int black = 0;
  for (int y = 0; y < modelImage.height(); ++y) {
    for (int x = 0; x < modelImage.width(); ++x) black += (modelImage.pixel(x, y) & 0xFFFFFF) == 0 ? 1 : 0;
  }
  // A lower bound is enough to tell a drawn model from a blank image, and it does not depend on
  // the size of the image.
  EXPECT_GT(black, 20);

  // In every trace column the red curve lies on the reflection of the clean gather picture.
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const QImage& image = window.DataImage1->Picture().Image();
  // The curve is looked up in the shown picture and the reflection in the work image without it,
  // as the red pixels cover the very samples they are compared with.
  const QImage& clean = window.DataImage1Work.Image();
  // Reference colour for no signal: a spot near the bottom of the first trace, late in the 60 ms
  // record, far below its reflection at 20 ms.
  const QRgb quiet = clean.pixel(g.PlotMarginLeft + 2, image.height() - 3) & 0xFFFFFF;
  int tracesOnTheReflection = 0;
  // The first and last traces are left out because their columns lie at the edges of the picture.
  // That leaves the 22 columns counted below.
  for (int32_t t = 2; t <= 23; ++t) {
    const double distance = FileHeader.ProfileStart + (t - 1) * static_cast<double>(FileHeader.TraceIncrement);
    const int x = g.PlotMarginLeft +
                  static_cast<int>(std::nearbyint((distance - window.Win[8].ShownXMin) / g.XUnitsPerPixel[8]));
    // A sample is drawn from its time down over one sample interval; the reflection takes the
    // sample nearest its time.
    const int sample = static_cast<int>(std::ceil(1 / g.YUnitsPerPixel[8]));
    bool onReflection = false;
    for (int y = g.PlotMarginTop; y < image.height(); ++y) {
      if ((image.pixel(x, y) & 0xFFFFFF) != 0xFF0000) continue;
      for (int dy = -sample; dy <= sample; ++dy) {
        // Clamping keeps the search inside the image when the curve runs close to its upper or
        // lower edge.
        const int row = std::clamp(y + dy, 0, clean.height() - 1);
        // One hit is enough for the trace; the flag is never taken back by later rows.
        onReflection |= (clean.pixel(x, row) & 0xFFFFFF) != quiet;
      }
    }
    tracesOnTheReflection += onReflection ? 1 : 0;
  }
  EXPECT_EQ(tracesOnTheReflection, 22);

  // "model spreadsheet" shows the layer table inside the window, on the smallest screen.
  window.modelspreadsheet1->trigger();
  ASSERT_TRUE(window.ModelSpreadsheet->isVisible());
  // One row for each layer: the 10 m layer and the half-space below it.
  EXPECT_EQ(window.ModelSpreadsheet->rowCount(), 2);
  EXPECT_EQ(window.ModelSpreadsheet->item(1, 2)->text().toStdString(), "1000");
  EXPECT_TRUE(window.centralWidget()->rect().contains(window.ModelSpreadsheet->geometry()));
  platform::testsupport::ExpectFrameFitsFreeArea(window);
  // The picture of the window, for a look at it.
  if (const char* shots = std::getenv("SV_WINDOW_SHOTS")) {
    window.grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/nmo-model.png"));
  }
}

TEST_F(NmoWindowProgramTest, TheWalkLoadsTheCorrespondingModelWhenTheUserAgrees) {
  WriteReflectionGather("proj/ROHDATA/CMP_0002.DAT");
  folder_.Write("proj/ROHDATA/CMP_0002.VEL", kReflectionModel);
  // The walk counts its files from 1, so entry 0 is an empty filler and the count is 2 for a list
  // of three. The names carry neither folder nor extension.
  velocity::CmpWalk.EnsembleFileList = {"", "CMP_0001", "CMP_0002"};
  velocity::CmpWalk.EnsembleFileCount = 2;
  velocity::TSnvNmoForm& window = OpenFromTheMainWindow();
  // FormShow tells its callers apart by the object passed in, so a plain object with this name
  // stands in for the button that starts the walk. The list must be filled before this call.
  QObject button;
  button.setObjectName(QStringLiteral("CMPVelocityAnalysis"));
  window.FormShow(&button);
  prompter_.QueueYesNo(true);
  window.NextCMP->click();
  // The answer was queued before the click; checking the text of the last question makes sure that
  // the yes went to the model question and not to another prompt.
  EXPECT_EQ(prompter_.Questions().back(), "do you wish to load the corresponding model file");
  EXPECT_EQ(velocity::NmoModel.ModelPointCount, 3);
  EXPECT_FLOAT_EQ(velocity::NmoModel.ModelVelocities[3], 3000);
  EXPECT_EQ(window.ModelImageInfo->text().toStdString(), "CMP_0002.VEL");
}

TEST_F(NmoWindowProgramTest, TheTimeDimensionQuestionOffersMsAndNsAlone) {
  OpenFromTheMainWindow();
  InstallPicksTimeDimensionQuery();
  ASSERT_TRUE(velocity::NmoHooks.AskPicksTimeDimension);
  QStringList items;
  bool othersHidden = false;
  // The handler is registered before the hook is called, because the hook does not return until
  // the modal dialog is closed.
  platform::testsupport::HandleNextModalDialog([&](QWidget* widget) {
    auto* dialog = qobject_cast<TInputQueryForm*>(widget);
    ASSERT_NE(dialog, nullptr);
    items = dialog->RadioModellingDataPicksTimeDimension->Items();
    // Visibility can be read only while the dialog is up, so it is stored here and checked after
    // the dialog has gone.
    othersHidden = !dialog->Max3DDataPointsGroupBox->isVisible() && !dialog->ExportLayerShow->isVisible() &&
                   dialog->ModellingDataPicksTimeDimension->isVisible();
    dialog->RadioModellingDataPicksTimeDimension->SetItemIndex(1);
    dialog->CloseModellingDataPicksTimeDimension->click();
  });
  // The hook returns the index of the chosen item, so picking the second one, ns, gives 1.
  EXPECT_EQ(velocity::NmoHooks.AskPicksTimeDimension(), 1);
  EXPECT_EQ(items, (QStringList{"ms", "ns"}));
  EXPECT_TRUE(othersHidden);
  EXPECT_EQ(InputQueryForm, nullptr);  // freed
}

// A gather of 16 traces 1 m apart and 60 samples of 1 ms whose reflection lies where the NMO
// correction with 1000 m/s takes it from: sample round(sqrt(20^2 + x^2)) at offset x.
std::string WriteMoveoutGather(const std::string& path) {
  SetFileHeaderDefaults();
  FileHeader.PlotMode = "Pointmode";
  FileHeader.TimeDimension = "ms";
  FileHeader.DistanceDimension = "METER";
  FileHeader.PlotScale = 1;
  EXPECT_TRUE(testprofile::WriteSyntheticProfile(
      path, {.traces = 16, .samples = 60}, [](int32_t t, TTraceRecord& record, SampleArray& s) {
        record.TraceNumber = t;
        // Unlike in WriteReflectionGather, the time is rounded and compared with the sample number
        // itself, so each trace has exactly one filled sample. Trace 1 gets sample 20, trace 6
        // gets sqrt(425) = 20.6 and so 21, trace 16 gets sqrt(625) = 25.
        const double moveout = std::nearbyint(std::sqrt(400.0 + (t - 1) * (t - 1)));
        for (int32_t i = 1; i <= 60; ++i) s[static_cast<size_t>(i)] = i == moveout ? 30000 : 0;
      }));
  SetFileHeaderDefaults();
  return path;
}

// The colour at (x, y) of an image.
QRgb PixelAt(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

// The red pixels of an image.
std::vector<QPoint> RedPixels(const QImage& image) {
  // The points are collected row by row from the top, so two lists are equal exactly when the same
  // pixels are red. The undo test relies on this.
  std::vector<QPoint> red;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (PixelAt(image, x, y) == 0xFF0000) red.emplace_back(x, y);
    }
  }
  return red;
}

void SendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
  // Qt expects a move event to carry no button of its own, while the buttons held down go into the
  // separate buttons argument. For a release that argument is already empty. sendEvent delivers at
  // once, so the effect can be checked on the next line.
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, QPointF(at), QPointF(target->mapToGlobal(at)), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

TEST_F(NmoWindowProgramTest, TheNmoCorrectedEnsembleShowsTheReflectionFlatAtTheRowOfTheStackTracesPeak) {
  const std::string gather = WriteMoveoutGather(PathOf("proj/ROHDATA/FLAT.DAT"));
  folder_.Write("proj/ROHDATA/FLAT.VEL", kReflectionModel);
  velocity::TSnvNmoForm& window = OpenFromTheMainWindow();
  prompter_.QueueOpenFiles({gather});
  window.rohdata1->trigger();
  // No model was picked in a dialog: FLAT.VEL lies beside FLAT.DAT under the same base name and
  // comes in with the gather. The correction needs this velocity of 1000 m/s.
  ASSERT_EQ(velocity::NmoModel.ModelPointCount, 3);  // the gather's own model
  window.StackTrace->trigger();
  window.NMOcorrectedfile1->trigger();
  ASSERT_TRUE(window.NMOCorrectScrollBox->isVisible());
  ASSERT_TRUE(window.StackTraceScrollBox->isVisible());
  EXPECT_TRUE(prompter_.Messages().empty());

  // In the corrected gather every trace has the reflection at the row of sample 20.
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const QImage& corrected = window.NMOCorrectImage1->Picture().Image();
  ASSERT_GT(g.YUnitsPerPixel[10], 0);
  // Turns a time in ms into a row of the corrected gather. It uses the limits and scale of index
  // 10, which are set only after the correction has been drawn, hence the check above.
  const auto rowOf10 = [&](double time) {
    return g.PlotMarginTop + static_cast<int>(std::floor((time - g.ShownYMinValues[10]) / g.YUnitsPerPixel[10]));
  };
  const int row = rowOf10(19.5);  // sample 20 is drawn from 19 ms down to 20 ms
  // A row at 40.5 ms holds no signal in any trace and serves as the background for the comparison.
  const int quietRow = rowOf10(40.5);
  int flat = 0;
  for (int32_t k = 1; k <= 16; ++k) {
    // The horizontal axis is read in trace numbers here, so k goes in directly and not as an
    // offset in metres.
    const int x = g.PlotMarginLeft +
                  static_cast<int>(std::floor((k - g.ShownXMinValues[10]) / g.XUnitsPerPixel[10] + 0.5));
    // The last trace can come out one pixel past the right edge, so the column is limited to the
    // image. Trace 16 shows the correction best: its reflection moves from sample 25 to sample 20.
    flat += PixelAt(corrected, std::min(x, corrected.width() - 1), row) !=
                    PixelAt(corrected, std::min(x, corrected.width() - 1), quietRow)
                ? 1
                : 0;
  }
  EXPECT_EQ(flat, 16);

  // The stack trace's curve reaches farthest at that row.
  const QImage& stack = window.StackTraceImage->Picture().Image();
  const QRgb wiggle = platform::ToQColor(g.WiggleFillColor).rgb() & 0xFFFFFF;
  int peakRow = -1, peakX = -1;
  for (int y = 0; y < stack.height(); ++y) {
    for (int x = 0; x < stack.width(); ++x) {
      // The strict comparison keeps the first, topmost row among those that reach equally far
      // right.
      if (PixelAt(stack, x, y) == wiggle && x > peakX) {
        peakX = x;
        peakRow = y;
      }
    }
  }
  const double samplePixels = 1 / g.YUnitsPerPixel[10];
  // The peak may lie anywhere within the height of one sample, plus one pixel of rounding.
  EXPECT_NEAR(peakRow, row, samplePixels + 1);
  // A trace without a real peak would also have some farthest pixel, so the curve must pass three
  // quarters of the width.
  EXPECT_GT(peakX, stack.width() * 3 / 4);
  if (const char* shots = std::getenv("SV_WINDOW_SHOTS")) {
    window.grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/nmo-corrected.png"));
  }
}

TEST_F(NmoWindowProgramTest, DraggingTheLayerVelocityMovesTheHyperbolaAndUndoBringsItBack) {
  const std::string gather = WriteMoveoutGather(PathOf("proj/ROHDATA/FLAT.DAT"));
  folder_.Write("proj/ROHDATA/FLAT.VEL", kReflectionModel);
  velocity::TSnvNmoForm& window = OpenFromTheMainWindow();
  prompter_.QueueOpenFiles({gather});
  window.rohdata1->trigger();
  window.NMOcorrectedfile1->trigger();
  // "change", "velocity", "in layer": the drag sets the velocity of the layer pressed in.
  window.ChangeGroupBox->SetItemIndex(0);
  // The handlers are called by hand after the index is set, so the window takes over the choice
  // just as after a click on the group.
  window.ChangeGroupBoxClick();
  window.BoundaryVelocity->SetItemIndex(1);
  window.UpperLowerGroupBox->SetItemIndex(3);
  window.UpperLowerGroupBoxClick();
  const std::vector<QPoint> before = RedPixels(window.DataImage1->Picture().Image());
  // The deep copy keeps the pixels apart from the picture, which is redrawn during the drag and
  // compared with this state again after the undo.
  const QImage correctedBefore = window.NMOCorrectImage1->Picture().Image().copy();
  // Without this check two empty lists could pass as an undone change.
  ASSERT_GT(before.size(), 20U);

  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const velocity::NmoWindowState& w = velocity::NmoWindow;
  // Turns velocity into a column and depth into a row of the model image. The state is held by
  // reference, so each call uses the scale valid at that moment.
  const auto pixel = [&](double velocity, double depth) {
    return QPoint(g.PlotMarginLeft + static_cast<int>(std::nearbyint((velocity - w.MinVelocity) / w.VelocityPerPixel)),
                  g.PlotMarginTop + static_cast<int>(std::nearbyint((depth - w.MinDepth) / w.DepthPerPixel)));
  };
  QWidget* image = window.ModelImage;
  // The press is at 5 m, in the middle of the 10 m layer and away from its boundaries, because the
  // drag applies to the layer it starts in.
  SendMouse(image, QEvent::MouseButtonPress, pixel(1000, 5), Qt::LeftButton);
  EXPECT_EQ(w.SelectedModelPoint, 2);
  SendMouse(image, QEvent::MouseMove, pixel(1300, 5), Qt::LeftButton);
  SendMouse(image, QEvent::MouseMove, pixel(1600, 5), Qt::LeftButton);
  SendMouse(image, QEvent::MouseButtonRelease, pixel(1600, 5), Qt::NoButton);
  // A mouse position is no finer than one pixel, so the velocity reached is compared within two
  // pixels' worth of m/s.
  EXPECT_NEAR(velocity::NmoModel.ModelVelocities[1], 1600, 2 * w.VelocityPerPixel);
  const std::vector<QPoint> dragged = RedPixels(window.DataImage1->Picture().Image());
  EXPECT_NE(dragged, before);
  // A faster layer flattens the hyperbola: its far end comes up.
  const auto lowest = [](const std::vector<QPoint>& red) {
    int y = 0;
    for (const QPoint& p : red) y = std::max(y, p.y());
    return y;
  };
  // Rows count downwards, so a shorter time means a smaller largest row. At the far trace, 15 m
  // out, the time falls from 25 ms at 1000 m/s to about 15.6 ms at 1600 m/s.
  EXPECT_LT(lowest(dragged), lowest(before));
  EXPECT_NE(window.NMOCorrectImage1->Picture().Image(), correctedBefore);  // the corrected gather follows

  // One click takes back the whole drag although it consisted of two moves, and both pictures must
  // return pixel for pixel.
  window.UndoModel->click();
  EXPECT_EQ(RedPixels(window.DataImage1->Picture().Image()), before);
  EXPECT_EQ(window.NMOCorrectImage1->Picture().Image(), correctedBefore);
}

TEST_F(NmoWindowProgramTest, TheAboutBoxAndTheProjectFolderDialogOpenModallyAndAreFreed) {
  InstallProgramServices(*application_);
  velocity::TSnvNmoForm& window = OpenFromTheMainWindow();
  QString shown;
  platform::testsupport::HandleNextModalDialog([&](QWidget* dialog) {
    shown = QString::fromLatin1(dialog->metaObject()->className());
    // The parent must be the CMP window and not the main window, so that the dialog is modal over
    // the window that opened it.
    EXPECT_EQ(dialog->parentWidget(), &window);
    dialog->close();
  });
  window.info1->trigger();
  EXPECT_EQ(shown, QStringLiteral("shell::TAboutBox"));
  EXPECT_TRUE(window.findChildren<TAboutBox*>().isEmpty());

  // Cleared so that the name from the first dialog cannot stand in for a second one that never
  // appeared.
  shown.clear();
  platform::testsupport::HandleNextModalDialog([&](QWidget* dialog) {
    shown = QString::fromLatin1(dialog->metaObject()->className());
    EXPECT_EQ(dialog->parentWidget(), &window);
    dialog->close();
  });
  window.ProjectDir1->trigger();
  EXPECT_EQ(shown, QStringLiteral("shell::TProjectdirectory"));
  EXPECT_EQ(Projectdirectory, nullptr);
}

TEST_F(NmoWindowProgramTest, TheIntervalRasterIsFilledFromTheChosen1DModelsByTheModellingWindow) {
  InstallModellingFillHooks();
  velocity::TSnvNmoForm& w = OpenFromTheMainWindow();
  LoadGather(w);
  // Two 1D models 40 m apart: 1000 (1200) m/s down to 5 m, then 1500 (1800) m/s.
  const auto oneD = [&](const char* name, int position, int upper, int lower) {
    // The layout is a blank line, the dimension, the position of the model, then lines of depth
    // and velocity. The depth of 5 m occurs twice, once with each velocity, which makes the jump
    // at the boundary.
    const std::string text = "\r\nMETER\r\n" + std::to_string(position) + " 0\r\n0 " + std::to_string(upper) +
                             "\r\n5 " + std::to_string(upper) + "\r\n5 " + std::to_string(lower) + "\r\n20 " +
                             std::to_string(lower) + "\r\n";
    // Gives the full path when the write reports 0 and an empty string otherwise.
    return platform::WriteFileAtomically(folder_ / ("proj/ROHDATA/" + std::string(name)), text) == 0
               ? folder_ / ("proj/ROHDATA/" + std::string(name))
               : std::string();
  };
  const std::string left = oneD("LEFT.VEL", 0, 1000, 1500);
  const std::string right = oneD("RIGHT.VEL", 40, 1200, 1800);
  velocity::NmoWindowState& n = velocity::NmoWindow;
  n.TwoDMinDistance = 0;
  n.TwoDMaxDistance = 40;
  n.TwoDMinDepth = 0;
  n.TwoDMaxDepth = 20;
  // The ranges go into the state before this call and the point counts into the edits after it, so
  // the typed counts are the last word.
  w.WritePanelEdits();
  // 41 by 21 points over 40 m by 20 m put a point on every metre, so a sample's index equals its
  // depth in metres.
  w.RasterXPointsEdit->setText(QStringLiteral("41"));
  w.RasterYPointsEdit->setText(QStringLiteral("21"));
  w.TabControl2->setCurrentIndex(5);
  w.TwoDRasterFileEdit->setText(QStringLiteral("IVEL"));
  // Both paths form a single answer: one open dialog in which two files are selected.
  prompter_.QueueOpenFiles({left, right});
  w.Create2DLayerRasterFile->click();
  QApplication::processEvents();

  const std::string raster = folder_ / "proj/ROHDATA/IVEL.DAT";
  ASSERT_TRUE(platform::FileExists(raster)) << prompter_.LastMessageText();
  const std::vector<float> samples = testprofile::ReadProfileSamples(raster);
  // The samples follow one another trace by trace, 21 for each of the 41 traces.
  ASSERT_EQ(samples.size(), 41U * 21U);
  EXPECT_FLOAT_EQ(samples[2], 1000);   // trace 1, about 2 m deep
  EXPECT_FLOAT_EQ(samples[18], 1500);  // trace 1, about 17 m deep
  // Trace 41 starts at 40 * 21 = 840, so this is its sample at about 18 m, under the right model
  // at 40 m. A tolerance of 20 m/s is left for the interpolation between the models.
  EXPECT_NEAR(samples[40 * 21 + 18], 1800, 20);
  EXPECT_EQ(FileHeader.DataFileNames[5], raster);
  // The analysis image shows the two layers in two colours.
  const QImage image = w.AnalysisImage->Picture().Image();
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const int x = g.PlotMarginLeft + (image.width() - g.PlotMarginLeft) / 4;
  const int height = image.height() - g.PlotMarginTop - g.PlotMarginBottom;
  // The two rows lie at about 2 m and 16 m, on either side of the boundary, which stays near 5 m
  // across the section.
  const QRgb upper = image.pixel(x, g.PlotMarginTop + height / 10) & 0xFFFFFF;
  const QRgb lower = image.pixel(x, g.PlotMarginTop + height * 8 / 10) & 0xFFFFFF;
  EXPECT_NE(upper, lower);
  // The modelling window that fills the raster must not be left behind once the work is done.
  EXPECT_EQ(modelling::ModellingForm, nullptr);
}

// A PDF printer whose system print dialog is confirmed at once.
class ConfirmedPdfPrinter : public platform::QtPrinter {
 public:
  using QtPrinter::QtPrinter;
  // Without this the print would wait for a system dialog that no one answers.
  bool ConfirmPrint() override { return true; }
};

TEST_F(NmoWindowProgramTest, PrintShowsTheDialogOnTheScreenAndPrintsTheWholeGather) {
  InstallProgramServices(*application_);
  const std::string gather = WriteReflectionGather("proj/ROHDATA/REFL.DAT");
  const std::string model = folder_.Write("proj/ROHDATA/REFL.VEL", kReflectionModel);
  velocity::TSnvNmoForm& window = OpenFromTheMainWindow();
  plot::PlotGlobals.ShowAxis = false;
  prompter_.QueueOpenFiles({gather});
  window.rohdata1->trigger();
  prompter_.QueueOpenFiles({model});
  window.loadmodel1->trigger();
  plot::PrintOptionGlobals& o = plot::PrintSettings;
  o.PrintXLength = 8;
  o.PrintYLength = 8;
  o.LandscapePrint = false;
  // A zoom into the first half of the gather.
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  // Kept to prove at the end that the zoom is gone. It must exceed 20, the distance of the pick
  // below, or the pick would not test the whole range.
  const float wholeEnd = g.XMaxValues[8];
  ASSERT_GT(wholeEnd, 20);
  g.XMaxValues[8] = 11;
  // Manual scaling is on for this one replot, so that the limit of 11 set above is used, and off
  // again before the print.
  g.ManualScaling = true;
  window.LoadDataClick(window.Reset1);
  g.ManualScaling = false;
  // A travel time beyond the zoom, in the 2D window's pick colour.
  picks::LineGraphValueRecord pick{};
  pick.Distance = 20;
  pick.Time = 40;
  velocity::NmoWindow.LoadedTravelTimes.LineGraphValues = {pick};
  // The count is kept beside the list and has to match its one entry.
  velocity::NmoWindow.TravelTimePickCount = 1;
  velocity::NmoHooks.CurrentPickStyle = [] {
    picks::PickPlotStyle style;
    // This blue is the 0x0000C8 that the page is searched for below.
    style.PickColor = platform::RgbColor(0, 0, 200);
    return style;
  };

  const std::string pdfFile = folder_ / "nmo.pdf";
  QPrinter pdf;
  platform::testsupport::SetUpA4PdfPrinter(pdf, pdfFile, 100);
  ConfirmedPdfPrinter printer(pdf);
  // The global printer points at a local object, so it is set back to null right after the print,
  // before the object goes out of scope.
  platform::SetPrinter(&printer);
  bool previewShown = true, fastPrintOffered = true;
  platform::testsupport::HandleNextModalDialog([&](QWidget* dialog) {
    auto* print = qobject_cast<plot::TSonvexPrint*>(dialog);
    ASSERT_NE(print, nullptr);
    platform::testsupport::ExpectFrameFitsFreeArea(*print);
    platform::testsupport::ExpectPlacedOnScreen(*print);
    previewShown = print->PreviewButton->isVisible();
    fastPrintOffered = print->FastPrint->isEnabled();
    print->PrintButton->click();
  });
  window.print1->trigger();
  platform::SetPrinter(nullptr);
  EXPECT_FALSE(previewShown);
  EXPECT_FALSE(fastPrintOffered);
  EXPECT_EQ(plot::PageCommentPages.PrintHostKind, 4);
  // The dialog is closed by now and isVisible() would be false in any case. isVisibleTo asks
  // whether the button would show if the dialog did.
  EXPECT_TRUE(plot::SonvexPrint->PreviewButton->isVisibleTo(plot::SonvexPrint)) << "shown again for other prints";
  ASSERT_TRUE(platform::FileExists(pdfFile)) << prompter_.LastMessageText();
  const std::string prefix = folder_ / "nmo";
  // The page is rendered at the same 100 dpi as the PDF printer. With -singlefile the result is
  // nmo.png without a page number.
  ASSERT_EQ(QProcess::execute("pdftoppm", {"-r", "100", "-png", "-singlefile", QString::fromStdString(pdfFile),
                                           QString::fromStdString(prefix)}),
            0)
      << "pdftoppm (poppler-utils) must be installed";
  const QImage page(QString::fromStdString(prefix + ".png"));
  ASSERT_FALSE(page.isNull());
  // The red curve runs over the whole 8 cm (315 pixels) of the gather, and the travel time
  // beyond the zoom is printed.
  int curveLeft = page.width(), curveRight = -1, marks = 0;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      const QRgb p = page.pixel(x, y);
      // The curve's ends are smoothed on the page: red enough counts.
      if (qRed(p) > 200 && qGreen(p) < 120 && qBlue(p) < 120) {
        curveLeft = std::min(curveLeft, x), curveRight = std::max(curveRight, x);
      }
      if ((p & 0xFFFFFF) == 0x0000C8) ++marks;
    }
  }
  // 8 cm / 2.54 * 100 dpi = 315 pixels. A print of the zoomed range would break the curve off or
  // miss the pick at 20 m.
  EXPECT_NEAR(curveRight - curveLeft, 315, 3);
  EXPECT_GT(marks, 2);
  EXPECT_FLOAT_EQ(g.XMaxValues[8], wholeEnd) << "the window shows the whole gather after the print";
}

TEST_F(NmoWindowProgramTest, CopyToClipboardAndGlobalSettings) {
  InstallProgramServices(*application_);
  velocity::TSnvNmoForm& window = OpenFromTheMainWindow();
  LoadGather(window);
  // Emptied first so that an image left from earlier cannot pass for the copy.
  QApplication::clipboard()->clear();
  window.copytoclipboard1->trigger();
  const QImage copied = QApplication::clipboard()->image();
  ASSERT_FALSE(copied.isNull());
  EXPECT_EQ(copied.size(), window.ClipboardPicture().size());
  window.GlobalSettings1->trigger();
  EXPECT_TRUE(GlobalSettingsForm->isVisible());
}

}  // namespace
}  // namespace shell
