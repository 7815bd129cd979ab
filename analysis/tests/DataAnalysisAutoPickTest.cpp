// The automatic picker in the 2D data analysis window: "auto pick" shows the autopick dialog
// and closing either unticks or frees it; the dialog's window edits draw the search window over
// window 1 and its start draws the picks found there.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>
#include <numbers>

#include "analysis/tests/DataAnalysisFixture.h"
#include "pickfiles/PickState.h"
#include "picks/AutoPick.h"
#include "picks/forms/AutoPickForm.h"
#include "picks/forms/PickFormsState.h"

namespace analysis {
namespace {

// The reflector: the largest sample of trace t lies at 10 + t / 2.
int32_t ReflectorSample(int32_t t) { return 10 + t / 2; }
float Reflector(int32_t t, int32_t s) {
  const int32_t offset = std::abs(s - ReflectorSample(t));
  return offset == 0 ? 1000.0F : offset == 1 ? 500.0F : -100.0F;
}

class DataAnalysisAutoPickTest : public testsupport::DataAnalysisTest {
 protected:
  void SetUp() override {
    DataAnalysisTest::SetUp();
    shell::GlobalSettings.PicksColor = platform::RgbColor(255, 0, 0);
    window_.SpeedPick->setChecked(true);
    Open(window_.procdata1, {Profile("LINE1.00T", 30, 40, Reflector)});
  }
  void TearDown() override {
    window_.CloseAutoPickForm();
    DataAnalysisTest::TearDown();
  }
  static picks::TAutoPickForm* Form() { return picks::PickForms.AutoPickForm; }
  // The pixel of window 1 at distance d, time t.
  static QPoint PixelAt(double d, double t) {
    const plot::SectionWindowState& s = AnalysisWindow.Win[1];
    return {static_cast<int>(std::lround((d - s.ShownXMin) / plot::PlotGlobals.XUnitsPerPixel[1])),
            static_cast<int>(std::lround((t - s.ShownYMin) / plot::PlotGlobals.YUnitsPerPixel[1]))};
  }
  static QRgb Rgb(const QImage& image, QPoint p) { return image.pixel(p) & 0xFFFFFF; }
  // A black pixel at p or beside it (the rounding of the corner's pixel may differ by one).
  static bool BlackNear(const QImage& image, QPoint p) {
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        if (Rgb(image, p + QPoint(dx, dy)) == 0) return true;
      }
    }
    return false;
  }
};

TEST_F(DataAnalysisAutoPickTest, TheBoxShowsAndClosesTheDialogAndClosingTheDialogUnticksIt) {
  ASSERT_FALSE(window_.AutoPick->isHidden());
  window_.AutoPick->click();
  ASSERT_NE(Form(), nullptr);
  EXPECT_TRUE(Form()->isVisible());
  window_.AutoPick->click();
  EXPECT_FALSE(Form()->isVisible());
  window_.AutoPick->click();
  picks::TAutoPickForm* shown = Form();
  EXPECT_EQ(shown, Form());  // created once
  Form()->Closebutton->click();
  EXPECT_FALSE(window_.AutoPick->isChecked());
  // Closing the window frees the dialog.
  window_.AutoPick->click();
  window_.close();
  EXPECT_EQ(Form(), nullptr);
  EXPECT_FALSE(window_.AutoPick->isChecked());
}

TEST_F(DataAnalysisAutoPickTest, TheWindowEditsDrawTheSearchWindowAndStartDrawsThePicks) {
  window_.AutoPick->click();
  picks::TAutoPickForm& form = *Form();
  form.AutoPickTypeBox->setCurrentIndex(picks::ContinuousReflector);
  form.AutoPickTypeBoxChange();
  form.AmpScaleEdit->setText("3");
  form.AmpDiffScaleEdit->setText("4");
  // Distances 4..24, times 5..30, rising by tan(10 degrees) per distance unit.
  const std::vector<std::pair<QLineEdit*, const char*>> edits{{form.FirstDistanceEdit, "4"},
                                                              {form.EndDistanceEdit, "24"},
                                                              {form.FirstTimeEdit, "5"},
                                                              {form.EndTimeEdit, "30"},
                                                              {form.SlopeEdit, "10"}};
  for (const auto& [edit, text] : edits) {
    edit->setText(QString::fromLatin1(text));
    emit edit->textEdited(edit->text());
  }
  const QImage& image = Picture(1);
  const double shift = 20 * std::tan(10 * std::numbers::pi / 180);
  const std::vector<std::pair<double, double>> corners{{4, 5}, {24, 5 + shift}, {24, 30 + shift}, {4, 30}};
  for (const auto& [d, t] : corners) {
    EXPECT_TRUE(BlackNear(image, PixelAt(d, t))) << d << " " << t;
  }
  EXPECT_FALSE(BlackNear(image, PixelAt(14, 17)));  // inside

  form.StartButton->click();
  const picks::PickSetGlobals& p = picks::PickSets;
  ASSERT_EQ(p.ActLineGraphPointCount, 21);  // traces 5..25
  for (int32_t i = 1; i <= p.ActLineGraphPointCount; ++i) {
    const picks::LineGraphValueRecord& pick = p.ActLineGraph.LineGraphValues[static_cast<size_t>(i - 1)];
    EXPECT_EQ(pick.TraceNumber, i + 4);
    EXPECT_NEAR(pick.Time, ReflectorSample(pick.TraceNumber) - 1, 1);
    EXPECT_EQ(Rgb(Picture(1), PixelAt(pick.Distance, pick.Time)), kPickRgb & 0xFFFFFF) << pick.TraceNumber;
  }
}

}  // namespace
}  // namespace analysis
