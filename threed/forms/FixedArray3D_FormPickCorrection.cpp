// The fixed-array window's pick colour, pick velocity and pick correction: the colour dialog of
// "color", the velocity stored with each new pick, and the correction box with "correct" and
// "auto", which correct the picks of the line shown against its traces.
#include "threed/forms/FixedArray3D_Form.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>

#include "pickfiles/PickMarks.h"
#include "pickfiles/PickState.h"
#include "picks/PickCorrection.h"
#include "platform/qt/QtCanvas.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "threed/ThreeDState.h"
#include "threed/forms/CubeTypedNumbers.h"

namespace threed {

// Fills the rows row and row + 1 of the pick panel. PickColorPanel must exist already, as its
// click is connected here.
void TFixedArray3D_Form::BuildPickCorrectionControls(QGridLayout* grid, int row) {
  QWidget* panel = grid->parentWidget();
  PickVelEdit = new QLineEdit(panel);
  PickVelEdit->setObjectName(QStringLiteral("PickVelEdit"));
  PickVelEdit->setMaximumWidth(50);
  CorrectPicks = new QComboBox(panel);
  // The order is part of the logic: the index goes out as Mode and as CorrectionType, so the third
  // entry is correction 2. Inserting an entry in between would shift the numbers of those after
  // it.
  CorrectPicks->addItems({QStringLiteral("correct to max."), QStringLiteral("correct to zero"),
                          QStringLiteral("corr.max/min.time"), QStringLiteral("corr.max/dist.range"),
                          QStringLiteral("correct for header elevations"), QStringLiteral("set pick velocities"),
                          QStringLiteral("refresh amplitudes")});
  PickCorrectButton = new QToolButton(panel);
  PickCorrectButton->setObjectName(QStringLiteral("PickCorrectButton"));
  PickCorrectButton->setText(QStringLiteral("correct"));
  PickAutoCorrect = new QCheckBox(QStringLiteral("auto"), panel);
  grid->addWidget(CorrectPicks, row, 0, 1, 2);
  grid->addWidget(PickCorrectButton, row, 2);
  grid->addWidget(PickAutoCorrect, row, 3);
  grid->addWidget(PickVelEdit, row + 1, 0);
  ColorDialog1 = new QColorDialog(this);
  connect(PickColorPanel, &QToolButton::clicked, this, [this] { PickColorPanelClick(); });
  connect(PickCorrectButton, &QToolButton::clicked, this, [this] { PickCorrectButtonClick(); });
  connect(PickVelEdit, &QLineEdit::editingFinished, this, [this] { PickVelEditChange(); });
}

// Takes the typed velocity. An empty box or a lone minus counts as unfinished typing: the stored
// velocity stays and the result is true, so PickControlsToSettings goes on and writes the stored
// value back into the box. False means the text was refused, again with the old value kept.
bool TFixedArray3D_Form::PickVelEditChange() {
  const QString text = PickVelEdit->text().trimmed();
  if (text.isEmpty() || text == QStringLiteral("-")) return true;
  double velocity = picks::PickSets.ActPickVelocity;
  if (!TakeTypedReal(*PickVelEdit, velocity)) return false;
  picks::PickSets.ActPickVelocity = static_cast<float>(velocity);
  return true;
}

void TFixedArray3D_Form::PickColorPanelClick() {
  ColorDialog1->setCurrentColor(platform::ToQColor(pickPanelColour_));
  if (ColorDialog1->exec() != QDialog::Accepted) return;
  const platform::Color chosen = platform::FromQColor(ColorDialog1->selectedColor());
  shell::GlobalSettingsState& s = shell::GlobalSettings;
  // Where the colour is stored depends on the options: with codes and layer-show colours it goes
  // to the table entry of the current code, without codes to the general pick colour. With codes
  // alone just the panel colour of this window changes.
  if (s.PickUseLayerShowColors && s.PickUseCode) {
    shell::LayerShow.LayerShowColors[static_cast<size_t>(picks::LayerShowColorIndexOfCode(PickCodeEdit->value()))] =
        chosen;
  } else if (!s.PickUseCode) {
    s.PicksColor = chosen;
  }
  ShowPickPanelColour(chosen);
  ReferAnalysisWindowPickColour();
}

void TFixedArray3D_Form::PickCorrectButtonClick() {
  if (!PickControlsToSettings() || FixedArray.LineCount < 1) return;
  picks::PickSetGlobals& p = picks::PickSets;
  // The set holds the picks of every line; only those of the line shown meet its traces.
  std::vector<size_t> onLine;
  // Copied for its header; the values are refilled below with the picks of this line.
  picks::TotalLineGraphRecord line = p.ActLineGraph;
  line.LineGraphValues.clear();
  for (size_t i = 0; i < static_cast<size_t>(p.ActLineGraphPointCount) && i < p.ActLineGraph.LineGraphValues.size();
       ++i) {
    if (p.ActLineGraph.LineGraphValues[i].ProfileNumber != FixedArray.ActProfileNumber) continue;
    onLine.push_back(i);
    line.LineGraphValues.push_back(p.ActLineGraph.LineGraphValues[i]);
  }
  auto count = static_cast<int32_t>(onLine.size());
  // Leaves before the wait cursor is set, so no override cursor is left behind.
  if (count == 0) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The qualified name is needed, since plain CorrectPicks is the combo box here.
  picks::CorrectPicks(shell::FileHeader.DataFileNames[10],
                      {.Mode = CorrectPicks->currentIndex(),
                       .First = 1,
                       .Last = count,
                       .UseCode = shell::GlobalSettings.PickUseCode,
                       .ActCode = p.ActPickCode,
                       .SampleRange = p.PickDifference},
                      count, line);
  QApplication::restoreOverrideCursor();
  // Writes the results back by position, which relies on the correction keeping the order. If
  // entries 0, 2 and 5 belong to the line, line entry 1 returns to entry 2. Picks of other lines
  // and the total count stay untouched.
  for (size_t k = 0; k < onLine.size() && k < line.LineGraphValues.size(); ++k) {
    p.ActLineGraph.LineGraphValues[onLine[k]] = line.LineGraphValues[k];
  }
  PlotFixedArrayPicks();
  DrawCrossLines();
}

}  // namespace threed
