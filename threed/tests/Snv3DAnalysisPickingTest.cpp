// The 3D window's picks spread onto the grid ("interpolate to 3D") code after code, and the
// pick surfaces of the cube, driven through the window's handlers.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QRadioButton>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "pickfiles/PickFile.h"
#include "pickfiles/PickState.h"
#include "picks/forms/PickFormsState.h"
#include "picks/forms/PickSaveForm.h"
#include "platform/FileSystem.h"
#include "shell/profile/ProfileState.h"
#include "platform/qt/PaletteSurfaceWidget.h"
#include "platform/testing/WindowFit.h"
#include "maps/forms/IntChoiceForm.h"
#include "maps/forms/MapFormsState.h"
#include "threed/ThreeDState.h"
#include "threed/forms/Cube3DForm.h"
#include "threed/forms/PickCorrectionInRange.h"
#include "threed/forms/PickGridInterpolation.h"
#include "threed/forms/ThreeDFormsState.h"
#include "threed/forms/Use3DInterpolationForm.h"
#include "threed/tests/Snv3DWindowFixture.h"

namespace threed {
namespace {

// Checks the interpolation of picks by direct calls on small sets with known results, and the rest
// through the window's handlers. In most window tests the input goes into the global pick set, a
// button or menu entry is triggered, and then the set, the panels or the image are checked.
// Prompts and modal dialogs get their answers from queues, so an answer has to be prepared before
// the click that asks for it. The records fed in have source and receiver at one point and a trace
// number of 0 unless a test sets it.
picks::LineGraphValueRecord Pick(double x, double y, double time, int32_t code) {
  picks::LineGraphValueRecord p{};
  p.SourceX = p.ReceiverX = x;
  p.SourceY = p.ReceiverY = y;
  p.Time = time;
  p.Code = code;
  return p;
}

// The interpolation replaces both the set and its count, so the two are kept side by side and the
// count is read again after the call.
struct PickSetUnderTest {
  picks::TotalLineGraphRecord Set;
  int32_t Count = 0;
  explicit PickSetUnderTest(const std::vector<picks::LineGraphValueRecord>& entries) {
    Set.LineGraphValues = entries;
    Count = static_cast<int32_t>(entries.size());
  }
  const picks::LineGraphValueRecord& operator[](int32_t i) const { return Set.LineGraphValues[static_cast<size_t>(i)]; }
};

// Origin 10 and 20, steps 2 and 1, 4 by 3 nodes: x runs 10, 12, 14, 16 and y runs 20, 21, 22,
// which makes 12 nodes.
const PickInterpolationGrid kGrid{10, 20, 2, 1, 4, 3};

// The picks of one code share one time, 7 for code 1 and 5 for code 3, so the expected grid values
// do not depend on how the interpolation weights them. Code 3 comes first in the list but second
// in the result: the codes are worked through in ascending order.
TEST(PickGridInterpolationTest, WithPickCodesEachCodeGivesItsGridPicksInTurn) {
  // Codes 1 and 3, none of code 2.
  PickSetUnderTest picks({Pick(10, 20, 5, 3), Pick(16, 22, 7, 1), Pick(12, 21, 5, 3), Pick(14, 20, 7, 1)});
  PickInterpolationChoice choice;
  choice.UsePickCode = true;
  std::vector<std::pair<int32_t, int64_t>> progress;
  // The actual code 9 passed here must not appear in the result, since the picks' own codes are in
  // use.
  InterpolatePickSetOntoGrid(picks.Set, picks.Count, 9, choice, kGrid,
                             [&](int32_t made, int64_t total) { progress.emplace_back(made, total); });
  ASSERT_EQ(picks.Count, 2 * 4 * 3) << "a code without picks adds none";
  for (int32_t i = 0; i < picks.Count; ++i) {
    EXPECT_EQ(picks[i].Code, i < 12 ? 1 : 3);
    EXPECT_NEAR(picks[i].Time, i < 12 ? 7.0 : 5.0, 1e-12);
    // Trace numbers run on across the codes, so the picks of code 3 start at 13 and not at 1
    // again.
    EXPECT_EQ(picks[i].TraceNumber, i + 1);
    EXPECT_EQ(picks[i].SourceX, picks[i].ReceiverX);
    EXPECT_EQ(picks[i].Distance, 0.0);
  }
  // x outer, y inner.
  EXPECT_DOUBLE_EQ(picks[1].ReceiverX, 10);
  EXPECT_DOUBLE_EQ(picks[1].ReceiverY, 21);
  EXPECT_DOUBLE_EQ(picks[3].ReceiverX, 12);
  // The total counts the codes up to the highest, 3 times 12 nodes = 36, although code 2 adds
  // nothing. A report comes with every tenth pick made, so 24 picks give reports at 10 and 20.
  EXPECT_EQ(progress, (std::vector<std::pair<int32_t, int64_t>>{{10, 36}, {20, 36}}));

  choice.UsePickCode = false;
  PickSetUnderTest all({Pick(10, 20, 5, 3), Pick(16, 22, 5, 1)});
  // An empty callback is accepted when no progress is wanted.
  InterpolatePickSetOntoGrid(all.Set, all.Count, 9, choice, kGrid, {});
  ASSERT_EQ(all.Count, 12);
  EXPECT_EQ(all[11].Code, 9) << "without codes every grid pick takes the actual code";
}

TEST(PickGridInterpolationTest, TheAreaAndTheNthPickCountOverTheWholeList) {
  // Code 1 lies in x 12..14 alone, code 2 reaches to x 16: the area spans both.
  std::vector<picks::LineGraphValueRecord> entries{Pick(12, 20, 1, 1), Pick(14, 21, 1, 1), Pick(16, 21, 9, 2)};
  PickInterpolationChoice choice;
  choice.UsePickCode = true;
  choice.RestrictToPickArea = true;
  PickSetUnderTest area(entries);
  InterpolatePickSetOntoGrid(area.Set, area.Count, 1, choice, kGrid, {});
  // In x, (12 - 10) / 2 + 1 = 2 and (16 - 10) / 2 + 1 = 4; in y the indices are 1 and 2. That
  // leaves 6 nodes for each of the two codes.
  ASSERT_EQ(area.Count, 2 * 3 * 2) << "per code x indices 2..4 and y indices 1..2";
  EXPECT_DOUBLE_EQ(area[0].ReceiverX, 12);
  // Still code 1: its grid reaches x 16 although its own last pick lies at 14, because the area is
  // taken from both codes together.
  EXPECT_DOUBLE_EQ(area[5].ReceiverX, 16);

  // Every 3rd pick of the list: picks 3 and 6, of codes 2 and 1.
  std::vector<picks::LineGraphValueRecord> nine;
  // Odd positions get code 2, even ones code 1. Counting within a code would choose pick 5 for
  // code 2 and give time 105, so the 103 expected below tells the two ways of counting apart.
  for (int32_t i = 1; i <= 7; ++i) nine.push_back(Pick(10 + i, 20, 100 + i, i % 2 + 1));
  PickSetUnderTest nth(nine);
  // Clears the restriction to the pick area as well, so the result covers the full 12 nodes per
  // code again.
  choice = {};
  choice.NthPick = 3;
  choice.UsePickCode = true;
  InterpolatePickSetOntoGrid(nth.Set, nth.Count, 1, choice, kGrid, {});
  ASSERT_EQ(nth.Count, 24);
  EXPECT_NEAR(nth[0].Time, 106.0, 1e-12) << "code 1: pick 6 alone";
  EXPECT_NEAR(nth[12].Time, 103.0, 1e-12) << "code 2: pick 3 alone";
}

class Snv3DAnalysisPickingTest : public Snv3DWindowTest {
 protected:
  // A test that has already called Window() works on the same window and may go on using its
  // reference after this call.
  TSnv3DAnalysis& LoadedWindow() {
    TSnv3DAnalysis& window = Window();
    window.resize(1200, 720);
    window.show();
    prompter_.QueueOpenFiles({RawFile("PICKS.DAT", 6, 8, 20)});
    AnswerProcessingDialog(0);
    window.LoadDataClick(window.rohdata1);
    EXPECT_TRUE(Analysis3D.Primary3DFileLoaded);
    return window;
  }
};

TEST_F(Snv3DAnalysisPickingTest, PickModeNeedsA3DFileAndShowsThePickPanel) {
  TSnv3DAnalysis& window = Window();
  window.show();
  window.SpeedPick->click();
  EXPECT_EQ(prompter_.LastMessageText(), "no 3D-file loaded");
  // A refused click has to release the button again, or its state would no longer match the hidden
  // panel.
  EXPECT_FALSE(window.SpeedPick->isChecked());
  EXPECT_FALSE(window.PickPanel->isVisible());

  LoadedWindow();
  window.SpeedPick->click();
  EXPECT_TRUE(window.PickPanel->isVisible());
  EXPECT_TRUE(CutMouse.PickModeActive);
  EXPECT_GE(window.PickPanel->y(), window.Panel1->geometry().bottom());
  window.SpeedPick->click();
  EXPECT_FALSE(window.PickPanel->isVisible());
  EXPECT_FALSE(CutMouse.PickModeActive);
}

TEST_F(Snv3DAnalysisPickingTest, InterpolateTo3DGivesOnePickPerGridColumn) {
  TSnv3DAnalysis& window = LoadedWindow();
  window.SpeedPick->click();
  picks::PickSetGlobals& sets = picks::PickSets;
  const double x0 = Analysis3D.GridOriginX, y0 = Analysis3D.GridOriginY;
  // Two picks of equal time describe a flat surface, so each column must come out at 3.
  sets.ActLineGraph.LineGraphValues = {Pick(x0, y0, 3, 1), Pick(x0 + 1, y0 + 1, 3, 1)};
  sets.ActLineGraphPointCount = 2;
  window.PickInterpolateTo3D->click();
  EXPECT_TRUE(window.PickInterpol3DGroupBox->isVisible());
  // The panels with the group box open fit the smallest screen's width.
  EXPECT_LE(window.PickPanel->sizeHint().width(), platform::testsupport::SmallestScreenWidth);
  EXPECT_LE(window.Panel1->sizeHint().width(), platform::testsupport::SmallestScreenWidth);
  EXPECT_GE(window.PickPanel->height(), window.PickInterpol3DGroupBox->sizeHint().height());
  window.PickInterpol3DType->setCurrentIndex(0);
  window.PickInterpol3DStart->click();
  EXPECT_FALSE(window.PickInterpol3DGroupBox->isVisible());
  EXPECT_FALSE(window.PickInterpolateTo3D->isChecked());
  const int32_t columns = Axes3D.XCount3D * Axes3D.YCount3D;
  ASSERT_EQ(sets.ActLineGraphPointCount, columns);
  for (int32_t i = 0; i < columns; ++i) EXPECT_NEAR(sets.ActLineGraph.LineGraphValues[size_t(i)].Time, 3, 1e-12);
  // Progress is written in tens, so the last number shown is the count rounded down: 48 columns
  // would read "40 from 48".
  EXPECT_EQ(window.ScrollMemo->toPlainText().toStdString(),
            "interpolation " + std::to_string(columns / 10 * 10) + " from " + std::to_string(columns) + " finished");

  // Opens the box a second time to show that cancelling closes it and leaves the grid picks just
  // made as they are.
  window.PickInterpolateTo3D->click();
  window.PickInterpol3DCancel->click();
  EXPECT_FALSE(window.PickInterpol3DGroupBox->isVisible());
  EXPECT_EQ(sets.ActLineGraphPointCount, columns);
}

TEST_F(Snv3DAnalysisPickingTest, PickSurfacesAreBurntInAndShadedInTheCube) {
  TSnv3DAnalysis& window = LoadedWindow();
  // A flat horizon of code 3 at the fifth sample over the whole grid, and one of code 4.
  const Axes3DState& axes = Axes3D;
  picks::TotalLineGraphRecord file;
  for (int32_t ix = 1; ix <= axes.XCount3D; ++ix) {
    for (int32_t iy = 1; iy <= axes.YCount3D; ++iy) {
      file.LineGraphValues.push_back(Pick(Analysis3D.GridOriginX + (ix - 1) * axes.XIncrement3D,
                                          Analysis3D.GridOriginY + (iy - 1) * axes.YIncrement3D,
                                          Analysis3D.GridOriginTime + 4 * axes.ZIncrement3D, 3));
    }
  }
  // This single pick at the first sample checks the choice of codes: only code 3 is asked for
  // below, so it must leave no mark in the volume.
  file.LineGraphValues.push_back(Pick(Analysis3D.GridOriginX, Analysis3D.GridOriginY, Analysis3D.GridOriginTime, 4));
  int32_t count = static_cast<int32_t>(file.LineGraphValues.size());
  bool failed = false;
  platform::CreateFolder(PathOf("LINEDATA"));
  picks::SavePickFile(count, file, failed, "HORIZON");
  ASSERT_FALSE(failed);

  window.SpeedButton19->click();
  for (QSpinBox* scale : {window.Cube3DScaleXEdit, window.Cube3DScaleYEdit, window.Cube3DScaleZEdit}) {
    scale->setValue(12);
  }
  window.Cube3DMagn->setValue(200);
  // The menu entry asks for the files, the codes and the fill widths; all three answers are
  // prepared before it is triggered.
  prompter_.QueueOpenFiles({PathOf("LINEDATA/HORIZON.PCK")});
  prompter_.QueueText("3");
  platform::testsupport::HandleNextModalDialog([](QWidget* dialog) {
    auto* fill = qobject_cast<TUse3DInterpolationForm*>(dialog);
    // An ASSERT inside the lambda leaves the lambda alone, not the test, so the checks after the
    // trigger still run.
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->windowTitle().toStdString(), PicksCaption);
    // Index 0 in the three groups means a fill of 1, so a pick marks its own node and no
    // neighbours. The count of marked nodes below relies on this.
    fill->XInterGroup->SetItemIndex(0);
    fill->YInterGroup->SetItemIndex(0);
    fill->ZInterGroup->SetItemIndex(0);
    fill->CloseButtonClick();
  });
  window.Picksfor3Dfile1->trigger();
  ASSERT_TRUE(window.Picksfor3Dfile1->isChecked());
  EXPECT_EQ(prompter_.FileDialogs().back().title, "multi pickfile choice");
  const processing::T3DSmallIntArray& volume = window.PickSurfaceVolume;
  // The volume is addressed from 1 like the grid, so it is one larger than the number of traces.
  ASSERT_EQ(volume.Size1(), axes.XCount3D + 1);
  int32_t marked = 0;
  for (int32_t a = 1; a <= axes.XCount3D; ++a) {
    for (int32_t b = 1; b <= axes.YCount3D; ++b) {
      // Counts marks at any depth. A total of one per column, together with the check at index 5,
      // shows that each column holds a single mark and that it lies at the fifth sample.
      for (int32_t c = 1; c <= axes.ZCount3D; ++c) marked += volume(a, b, c) != 0;
      EXPECT_EQ(volume(a, b, 5), 3);
    }
  }
  EXPECT_EQ(marked, axes.XCount3D * axes.YCount3D) << "fill 1 and only the listed code";
  // The test has set neither of these two; the menu entry switches them itself when the surfaces
  // are loaded.
  EXPECT_TRUE(window.Cube3DShading->isChecked());
  EXPECT_EQ(window.Cube3DFullColorBox->ItemIndex(), 1);

