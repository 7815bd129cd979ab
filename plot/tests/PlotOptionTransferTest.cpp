// The copy between the plot options dialog's controls and the plot options: every control of the
// table there and back, the switches that choose the global, and a reading that meets a text that
// is no number.
#include <gtest/gtest.h>

#include <string>

#include "platform/ScriptedPrompter.h"
#include "plot/ColorPalettes.h"
#include "plot/PlotOptionTransfer.h"
#include "platform/SharedStateRegistry.h"
#include "plot/tests/PlotStateFixture.h"
#include "shell/profile/ProfileState.h"

namespace plot {
namespace {

class PlotOptionTransferTest : public testsupport::PlotStateTest {
 protected:
  void SetUp() override {
    PlotStateTest::SetUp();
    platform::SetPrompter(&prompter_);
    PlotOptionDialog.PlotOptionsHost = HostOther;
  }
  void TearDown() override {
    // The prompter is a member of this fixture, so the global pointer to it is cleared before the
    // object goes away.
    platform::SetPrompter(nullptr);
    PlotStateTest::TearDown();
  }
  platform::ScriptedPrompter prompter_;
};

// Options other than the start-up values in every global the dialog shows.
void SetDistinctOptions() {
  PlotOptionGlobals& g = PlotGlobals;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  g.XScale = 2.5F;
  g.YScale = 0.25F;
  h.PlotScale = 3;
  h.AmplitudeZeroLevel = -7.5F;
  h.WiggleScale = 0.125F;
  // The other fractions set here are exact in binary and come back from their text unchanged. 0.12
  // is not, which is why its check allows for rounding.
  g.DepthAxisVelocity = 0.12F;
  h.WiggleFill = -1;
  h.WiggleClip = 30;
  g.NthTrace = 4;
  g.FirstTrace = 9;
  g.TickNumber = 7;
  g.AGCWindow = 12.5F;
  g.DewowWindow = 3;
  g.EnergyDecayFactor = 1.5F;
  // Each colour fills a different channel, so two controls that were mixed up would give a wrong
  // colour.
  g.WiggleColor = 0x0000FF;
  g.SecWiggleColor = 0x00FF00;
  g.WiggleFillColor = 0xFF0000;
  g.AGCGain = true;
  g.ShowWiggle = true;
  g.FlipYAxis = true;
}

TEST_F(PlotOptionTransferTest, EveryShownOptionIsReadBack) {
  SetDistinctOptions();
  ShowPlotOptions();
  const PlotOptionGlobals shown = PlotGlobals;
  const shell::FileHeaderGlobals shownHeader = shell::FileHeader;
  const PlotOptionDialogControlState controls = PlotOptionDialogControls;
  // Everything shown is wiped, the controls included, so the options can come back only through
  // the control copy restored below. The host has to be set again for the same reason.
  platform::ResetSharedState();
  PlotOptionDialogControls = controls;
  PlotOptionDialog.PlotOptionsHost = HostOther;
  ASSERT_TRUE(ReadPlotOptions());

  const PlotOptionGlobals& g = PlotGlobals;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  EXPECT_EQ(g.XScale, shown.XScale);
  EXPECT_EQ(g.YScale, shown.YScale);
  EXPECT_EQ(h.PlotScale, shownHeader.PlotScale);
  EXPECT_EQ(h.AmplitudeZeroLevel, shownHeader.AmplitudeZeroLevel);
  EXPECT_EQ(h.WiggleScale, shownHeader.WiggleScale);
  EXPECT_FLOAT_EQ(g.DepthAxisVelocity, shown.DepthAxisVelocity);
  // Compared with literals: the fill travels as a text of the fill box, and -1 is the value that
  // text has to turn back into.
  EXPECT_EQ(h.WiggleFill, -1);
  EXPECT_EQ(h.WiggleClip, 30);
  EXPECT_EQ(g.NthTrace, 4);
  EXPECT_EQ(g.FirstTrace, 9);
  EXPECT_EQ(g.TickNumber, 7);
  EXPECT_EQ(g.AGCWindow, shown.AGCWindow);
  EXPECT_EQ(g.DewowWindow, shown.DewowWindow);
  EXPECT_EQ(g.EnergyDecayFactor, shown.EnergyDecayFactor);
  EXPECT_EQ(g.WiggleColor, shown.WiggleColor);
  EXPECT_EQ(g.SecWiggleColor, shown.SecWiggleColor);
  EXPECT_EQ(g.WiggleFillColor, shown.WiggleFillColor);
  // Boxes are taken on click: the copy shows them.
  EXPECT_TRUE(controls.AGCGain.Checked);
  EXPECT_TRUE(controls.ShowWiggle.Checked);
  EXPECT_TRUE(controls.FlipYAxis.Checked);
  // The edit beside a gain is enabled by its switch: AGC was set above, dewow was not.
  EXPECT_TRUE(controls.AGCWindowEnabled);
  EXPECT_FALSE(controls.DewowEnabled);
}

TEST_F(PlotOptionTransferTest, SwitchesChooseTheGlobalOfAnEdit) {
  PlotGlobals.PixelsPerTrace = true;
  PlotGlobals.TraceNormalize = true;
  PlotOptionDialogControls.XScaleEdit.Text = "3";
  PlotOptionDialogControls.YScaleEdit.Text = "4";
  PlotOptionDialogControls.PlotscaleEdit.Text = "5";
  ShowPlotOptions();  // fills the remaining edits
  // ShowPlotOptions fills the edits from the options, so the texts that matter for this test are
  // put in again after it.
  PlotOptionDialogControls.XScaleEdit.Text = "3";
  PlotOptionDialogControls.PlotscaleEdit.Text = "5";
  // The scale is rounded to the nearest even number when it lies halfway: 4.5 gives 4 and 5.5
  // gives 6. Rounding up would give 5 for the first, cutting off would give 5 for the second.
  for (const auto& [text, norm] : {std::pair{"4.5", 4}, std::pair{"5.5", 6}}) {
    PlotOptionDialogControls.WiggleScaleEdit.Text = text;
    ASSERT_TRUE(ReadPlotOptions());
    EXPECT_EQ(shell::FileHeader.WiggleScaleNorm, norm) << text;
  }
  // With pixels per trace on, the X edit goes to the pixel scale and XScale keeps its 1. With
  // trace normalisation on, the plot scale edit goes to the normalised scale and the header's
  // value stays 0.
  EXPECT_EQ(PlotGlobals.XPixelScale, 3);
  EXPECT_EQ(PlotGlobals.XScale, 1);
  EXPECT_EQ(PlotGlobals.PlotScaleNormalized, 5);
  EXPECT_EQ(shell::FileHeader.PlotScale, 0);
}

TEST_F(PlotOptionTransferTest, FillBoxTextsAndValues) {
  struct Case { std::string text; int32_t fill; };
  // A text that is none of the items counts as "no" and gives 100.
  for (const Case& c : {Case{"pos./neg.", 2}, Case{"colors", 0}, Case{"negative", -1}, Case{"positive", 1},
                        Case{"no", 100}, Case{"typed", 100}}) {
    EXPECT_EQ(WiggleFillOfText(c.text), c.fill) << c.text;
  }
  struct Shown { int32_t fill; std::string text; };
  // The sign decides between negative and positive after 0, 2 and the two hundreds have been
  // singled out. The functions are not exact inverses: 50 is shown as "positive", and that text
  // gives 1.
  for (const Shown& s : {Shown{0, "colors"}, Shown{100, "no"}, Shown{-100, "no"}, Shown{2, "pos./neg."},
                         Shown{-5, "negative"}, Shown{50, "positive"}, Shown{1, "positive"}}) {
    EXPECT_EQ(FillBoxTextOf(s.fill), s.text) << s.fill;
  }
}

TEST_F(PlotOptionTransferTest, BackgroundItemsAndTheirColours) {
  EXPECT_EQ(BackgroundColorItemOf(0xC0C0C0), 3);
  // A colour that belongs to no item falls back to item 0.
  EXPECT_EQ(BackgroundColorItemOf(0x123456), 0);
  EXPECT_EQ(BackgroundColorOfItem(1), 0xC0DCC0u);
  EXPECT_EQ(BackgroundColorOfItem(2), 0xFADCCDu);
}

TEST_F(PlotOptionTransferTest, TextThatIsNoNumberEndsTheReadingThere) {
  ShowPlotOptions();
  PlotOptionDialogControls.XScaleEdit.Text = "2";
  PlotOptionDialogControls.AmplitudeZeroLevelEdit.Text = "abc";
  PlotOptionDialogControls.NthTraceEdit.Text = "8";
  // The reading stops at the bad text and undoes nothing: the scale read before it is already
  // stored, while the trace step of 8 behind it is never reached.
  EXPECT_FALSE(ReadPlotOptions());
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"'abc' is not a valid floating point value"});
  EXPECT_EQ(PlotGlobals.XScale, 2);    // before the edit
  EXPECT_EQ(PlotGlobals.NthTrace, 1);  // after it

