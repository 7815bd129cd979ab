// The windows the 3D window of the running program opens and feeds: the web map, over whose
// picture "gps map" lays the shown slice (stretched between the corners of its range, or point
// by point with "exact view") and which it shows in its second image; the line map, which
// chooses the 2D lines of the several-lines view and shows the lines of a 3D generation; and
// the fixed-array window, run modally.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/forms/SonvexWin.h"
#include "app/forms/WebMapStartup.h"
#include "app/tests/ThreeDWebMapFixture.h"
#include "headers/IoState.h"
#include "maps/WebMapGeometry.h"
#include "maps/forms/GPSMapForm.h"
#include "maps/forms/IntChoiceForm.h"
#include "maps/forms/MapFormsState.h"
#include "maps/forms/MapSpinEdit.h"
#include "platform/FileSystem.h"
#include "platform/WebMercator.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/PaletteSurfaceWidget.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/TileMapWidget.h"
#include "platform/testing/ModalDialogDriver.h"
#include "platform/testing/ScriptedTileSource.h"
#include "platform/testing/WindowFit.h"
#include "plot/PlotState.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/state/ShellState.h"
#include "shell/testing/SyntheticProfile.h"
#include "threed/ThreeDState.h"
#include "threed/forms/FixedArray3D_Form.h"
#include "threed/forms/Generate3DPanel.h"
#include "threed/forms/Snv3DAnalysis.h"
#include "threed/forms/Snv3DProcessingForm.h"
#include "threed/tests/CutPictureProbe.h"

namespace shell {
namespace {

constexpr double kBlockIncrement = 0.0001;  // degrees between traces and between lines
constexpr int32_t kBlockTraces = 40;
constexpr int32_t kBlockLines = 10;
constexpr int kZoom = 16;

class ThreeDMapLinksProgramTest : public testsupport::ThreeDWebMapFixture {
 protected:
  void AfterStart() override { InstallWebMap(); }

  // ROHDATA/BLOCK.DAT: 10 lines along x of 40 traces, 0.0001 apart both ways, loaded into
  // window 1 and shown as slices; `value` gives sample s of trace t (1..40) of line l (1..10).
  void LoadBlockSlices(float (*value)(int32_t t, int32_t l, int32_t s)) {
    const std::string file = project_ / "ROHDATA/BLOCK.DAT";
    ASSERT_TRUE(testprofile::WriteSyntheticProfile(
        file, {kBlockTraces * kBlockLines, 64, 3, static_cast<float>(kBlockIncrement), 0.5F, 0.0},
        [value](int32_t n, TTraceRecord& header, SampleArray& trace) {
          header.EnsembleNumber = (n - 1) / kBlockTraces + 1;
          for (int32_t s = 1; s <= 64; ++s) trace[s] = value((n - 1) % kBlockTraces + 1, header.EnsembleNumber, s);
        }));
    FileHeader.ProfileDirection = "X";
    FileHeader.ProfileConstant = "Y";
    FileHeader.LineIncrement = static_cast<float>(kBlockIncrement);
    ASSERT_TRUE(WriteFileHeader(false));
    prompter_.QueueOpenFiles({file});
    platform::testsupport::HandleNextModalDialog([](QWidget*) { threed::Snv3DProcessingForm->CloseButtonClick(); });
    window_->rohdata1->trigger();
    ASSERT_TRUE(threed::Analysis3D.Primary3DFileLoaded);
    window_->SpeedButton3->click();
    ASSERT_TRUE(threed::Analysis3D.SlicesMode);
  }

  // "gps map" ticked: the map for the 3D window, around the block, as a picture.
  void OpenMapAsPicture() {
    WriteTilesAround(kBlockLines * kBlockIncrement / 2, kBlockTraces * kBlockIncrement / 2, kZoom);
    window_->gpsmap3D->trigger();
    ASSERT_TRUE(window_->gpsmap3D->isChecked());
    ASSERT_TRUE(map_->isVisible());
    EXPECT_EQ(map_->windowTitle().toStdString(), "show 3D-map");
    platform::testsupport::ExpectFrameFitsFreeArea(*map_);
    map_->TMSFNCMaps1->SetZoomLevel(kZoom);
    map_->ResetPosition(false);
    maps::SetButtonColor(*map_->LineColor, platform::clBlue);
    map_->UseBitmapImage->setChecked(true);
    ASSERT_TRUE(map_->UseBitmapImage->isChecked()) << prompter_.LastMessageText();
    // Empty cells let the map show through; the map asks nothing more about it.
    plot::PlotOptionControls.UseBackgroundColorFor0Value.Checked = true;
  }

