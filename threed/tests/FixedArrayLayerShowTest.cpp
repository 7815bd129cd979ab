// The layer show of the fixed-array window, driven through its handlers: four lines of 40 m with
// a layer show whose boundary of layer 1 lies at 10 ns (0.5 m deep at 0.1 m/ns).
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "analysis/tests/LayerShowFixture.h"
#include "picks/LayerShowColorFile.h"
#include "picks/forms/LayerShowColorBox.h"
#include "picks/forms/LayerShowExport.h"
#include "picks/forms/LayerShowForm.h"
#include "picks/forms/PickFormsState.h"
#include "platform/FileSystem.h"
#include "platform/qt/ImageControl.h"
#include "platform/testing/ModalDialogDriver.h"
#include "plot/ColorPalettes.h"
#include "plot/PlotHeaderServices.h"
#include "plot/PlotState.h"
#include "shell/profile/FileHeaderDefaults.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderRecord.h"
#include "shell/state/ShellState.h"
#include "threed/ThreeDState.h"
#include "threed/forms/FixedArray3D_Form.h"
#include "threed/forms/ThreeDFormsState.h"
#include "threed/tests/FixedArrayWindowTest.h"

namespace threed {
namespace {

using analysis::testsupport::kLayerRed;
// Written without an alpha byte. QImage::pixel returns 0xFF0000FF for an opaque blue pixel, so a
// direct comparison with this constant fails; use it through RowOf and RowCount.
constexpr QRgb kBlue = 0x0000FF;
constexpr QRgb kLime = 0x00FF00;

// The results are read back from the pixels of two images: slot 10 is the line, with time in ns
// down its side, and slot 11 the layer image, with depth in m. The same boundary therefore has to
// be looked up as 10 in the one and as 0.5 in the other.
class FixedArrayLayerShowTest : public testsupport::FixedArrayWindowTest {
 protected:
  // The axis velocity and the layer colour are set before OpenWindow, so the window starts with
  // them. The layer show is written here but not loaded; a test that needs it calls LoadLayerShow.
  void SetUp() override {
    FixedArrayWindowTest::SetUp();
    // The times are two-way, so a depth is time * velocity / 2: 10 * 0.1 / 2 = 0.5 m, and the 40
    // ns of a line reach 2 m.
    plot::PlotGlobals.DepthAxisVelocity = 0.1F;
    shell::LayerShow.LayerShowColors[1] = platform::clRed;
    std::vector<std::string> lines;
    for (int32_t j = 1; j <= 4; ++j) {
      // The lines stand at y 0, 1, 2 and 3.
      lines.push_back(Line("LINE" + std::to_string(j) + ".DAT", j - 1.0, {.traces = 40, .samples = 40}));
    }
    platform::CreateFolder(PathOf("ASCII"));
    layerShow_ = analysis::testsupport::CreateLayerShow(folder_.Path(), "ARRAY");
    OpenWindow();
    // The answer to a file dialog has to be queued before the handler that opens the dialog runs.
    prompter_.QueueOpenFiles(lines);
    form_->rohdata1Click(form_->rohdata1);
    // Stands in for the export dialog. It keeps the question as the window filled it in, then
    // either cancels (answer_ empty) or overwrites the question with the prepared answer. The
    // lambda captures the fixture, which is why TearDown has to take it out again.
    picks::AskLayerShowExport = [this](picks::LayerShowExportQuestion& question) {
      asked_.push_back(question);
      if (!answer_) return false;
      question = *answer_;
      return true;
    };
  }
  // Both hooks are globals whose lambdas refer to the fixture or to locals of a test. They are
  // cleared before the base class tears the window down, so that nothing can call into objects
  // that are gone.
  void TearDown() override {
    picks::AskLayerShowExport = nullptr;
    picks::FillLayerShowModel = nullptr;
    FixedArrayWindowTest::TearDown();
  }