  // An emptied edit is refused like any other text and is not taken as zero.
  PlotOptionDialogControls.AmplitudeZeroLevelEdit.Text = "";
  EXPECT_FALSE(ReadPlotOptions());
  EXPECT_EQ(prompter_.LastMessageText(), "'' is not a valid floating point value");
}

TEST_F(PlotOptionTransferTest, ManualRangesGoIntoEverySlotButNotForTheImport) {
  ShowPlotOptions();
  PlotGlobals.ManualScaling = true;
  PlotOptionDialogControls.XminEdit.Text = "-3";
  PlotOptionDialogControls.XmaxEdit.Text = "40";
  PlotOptionDialogControls.YMinEdit.Text = "1";
  PlotOptionDialogControls.YMaxEdit.Text = "90";
  PlotOptionControls.ManualAxisIncrements.Checked = true;
  PlotOptionDialogControls.DxEdit.Text = "5";
  PlotOptionDialogControls.dyEdit.Text = "10";
  // For this host the typed ranges are ignored even with manual scaling on, and the reading still
  // counts as successful. The same texts are read again below for another host.
  PlotOptionDialog.PlotOptionsHost = HostNoReplot;
  ASSERT_TRUE(ReadPlotOptions());
  EXPECT_EQ(PlotGlobals.XMaxValues[1], 0);
  EXPECT_EQ(PlotGlobals.AxisIncrementX[1], 0);

  PlotOptionDialog.PlotOptionsHost = HostDataAnalysis;
  ASSERT_TRUE(ReadPlotOptions());
  // The first, a middle and the last slot stand for all twelve, since one set of edits fills them
  // all.
  for (int slot : {1, 7, 12}) {
    EXPECT_EQ(PlotGlobals.XMinValues[slot], -3) << slot;
    EXPECT_EQ(PlotGlobals.XMaxValues[slot], 40) << slot;
    EXPECT_EQ(PlotGlobals.YMaxValues[slot], 90) << slot;
    EXPECT_EQ(PlotGlobals.AxisIncrementY[slot], 10) << slot;
  }
}

