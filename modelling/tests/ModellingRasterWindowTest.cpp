/*
 * Rasterises a flat two-layer model through the window's own button and checks the result twice,
 * as formatted text in the .FDP file and as coloured pixels in the model picture. The progress
 * object installed for the run also samples the window's enabled state, which covers the lock
 * during the run and its release afterwards. Model, plot scales and raster size are shared
 * globals, so the model has to be complete before the click.
 */
#include <QApplication>
#include <cmath>
#include <QLineEdit>
#include <QToolButton>
#include <gtest/gtest.h>

#include "modelling/tests/ModellingWindowFixture.h"
#include "platform/RecordingProgress.h"
#include "platform/testing/EditTyping.h"
#include "shell/state/ShellState.h"

namespace modelling {
namespace {

using testing::ModellingWindowTest;

// Records whether the modelling window was enabled while the rasteriser let events run.
class WindowStateProgress : public platform::RecordingProgress {
 public:
  void ProcessPendingEvents() override {
    // Sampled before the base class handles the call, and only while a window exists.
    if (ModellingForm) EnabledWhileRunning.push_back(ModellingForm->isEnabled());
    RecordingProgress::ProcessPendingEvents();
  }
  std::vector<bool> EnabledWhileRunning;
};

TEST_F(ModellingWindowTest, DoRasterWritesTheRastersAndDrawsTheLayersIntoTheModelPicture) {
  shell::Globals.ProgramDir = project_.Path();
  shell::LayerShow.LayerShowColors[3] = platform::clLime;  // layer 1
  shell::LayerShow.LayerShowColors[4] = platform::clBlue;  // layer 2
  WindowStateProgress progress;
  platform::ScopedProgress scoped(progress);
  TModellingForm& w = Open();
  MakeFlatLayerModel();  // layer 1, the model top, of permittivity 9
  TLayerRecord& second = ModelData->Layers[2];
  // Copying the whole record gives layer 2 the same 11 points, so afterwards only depth and
  // permittivity differ.
  second = ModelData->Layers[1];
  for (int i = 1; i <= 11; ++i) {
    second.Points[i].Z = 2.5F;
    second.Points[i].Par[1] = 4;
  }
  ShowModelWindow();
  w.FDButton->click();
  w.FileNameEdit->setText(QStringLiteral("FLAT"));
  w.DoRaster->click();
  QApplication::processEvents();

  EXPECT_FALSE(w.DoRaster->isChecked());
  EXPECT_TRUE(w.isEnabled());
  EXPECT_EQ(FDParameters.NX, 200);
  EXPECT_EQ(FDParameters.NZ, 100);
  const std::string fdp = ReadModelFile("FLAT.FDP");
  // Each of the 201 node columns holds 101 values of 12 characters, ten to a line: ten lines of
  // 120 + 2 and a last one of 12 + 2, 1254 bytes together.
  EXPECT_EQ(fdp.size(), std::size_t{201} * (10 * 12 * 10 + 2 * 10 + 12 + 2));
  // Nodes 0..49 lie in layer 1, node 50 on the boundary of layer 2.
  EXPECT_EQ(fdp.substr(4 * 122 + 12 * 9, 12), "      9.0000");
  // Node 49 is the tenth value of the fifth line, at 4 * 122 + 108 = 596; node 50 opens the sixth
  // line at 610.
  EXPECT_EQ(fdp.substr(5 * 122, 12), "      4.0000");
  EXPECT_TRUE(platform::FileExists(ModelPath("FLAT.FDR")));
  EXPECT_EQ(progress.Captions().back(), "raster actual model file");
  EXPECT_EQ(progress.FinishCount(), 1);
  ASSERT_FALSE(progress.EnabledWhileRunning.empty());
  EXPECT_FALSE(progress.EnabledWhileRunning.front());

  const QImage picture = ModelPicture();
  // Node (ix, iz) at its pixel, or `shift` pixels right of it.
  const auto at = [&](int ix, int iz, int shift = 0) {
    const double dx = FDParameters.DeltaX;
    const QRgb rgb = picture.pixel(static_cast<int>(std::nearbyint(ix * dx / ModelPlot.PlotXScale)) + shift,
                                   static_cast<int>(std::nearbyint(iz * dx / ModelPlot.PlotZScale)));
    return platform::RgbColor(qRed(rgb), qGreen(rgb), qBlue(rgb));
  };
  EXPECT_EQ(at(106, 20), platform::clLime);
  EXPECT_EQ(at(54, 49), platform::clLime);
  EXPECT_EQ(at(54, 50), platform::clBlue);
  EXPECT_EQ(at(190, 90), platform::clBlue);
  // White two pixels beside a blue node shows that nodes are drawn as separate dots, not as a
  // filled area.
  EXPECT_EQ(at(190, 90, 2), platform::clWhite);  // between the nodes
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
}

}  // namespace
}  // namespace modelling
