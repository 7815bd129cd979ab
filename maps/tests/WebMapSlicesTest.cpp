// Time slices on the picture of the web map: how a slice pixel combines with the map, the 3D
// window's slice picture stretched between its edges, the options of the 3D slice panel, and the
// fixed-array slice drawn trace by trace with its refusals.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <filesystem>

#include "maps/SliceCombination.h"
#include "maps/forms/GPSMapForm.h"
#include "maps/forms/MapSpinEdit.h"
#include "maps/tests/WebMapFixture.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/QtPicture.h"
#include "platform/qt/RadioGroup.h"
#include "plot/ColorMapping.h"
#include "plot/ColorPalettes.h"
#include "plot/PlotState.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"

namespace maps {
namespace {

using platform::testsupport::TileAnswer;
using testsupport::LineLatitude;
using testsupport::TraceLongitude;

QColor SliceQtColor(platform::Color color) {
  return QColor(platform::RedOf(color), platform::GreenOf(color), platform::BlueOf(color));
}

TEST(CombineSlicePixel, GivesEachModesPixelAndKeepsTheMapUnderEmptyCells) {
  const platform::Color slice = platform::RgbColor(0xF0, 0x0F, 0x33);
  const platform::Color map = platform::RgbColor(0x3C, 0xFF, 0x00);
  const platform::Color background = platform::RgbColor(1, 2, 3);
  struct Case {
    SliceCombineMode mode;
    platform::Color expected;
  };
  for (const Case& c : {Case{SliceCombineMode::And, platform::RgbColor(0x30, 0x0F, 0x00)},
                        Case{SliceCombineMode::Copy, slice},
                        Case{SliceCombineMode::Xor, platform::RgbColor(0xCC, 0xF0, 0x33)},
                        Case{SliceCombineMode::Or, platform::RgbColor(0xFC, 0xFF, 0x33)},
                        Case{SliceCombineMode::Transparent, map}}) {
    EXPECT_EQ(CombineSlicePixel(slice, map, c.mode, false, background), c.expected) << static_cast<int>(c.mode);
    // "background for 0 values" replaces the map whatever the mode, but not under empty cells.
    EXPECT_EQ(CombineSlicePixel(slice, map, c.mode, true, background), slice);
    EXPECT_EQ(CombineSlicePixel(background, map, c.mode, true, background), map);
  }
  EXPECT_FALSE(SliceCopiesAnything(SliceCombineMode::Transparent, false));
  EXPECT_TRUE(SliceCopiesAnything(SliceCombineMode::Transparent, true));
}

TEST(SliceSampleWindow, RoundsToSamplesWithinTheTrace) {
  struct Case {
    float t1, t2, start;
    int32_t first, last;
  };
  // Time increment 0.5, 300 samples.
  for (const Case& c : {Case{0, 100, 0, 1, 200},     // the whole time from time 0: sample 0 raised to 1
                        Case{0, 400, 0, 1, 300},     // beyond the trace: its last sample
                        Case{10, 12, 5, 10, 14},
                        Case{500, 600, 0, 300, 300},  // both past the end
                        Case{-20, -10, 0, 1, 1}}) {
    const SampleWindow w = SliceSampleWindow(c.t1, c.t2, c.start, 0.5F, 300);
    EXPECT_EQ(w.First, c.first) << c.t1;
    EXPECT_EQ(w.Last, c.last) << c.t1;
  }
}

TEST(SliceBlockAt, DrawsOnlyBlocksWhoseCornerLiesInsideThePicture) {
  EXPECT_TRUE(SliceBlockAt({5, 5}, 1, 100, 50).Drawn);
  EXPECT_EQ(SliceBlockAt({5, 5}, 1, 100, 50).Corner, (platform::Point{5, 5}));
  EXPECT_EQ(SliceBlockAt({5, 5}, 4, 100, 50).Corner, (platform::Point{3, 3}));
  EXPECT_FALSE(SliceBlockAt({2, 10}, 4, 100, 50).Drawn) << "corner at column 0, though partly inside";
  EXPECT_FALSE(SliceBlockAt({10, 0}, 1, 100, 50).Drawn) << "corner on row 0";
  EXPECT_TRUE(SliceBlockAt({99, 49}, 6, 100, 50).Drawn) << "clipped at the right and bottom";
  EXPECT_FALSE(SliceBlockAt({100, 10}, 1, 100, 50).Drawn);
}

class WebMapSlicesTest : public testsupport::WebMapFixture {
 protected:
  void SetUp() override {
    WebMapFixture::SetUp();
    plot::PlotOptionControls.Exists = true;  // the plot options window holds the option
    WebMapSliceHooks.ReplotThreeDWindow = [this] { ++replots_; };
    WebMapSliceHooks.ResetThreeDWindow = [this] { ++resets_; };
    WebMapSliceHooks.ShowMapInThreeDWindow = [this](bool shown) { shownInThreeD_.push_back(shown); };
  }

