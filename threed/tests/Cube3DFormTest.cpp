// The 3D cube window driven through its handlers: the block of the 3D window as points, the
// typed edits, the profile geometry with the "no distortion" choice and its replot on resizing,
// the borehole with reflector points, the tomography rays, the line map's picks in code colours,
// the hodogram, the angle controls, printing and copying, and the fit on the smallest screen.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QPrinter>
#include <QScrollBar>
#include <QSpinBox>
#include <fstream>
#include <memory>

#include "pickfiles/PickMarks.h"
#include "platform/qt/ColorScale.h"
#include "platform/qt/NumericLabel.h"
#include "platform/qt/ProgramPrinter.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Rot3DView.h"
#include "platform/testing/A4PdfPrinter.h"
#include "platform/testing/WindowFit.h"
#include "shell/state/ShellState.h"
#include "threed/ThreeDState.h"
#include "threed/forms/Cube3DForm.h"
#include "threed/tests/Snv3DWindowFixture.h"

namespace threed {
namespace {

QRgb Rgb(platform::Color c) { return qRgb(platform::RedOf(c), platform::GreenOf(c), platform::BlueOf(c)); }

int PixelsOf(const QImage& image, platform::Color colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += (image.pixel(x, y) & 0xFFFFFF) == (Rgb(colour) & 0xFFFFFF);
  }
  return count;
}

class Cube3DFormTest : public Snv3DWindowTest {
 protected:
  void TearDown() override {
    CloseCube3DForm();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    owner_.reset();
    Snv3DWindowTest::TearDown();
  }
  TCube3DForm& Open(int32_t mode) {
    TCube3DForm& cube = CreateCube3DFormWhenMissing(owner_.get());
    CubeViewMode = mode;
    cube.show();
    return cube;
  }
  static void Settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
  static double Found(const TCube3DForm& cube) { return cube.NrOfPointsFound->Value(); }
  // A profile of `traces` traces whose trace t has its shot at (t, 0, 0) and its receiver at
  // (t, 40, zReceiver).
  std::string GeometryProfile(const std::string& name, int32_t traces, double zReceiver) {
    return WriteProfile(name, {traces, 8, 3, 1, 1, 0}, [zReceiver](int32_t t, shell::TTraceRecord& h, shell::SampleArray&) {
      h.ShotX = t;
      h.RecX = t;
      h.RecY = 40;
      h.RecZ = zReceiver;
    });
  }
  void WriteText(const std::string& name, const std::string& text) { std::ofstream(PathOf(name)) << text; }
  // The colour of the chart at its centre.
  static QRgb CentreColour(TCube3DForm& cube) {
    const QImage picture = cube.Rot3D1->Picture();
    return picture.pixel(cube.Rot3D1->Chart().CentX, cube.Rot3D1->Chart().CentY) & 0xFFFFFF;
  }

