// The borehole window driven offscreen: the borehole line and the migrated points on its
// picture, the window's size rules and its closing.
#include "picks/forms/BoreholeForm.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <string>

#include "pickfiles/PickState.h"
#include "picks/forms/PickFormsState.h"
#include "platform/qt/WindowPlacement.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/WindowFit.h"
#include "shell/state/ShellState.h"
#include "shell/text/FieldTexts.h"

namespace picks {
namespace {

std::string TrackLine(double x, double y, double z) {
  return std::string(48, ' ') + shell::FixedField(x, 12, 3) + shell::FixedField(y, 12, 3) +
         shell::FixedField(z, 10, 3) + "\r\n";
}

class BoreholeFormTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    shell::Display.DisplayWidth = 1366;
    shell::Display.DisplayHeight = 768;
    PickSaveShared.BoreholeLineFileName =
        folder_.Write("line.txt", TrackLine(0, 0, 100) + TrackLine(0, 0, 90) + TrackLine(0, 3, 86));
    PickSaveHandOver.DistanceRange1 = [] { return std::pair{0.0, 15.0}; };
    PickSaveHandOver.SetBoreholeItemChecked = [this](bool on) { itemChecked_ = on; };
  }
  void TearDown() override {
    delete PickForms.BoreholeForm;
    PickSaveHandOver = {};
    SharedStateTest::TearDown();
  }
  TBoreholeForm& Show(int mode, int width = 310, int height = 125) {
    ShowBoreholeWindow(&owner_, mode);
    TBoreholeForm& form = *PickForms.BoreholeForm;
    form.resize(width, height);
    form.FormResize();
    return form;
  }
  static platform::Color At(TBoreholeForm& form, int x, int y) {
    return form.Image1->Picture().GetCanvas().Pixel(x, y);
  }
  // The colour of the pixels of column x between rows y - 1 and y + 1, when one of them has it.
  static bool Near(TBoreholeForm& form, int x, int y, platform::Color color) {
    for (int dy = -1; dy <= 1; ++dy) {
      if (At(form, x, y + dy) == color) return true;
    }
    return false;
  }

  platform::testsupport::TempFolder folder_;
  QWidget owner_;
  bool itemChecked_ = true;
};

TEST_F(BoreholeFormTest, LineOverTheDistanceAxis) {
  TBoreholeForm& form = Show(0);
  ASSERT_EQ(form.Image1->Picture().Width(), 310);
  ASSERT_EQ(form.Image1->Picture().Height(), 125);
  EXPECT_EQ(form.windowTitle(), "borehole");
  EXPECT_EQ(At(form, 5, 20), platform::clBlack);
  EXPECT_EQ(At(form, 205, 91), platform::clBlack);
  EXPECT_TRUE(Near(form, 255, 105, platform::clBlack));
  EXPECT_TRUE(Near(form, 304, 120, platform::clBlack));
  EXPECT_EQ(At(form, 150, 20), platform::clBlack);  // the axis line
  EXPECT_EQ(At(form, 150, 45), platform::clAqua);
  EXPECT_EQ(At(form, 5, 90), platform::clAqua);
}

TEST_F(BoreholeFormTest, MigratedPointsInRunsOfTheirClass) {
  // Classes 1, 1, 2, 2, 2, 1: lines through points 1-2 and 4-5 only.
  const auto point = [](int code, double position, double z) {
    std::string code4 = std::to_string(code);
    code4.insert(0, 4 - code4.size(), '0');
    return code4 + "    " + shell::FixedField(0, 8, 0) + shell::FixedField(0, 8, 0) + shell::FixedField(position, 8, 2) +
           shell::FixedField(0, 12, 3) + shell::FixedField(0, 12, 3) + shell::FixedField(z, 10, 3) + "\r\n";
  };
  PickSaveShared.MigrationFileName = folder_.Write(
      "m.GVZ", point(1, 1, 95) + point(1, 4, 95) + point(2, 6, 95) + point(2, 8, 95) + point(2, 11, 95) + point(1, 14, 95));
  TBoreholeForm& form = Show(1);
  // z 95 lies at y = 120 - 9 * 100 / 14 = 55.7; x = 5 + 20 * position.
  EXPECT_TRUE(Near(form, 45, 56, platform::clBlack));    // run 1: positions 1 to 4
  EXPECT_TRUE(Near(form, 195, 56, platform::clBlack));   // run 2: positions 8 to 11
  EXPECT_FALSE(Near(form, 145, 56, platform::clBlack));  // 6 starts run 2 but is not drawn
  EXPECT_FALSE(Near(form, 250, 56, platform::clBlack));  // 11 to 14: no run
  EXPECT_EQ(At(form, 5, 20), platform::clRed);           // the borehole line in red

  PickSaveShared.MigrationFileName = folder_ / "missing.GVZ";
  form.FormResize();
  EXPECT_EQ(At(form, 5, 20), platform::clAqua);
}

TEST_F(BoreholeFormTest, UnreadableLineLeavesTheImageAqua) {
  PickSaveShared.BoreholeLineFileName = folder_ / "missing.txt";
  TBoreholeForm& form = Show(0);
  for (int y = 0; y < 125; y += 4) {
    for (int x = 0; x < 310; x += 4) ASSERT_EQ(At(form, x, y), platform::clAqua) << x << " " << y;
  }
}

TEST_F(BoreholeFormTest, WindowSizeFollowsTheDisplayAndIsRememberedAtClosing) {
  PickSettings.BoreholeWindowWidth = 2000;
  PickSettings.BoreholeWindowHeight = 200;
  shell::Display.DisplayWidth = 900;
  TBoreholeForm& form = *[this] {
    ShowBoreholeWindow(&owner_, 0);
    return PickForms.BoreholeForm.data();
  }();
  EXPECT_EQ(form.width(), 900);
  EXPECT_EQ(form.height(), 200);
  EXPECT_EQ(form.Image1->Picture().Width(), 900);
  platform::testsupport::ExpectFitsSmallestScreen(form);
  form.resize(500, 150);
  form.close();
  QApplication::processEvents();
  EXPECT_EQ(PickSettings.BoreholeWindowWidth, 500);
  EXPECT_EQ(PickSettings.BoreholeWindowHeight, 150);
  EXPECT_FALSE(itemChecked_);
  EXPECT_EQ(PickForms.BoreholeForm, nullptr);
}

// A remembered size beyond the screen: the window keeps its title bar and its frame on it.
TEST_F(BoreholeFormTest, AWindowAsLargeAsTheDisplayStaysOnTheScreen) {
  platform::WindowPlacementFilter placement;
  qApp->installEventFilter(&placement);
  PickSettings.BoreholeWindowWidth = 3000;
  PickSettings.BoreholeWindowHeight = 3000;
  ShowBoreholeWindow(&owner_, 0);
  TBoreholeForm& form = *PickForms.BoreholeForm;
  QApplication::processEvents();
  platform::testsupport::ExpectFitsSmallestScreen(form);
  platform::testsupport::ExpectPlacedOnScreen(form);
  EXPECT_GT(form.height(), 600);
  EXPECT_EQ(form.Image1->Picture().Height(), form.height());
  // The line is drawn over the whole height: the top point at the top margin.
  EXPECT_EQ(At(form, 5, 20), platform::clBlack);
  qApp->removeEventFilter(&placement);
}

}  // namespace
}  // namespace picks
