// The modelling window's print and ray display in the running program: "&print model" with the
// print dialog confirmed into a PDF page read back with poppler, its refusals, and "show rays"
// over the model picture and in the 3D cube window.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>

#include "app/forms/ProgramStartup.h"
#include "app/forms/SonvexWin.h"
#include "app/tests/StartedProgramTest.h"
#include "modelling/FDParameters.h"
#include "modelling/ModellingState.h"
#include "modelling/forms/ModelPicture.h"
#include "modelling/forms/ModellingForm.h"
#include "pickfiles/PickRecord.h"
#include "platform/FileSystem.h"
#include "platform/Printer.h"
#include "platform/RecordingProgress.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/ProgramPrinter.h"
#include "platform/qt/Rot3DView.h"
#include "platform/testing/A4PdfPrinter.h"
#include "platform/testing/TempFolder.h"
#include "plot/PlotState.h"
#include "plot/forms/PlotFormsState.h"
#include "plot/forms/SonvexPrint.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "threed/ThreeDState.h"
#include "threed/forms/Cube3DForm.h"
#include "threed/forms/ThreeDFormsState.h"

namespace shell {
namespace {

// A PDF printer whose system print dialog is confirmed at once.
class ConfirmedPdfPrinter : public platform::QtPrinter {
 public:
  using QtPrinter::QtPrinter;
  bool ConfirmPrint() override { return true; }
};

// A printer that is confirmed but cannot begin a job.
class BrokenPrinter : public platform::PrinterDevice {
 public:
  bool ConfirmPrint() override { return true; }
};

bool IsWhite(QRgb p) { return qRed(p) > 245 && qGreen(p) > 245 && qBlue(p) > 245; }
bool IsBlack(QRgb p) { return qRed(p) < 60 && qGreen(p) < 60 && qBlue(p) < 60; }

// The longest run of black pixels in row y: its first and last column.
struct BlackRun {
  int Left = -1, Right = -1;
  int Length() const { return Right - Left + 1; }
};
BlackRun LongestBlackRun(const QImage& page, int y) {
  BlackRun best, run;
  for (int x = 0; x < page.width(); ++x) {
    if (!IsBlack(page.pixel(x, y))) {
      run = {};
      continue;
    }
    if (run.Left < 0) run.Left = x;
    run.Right = x;
    if (run.Length() > best.Length()) best = run;
  }
  return best;
}

class ModellingPrintProgramTest : public StartedProgramTest {
 protected:
  // The window from the main window's "modelling" with a two-layer electromagnetic model 60 m
  // wide and 2 m deep, permittivity 9 above the boundary at depth 1 and 4 below, shown whole,
  // without axes.
  modelling::TModellingForm& OpenWithTwoLayerModel() {
    Start();
    InstallProgramServices(*application_);
    Globals.FirstActivation = false;
    Globals.ProjectDir = Globals.ProgramDir = Globals.ParameterDir = project_.Path();
    for (const char* folder : {"MODEL", "ROHDATA", "ASCII"}) platform::CreateFolder(project_ / folder);
    SonvexWin->ButtonModelling->click();
    QApplication::processEvents();
    modelling::TModellingForm& w = *modelling::ModellingForm;
    plot::PlotGlobals.ShowAxis = false;
    modelling::TModelRecord& m = *modelling::ModelData;
    m.XMax = kWidth;
    m.ZMax = 2;
    m.ModelType = 0;
    for (int layer = 1; layer <= 2; ++layer) {
      modelling::TLayerRecord& l = m.Layers[layer];
      l.NumberOfPoints = 2;
      for (int i = 1; i <= 2; ++i) {
        l.Points[i].X = i == 1 ? 0.0F : kWidth;
        l.Points[i].Z = layer == 1 ? 0.0F : 1.0F;
        l.Points[i].Par[1] = layer == 1 ? 9.0F : 4.0F;
        l.Points[i].Par[2] = 1;
      }
    }
    modelling::InitFDParameters(modelling::FDParameters);
    modelling::ModelPlotState& v = modelling::ModelPlot;
    v.ModelXMin = v.PlotXMin = 0;
    v.ModelXMax = v.PlotXMax = kWidth;
    v.ModelZMin = v.PlotZMin = 0;
    v.ModelZMax = v.PlotZMax = 2;
    w.ActualizeParameterPanels();
    w.ResetPlotButtonClick(nullptr);
    w.FileNameEdit->setText(QStringLiteral("M"));
    plot::PrintOptionGlobals& o = plot::PrintSettings;
    o.PrintXLength = 10;
    o.PrintYLength = 5;
    o.XScaleForOutput = o.YScaleForOutput = false;
    o.LandscapePrint = false;
    return w;
  }