  const QImage& MapPicture() const { return map_->Image1->Picture().Image(); }
  // The colour of window 1's picture at the middle of its plot area.
  QColor SliceColour() {
    const threed::CutWindowRect r = threed::testsupport::ScrollPlotRect(*window_);
    const platform::PaletteSurface& surface = window_->Image1->DIBSurface();
    const platform::PaletteEntry& e =
        surface.Palette()[threed::testsupport::IndexAt(*window_, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2)];
    return QColor(e.red, e.green, e.blue);
  }
  // The pixels of the map picture that are neither map nor the blue outline of the block.
  std::vector<QPoint> ForeignPixels() const {
    std::vector<QPoint> found;
    const QImage& picture = MapPicture();
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        const QColor c = picture.pixelColor(x, y);
        if (c != testsupport::kWebMapTileColour && c != QColor(Qt::blue)) found.emplace_back(x, y);
      }
    }
    return found;
  }

  // ROHDATA/<name>: a line of 30 traces along x from `start`.
  std::string WriteLine(const char* name, double start) {
    const std::string file = project_ / (std::string("ROHDATA/") + name);
    EXPECT_TRUE(testprofile::WriteSyntheticProfile(file, {30, 32, 3, 0.5F, 0.5F, start},
                                                   [](int32_t, TTraceRecord&, SampleArray& trace) {
                                                     for (int32_t s = 1; s <= 32; ++s) trace[s] = float(50 * s);
                                                   }));
    return file;
  }

};

TEST_F(ThreeDMapLinksProgramTest, TheSliceLiesOverTheMapBetweenTheMercatorPixelsOfItsCornersAndShowsInTheSecondImage) {
  LoadBlockSlices([](int32_t, int32_t, int32_t s) { return float(100 * s); });
  ASSERT_FALSE(HasFailure());
  window_->TrackBar2->setValue(50);
  OpenMapAsPicture();
  ASSERT_FALSE(HasFailure());

  plot::PlotGlobals.FlipYAxis = false;
  plot::PlotGlobals.ShowAxis = true;
  prompter_.QueueYesNo(true);
  map_->ShowSlices->setChecked(true);
  ASSERT_FALSE(prompter_.Questions().empty());
  EXPECT_EQ(prompter_.Questions().front(),
            "For viewing the slices within the GPSMap the y-axis for the slices must be flipped and ShowAxis must be "
            "deactivated - do you wish to reset the corresponding plotoptions?");
  EXPECT_TRUE(plot::PlotOptionDialogControls.FlipYAxisOnlyTimeSlices.Checked);
  EXPECT_FALSE(plot::PlotGlobals.ShowAxis);
  EXPECT_FALSE(plot::PlotGlobals.View3DSettings.ShowAxis);

  // The slice fills the map between the Web-Mercator pixels of the corners of its range.
  const threed::CutViewState& v = threed::CutView;
  const platform::Point topLeft =
      map_->PixelMapping().ToPixel(maps::ProjectPointToLatLon(v.WindowXMin[1], v.WindowYMax[1], 1, false, ""));
  const platform::Point bottomRight =
      map_->PixelMapping().ToPixel(maps::ProjectPointToLatLon(v.WindowXMax[1], v.WindowYMin[1], 1, false, ""));
  ASSERT_GT(bottomRight.x - topLeft.x, 100);
  ASSERT_GT(bottomRight.y - topLeft.y, 20);
  const QImage& picture = MapPicture();
  ASSERT_TRUE(picture.rect().contains(topLeft.x - 4, topLeft.y - 4));
  ASSERT_TRUE(picture.rect().contains(bottomRight.x + 4, bottomRight.y + 4));
  const QColor slice = SliceColour();
  ASSERT_NE(slice, testsupport::kWebMapTileColour);
  for (const QPoint inside : {QPoint(topLeft.x + 3, topLeft.y + 3), QPoint(bottomRight.x - 4, bottomRight.y - 4),
                              QPoint((topLeft.x + bottomRight.x) / 2, (topLeft.y + bottomRight.y) / 2)}) {
    EXPECT_EQ(picture.pixelColor(inside), slice) << inside.x() << "," << inside.y();
  }
  for (const QPoint outside : {QPoint(topLeft.x - 4, topLeft.y - 4), QPoint(bottomRight.x + 4, bottomRight.y + 4)}) {
    EXPECT_EQ(picture.pixelColor(outside), testsupport::kWebMapTileColour) << outside.x() << "," << outside.y();
  }

  // "view in 3D-menu": the map picture takes the place of window 2.
  map_->ViewOn3D->setChecked(true);
  EXPECT_TRUE(window_->Image2->isVisible());
  ASSERT_FALSE(window_->Image2->TrueColorOverlay().isNull());
  EXPECT_EQ(window_->Image2->TrueColorOverlay(), MapPicture().convertToFormat(QImage::Format_RGB32));
  EXPECT_EQ(window_->Image2->size(), MapPicture().size());

  // Closing the map from the 3D window leaves the flipped axis and the axes off.
  plot::PlotGlobals.FlipYAxis = true;
  plot::PlotGlobals.ShowAxis = true;
  window_->gpsmap3D->trigger();
  EXPECT_FALSE(map_->isVisible());
  EXPECT_FALSE(plot::PlotGlobals.FlipYAxis);
  EXPECT_FALSE(plot::PlotGlobals.ShowAxis);
  EXPECT_FALSE(plot::PlotGlobals.View3DSettings.ShowAxis);
}

