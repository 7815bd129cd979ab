// The synthetic seismograms of the CMP velocity analysis window in the running program: Tools
// "synthetic seismograms", the panel's start, the real layered-medium program beside the
// program, and the synthetic section shown as the gather.
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/forms/SonvexWin.h"
#include "app/tests/ProgramProjectTest.h"
#include "platform/qt/ImageControl.h"
#include "plot/PlotState.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "velocity/VelocityState.h"
#include "velocity/forms/SnvNmoForm.h"
#include "velocity/forms/SyntheticSeismogramsPanel.h"

namespace shell {
namespace {

class NmoSyntheticProgramTest : public ProgramProjectTest {};

// The item `caption` of the menu `menu` of the window's menu bar.
QAction* MenuItem(QMainWindow& window, const QString& menu, const QString& caption) {
  for (QAction* top : window.menuBar()->actions()) {
    if (top->text() != menu || top->menu() == nullptr) continue;
    for (QAction* item : top->menu()->actions()) {
      if (item->text() == caption) return item;
    }
  }
  return nullptr;
}

TEST_F(NmoSyntheticProgramTest, ToolsSyntheticSeismogramsStartShowsTheSyntheticSectionAsTheGather) {
  // The console programs lie beside the program.
  Globals.ExecutableDir = std::filesystem::path(STRATAWAVE_BINARY).parent_path().string();
  SonvexWin->ButtonCMPVelAnalysis->click();
  ASSERT_NE(velocity::SnvNmoForm, nullptr);
  velocity::TSnvNmoForm& window = *velocity::SnvNmoForm;
  // A layer of 1500 m/s, 100 m thick, over a half-space of 3000 m/s.
  velocity::NmoModelState& m = velocity::NmoModel;
  const float v[] = {0, 1500, 1500, 3000, 3000};
  const float z[] = {0, 0, 100, 100, 400};
  for (size_t i = 0; i < 5; ++i) {
    m.ModelVelocities[i] = v[i];
    m.ModelDepths[i] = z[i];
  }
  m.ModelPointCount = 3;

  QAction* item = MenuItem(window, "&Tools", "synthetic seismograms");
  ASSERT_NE(item, nullptr);
  item->trigger();
  velocity::TSyntheticSeismogramsPanel& p = *window.SyntheticSeismograms;
  ASSERT_TRUE(p.isVisible());
  const std::vector<std::pair<QLineEdit*, const char*>> texts = {
      {p.stratawave_source_depth, "10"},   {p.stratawave_receiver_depth, "0"}, {p.stratawave_firstdist, "50"},
      {p.stratawave_lastdist, "400"},      {p.stratawave_distincrement, "50"}, {p.stratawave_minvelocity, "1000"},
      {p.stratawave_leftvelocity, "1200"}, {p.stratawave_rightvelocity, "8000"}, {p.stratawave_maxvelocity, "10000"},
      {p.stratawave_minfrequency, "5"},    {p.stratawave_leftfrequency, "10"}, {p.stratawave_rightfrequency, "40"},
      {p.stratawave_maxfrequency, "60"},   {p.stratawave_dt, "1"},            {p.stratawave_SignalLength, "20"},
      {p.stratawave_filename, "program"}};
  for (const auto& [edit, text] : texts) edit->setText(QString::fromLatin1(text));
  p.stratawave_numbervelocities->setValue(100);
  p.stratawave_samplenumber->setValue(256);
  plot::PlotGlobals.TraceNormalize = true;
  p.stratawave_start->click();
  QApplication::processEvents();

  EXPECT_TRUE(prompter_.Messages().empty()) << ::testing::PrintToString(prompter_.MessageTexts());
  EXPECT_FALSE(p.isVisible());
  const std::string shown = FileHeader.DataFileNames[8];
  EXPECT_EQ(std::filesystem::path(shown).filename().string(), "PROGRAM__00.DAT");
  // The picture shows the section: the nearest trace's column holds many grey levels.
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  ASSERT_GT(g.XUnitsPerPixel[8], 0);
  const QImage& image = window.DataImage1->Picture().Image();
  const int x = g.PlotMarginLeft + static_cast<int>((50 - g.XMinValues[8]) / g.XUnitsPerPixel[8] + 0.5);
  std::set<QRgb> colours;
  for (int y = g.PlotMarginTop; y < image.height(); ++y) colours.insert(image.pixel(x, y) & 0xFFFFFF);
  EXPECT_GE(colours.size(), 4U);
}

}  // namespace
}  // namespace shell
