// "prestack migration" from the running program: with CurrentStep set as the migration panel
// will, the filter window's Start migrates the profile of window 1 and shows the section in
// window 2; with curved rays it shows the refusal, before it asks for a model, and writes nothing.
#include <QImage>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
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

// The curved rays are refused before a velocity model is asked for.
TEST_F(PrestackMigrationFromTheFilterWindowTest, CurvedRaysAreRefusedBeforeAModelIsAskedForAndNothingIsWritten) {
  for (const int32_t travelTimes : {P::CurvedRayFast, P::CurvedRaySlow}) {
    SCOPED_TRACE(travelTimes);
    prompter_.Clear();
    Start(travelTimes);
    EXPECT_TRUE(prompter_.Unscripted().empty()) << "no model is asked for";
    EXPECT_EQ(prompter_.MessageTexts(),
              std::vector<std::string>{"traveltimes along curved rays (curved ray fast, curved ray slow) are not "
                                       "available - please use const.velocity or 2D-velocity"});
    EXPECT_FALSE(platform::FileExists(folder_ / "proj/PROCDATA/DIFF.01T"));
    EXPECT_FALSE(platform::FileExists(folder_ / "proj/VELOC0001.DAT"));
    EXPECT_FALSE(platform::FileExists(folder_ / "proj/DUMMYFILE.TIM"));
    EXPECT_TRUE(shell::FileHeader.DataFileNames[2].empty());
    EXPECT_TRUE(filterWindow_.isEnabled());
  }
}

}  // namespace
}  // namespace processing::steptest
