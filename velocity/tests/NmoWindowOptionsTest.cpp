// The velocity analysis window's print, dip angles, file header, settings, language and
// clipboard items.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QGroupBox>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QSpinBox>
#include <QToolButton>
#include <QUrl>
#include <cmath>
#include <fstream>
#include <sstream>

#include "io/forms/FileHeaderForm.h"
#include "io/forms/IoFormsState.h"
#include "platform/Printer.h"
#include "platform/qt/ProgramPrinter.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/RadioGroup.h"
#include "platform/testing/A4PdfPrinter.h"
#include "platform/testing/EditTyping.h"
#include "platform/testing/ModalDialogDriver.h"
#include "plot/PrinterMetrics.h"
#include "velocity/forms/NmoPrintLayout.h"
#include "velocity/tests/NmoWindowFixture.h"
#include "velocity/tests/PixelChecks.h"

namespace velocity {
namespace {

// The colour of the model's travel-time curves.
constexpr QRgb kCurveRed = 0xFF0000;

using testsupport::At;
using testsupport::Count;
using testsupport::Near;

// Takes the file addresses the desktop would open, in place of its viewer.
class DesktopViewerStandIn : public QObject {
  Q_OBJECT

 public:
  // Qt calls the slot by its name, which is why this class needs Q_OBJECT and the moc include at
  // the end of the file.
  DesktopViewerStandIn() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Open"); }
  // The handler is registered for the whole application and would outlast the test, so it is taken
  // back here.
  ~DesktopViewerStandIn() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
  // The addresses in the order they were opened.
  std::vector<QUrl> opened;

