// The modelling window's tomography panel in the running program: crosshole travel times of a
// slow block loaded as tomography data, the start model made from them in an empty window, the
// 2D run with and without curved rays shown in the image window and behind the model, the
// confidence profile, a small 3D run, and the scratch file of a second program instance.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/forms/ShowImageForm.h"
#include "app/forms/ProgramStartup.h"
#include "app/forms/SonvexWin.h"
#include "app/tests/ModellingProgramTest.h"
#include "modelling/ModellingState.h"
#include "modelling/forms/ModelPicture.h"
#include "modelling/forms/ModellingForm.h"
#include "modelling/tests/Tomography2DFixture.h"
#include "platform/FileSystem.h"
#include "platform/qt/ImageControl.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/WindowFit.h"
#include "plot/ColorMapping.h"
#include "plot/PlotState.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderRecord.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "shell/testing/SyntheticProfile.h"

namespace shell {
namespace {

// The scripted prompter that also keeps the proposals of the text questions.
class ProposalKeepingPrompter : public platform::ScriptedPrompter {
 public:
  std::optional<std::string> AskText(const std::string& caption, const std::string& prompt,
                                     const std::string& value) override {
    Proposals.push_back(value);
    return ScriptedPrompter::AskText(caption, prompt, value);
  }
  std::vector<std::string> Proposals;
};

class ModellingTomographyProgramTest : public ModellingProgramTest {
 protected:
  // The modelling window from the main window's "modelling", empty, an acoustic model, its
  // tomography panel shown.
  modelling::TModellingForm& OpenEmptyWindow(const std::string& title = "Sonvexw") {
    modelling::TModellingForm& w = OpenModellingInProject(title);
    w.WaveTypeBox->setCurrentText(QStringLiteral("acoustic"));
    w.WaveTypeBoxChange();
    w.TomographyButton->click();
    w.SecCoordBox->setCurrentIndex(1);  // the data's depths in the z columns
    QApplication::processEvents();
    return w;
  }

  void LoadData(modelling::TModellingForm& w, const std::string& name) {
    prompter_.QueueOpenFiles({project_ / ("ASCII/" + name)});
    w.LoadTomographyData->click();
    QApplication::processEvents();
  }

  // Crosshole rays between every node of the left edge and every node of the right edge of the
  // slow-block grid (1 m apart), times in ms, as ASCII/CROSS.TOM.
  void WriteSlowBlockData() {
    using namespace modelling::testing;
    std::string data;
    for (int32_t a = 1; a <= CrossholeNz; ++a) {
      for (int32_t b = 1; b <= CrossholeNz; ++b) {
        data += DataLine(StraightRayTime(1, a, CrossholeNx, b, 1, SlowBlock2D), 0, a - 1, CrossholeNx - 1, b - 1);
      }
    }
    project_.Write("ASCII/CROSS.TOM", data);
  }

  // The pixel of model point (x, z) in the model picture.
  static QPoint ModelPixelOf(double x, double z) {
    const modelling::ModelPlotState& v = modelling::ModelPlot;
    const modelling::ModelMargins m = modelling::ModelPictureMargins();
    return {m.Left + static_cast<int>(std::nearbyint((x - v.PlotXMin) / v.PlotXScale)),
            m.Top + static_cast<int>(std::nearbyint((z - v.PlotZMin) / v.PlotZScale))};
  }

