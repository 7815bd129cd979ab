// The camera images of the 2D window: View, "view camera images" with its two exclusive ways,
// the camera markers of the primary profile, the photograph nearest to the cursor's trace in the
// camera image view with the trace marked over window 1, and the way switched off by a
// photograph that cannot be read. The view itself: its stretched picture and its size.
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "analysis/AnalysisState.h"
#include "analysis/forms/ViewImageForm.h"
#include "analysis/tests/DataAnalysisFixture.h"
#include "headers/CommentMarkerCodes.h"
#include "platform/FileSystem.h"
#include "platform/qt/ImageControl.h"
#include "platform/testing/WindowFit.h"
#include "shell/state/ShellState.h"

namespace analysis {
namespace {

// Every photograph is filled with one of these colours, so a single pixel tells which one is on
// show.
constexpr QRgb kRed = qRgb(255, 0, 0);
constexpr QRgb kBlue = qRgb(0, 0, 255);
constexpr QRgb kGreen = qRgb(0, 160, 0);
constexpr QRgb kYellow = qRgb(255, 255, 0);

class DataAnalysisCameraImagesTest : public testsupport::DataAnalysisTest {
 protected:
  void SetUp() override {
    DataAnalysisTest::SetUp();
    shell::GlobalSettings.PlotDelay = 1;
    for (const char* sub : {"proj/ASCII", "photos"}) platform::CreateFolder(folder_ / sub);
  }
  void TearDown() override {
    // The view belongs to the window; it goes with it.
    if (ViewImageForm != nullptr) ViewImageForm->hide();
    DataAnalysisTest::TearDown();
  }

