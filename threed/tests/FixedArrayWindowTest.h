#pragma once
// Tests of the fixed-array window itself: the window over lines of FixedArrayTest, plotted in
// point mode with the standard palettes.
#include <QLineEdit>
#include <QPoint>
#include <QSpinBox>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "plot/ColorPalettes.h"
#include "plot/PlotHeaderServices.h"
#include "shell/profile/FileHeaderDefaults.h"
#include "shell/state/ShellState.h"
#include "threed/forms/FixedArray3D_Form.h"
#include "threed/forms/ThreeDFormsState.h"
#include "threed/tests/FixedArrayTestLines.h"

namespace threed::testsupport {

constexpr float kHot = 30000;
constexpr float kIncrement = 0.5F;  // trace and time increment of the diffraction lines

// The sample of the diffraction of trace t: apex at trace 10, sample 140.
inline int32_t DiffractionSample(int32_t t) { return 140 + (t - 10) * (t - 10) / 6; }

class FixedArrayWindowTest : public FixedArrayTest {
 protected:
  void SetUp() override {
    FixedArrayTest::SetUp();
    plot::CreateStandardPalettes(false);
    plot::InstallPlotHeaderServices();
    shell::FileHeader.PlotMode = "Pointmode";
  }
  void TearDown() override {
    form_.reset();
    FixedArray3D_Form = nullptr;
    FixedArrayTest::TearDown();
  }

  // The window shown, the file header's defaults set first.
  void OpenWindow() {
    shell::SetFileHeaderDefaults();
    form_ = std::make_unique<TFixedArray3D_Form>();
    FixedArray3D_Form = form_.get();
    form_->show();
  }

  // Lines 1..8 at y 0..7 into lines_, 30 traces of 200 samples: the diffraction on every line,
  // and on lines 3..5 a hot spot at traces 16..20 in samples 45..50.
  void WriteDiffractionLines() {
    for (int32_t j = 1; j <= 8; ++j) {
      lines_.push_back(Line("LINE" + std::to_string(j) + ".DAT", j - 1.0,
                            {.traces = 30, .samples = 200, .traceIncrement = kIncrement, .timeIncrement = kIncrement},
                            [j](int32_t t, int32_t s) {
                              if (std::abs(s - DiffractionSample(t)) <= 1) return kHot;
                              if (j >= 3 && j <= 5 && t >= 16 && t <= 20 && s >= 45 && s <= 50) return kHot;
                              return 0.0F;
                            }));
    }
  }

  // Time slices of 0..100 ns, smoothing 5.
  void GenerateSlices() {
    form_->TimeSliceStartTime->setText("0");
    form_->TimeSliceEndTime->setText("100");
    form_->TimeSliceSmoothing->setValue(5);
    form_->TimeSliceGenerateClick();
    ASSERT_TRUE(FixedArray.TimeSlicesAvailable);
  }
  // The pixel of (distance, time) in slot `slot`.
  QPoint PixelOf(int32_t slot, double distance, double time) const {
    int32_t x = 0, y = 0;
    form_->DataToImagePixel(x, y, slot, distance, time);
    return {x, y};
  }

  std::vector<std::string> lines_;
  std::unique_ptr<TFixedArray3D_Form> form_;
};

}  // namespace threed::testsupport