  // No data cuts in front of the surfaces.
  window.Cube3DSinglePlanes->click();
  for (QLineEdit* cuts : {window.Cube3DXcutsEdit, window.Cube3DycutsEdit, window.Cube3DZCutsEdit}) cuts->clear();
  window.Cube3DPlotButton->click();
  const QImage& shaded = window.Image1->TrueColorOverlay();
  ASSERT_FALSE(shaded.isNull());
  // The surface in the navy of code 3's slot, shaded: blue above red and green.
  int32_t surface = 0;
  for (int32_t j = 0; j < shaded.height(); ++j) {
    for (int32_t i = 0; i < shaded.width(); ++i) {
      const QRgb c = shaded.pixel(i, j);
      // Shading changes the brightness of the navy, so red and green stay equal while blue leads.
      // The margin of 20 keeps grey and nearly black pixels out of the count.
      surface += qBlue(c) > qRed(c) + 20 && qRed(c) == qGreen(c);
    }
  }
  EXPECT_GT(surface, shaded.width() * shaded.height() / 20);

  window.Picksfor3Dfile1->trigger();
  EXPECT_FALSE(window.Picksfor3Dfile1->isChecked());
  // Triggering the checked entry again switches the surfaces off and shrinks the volume to 1 x 1 x
  // 1. The reference taken above still names the window's member, so it shows the new size.
  EXPECT_EQ(volume.Size1() * volume.Size2() * volume.Size3(), 1);
}

TEST_F(Snv3DAnalysisPickingTest, SaveGoesThroughTheSaveDialogOfThisWindowAndLoadReadsItBack) {
  TSnv3DAnalysis& window = LoadedWindow();
  window.SpeedPick->click();
  platform::CreateFolder(PathOf("LINEDATA"));
  picks::PickSetGlobals& sets = picks::PickSets;
  const double x0 = Analysis3D.GridOriginX, y0 = Analysis3D.GridOriginY;
  // Kept aside as the values to compare with after loading. The trace numbers are set in the
  // global copy and are not part of that comparison.
  const std::vector<picks::LineGraphValueRecord> made{Pick(x0 + 1, y0, 4, 2), Pick(x0, y0 + 1, 6, 5)};
  sets.ActLineGraph.LineGraphValues = made;
  sets.ActLineGraph.LineGraphValues[0].TraceNumber = 1;
  sets.ActLineGraph.LineGraphValues[1].TraceNumber = 9;
  sets.ActLineGraphPointCount = 2;
  // The 2D window's hooks stand while the dialog is not open from here.
  bool twoDDrawn = false;
  picks::PickSaveHandOverHooks& hooks = picks::PickSaveHandOver;
  // The hooks are global, so they are copied here and put back further down, or later tests would
  // run with the flag-setting hook below.
  const picks::PickSaveHandOverHooks kept = hooks;
  hooks = {};
  hooks.DrawInWindow1 = [&](int32_t&, picks::TotalLineGraphRecord&, int32_t, int32_t, bool) { twoDDrawn = true; };
  bool shown = false;
  platform::testsupport::HandleNextModalDialog([&](QWidget* widget) {
    auto* dialog = qobject_cast<picks::TPickSave*>(widget);
    ASSERT_NE(dialog, nullptr);
    // Without this flag a dialog that never opened would go unnoticed, because the checks in the
    // handler would simply not run.
    shown = true;
    platform::testsupport::ExpectFitsSmallestScreen(*dialog);
    EXPECT_EQ(shell::FileHeader.DataFileNames[1], Analysis3D.Data3DFileNames[1]);
    ASSERT_TRUE(hooks.Uses3DPicks);
    EXPECT_TRUE(hooks.Uses3DPicks());
    int32_t count = 0;
    picks::TotalLineGraphRecord none;
    // Called while the dialog is open, this has to reach the 3D window's hook, so twoDDrawn must
    // still be false afterwards.
    hooks.DrawInWindow1(count, none, 1, 1, true);
    dialog->FileNameEdit->setText(QStringLiteral("PICKS3D"));
    dialog->SaveButtonClick(dialog->SaveButton);
    dialog->close();
  });
  window.SavePick->click();
  EXPECT_TRUE(shown);
  EXPECT_FALSE(twoDDrawn) << "the dialog redrew this window, not the 2D window";
  // The hooks installed above had no Uses3DPicks, so finding it empty again means they were
  // restored. The call below shows the same for the drawing hook.
  EXPECT_FALSE(hooks.Uses3DPicks) << "the 2D window's hooks are back";
  int32_t count = 0;
  picks::TotalLineGraphRecord none;
  hooks.DrawInWindow1(count, none, 1, 1, true);
  EXPECT_TRUE(twoDDrawn);
  hooks = kept;
  ASSERT_TRUE(platform::FileExists(PathOf("LINEDATA/PICKS3D.PCK")));

  // Emptied so that the two picks checked below can have come from the file alone.
  sets.ActLineGraphPointCount = 0;
  sets.ActLineGraph.LineGraphValues.clear();
  prompter_.QueueOpenFiles({PathOf("LINEDATA/PICKS3D.PCK")}, 1);
  window.LoadPick->click();
  ASSERT_EQ(sets.ActLineGraphPointCount, 2);
  for (size_t i = 0; i < 2; ++i) {
    const picks::LineGraphValueRecord& p = sets.ActLineGraph.LineGraphValues[i];
    EXPECT_EQ(double(p.SourceX), double(made[i].SourceX));
    EXPECT_EQ(double(p.ReceiverY), double(made[i].ReceiverY));
    EXPECT_EQ(double(p.Time), double(made[i].Time));
    EXPECT_EQ(int32_t(p.Code), int32_t(made[i].Code));
  }
  EXPECT_EQ(prompter_.FileDialogs().back().title, "multi file choice");
}


TEST_F(Snv3DAnalysisPickingTest, PickModeRefusesLinesOfDifferentLengths) {
  TSnv3DAnalysis& window = Window();
  window.show();
  // The middle line is 2 traces short. The block still loads; the refusal comes with pick mode. A
  // trace number of the form (line - 1) * traces + trace would not hold for lines of unequal
  // length.
  prompter_.QueueOpenFiles({ThreeDFile({8, 6, 8}, 20, [](int32_t, int32_t, int32_t) { return 1.0F; }, "X", "Y",
                                       "ROHDATA/UNEQUAL.DAT")});
  AnswerProcessingDialog(0);
  window.LoadDataClick(window.rohdata1);
  ASSERT_TRUE(Analysis3D.Primary3DFileLoaded);
  window.SpeedPick->click();
  EXPECT_EQ(prompter_.LastMessageText(),
            "3D-file must have equal traces in all directions - please use option traceinterpol 3D-file");
  EXPECT_FALSE(window.SpeedPick->isChecked());
  EXPECT_FALSE(window.PickPanel->isVisible());
}

TEST_F(Snv3DAnalysisPickingTest, CodesKeepTheirColourAndCorrectionTypeInTheSlotOfCodeModHundred) {
  TSnv3DAnalysis& window = LoadedWindow();
  window.SpeedPick->click();
  // The box starts checked, so this click turns the codes off, which lifts the limit on the code.
  window.UsePickCode->click();
  EXPECT_EQ(window.PickCodeEdit->maximum(), 100000);
  EXPECT_FALSE(window.ResetTakeOverOnlyActCode->isEnabled());
  // Without codes the type still goes into the code's slot: 101 into slot 1, 199 into 99.
  for (const auto& [code, slot, type] : {std::tuple{101, 1, 2}, std::tuple{199, 99, 4}}) {
    window.PickCodeEdit->setValue(code);
    window.CorrectPicks->setCurrentIndex(type);
    window.CorrectPicksChange();
    EXPECT_EQ(PickCorrection.PickCodeCorrectTypes[size_t(slot)], type) << code;
  }
  // With codes on the maximum drops to 99, and the spin box cuts its value of 199 down to that.
  // Setting 1 below is therefore a real change and sends a signal.
  window.UsePickCode->click();
  EXPECT_EQ(window.PickCodeEdit->maximum(), 99);
  EXPECT_TRUE(window.ResetTakeOverOnlyActCode->isEnabled());
  // Set before the code is changed, because the button takes its colour from the slot when the
  // edit moves to 1.
  CutMouse.PickMarks.CodeColors[1] = platform::clBlue;
  window.PickCodeEdit->setValue(1);
  EXPECT_EQ(window.CorrectPicks->currentIndex(), 2) << "the type of code 101's slot";
  EXPECT_EQ(window.PickCodeColor->palette().color(QPalette::ButtonText), QColor(Qt::blue));

  window.CorrectPicks->setCurrentIndex(3);
  window.PickCorrectApplyToAllCodes->click();
  // Covers slots 1 to 100, the same hundred that the list below shows. ASSERT stops at the first
  // wrong slot instead of reporting a hundred.
  for (size_t slot = 1; slot <= 100; ++slot) ASSERT_EQ(PickCorrection.PickCodeCorrectTypes[slot], 3) << slot;
  window.PickCodesShow->click();
  ASSERT_TRUE(window.PickCodeRichEdit->isVisible());
  const QStringList lines = window.PickCodeRichEdit->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 100);
  EXPECT_EQ(lines.front().toStdString(), "1 " + window.CorrectPicks->itemText(3).toStdString());
  EXPECT_TRUE(lines.back().startsWith(QStringLiteral("100 ")));
  EXPECT_TRUE(window.PickCodeRichEdit->toHtml().contains(QColor(Qt::blue).name()));
  // "use code" off hides the list and releases its button.
  window.UsePickCode->click();
  EXPECT_FALSE(window.PickCodesShow->isChecked());
  EXPECT_FALSE(window.PickCodeRichEdit->isVisible());
}