  // "&print model" with the print dialog's PRINT (or CANCEL) pressed, onto a 100 dpi PDF page
  // read back as a picture (a null picture when nothing was printed).
  QImage PrintFromMenu(modelling::TModellingForm& w, bool confirm = true) {
    const std::string pdfFile = project_ / "model.pdf";
    platform::DeleteFile(pdfFile);
    QPrinter pdf;
    platform::testsupport::SetUpA4PdfPrinter(pdf, pdfFile, 100);
    ConfirmedPdfPrinter printer(pdf);
    platform::SetPrinter(&printer);
    QTimer::singleShot(0, [confirm] {
      plot::TSonvexPrint& dialog = *plot::SonvexPrint;
      (confirm ? dialog.PrintButton : dialog.CancelPrintButton)->click();
    });
    w.print1->trigger();
    platform::SetPrinter(nullptr);
    if (!platform::FileExists(pdfFile)) return {};
    const std::string prefix = project_ / "model";
    EXPECT_EQ(QProcess::execute("pdftoppm", {"-r", "100", "-png", "-singlefile", QString::fromStdString(pdfFile),
                                             QString::fromStdString(prefix)}),
              0)
        << "pdftoppm (poppler-utils) must be installed";
    return QImage(QString::fromStdString(prefix + ".png"));
  }

  // A colour table from red to blue without white or black, so that the raster shows on the
  // page and the boundary stays the only black.
  static void UseRedToBlueColours() {
    auto& table = plot::Palettes.ColorTable;
    for (int i = 0; i <= 128; ++i) {
      table.Red[i] = static_cast<uint8_t>(255 - i * 255 / 128);
      table.Green[i] = 100;
      table.Blue[i] = static_cast<uint8_t>(i * 255 / 128);
    }
  }

  // The lowest row of the page with a black run of at least `length` pixels, -1 when none.
  static int LowestRowWithBlackRun(const QImage& page, int length) {
    for (int y = page.height() - 1; y >= 0; --y) {
      if (LongestBlackRun(page, y).Length() >= length) return y;
    }
    return -1;
  }

