// The layer-show panel's tools: a loaded layer show drawn under the section, the mirrored copy
// of x-flip, the model export, the layer colours and their files, "view 1.-4." and "2. line/lay".
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "analysis/tests/DataAnalysisFixture.h"
#include "analysis/tests/LayerShowFixture.h"
#include "pickfiles/LayerShowIo.h"
#include "platform/FileSystem.h"
#include "platform/qt/RadioGroup.h"
#include "platform/testing/ModalDialogDriver.h"
#include "plot/PlotState.h"
#include "shell/state/ShellState.h"

namespace analysis {
namespace {

using testsupport::kLayerRed;
constexpr QRgb kBlue = 0x0000FF;
// A text answer that accepts the text question as it was shown.
const QString kAsShown = QStringLiteral("<as shown>");

// Every boundary position of a layer show in record order; empty when it cannot be read.
std::vector<float> Positions(const std::string& file) {
  std::vector<float> positions;
  picks::LayerShowReader reader;
  if (reader.Open(file) != picks::LayerShowOpenResult::Opened) return positions;
  picks::LayerShowRecord record;
  for (int64_t r = 1; reader.ReadRecord(r, record); ++r) positions.push_back(record.Position);
  return positions;
}

class DataAnalysisLayerShowToolsTest : public testsupport::DataAnalysisTest {
 protected:
  void SetUp() override {
    DataAnalysisTest::SetUp();
    for (const char* sub : {"proj/LINEDATA", "proj/ASCII"}) platform::CreateFolder(folder_ / sub);
    layerShow_ = testsupport::CreateLayerShow(folder_ / "proj", "LINEA");
    Open(window_.procdata1, {Profile("LINEA.00T", 40, 20, Spike, "Wigglemode")});
    shell::LayerShow.LayerShowColors[1] = platform::clRed;
    window_.SpeedLayerShow->setChecked(true);
    window_.SpeedLayerShowClick(window_.SpeedLayerShow);
    prompter_.Clear();
  }

  // Answers the next text questions in turn (nullopt: cancel); what they showed goes to asked_.
  void AnswerTextQuestions(std::vector<std::optional<QString>> answers) {
    if (answers.empty()) return;
    asked_.emplace_back();
    const std::optional<QString> first = answers.front();
    answers.erase(answers.begin());
    platform::testsupport::HandleNextModalDialog([this, first, answers](QWidget* widget) {
      auto* dialog = qobject_cast<QInputDialog*>(widget);
      ASSERT_NE(dialog, nullptr);
      asked_.back() = {dialog->windowTitle(), dialog->labelText(), dialog->textValue()};
      AnswerTextQuestions(answers);
      if (first) {
        if (*first != kAsShown) dialog->setTextValue(*first);
        dialog->accept();
      } else {
        dialog->reject();
      }
    });
  }

  // The export question answered by the test: what it was shown, and "start" with `answer`.
  void AnswerExport(bool start, const LayerShowExportQuestion& answer = {}) {
    AskLayerShowExport = [this, start, answer](LayerShowExportQuestion& question) {
      shownExports_.push_back(question);
      if (start) question = answer;
      return start;
    };
  }

  std::vector<std::string> LineDataFiles() const { return platform::FindEntries(folder_ / "proj/LINEDATA", "*"); }

  // The first row of window n that shows `colour`.
  int RowOf(int32_t window, QRgb colour) const {
    int row = -1;
    testsupport::RowsWith(Picture(window), colour, row);
    return row;
  }

