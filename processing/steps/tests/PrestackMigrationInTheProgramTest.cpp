// "prestack migration" from the running program: with CurrentStep set as the migration panel
// will, the filter window's Start migrates the profile of window 1 and shows the section in
// window 2, along straight rays and along curved rays through the model chosen in the dialog.
#include <QImage>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/qt/RadioGroup.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/tests/DiffractionSignals.h"
#include "processing/steps/tests/StepWindowsFixture.h"

namespace processing::steptest {
namespace {

using P = PrestackMigrationParams;

class PrestackMigrationFromTheFilterWindowTest : public StepWindowsTest {
 protected:
  // Opens DIFF.00T (zero offset, traces 1 m apart, 1 ns samples: a diffraction of 2 m/ns with its
  // apex below trace 33 at 40 ns) in window 1 and starts "prestack migration" in time with a
  // constant velocity of 2 and the travel times `travelTimes`, label 1; returns window 1's
  // background colour.
  QRgb Start(int32_t travelTimes) {
    const auto hyperbola = [](int32_t t, int32_t s) { return 2000 * DiffractionSample(s, static_cast<float>(t - 33), 40, 2); };
    Open(window_.procdata1, {Profile("DIFF.00T", 64, 128, hyperbola)});
    const QRgb background = Picture(1).pixel(PixelOf(1, 3, 5));
    window_.N2DFilter1->trigger();
    EXPECT_TRUE(filterWindow_.isVisible());
    shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
    step.StepName = "prestack migration";
    step.IntParams = {};
    step.IntParams[P::TravelTimes] = travelTimes;
    step.IntParams[P::Type] = P::TimeMigration;
    step.FloatParams[P::MaxDepth] = 0;
    step.FloatParams[P::Velocity] = 2;
    step.FloatParams[P::MinOffset] = 0;
    step.FloatParams[P::MaxOffset] = 1000;
    filterWindow_.ProcessingLabelSpinEdit->setText(QStringLiteral("1"));
    filterWindow_.StartClick();
    return background;
  }
};

TEST_F(PrestackMigrationFromTheFilterWindowTest, StartShowsTheMigratedSectionInWindowTwo) {
  const QRgb background = Start(P::ConstantVelocity);
  ASSERT_EQ(shell::FileHeader.DataFileNames[2], folder_ / "proj/PROCDATA/DIFF.01T") << prompter_.LastMessageText();
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  // The flank 15 traces off the apex is gone; the apex stands out.
  const auto contrast = [background](QRgb pixel) { return std::abs(qGray(pixel) - qGray(background)); };
  const int recordedFlank = contrast(Picture(1).pixel(PixelOf(1, 48, 44)));
  ASSERT_GT(recordedFlank, 0);
  EXPECT_LT(contrast(Picture(2).pixel(PixelOf(2, 48, 44))), recordedFlank / 2);
  int apex = 0;
  for (int32_t s = 40; s <= 42; ++s) apex = std::max(apex, contrast(Picture(2).pixel(PixelOf(2, 33, s))));
  EXPECT_GT(apex, recordedFlank / 2);
}

// "curved ray fast" chosen on the panel forces depth; the model dialog is answered with a 2D
// model of 0.1 m/ns: the apex of a diffraction at 40 ns below trace 33 stands out at 2 m (0.1 m
// a sample) in window 2, its flank 3 traces off is gone, and the travel-time scratch file too.
TEST_F(PrestackMigrationFromTheFilterWindowTest, CurvedRaysMigrateThroughTheModelChosenInTheDialog) {
  const std::string rawData = folder_ / "proj/ROHDATA";
  const auto model = [](double x) { return "m\r\nMETER\r\n" + std::to_string(x) + " 0\r\n0 0.1\r\n500 0.1\r\n"; };
  std::ofstream(rawData + "/LEFT.VEL", std::ios::binary) << model(0);
  std::ofstream(rawData + "/RIGHT.VEL", std::ios::binary) << model(63);
  std::ofstream(rawData + "/MODEL.2DM", std::ios::binary) << "2\r\nLEFT.VEL\r\nRIGHT.VEL\r\n";
  const auto hyperbola = [](int32_t t, int32_t s) {
    return 2000 * DiffractionSample(s, static_cast<float>(t - 33), 40, 0.1F);
  };
  Open(window_.procdata1, {Profile("DIFF.00T", 64, 128, hyperbola)});
  const QRgb background = Picture(1).pixel(PixelOf(1, 3, 5));
  window_.N2DFilter1->trigger();
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  step.StepName = "prestack migration";
  step.IntParams = {};
  filterWindow_.PrestackMigrationType->SetItemIndex(P::TimeMigration);
  ASSERT_EQ(step.IntParams[P::Type], P::TimeMigration);
  step.FloatParams[P::MaxDepth] = 12.7F;
  step.FloatParams[P::Velocity] = 0.1F;
  step.FloatParams[P::MinOffset] = 0;
  step.FloatParams[P::MaxOffset] = 1000;
  filterWindow_.PrestackMigrationTraveltimes->SetItemIndex(P::CurvedRayFast);
  EXPECT_EQ(step.IntParams[P::TravelTimes], P::CurvedRayFast);
  EXPECT_EQ(step.IntParams[P::Type], P::DepthMigration);
  filterWindow_.ProcessingLabelSpinEdit->setText(QStringLiteral("1"));
  prompter_.QueueOpenFiles({rawData + "/MODEL.2DM"});
  filterWindow_.StartClick();
  ASSERT_EQ(shell::FileHeader.DataFileNames[2], folder_ / "proj/PROCDATA/DIFF.01T") << prompter_.LastMessageText();
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  EXPECT_TRUE(prompter_.Unscripted().empty());
  const auto contrast = [background](QRgb pixel) { return std::abs(qGray(pixel) - qGray(background)); };
  // The flank at 3 m, sqrt(40^2 + 60^2) = 72 ns; the depth section has 0.1 m a sample.
  const auto depthPixelOf = [this](int32_t t, int32_t s) {
    const QPoint trace = PixelOf(2, t, 1);
    const float perPixel = plot::PlotGlobals.YUnitsPerPixel[2];
    return QPoint(trace.x(),
                  static_cast<int>(((s - 1) * 0.1 - analysis::AnalysisWindow.Win[2].ShownYMin) / perPixel + 0.5));
  };
  const int recordedFlank = contrast(Picture(1).pixel(PixelOf(1, 36, 73)));
  ASSERT_GT(recordedFlank, 0);
  EXPECT_LT(contrast(Picture(2).pixel(depthPixelOf(36, 37))), recordedFlank / 2);
  int apex = 0;
  for (int32_t s = 20; s <= 22; ++s) apex = std::max(apex, contrast(Picture(2).pixel(depthPixelOf(33, s))));
  EXPECT_GT(apex, recordedFlank / 2);
  EXPECT_TRUE(platform::FileExists(folder_ / "proj/VELOC0001.DAT")) << "the raster of the tracer's grid";
  EXPECT_TRUE(platform::FindEntries(folder_ / "proj", "DUMMY*").empty());
}

}  // namespace
}  // namespace processing::steptest