  static constexpr float kWidth = 60;
  // 10 cm at 100 dpi.
  static constexpr int kTenCentimetres = 394;
  platform::testsupport::TempFolder project_;
  platform::RecordingProgress progress_;
  platform::ScopedProgress scopedProgress_{progress_};
};

TEST_F(ModellingPrintProgramTest, TheFilledModelIsPrintedWithItsRasterAndColourBarAndTheScreenShowsItWholeAgain) {
  modelling::TModellingForm& w = OpenWithTwoLayerModel();
  UseRedToBlueColours();
  w.FillButton->setChecked(true);
  w.FillButtonClick();
  const std::string dummy = project_ / "DUMMYDAT.DAT";
  ASSERT_EQ(FileHeader.DataFileNames[7], dummy) << prompter_.LastMessageText();
  const auto screenFill = std::filesystem::file_size(dummy);
  w.ShowColorBars->setChecked(true);
  // Zoomed into the left half: the print still shows the whole model.
  modelling::ModelPlotState& v = modelling::ModelPlot;
  v.PlotXMax = kWidth / 2;

  const QImage page = PrintFromMenu(w);
  ASSERT_FALSE(page.isNull());
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  EXPECT_NE(std::filesystem::file_size(dummy), screenFill) << "the dummy raster was filled anew at printer resolution";

  // The boundary at depth 1 across the whole plot, 10 cm long, with the raster's two colours
  // above and below it.
  const int boundary = LowestRowWithBlackRun(page, kTenCentimetres - 20);
  ASSERT_GE(boundary, 0) << "the boundary is printed";
  const BlackRun run = LongestBlackRun(page, boundary);
  EXPECT_NEAR(run.Length(), kTenCentimetres, 3);
  const int middle = (run.Left + run.Right) / 2;
  const QRgb above = page.pixel(middle, boundary - 20);
  const QRgb below = page.pixel(middle, boundary + 20);
  EXPECT_FALSE(IsWhite(above));
  EXPECT_FALSE(IsWhite(below));
  EXPECT_NE(above & 0xFFFFFF, below & 0xFFFFFF) << "permittivities 9 and 4";
  // The plot is 5 cm high: 2.5 cm of raster below the boundary, white below that.
  EXPECT_FALSE(IsWhite(page.pixel(middle, boundary + 90)));
  EXPECT_TRUE(IsWhite(page.pixel(middle, boundary + 110)));

  // The colour bar 0.25 cm (10 pixels) right of the plot: white in the gap, colours after it.
  EXPECT_TRUE(IsWhite(page.pixel(run.Right + 5, boundary - 20)));
  int barColumns = 0;
  for (int x = run.Right + 9; x <= run.Right + 40; ++x) barColumns += !IsWhite(page.pixel(x, boundary - 20));
  EXPECT_GT(barColumns, 15);

  // The screen: the whole model at the default margins.
  EXPECT_FLOAT_EQ(v.PlotXMin, v.ModelXMin);
  EXPECT_FLOAT_EQ(v.PlotXMax, kWidth);
  const modelling::ModelMargins margins = modelling::ModelPictureMargins();
  EXPECT_EQ(v.PlotAreaWidth, w.Image1->width() - margins.Left - margins.Right);
  EXPECT_EQ(v.PlotAreaHeight, w.Image1->height() - margins.Top);
}

// Without fast print the section print draws the raster itself: the picture file of an
// earlier print (here one that cannot be read) is not placed.
TEST_F(ModellingPrintProgramTest, WithoutFastPrintTheRasterIsDrawnDirectlyAndNoOldPictureIsPlaced) {
  modelling::TModellingForm& w = OpenWithTwoLayerModel();
  UseRedToBlueColours();
  w.FillButton->setChecked(true);
  w.FillButtonClick();
  project_.Write("dummy7.bmp", "not a picture");
  plot::SonvexPrint->FastPrint->setChecked(false);
  const QImage page = PrintFromMenu(w);
  ASSERT_FALSE(page.isNull());
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  const int boundary = LowestRowWithBlackRun(page, kTenCentimetres - 20);
  ASSERT_GE(boundary, 0);
  const BlackRun run = LongestBlackRun(page, boundary);
  const int middle = (run.Left + run.Right) / 2;
  const QRgb above = page.pixel(middle, boundary - 20);
  const QRgb below = page.pixel(middle, boundary + 20);
  EXPECT_FALSE(IsWhite(above));
  EXPECT_FALSE(IsWhite(below));
  EXPECT_NE(above & 0xFFFFFF, below & 0xFFFFFF);
}

TEST_F(ModellingPrintProgramTest, AtAScaleTheZoomedRangeSetsTheLengthOfTheWholeModel) {
  modelling::TModellingForm& w = OpenWithTwoLayerModel();
  // Zoomed to 30 m: at 1:500 the x axis is 6 cm long, the whole 60 m model in it.
  modelling::ModelPlot.PlotXMax = 30;
  plot::PrintOptionGlobals& o = plot::PrintSettings;
  o.XScaleForOutput = true;
  o.PrintXScale = 500;
  o.PrintWithFrame = true;
  const QImage page = PrintFromMenu(w);
  ASSERT_FALSE(page.isNull());
  EXPECT_FLOAT_EQ(o.PrintXLength, 6);
  const int boundary = LowestRowWithBlackRun(page, 200);
  ASSERT_GE(boundary, 0);
  const BlackRun run = LongestBlackRun(page, boundary);
  // The frame's bottom edge is the lowest long black row; the boundary lies above it, 6 cm long.
  const int modelBoundary = [&] {
    for (int y = boundary - 2; y >= 0; --y) {
      const BlackRun r = LongestBlackRun(page, y);
      if (r.Length() >= 200 && r.Length() < run.Length() - 10) return y;
    }
    return -1;
  }();
  ASSERT_GE(modelBoundary, 0);
  const BlackRun model = LongestBlackRun(page, modelBoundary);
  EXPECT_NEAR(model.Length(), 236, 3);
  EXPECT_TRUE(IsWhite(page.pixel(model.Left + 30, modelBoundary - 20))) << "no raster without the raster file";
}

TEST_F(ModellingPrintProgramTest, TheTravelTimePanelLiesBelowTheModelAndColourBarsNeedARaster) {
  modelling::TModellingForm& w = OpenWithTwoLayerModel();
  // Data travel times of one shot at x 0, receivers 10 to 50 m.
  picks::TotalLineGraphRecord& set = modelling::ModelTravelTimes.DataTravelTimes;
  set.LineGraphValues.clear();
  for (int r = 10; r <= 50; r += 10) {
    picks::LineGraphValueRecord p{};
    p.ReceiverX = r;
    p.Time = 10 * r;
    p.ProfileNumber = 1;
    set.LineGraphValues.push_back(p);
  }
  modelling::ModelTravelTimes.DataTravelTimeCount = static_cast<int32_t>(set.LineGraphValues.size());
  w.datatraveltimes1->trigger();
  ASSERT_TRUE(w.datatraveltimes1->isChecked());
  w.ResetPlotButtonClick(nullptr);
  w.ShowColorBars->setChecked(true);
  plot::PrintSettings.PrintWithFrame = true;

  const QImage page = PrintFromMenu(w);
  ASSERT_FALSE(page.isNull());
  const int frameBottom = LowestRowWithBlackRun(page, kTenCentimetres + 5);
  ASSERT_GE(frameBottom, 0);
  const BlackRun frame = LongestBlackRun(page, frameBottom);
  int boundary = -1;
  for (int y = frameBottom - 2; y >= 0 && boundary < 0; --y) {
    const BlackRun r = LongestBlackRun(page, y);
    if (r.Length() >= kTenCentimetres - 5 && r.Length() < frame.Length() - 10) boundary = y;
  }
  ASSERT_GE(boundary, 0) << "the boundary at depth 1";
  const BlackRun model = LongestBlackRun(page, boundary);
  // Without the raster no colour bar and no room for it: the frame ends close to the plot.
  EXPECT_LT(frame.Right - model.Right, 30);
  // The travel times below the plot (whose bottom lies 2.5 cm below the boundary), in the
  // lower half of the doubled page: nothing between the plot and the panel.
  const auto darkPixels = [&](int top, int bottom) {
    int count = 0;
    for (int y = top; y <= bottom; ++y) {
      for (int x = model.Left; x <= model.Right; ++x) count += qGray(page.pixel(x, y)) < 128;
    }
    return count;
  };
  const int plotBottom = boundary + 98;
  EXPECT_EQ(darkPixels(plotBottom + 5, plotBottom + 40), 0);
  EXPECT_GT(darkPixels(plotBottom + 40, frameBottom - 3), 100) << "the travel-time line and its picks";
}

TEST_F(ModellingPrintProgramTest, ACancelledDialogPrintsNothingAndBadPagesAreRefusedBeforeDrawing) {
  modelling::TModellingForm& w = OpenWithTwoLayerModel();
  modelling::ModelPlotState& v = modelling::ModelPlot;
  v.PlotXMax = 30;
  EXPECT_TRUE(PrintFromMenu(w, false).isNull());
  EXPECT_FLOAT_EQ(v.PlotXMax, 30) << "nothing changes";
  EXPECT_TRUE(prompter_.Messages().empty());

  plot::PrintSettings.PrintYLength = 40;
  PrintFromMenu(w);
  EXPECT_EQ(prompter_.LastMessageText(), "print size in y-direction too big - abort");
  EXPECT_FLOAT_EQ(v.PlotXMax, 30) << "stopped before the zoom changes";

  // A printer that cannot begin the job, from the print button; the orientation comes back.
  plot::PrintSettings.PrintYLength = 5;
  plot::PrintSettings.LandscapePrint = true;
  BrokenPrinter broken;
  platform::SetPrinter(&broken);
  QTimer::singleShot(0, [] { plot::SonvexPrint->PrintButton->click(); });
  w.PrintButton->click();
  platform::SetPrinter(nullptr);
  EXPECT_EQ(prompter_.LastMessageText(), "error in printer device");
  EXPECT_FALSE(broken.Landscape());
  EXPECT_FLOAT_EQ(v.PlotXMax, 30);
}

TEST_F(ModellingPrintProgramTest, ShowRaysDrawsTheDataRaysOverTheModelOrOpensTheCube) {
  modelling::TModellingForm& w = OpenWithTwoLayerModel();
  w.TomographyButton->click();
  // One ray at depth 1.5 from x 10 to x 50: 40 m in 400 ns, 0.1 m/ns.
  project_.Write("ASCII/RAY.TOM", "400 1 10 0 1.5 50 0 1.5\r\n");
  // Whether the model picture is black at (x, z), within a pixel up or down.
  const auto blackAt = [&w](double x, double z) {
    const modelling::ModelPlotState& v = modelling::ModelPlot;
    const modelling::ModelMargins m = modelling::ModelPictureMargins();
    const QImage picture = w.Image1->Picture().Image();
    const int column = m.Left + static_cast<int>(std::lround(x / v.PlotXScale));
    const int row = m.Top + static_cast<int>(std::lround(z / v.PlotZScale));
    for (int y = row - 1; y <= row + 1; ++y) {
      if (IsBlack(picture.pixel(column, y))) return true;
    }
    return false;
  };
  modelling::TomographyDataFileName = project_ / "ASCII/RAY.TOM";
  EXPECT_FALSE(blackAt(30, 1.5));
  w.ShowRaysButton->click();
  EXPECT_TRUE(blackAt(30, 1.5)) << "the ray between source and receiver";
  EXPECT_FALSE(blackAt(5, 1.5)) << "not left of the source";

  // 3D: the cube opens in the ray mode, first without a data file.
  w.Tomo3DCheck->setChecked(true);
  w.ShowColorRays->setChecked(false);
  modelling::TomographyDataFileName.clear();
  w.ShowRaysButton->click();
  ASSERT_NE(threed::Cube3DForm, nullptr);
  threed::TCube3DForm* cube = threed::Cube3DForm;
  EXPECT_TRUE(cube->isVisible());
  EXPECT_EQ(threed::CubeViewMode, 6);
  EXPECT_EQ(cube->Rot3D1->Chart().MarkCount(), 0u);

  modelling::TomographyDataFileName = project_ / "ASCII/RAY.TOM";
  w.ShowRayMinVelEdit->setText(QStringLiteral("0"));
  w.ShowRayMaxVelEdit->setText(QStringLiteral("0.2"));
  w.ShowRaysButton->click();
  EXPECT_EQ(threed::Cube3DForm, cube) << "the cube window is reused";
  EXPECT_EQ(cube->Rot3D1->Chart().MarkCount(), 2u) << "source and receiver";
  const QImage blue = cube->Rot3D1->Picture();
  int bluePixels = 0;
  for (int y = 0; y < blue.height(); ++y) {
    for (int x = 0; x < blue.width(); ++x) bluePixels += (blue.pixel(x, y) & 0xFFFFFF) == 0x0000FF;
  }
  EXPECT_GT(bluePixels, 0) << "an uncoloured ray is blue";

  w.ShowColorRays->setChecked(true);
  w.ShowRaysButton->click();
  const threed::Cube3DViewState& input = threed::Cube3DView;
  EXPECT_TRUE(input.ShowColorRays);
  EXPECT_FLOAT_EQ(input.ShowRayMinVel, 0);
  EXPECT_FLOAT_EQ(input.ShowRayMaxVel, 0.2F);
  EXPECT_EQ(input.ModelType, 0);
  EXPECT_NE(cube->Rot3D1->Picture(), blue) << "coloured by its velocity";
  cube->close();
}

}  // namespace
}  // namespace shell