class Snv3DAnalysisPickSetTest : public Snv3DAnalysisPickingTest {
 protected:
  // Pick mode on the loaded block, the x-cut shown at x0.
  TSnv3DAnalysis& PickingWindow() {
    TSnv3DAnalysis& window = LoadedWindow();
    window.SpeedPick->click();
    // Read after the load, since the position belongs to the loaded block. A pick at x0_ lies in
    // the cut shown, one at another x does not.
    x0_ = CutView.WindowCutPositions[1];
    return window;
  }
  static void SetPicks(const std::vector<picks::LineGraphValueRecord>& entries) {
    picks::PickSets.ActLineGraph.LineGraphValues = entries;
    picks::PickSets.ActLineGraphPointCount = static_cast<int32_t>(entries.size());
  }
  static std::vector<int32_t> CodesLeft() {
    std::vector<int32_t> codes;
    // Goes by the count and not by the size of the vector, and keeps the list's order, which the
    // tests compare as well.
    for (int32_t i = 0; i < picks::PickSets.ActLineGraphPointCount; ++i) {
      codes.push_back(picks::PickSets.ActLineGraph.LineGraphValues[size_t(i)].Code);
    }
    return codes;
  }
  double x0_ = 0;
};

TEST_F(Snv3DAnalysisPickSetTest, ResetAsksAndDeletesTheActualCodeOrEverything) {
  TSnv3DAnalysis& window = PickingWindow();
  const double far = x0_ + 3 * Axes3D.XIncrement3D;
  const double y0 = Analysis3D.GridOriginY;
  // Codes 1 and 2 in the cut shown and another code 1 three cuts on, so deleting by code and
  // deleting by cut leave different rests.
  const std::vector<picks::LineGraphValueRecord> picks{Pick(x0_, y0, 1, 1), Pick(x0_, y0, 2, 2), Pick(far, y0, 3, 1)};
  SetPicks(picks);
  window.ResetTakeOverOnlyActCode->setChecked(true);
  window.PickCodeEdit->setValue(2);
  prompter_.QueueYesNo(true);
  window.ResetPick->click();
  EXPECT_EQ(prompter_.Questions().back(), "you want to reset all picks ?");
  EXPECT_EQ(CodesLeft(), (std::vector<int32_t>{1, 1})) << "code 2 in all cuts";

  window.ResetTakeOverOnlyActCode->setChecked(false);
  SetPicks(picks);
  prompter_.QueueYesNo(false);
  window.ResetPick->click();
  EXPECT_EQ(CodesLeft().size(), 3U);
  prompter_.QueueYesNo(true);
  window.ResetPick->click();
  EXPECT_EQ(picks::PickSets.ActLineGraphPointCount, 0);
  EXPECT_TRUE(picks::PickSets.ActLineGraph.LineGraphValues.empty());

  SetPicks(picks);
  // The restriction to the actual code is off by now, so both picks of the cut go, whatever their
  // code.
  window.ResetActCutPick->click();
  EXPECT_EQ(CodesLeft(), (std::vector<int32_t>{1})) << "the cut shown emptied";
  window.SpeedButton19->click();
  ASSERT_TRUE(Analysis3D.CubeMode);
  SetPicks(picks);
  window.ResetActCutPick->click();
  EXPECT_EQ(CodesLeft().size(), 3U) << "the cube view deletes nothing";
}