 public slots:
  void Open(const QUrl& url) { opened.push_back(url); }
};

// The helpers set a control's state as a user would leave it and then run its handler; tests check
// the model, the pictures or the printed page afterwards.
class NmoWindowOptionsTest : public testsupport::NmoWindowTest {
 protected:
  // 24 traces 1 m apart and 60 samples of 1 ms with the reflection of a bottom 10 m deep at
  // 1000 m/s under a shot at 0, and its two-layer model.
  void LoadReflection() {
    // Traces and samples count from 1, so trace t lies at t - 1 m and sample s at s - 1 ms. The
    // bottom's two-way time is 2 * 10 m / 1000 m/s = 20 ms, whose square is the 400; at 1 m/ms, x
    // needs no divisor. The tolerance of 0.6 is more than half a sample, so no trace within the
    // record misses its reflection between two samples.
    const std::string gather = Gather("proj/ROHDATA/REFL.DAT", 24, 60, [](int32_t t, int32_t s) {
      const double x = t - 1;
      return std::fabs((s - 1) - std::sqrt(400 + x * x)) < 0.6 ? 30000.0F : 0.0F;
    });
    Load(Window().rohdata1, gather);
    // The answer has to be queued before the click, which asks for the file at once. The lines are
    // pairs of depth and velocity: 1000 m/s down to 10 m and 3000 m/s from there to 30 m.
    prompter_.QueueOpenFiles({folder_.Write("proj/ROHDATA/ONE.VEL", "model\nMETER\n0 0\n0 1000\n10 1000\n10 3000\n30 3000\n")});
    Window().loadmodel1Click();
  }
  // Gives the gather image's pixel for a distance in m and a time in ms. It reads the range and
  // scale of the last plot, so call it after the replot whose picture is checked.
  QPoint Pixel8(double distance, double time) {
    const plot::PlotOptionGlobals& g = plot::PlotGlobals;
    const plot::SectionWindowState& view = Window().Win[8];
    return {g.PlotMarginLeft + static_cast<int>(std::nearbyint((distance - view.ShownXMin) / g.XUnitsPerPixel[8])),
            g.PlotMarginTop + static_cast<int>(std::nearbyint((time - view.ShownYMin) / g.YUnitsPerPixel[8]))};
  }
  // setText alone does not signal that editing is finished, so the edit is also left, as a user
  // would do.
  void TypeDip(const char* text) {
    Window().DipAngleText->setText(QString::fromLatin1(text));
    platform::testsupport::LeaveEdit(*Window().DipAngleText);
  }
  // setChecked does not emit clicked, so the click handler is called directly. The handler may
  // release the button again.
  void PressDipCorrect() {
    Window().DipCorrectButton->setChecked(true);
    Window().DipCorrectButtonClick();
  }
  // The window printed at 100 dpi onto an A4 PDF page.
  void PrintToPdf(const std::string& pdfFile) {
    QPrinter pdf;
    platform::testsupport::SetUpA4PdfPrinter(pdf, pdfFile, 100);
    platform::QtPrinter printer(pdf);
    // The global keeps a pointer to this local printer, so it must be set back to null before the
    // function returns.
    platform::SetPrinter(&printer);
    Window().PrintVelocityAnalysis();
    platform::SetPrinter(nullptr);
  }
  // The page printed, read back with poppler.
  QImage PrintedPage() {
    const std::string pdfFile = folder_ / "print.pdf";
    PrintToPdf(pdfFile);
    const std::string prefix = folder_ / "print";
    // Poppler renders at 100 dpi, the resolution of the print, so a pixel of the PNG is a printer
    // pixel and lengths can be computed as cm * 100 / 2.54. This is an EXPECT because an ASSERT
    // cannot return from a function with a result; callers check for a null image instead.
    EXPECT_EQ(QProcess::execute("pdftoppm", {"-r", "100", "-png", "-singlefile", QString::fromStdString(pdfFile),
                                             QString::fromStdString(prefix)}),
              0)
        << "pdftoppm (poppler-utils) must be installed";
    return QImage(QString::fromStdString(prefix + ".png"));
  }
  // Makes a pick for a shot at 0, where the receiver's position equals the distance. The fields
  // not set here are zero.
  static picks::LineGraphValueRecord TravelTime(double distance, double time, int32_t code) {
    picks::LineGraphValueRecord pick{};
    pick.Distance = distance;
    pick.ReceiverX = distance;
    pick.Time = time;
    pick.Code = code;
    return pick;
  }
};

// --- Dip angles -----------------------------------------------------------------------------------

TEST_F(NmoWindowOptionsTest, ADipOfThirtyDegreesDrawsTheHyperbolaOfVOverCos30) {
  LoadReflection();
  TSnvNmoForm& w = Window();
  EXPECT_TRUE(w.DipCorrectButton->isVisibleTo(&w)) << "the button is reachable";
  PressDipCorrect();
  EXPECT_TRUE(w.DipAngles->isVisible());
  TypeDip("30");
  EXPECT_FLOAT_EQ(NmoModel.LayerDipAngle[1], 30);
  const QImage& image = Picture(w.DataImage1);
  // The last of the 24 traces, where the two hyperbolas lie furthest apart.
  const double x = 23;
  // Dividing v by cos 30 multiplies x * x by cos² 30 = 0.75. At 23 m the dipped curve is at
  // sqrt(796.75) = 28.2 ms and the plain one at sqrt(929) = 30.5 ms.
  const QPoint dipped = Pixel8(x, std::sqrt(400 + 0.75 * x * x));
  const QPoint plain = Pixel8(x, std::sqrt(400 + x * x));
  // If the curves were closer than this, the searches below could find one curve at the other's
  // place and prove nothing.
  ASSERT_GT(std::abs(dipped.y() - plain.y()), 3);
  EXPECT_GT(Near(image, dipped.x(), dipped.y(), kCurveRed, 1), 0);
  EXPECT_EQ(Near(image, plain.x(), plain.y(), kCurveRed, 1), 0);
  // Text that is no number keeps the angle; the edit shows it again.
  TypeDip("steep");
  EXPECT_EQ(prompter_.LastMessageText(), "'steep' is not a valid floating point value");
  EXPECT_FLOAT_EQ(NmoModel.LayerDipAngle[1], 30);
  EXPECT_EQ(w.DipAngleText->text(), QStringLiteral("30.0"));
}

TEST_F(NmoWindowOptionsTest, LayersShowTheirDipsAndResetClearsThemAll) {
  TSnvNmoForm& w = Window();
  // 12.25 is exact in binary, so the one decimal shown is a tie that rounds to the even digit:
  // 12.2, not 12.3.
  NmoModel.LayerDipAngle[3] = 12.25F;
  // A layer far from the displayed one shows that the reset clears more than the layers looked at.
  NmoModel.LayerDipAngle[1024] = 5;
  w.DipAngleLayer->setValue(3);
  EXPECT_EQ(w.DipAngleText->text(), QStringLiteral("12.2"));
  w.DipAngleLayer->setValue(4);
  EXPECT_EQ(w.DipAngleText->text(), QStringLiteral("0.0")) << "a layer never set";
  w.DipCorrectReset->click();
  // The reset writes a plain 0, whereas choosing a layer formats its angle with one decimal.
  EXPECT_EQ(w.DipAngleText->text(), QStringLiteral("0"));
  EXPECT_FLOAT_EQ(NmoModel.LayerDipAngle[3], 0);
  EXPECT_FLOAT_EQ(NmoModel.LayerDipAngle[1024], 0);
}

TEST_F(NmoWindowOptionsTest, CorrectDipIsReleasedInRefractionAndVsp) {
  TSnvNmoForm& w = Window();
  for (const int type : {1, 2}) {
    w.ReflectionTypeGroupBox->SetItemIndex(type);
    // The helper checks the button first, so finding it unchecked shows that the handler released
    // it.
    PressDipCorrect();
    EXPECT_FALSE(w.DipCorrectButton->isChecked()) << type;
    EXPECT_FALSE(w.DipAngles->isVisible()) << type;
  }
  w.ReflectionTypeGroupBox->SetItemIndex(0);
  PressDipCorrect();
  EXPECT_TRUE(w.DipAngles->isVisible());
  // The opposite order: the dips are already open when the type changes, so the type's own handler
  // has to hide them.
  w.ReflectionTypeGroupBox->SetItemIndex(1);
  w.ReflectionTypeGroupBoxClick();
  EXPECT_FALSE(w.DipAngles->isVisible()) << "refraction hides the dips";
}

// --- Menu items -----------------------------------------------------------------------------------

TEST_F(NmoWindowOptionsTest, FileHeaderLanguageAndSettingsItems) {
  TSnvNmoForm& w = Window();
  w.FileHeader1->trigger();
  EXPECT_EQ(prompter_.LastMessageText(), "no file loaded");
  w.german1->trigger();
  EXPECT_EQ(plot::PlotGlobals.AxisLanguage, 1);
  w.english1->trigger();
  EXPECT_EQ(plot::PlotGlobals.AxisLanguage, 0);
  int shown = 0;
  // The hook takes the place of the settings window and counts how often it is asked for.
  NmoHooks.ShowGlobalSettings = [&shown] { ++shown; };
  w.GlobalSettings1->trigger();
  EXPECT_EQ(shown, 1);
}

TEST_F(NmoWindowOptionsTest, TheGathersFileHeaderIsEditedAndItsPlotRangeCheckedAfterASave) {
  LoadReflection();
  TSnvNmoForm& w = Window();
  // Drops messages from loading, so that those found later come from the dialog.
  prompter_.Clear();
  bool modal = false;
  // The handler must be installed before the trigger, which returns only after the modal dialog
  // has closed. The lambda runs while the dialog is open.
  platform::testsupport::HandleNextModalDialog([&](QWidget* widget) {
    auto* dialog = qobject_cast<io::TFileHeader*>(widget);
    ASSERT_NE(dialog, nullptr);
    // Noted here because the dialog no longer exists when the trigger returns.
    modal = dialog->isModal();
    EXPECT_EQ(dialog->parentWidget(), &w);
    // An increment of 0 can be saved after the question is answered with yes; the window's check
    // after the save then reports it.
    dialog->TimeIncrementEdit->setText(QStringLiteral("0"));
    prompter_.QueueYesNo(true);
    dialog->SaveFileHeaderClick();
  });
  w.FileHeader1->trigger();
  EXPECT_TRUE(modal);
  EXPECT_EQ(io::FileHeaderForm, nullptr) << "freed after showing";
  EXPECT_EQ(prompter_.LastMessageText(), "timeincrement <= 0");
  // Cancelled, nothing is checked.
  prompter_.Clear();
  platform::testsupport::HandleNextModalDialog([](QWidget* widget) {
    qobject_cast<io::TFileHeader*>(widget)->CancelClick();
  });
  w.FileHeader1->trigger();
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
}

TEST_F(NmoWindowOptionsTest, ContentOpensTheHelpFile) {
  // It has to exist before the item is triggered, or the help file would go to the desktop's real
  // viewer.
  DesktopViewerStandIn viewer;
  shell::Globals.HelpFile = folder_.Write("sonvex.chm", "help");
  Window().content1->trigger();
  ASSERT_EQ(viewer.opened.size(), 1U);
  EXPECT_EQ(viewer.opened.front().toLocalFile().toStdString(), shell::Globals.HelpFile);
}

TEST_F(NmoWindowOptionsTest, WinMaswModelsAreLoadedAndACopyTakesTheModelsVelocities) {
  TSnvNmoForm& w = Window();
  // In each layer line the second number is the velocity that the sv item reads (150, 250) and the
  // fifth the one that the p item reads (700, 900).
  const std::string file = folder_.Write("proj/site.mod", "masw\n4 150 1.8 0.3 700 0.25 9\n6 250 1.9 0.3 900 0.25 9\n");
  prompter_.QueueOpenFiles({file});
  w.ReadWinMASWsvvel1->trigger();
  ASSERT_EQ(prompter_.FileDialogs().size(), 1U);
  EXPECT_EQ(prompter_.FileDialogs().back().folder, project_);
  EXPECT_EQ(prompter_.FileDialogs().back().filter, "winMASW-model(*.mod)|*.mod");
  NmoModelState& m = NmoModel;
  EXPECT_EQ(m.ModelFileName, file);
  // Two layers make three points: top and bottom of the first layer and the top of the second.
  // Entries 1 and 3 therefore hold the velocities of the two layers.
  EXPECT_EQ(m.ModelPointCount, 3);
  EXPECT_FLOAT_EQ(m.ModelVelocities[1], 150);
  EXPECT_FLOAT_EQ(m.ModelVelocities[3], 250);
  EXPECT_GE(NmoWindow.MaxVelocity, 250) << "the view takes the model in";
  prompter_.QueueOpenFiles({file});
  w.ReadWinMASWpvel1->trigger();
  EXPECT_FLOAT_EQ(m.ModelVelocities[3], 900);

  // The copy takes layer k's velocity from entry 2k, so entry 4 is set although the model counts
  // only three points.
  m.ModelVelocities[2] = 720.6F;
  m.ModelVelocities[4] = 880;
  // The item asks twice: first for the file to copy, then for the new name, which is given without
  // folder or extension.
  prompter_.QueueOpenFiles({file});
  prompter_.QueueText("NEW");
  w.replaceWinMASWpvel1->trigger();
  // Opened in binary so that the line ends can be compared as they were written.
  std::ifstream copy(project_ + "/NEW.MOD", std::ios::binary);
  std::stringstream text;
  text << copy.rdbuf();
  // Only the fifth number of each layer changes, rounded to whole m/s: 700 becomes 721 from 720.6,
  // and 900 becomes 880.
  EXPECT_EQ(text.str(), "masw\r\n 4 150 1.8 0.3 721 0.25 9\r\n 6 250 1.9 0.3 880 0.25 9\r\n");
  // The model keeps the unrounded value; reading the copy back would have given 721.
  EXPECT_FLOAT_EQ(m.ModelVelocities[1], 720.6F);
  // A cancelled file dialog keeps the model.
  prompter_.QueueOpenFiles({});
  w.ReadWinMASWpvel1->trigger();
  EXPECT_FLOAT_EQ(m.ModelVelocities[1], 720.6F);
  // Shows that the cancelled dialog was really opened, so the unchanged velocity is not due to an
  // item that did nothing.
  EXPECT_TRUE(prompter_.AllAnswersUsed());
}

TEST_F(NmoWindowOptionsTest, TheClipboardTakesTheWindowFromTheModelImageDown) {
  LoadReflection();
  TSnvNmoForm& w = Window();
  w.copytoclipboard1->trigger();
  const QImage copied = QApplication::clipboard()->image();
  // Everything above the model's scroll box, such as the tool panel, is left out of the copy.
  const int top = w.ModelScrollbox->mapTo(w.centralWidget(), QPoint(0, 0)).y();
  ASSERT_GT(top, 0);
  EXPECT_EQ(copied.height(), w.centralWidget()->height() - top);
  // The copy starts at the window's second pixel column, so column c of the window is column c - 1
  // of the copy. The comparison below subtracts 1 from the model image's position for this reason.
  EXPECT_EQ(copied.width(), w.centralWidget()->width() - 1);
  // The model image's first pixel row is the copy's first row.
  const QPoint model = w.ModelImage->mapTo(w.centralWidget(), QPoint(0, 0));
  const QImage& picture = Picture(w.ModelImage);
  EXPECT_EQ(At(copied, model.x() - 1 + 5, model.y() - top), At(picture, 5, 0));
  EXPECT_FALSE(w.SpeedButton5->isChecked());
  EXPECT_TRUE(w.WorkingInfo->isVisible());
}

// --- Print ------------------------------------------------------------------------------------------

TEST_F(NmoWindowOptionsTest, ThePageHoldsTheModelTheGatherItsCurveAndTheTravelTimes) {
  LoadReflection();
  NmoWindowState& s = NmoWindow;
  // The three codes cover three ways to a colour: 205 is drawn in colour 5, 0 in colour 100 and 7
  // in colour 7. Distances rise by 8 m and times by 10 ms, so the spacing can be checked in both
  // directions.
  s.LoadedTravelTimes.LineGraphValues = {TravelTime(4, 30, 205), TravelTime(12, 40, 0), TravelTime(20, 50, 7)};
  // The count is held apart from the list and has to match its length.
  s.TravelTimePickCount = 3;
  shell::GlobalSettings.PickUseCode = true;
  shell::LayerShow.LayerShowColors[5] = platform::RgbColor(0, 200, 0);
  shell::LayerShow.LayerShowColors[100] = platform::RgbColor(200, 0, 200);
  shell::LayerShow.LayerShowColors[7] = platform::RgbColor(0, 0, 200);
  NmoHooks.CurrentPickStyle = [] {
    picks::PickPlotStyle style;
    style.UseLayerShowColors = true;
    return style;
  };
  const QImage page = PrintedPage();
  ASSERT_FALSE(page.isNull());
  // The model's black line, the red curve and a cross in each code's colour.
  EXPECT_GT(Count(page, kCurveRed), 20);
  const QRgb green = 0x00C800, violet = 0xC800C8, blue = 0x0000C8;
  for (const QRgb colour : {green, violet, blue}) EXPECT_GT(Count(page, colour), 2) << colour;
  // The crosses lie at their distances and times at the gather's print scales: 10 cm (394
  // pixels) for the distance range, 8 cm (315 pixels) for the time range.
  const auto first = [&page](QRgb colour, bool column) {
    // Finds the first column, or row, that contains the colour, or -1 if none does. The crosses
    // are equally large, so the distance between their first columns equals the distance between
    // their centres.
    for (int a = 0; a < (column ? page.width() : page.height()); ++a) {
      for (int b = 0; b < (column ? page.height() : page.width()); ++b) {
        if (At(page, column ? a : b, column ? b : a) == colour) return a;
      }
    }
    return -1;
  };
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  // 10 cm at 100 dpi are 393.7 pixels, and 8 cm are 315. If the gather spans 23 m, a metre takes
  // 17.1 pixels and crosses 8 m apart lie 137 pixels apart.
  const double perMetre = 394.0 / (g.XMaxValues[8] - g.XMinValues[8]);
  const double perMillisecond = 315.0 / (g.YMaxValues[8] - g.YMinValues[8]);
  EXPECT_NEAR(first(violet, true) - first(green, true), 8 * perMetre, 2);
  EXPECT_NEAR(first(blue, true) - first(violet, true), 8 * perMetre, 2);
  EXPECT_NEAR(first(violet, false) - first(green, false), 10 * perMillisecond, 2);
  EXPECT_NEAR(first(blue, false) - first(violet, false), 10 * perMillisecond, 2);
  EXPECT_EQ(s.ModelPlotWidth, Picture(Window().ModelImage).width() - g.PlotMarginLeft)
      << "the window replots after the print";
}

TEST_F(NmoWindowOptionsTest, TheAnalysisImageFollowsTheGatherWithItsVelocityPicks) {
  // The semblance of the reflection, 600 to 1600 m/s, and the model of its bottom at 10 m and
  // 1000 m/s: the velocity pick lies at (1000, 20 ms).
  LoadReflection();
  TSnvNmoForm& w = Window();
  w.TabControl2->setCurrentIndex(1);
  // Each edit is left after its text is set, so that its value is taken over before the analysis
  // starts.
  for (const auto& [edit, text] : std::vector<std::pair<QLineEdit*, const char*>>{
           {w.MinVelocity1, "600"}, {w.MaxVelocity1, "1600"}, {w.VelocityIncrement, "50"},
           {w.FirstTraceEdit, "1"}, {w.LastTraceEdit, "24"}, {w.TimeWindowEdit, "1"}}) {
    edit->setText(QString::fromLatin1(text));
    platform::testsupport::LeaveEdit(*edit);
  }
  w.StartAnalysis->click();
  ASSERT_TRUE(w.AnalysisImageScrollBox->isVisible());
  // A colour chosen for the pick alone, so that the search over the page finds only its cross. It
  // reads back as 0x009696.
  shell::Globals.SymbolFont.color = platform::RgbColor(0, 150, 150);
  plot::PrintOptionGlobals& o = plot::PrintSettings;
  o.LandscapePrint = true;  // three images of 8 cm need the width of the landscape sheet
  o.PrintXLength = 8;
  // With centring off, the images start at the fixed borders and the expected position can be
  // computed.
  o.AutoCenterPrint = false;
  o.PrintLeftBorder = 2;  // cm from the sheet's edge
  o.PrintUpperBorder = 2;
  prompter_.Clear();
  const QImage page = PrintedPage();
  ASSERT_FALSE(page.isNull());
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  QRect cross;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      // Each matching pixel enlarges the rectangle, which ends up enclosing the whole cross; its
      // centre is the pick's position.
      if (At(page, x, y) == 0x009696) cross |= QRect(x, y, 1, 1);
    }
  }
  ASSERT_FALSE(cross.isEmpty()) << "the velocity pick is printed";
  // Without axes the three images join: the model of 0.33 x 8 cm, the gather of 8 cm, then the
  // analysis image, 8 cm for its velocity range and 8 cm for its time range.
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const double cm = 100 / 2.54;
  // Each length is rounded to whole pixels on its own before adding: 79 for the border, 104 for
  // the model and 315 for the gather, which puts the analysis image at 498.
  const double left = std::nearbyint(2 * cm) + std::nearbyint(0.33 * 8 * cm) + std::nearbyint(8 * cm);
  // The velocity range is spread over 315 pixels. If it runs from 600 to 1600 m/s, the pick at
  // 1000 lies 400 / 1000 * 315 = 126 pixels into the image, at 624.
  const double x = left + (1000 - g.XMinValues[5]) / ((g.XMaxValues[5] - g.XMinValues[5]) / std::nearbyint(8 * cm));
  const double y = std::nearbyint(2 * cm) + (20 - g.YMinValues[5]) / ((g.YMaxValues[5] - g.YMinValues[5]) / std::nearbyint(8 * cm));
  EXPECT_NEAR(cross.center().x(), x, 2);
  EXPECT_NEAR(cross.center().y(), y, 2);
  EXPECT_EQ(plot::Palettes.ColorPaletteIndex, plot::DefaultColorPaletteIndex) << "the palette comes back";
}