  std::string layerShow_;
  std::vector<platform::testsupport::TextQuestion> asked_;
  std::vector<LayerShowExportQuestion> shownExports_;
};

TEST_F(DataAnalysisLayerShowToolsTest, LoadDrawsTheLayerShowInWindowTwoAndWithVelocitiesStartsTheExport) {
  AnswerExport(false);
  prompter_.QueueOpenFiles({layerShow_});
  window_.LoadLayerShow->click();
  EXPECT_EQ(AnalysisWindow.LayerShowFileName, layerShow_);
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  // The boundary at 10 ns, 0.5 m deep, in the layer colour.
  EXPECT_NEAR(RowOf(2, kLayerRed), CursorReadOut.LayerShowMarginTop + 0.5 / plot::PlotGlobals.YUnitsPerPixel[2], 2);
  EXPECT_TRUE(shownExports_.empty());

  // A cancelled dialog changes nothing; with both fill boxes the export question follows.
  prompter_.QueueOpenFiles({});
  window_.LoadLayerShowClick();
  EXPECT_EQ(AnalysisWindow.LayerShowFileName, layerShow_);
  window_.LayerShowFill->setChecked(true);
  window_.LayerShowFillWithVelocities->setChecked(true);
  prompter_.QueueOpenFiles({layerShow_});
  window_.LoadLayerShowClick();
  ASSERT_EQ(shownExports_.size(), 1U);
  EXPECT_EQ(shownExports_[0].ModelName, "LINEA_vel");
  EXPECT_EQ(shownExports_[0].XPoints, 40);
  EXPECT_EQ(shownExports_[0].YPoints, 20);
  // Ticking "with velocities" starts it too.
  window_.LayerShowFillWithVelocities->setChecked(false);
  window_.LayerShowFillWithVelocities->click();
  EXPECT_EQ(shownExports_.size(), 2U);
}

TEST_F(DataAnalysisLayerShowToolsTest, XFlipWritesEachBoundaryAtTheFlipDistanceMinusItsPosition) {
  AnalysisWindow.LayerShowFileName = layerShow_;
  const std::vector<float> before = Positions(layerShow_);
  ASSERT_EQ(before.size(), 40U);
  struct Case {
    const char* name;
    std::optional<QString> distance;  // nullopt: the default as shown
    float flip;
  };
  for (const Case& c : {Case{"FLIPPED", std::nullopt, 39}, Case{"SHIFTED", QStringLiteral("25.5"), 25.5F}}) {
    SCOPED_TRACE(c.name);
    asked_.clear();
    AnalysisWindow.LayerShowFileName = layerShow_;
    AnswerTextQuestions({QString::fromLatin1(c.name), c.distance.value_or(kAsShown)});
    window_.XFlipLayerShow->click();
    ASSERT_EQ(asked_.size(), 2U);
    EXPECT_EQ(asked_[0].caption, "new layer-show name");
    EXPECT_EQ(asked_[1].prompt, "enter flip distance");
    if (!c.distance) {
      EXPECT_EQ(asked_[1].value, "39");
    }
    const std::string output = folder_ / ("proj/LINEDATA/" + std::string(c.name) + ".LAY");
    EXPECT_EQ(AnalysisWindow.LayerShowFileName, output);
    const std::vector<float> after = Positions(output);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t r = 0; r < after.size(); ++r) EXPECT_FLOAT_EQ(after[r], c.flip - before[before.size() - 1 - r]);
    EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  }
  // The default distance of a profile that starts at 0 covers the same distances.
  EXPECT_EQ(Positions(folder_ / "proj/LINEDATA/FLIPPED.LAY").front(), before.front());
  EXPECT_EQ(Positions(folder_ / "proj/LINEDATA/FLIPPED.LAY").back(), before.back());
}

TEST_F(DataAnalysisLayerShowToolsTest, XFlipWritesNothingForRefusedAnswersAndKeepsTheLayerShowWhenItFails) {
  struct Case {
    std::vector<std::optional<QString>> answers;
    std::string message;  // empty: none
  };
  const std::vector<Case> cases = {
      {{std::nullopt}, ""},
      {{QString()}, ""},
      {{QStringLiteral("NEW"), std::nullopt}, ""},
      {{QStringLiteral("NEW"), QString()}, ""},
      {{QStringLiteral("../NEW")}, "the new layer-show name must be a name without folder: ../NEW"},
      {{QStringLiteral("sub/NEW")}, "the new layer-show name must be a name without folder: sub/NEW"},
      {{QStringLiteral("NEW"), QStringLiteral("ten")}, "'ten' is not a valid floating point value"},
  };
  const std::vector<std::string> files = LineDataFiles();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    prompter_.Clear();
    AnalysisWindow.LayerShowFileName = layerShow_;
    AnswerTextQuestions(c.answers);
    window_.XFlipLayerShowClick();
    EXPECT_EQ(AnalysisWindow.LayerShowFileName, layerShow_);
    EXPECT_EQ(LineDataFiles(), files);
    EXPECT_EQ(prompter_.LastMessageText(), c.message);
  }
  // A layer show that cannot be read: reported, nothing written, the layer show kept.
  const std::string missing = folder_ / "proj/LINEDATA/GONE.LAY";
  AnalysisWindow.LayerShowFileName = missing;
  AnswerTextQuestions({QStringLiteral("NEW"), QStringLiteral("10")});
  window_.XFlipLayerShowClick();
  EXPECT_EQ(prompter_.LastMessageText(), "error during opening layershow-file " + missing);
  EXPECT_EQ(AnalysisWindow.LayerShowFileName, missing);
  EXPECT_EQ(LineDataFiles(), files);
}