TEST_F(Snv3DAnalysisPickSetTest, ControlAllKeepsTheFirstPickOfATrace) {
  TSnv3DAnalysis& window = PickingWindow();
  const double dt = shell::FileHeader.TimeIncrement;
  const double far = x0_ + 3 * Axes3D.XIncrement3D;
  auto traced = [](picks::LineGraphValueRecord p, int32_t trace) {
    p.TraceNumber = trace;
    return p;
  };
  const double y0 = Analysis3D.GridOriginY;
  // A double is a pick of the same trace at nearly the same time, even with another code: 5.05 dt
  // lies 0.05 of a sample from the first and goes, 9 dt lies 4 samples away and stays. Of two
  // doubles the one earlier in the list is kept.
  const std::vector<picks::LineGraphValueRecord> picks{traced(Pick(x0_, y0, 5 * dt, 1), 4),
                                                       traced(Pick(x0_, y0, 5.05 * dt, 2), 4),
                                                       traced(Pick(x0_, y0, 9 * dt, 1), 4),
                                                       traced(Pick(far, y0, 5 * dt, 1), 7),
                                                       traced(Pick(far, y0, 5 * dt, 3), 7)};
  SetPicks(picks);
  window.RemoveActDoublePicksButton->click();
  EXPECT_EQ(CodesLeft(), (std::vector<int32_t>{1, 1, 1, 3})) << "only the cut shown";
  SetPicks(picks);
  window.RemoveAllDoublePicksButton->click();
  // Trace 7 now loses its code 3 as well, since both of its picks stand at 5 dt.
  EXPECT_EQ(CodesLeft(), (std::vector<int32_t>{1, 1, 1}));
}