  std::unique_ptr<QWidget> owner_ = std::make_unique<QWidget>();
};

TEST_F(Cube3DFormTest, TheFastDataCubeShowsThePointsOfTheLoadedBlockAboveTheThreshold) {
  TSnv3DAnalysis& window = Window();
  Snv3DAnalysis = &window;
  const std::string file = RawFile("BLOCK.DAT", 4, 6, 10);  // values 100 l + 10 t + s
  prompter_.QueueOpenFiles({file});
  AnswerProcessingDialog(0);
  window.LoadDataClick(window.rohdata1);
  ASSERT_TRUE(Analysis3D.Primary3DFileLoaded);
  window.N3Dcube1->setChecked(true);
  window.N3Dcube1Click();
  ASSERT_NE(Cube3DForm, nullptr);
  TCube3DForm& cube = *Cube3DForm;
  EXPECT_EQ(CubeViewMode, 0);
  EXPECT_TRUE(cube.isVisible());
  EXPECT_FALSE(cube.Panel2->isHidden());

  cube.SpinEdit1->setText(QStringLiteral("450"));
  cube.PolarityBox->setCurrentIndex(CubePositive);
  cube.LoadData->click();
  // Values above 450: traces 5 and 6 of line 4, 20 stored points; on the grid stretched by 2, 2
  // and 1 they stand for 5 x 3 x 10 points.
  const CubeDataPoints expected = CollectCubeDataPoints({&Primary3DData, 6, 4, 10, 450, CubePositive, 25000, false});
  ASSERT_EQ(expected.Marks.size(), 150u);
  EXPECT_EQ(Found(cube), static_cast<double>(expected.Marks.size()));
  EXPECT_EQ(cube.Rot3D1->Chart().MarkCount(), expected.Marks.size());
  EXPECT_GT(PixelsOf(cube.Rot3D1->Picture(), platform::clBlue), 0);

  // In the palette's colours no mark is blue any more.
  cube.ColorRadioGroup->SetItemIndex(1);
  cube.LoadDataClick();
  const QImage palette = cube.Rot3D1->Picture();
  EXPECT_EQ(PixelsOf(palette, platform::clBlue), 0);
  EXPECT_GT(PixelsOf(palette, platform::RgbColor(plot::Palettes.ColorTable.Red[128], plot::Palettes.ColorTable.Green[128],
                                                 plot::Palettes.ColorTable.Blue[128])),
            0);

  // A resize keeps the drawing of the data mode; a replot of the 3D window redraws it.
  Primary3DData = {};
  LineCount3D = 0;
  cube.resize(cube.width() + 40, cube.height() + 30);
  QCoreApplication::processEvents();
  EXPECT_EQ(cube.Rot3D1->Chart().MarkCount(), expected.Marks.size());

  cube.close();
  Settle();
  EXPECT_EQ(Cube3DForm, nullptr);
  EXPECT_FALSE(window.N3Dcube1->isChecked());
  EXPECT_GT(ThreeDSettings.Cube3DWindowWidth, 0);
}

TEST_F(Cube3DFormTest, TypedNumbersAreTakenOnLeavingAndRefusedWhenTheyAreNone) {
  TCube3DForm& cube = Open(0);
  struct Case {
    QLineEdit* edit;
    const char* typed;
    const char* shown;
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {cube.MaxNumberOfPointsEdit, "0", "25000", {"max.nr. of points must be at least 1"}},
      {cube.MaxNumberOfPointsEdit, "-5", "25000", {"max.nr. of points must be at least 1"}},
      {cube.MaxNumberOfPointsEdit, "12x", "25000", {"'12x' is not a valid integer value"}},
      {cube.MaxNumberOfPointsEdit, "", "25000", {}},
      {cube.MaxNumberOfPointsEdit, "300", "300", {}},
      {cube.SpinEdit1, "", "1000", {}},
      {cube.SpinEdit1, "-", "1000", {}},
      {cube.SpinEdit1, "abc", "1000", {"'abc' is not a valid floating point value"}},
      {cube.SpinEdit1, "-5", "-5", {}},
      {cube.PrintScaleEdit, "", "1", {}},
      {cube.PrintScaleEdit, "2.5", "2.5", {}},
  };
  Cube3DView.CubeMaxPoints = 25000;
  for (const Case& c : cases) {
    prompter_.Clear();
    c.edit->setText(QString::fromLatin1(c.typed));
    emit c.edit->editingFinished();
    EXPECT_EQ(c.edit->text().toStdString(), c.shown) << c.typed;
    EXPECT_EQ(prompter_.MessageTexts(), c.messages) << c.typed;
  }
  EXPECT_EQ(Cube3DView.CubeMaxPoints, 300);
  EXPECT_EQ(cube.Threshold(), -5);
  EXPECT_EQ(cube.PrintScale(), 2.5);
}

TEST_F(Cube3DFormTest, TheProfileGeometryShowsShotsAndReceiversAndAResizeReplotsItFromTheFirstFile) {
  const std::string profile = GeometryProfile("CROSS.DAT", 5, 20);
  shell::FileHeader.DataFileNames[1] = profile;
  ShowProfileGeometryInCube(owner_.get(), profile);
  ASSERT_NE(Cube3DForm, nullptr);
  TCube3DForm& cube = *Cube3DForm;
  EXPECT_EQ(CubeViewMode, 4);
  EXPECT_EQ(Found(cube), 10);
  EXPECT_TRUE(cube.Panel2->isHidden());
  EXPECT_FALSE(cube.NoXYDistortion->isHidden());
  EXPECT_FALSE(cube.LoadData->isEnabled());
  EXPECT_EQ(cube.SBAngX->value(), 90);
  EXPECT_EQ(cube.Rot3D1->Chart().ViewAngleZ, 90);
  EXPECT_EQ(cube.Rot3D1->Chart().ViewAngleY, 164);
  const QImage picture = cube.Rot3D1->Picture();
  EXPECT_GT(PixelsOf(picture, platform::clBlue), 0);
  EXPECT_GT(PixelsOf(picture, platform::clRed), 0);
  // "XYZ" makes the box a cube of the longest extent: the shot line (x 1..5 at y 0, z 0) takes
  // a tenth of it, so the picture changes.
  cube.NoXYDistortion->SetItemIndex(2);
  cube.NoXYDistortionClick();
  EXPECT_NE(cube.Rot3D1->Picture(), picture);

  // The first file of the 2D window is read again on a resize.
  shell::FileHeader.DataFileNames[1] = GeometryProfile("OTHER.DAT", 3, 5);
  cube.resize(cube.width() + 30, cube.height() + 20);
  QCoreApplication::processEvents();
  EXPECT_EQ(Found(cube), 6);
  // A file that cannot be read leaves the drawing.
  cube.PlotXYZCoordinatesOfSourceAndReceiverInto3DCube(PathOf("MISSING.DAT"));
  EXPECT_EQ(Found(cube), 6);
  platform::testsupport::ExpectFitsSmallestScreen(cube);
  EXPECT_TRUE(platform::testsupport::CutCaptions(cube).empty());
}

TEST_F(Cube3DFormTest, AnEmptyBoreholePathStartsTheExtentsAtZeroForTheReflectorPoints) {
  WriteText("emrbohr.txt", "");
  WriteText("MIG.GVZ", "1 2 3 4 10 10 10\n1 2 3 4 20 20 20\n\n");
  ShowBoreholeMigrationInCube(owner_.get(), PathOf("emrbohr.txt"), PathOf("MIG.GVZ"));
  ASSERT_NE(Cube3DForm, nullptr);
  TCube3DForm& cube = *Cube3DForm;
  EXPECT_EQ(CubeViewMode, 5);
  EXPECT_EQ(Found(cube), 2);
  // From 0 to 20, the point (10, 10, 10) lies in the middle of the box, at the chart's centre.
  EXPECT_EQ(CentreColour(cube), Rgb(platform::clBlue) & 0xFFFFFF);

  // A borehole path starting at (10, 10, 10) puts that point at a corner instead; the path is red.
  WriteText("emrbohr.txt", "0 0 0 10 10 10\n0 0 0 12 12 12\n");
  cube.PlotXYZCoordinatesOfBoreholeANDGVMigData(PathOf("emrbohr.txt"), PathOf("MIG.GVZ"));
  EXPECT_EQ(Found(cube), 4);
  EXPECT_NE(CentreColour(cube), Rgb(platform::clBlue) & 0xFFFFFF);
  EXPECT_GT(PixelsOf(cube.Rot3D1->Picture(), platform::clRed), 0);
  // A missing reflector file leaves the drawing.
  cube.PlotXYZCoordinatesOfBoreholeANDGVMigData(PathOf("emrbohr.txt"), PathOf("NONE.GVZ"));
  EXPECT_EQ(Found(cube), 4);
}

TEST_F(Cube3DFormTest, RaysAreColouredByApparentVelocityWithTheVelocityBar) {
  // Two rays of length 10: travel time 0 (velocity 0, the lowest class, black) and 100 (0.1, red).
  WriteText("RAYS.TOM", "0 1 0 0 0 10 0 0\n\n100 2 0 5 0 10 5 0\n");
  Cube3DViewState& view = Cube3DView;
  view.TomographyDataFileName = PathOf("RAYS.TOM");
  view.ShowColorRays = true;
  view.ShowRayMinVel = 0.0F;
  view.ShowRayMaxVel = 0.1F;
  TCube3DForm& cube = Open(6);
  EXPECT_EQ(Found(cube), 4);
  ASSERT_NE(cube.CubeColorScale, nullptr);
  EXPECT_FALSE(cube.CubeColorScale->isHidden());
  EXPECT_TRUE(cube.Panel4->isHidden());
  const QImage coloured = cube.Rot3D1->Picture();
  EXPECT_GT(PixelsOf(coloured, platform::clBlack), 0);
  EXPECT_GT(PixelsOf(coloured, platform::clRed), 0);
  EXPECT_EQ(PixelsOf(coloured, platform::clBlue), 0);

  // Without colours every ray is blue; a range whose minimum lies above its maximum is cleared.
  view.ShowColorRays = false;
  view.ShowRayMinVel = 5;
  cube.LoadDataClick();
  EXPECT_EQ(view.ShowRayMinVel, 0);
  EXPECT_EQ(view.ShowRayMaxVel, 0);
  EXPECT_EQ(PixelsOf(cube.Rot3D1->Picture(), platform::clRed), 0);
  EXPECT_GT(PixelsOf(cube.Rot3D1->Picture(), platform::clBlue), 0);
  platform::testsupport::ExpectFitsSmallestScreen(cube);
}

TEST_F(Cube3DFormTest, LineMapPicksTakeTheLayerShowColourOfTheirCodeWhenCodesAreOn) {
  Cube3DViewState& view = Cube3DView;
  view.LineMapXMin = 0;
  view.LineMapXMax = 100;
  view.LineMapYMin = 0;
  view.LineMapYMax = 50;
  shell::FileHeader.StartTime = 0;
  shell::FileHeader.TimeRange = 40;
  shell::GlobalSettings.PickUseCode = true;
  TCube3DForm& cube = Open(1);
  cube.MarkSizeBox->setCurrentIndex(3);
  shell::LayerShow.LayerShowColors[5] = platform::RgbColor(10, 200, 30);
  shell::LayerShow.LayerShowColors[100] = platform::RgbColor(200, 10, 150);
  struct Case {
    int32_t code;
    int32_t colourIndex;
  };
  for (const Case c : {Case{205, 5}, Case{200, 100}, Case{0, 100}, Case{-3, 100}}) {
    picks::TotalLineGraphRecord set;
    picks::LineGraphValueRecord pick{};
    pick.ReceiverX = 50;  // the middle of the map and of the time range
    pick.ReceiverY = 25;
    pick.Time = 20;
    pick.Code = c.code;
    set.LineGraphValues.push_back(pick);
    cube.PlotAct3DPicksInto3DCube(1, set);
    EXPECT_EQ(CentreColour(cube), Rgb(shell::LayerShow.LayerShowColors[size_t(c.colourIndex)]) & 0xFFFFFF)
        << "code " << c.code;
    EXPECT_EQ(Found(cube), 1);
  }
  shell::GlobalSettings.PickUseCode = false;
  picks::TotalLineGraphRecord none;
  cube.PlotAct3DPicksInto3DCube(0, none);
  EXPECT_EQ(Found(cube), 1) << "no picks: nothing happens";
}

TEST_F(Cube3DFormTest, TheHodogramMarksTheWindowOfTheThreeComponents) {
  // Ensembles of three traces: component c of every trace is c times a ramp.
  const std::string profile = WriteProfile("THREE.DAT", {6, 50, 3, 1, 1, 0},
                                           [](int32_t t, shell::TTraceRecord&, shell::SampleArray& samples) {
                                             for (int32_t s = 1; s <= 50; ++s) samples[s] = float(((t - 1) % 3 + 1) * s);
                                           });
  shell::FileHeader.DataFileNames[1] = profile;
  TCube3DForm& cube = Open(2);
  EXPECT_FALSE(cube.LoadData->isEnabled());
  int32_t trace = 5;  // component 2 of the second ensemble
  cube.PlotHodogramAndTracesInto3DCube(profile, 10, 20, trace, 1, 1, 2, 0);
  EXPECT_EQ(trace, 4);
  EXPECT_EQ(Found(cube), 10);
  EXPECT_EQ(cube.Rot3D1->Chart().AxisNames[1], "x (North)");
  EXPECT_EQ(cube.Rot3D1->Chart().AxisNames[2], "y (East)");
  EXPECT_GT(PixelsOf(cube.Rot3D1->Picture(), platform::clBlue), 0);
  // No window: nothing happens.
  trace = 5;
  cube.PlotHodogramAndTracesInto3DCube(profile, 0, 20, trace, 1, 1, 2, 0);
  EXPECT_EQ(trace, 5);
}

TEST_F(Cube3DFormTest, TheAngleBarsAndTheMouseKeepEachOtherInTheCircle) {
  TCube3DForm& cube = Open(0);
  platform::Rot3DChart& chart = cube.Rot3D1->Chart();
  EXPECT_EQ(cube.SBAngX->value(), 90) << "the chart's z angle";
  EXPECT_EQ(cube.SBAngY->value(), 350);
  EXPECT_EQ(cube.SBAngZ->value(), 120);
  cube.SBAngX->setValue(45);
  EXPECT_EQ(chart.ViewAngleZ, 45);
  EXPECT_EQ(cube.NLabAlpha->Value(), 45);
  cube.SBAngZ->setValue(10);
  EXPECT_EQ(chart.ViewAngleX, 10);

  // The mouse turned the chart beyond the circle: labels and bars come back into 0..360, the
  // chart keeps its angles.
  chart.ViewAngleZ = 400;
  chart.ViewAngleY = -30;
  chart.ViewAngleX = 725;
  cube.Rot3D1MouseMove();
  EXPECT_EQ(cube.NLabAlpha->Value(), 40);
  EXPECT_EQ(cube.NLabBeta->Value(), 330);
  EXPECT_EQ(cube.NLabGamma->Value(), 5);
  EXPECT_EQ(cube.SBAngX->value(), 40);
  EXPECT_EQ(cube.SBAngY->value(), 330);
  EXPECT_EQ(cube.SBAngZ->value(), 5);
  EXPECT_EQ(chart.ViewAngleZ, 400);
  EXPECT_EQ(chart.ViewAngleX, 725);

  cube.SpinEdit2->setValue(120);
  EXPECT_DOUBLE_EQ(chart.Magnification, 1.2);
}

// A PDF printer whose print dialog is confirmed at once.
class ConfirmedPdfPrinter : public platform::QtPrinter {
 public:
  using QtPrinter::QtPrinter;
  bool ConfirmPrint() override { return true; }
};

TEST_F(Cube3DFormTest, PrintsThroughThePrinterAndCopiesThePicture) {
  WriteText("MIG.GVZ", "1 2 3 4 10 10 10\n1 2 3 4 20 20 20\n");
  WriteText("emrbohr.txt", "0 0 0 0 0 0\n");
  ShowBoreholeMigrationInCube(owner_.get(), PathOf("emrbohr.txt"), PathOf("MIG.GVZ"));
  TCube3DForm& cube = *Cube3DForm;
  cube.MarkSizeBox->setCurrentIndex(3);
  cube.PlotXYZCoordinatesOfBoreholeANDGVMigData(PathOf("emrbohr.txt"), PathOf("MIG.GVZ"));
  std::vector<bool> enabled;
  Cube3DView.EnableAnalysisWindow = [&enabled](bool on) { enabled.push_back(on); };
  const std::string pdfFile = PathOf("cube.pdf");
  QPrinter pdf;
  platform::testsupport::SetUpA4PdfPrinter(pdf, pdfFile, 100);
  ConfirmedPdfPrinter printer(pdf);
  platform::SetPrinter(&printer);
  cube.PrintScaleEdit->setText(QStringLiteral("2"));
  cube.PrintButtonClick();
  platform::SetPrinter(nullptr);
  EXPECT_EQ(enabled, (std::vector<bool>{false, true}));
  ASSERT_EQ(QProcess::execute("pdftoppm", {"-r", "100", "-png", "-singlefile", QString::fromStdString(pdfFile),
                                           QString::fromStdString(PathOf("cube"))}),
            0);
  const QImage page(QString::fromStdString(PathOf("cube.png")));
  ASSERT_FALSE(page.isNull());
  int blue = 0;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      const QRgb p = page.pixel(x, y);
      blue += qBlue(p) > 200 && qRed(p) < 60 && qGreen(p) < 60;
    }
  }
  // Big marks are 7 pixels wide on the screen, 2 * 100 / 96 times that on the page.
  EXPECT_GT(blue, 2 * 14 * 14) << "the two reflector points, drawn at twice their size";

  cube.SpeedButton0Click();
  EXPECT_FALSE(cube.SpeedButton0->isChecked());
  EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
            cube.Rot3D1->Picture().convertToFormat(QImage::Format_RGB32));
}

}  // namespace
}  // namespace threed