TEST_F(NmoWindowOptionsTest, APrintThatCannotBeMadeIsReported) {
  LoadReflection();
  platform::SetPrinter(nullptr);
  Window().PrintVelocityAnalysis();
  EXPECT_EQ(prompter_.LastMessageText(), "error in printer device");
  // 100 cm cannot fit on an A4 sheet in either orientation, so now the size is refused although a
  // printer is set.
  plot::PrintSettings.PrintYLength = 100;
  PrintToPdf(folder_ / "print.pdf");
  EXPECT_EQ(prompter_.LastMessageText(), "print size in y-direction too big - abort");
}

TEST_F(NmoWindowOptionsTest, TheAnalysisImageWidensThePageByOneAxisLengthAndItsMargins) {
  plot::PrinterMetricGlobals& m = plot::PrinterMetrics;
  // The printer's metrics are set by hand, so the layout can be computed without a printer. A
  // printable area of 500 cm keeps the size check from failing.
  m.PrinterPixelsPerCmX = m.PrinterPixelsPerCmY = 40;
  m.PrintableWidthCm = m.PrintableHeightCm = 500;
  plot::PrintSettings.PrintXLength = 10;
  plot::PrintSettings.AutoCenterPrint = false;
  shell::GlobalSettings.CMPDisplayScale = 0.5F;
  // The layout needs a canvas to work with, but nothing drawn on this small image is examined.
  QImage image(10, 10, QImage::Format_RGB32);
  platform::QtCanvas canvas(image, 100);
  const plot::PrintPageLayout two = CalculateNmoPrintLayout(canvas, false);
  const plot::PrintPageLayout three = CalculateNmoPrintLayout(canvas, true);
  ASSERT_FALSE(two.Failed);
  // The model takes half of the axis length and the gather all of it, each with its left margin: 5
  // + 10 cm + 2 * LeftCm.
  EXPECT_NEAR(two.TotalWidthCm, 0.5F * 10 + two.LeftCm + 10 + two.LeftCm, 1e-4);
  EXPECT_NEAR(three.TotalWidthCm - two.TotalWidthCm, 10 + two.LeftCm, 1e-4);
  EXPECT_FLOAT_EQ(plot::PrintSettings.PrintXLength, 10) << "the dialog's length is kept";
}

}  // namespace
}  // namespace velocity

#include "NmoWindowOptionsTest.moc"