  // The 3D window's display around line 1, in the bitmap state.
  void OpenThreeD() {
    UseTiles(TileAnswer::AtOnce);
    ShowInTwoDWindow({WriteLine("LINE1.00T", 1)});
    WebMapRequest request(WebMapCaller::ThreeDGpsMap);
    request.View3DXStart = TraceLongitude(1);
    request.View3DXEnd = TraceLongitude(20);
    request.View3DYStart = LineLatitude(1) - 0.001;
    request.View3DYEnd = LineLatitude(1) + 0.001;
    form_->LineWidth->setValue(0);
    form_->FormShow(request);
    Settle();
    form_->UseBitmapImage->setEnabled(true);
    form_->UseBitmapImage->setChecked(true);
    ASSERT_TRUE(form_->UseBitmapImage->isChecked()) << prompter_.LastMessageText();
  }

  // A slice picture of 60 x 50 with margins of 5, its plot area of `left` on the left half and
  // `right` on the right half, laid over the map between longitudes of traces 5 and 15 and
  // latitudes LineLatitude(1) +- 0.0005 (the slice's y the latitude).
  void CopySlice(platform::Color left, platform::Color right, double xRight = TraceLongitude(15)) {
    plot::PlotOptionGlobals& g = plot::PlotGlobals;
    g.PlotMarginLeft = g.PlotMarginTop = g.PlotMarginRight = g.PlotMarginBottom = 5;
    platform::QtPicture slice(60, 50);
    platform::Canvas& canvas = slice.GetCanvas();
    canvas.brush = {platform::clBlack, platform::BrushStyle::Solid};
    canvas.FillRect({0, 0, 60, 50});
    canvas.brush.color = left;
    canvas.FillRect({5, 5, 30, 45});
    canvas.brush.color = right;
    canvas.FillRect({30, 5, 55, 45});
    // The 3D window starts from the clean map.
    platform::QtPicture& picture = form_->Image1->Picture();
    const platform::Rect whole{0, 0, picture.Width(), picture.Height()};
    picture.GetCanvas().StretchCopy(whole, form_->Image1Work->Picture().GetCanvas(), whole, platform::CopyMode::Copy);
    form_->CopyImageToGMapImage(slice, TraceLongitude(5), LineLatitude(1) + 0.0005, xRight,
                                LineLatitude(1) - 0.0005);
  }
  QColor LeftHalf() const { return PixelAt(LineLatitude(1), TraceLongitude(7)); }
  QColor RightHalf() const { return PixelAt(LineLatitude(1), TraceLongitude(13)); }
  QColor Outside() const { return PixelAt(LineLatitude(1), TraceLongitude(17)); }
  QColor PixelAt(double latitude, double longitude) const {
    const platform::Point at = form_->PixelMapping().ToPixel({latitude, longitude});
    return form_->Image1->Picture().Image().pixelColor(at.x, at.y);
  }

