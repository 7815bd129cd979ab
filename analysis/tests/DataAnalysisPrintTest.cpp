// The print command of the 2D window for a chosen set of files: each file is loaded into
// window 1 and printed in turn from its refined point-mode copy, and every slot gets its name
// back after each file. The window's layer-show options reach the print.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QToolButton>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/PrintRefinement.h"
#include "analysis/tests/DataAnalysisFixture.h"
#include "platform/Printer.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/RadioGroup.h"
#include "plot/PlotState.h"
#include "plot/forms/PrintHostHooks.h"
#include "plot/tests/LayerShowFixture.h"
#include "shell/state/ShellState.h"

namespace analysis {
namespace {

// A 150-dpi A4 printer that keeps the title of every job it begins.
class RecordingPrinter : public platform::PrinterDevice {
 public:
  platform::PrinterCapabilities Capabilities() const override {
    return {1240, 1754, 1180, 1694, 30, 30, 150, 150, true};
  }
  bool BeginDoc() override {
    titles.push_back(Title());
    page_ = QImage(1180, 1694, QImage::Format_RGB32);
    page_.fill(Qt::white);
    canvas_ = std::make_unique<platform::QtCanvas>(page_, 150);
    return true;
  }
  platform::Canvas* PageCanvas() override { return canvas_.get(); }
  void EndDoc() override { canvas_.reset(); }
  void Abort() override {
    canvas_.reset();
    ++aborts;
  }
  bool Printing() const override { return canvas_ != nullptr; }
  const QImage& Page() const { return page_; }

  std::vector<std::string> titles;
  int aborts = 0;

 private:
  QImage page_;
  std::unique_ptr<platform::QtCanvas> canvas_;
};

class DataAnalysisPrintTest : public testsupport::DataAnalysisTest {
 protected:
  void SetUp() override {
    DataAnalysisTest::SetUp();
    platform::SetPrinter(&printer_);
    shell::Globals.ParameterDir = folder_ / "proj";
    plot::PrintSettings.PrintXLength = 10;
    plot::PrintSettings.PrintYLength = 6;
  }
  void TearDown() override {
    platform::SetPrinter(nullptr);
    DataAnalysisTest::TearDown();
  }
  RecordingPrinter printer_;
};

TEST_F(DataAnalysisPrintTest, SeveralFilesPrintInTurnFromRefinedCopiesAndKeepAllSlots) {
  const std::string b = Profile("LINEB.00T", 12, 20, Ramp);
  const std::string a = Profile("LINEA.00T", 12, 20, Ramp);
  plot::PlotGlobals.AutoInterpolation = true;  // the few traces are refined for the display
  shell::FileHeader.DataFileNames[3] = "third.00t";
  shell::FileHeader.DataFileNames[4] = "fourth.00t";
  window_.PrintSeveralFiles({b, a});
  // Sorted, one job each, titled after the printed file.
  EXPECT_EQ(printer_.titles, (std::vector<std::string>{"LINEA_00T", "LINEB_00T"}));
  EXPECT_EQ(printer_.aborts, 0);
  EXPECT_TRUE(prompter_.Messages().empty());
  // The refined copy of window 1 was written (and printed in place of the file).
  EXPECT_TRUE(std::filesystem::exists(folder_ / "proj/DUMMYDA1.DAT"));
  EXPECT_TRUE(std::filesystem::exists(folder_ / "proj/DUMMYDA1.PAR"));
  // Window 1 keeps the last file printed; every other slot its own name.
  EXPECT_EQ(shell::FileHeader.DataFileNames[1], b);
  EXPECT_EQ(shell::FileHeader.DataFileNames[3], "third.00t");
  EXPECT_EQ(shell::FileHeader.DataFileNames[4], "fourth.00t");
}

TEST_F(DataAnalysisPrintTest, WiggleModeAndHiddenWindowsAreNeverRefined) {
  const std::string a = Profile("LINEA.00T", 12, 20, Ramp, "Wigglemode");
  plot::PlotGlobals.AutoInterpolation = true;
  AnalysisWindow.Win[1].StretchX = AnalysisWindow.Win[2].StretchX = 4;
  shell::FileHeader.DataFileNames[1] = a;
  shell::FileHeader.PlotMode = "Wigglemode";
  RefineWindowsForPrint();
  EXPECT_EQ(shell::FileHeader.DataFileNames[1], a);
  shell::FileHeader.PlotMode = "Pointmode";
  plot::PlotGlobals.ShowSecondLine = false;
  shell::FileHeader.DataFileNames[2] = "second.00t";
  RefineWindowsForPrint();
  EXPECT_EQ(shell::FileHeader.DataFileNames[2], "second.00t");
  EXPECT_FALSE(std::filesystem::exists(folder_ / "proj/DUMMYDA2.DAT"));

  shell::Globals.Quick2DMode = true;
  shell::Globals.AutoImportFileName = "survey.rd3";
  const PrintSlotNames titles = PrintTitlesOf({"", "/p/a.00t", "/p/b.00t", "", ""}, true);
  EXPECT_EQ(titles[1], "survey.rd3");
  EXPECT_EQ(titles[2], "");
}

TEST_F(DataAnalysisPrintTest, TheLayerShowLegendStandsWhereTheWindowsLegendPositionSays) {
  Open(window_.procdata1, {Profile("LINEA.00T", 40, 20, Spike, "Wigglemode")});
  // Layer 1 at time 10 over the whole profile, named "sand", in red; no depths.
  const std::string layerShow = plot::testsupport::WriteLayerShow(folder_, "LINEA.LAY", {{10, 0}, {10, 0}, {10, 0}}, 0, 20);
  plot::testsupport::WriteLayerName(folder_, layerShow, "sand", 0, 100);
  AnalysisWindow.LayerShowFileName = layerShow;
  shell::LayerShow.LayerShowColors[1] = platform::RgbColor(255, 0, 0);
  window_.SpeedLayerShow->setChecked(true);
  plot::PlotGlobals.DataSlotCount = 2;
  window_.LayerShowUseColors->setChecked(false);  // the boundary in black: red is the legend

  const auto legendTop = [this](int32_t item) {
    window_.LegendRadioGroup->SetItemIndex(item);
    window_.PrintShownContent();
    int top = -1;
    const QImage& page = printer_.Page();
    for (int y = 0; y < page.height() && top < 0; ++y)
      for (int x = 0; x < page.width(); ++x)
        if ((page.pixel(x, y) & 0xFFFFFF) == 0xFF0000) {
          top = y;
          break;
        }
    return top;
  };
  const int above = legendTop(0);
  const int upperLeft = legendTop(1);
  const int lowerLeft = legendTop(2);
  EXPECT_TRUE(prompter_.Messages().empty());
  ASSERT_GE(above, 0);
  // Above the data, inside at its top, inside at its bottom (the data are 6 cm high at 150 dpi).
  EXPECT_LT(above, upperLeft);
  EXPECT_GT(lowerLeft - upperLeft, 250);
  window_.LegendNameEdit->clear();
  EXPECT_EQ(legendTop(0), -1) << "no legend without a legend name";
}

}  // namespace
}  // namespace analysis