TEST_F(Snv3DAnalysisPickSetTest, ScrollingForwardTakesThePicksOverAndAsksBeforeAddingToACutWithPicks) {
  TSnv3DAnalysis& window = PickingWindow();
  SetPicks({Pick(x0_, Analysis3D.GridOriginY, Analysis3D.GridOriginTime + 4 * Axes3D.ZIncrement3D, 1),
            Pick(x0_, Analysis3D.GridOriginY, Analysis3D.GridOriginTime + 6 * Axes3D.ZIncrement3D, 1)});
  picks::LineGraphValueRecord& second = picks::PickSets.ActLineGraph.LineGraphValues[1];
  // Moves the second pick one line on, so that the two do not share a trace.
  second.SourceY = second.ReceiverY = second.SourceY + Axes3D.YIncrement3D;
  // In Qt setChecked emits toggled but not clicked, unlike the click() at the end of this test.
  // The picks are copied by the scroll that follows.
  window.TakeOverPick->setChecked(true);
  window.SpeedButton21->click();
  const double x1 = CutView.WindowCutPositions[1];
  ASSERT_NEAR(x1, x0_ + Axes3D.XIncrement3D, 1e-9);
  ASSERT_EQ(picks::PickSets.ActLineGraphPointCount, 4);
  // The copies are appended behind the two originals, so index 3 is the copy of the second pick.
  // The originals carry trace number 0, so a positive number must have been worked out for the new
  // cut.
  const picks::LineGraphValueRecord& copy = picks::PickSets.ActLineGraph.LineGraphValues[3];
  EXPECT_DOUBLE_EQ(copy.SourceX, x1);
  EXPECT_DOUBLE_EQ(copy.ReceiverX, x1);
  EXPECT_GT(copy.TraceNumber, 0);
  EXPECT_TRUE(window.TakeOverPick->isChecked()) << "it stays down while scrolling forward";
  EXPECT_TRUE(prompter_.Questions().empty());

  // Back one cut and forward again: the cut x1 holds picks now.
  window.SpeedButton20->click();
  EXPECT_FALSE(window.TakeOverPick->isChecked());
  // Scrolling back released the button, so it has to be pressed again before the next step
  // forward.
  window.TakeOverPick->setChecked(true);
  prompter_.QueueYesNo(false);
  window.SpeedButton21->click();
  EXPECT_EQ(prompter_.Questions().back(), "picks for actual cut already exist - continue take over for this cut?");
  EXPECT_EQ(picks::PickSets.ActLineGraphPointCount, 4) << "No leaves the picks";
  // "change" replaces the cut's picks without asking.
  const size_t asked = prompter_.Questions().size();
  window.ChangeButton->setChecked(true);
  // Released first because click() toggles: from here it is sure to press the button.
  window.TakeOverPick->setChecked(false);
  window.TakeOverPick->click();
  EXPECT_EQ(prompter_.Questions().size(), asked);
  // Two picks in the cut at x0_ and two in the one at x1; adding without replacing would make 6.
  EXPECT_EQ(picks::PickSets.ActLineGraphPointCount, 4);
}