  // A photograph photos/<name> of one colour.
  std::string Photo(const std::string& name, QRgb colour) {
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(colour);
    const std::string path = folder_ / ("photos/" + name);
    EXPECT_TRUE(image.save(QString::fromStdString(path), "PNG"));
    return path;
  }
  // The primary profile of 140 traces whose trace t carries the comment comments[t].
  void OpenMarkedProfile(const std::map<int32_t, std::string>& comments, const std::map<int32_t, uint16_t>& plain = {}) {
    // The comment codes are requested for the path under which the profile is written below. They
    // have to be known first, because the trace callback looks them up while the file is being
    // written.
    const std::string path = folder_ / "proj/PROCDATA/CAM.00T";
    std::map<int32_t, uint16_t> markers = plain;
    for (const auto& [trace, text] : comments) {
      std::string t = text;
      uint16_t code = 0;
      io::GetCommentMarkerCode(t, code, "", path);
      markers[trace] = code;
    }
    Open(window_.procdata1, {Profile("CAM.00T", 140, 20, Flat, "Pointmode", 0, [&](int32_t t, shell::TTraceRecord& r) {
           const auto m = markers.find(t);
           // Traces that are not in the map get 0, which stands for no marker.
           r.Marker = m == markers.end() ? 0 : m->second;
         })});
  }
  // Without an answer nothing is queued, which suits a click that should just switch a way off. An
  // empty list is different: it is queued and plays a cancelled file dialog.
  void Click(QAction* item, std::optional<std::vector<std::string>> answer) {
    if (answer) prompter_.QueueOpenFiles(*answer);
    item->trigger();
  }
  // Calls the mouse handler directly with no button pressed, so its effects can be checked right
  // after the call without running the event loop.
  void MoveToTrace(int32_t trace) {
    const QPoint p = PixelOf(1, trace, 10);
    window_.Image1MouseMove(window_.Images[1], Qt::NoButton, p.x(), p.y());
  }
  TViewImageForm& View() const { return *ViewImageForm; }
  bool ViewShown() const { return ViewImageForm != nullptr && ViewImageForm->isVisible(); }
  // The colour in the middle of the view's picture.
  QRgb Shown() const {
    // The alpha byte is forced to opaque here and in the comparisons, so that only the colour
    // decides.
    const QImage& image = View().Image1->Picture().Image();
    return image.pixel(image.width() / 2, image.height() / 2) | 0xFF000000;
  }
  std::string Caption() const { return View().windowTitle().toStdString(); }
  // The middle column of the highlighted (aqua) mark box over window 1, which its work copy
  // lacks.
  std::optional<int> MarkedColumn() const {
    const QImage& shown = Picture(1);
    const QImage& work = window_.WorkImages[1]->Image();
    // The box is looked for in ten rows starting five below the top margin; marks drawn elsewhere
    // are not found.
    const int top = plot::PlotGlobals.PlotMarginTop + 5;
    std::optional<int> left;
    std::optional<int> right;
    for (int y = top; y < std::min(shown.height(), top + 10); ++y) {
      for (int x = 0; x < shown.width(); ++x) {
        // Both conditions are needed. Aqua that belongs to the profile picture is also in the work
        // copy and drops out, and other overlays differ from the copy but have another colour.
        if (shown.pixel(x, y) == work.pixel(x, y) || (shown.pixel(x, y) & 0xFFFFFF) != 0x00FFFF) continue;
        left = left ? std::min(*left, x) : x;
        right = right ? std::max(*right, x) : x;
      }
    }
    if (!left) return std::nullopt;
    // A mark left over from an earlier trace would stretch the span from one box to the other, so
    // this also checks that the old mark was removed.
    EXPECT_LE(*right - *left, 10) << "one box";
    return (*left + *right) / 2;
  }
  void ExpectMarkAt(int32_t trace) {
    // Fatal for this helper alone: the calling test goes on after a missing box, but the empty
    // column is not dereferenced.
    const std::optional<int> column = MarkedColumn();
    ASSERT_TRUE(column) << "no mark box";
    EXPECT_NEAR(*column, PixelOf(1, trace, 1).x(), 2);
  }
  bool NoneChecked() const {
    // The submenu's own entry has to be unchecked as well, not just the two items inside it.
    return !window_.viewcameramarker1->isChecked() && !window_.viewcameratracenumber1->isChecked() &&
           !window_.viewcameraimages1->menuAction()->isChecked();
  }
};

TEST_F(DataAnalysisCameraImagesTest, ByTraceNumberTheNearestPhotographFollowsTheCursor) {
  OpenMarkedProfile({});
  // The trace number is taken from the eight characters before the extension, so CAM00000123.png
  // belongs to trace 123.
  const std::string p123 = Photo("CAM00000123.png", kRed);
  const std::string p130 = Photo("CAM00000130.png", kBlue);
  const std::string p124 = Photo("CAM00000124.png", kGreen);
  Click(window_.viewcameratracenumber1, std::vector{p123, p130});
  ASSERT_TRUE(ViewShown());
  EXPECT_TRUE(window_.viewcameratracenumber1->isChecked());
  EXPECT_TRUE(prompter_.FileDialogs().back().multiSelect);
  EXPECT_EQ(prompter_.FileDialogs().back().folder, shell::Globals.ProjectDir);
  EXPECT_EQ(Caption(), "view image CAM00000123.PNG") << "the first file at once";
  EXPECT_EQ(Shown(), kRed | 0xFF000000);

  // Trace 127 is 4 away from 123 and 3 away from 130; at 126 the distances are the other way
  // round. The mark goes to the photograph's trace, not to the cursor's.
  MoveToTrace(127);
  EXPECT_EQ(Caption(), "view image CAM00000130.PNG");
  EXPECT_EQ(Shown(), kBlue | 0xFF000000);
  ExpectMarkAt(130);
  MoveToTrace(126);
  EXPECT_EQ(Shown(), kRed | 0xFF000000);
  ExpectMarkAt(123);

  // Halfway between two photographs the one chosen first wins.
  Click(window_.viewcameratracenumber1, std::nullopt);
  EXPECT_FALSE(ViewShown());
  Click(window_.viewcameratracenumber1, std::vector{p124, p130});
  // Brings the second photograph on show first. At trace 127 both are 3 away, so the change back
  // to 124 shows that the order of choosing decides and not the picture already displayed.
  MoveToTrace(135);
  ExpectMarkAt(130);
  MoveToTrace(127);
  EXPECT_EQ(Shown(), kGreen | 0xFF000000);
  ExpectMarkAt(124);
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
}

TEST_F(DataAnalysisCameraImagesTest, NamesWithoutATraceNumberAreSkippedWithOneMessage) {
  OpenMarkedProfile({});
  const std::string p130 = Photo("CAM00000130.png", kBlue);
  // The unusable names stand before and after the good one, so skipping has to continue through
  // the whole list. The message gives the count and the first name only.
  Click(window_.viewcameratracenumber1, std::vector{Photo("IMG_1.png", kRed), p130, Photo("IMG_2.png", kRed)});
  EXPECT_EQ(prompter_.MessageTexts(),
            std::vector<std::string>{
                "2 camera image(s) skipped: the 8 characters before the extension are no trace number (first: IMG_1.png)"});
  EXPECT_EQ(Caption(), "view image CAM00000130.PNG");
  for (int32_t trace : {3, 60, 120}) MoveToTrace(trace);
  EXPECT_EQ(prompter_.Messages().size(), 1U) << "the mouse reads no name again";
  EXPECT_EQ(Shown(), kBlue | 0xFF000000);

  // Nothing left to show: the way goes off.
  Click(window_.viewcameratracenumber1, std::nullopt);
  // The messages add up over the test, so the count of 2 below is one new message for this choice.
  Click(window_.viewcameratracenumber1, std::vector{Photo("IMG_3.png", kRed)});
  EXPECT_EQ(prompter_.Messages().size(), 2U);
  EXPECT_TRUE(NoneChecked());
  EXPECT_FALSE(ViewShown());
}

TEST_F(DataAnalysisCameraImagesTest, ByMarkerTheCommentTextsNameThePhotographsOfTheChosenFolder) {
  Photo("FRONT.png", kRed);
  Photo("BACK.png", kBlue);
  Photo("secret.png", kYellow);
  // Three of the five comments must be left out. The file secret.png does exist in the chosen
  // folder, so it is the path in its comment that rules it out and not a missing file. Trace 12
  // has a plain marker without any text.
  OpenMarkedProfile({{3, "FRONT.png"}, {8, "a plain note"}, {10, "../photos/secret.png"}, {20, "BACK.png"},
                     {30, "long.extension"}},
                    {{12, 5}});
  // No file any.png exists; the choice serves just to name the folder in which the comment texts
  // are looked up.
  Click(window_.viewcameramarker1, std::vector{folder_ / "photos/any.png"});
  EXPECT_FALSE(prompter_.FileDialogs().back().multiSelect);
  ASSERT_TRUE(ViewShown());
  const AnalysisWindowState& w = AnalysisWindow;
  // The names and their traces are parallel lists counted from 1: entry 2 is BACK.png at trace 20.
  ASSERT_EQ(w.EnsembleFileCount, 2);
  EXPECT_EQ(w.EnsembleFileList[1], "FRONT.png");
  EXPECT_EQ(w.EnsembleFileList[2], "BACK.png");
  EXPECT_EQ(w.CameraImageTraces[1], 3);
  EXPECT_EQ(w.CameraImageTraces[2], 20);
  EXPECT_EQ(Caption(), "view image") << "no photograph before the mouse moves";

  // Trace 9 is 6 away from trace 3 and 11 away from trace 20.
  MoveToTrace(9);
  EXPECT_EQ(Caption(), "view image FRONT.PNG");
  EXPECT_EQ(Shown(), kRed | 0xFF000000);
  ExpectMarkAt(3);
  // Trace 12 is 9 away from trace 3 and 8 away from trace 20. If the comment at trace 10 counted,
  // it would be the nearest with a distance of 2.
  MoveToTrace(12);
  EXPECT_EQ(Shown(), kBlue | 0xFF000000) << "the marker at trace 10 names no photograph";
  ExpectMarkAt(20);
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
}

TEST_F(DataAnalysisCameraImagesTest, TheTwoWaysExcludeEachOtherAndTheCheckedOneSwitchesOff) {
  OpenMarkedProfile({{3, "FRONT.png"}});
  const std::string p123 = Photo("CAM00000123.png", kRed);
  // The later counts are taken relative to this one, so dialogs opened before this point do not
  // matter.
  const size_t dialogs = prompter_.FileDialogs().size();
  Click(window_.viewcameramarker1, std::vector{p123});
  EXPECT_TRUE(window_.viewcameramarker1->isChecked());

  Click(window_.viewcameratracenumber1, std::vector{p123});
  EXPECT_TRUE(window_.viewcameratracenumber1->isChecked());
  EXPECT_FALSE(window_.viewcameramarker1->isChecked());
  EXPECT_EQ(prompter_.FileDialogs().size(), dialogs + 2);
  Click(window_.viewcameramarker1, std::vector{p123});
  EXPECT_TRUE(window_.viewcameramarker1->isChecked());
  EXPECT_FALSE(window_.viewcameratracenumber1->isChecked());
  EXPECT_EQ(prompter_.FileDialogs().size(), dialogs + 3) << "asked for a file again";

  // A click on the checked item switches it off without asking for a file, so the dialog count
  // stays at three more than at the start.
  Click(window_.viewcameramarker1, std::nullopt);
  EXPECT_TRUE(NoneChecked());
  EXPECT_FALSE(ViewShown());
  EXPECT_EQ(prompter_.FileDialogs().size(), dialogs + 3);

  // A cancelled dialog leaves no item checked; closing the view unchecks them too.
  Click(window_.viewcameratracenumber1, std::vector<std::string>{});
  EXPECT_TRUE(NoneChecked());
  EXPECT_FALSE(ViewShown());
  Click(window_.viewcameratracenumber1, std::vector{p123});
  ASSERT_TRUE(ViewShown());
  // Closing the view by itself must report back to the window, or an item would stay checked with
  // nothing on show.
  View().close();
  EXPECT_TRUE(NoneChecked());
}

TEST_F(DataAnalysisCameraImagesTest, APhotographThatCannotBeReadSwitchesTheWayOff) {
  // Two kinds of failure are prepared: MISSING.png is named in a comment but never created, while
  // the broken photograph exists and holds text instead of a picture.
  OpenMarkedProfile({{3, "FRONT.png"}, {20, "MISSING.png"}});
  Photo("FRONT.png", kRed);
  const std::string broken = folder_ / "photos/CAM00000130.png";
  std::ofstream(broken) << "no picture";
  struct Case {
    QAction* item;
    std::string chosen;
    std::string failing;
    int32_t trace;
  };
  for (const Case& c : {Case{window_.viewcameratracenumber1, Photo("CAM00000123.png", kBlue), broken, 129},
                        Case{window_.viewcameramarker1, folder_ / "photos/FRONT.png",
                             folder_ / "photos/MISSING.png", 18}}) {
    SCOPED_TRACE(c.failing);
    // Each case counts its own messages, so those of the previous one have to go first.
    prompter_.Clear();
    std::vector<std::string> chosen{c.chosen};
    // The marker way gets its names from the comments, so the unreadable file has to be handed
    // over for the other way only.
    if (c.item == window_.viewcameratracenumber1) chosen.push_back(broken);
    Click(c.item, chosen);
    // A readable photograph is nearest here, so choosing the files gives no error yet; the failure
    // comes when the bad one is due for display.
    MoveToTrace(4);
    ASSERT_TRUE(ViewShown());
    EXPECT_TRUE(prompter_.Messages().empty());
    // Trace 129 is 1 away from the broken photograph at 130, and trace 18 is 2 away from the
    // missing one at 20.
    MoveToTrace(c.trace);
    EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"error during opening file " + c.failing});
    EXPECT_TRUE(NoneChecked());
    EXPECT_FALSE(ViewShown());
    // Another move must neither bring the view back nor repeat the message.
    MoveToTrace(4);
    EXPECT_EQ(prompter_.Messages().size(), 1U) << "the way stays off";
  }
}

