// The tool-bar controls that mirror the display state of the 2D data analysis window: the
// amplitude scale of the current plot mode with the point/wiggle button, and which split
// button is down (at most one), with the manual split's controls shown while it is chosen.
// The palette list is refilled with them.
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

#include "analysis/forms/DataAnalysis.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "plot/GeneralNumberFormat.h"
#include "plot/PlotState.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"

namespace analysis {

void TDataAnalysis::BuildSplitButtons() {
  PlotscaleEdit = new QLineEdit(Panel1);
  PlotscaleEdit->setToolTip(QStringLiteral("amplitude scale"));
  PlotscaleEdit->setReadOnly(true);
  PlotscaleEdit->setMaximumWidth(70);
  SpeedButton21 = new QToolButton(Panel1);
  SpeedButton21->setText(QStringLiteral("wiggle"));
  SpeedButton21->setToolTip(QStringLiteral("point or wiggle mode"));
  SpeedButton21->setCheckable(true);
  SpeedButton21->setEnabled(false);
  Panel18 = new QFrame(Panel1);
  int x = 0;
  const auto splitButton = [this, &x](const char* caption, const char* hint) {
    auto* button = new QToolButton(Panel18);
    button->setText(QString::fromLatin1(caption));
    button->setToolTip(QString::fromLatin1(hint));
    button->setCheckable(true);
    button->setEnabled(false);
    button->setGeometry(x, 0, 34, 24);
    x += 36;
    return button;
  };
  NoSplit = splitButton("1", "one window");
  OverlaySplit = splitButton("ovl.", "overlay of the windows");
  VerticalSplit = splitButton("ver.", "windows one above the other");
  HorizontalSplit = splitButton("hor.", "windows side by side");
  FourSplit1 = splitButton("4", "four windows");
  FourSplit2 = splitButton("4b", "four windows, second order");
  ManualSplit = splitButton("man.", "manual split");
  ManualSplit1 = new platform::RadioGroup(QString(), Panel18);
  ManualSplit1->SetItems({QStringLiteral("ver."), QStringLiteral("hor."), QStringLiteral("split")});
  ManualSplit1->SetColumns(3);
  ManualSplit1->setGeometry(x, 0, 150, 28);
  ManualSplit2 = new QListWidget(Panel18);
  ManualSplit2->setGeometry(x + 152, 0, 60, 28);
  for (QWidget* control : std::initializer_list<QWidget*>{ManualSplit1, ManualSplit2}) {
    control->setEnabled(false);
    control->hide();
  }
  Panel18->setFixedSize(ManualSplit1->x(), 28);
}

void TDataAnalysis::ActualizePredefinedPalettesAndPlotScale(QObject*) {
  FillPaletteList();
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const bool wiggle = h.PlotMode.Str() == "Wigglemode";
  const double scale = wiggle ? (g.TraceNormalize ? h.WiggleScaleNorm : h.WiggleScale)
                              : (g.TraceNormalize ? g.PlotScaleNormalized : h.PlotScale);
  PlotscaleEdit->setText(platform::FromWin1252(plot::FloatToTextGeneral(scale, 7)));
  SpeedButton21->setChecked(wiggle);
  ShowSplitMode();
}

void TDataAnalysis::ShowSplitMode() {
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const int32_t n = g.DataSlotCount;
  if (n >= 3) {
    FourSplit1->show();
    ManualSplit->show();
    ManualSplit1->setVisible(ManualSplit->isChecked());
    ManualSplit2->setVisible(ManualSplit->isChecked());
    Panel18->setFixedWidth(ManualSplit->isChecked() ? ManualSplit2->x() + ManualSplit2->width() : ManualSplit1->x());
    OverlaySplit->hide();
    NoSplit->hide();
  } else {
    for (QWidget* control :
         std::initializer_list<QWidget*>{FourSplit1, FourSplit2, ManualSplit, ManualSplit1, ManualSplit2}) {
      control->hide();
    }
    Panel18->setFixedWidth(ManualSplit1->x());
    NoSplit->setVisible(!shell::Globals.Quick2DMode);
    OverlaySplit->setVisible(!shell::Globals.Quick2DMode);
  }
  QToolButton* down = nullptr;
  if (!ManualSplit1->isHidden() && n > 2) {
    down = ManualSplit;
  } else if (g.VerticalSplit) {
    down = VerticalSplit;
  } else if (g.HorizontalSplit) {
    down = HorizontalSplit;
  } else if (g.OverlaySplit && n <= 2) {
    down = OverlaySplit;
  } else if (n <= 2) {
    down = NoSplit;
  } else if (g.OverlaySplit) {
    down = FourSplit1;
  }
  for (QToolButton* button : {NoSplit, OverlaySplit, VerticalSplit, HorizontalSplit, FourSplit1, FourSplit2, ManualSplit}) {
    button->setChecked(button == down);
  }
}

}  // namespace analysis