TEST_F(Snv3DAnalysisPickingTest, TheExtraDisplaysShowThePicksInTheCubeWindowAndOnTheLineMap) {
  TSnv3DAnalysis& window = LoadedWindow();
  window.SpeedPick->click();
  window.PickShow3DCube->click();
  ASSERT_NE(Cube3DForm, nullptr);
  EXPECT_TRUE(window.N3Dcube1->isChecked());
  EXPECT_EQ(CubeViewMode, 1) << "the cube window's pick mode";
  window.PickShow3DCube->click();
  EXPECT_FALSE(window.N3Dcube1->isChecked());
  // Closing may delete the form or merely hide it; both are accepted.
  EXPECT_TRUE(Cube3DForm == nullptr || !Cube3DForm->isVisible());

  window.PickShowXYProjection->click();
  ASSERT_NE(maps::IntChoiceForm, nullptr);
  EXPECT_TRUE(maps::IntChoiceForm->isVisible());
  EXPECT_EQ(maps::IntChoiceForm->ChoiceMode, 4);
  EXPECT_EQ(maps::IntChoiceForm->windowTitle().toStdString(), "show pick xy-projection");
  platform::testsupport::ExpectFitsSmallestScreen(*maps::IntChoiceForm);
  // A replot brings the picks as they stand onto the map.
  picks::PickSets.ActLineGraph.LineGraphValues = {Pick(Analysis3D.GridOriginX, Analysis3D.GridOriginY, 0, 1)};
  picks::PickSets.ActLineGraphPointCount = 1;
  window.PlotButtonClick(window.PlotButton);
  EXPECT_EQ(maps::IntChoiceForm->MapPickCount, 1);
  window.PickShowXYProjection->click();
  EXPECT_TRUE(maps::IntChoiceForm == nullptr || !maps::IntChoiceForm->isVisible());
}