  int replots_ = 0;
  int resets_ = 0;
  std::vector<bool> shownInThreeD_;
};

TEST_F(WebMapSlicesTest, TheSlicePictureIsStretchedBetweenItsEdgesAndCombinedByTheMode) {
  OpenThreeD();
  const platform::Color background = platform::RgbColor(1, 2, 3);
  plot::PlotGlobals.TotalBackgroundColor = background;
  const QColor tile = testsupport::kTileColor;
  const platform::Color tileColor = platform::RgbColor(tile.red(), tile.green(), tile.blue());

  // "transparent" ticks "background for 0 values": the map stays under the empty cells.
  form_->CombineMode->setCurrentIndex(2);
  form_->CombineMode->setCurrentIndex(0);
  EXPECT_TRUE(plot::PlotOptionControls.UseBackgroundColorFor0Value.Checked);
  EXPECT_EQ(replots_, 2) << "each change replots the 3D window";
  CopySlice(platform::clRed, background);
  EXPECT_EQ(LeftHalf(), QColor(Qt::red));
  EXPECT_EQ(RightHalf(), tile);
  EXPECT_EQ(Outside(), tile);

  const platform::Color slice = platform::RgbColor(0xF0, 0x0F, 0x33);
  struct Case {
    int item;
    platform::Color expected;
  };
  for (const Case& c : {Case{1, slice & tileColor}, Case{2, slice}, Case{3, slice ^ tileColor},
                        Case{4, slice | tileColor}}) {
    form_->CombineMode->setCurrentIndex(c.item);
    EXPECT_FALSE(plot::PlotOptionControls.UseBackgroundColorFor0Value.Checked);
    CopySlice(slice, slice);
    EXPECT_EQ(LeftHalf(), SliceQtColor(c.expected)) << form_->CombineMode->currentText().toStdString();
    EXPECT_EQ(RightHalf(), SliceQtColor(c.expected));
    EXPECT_EQ(Outside(), tile);
  }
  // "transparent" without the option and a slice of equal x edges copy nothing.
  form_->CombineMode->setCurrentIndex(0);
  plot::PlotOptionControls.UseBackgroundColorFor0Value.Checked = false;
  CopySlice(slice, slice);
  EXPECT_EQ(LeftHalf(), tile);
  form_->CombineMode->setCurrentIndex(2);
  CopySlice(slice, slice, TraceLongitude(5));
  EXPECT_EQ(LeftHalf(), tile);
}

TEST_F(WebMapSlicesTest, ShowSlicesAsksOnceAboutTheBackgroundOption) {
  OpenThreeD();
  plot::CreateStandardPalettes(false);
  form_->LatitudeCoordinate->SetItemIndex(0);
  prompter_.QueueYesNo(false);
  form_->ShowSlices->setChecked(true);
  EXPECT_EQ(prompter_.Questions().size(), 1U);
  EXPECT_EQ(prompter_.Questions().front(), "do you wish to activate the plotoption background for 0 values?");
  EXPECT_EQ(form_->CombineMode->currentText().toStdString(), "and");
  EXPECT_FALSE(form_->AskBackgroundForZeroValues);
  EXPECT_FALSE(plot::PlotOptionControls.UseBackgroundColorFor0Value.Checked);
  EXPECT_EQ(prompter_.LastMessageText(),
            "for viewing the slices the latitude should be set to y-coordinate - otherwise the slices can only be "
            "viewed using the option exact view");
  EXPECT_EQ(resets_, 1);
  EXPECT_EQ(replots_, 0) << "the combine mode was set without its handler";
  EXPECT_TRUE(form_->ViewOn3D->isEnabled());
  form_->ShowSlices->setChecked(false);
  EXPECT_FALSE(form_->ViewOn3D->isEnabled());
  // Never asked again: the 3D window replots.
  form_->ShowSlices->setChecked(true);
  EXPECT_EQ(prompter_.Questions().size(), 1U);
  EXPECT_EQ(replots_, 1);

  // Yes on a new run: "transparent" and the option ticked with the colour table made again,
  // its entry 0 now the background colour.
  form_->ShowSlices->setChecked(false);
  form_->AskBackgroundForZeroValues = true;
  form_->LatitudeCoordinate->SetItemIndex(1);
  plot::PlotGlobals.TotalBackgroundColor = platform::RgbColor(9, 8, 7);
  const size_t messages = prompter_.Messages().size();
  prompter_.QueueYesNo(true);
  form_->ShowSlices->setChecked(true);
  EXPECT_EQ(form_->CombineMode->currentText().toStdString(), "transparent");
  EXPECT_TRUE(plot::PlotOptionControls.UseBackgroundColorFor0Value.Checked);
  EXPECT_EQ(plot::Palettes.ColorTable.Entry(0), platform::RgbColor(9, 8, 7));
  EXPECT_EQ(prompter_.Messages().size(), messages) << "no latitude message for y-coord";

  form_->ViewOn3D->setChecked(true);
  form_->ViewOn3D->setChecked(false);
  EXPECT_EQ(shownInThreeD_, (std::vector<bool>{true, false}));
}

// Fixed-array lines: line l's receivers on latitude LineLatitude(1) + 0.0004 * (l - 2), trace t
// at TraceLongitude(t); sample i of trace t of line l is (10 l + t) in samples 3..4 and 1000
// elsewhere, so that only a window of samples 3..4 gives the mean 10 l + t.
class FixedArraySliceTest : public WebMapSlicesTest {
 protected:
  std::string WriteArrayLine(int32_t line, int32_t traces) {
    const std::string path = (std::filesystem::path(files_.Path()) / ("FA" + std::to_string(line) + ".00T")).string();
    shell::FileHeader.PlotScale = 1;
    shell::FileHeader.AmplitudeZeroLevel = 0;
    shell::testprofile::ProfileShape shape;
    shape.traces = traces;
    shape.samples = 8;
    shape.timeIncrement = 2;
    EXPECT_TRUE(shell::testprofile::WriteSyntheticProfile(
        path, shape, [line](int32_t t, shell::TTraceRecord& header, shell::SampleArray& s) {
          header.RecX = TraceLongitude(t);
          header.RecY = LineLatitude(1) + 0.0004 * (line - 2);
          for (int32_t i = 1; i <= 8; ++i) s[static_cast<size_t>(i)] = i == 3 || i == 4 ? 10.0F * line + t : 1000;
        }));
    return path;
  }

