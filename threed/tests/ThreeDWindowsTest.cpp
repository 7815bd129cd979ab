// The 3D windows that the main window's launchers create: the global settings reach an open 3D
// data interpretation window by its form name, and every window fits the smallest screen.
#include <QMainWindow>
#include <gtest/gtest.h>

#include "platform/testing/WindowFit.h"
#include "threed/forms/FixedArray3D_Form.h"
#include "threed/forms/Snv3DAnalysis.h"
#include "threed/forms/Snv3DScanForm.h"

namespace threed {
namespace {

TEST(ThreeDWindows, TheInterpretationWindowCarriesItsFormNameAndEveryWindowFitsASmallScreen) {
  TSnv3DAnalysis analysis;
  EXPECT_EQ(analysis.objectName().toStdString(), "Snv3DAnalysis");
  EXPECT_EQ(analysis.windowTitle().toStdString(), "Sonvexw - 3D-datainterpretation");
  platform::testsupport::ExpectFitsSmallestScreen(analysis);

  TSnv3DScanForm scan;
  platform::testsupport::ExpectFitsSmallestScreen(scan);
  TFixedArray3D_Form fixedArray;
  platform::testsupport::ExpectFitsSmallestScreen(fixedArray);
}

}  // namespace
}  // namespace threed