TEST_F(ThreeDMapLinksProgramTest, TheExactViewSetsASquareAtTheMapPixelOfEveryPointWithAValueAndNothingForZeros) {
  // One point with a value, trace 20 of line 5, from sample 10 on.
  LoadBlockSlices([](int32_t t, int32_t l, int32_t s) { return t == 20 && l == 5 && s >= 10 ? 3000.0F : 0.0F; });
  ASSERT_FALSE(HasFailure());
  window_->TrackBar2->setValue(5);
  OpenMapAsPicture();
  ASSERT_FALSE(HasFailure());
  plot::PlotOptionDialogControls.FlipYAxisOnlyTimeSlices.Checked = true;
  map_->ExactView->setChecked(true);
  map_->ExactViewSliceSize->setValue(4);
  map_->ViewSliceSize->setValue(4);

  // A slice of zeros draws nothing; the map is taken again with the block's outline.
  map_->ShowSlices->setChecked(true);
  EXPECT_TRUE(prompter_.Questions().empty());
  EXPECT_TRUE(ForeignPixels().empty());
  const QImage& picture = MapPicture();
  int blue = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) blue += picture.pixelColor(x, y) == QColor(Qt::blue) ? 1 : 0;
  }
  EXPECT_GT(blue, 50) << "the outline of the block";

  // The point's square: 4 x 4 pixels, set left and up of the map pixel of its position.
  window_->TrackBar2->setValue(30);
  const std::vector<QPoint> square = ForeignPixels();
  ASSERT_EQ(square.size(), 16u);
  const auto [minX, maxX] = std::minmax_element(square.begin(), square.end(),
                                                [](QPoint a, QPoint b) { return a.x() < b.x(); });
  const auto [minY, maxY] = std::minmax_element(square.begin(), square.end(),
                                                [](QPoint a, QPoint b) { return a.y() < b.y(); });
  EXPECT_EQ(maxX->x() - minX->x(), 3);
  EXPECT_EQ(maxY->y() - minY->y(), 3);
  const platform::Point at = map_->PixelMapping().ToPixel(map_->GenerateLatLonCoordinates(19 * kBlockIncrement, 4 * kBlockIncrement));
  // Within one grid cell (about 5 pixels) of the point's own place.
  EXPECT_NEAR(minX->x() + 2, at.x, 6);
  EXPECT_NEAR(minY->y() + 2, at.y, 6);
}