TEST_F(DataAnalysisLayerShowToolsTest, ExportWritesTheModelFileUnderTheAnsweredName) {
  // Without a layer show nothing is asked.
  AnswerExport(false);
  window_.ExportLayerShow->click();
  EXPECT_TRUE(shownExports_.empty());

  AnalysisWindow.LayerShowFileName = layerShow_;
  window_.ExportLayerShowClick();
  ASSERT_EQ(shownExports_.size(), 1U);
  EXPECT_TRUE(platform::FindEntries(folder_ / "proj/ASCII", "*").empty());

  struct Case {
    const char* name;
    bool rasterFile;
    std::string message;
    bool written;
  };
  const std::string model = folder_ / "proj/ASCII/MODEL1.mod";
  for (const Case& c : {Case{"MODEL1", false, "", true},
                        // Without the modelling window no profile is made.
                        Case{"MODEL2", true, "", true},
                        Case{"../MODEL3", false, "the model name must be a name without folder: ../MODEL3", false}}) {
    SCOPED_TRACE(c.name);
    prompter_.Clear();
    LayerShowExportQuestion answer;
    answer.ModelName = c.name;
    answer.RasterFile = c.rasterFile;
    AnswerExport(true, answer);
    window_.ExportLayerShowClick();
    EXPECT_EQ(prompter_.LastMessageText(), c.message);
    EXPECT_EQ(platform::FileExists(folder_ / ("proj/ASCII/" + std::string(c.name) + ".mod")), c.written);
  }
  EXPECT_FALSE(platform::FileExists(folder_ / "proj/MODEL3.mod"));
  // The model holds the boundary at 0.5 m.
  std::string text;
  ASSERT_EQ(platform::ReadWholeFile(model, text), 0);
  EXPECT_NE(text.find("5.00000000000000E-0001"), std::string::npos) << text;
}

TEST_F(DataAnalysisLayerShowToolsTest, TheColourGroupShowsAndChangesEachLayersAttributes) {
  shell::LayerShowTables& tables = shell::LayerShow;
  tables.LayerShowColors[2] = platform::clBlue;
  tables.LayerThickFlags[2] = 1;
  tables.LayerDashFlags[3] = 1;
  window_.LayerShowColor->click();
  ASSERT_FALSE(window_.LayerShowColors->isHidden());
  struct Case {
    int layer;
    QColor colour;
    bool thick, dash;
  };
  for (const Case& c : {Case{2, Qt::blue, true, false}, Case{3, Qt::black, false, true}, Case{1, Qt::red, false, false}}) {
    SCOPED_TRACE(c.layer);
    window_.LayerShowColorEdit->setValue(c.layer);
    EXPECT_EQ(window_.LayerShowColorA->palette().color(QPalette::ButtonText), c.colour);
    EXPECT_EQ(window_.LayerShowThickA->isChecked(), c.thick);
    EXPECT_EQ(window_.LayerShowDashA->isChecked(), c.dash);
  }
  window_.LayerShowThickA->click();
  window_.LayerShowDashA->click();
  EXPECT_EQ(tables.LayerThickFlags[1], 1);
  EXPECT_EQ(tables.LayerDashFlags[1], 1);
  window_.LayerShowDashA->click();

  // A colour chosen for layer 1 is drawn at the next replot.
  platform::testsupport::HandleNextModalDialog([](QWidget* widget) {
    auto* dialog = qobject_cast<QColorDialog*>(widget);
    ASSERT_NE(dialog, nullptr);
    dialog->setCurrentColor(Qt::blue);
    dialog->accept();
  });
  window_.LayerShowColorA->click();
  EXPECT_EQ(tables.LayerShowColors[1], platform::clBlue);
  EXPECT_EQ(window_.LayerShowColorA->palette().color(QPalette::ButtonText), QColor(Qt::blue));
  AnalysisWindow.LayerShowFileName = layerShow_;
  window_.Reset1Click(window_.Reset1);
  EXPECT_GE(RowOf(2, kBlue), 0);
  EXPECT_LT(RowOf(2, kLayerRed), 0);

  window_.LayerShowColor->click();
  EXPECT_TRUE(window_.LayerShowColors->isHidden());
}