TEST_F(DataAnalysisCameraImagesTest, TheViewStretchesThePhotographAndKeepsItsSizeWithinTheScreen) {
  // Four quadrants of 2 x 2 pixels.
  QImage quadrants(4, 4, QImage::Format_RGB32);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) quadrants.setPixel(x, y, y < 2 ? (x < 2 ? kRed : kBlue) : (x < 2 ? kGreen : kYellow));
  }
  const std::string path = folder_ / "photos/Q.png";
  ASSERT_TRUE(quadrants.save(QString::fromStdString(path), "PNG"));
  // The view is made directly, without the menu, and entered in the global pointer that View() and
  // TearDown read. The window is its Qt parent and owns it.
  ViewImageForm = new TViewImageForm(&window_);
  TViewImageForm& view = View();
  // Has to come before show, when the stored size is applied: a width of 1600 is cut to the
  // screen's 1280, and a height of 900 fits within 1024.
  view.SetScreenSize(QSize(1280, 1024));
  ViewImage.ViewImageWidth = 1600;
  ViewImage.ViewImageHeight = 900;
  view.show();
  QApplication::processEvents();
  EXPECT_EQ(view.size(), QSize(1280, 900));

  view.resize(300, 200);
  // Lets the resize reach the picture control before the photograph is drawn to its size.
  QApplication::processEvents();
  // Starts as true, so the check below shows that a successful call clears the flag.
  bool error = true;
  view.ShowImageFile(path, error);
  EXPECT_FALSE(error);
  const QImage& shown = view.Image1->Picture().Image();
  ASSERT_EQ(shown.size(), view.Image1->size());
  const int w = shown.width();
  const int h = shown.height();
  EXPECT_EQ(shown.pixel(5, 5) | 0xFF000000, kRed | 0xFF000000);
  EXPECT_EQ(shown.pixel(w - 5, 5) | 0xFF000000, kBlue | 0xFF000000);
  EXPECT_EQ(shown.pixel(5, h - 5) | 0xFF000000, kGreen | 0xFF000000);
  EXPECT_EQ(shown.pixel(w - 5, h - 5) | 0xFF000000, kYellow | 0xFF000000);
  // Just above and left of the centre the colour is still that of the first quadrant, so the 4 x 4
  // picture fills the control and is not drawn small in a corner.
  EXPECT_EQ(shown.pixel(w / 2 - 3, h / 2 - 3) | 0xFF000000, kRed | 0xFF000000) << "stretched to the middle";

  // A resize shows the last photograph again at the new size; closing keeps the size.
  ViewImage.CameraImageFileName = path;
  // ShowImageFile was called directly above, so the test enters the file name itself; the redraw
  // on resizing takes the photograph from that shared state.
  view.resize(200, 300);
  QApplication::processEvents();
  EXPECT_EQ(view.Image1->Picture().Image().pixel(view.Image1->width() - 5, view.Image1->height() - 5) | 0xFF000000,
            kYellow | 0xFF000000);
  view.close();
  // The size after the last resize is stored on closing and replaces the 1600 x 900 set at the
  // start.
  EXPECT_EQ(ViewImage.ViewImageWidth, 200);
  EXPECT_EQ(ViewImage.ViewImageHeight, 300);

  // Drops the stored size and the substituted screen size, so the last check sees the view as it
  // opens with no size remembered.
  ViewImage = {};
  view.SetScreenSize(std::nullopt);
  view.show();
  platform::testsupport::ExpectFitsSmallestScreen(view);
}

}  // namespace
}  // namespace analysis
