// The array geometry view: the channel offsets of the project drawn as a plan.
#include <QLineEdit>
#include <gtest/gtest.h>

#include "io/forms/ViewArrayGeometry.h"
#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/ScriptedPrompter.h"
#include "platform/qt/LineChart.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/WindowFit.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"

namespace io {
namespace {

// Runs the real form against an offsets file in a temporary folder, so what the tests see comes
// from the file, the header globals and the drawn picture.
class ViewArrayGeometryTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    // The base set-up comes first, so the project folder set below stands after whatever it does
    // to the shared state.
    SharedStateTest::SetUp();
    shell::Globals.ProjectDir = folder_.Path();
    platform::CreateFolder(folder_ / "ASCII");
  }
  // Returns nothing because ASSERT_EQ can only be used in a void function.
  void WriteOffsets(const std::string& content) {
    ASSERT_EQ(platform::WriteFileAtomically(folder_ / "ASCII/CorrectOffset.txt", content), 0);
  }
  // Takes chart coordinates, not pixels, so the checks do not depend on the size of the drawing.
  QColor At(double x, double y) const {
    return view_.ViewGeometry->Picture().pixelColor(view_.ViewGeometry->PixelOf(x, y).toPoint());
  }

  platform::testsupport::TempFolder folder_;
  platform::ScriptedPrompter prompter_;
  // Built from prompter_, so it has to be declared after it.
  platform::ScopedPrompter scoped_{prompter_};
  TViewArrayGeometry view_;
};

// The file's second number becomes minus y and its third becomes x: "1 1.5 -0.5" is drawn at
// (-0.5, -1.5).
TEST_F(ViewArrayGeometryTest, ChannelsAreDrawnBehindTheGpsAntenna) {
  WriteOffsets("1 1.5 -0.5\n2 1.5 0.5\n");
  shell::FileHeader.ChannelNumber = 2;
  view_.show();
  const platform::LineChart& chart = *view_.ViewGeometry;
  // The channels span 1.0 in x, and 5 percent of that on each side gives 0.55.
  EXPECT_NEAR(chart.XLow(), -0.55, 1e-12);
  EXPECT_NEAR(chart.XHigh(), 0.55, 1e-12);
  EXPECT_NEAR(chart.YLow(), -1.8, 1e-12);
  EXPECT_NEAR(chart.YHigh(), 0.3, 1e-12);
  EXPECT_EQ(chart.Caption(), QStringLiteral("geometry view of the array"));
  EXPECT_EQ(At(0, 0), QColor(Qt::red));
  EXPECT_EQ(At(-0.5, -1.5), QColor(Qt::black));
  EXPECT_EQ(At(0.5, -1.5), QColor(Qt::black));
  EXPECT_EQ(At(0.3, -0.7), QColor(Qt::white));
  EXPECT_TRUE(prompter_.Messages().empty());
  platform::testsupport::ExpectFitsWithWholeCaptions(view_);

  view_.ViewGeometryMouseMoveInChart(0.25, -1.125);
  EXPECT_EQ(view_.MouseCoordinates->text(), QStringLiteral("x: 0.25   y: -1.125"));
}

TEST_F(ViewArrayGeometryTest, EveryShowingReadsTheFileAgain) {
  WriteOffsets("1 1.5 -0.5\n");
  // More channels than the file has lines; the one that is there must still be drawn.
  shell::FileHeader.ChannelNumber = 8;
  view_.show();
  EXPECT_EQ(At(-0.5, -1.5), QColor(Qt::black));
  view_.Button1Click();
  EXPECT_FALSE(view_.isVisible());
  WriteOffsets("1 0.5 0.5\n");
  view_.show();
  EXPECT_EQ(At(0.5, -0.5), QColor(Qt::black));
  // Now x spans 0 to 0.5, with a margin of 0.025; a channel left at -0.5 would push the limit
  // below -0.5.
  EXPECT_NEAR(view_.ViewGeometry->XLow(), -0.025, 1e-12);  // the old channel is gone
}

TEST_F(ViewArrayGeometryTest, AMissingOffsetFileIsReported) {
  bool error = false;
  view_.ViewCorrectOffsetGeometry(error);
  EXPECT_TRUE(error);
  EXPECT_EQ(prompter_.LastMessageText(), "error during assigning Correct offset file CorrectOffset.txt");
}

}  // namespace
}  // namespace io
