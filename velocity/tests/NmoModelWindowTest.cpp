// The model of the CMP velocity analysis window: loading and resetting it, the model image, the
// layer table and the second model, the travel-time curves over the gather and the handlers of
// the curves' options, the reflection types and the VSP.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>
#include <cmath>

#include "platform/qt/RadioGroup.h"
#include "platform/testing/EditTyping.h"
#include "platform/testing/ModalDialogDriver.h"
#include "platform/testing/WindowFit.h"
#include "velocity/tests/NmoWindowFixture.h"
#include "velocity/tests/PixelChecks.h"

namespace velocity {
namespace {

constexpr QRgb kRed = 0xFF0000, kBlack = 0x000000, kGreen = 0x008000, kWhite = 0xFFFFFF;

using testsupport::At;
using testsupport::Count;
using testsupport::Near;

class NmoModelWindowTest : public testsupport::NmoWindowTest {
 protected:
  // A 1D velocity file in ROHDATA: one "depth velocity" line a point.
  std::string ModelFile(const std::string& name, const std::string& points) {
    return folder_.Write("proj/ROHDATA/" + name, "model\nMETER\n0 0\n" + points);
  }
  // A gather of 24 traces 1 m apart and 60 samples of 1 ms with the reflection of a bottom 10 m
  // deep at 1000 m/s under a shot at 0.
  std::string ReflectionGather() {
    return Gather("proj/ROHDATA/REFL.DAT", 24, 60, [](int32_t t, int32_t s) {
      const double x = t - 1;
      const double time = std::sqrt(400 + x * x);
      return std::fabs((s - 1) - time) < 0.6 ? 30000.0F : 0.0F;
    });
  }
  // The pixel of (distance, time) in window 8.
  QPoint Pixel8(double distance, double time) {
    const plot::PlotOptionGlobals& g = plot::PlotGlobals;
    const plot::SectionWindowState& view = Window().Win[8];
    return {g.PlotMarginLeft + static_cast<int>(std::nearbyint((distance - view.ShownXMin) / g.XUnitsPerPixel[8])),
            g.PlotMarginTop + static_cast<int>(std::nearbyint((time - view.ShownYMin) / g.YUnitsPerPixel[8]))};
  }
  // The pixel of (velocity, depth) in the model image.
  static QPoint ModelPixel(double velocity, double depth) {
    const NmoWindowState& w = NmoWindow;
    const plot::PlotOptionGlobals& g = plot::PlotGlobals;
    return {g.PlotMarginLeft + static_cast<int>(std::nearbyint((velocity - w.MinVelocity) / w.VelocityPerPixel)),
            g.PlotMarginTop + static_cast<int>(std::nearbyint((depth - w.MinDepth) / w.DepthPerPixel))};
  }
  void LoadModel(const std::string& file) {
    prompter_.QueueOpenFiles({file});
    Window().loadmodel1Click();
  }
};

// --- Loading and resetting ------------------------------------------------------------------------

TEST_F(NmoModelWindowTest, LoadModelReadsTheFileSetsTheViewAndDrawsTheModelWithItsMeanCurve) {
  TSnvNmoForm& w = Window();
  NmoModel.ModelFileName = project_ + "/ROHDATA/OLD.VEL";
  const std::string file = ModelFile("TWO.VEL", "0 1000\n10 1000\n10 2000\n25 2000\n25 3000\n50 3000\n");
  LoadModel(file);
  ASSERT_EQ(prompter_.FileDialogs().size(), 1U);
  EXPECT_EQ(prompter_.FileDialogs()[0].folder, project_ + "/ROHDATA/");
  EXPECT_EQ(prompter_.FileDialogs()[0].filter, "1D-model(*.vel)|*.vel");
  EXPECT_EQ(prompter_.FileDialogs()[0].fileName, project_ + "/ROHDATA/OLD.VEL");
  EXPECT_EQ(NmoModel.ModelFileName, file);
  EXPECT_EQ(NmoModel.ModelPointCount, 5);
  const NmoWindowState& s = NmoWindow;
  EXPECT_FLOAT_EQ(s.MinVelocity, 800);  // 1000..3000 widened by 200 a side
  EXPECT_FLOAT_EQ(s.MaxVelocity, 4000);
  EXPECT_FLOAT_EQ(s.MaxDepth, 28);      // Trunc(27.5) + 1
  EXPECT_EQ(w.MaxDepthEdit->text().toStdString(), "28");
  EXPECT_EQ(w.ModelImageInfo->text().toStdString(), "TWO.VEL");

  const QImage& image = Picture(w.ModelImage);
  // The segments: the first layer's top and the second layer's middle, the half-space line.
  EXPECT_GT(Near(image, ModelPixel(1000, 5).x(), ModelPixel(1000, 5).y(), kBlack), 0);
  EXPECT_GT(Near(image, ModelPixel(2000, 18).x(), ModelPixel(2000, 18).y(), kBlack), 0);
  EXPECT_GT(Near(image, ModelPixel(3000, 27).x(), ModelPixel(3000, 27).y(), kBlack), 0);
  // The vrms curve from the first bottom (1000 at 10) to the second (vrms 1673 at 25) is dotted.
  const double t1 = 10.0 / 1000, t2 = 15.0 / 2000;
  const double vrms = std::sqrt((1000.0 * 1000 * t1 + 2000.0 * 2000 * t2) / (t1 + t2));
  const QPoint from = ModelPixel(1000, 10), to = ModelPixel(vrms, 25);
  int dotted = 0, gaps = 0;
  for (int i = 2; i <= 18; ++i) {
    const int x = from.x() + (to.x() - from.x()) * i / 20;
    const int y = from.y() + (to.y() - from.y()) * i / 20;
    (Near(image, x, y, kBlack) > 0 ? dotted : gaps) += 1;
  }
  EXPECT_GT(dotted, 5);
  EXPECT_EQ(At(image, ModelPixel(1500, 3).x(), ModelPixel(1500, 3).y()), kWhite);

  // With "boundary" the segment after the chosen point is red.
  w.ReplotModel(2);
  EXPECT_GT(Near(image, ModelPixel(1500, 10).x(), ModelPixel(1500, 10).y(), kRed), 0);
  EXPECT_EQ(Near(image, ModelPixel(1000, 5).x(), ModelPixel(1000, 5).y(), kRed), 0);

  // A cancelled dialog reloads the model file.
  NmoModel.ModelPointCount = 1;
  prompter_.QueueOpenFiles({});
  w.loadmodel1Click();
  EXPECT_EQ(NmoModel.ModelPointCount, 5);
  // A file that is not there keeps the model, without a message.
  NmoModel.ModelFileName = project_ + "/ROHDATA/GONE.VEL";
  prompter_.QueueOpenFiles({});
  w.loadmodel1Click();
  EXPECT_EQ(NmoModel.ModelPointCount, 5);
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(NmoModelWindowTest, ResetAsksAndGivesAHalfSpaceOfHalfTheMaximumVelocity) {
  TSnvNmoForm& w = Window();
  LoadModel(ModelFile("ONE.VEL", "0 1000\n10 1000\n10 2000\n20 2000\n"));
  ASSERT_EQ(NmoModel.ModelPointCount, 3);
  prompter_.QueueYesNo(false);
  w.ResetModelClick();
  EXPECT_EQ(prompter_.Questions(), std::vector<std::string>{"do you wish to reset the velocity model"});
  EXPECT_EQ(NmoModel.ModelPointCount, 3);
  const NmoWindowState before = NmoWindow;
  prompter_.QueueYesNo(true);
  w.ResetModelClick();
  EXPECT_EQ(NmoModel.ModelPointCount, 1);
  EXPECT_FLOAT_EQ(NmoModel.ModelVelocities[1], before.MaxVelocity / 2);
  EXPECT_FLOAT_EQ(NmoModel.ModelDepths[2], before.MaxDepth);
  EXPECT_FLOAT_EQ(NmoWindow.MinVelocity, before.MinVelocity);
  EXPECT_FLOAT_EQ(NmoWindow.MaxDepth, before.MaxDepth);
}

TEST_F(NmoModelWindowTest, AVspReachingBelowTheModelExtendsTheDepthAxis) {
  const std::string vsp = Gather("proj/ROHDATA/VSP.DAT", 41, 50, [](int32_t, int32_t) { return 0.0F; });
  TSnvNmoForm& w = Window();
  w.ReflectionTypeGroupBox->SetItemIndex(2);
  Load(w.rohdata1, vsp);
  ASSERT_DOUBLE_EQ(shell::FileHeader.ProfileEnd, 40);
  LoadModel(ModelFile("SHALLOW.VEL", "0 1000\n10 1000\n10 2000\n20 2000\n"));
  EXPECT_FLOAT_EQ(NmoWindow.MaxDepth, 40);
  EXPECT_EQ(w.MaxDepthEdit->text().toStdString(), "40");
}

TEST_F(NmoModelWindowTest, AModelImageNarrowerThanTheMarginStaysWhiteWithoutAxes) {
  TSnvNmoForm& w = Window();
  plot::PlotGlobals.ShowAxis = true;
  LoadModel(ModelFile("ONE.VEL", "0 1000\n10 1000\n10 2000\n20 2000\n"));
  platform::QtPicture narrow;
  narrow.SetSize(30, 200);
  w.PlotModel(narrow.GetCanvas(), 0, 150, {0, 0, 30, 200}, 0, 40, 50);
  EXPECT_FLOAT_EQ(NmoWindow.VelocityPerPixel, 0);
  EXPECT_EQ(Count(narrow.Image(), kWhite), 30 * 200);
  // With room the axes and their titles are drawn.
  platform::QtPicture wide;
  wide.SetSize(300, 200);
  w.PlotModel(wide.GetCanvas(), 250, 150, {0, 0, 300, 200}, 0, 40, 50);
  EXPECT_GT(Count(wide.Image(), kBlack), 200);
}

// --- Layer table and second model ----------------------------------------------------------------

TEST_F(NmoModelWindowTest, TheLayerTableShowsEveryLayerInsideTheWindow) {
  const std::string gather = ReflectionGather();
  TSnvNmoForm& w = Window();
  Load(w.rohdata1, gather);
  LoadModel(ModelFile("TWO.VEL", "0 1000\n10 1000\n10 2000\n25 2000\n25 3000\n50 3000\n"));
  w.modelspreadsheet1->trigger();
  QTableWidget& table = *w.ModelSpreadsheet;
  ASSERT_TRUE(table.isVisible());
  ASSERT_EQ(table.rowCount(), 3);
  ASSERT_EQ(table.columnCount(), 5);
  std::vector<std::string> header;
  for (int c = 0; c < 5; ++c) header.push_back(table.item(0, c)->text().toStdString());
  EXPECT_EQ(header, (std::vector<std::string>{"layer", "thickness", "layer velocity", "mean velocity",
                                              "vert.heterog."}));
  EXPECT_EQ(table.item(2, 0)->text().toStdString(), "2");
  EXPECT_EQ(table.item(2, 1)->text().toStdString(), "15");
  EXPECT_EQ(table.item(2, 2)->text().toStdString(), "2000");
  EXPECT_EQ(table.item(1, 3)->text().toStdString(), "1000");
  EXPECT_EQ(table.item(2, 4)->text().toStdString(), "0");
  EXPECT_TRUE(w.centralWidget()->rect().contains(table.geometry()));
  platform::testsupport::ExpectFrameFitsFreeArea(w);
  w.modelspreadsheet1->trigger();
  EXPECT_FALSE(table.isVisible());
}

TEST_F(NmoModelWindowTest, TheSecondModelIsDrawnInGreen) {
  const std::string gather = ReflectionGather();
  TSnvNmoForm& w = Window();
  Load(w.rohdata1, gather);
  LoadModel(ModelFile("ONE.VEL", "0 1000\n10 1000\n10 2000\n20 2000\n"));
  const std::string second = ModelFile("SECOND.VEL", "0 1500\n5 1500\n5 2500\n10 2500\n");
  prompter_.QueueOpenFiles({second});
  w.showsecondmodel1->trigger();
  EXPECT_EQ(NmoModel.SecondModelFileName, second);
  const QImage& image = Picture(w.ModelImage);
  EXPECT_GT(Near(image, ModelPixel(1500, 3).x(), ModelPixel(1500, 3).y(), kGreen), 0);
  EXPECT_GT(Near(image, ModelPixel(2500, 8).x(), ModelPixel(2500, 8).y(), kGreen), 0);
  // Unchecked the second model is gone.
  w.showsecondmodel1->trigger();
  EXPECT_EQ(Count(Picture(w.ModelImage), kGreen), 0);
}

// --- Travel-time curves ----------------------------------------------------------------------------

TEST_F(NmoModelWindowTest, TheHyperbolaOfTheFirstBottomLiesOnTheGathersReflection) {
  const std::string gather = ReflectionGather();
  TSnvNmoForm& w = Window();
  Load(w.rohdata1, gather);
  LoadModel(ModelFile("ONE.VEL", "0 1000\n10 1000\n10 3000\n30 3000\n"));
  const QImage& image = Picture(w.DataImage1);
  for (const double x : {0.0, 8.0, 15.0, 23.0}) {
    const QPoint p = Pixel8(x, std::sqrt(400 + x * x));
    EXPECT_GT(Near(image, p.x(), p.y(), kRed), 0) << x;
  }
  // Above the reflection the gather shows through.
  const QPoint above = Pixel8(10, 10);
  EXPECT_EQ(Near(image, above.x(), above.y(), kRed, 2), 0);
  // The curves follow the typed shot position: 12. is taken without a replot, 12.5 replots.
  platform::QtPicture& picture = w.DataImage1->Picture();
  picture.GetCanvas().brush = {platform::clBlue, platform::BrushStyle::Solid};
  picture.GetCanvas().FillRect({0, 0, picture.Width(), picture.Height()});
  for (const auto& [text, position, replotted] :
       std::vector<std::tuple<const char*, float, bool>>{{"12.", 12, false}, {"", 12, false}, {"12.5", 12.5F, true}}) {
    w.ShotPositionEdit->setText(QString::fromLatin1(text));
    platform::testsupport::LeaveEdit(*w.ShotPositionEdit);
    EXPECT_FLOAT_EQ(NmoWindow.CurveShotPosition, position) << text;
    EXPECT_EQ(At(Picture(w.DataImage1), 2, 2) != 0x0000FF, replotted) << text;
  }
  const QPoint apex = Pixel8(12.5, 20);
  EXPECT_GT(Near(Picture(w.DataImage1), apex.x(), apex.y(), kRed), 0);
  // Text that is no number is refused with the conversion message.
  w.ShotPositionEdit->setText(QStringLiteral("abc"));
  platform::testsupport::LeaveEdit(*w.ShotPositionEdit);
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"'abc' is not a valid floating point value"});
  EXPECT_FLOAT_EQ(NmoWindow.CurveShotPosition, 12.5F);
}

TEST_F(NmoModelWindowTest, MultiplesRaysAndANonPositiveLayerVelocity) {
  const std::string gather = ReflectionGather();
  TSnvNmoForm& w = Window();
  Load(w.rohdata1, gather);
  LoadModel(ModelFile("ONE.VEL", "0 1000\n5 1000\n5 3000\n30 3000\n"));
  const QImage& image = Picture(w.DataImage1);
  // The first multiple of the bottom at 5 m comes at 20 ms, in lime beside the red curve.
  w.CalculateMultiples->click();
  EXPECT_GT(Near(image, Pixel8(0, 20).x(), Pixel8(0, 20).y(), 0x00FF00), 0);
  EXPECT_GT(Near(image, Pixel8(0, 10).x(), Pixel8(0, 10).y(), kRed), 0);
  w.CalculateMultiples->click();
  EXPECT_EQ(Count(image, 0x00FF00), 0);
  // The rays of the bottom: green from the apex on.
  w.raybasedreflections1->trigger();
  w.ReplotDataAndDerivedImages(false);
  EXPECT_GT(Near(image, Pixel8(0, 10).x(), Pixel8(0, 10).y(), kGreen), 0);
  // A layer velocity of 0 or less draws no curve and keeps the table.
  w.raybasedreflections1->trigger();
  const float thickness = NmoModel.LayerThickness[1];
  NmoModel.ModelVelocities[1] = -1000;
  NmoModel.ModelVelocities[2] = 0;
  w.ReplotDataAndDerivedImages(false);
  EXPECT_EQ(Count(Picture(w.DataImage1), kRed), 0);
  EXPECT_FLOAT_EQ(NmoModel.LayerThickness[1], thickness);
  EXPECT_FLOAT_EQ(NmoModel.LayerVelocity[1], 1);
}

TEST_F(NmoModelWindowTest, RefractionBranchesLeaveTheModelsBottomWhereItWas) {
  const std::string gather = ReflectionGather();
  TSnvNmoForm& w = Window();
  Load(w.rohdata1, gather);
  LoadModel(ModelFile("GRAD.VEL", "0 1000\n10 1000\n10 3000\n30 3000\n"));
  const float bottom = NmoModel.ModelDepths[4];
  w.ReflectionTypeGroupBox->SetItemIndex(1);
  w.ReplotDataAndDerivedImages(false);
  w.ReplotDataAndDerivedImages(false);
  EXPECT_FLOAT_EQ(NmoModel.ModelDepths[4], bottom);
  // The direct wave: slowness 1 ms/m from the shot.
  const QImage& image = Picture(w.DataImage1);
  EXPECT_GT(Near(image, Pixel8(6, 6).x(), Pixel8(6, 6).y(), kRed), 0);
  EXPECT_GT(Count(image, 0x0000FF), 0);  // the turning points
}

// --- Handlers ---------------------------------------------------------------------------------------

TEST_F(NmoModelWindowTest, ReflectionTypesSetTheVelocityChoiceRotationAndPanels) {
  TSnvNmoForm& w = Window();
  w.ReflectionTypeGroupBox->SetItemIndex(2);
  EXPECT_EQ(w.VelocityGroupBox->ItemIndex(), 1);
  EXPECT_TRUE(plot::PlotGlobals.Rotate90Degree);
  EXPECT_TRUE(w.VSPPanel->isVisible());
  EXPECT_FALSE(w.ReflectionPanel->isVisible());
  EXPECT_EQ(w.ShotPositionLabel->text().toStdString(), "shot offset");
  EXPECT_EQ(w.ModelPositionLabel->text().toStdString(), "rec. offset");
  EXPECT_FALSE(w.SemblanceHeterCorr->isEnabled());
  QApplication::processEvents();  // the tool panel lays the VSP panel out
  platform::testsupport::ExpectFitsWithWholeCaptions(w);
  w.VSPtraveltimedifferences1->trigger();
  EXPECT_TRUE(w.StringGrid1->isVisible());
  w.ReflectionTypeGroupBox->SetItemIndex(0);
  EXPECT_FALSE(plot::PlotGlobals.Rotate90Degree);
  EXPECT_TRUE(w.ReflectionPanel->isVisible());
  EXPECT_TRUE(w.SemblanceHeterCorr->isEnabled());
  EXPECT_EQ(w.ShotPositionLabel->text().toStdString(), "shot pos.");
  // Outside VSP the difference grid stays off.
  w.VSPtraveltimedifferences1->trigger();
  EXPECT_FALSE(w.VSPtraveltimedifferences1->isChecked());
  EXPECT_FALSE(w.StringGrid1->isVisible());
}

TEST_F(NmoModelWindowTest, TheVspReceiverOffsetIsTakenOnLeaveAndPicksSortByDistanceOrTrace) {
  TSnvNmoForm& w = Window();
  w.ReflectionTypeGroupBox->SetItemIndex(2);
  // 2D tomography picks: time, code, source x and y, receiver x and y; trace numbers by line.
  prompter_.QueueOpenFiles({folder_.Write("proj/LINEDATA/three.txt", "30 1 0 0 5 30\n10 1 0 0 5 10\n20 1 0 0 5 20\n")}, 4);
  w.LoadDataClick(w.loadtraveltimes1);
  ASSERT_EQ(NmoWindow.TravelTimePickCount, 3);
  platform::QtPicture& picture = w.DataImage1->Picture();
  picture.GetCanvas().brush = {platform::clBlue, platform::BrushStyle::Solid};
  picture.GetCanvas().FillRect({0, 0, picture.Width(), picture.Height()});
  w.ModelPositionEdit->setText(QStringLiteral("7."));
  platform::testsupport::LeaveEdit(*w.ModelPositionEdit);
  EXPECT_DOUBLE_EQ(shell::FileHeader.ConstantStart, 7);
  EXPECT_DOUBLE_EQ(NmoWindow.LoadedTravelTimes.LineGraphValues[0].ReceiverX, 7);
  EXPECT_EQ(At(Picture(w.DataImage1), 2, 2), 0x0000FFU);  // not replotted yet
  w.ModelPositionEdit->setText(QStringLiteral("abc"));
  platform::testsupport::LeaveEdit(*w.ModelPositionEdit);
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"'abc' is not a valid floating point value"});
  EXPECT_DOUBLE_EQ(shell::FileHeader.ConstantStart, 7);

  const auto times = [] {
    std::vector<double> t;
    for (const auto& pick : NmoWindow.LoadedTravelTimes.LineGraphValues) t.push_back(pick.Time);
    return t;
  };
  w.SortTravelTimesByDistance->click();
  EXPECT_EQ(times(), (std::vector<double>{10, 20, 30}));
}