  void OpenFixedArray(int32_t lines, int32_t traces = 20) {
    plot::CreateStandardPalettes(false);
    UseTiles(TileAnswer::AtOnce);
    request_ = WebMapRequest(WebMapCaller::FixedArrayGpsMap);
    for (int32_t l = 1; l <= lines; ++l) request_.FixedArrayLineFiles.push_back(WriteArrayLine(l, traces));
    ShowInTwoDWindow({WriteLine("LINE1.00T", 1)});
    request_.FixedArrayFirstTraceX = TraceLongitude(1);
    request_.FixedArrayLastTraceX = TraceLongitude(traces);
    request_.FixedArrayFirstTraceY = request_.FixedArrayLastTraceY = LineLatitude(1);
    // The second slice of one sample from time 4: t1 = 4 + 1 * 2 = 6, t2 = 8, samples 3 .. 4.
    request_.FixedArraySliceStartTime = 4;
    request_.FixedArraySliceNumber = 2;
    request_.FixedArraySliceLength = 1;
    request_.FixedArrayPaletteIndex = 1;
    request_.FixedArrayFirstShownTrace = 1;
    request_.FixedArrayLastShownTrace = traces;
    form_->LineWidth->setValue(0);
    form_->FormShow(request_);
    Settle();
  }

  QColor TraceColor(int32_t line, int32_t trace) const {
    return PixelAt(LineLatitude(1) + 0.0004 * (line - 2), TraceLongitude(trace));
  }
  static QColor ColorOfMean(float mean) {
    return SliceQtColor(plot::Palettes.ColorTable.Entry(plot::ValueToColorIndex(mean, 0, 0, false, 0)));
  }