TEST_F(DataAnalysisLayerShowToolsTest, ColourFilesSaveAndLoadTheTables) {
  shell::LayerShowTables& tables = shell::LayerShow;
  for (std::size_t k = 1; k <= 100; ++k) {
    tables.LayerShowColors[k] = platform::RgbColor(static_cast<int>(k), 0, 255 - static_cast<int>(k));
    tables.LayerThickFlags[k] = k % 2;
    tables.LayerDashFlags[k] = k % 3 == 0 ? 1 : 0;
  }
  const shell::LayerShowTables saved = tables;
  // The dialog's default extension is added.
  prompter_.QueueSaveFile(folder_ / "proj/COLOURS");
  window_.LayerShowColorSave->click();
  const std::string file = folder_ / "proj/COLOURS.LCO";
  std::string content;
  ASSERT_EQ(platform::ReadWholeFile(file, content), 0);
  EXPECT_EQ(content.size(), 600U);

  tables = {};
  window_.LayerShowColor->click();
  window_.LayerShowColorEdit->setValue(2);
  prompter_.QueueOpenFiles({file});
  window_.LayerShowColorLoad->click();
  EXPECT_EQ(tables.LayerShowColors, saved.LayerShowColors);
  EXPECT_EQ(tables.LayerThickFlags, saved.LayerThickFlags);
  EXPECT_EQ(tables.LayerDashFlags, saved.LayerDashFlags);
  EXPECT_EQ(window_.LayerShowColorA->palette().color(QPalette::ButtonText), QColor(2, 0, 253));

  // An older file of 500 bytes keeps the dash flags; any other size is refused.
  const auto writeFile = [this](const std::string& name, std::size_t size) {
    std::ofstream(folder_ / name, std::ios::binary) << std::string(size, '\0');
    return folder_ / name;
  };
  prompter_.QueueOpenFiles({writeFile("OLD.lco", 500)});
  window_.LayerShowColorLoadClick();
  EXPECT_EQ(tables.LayerShowColors[5], platform::clBlack);
  EXPECT_EQ(tables.LayerDashFlags, saved.LayerDashFlags);
  prompter_.QueueOpenFiles({writeFile("BAD.lco", 599)});
  window_.LayerShowColorLoadClick();
  EXPECT_EQ(prompter_.LastMessageText(), "wrong fileformat");
  EXPECT_EQ(tables.LayerDashFlags, saved.LayerDashFlags);
}