  // Whether `rgb` is the colour-table colour of `value` drawn with the display scale of the
  // profile `dataFile` (within one colour either way).
  static bool HasColourOfValue(QRgb rgb, float value, const std::string& dataFile) {
    TFileHeaderRecord header;
    if (!ReadFileHeaderRecord(HeaderFileNameFor(dataFile), header)) return false;
    FileHeaderGlobals& h = FileHeader;
    const float keptZero = h.AmplitudeZeroLevel, keptScale = h.PlotScale;
    h.AmplitudeZeroLevel = static_cast<float>(double{header.AmplitudeZeroLevel});
    h.PlotScale = static_cast<float>(double{header.PlotScale});
    const int32_t index = plot::ValueToColorIndex(value, 0, 0, false, 0);
    h.AmplitudeZeroLevel = keptZero;
    h.PlotScale = keptScale;
    for (int32_t i = std::max(index - 1, 0); i <= std::min(index + 1, 127); ++i) {
      const platform::Color c = plot::Palettes.ColorTable.Entry(i);
      if (qRgb(platform::RedOf(c), platform::GreenOf(c), platform::BlueOf(c)) == (rgb | 0xFF000000)) return true;
    }
    return false;
  }
};

TEST_F(ModellingTomographyProgramTest, ASlowBlockIsFoundFromAnEmptyWindowAndShownBehindTheModel) {
  modelling::TModellingForm& w = OpenEmptyWindow();
  WriteSlowBlockData();
  LoadData(w, "CROSS.TOM");
  ASSERT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  ASSERT_EQ(modelling::ModelTravelTimes.DataTravelTimeCount, 400);
  w.TomoSpaceIncEdit->setText(QStringLiteral("1"));
  w.FinalModelEdit->setText(QStringLiteral("FIN"));
  w.UpdateAdditionalRasterfile->setChecked(true);
  ASSERT_TRUE(w.CurvedRay->isChecked()) << "curved rays are on as the window starts";

  const std::string result = project_ / "ROHDATA/FIN.DAT";
  for (const bool curved : {true, false}) {
    SCOPED_TRACE(curved ? "curved rays" : "straight rays");
    w.CurvedRay->setChecked(curved);
    platform::DeleteFile(result);
    w.StartTomoButton->click();
    QApplication::processEvents();
    EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
    EXPECT_FALSE(w.TomoRaster->isChecked());
    // The start model: the window of the data, a layer of their mean velocity.
    const modelling::ModelPlotState& v = modelling::ModelPlot;
    EXPECT_FLOAT_EQ(v.ModelXMin, 0);
    EXPECT_FLOAT_EQ(v.ModelXMax, 10);
    EXPECT_FLOAT_EQ(v.ModelZMin, 0);
    EXPECT_FLOAT_EQ(v.ModelZMax, 19);
    EXPECT_EQ(modelling::ModelData->ModelType, 11);
    EXPECT_NEAR(modelling::ModelData->Layers[1].Points[1].Par[1], 980, 30);
    EXPECT_EQ(w.FileNameEdit->text(), QStringLiteral("dummy"));
    EXPECT_TRUE(w.Memo1->isVisible());
    EXPECT_TRUE(w.Memo1->toPlainText().contains(QStringLiteral("tomography finished after")));

    ASSERT_TRUE(platform::FileExists(result));
    ASSERT_NE(analysis::ShowImageForm, nullptr);
    EXPECT_TRUE(analysis::ShowImageForm->isVisible());
    EXPECT_EQ(analysis::ShowImageForm->windowTitle(), QStringLiteral("2D-velocity file"));
    EXPECT_EQ(FileHeader.DataFileNames[7], result);
    EXPECT_TRUE(w.showadditionalrasterfile1->isChecked());

    // The result: one trace per x node of 20 depths; the block is slower.
    const std::vector<float> samples = testprofile::ReadProfileSamples(result);
    ASSERT_EQ(samples.size(), 11U * 20U);
    const auto sample = [&samples](int x, int z) { return samples[static_cast<std::size_t>(x * 20 + z)]; };
    const float block = sample(5, 9), outside = sample(1, 2);
    EXPECT_LT(block, outside - 50);
    const QImage picture = w.Image1->Picture().Image();
    const QRgb blockPixel = picture.pixel(ModelPixelOf(5, 9));
    const QRgb outsidePixel = picture.pixel(ModelPixelOf(1, 2));
    EXPECT_NE(blockPixel, outsidePixel);
    EXPECT_TRUE(HasColourOfValue(blockPixel, block, result)) << std::hex << blockPixel;
    EXPECT_TRUE(HasColourOfValue(outsidePixel, outside, result)) << std::hex << outsidePixel;
  }
  platform::testsupport::ExpectPlacedOnScreen(w);
  platform::testsupport::ExpectFitsWithWholeCaptions(w);
}

TEST_F(ModellingTomographyProgramTest, TheConfidenceProfileIsAskedForAndWrittenAsValues) {
  ProposalKeepingPrompter asking;
  platform::ScopedPrompter installed(asking);
  modelling::TModellingForm& w = OpenEmptyWindow();
  WriteSlowBlockData();
  asking.QueueOpenFiles({project_ / "ASCII/CROSS.TOM"});
  w.LoadTomographyData->click();
  w.TomoSpaceIncEdit->setText(QStringLiteral("1"));
  w.FinalModelEdit->setText(QStringLiteral("FIN"));
  w.CurvedRay->setChecked(false);
  w.TomographyGenerateConfidenceSonvexFile->setChecked(true);
  w.RestrictToCoveredArea->setChecked(true);
  asking.QueueText("FIN_con");
  w.StartTomoButton->click();
  QApplication::processEvents();
  EXPECT_TRUE(asking.Messages().empty()) << asking.LastMessageText();
  ASSERT_EQ(asking.TextPrompts(), std::vector<std::string>{"enter confidence filename (without path and extension)"});
  EXPECT_EQ(asking.Proposals, std::vector<std::string>{"FIN_con"});
  const std::string confidence = project_ / "ROHDATA/FIN_con.DAT";
  ASSERT_TRUE(platform::FileExists(confidence));
  EXPECT_EQ(FileHeader.ValueDimension.Str(), "values");
  EXPECT_EQ(testprofile::ReadProfileSamples(confidence).size(), 11U * 20U);
  // The crosshole rays cover the whole grid: the coverage keeps the result's velocities.
  const std::vector<float> velocities = testprofile::ReadProfileSamples(project_ / "ROHDATA/FIN.DAT");
  ASSERT_EQ(velocities.size(), 11U * 20U);
  EXPECT_GT(*std::min_element(velocities.begin(), velocities.end()), 500);

  // Cancelled: no profile.
  platform::DeleteFile(confidence);
  asking.QueueText(std::nullopt);
  w.StartTomoButton->click();
  EXPECT_FALSE(platform::FileExists(confidence));
}

TEST_F(ModellingTomographyProgramTest, AThreeDimensionalRunWritesNoConfidenceProfile) {
  modelling::TModellingForm& w = OpenEmptyWindow();
  // Rays between opposite faces of a cube of 4 x 4 x 4 nodes 1 m apart, 1000 m/s.
  std::ostringstream data;
  for (int a = 0; a < 4; ++a) {
    for (int b = 0; b < 4; ++b) {
      for (int c = 0; c < 4; ++c) {
        for (int e = 0; e < 4; ++e) {
          const double length = std::sqrt(9.0 + (a - c) * (a - c) + (b - e) * (b - e));
          data << length << " 1 0 " << a << ' ' << b << " 3 " << c << ' ' << e << "\r\n";
        }
      }
    }
  }
  project_.Write("ASCII/CUBE.TOM", data.str());
  w.Tomo3DCheck->setChecked(true);
  LoadData(w, "CUBE.TOM");
  ASSERT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  w.TomoSpaceIncEdit->setText(QStringLiteral("1"));
  w.FinalModelEdit->setText(QStringLiteral("CUBE"));
  w.TomographyGenerateConfidenceSonvexFile->setChecked(true);
  w.StartTomoButton->click();
  QApplication::processEvents();
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  EXPECT_EQ(modelling::TomographyParameters.NY, 3);
  EXPECT_TRUE(w.Memo1->toPlainText().contains(QStringLiteral("tomography finished after")));
  EXPECT_TRUE(prompter_.TextPrompts().empty());
  EXPECT_FALSE(platform::FileExists(project_ / "ROHDATA/CUBE_con.DAT"));
  EXPECT_TRUE(platform::FileExists(project_ / "ROHDATA/CUBE.DAT"));
}

TEST_F(ModellingTomographyProgramTest, ASecondInstanceKeepsItsOwnScratchFile) {
  modelling::TModellingForm& w = OpenEmptyWindow("Sonvexw_ 10.0");
  project_.Write("ASCII/LINE.TOM", "3 1 0 0 1 9 0 2\r\n");
  LoadData(w, "LINE.TOM");
  EXPECT_EQ(modelling::TomographyDataFileName, project_ / "ASCII/DUMMY1.TOM");
  EXPECT_TRUE(platform::FileExists(project_ / "ASCII/DUMMY1.TOM"));
  EXPECT_FALSE(platform::FileExists(project_ / "ASCII/DUMMY.TOM"));
}

}  // namespace
}  // namespace shell