TEST_F(Snv3DAnalysisPickingTest, ThePickFilesOfThe2DLinesAreListedWithoutTheirFolder) {
  TSnv3DAnalysis& window = Window();
  window.show();
  // The test writes neither file, so the listing has to work from the chosen names alone. Both lie
  // in one folder, which is split off and kept once.
  prompter_.QueueOpenFiles({PathOf("LINEDATA/A.PCK"), PathOf("LINEDATA/B.PCK")});
  window.Picks1->trigger();
  EXPECT_TRUE(window.Picks1->isChecked());
  EXPECT_EQ(CutMouse.PickFileListFolder, PathOf("LINEDATA"));
  EXPECT_EQ(CutMouse.PickFileList, (std::vector<std::string>{"A.PCK", "B.PCK"}));
  EXPECT_EQ(prompter_.FileDialogs().back().title, "multi file choice");
  // The second trigger unchecks the entry and empties the list.
  window.Picks1->trigger();
  EXPECT_TRUE(CutMouse.PickFileList.empty());
  // An empty choice stands for a cancelled dialog. The trigger itself checks the entry, so the
  // handler has to uncheck it again.
  prompter_.QueueOpenFiles({});
  window.Picks1->trigger();
  EXPECT_FALSE(window.Picks1->isChecked()) << "cancelled";

  LoadedWindow();
  // With a 3D file loaded the entry must drop back to unchecked, though triggering it would
  // otherwise check it.
  window.Picks1->trigger();
  EXPECT_FALSE(window.Picks1->isChecked()) << "only for 2D lines";
}

}  // namespace
}  // namespace threed