TEST_F(DataAnalysisLayerShowToolsTest, ViewOneToFourShowsTheFirstFourLayerShowsInOrderOnWindowTwosAxes) {
  // Six layer shows; LS1 .. LS4 in layers 1 .. 4, each in its own colour, all at 10 ns.
  const std::vector<QRgb> colours = {kLayerRed, kBlue, 0x00FF00, 0xFF00FF};
  std::vector<std::string> files;
  for (const char* name : {"LS6", "LS3", "LS5", "LS1", "LS4", "LS2"}) {
    const int layer = name[2] - '0';
    files.push_back(testsupport::CreateLayerShow(folder_ / "proj", name, layer));
    if (layer <= 4) shell::LayerShow.LayerShowColors[static_cast<std::size_t>(layer)] =
        platform::RgbColor(qRed(colours[layer - 1]), qGreen(colours[layer - 1]), qBlue(colours[layer - 1]));
  }
  prompter_.QueueOpenFiles(files);
  window_.Load1To4LayerShows->click();
  ASSERT_TRUE(window_.Load1To4LayerShows->isChecked());
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  EXPECT_EQ(plot::PlotGlobals.DataSlotCount, 2);
  const int row = RowOf(2, kBlue);
  ASSERT_GT(row, 0);
  for (int32_t i = 1; i <= 4; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(window_.Images[static_cast<std::size_t>(i)]->isVisible());
    EXPECT_EQ(RowOf(i, colours[static_cast<std::size_t>(i - 1)]), row);
    for (int32_t other = 1; other <= 4; ++other)
      if (other != i) {
        EXPECT_LT(RowOf(i, colours[static_cast<std::size_t>(other - 1)]), 0);
      }
  }
  // Window 1 keeps its own time ranges.
  EXPECT_NEAR(AnalysisWindow.Win[1].ShownYMax, AnalysisWindow.Win[2].ShownYMax / 0.05, 1e-3);

  // The replot draws them again; up, the window shows the section again.
  window_.Images[3]->Picture().GetCanvas().FillRect({0, 0, 5000, 5000});
  window_.SpeedButton6Click(window_.SpeedButton6);
  EXPECT_EQ(RowOf(3, colours[2]), row);
  // Up: the section again, and window 2 shows the current layer show under it, labelled with it.
  AnalysisWindow.LayerShowFileName = layerShow_;
  window_.Load1To4LayerShows->click();
  EXPECT_LT(RowOf(1, kBlue), 0);
  EXPECT_FALSE(plot::PlotGlobals.ShowSecondLine);
  EXPECT_GE(RowOf(2, kLayerRed), 0);
  EXPECT_EQ(window_.InfoLabels[2]->text().toStdString(), layerShow_);
}

// Four layer shows one above the other leave each window little height: the depth axis's title
// still shows whole, its letters clear of the picture's edges.
TEST_F(DataAnalysisLayerShowToolsTest, ViewOneToFourShowsTheDepthTitleWholeInSmallWindows) {
  std::vector<std::string> files;
  for (const char* name : {"LS1", "LS2", "LS3", "LS4"}) files.push_back(testsupport::CreateLayerShow(folder_ / "proj", name));
  plot::PlotGlobals.ShowAxis = true;
  plot::PlotGlobals.VerticalSplit = true;
  plot::PlotGlobals.HorizontalSplit = false;
  prompter_.QueueOpenFiles(files);
  window_.Load1To4LayerShows->click();
  ASSERT_TRUE(window_.Load1To4LayerShows->isChecked());
  // The title stands left of the depth labels, in the first third of the left margin.
  const int strip = plot::PlotGlobals.PlotMarginLeft / 3;
  ASSERT_GT(strip, 0);
  for (int32_t i = 1; i <= 4; ++i) {
    SCOPED_TRACE(i);
    const QImage& picture = Picture(i);
    int top = picture.height();
    int bottom = -1;
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < strip; ++x) {
        if (qGray(picture.pixel(x, y)) >= 128) continue;
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
    ASSERT_GE(bottom, 0) << "no title";
    EXPECT_GT(top, 0);
    EXPECT_LT(bottom, picture.height() - 1);
  }
}