  // setChecked does not emit clicked, so the handler is called by hand. Unlike click(), which
  // toggles, this sets a known state whatever the button showed before.
  void SwitchLayerShow(bool on) {
    form_->SpeedLayerShow->setChecked(on);
    form_->SpeedLayerShowClick();
  }
  // The button opens a file dialog, which takes the name queued just before.
  void LoadLayerShow() {
    prompter_.QueueOpenFiles({layerShow_});
    form_->LoadLayerShow->click();
  }
  // The first row of the image of `slot` that shows `colour`, and the row of (distance, time).
  int RowOf(int32_t slot, QRgb colour) const {
    // The start value -1 is what the tests read as "colour not in the image".
    int row = -1;
    analysis::testsupport::RowsWith(ImageOf(slot)->Picture().Image(), colour, row);
    return row;
  }
  // The number of rows showing the colour; the first row, which RowsWith also reports, is dropped.
  int RowCount(int32_t slot, QRgb colour) const {
    int row = -1;
    return analysis::testsupport::RowsWith(ImageOf(slot)->Picture().Image(), colour, row);
  }
  // `time` is in the unit of the slot's vertical axis: RowAt(10, 10) is the row of 10 ns,
  // RowAt(11, 0.5) that of 0.5 m. The distance 20 lies in the middle of the 40 m line and does not
  // matter for the row.
  int RowAt(int32_t slot, double time) const {
    int32_t x = 0, y = 0;
    form_->DataToImagePixel(x, y, slot, 20, time);
    return y;
  }
  // Any slot other than 11 gives the first image.
  platform::ImageControl* ImageOf(int32_t slot) const {
    return slot == 11 ? form_->ProfileImage2 : form_->ProfileImage1;
  }

