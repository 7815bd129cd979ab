// The CMP velocity analysis window's items around the model and the gather: winMASW layer
// models, the gather's file header, the global settings, the axis language, the help file and
// the copy of the window to the clipboard.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSpinBox>
#include <QToolButton>

#include "io/forms/FileHeaderForm.h"
#include "platform/Prompter.h"
#include "platform/qt/HelpFile.h"
#include "plot/PlotChecks.h"
#include "plot/PlotState.h"
#include "plot/Units.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "velocity/VelocityState.h"
#include "velocity/WinMaswModels.h"
#include "velocity/forms/SnvNmoForm.h"

namespace velocity {
namespace {

// The winMASW model the user chooses in the project folder; empty when cancelled.
std::string ChooseWinMaswModel() {
  // The dialog opens in the project folder and lists only *.mod files.
  platform::FileDialogRequest request;
  request.folder = shell::Globals.ProjectDir;
  request.filter = "winMASW-model(*.mod)|*.mod";
  const std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(request);
  // Both callers take the empty string as a cancel and return before they touch the model. If
  // several files come back, only the first is used.
  return chosen.empty() ? std::string() : chosen.front();
}

}  // namespace

// Must run once per window: Qt does not merge connections to lambdas, so a second call would make
// each handler run twice per click.
void TSnvNmoForm::ConnectWindowOptionHandlers() {
  connect(print1, &QAction::triggered, this, [this] { print1Click(); });
  // Both read items share one handler. The item is captured by value and passed on as the sender,
  // because the handler picks the file layout from it.
  for (QAction* item : {ReadWinMASWpvel1, ReadWinMASWsvvel1}) {
    connect(item, &QAction::triggered, this, [this, item] { ReadWinMASWpvel1Click(item); });
  }
  connect(replaceWinMASWpvel1, &QAction::triggered, this, [this] { replaceWinMASWpvel1Click(); });
  connect(FileHeader1, &QAction::triggered, this, [this] { FileHeader1Click(); });
  connect(GlobalSettings1, &QAction::triggered, this, [this] { GlobalSettings1Click(); });
  connect(english1, &QAction::triggered, this, [this] { english1Click(); });
  connect(german1, &QAction::triggered, this, [this] { german1Click(); });
  connect(content1, &QAction::triggered, this, [this] { content1Click(); });
  connect(copytoclipboard1, &QAction::triggered, this, [this] { SpeedButton5Click(); });
  connect(SpeedButton5, &QToolButton::clicked, this, [this] { SpeedButton5Click(); });
  connect(DipCorrectButton, &QToolButton::clicked, this, [this] { DipCorrectButtonClick(); });
  connect(DipCorrectReset, &QToolButton::clicked, this, [this] { DipCorrectResetClick(); });
  connect(DipAngleLayer, &QSpinBox::valueChanged, this, [this] { DipAngleLayerChange(); });
  connect(DipAngleText, &QLineEdit::editingFinished, this, [this] { DipAngleTextChange(); });
}

// Any sender other than ReadWinMASWsvvel1 is read with the P velocity layout.
void TSnvNmoForm::ReadWinMASWpvel1Click(QObject* Sender) {
  const std::string chosen = ChooseWinMaswModel();
  if (chosen.empty()) return;
  NmoModelState& m = NmoModel;
  m.ModelFileName = chosen;
  const WinMaswLayout layout = Sender == ReadWinMASWsvvel1 ? WinMaswLayout::SVelocity : WinMaswLayout::PVelocity;
  ReadOrReplaceWinMASWModel(m.ModelFileName, m.ModelTitle, m.ModelVelocities, m.ModelDepths, m.ModelPointCount,
                            layout, false, plot::GetDistanceUnitPerMeter());
  // The model state has changed by now, so the window and then the images are brought into line
  // with it.
  LoadModelIntoWindow(false, false);
  ReplotDataAndDerivedImages(true);
}

// Takes the same path as the read, but with the flag set to true and the P velocity layout fixed.
// It neither reloads the window nor replots.
void TSnvNmoForm::replaceWinMASWpvel1Click() {
  const std::string chosen = ChooseWinMaswModel();
  if (chosen.empty()) return;
  NmoModelState& m = NmoModel;
  m.ModelFileName = chosen;
  ReadOrReplaceWinMASWModel(m.ModelFileName, m.ModelTitle, m.ModelVelocities, m.ModelDepths, m.ModelPointCount,
                            WinMaswLayout::PVelocity, true, plot::GetDistanceUnitPerMeter());
}

// Index 8 is the gather's slot, the same number the plot ranges use. A false return from the
// header editor skips the range check.
void TSnvNmoForm::FileHeader1Click() {
  const std::string dataFile = shell::FileHeader.DataFileNames[8];
  if (dataFile.empty()) {
    platform::ShowError("no file loaded");
    return;
  }
  if (!io::EditFileHeaderOf(dataFile, this)) return;
  bool failed = false;
  plot::CheckPlotRange(failed, dataFile, 8);
}

void TSnvNmoForm::GlobalSettings1Click() {
  // The hook is optional; while none is set the menu item does nothing.
  if (NmoHooks.ShowGlobalSettings) NmoHooks.ShowGlobalSettings();
}

// Only the language index is stored, 0 or 1; no redraw is started here.
void TSnvNmoForm::english1Click() { plot::PlotGlobals.AxisLanguage = 0; }
void TSnvNmoForm::german1Click() { plot::PlotGlobals.AxisLanguage = 1; }

// The help viewer takes no context: the file opens at its start.
void TSnvNmoForm::content1Click() { platform::OpenHelpFile(shell::Globals.HelpFile); }

// Renders the child widgets into an image and cuts away what lies above the model's scroll box.
// For an 800 by 600 client with the box at y = 50 the result is 799 by 550, as the leftmost pixel
// column is dropped too.
QImage TSnvNmoForm::ClipboardPicture() {
  QWidget* client = centralWidget();
  const int32_t top = ModelScrollbox->mapTo(client, QPoint(0, 0)).y();
  QImage window(client->size(), QImage::Format_RGB32);
  window.fill(Qt::white);  // the window's background, white for the copy
  {
    QPainter painter(&window);
    // DrawChildren alone leaves out the widget's own background, so the white fill stays visible
    // between the controls.
    client->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
  }
  return window.copy(1, top, std::max(1, window.width() - 1), std::max(1, window.height() - top));
}

void TSnvNmoForm::SpeedButton5Click() {
  // The label is hidden while the picture is taken, so it does not appear in the copy.
  WorkingInfo->hide();
  const QImage picture = ClipboardPicture();
  QApplication::clipboard()->setImage(picture);
  WorkingInfo->show();
  // The menu item ends here too, so the button is released whichever way the copy was started.
  SpeedButton5->setChecked(false);
}

}  // namespace velocity