TEST_F(ThreeDMapLinksProgramTest, TheInteractiveChoiceLoadsTheTwoLinesChosenOnTheMapIntoTheSeveralLinesView) {
  const std::string first = WriteLine("L1.DAT", 0);
  const std::string second = WriteLine("L2.DAT", 20);
  ASSERT_FALSE(HasFailure());
  bool shownModally = false;
  platform::testsupport::HandleNextModalDialog([&](QWidget* widget) {
    auto* map = qobject_cast<maps::TIntChoiceForm*>(widget);
    ASSERT_NE(map, nullptr);
    shownModally = map == maps::IntChoiceForm;
    EXPECT_EQ(map->ChoiceMode, 2);
    platform::testsupport::ExpectFrameFitsFreeArea(*map);
    map->Filepath->SetItemIndex(0);  // "rawdata"
    map->ShowAllLinesClick();
    ASSERT_EQ(map->InputListBox->count(), 2);
    for (int i = 0; i < 2; ++i) map->InputListBox->item(i)->setCheckState(Qt::Checked);
    map->PlotProfilesClick();
    map->close();
  });
  window_->interactivechoice1->trigger();
  EXPECT_TRUE(shownModally);
  EXPECT_EQ(window_->SpeedButton18->text().toStdString(), "2D-int.");

  const threed::Analysis3DState& a = threed::Analysis3D;
  EXPECT_FALSE(a.Primary3DFileLoaded);
  ASSERT_EQ(a.TwoDFileCount, 2);
  EXPECT_EQ(a.TwoDFileNames[1], first);
  EXPECT_EQ(a.TwoDFileNames[2], second);
  // The several-lines view scrolls through both.
  EXPECT_EQ(window_->TrackBar2->maximum(), 2);
  for (const int32_t line : {1, 2}) {
    window_->TrackBar2->setValue(line);
    EXPECT_EQ(threed::CutView.CurrentDataFileName, a.TwoDFileNames[static_cast<size_t>(line)]);
    const threed::CutWindowRect r = threed::testsupport::ScrollPlotRect(*window_);
    EXPECT_GE(threed::testsupport::IndexAt(*window_, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2), 10) << line;
  }
}

TEST_F(ThreeDMapLinksProgramTest, ShowLinesListsTheGenerationLinesOnTheLineMapWithTheirCoordinateChoice) {
  WriteLine("L1.DAT", 0);
  WriteLine("L2.DAT", 20);
  ASSERT_FALSE(HasFailure());
  window_->Load2->trigger();
  threed::TGenerate3DPanel& panel = *window_->GenerateGroupBox;
  panel.ChosenLineFolder = project_ / "ROHDATA";
  panel.ListBox1->clear();
  panel.ListBox1->addItems({QStringLiteral("L1.DAT"), QStringLiteral("L2.DAT")});
  for (const int sorting : {1, 0}) {
    panel.SortingBox->setCurrentIndex(sorting);
    ASSERT_TRUE(panel.ShowLinesGenerate->isEnabled());
    panel.ShowLinesGenerate->click();
    maps::TIntChoiceForm* map = maps::IntChoiceForm;
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->isVisible());
    EXPECT_EQ(map->ChoiceMode, 8);
    EXPECT_EQ(map->ChoiceFolder, project_ / "ROHDATA/");
    ASSERT_EQ(map->InputListBox->count(), 2);
    EXPECT_EQ(map->InputListBox->item(0)->text().toStdString(), "L1.DAT");
    EXPECT_EQ(map->InputListBox->item(1)->text().toStdString(), "L2.DAT");
    EXPECT_EQ(map->UseTraceHeaderCoordinates->isChecked(), sorting != 0) << "sorting " << sorting;
    platform::testsupport::ExpectFrameFitsFreeArea(*map);
  }
}

TEST_F(ThreeDMapLinksProgramTest, TheFixedArrayWindowRunsModallyAndTheWindowIsActivatedAgain) {
  ASSERT_NE(threed::FixedArray3D_Form, nullptr);
  bool shownModally = false;
  platform::testsupport::HandleNextModalDialog([&](QWidget* widget) {
    shownModally = widget == threed::FixedArray3D_Form;
    widget->close();
  });
  threed::Analysis3D.ActiveWindowCode = 0;
  window_->enter3DFixedArray->trigger();
  EXPECT_TRUE(shownModally);
  EXPECT_FALSE(threed::FixedArray3D_Form->isVisible());
  EXPECT_EQ(threed::Analysis3D.ActiveWindowCode, 40);
}

}  // namespace
}  // namespace shell