  std::string layerShow_;
  // One entry per export question, cancelled ones included, with the values the window proposed.
  std::vector<picks::LayerShowExportQuestion> asked_;
  std::optional<picks::LayerShowExportQuestion> answer_;  // none: the question is cancelled
};

// The second case turns on rotation and flipping together and expects the message about rotation,
// which fixes the order in which the conditions are tested.
TEST_F(FixedArrayLayerShowTest, ARotatedFlippedOrReducedDisplayRefusesTheLayerShow) {
  struct Case {
    bool rotate, flip, reduction;
    const char* message;
  };
  for (const Case& c : {Case{true, false, false, "layer show not supported with Rotate90Degree display"},
                        Case{true, true, false, "layer show not supported with Rotate90Degree display"},
                        Case{false, true, false, "layer show not supported with FlipYAxis display"},
                        Case{false, false, true, "layer show not supported with reduction velocity display"}}) {
    SCOPED_TRACE(c.message);
    plot::PlotOptionGlobals& g = plot::PlotGlobals;
    // Each case writes all three options, so nothing is carried over from the case before.
    g.Rotate90Degree = c.rotate;
    g.FlipYAxis = c.flip;
    g.UseReductionVelocity = c.reduction;
    // Emptied for each case, as exactly one message per click is expected.
    prompter_.Clear();
    // click() puts the button down before its handler runs, so the refusal also has to release it.
    // A button left down would make the click of the next case switch the mode off instead of
    // trying it.
    form_->SpeedLayerShow->click();
    ASSERT_EQ(prompter_.Messages().size(), 1U);
    EXPECT_EQ(prompter_.LastMessageText(), c.message);
    EXPECT_FALSE(form_->SpeedLayerShow->isChecked());
    EXPECT_FALSE(form_->ShowSecondProfile->isChecked());
    EXPECT_TRUE(form_->LayerShowPanel->isHidden());
  }
}

// The layer show excludes picking and velocity adaptation in both directions: switching it on
// releases them, and switching one of them on releases it.
TEST_F(FixedArrayLayerShowTest, TheLayerShowSwitchesPickingOffAndShowsTheLayerImage) {
  form_->SpeedPick->click();
  ASSERT_TRUE(form_->SpeedPick->isChecked());
  SwitchLayerShow(true);
  EXPECT_FALSE(form_->SpeedPick->isChecked());
  EXPECT_TRUE(form_->PickPanel->isHidden());
  EXPECT_FALSE(form_->SpeedVelAdaptation->isChecked());
  EXPECT_TRUE(form_->ShowSecondProfile->isChecked());
  EXPECT_TRUE(form_->ProfileImage2->isVisible());
  EXPECT_TRUE(form_->LayerShowPanel->isVisible());
  // The edit shows the depth-axis velocity from SetUp.
  EXPECT_EQ(form_->VelocityEdit->text(), QStringLiteral("0.1"));
  EXPECT_EQ(form_->LegendSizeEdit->text(), QStringLiteral("20"));

  SwitchLayerShow(false);
  EXPECT_FALSE(form_->ShowSecondProfile->isChecked());
  EXPECT_FALSE(form_->ProfileImage2->isVisible());
  EXPECT_TRUE(form_->LayerShowPanel->isHidden());

  // Picking and the adaptation switch it off.
  for (QToolButton* tool : {form_->SpeedPick, form_->SpeedVelAdaptation}) {
    SwitchLayerShow(true);
    // The first click switches the tool on, which has to end the layer show. The second one, after
    // the checks, switches the tool off again so that the next round starts from neither mode.
    tool->click();
    EXPECT_FALSE(form_->SpeedLayerShow->isChecked());
    EXPECT_TRUE(form_->LayerShowPanel->isHidden());
    tool->click();
  }
}

TEST_F(FixedArrayLayerShowTest, ALoadedLayerShowIsDrawnIntoBothProfileImages) {
  SwitchLayerShow(true);
  // Looked up before loading: without a layer show there is no red in the layer image, so red
  // found later is the boundary.
  const int before = RowOf(11, kLayerRed);
  LoadLayerShow();
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  EXPECT_EQ(before, -1);
  // The boundary's time over the line ("show picks") and its depth in the layer image.
  form_->ShowPicks->setChecked(true);
  form_->SpeedButton10Click();
  // One row of tolerance for the rounding between axis values and pixels.
  EXPECT_NEAR(RowOf(10, kLayerRed), RowAt(10, 10), 1);
  EXPECT_NEAR(RowOf(11, kLayerRed), RowAt(11, 0.5), 1);
  // RowAt starts from y = 0, so a conversion that did nothing would return row 0. A row below the
  // top shows that the comparisons above mean something.
  EXPECT_GT(RowAt(11, 0.5), 0);
  // Without "show picks" the line keeps its section; the next line is not plotted.
  form_->ShowPicks->setChecked(false);
  form_->SpeedButton10Click();
  // The layer image goes on showing the boundary while the line shows none: "show picks" governs
  // slot 10 alone.
  EXPECT_EQ(RowOf(10, kLayerRed), -1);
  EXPECT_NEAR(RowOf(11, kLayerRed), RowAt(11, 0.5), 1);

  // A faster depth-axis velocity stretches the depth axis: the boundary's row moves up.
  const int slowRow = RowOf(11, kLayerRed);
  form_->VelocityEdit->setText(QStringLiteral("0.2"));
  // At 0.2 m/ns the 40 ns reach 4 m instead of 2 m, so 0.5 m moves from a quarter to an eighth of
  // the axis height. The new velocity is seen in the image after the redraw by SpeedButton10Click.
  EXPECT_TRUE(form_->VelocityEditChange());
  form_->SpeedButton10Click();
  EXPECT_NEAR(RowOf(11, kLayerRed), RowAt(11, 0.5), 1);
  // The margin of 10 rows keeps a mere rounding difference from passing as a move.
  EXPECT_LT(RowOf(11, kLayerRed), slowRow - 10);
  form_->VelocityEdit->setText(QStringLiteral("fast"));
  EXPECT_FALSE(form_->VelocityEditChange());
  EXPECT_EQ(prompter_.LastMessageText(), "'fast' is not a valid floating point value");
  // A refused text leaves both the edit and the global at the last valid velocity, so the two
  // never disagree.
  EXPECT_EQ(form_->VelocityEdit->text(), QStringLiteral("0.2"));
  EXPECT_FLOAT_EQ(plot::PlotGlobals.DepthAxisVelocity, 0.2F);
  // The legend size takes whole numbers: "1.5" is refused and the former 20 comes back.
  form_->LegendSizeEdit->setText(QStringLiteral("1.5"));
  EXPECT_FALSE(form_->LegendSizeEditChange());
  EXPECT_EQ(form_->LegendSizeEdit->text(), QStringLiteral("20"));
}

// The core has its own velocity, half that of the depth axis. Converting its base with the axis
// velocity would put it at 10 ns in the line; with its own velocity it is 2 * 0.5 / 0.05 = 20 ns.
// In the layer image the thickness is used as it is.
TEST_F(FixedArrayLayerShowTest, CoresStandInTimeOverTheLineAndInDepthOverTheLayerImage) {
  // One core layer (code 2) of 0.5 m at 0.05 m/ns: its base lies at 20 ns, or 0.5 m deep.
  shell::LayerShow.LayerShowColors[2] = platform::clBlue;
  shell::GlobalSettings.ShowCoreLabel = 0;
  // The core stands at distance 20. Its layer line begins with code 2 and thickness 0.5 and ends
  // with velocity 0.05.
  const std::string cores = folder_.Write("ASCII/ARRAY.cor", "CORE A\r\n20\r\n2 0.5 1 0 0.05\r\n");
  SwitchLayerShow(true);
  LoadLayerShow();
  prompter_.QueueOpenFiles({cores});
  form_->Coredata1->trigger();
  ASSERT_TRUE(form_->Coredata1->isChecked());
  // The lowest row of the bar, on the assumption that its rows follow each other without a gap:
  // first row 12 and 5 rows give 12 + 5 - 1 = 16.
  const auto lastRowOf = [this](int32_t slot) { return RowOf(slot, kBlue) + RowCount(slot, kBlue) - 1; };
  // Without a blue pixel lastRowOf would give -1 + 0 - 1 = -2, so the bar has to be there before
  // its base is measured.
  ASSERT_GT(RowCount(10, kBlue), 0);
  ASSERT_GT(RowCount(11, kBlue), 0);
  EXPECT_NEAR(lastRowOf(10), RowAt(10, 20), 1);
  EXPECT_NEAR(lastRowOf(11), RowAt(11, 0.5), 1);
}

// "With velocities" depends on "fill layers" and asks for the export at the moment it is clicked,
// not when the layers are filled.
TEST_F(FixedArrayLayerShowTest, WithVelocitiesNeedsFillLayersAndStartsTheExportQuestion) {
  SwitchLayerShow(true);
  LoadLayerShow();
  EXPECT_FALSE(form_->LayerShowFillWithVelocities->isEnabled());
  form_->LayerShowFill->click();
  ASSERT_TRUE(form_->LayerShowFillWithVelocities->isEnabled());
  EXPECT_TRUE(asked_.empty());
  // answer_ is empty here, so the question is recorded and then cancelled.
  form_->LayerShowFillWithVelocities->click();
  ASSERT_EQ(asked_.size(), 1U);
  EXPECT_EQ(asked_[0].ModelName, "ARRAY");
  // The proposed raster has as many points as the lines have traces and samples.
  EXPECT_EQ(asked_[0].XPoints, 40);
  EXPECT_EQ(asked_[0].YPoints, 40);
  // Cancelled: no model.
  EXPECT_TRUE(platform::FindEntries(PathOf("ASCII"), "*.mod").empty());
  // Releasing "fill layers" disables the dependent button again.
  form_->LayerShowFill->click();
  EXPECT_FALSE(form_->LayerShowFillWithVelocities->isEnabled());
}

// The range handed to the raster is the one on display, with the time axis turned into depths, and
// the raster gets a header in metres although the line itself is in ns.
TEST_F(FixedArrayLayerShowTest, ANanosecondRasterHoldsVelocitiesOverDepthOfTheShownRange) {
  SwitchLayerShow(true);
  LoadLayerShow();
  std::vector<picks::LayerShowModelFill> fills;
  const std::string raster = PathOf("ROHDATA/ARRAY_V.DAT");
  // Records the request and returns the raster's name without writing a raster. The header checked
  // below therefore does not depend on a computed model.
  picks::FillLayerShowModel = [&](const picks::LayerShowModelFill& fill) -> std::optional<std::string> {
    fills.push_back(fill);
    return raster;
  };
  picks::LayerShowExportQuestion answer;
  answer.ModelName = "ARRAY_V";
  answer.XPoints = 80;
  answer.YPoints = 60;
  answer.RasterFile = true;
  // Has to be set before the click, since the export question is answered while the click is
  // handled.
  answer_ = answer;
  form_->ExportLayerShow->click();
  EXPECT_TRUE(platform::FileExists(PathOf("ASCII/ARRAY_V.mod")));
  ASSERT_EQ(fills.size(), 1U);
  EXPECT_EQ(fills[0].Traces, 80);
  EXPECT_EQ(fills[0].Samples, 60);
  // The range the profile image shows (half a trace beyond the first and the last, 0 to 40 ns),
  // its times as depths.
  EXPECT_DOUBLE_EQ(fills[0].XMin, -0.5);
  // The traces lie at 0 to 39 m, so half a trace spacing beyond the last one is 39.5.
  EXPECT_DOUBLE_EQ(fills[0].XMax, 39.5);
  EXPECT_NEAR(fills[0].ZMin, 0, 1e-5);
  // 0.05 is half the axis velocity of 0.1 m/ns: 40 ns become 2 m.
  EXPECT_NEAR(fills[0].ZMax, 40 * 0.05, 1e-5);
  shell::TFileHeaderRecord header;
  ASSERT_TRUE(shell::ReadFileHeaderRecord(PathOf("ROHDATA/ARRAY_V.PAR"), header));
  EXPECT_EQ(header.TimeDimension.Str(), "METER");
  EXPECT_EQ(header.ValueDimension.Str(), "v [m/ns]");
  // The window goes on with the header of its line.
  EXPECT_EQ(shell::FileHeader.TimeDimension.Str(), "ns");
}

// Each of the three buttons opens the same dialog in another mode. What the dialog gets through
// the globals is valid only while it is open; afterwards the window puts the earlier values back.
TEST_F(FixedArrayLayerShowTest, TheCreateButtonsShowTheLayerShowDialogWithThisWindowsHooks) {
  SwitchLayerShow(true);
  LoadLayerShow();
  // Emptied first, so that what the dialog finds there was put there by the click.
  picks::LayerShowHandOver = {};
  struct Case {
    QToolButton* button;
    picks::LayerShowMode mode;
  };
  for (const Case& c : {Case{form_->CreateButton, picks::LayerShowMode::Create},
                        Case{form_->CreateLayerReport, picks::LayerShowMode::Report},
                        Case{form_->CreateLayerVelocity, picks::LayerShowMode::Velocity}}) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    // Stays empty if no dialog appears, and the comparison of the modes then fails.
    std::optional<picks::LayerShowMode> shownMode;
    std::string shownLayerShow, shownLine;
    // Armed before the click, because the click does not return until the modal dialog is closed.
    platform::testsupport::HandleNextModalDialog([&](QWidget* widget) {
      auto* dialog = qobject_cast<picks::TLayerShowForm*>(widget);
      ASSERT_NE(dialog, nullptr);
      shownMode = dialog->Mode();
      // Read inside the dialog: after it closes the hand-over is empty again.
      shownLayerShow = picks::LayerShowHandOver.LayerShowFileName();
      shownLine = shell::FileHeader.DataFileNames[1];
      // Ends the modal loop; without it the click would never return.
      dialog->reject();
    });
    c.button->click();
    EXPECT_EQ(shownMode, c.mode);
    EXPECT_EQ(shownLayerShow, layerShow_);
    EXPECT_EQ(shownLine, FixedArray.LineFiles[1]);
    EXPECT_FALSE(c.button->isChecked());
    // The 2D window's hooks and data file are back.
    EXPECT_FALSE(picks::LayerShowHandOver.Mode);
    EXPECT_NE(shell::FileHeader.DataFileNames[1], FixedArray.LineFiles[1]);
  }
}

// Two conditions together show the box: the layer show is on and "colors" is down. The button
// keeps its state while the mode is off.
TEST_F(FixedArrayLayerShowTest, TheColourBoxShowsOnlyInTheModeWithColorsDown) {
  // The checks of the geometry below hold for this window size.
  form_->resize(1300, 740);
  SwitchLayerShow(true);
  picks::TLayerShowColorBox& box = *form_->LayerShowColors;
  EXPECT_TRUE(box.isHidden());
  form_->LayerShowColor->click();
  // Lets pending layout events run before visibility and geometry are read.
  QApplication::processEvents();
  ASSERT_TRUE(box.isVisible());
  EXPECT_EQ(box.LayerShowColorA->palette().color(QPalette::ButtonText), QColor(Qt::red));
  // Every control of the box whole in the control column.
  EXPECT_TRUE(form_->LayerShowPanel->rect().contains(box.geometry()));
  // Direct children only: geometry() is relative to the parent, so it can be compared with the
  // rectangle of the box for these and not for deeper ones.
  for (const QWidget* control : box.findChildren<const QWidget*>(Qt::FindDirectChildrenOnly)) {
    SCOPED_TRACE(control->objectName().toStdString());
    EXPECT_TRUE(box.rect().contains(control->geometry()));
    // A control may be narrower than its size hint only where its maximum width demands it;
    // otherwise its text would be cut off.
    EXPECT_GE(control->width(), std::min(control->sizeHint().width(), control->maximumWidth()));
  }

  // Off hides it; on again with "colors" still down shows it.
  SwitchLayerShow(false);
  EXPECT_TRUE(box.isHidden());
  SwitchLayerShow(true);
  EXPECT_TRUE(box.isVisible());
  // Picking ends the layer show, and the box goes with it although "colors" is still down.
  form_->SpeedPick->click();
  EXPECT_TRUE(box.isHidden());
  form_->SpeedPick->click();
  SwitchLayerShow(true);
  // Releases "colors" while the mode is on, the other way to hide the box.
  form_->LayerShowColor->click();
  EXPECT_TRUE(box.isHidden());
}

// A changed colour, a changed thickness and a loaded colour file each have to redraw by
// themselves: no redraw handler is called after them.
TEST_F(FixedArrayLayerShowTest, AChangedLayerColourRedrawsTheLayerShowInThatColour) {
  SwitchLayerShow(true);
  LoadLayerShow();
  form_->ShowPicks->setChecked(true);
  form_->SpeedButton10Click();
  // The boundary has to be red first, or its absence after the change would prove nothing.
  ASSERT_GE(RowOf(11, kLayerRed), 0);
  form_->LayerShowColor->click();
  picks::TLayerShowColorBox& box = *form_->LayerShowColors;

  // Blue for layer 1: both images show the boundary in blue at once.
  platform::testsupport::HandleNextModalDialog([](QWidget* widget) {
    auto* dialog = qobject_cast<QColorDialog*>(widget);
    ASSERT_NE(dialog, nullptr);
    dialog->setCurrentColor(Qt::blue);
    dialog->accept();
  });
  // Opens the colour dialog that the handler armed above answers with blue.
  box.LayerShowColorA->click();
  EXPECT_EQ(shell::LayerShow.LayerShowColors[1], platform::clBlue);
  for (const int32_t slot : {10, 11}) {
    SCOPED_TRACE(slot);
    // Red has to be gone, not merely joined by blue.
    EXPECT_LT(RowOf(slot, kLayerRed), 0);
    EXPECT_NEAR(RowOf(slot, kBlue), RowAt(slot, slot == 10 ? 10 : 0.5), 1);
  }
  // Thick draws the boundary over more rows.
  const int thinRows = RowCount(11, kBlue);
  box.LayerShowThickA->click();
  // The flags are indexed by layer number, like the colours.
  EXPECT_EQ(shell::LayerShow.LayerThickFlags[1], 1);
  EXPECT_GT(RowCount(11, kBlue), thinRows);

  // Loaded colours are drawn at once.
  shell::LayerShow.LayerShowColors[1] = platform::clLime;
  const std::string colours = PathOf("LIME.lco");
  ASSERT_TRUE(picks::SaveLayerShowColors(colours));
  // The file now holds lime and the state blue again, so lime in the image can only come from
  // loading the file.
  shell::LayerShow.LayerShowColors[1] = platform::clBlue;
  prompter_.QueueOpenFiles({colours});
  box.LayerShowColorLoad->click();
  EXPECT_NEAR(RowOf(11, kLime), RowAt(11, 0.5), 1);
  EXPECT_LT(RowOf(11, kBlue), 0);
  // Qt::green is 0x00FF00, the same colour as kLime.
  EXPECT_EQ(box.LayerShowColorA->palette().color(QPalette::ButtonText), QColor(Qt::green));
}

}  // namespace
}  // namespace threed