TEST_F(DataAnalysisLayerShowToolsTest, SecondLineShowsTheProfileInWindowThreeAndItsLayerShowInWindowFour) {
  const std::string second = Profile("LINEB.00T", 40, 20, Ramp);
  const std::string secondShow = testsupport::CreateLayerShow(folder_ / "proj", "LINEB", 2, 5);
  shell::LayerShow.LayerShowColors[2] = platform::clBlue;
  plot::PlotOptionControls.Rotate90Degree.Checked = true;
  plot::PlotGlobals.Rotate90Degree = true;
  prompter_.QueueOpenFiles({second});
  prompter_.QueueOpenFiles({secondShow});
  window_.LoadSecLineAndLayerShow->click();
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  EXPECT_EQ(h.DataFileNames[3], second);
  EXPECT_TRUE(h.DataFileNames[2].empty());
  EXPECT_EQ(AnalysisWindow.SecondLayerShowFileName, secondShow);
  EXPECT_EQ(plot::PlotGlobals.DataSlotCount, 4);
  EXPECT_TRUE(plot::PlotGlobals.VerticalSplit);
  EXPECT_FALSE(plot::PlotGlobals.Rotate90Degree);
  EXPECT_FALSE(plot::PlotOptionControls.Rotate90Degree.Enabled);
  EXPECT_FALSE(plot::PlotOptionControls.Rotate90Degree.Checked);
  ASSERT_TRUE(window_.Images[3]->isVisible() && window_.Images[4]->isVisible());
  // Window 3 shows the section of the second profile, window 4 its boundary at 0.25 m.
  const QImage& section = Picture(3);
  int drawn = 0;
  for (int y = 0; y < section.height(); ++y)
    for (int x = 0; x < section.width(); ++x) drawn += section.pixel(x, y) != section.pixel(0, 0) ? 1 : 0;
  EXPECT_GT(drawn, 0);
  EXPECT_NEAR(RowOf(4, kBlue), 0.25 / plot::PlotGlobals.YUnitsPerPixel[4] + plot::PlotGlobals.PlotMarginTop, 2);
  // Each window is labelled with what it shows; window 4 keeps the layer show's depth range.
  EXPECT_EQ(window_.InfoLabels[3]->text().toStdString(), "3. " + second + " / traces: 40 / samples: 20");
  EXPECT_EQ(window_.InfoLabels[4]->text().toStdString(), secondShow);
  EXPECT_FALSE(window_.InfoLabels[4]->isHidden());
  EXPECT_GT(AnalysisWindow.Win[4].ShownYMax, 0.25);
  EXPECT_LT(AnalysisWindow.Win[4].ShownYMax, 5);
  // A reload keeps the rotation off while the button is down.
  window_.Reset1Click(window_.Reset1);
  EXPECT_FALSE(plot::PlotOptionControls.Rotate90Degree.Enabled);
  EXPECT_GE(RowOf(4, kBlue), 0);

  // Up: back to two windows, the rotation can be chosen again.
  window_.LoadSecLineAndLayerShow->click();
  EXPECT_EQ(plot::PlotGlobals.DataSlotCount, 2);
  EXPECT_FALSE(plot::PlotGlobals.ShowSecondLine);
  EXPECT_TRUE(plot::PlotOptionControls.Rotate90Degree.Enabled);

  // The layer-show dialog cancelled: the profile stays in slot 3 and the button is released.
  const std::string third = Profile("LINEC.00T", 40, 20, Flat);
  prompter_.QueueOpenFiles({third});
  prompter_.QueueOpenFiles({});
  window_.LoadSecLineAndLayerShow->click();
  EXPECT_EQ(h.DataFileNames[3], third);
  EXPECT_FALSE(window_.LoadSecLineAndLayerShow->isChecked());
  EXPECT_EQ(plot::PlotGlobals.DataSlotCount, 2);
}

TEST_F(DataAnalysisLayerShowToolsTest, ThePanelShowsEveryControlWholeInTheWindowAsItOpens) {
  window_.setMinimumSize(0, 0);
  window_.resize(1000, 680);
  QApplication::processEvents();
  const QFrame& panel = *window_.LayerShowPanel;
  ASSERT_TRUE(panel.isVisible());
  // The colour group appears in room the panel keeps for it.
  window_.LayerShowColor->click();
  QApplication::processEvents();
  EXPECT_LE(panel.sizeHint().height(), panel.height());
  QList<const QWidget*> controls = panel.findChildren<const QWidget*>(Qt::FindDirectChildrenOnly);
  for (const QWidget* group : {static_cast<const QWidget*>(window_.LayerShowColors),
                               static_cast<const QWidget*>(window_.LegendRadioGroup)})
    for (const QWidget* control : group->findChildren<const QWidget*>(Qt::FindDirectChildrenOnly))
      controls.push_back(control);
  for (const QWidget* control : controls) {
    if (!control->isVisibleTo(&panel)) continue;
    const std::string name = control->metaObject()->className() + (" " + control->objectName().toStdString());
    EXPECT_TRUE(control->parentWidget()->rect().contains(control->geometry())) << name;
    EXPECT_GE(control->width(), std::min(control->sizeHint().width(), control->maximumWidth())) << name;
  }
  // The section keeps room above the second window.
  EXPECT_GT(window_.Images[1]->height(), 150);
}

}  // namespace
}  // namespace analysis
