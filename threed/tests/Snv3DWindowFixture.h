#pragma once
// Tests of the 3D data interpretation window: a project with a ROHDATA folder, the standard
// palettes, the window made on first use, 3D-files written into ROHDATA and the answers of the
// display-processing dialog.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/qt/RadioGroup.h"
#include "platform/testing/ModalDialogDriver.h"
#include "plot/ColorPalettes.h"
#include "processing/steps/tests/ThreeDFileFixture.h"
#include "shell/state/ShellState.h"
#include "threed/forms/Snv3DAnalysis.h"
#include "threed/forms/Snv3DProcessingForm.h"

namespace threed {

class Snv3DWindowTest : public ThreeDFileTest {
 protected:
  void SetUp() override {
    ThreeDFileTest::SetUp();
    shell::Globals.ProjectDir = folder_.Path();
    platform::CreateFolder(PathOf("ROHDATA"));
    plot::CreateStandardPalettes(false);
  }
  void TearDown() override {
    window_.reset();
    ThreeDFileTest::TearDown();
  }
  TSnv3DAnalysis& Window() {
    if (!window_) window_ = std::make_unique<TSnv3DAnalysis>();
    return *window_;
  }
  // A 3D-file in ROHDATA of `lines` lines of `traces` traces and `samples` samples.
  std::string RawFile(const std::string& name, int32_t lines, int32_t traces, uint16_t samples) {
    return ThreeDFile(std::vector<int32_t>(static_cast<size_t>(lines), traces), samples,
                      [](int32_t s, int32_t t, int32_t l) { return float(100 * l + 10 * t + s); }, "X", "Y",
                      "ROHDATA/" + name);
  }
  // The display-processing dialog, when it comes, takes these choices and starts.
  static void AnswerProcessingDialog(int primary, int secondary = 0) {
    platform::testsupport::HandleNextModalDialog([primary, secondary](QWidget*) {
      TSnv3DProcessingForm* dialog = Snv3DProcessingForm;
      dialog->RadioGroup1->SetItemIndex(primary);
      dialog->RadioGroup2->SetItemIndex(secondary);
      dialog->CloseButtonClick();
    });
  }
  std::unique_ptr<TSnv3DAnalysis> window_;
};

}  // namespace threed