  WebMapRequest request_;
};

TEST_F(FixedArraySliceTest, EachTraceTakesTheColourOfItsMeanAmplitudeOverTheWindow) {
  OpenFixedArray(3);
  form_->ViewSliceFixedArray3D->click();
  ASSERT_TRUE(form_->UseBitmapImage->isChecked()) << prompter_.LastMessageText();
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  EXPECT_EQ(plot::Palettes.ColorPaletteIndex, 1);
  for (const auto& [line, trace] : {std::pair{1, 4}, std::pair{2, 10}, std::pair{3, 17}}) {
    EXPECT_EQ(TraceColor(line, trace), ColorOfMean(10.0F * line + trace)) << line << " " << trace;
  }
  EXPECT_FALSE(form_->Memo1->isVisible());
  // "total time" from start time 0 takes samples 1 .. nint(16 / 2) = 8.
  form_->ViewSliceTotalTime->setChecked(true);
  form_->ViewSliceFixedArray3D->click();
  const float v = 10.0F * 2 + 10;
  EXPECT_EQ(TraceColor(2, 10), ColorOfMean((6 * 1000 + 2 * v) / 8));
  // "size:" 1 sets one pixel a trace: its neighbours keep the map.
  const platform::Point at = form_->PixelMapping().ToPixel({LineLatitude(1), TraceLongitude(10)});
  EXPECT_EQ(form_->Image1->Picture().Image().pixelColor(at.x + 1, at.y), testsupport::kTileColor);
  EXPECT_EQ(form_->Image1->Picture().Image().pixelColor(at.x, at.y + 1), testsupport::kTileColor);
  // The scale of the values stands in the lower left, and the picture is the clean copy now.
  const QImage& picture = form_->Image1->Picture().Image();
  EXPECT_EQ(picture.pixelColor(48, picture.height() - 199), QColor(Qt::white));
  EXPECT_EQ(form_->Image1Work->Picture().Image().pixelColor(at.x, at.y), picture.pixelColor(at.x, at.y));
  // A larger block covers its neighbours too.
  form_->ViewSliceSize->setValue(5);
  form_->ViewSliceFixedArray3D->click();
  EXPECT_EQ(form_->Image1->Picture().Image().pixelColor(at.x + 1, at.y + 1), TraceColor(2, 10));
}

TEST_F(FixedArraySliceTest, RefusesWhatItCannotDrawAndClosesItsFiles) {
  OpenFixedArray(1);
  EXPECT_TRUE(form_->DrawFixedArraySliceOnMap()) << "one line draws nothing";
  EXPECT_TRUE(prompter_.Messages().empty());

  OpenFixedArray(3);
  form_->UseBitmapImage->setEnabled(true);
  form_->UseBitmapImage->setChecked(true);
  std::string current;
  WebMapSliceHooks.LoadFixedArrayLineHeader = [&](int32_t line) {
    current = form_->Request.FixedArrayLineFiles[static_cast<size_t>(line - 1)];
    shell::FileHeader.HeaderFileName = shell::HeaderFileNameFor(current);
    shell::ReadFileHeader(1, shell::HeaderModeNoRefresh, 0);
    shell::FileHeader.TimeIncrement = 0;
  };
  EXPECT_TRUE(form_->DrawFixedArraySliceOnMap());
  EXPECT_EQ(prompter_.LastMessageText(), "timeincrement <= 0 for file " + current);
  WebMapSliceHooks.LoadFixedArrayLineHeader = nullptr;

  // A line that cannot be opened names itself; the lines opened before it are closed again.
  const std::string missing = form_->Request.FixedArrayLineFiles[1];
  std::filesystem::remove(missing);
  EXPECT_TRUE(form_->DrawFixedArraySliceOnMap());
  EXPECT_EQ(prompter_.LastMessageText(), "error during reading file " + missing);
  EXPECT_FALSE(form_->Memo1->isVisible());
  std::filesystem::remove(form_->Request.FixedArrayLineFiles[0]);  // closed: removable and gone
  EXPECT_FALSE(std::filesystem::exists(form_->Request.FixedArrayLineFiles[0]));
}

TEST_F(FixedArraySliceTest, ALineShorterThanTheShownRangeEndsTheSliceWithItsName) {
  OpenFixedArray(2, 20);
  const std::string shortLine = WriteArrayLine(3, 12);
  form_->Request.FixedArrayLineFiles.push_back(shortLine);
  form_->UseBitmapImage->setEnabled(true);
  form_->UseBitmapImage->setChecked(true);
  EXPECT_TRUE(form_->DrawFixedArraySliceOnMap());
  EXPECT_EQ(prompter_.LastMessageText(), "error during reading file " + shortLine);
  // The traces before the end of the short line are drawn; the map keeps no scale.
  EXPECT_NE(TraceColor(1, 5), testsupport::kTileColor);
  EXPECT_EQ(TraceColor(1, 15), testsupport::kTileColor);
}

}  // namespace
}  // namespace maps