TEST_F(PlotOptionTransferTest, PaletteItemOtherThanTheFirstBecomesCurrent) {
  CreateStandardPalettes(false);
  ShowPlotOptions();
  // Item 0 counts as no choice when read, so the current palette 3 stays. Item 4 makes palette 5
  // current, because items count from 0 and palettes from 1.
  PlotOptionDialogControls.PredefinedPalettes.ItemIndex = 0;
  ASSERT_TRUE(ReadPlotOptions());
  EXPECT_EQ(Palettes.ColorPaletteIndex, 3);
  PlotOptionDialogControls.PredefinedPalettes.ItemIndex = 4;
  ASSERT_TRUE(ReadPlotOptions());
  EXPECT_EQ(Palettes.ColorPaletteIndex, 5);
  EXPECT_EQ(Palettes.ColorTable.Red[100], static_cast<uint8_t>(Palettes.ColorPalettes[5].Red[100]));

  // Edited colours of the current palette survive a reading that keeps the palette.
  Palettes.ColorTable.Red[100] = 1;
  ASSERT_TRUE(ReadPlotOptions());
  EXPECT_EQ(Palettes.ColorTable.Red[100], 1);
}

TEST_F(PlotOptionTransferTest, SplitItemsWithMoreThanTwoSlots) {
  PlotGlobals.DataSlotCount = 3;
  PlotGlobals.OverlaySplit = true;
  ShowPlotOptions();
  EXPECT_EQ(PlotOptionDialogControls.SplitItemTexts[0], "ver./hor.split");
  // The overlay split selects the third item. Only the caption of the first item is checked for
  // the wording used with more than two slots.
  EXPECT_EQ(PlotOptionDialogControls.DisplaySplitBox.ItemIndex, 2);
}

}  // namespace
}  // namespace plot