TEST_F(NmoModelWindowTest, TheLocalVelocityColourComesFromTheColourDialog) {
  TSnvNmoForm& w = Window();
  platform::testsupport::HandleNextModalDialog([](QWidget* dialog) {
    auto* colours = qobject_cast<QColorDialog*>(dialog);
    ASSERT_NE(colours, nullptr);
    colours->setCurrentColor(QColor(0, 0, 255));
    colours->accept();
  });
  w.VSPLocalVelColorClick();
  EXPECT_EQ(w.VspLocalVelocityColor(), platform::clBlue);
  platform::testsupport::HandleNextModalDialog([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
  w.VSPLocalVelColorClick();
  EXPECT_EQ(w.VspLocalVelocityColor(), platform::clBlue);
}

// VSP picks every 2 m down to 60 m, `late` ms after a straight ray from a source at the top with
// 1000 m/s to 30 m and 2000 m/s below, as 2D tomography lines (time, code, source x and y,
// receiver x and y: the receivers 5 m beside the source).
std::string VspPicks(platform::testsupport::TempFolder& folder, double late = 0) {
  std::string text;
  for (int depth = 2; depth <= 60; depth += 2) {
    const double time = (depth <= 30 ? depth : 30 + (depth - 30) / 2.0) + late;
    text += std::to_string(time) + " 1 0 0 5 " + std::to_string(depth) + "\n";
  }
  return folder.Write("proj/LINEDATA/vsp.txt", text);
}

TEST_F(NmoModelWindowTest, VspDifferencesMatchPicksByXWhenTheirDepthDoesNotIncrease) {
  // A VSP line runs down the hole: receivers every 2 m from 2 m, the hole at x 0.
  shell::SetFileHeaderDefaults();
  shell::FileHeader.ZStart = 2;
  shell::FileHeader.ZEnd = 60;
  shell::FileHeader.PlotMode = "Pointmode";
  shell::FileHeader.TimeDimension = "ms";
  shell::FileHeader.DistanceDimension = "METER";
  shell::FileHeader.PlotScale = 1;
  shell::FileHeader.DataType = 6;
  const std::string vsp = WriteProfile("proj/ROHDATA/VSP.DAT",
                                       {.traces = 30, .samples = 80, .traceIncrement = 2},
                                       [](int32_t t, shell::TTraceRecord& record, shell::SampleArray&) {
                                         record.TraceNumber = t;
                                       });
  shell::SetFileHeaderDefaults();
  TSnvNmoForm& w = Window();
  w.ReflectionTypeGroupBox->SetItemIndex(2);
  prompter_.QueueOpenFiles({vsp});
  prompter_.QueueOpenFiles({VspPicks(folder_, 1)}, 4);
  w.LoadDataClick(w.rohdata3);
  ASSERT_EQ(NmoWindow.TravelTimePickCount, 30);
  // The depths in x, y the same for every pick.
  for (picks::LineGraphValueRecord& pick : NmoWindow.LoadedTravelTimes.LineGraphValues) {
    pick.ReceiverX = static_cast<double>(pick.ReceiverY);
    pick.ReceiverY = 5;
  }
  LoadModel(ModelFile("VSP.VEL", "0 1000\n30.0001 1000\n30.0001 2000\n60 2000\n"));
  w.VSPtraveltimedifferences1->trigger();
  w.ReplotDataAndDerivedImages(false);
  QTableWidget& grid = *w.StringGrid1;
  ASSERT_TRUE(grid.isVisible());
  ASSERT_EQ(grid.rowCount(), 3);
  EXPECT_EQ(grid.item(0, 1)->text().toStdString(), "difference");
  for (int row : {1, 2}) {
    EXPECT_NEAR(grid.item(row, 1)->text().toDouble(), -1, 0.01) << row;
    EXPECT_NEAR(grid.item(row, 3)->text().toDouble(), 1, 0.01) << row;
  }
  EXPECT_GT(Count(Picture(w.DataImage1), kRed), 0);  // the direct arrival
}

TEST_F(NmoModelWindowTest, VspLocalVelocitiesStepAtTheBoundary) {
  TSnvNmoForm& w = Window();
  w.ReflectionTypeGroupBox->SetItemIndex(2);
  prompter_.QueueOpenFiles({VspPicks(folder_)}, 4);
  w.LoadDataClick(w.loadtraveltimes1);
  ASSERT_EQ(NmoWindow.TravelTimePickCount, 30);
  LoadModel(ModelFile("VSP.VEL", "0 1000\n30 1000\n30 2000\n60 2000\n60 2000\n70 2000\n"));
  w.VSPLocalVelWindowEdit->setText(QStringLiteral("4"));
  QPalette palette = w.VSPLocalVelColor->palette();
  palette.setColor(QPalette::ButtonText, QColor(255, 0, 255));
  w.VSPLocalVelColor->setPalette(palette);
  w.VSPDirectInversion->setEnabled(true);
  w.VSPDirectInversion->click();
  const QImage& image = Picture(w.ModelImage);
  // Near 1000 m/s above the boundary and near 2000 m/s well below it; nothing in between.
  const QPoint upper = ModelPixel(1000, 10), lower = ModelPixel(2000, 50), between = ModelPixel(1500, 50);
  EXPECT_GT(Near(image, upper.x(), upper.y(), 0xFF00FF, 2), 0);
  EXPECT_GT(Near(image, lower.x(), lower.y(), 0xFF00FF, 2), 0);
  EXPECT_EQ(Near(image, between.x(), between.y(), 0xFF00FF, 2), 0);
}

TEST_F(NmoModelWindowTest, OneVspPickDrawsNoLocalVelocityCurve) {
  TSnvNmoForm& w = Window();
  w.ReflectionTypeGroupBox->SetItemIndex(2);
  prompter_.QueueOpenFiles({folder_.Write("proj/LINEDATA/one.txt", "10 1 0 0 0 20\n")}, 4);
  w.LoadDataClick(w.loadtraveltimes1);
  ASSERT_EQ(NmoWindow.TravelTimePickCount, 1);
  LoadModel(ModelFile("VSP.VEL", "0 1000\n30 1000\n30 2000\n60 2000\n"));
  w.VSPDirectInversion->setEnabled(true);
  w.VSPDirectInversion->setChecked(true);
  QPalette palette = w.VSPLocalVelColor->palette();
  palette.setColor(QPalette::ButtonText, QColor(255, 0, 255));
  w.VSPLocalVelColor->setPalette(palette);
  w.ReplotModel(0);
  EXPECT_EQ(Count(Picture(w.ModelImage), 0xFF00FF), 0);
}

}  // namespace
}  // namespace velocity
