// The modelling window's small commands: the picture on the clipboard, the fonts, the printer
// set-up, the global settings, the about box and the help file, the undo of the last model
// change, the moves of the whole model, the extrapolation of every boundary, the topography
// box, adding the topography to the deeper layers or removing it, and the topography built from
// tomography data.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <memory>

#include "modelling/BoundaryShaping.h"
#include "modelling/ModellingState.h"
#include "modelling/TopographyFromData.h"
#include "modelling/forms/ModelTableForm.h"
#include "modelling/forms/ModellingForm.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/qt/FontChoice.h"
#include "platform/qt/HelpFile.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/ProgramPrinter.h"
#include "plot/PlotState.h"
#include "shell/WindowUtilities.h"
#include "shell/state/ShellState.h"

namespace modelling {
namespace {

// "edit layer" of the box "set point" .. "edit layer".
constexpr int kEditLayerItem = 4;
// The depth types "value" and "topog." of the ray panel's source and receivers.
constexpr int32_t kValueDepthType = 0;
constexpr int32_t kTopographyDepthType = 1;

}  // namespace

void TModellingForm::CopyToClipboardButtonClick() {
  CopyToClipboardButton->setChecked(false);
  for (QScrollBar* bar : {HorScrollBar1, VerScrollBar1, HorScrollBar2, VerScrollBar2}) bar->hide();
  // The window below the tool bar on white, from one pixel right of its first column and the
  // top of the model picture.
  QWidget* client = centralWidget();
  const int32_t top = Image1->y();
  QImage picture(std::max(PictureWidth, 1), std::max(client->height() - top, 1), QImage::Format_RGB32);
  picture.fill(Qt::white);
  {
    QPainter painter(&picture);
    for (QWidget* image : {static_cast<QWidget*>(Image1), static_cast<QWidget*>(Image2)}) {
      if (image->isVisible()) image->render(&painter, QPoint(image->x() - 1, image->y() - top));
    }
  }
  QApplication::clipboard()->setImage(picture);
  HorScrollBar1->show();
  VerScrollBar1->show();
  const bool travelTimes = ModelView.DataTravelTimes || ModelView.CalcTravelTimes;
  HorScrollBar2->setVisible(travelTimes);
  VerScrollBar2->setVisible(travelTimes);
}

void TModellingForm::ChooseWindowFont(platform::Font& font, bool updateMargins) {
  platform::ChooseFontInDialog(this, font);
  if (updateMargins) {
    plot::PlotOptionGlobals& g = plot::PlotGlobals;
    shell::UpdatePlotMarginsFromFonts(Image1->Picture().GetCanvas(), g.DefaultMarginLeft, g.DefaultMarginTop);
  }
}

void TModellingForm::Textfont1Click() { ChooseWindowFont(shell::Globals.TextFont, true); }
void TModellingForm::Numberfont1Click() { ChooseWindowFont(shell::Globals.NumberFont, true); }
void TModellingForm::SymbolFont1Click() { ChooseWindowFont(shell::Globals.SymbolFont, false); }

void TModellingForm::GlobalSettings1Click() {
  if (ModellingDialogs.ShowGlobalSettings) ModellingDialogs.ShowGlobalSettings();
}

void TModellingForm::printer1Click() {
  QPrintDialog dialog(&platform::ProgramPrinter(), this);
  dialog.setWindowTitle(QStringLiteral("printersetup"));
  dialog.exec();
}

void TModellingForm::AboutClick() {
  if (ModellingDialogs.ShowAboutBox) ModellingDialogs.ShowAboutBox(this);
}

// The help viewer takes no context: the file opens at its start.
void TModellingForm::content1Click() { platform::OpenHelpFile(shell::Globals.HelpFile); }

// The undo copy is not swapped with the model, so a second undo gives the same model.
void TModellingForm::Undo1Click() {
  OpenModelTable();
  if (!ModelData || !UndoModelData) return;
  *ModelData = *UndoModelData;
  if (ModelTableForm) ModelTableForm->ActualizeStringGrid1(false);
  RedrawModel(false, true, false, true);
}

void TModellingForm::SetChangeBoxClick() {
  KeepControlsCurrent();
  EditGroupBox->setEnabled(SetChangeBox->currentIndex() == kEditLayerItem);
}

void TModellingForm::TotalVerMoveClick(QObject* sender) {
  if (!GetParametersFromPanels()) return;
  OpenModelTable();
  if (ModelTableForm && !ModelTableForm->GetParametersFromStringGrid1(false)) return;
  if (!TakePanelNumber(amountNumber_)) return;
  const bool vertical = sender != TotalHorMoveButton;
  TModelRecord& model = *ModelData;
  for (int32_t layer = 1; layer <= MaxLayers; ++layer) {
    TLayerRecord& record = model.Layers[layer];
    for (int32_t i = 1; i <= std::clamp<int32_t>(record.NumberOfPoints, 0, MaxLayerPoints); ++i) {
      TLayerPoint& point = record.Points[i];
      if (vertical) {
        point.Z = point.Z + moveAmount_;
      } else {
        point.X = point.X + moveAmount_;
      }
    }
  }
  ActualizeParameterPanels();
  if (ModelTableForm) ModelTableForm->ActualizeStringGrid1(false);
  RedrawModel(true, true, false, true);
}

void TModellingForm::ExtrapolateButtonClick(QObject* sender) {
  OpenModelTable();
  const ModelPlotState& v = ModelPlot;
  const ExtrapolationFrame frame{v.PlotXScale,  v.PlotZScale,  v.ModelXScale, v.ModelZScale,
                                 v.ModelXMin,   v.ModelZMin,   v.ModelXMax,   v.ModelZMax};
  ExtrapolateLayerBoundaries(*ModelData, true, sender == HorExtrapolateButton, sender == LinExtrapolateButton, frame);
  if (ModelTableForm) ModelTableForm->ActualizeStringGrid1(false);
  RedrawModel(false, true, false, true);
}

void TModellingForm::TopographyBoxClick() {
  bool checked = TopographyBox->isChecked();
  if (!checked && !platform::AskYesNo("you want to disable the topography - the topography will be lost - okay?")) {
    TopographyBox->setChecked(true);
    checked = true;
  }
  ShowTopography(checked);
  if (!checked) ResetPlotButtonClick(TopographyBox);
}

void TModellingForm::ShowTopography(bool on) {
  if (ModelData) ModelData->Topography = on ? 1 : 0;
  const int32_t depthType = on ? kTopographyDepthType : kValueDepthType;
  RaySourceZType->setCurrentIndex(depthType);
  RayRecZType->setCurrentIndex(depthType);
  KeepControlsCurrent();
}

void TModellingForm::AddTopographyButtonClick(QObject* sender) {
  OpenModelTable();
  AddTopographyToLayers(*ModelData, sender == RemoveTopographyButton ? -1 : 1);
  ActualizeParameterPanels();
  if (ModelTableForm) ModelTableForm->ActualizeStringGrid1(false);
  RedrawModel(true, true, false, true);
}

void TModellingForm::CreateTopographyFromData() {
  std::string text;
  if (!ModelData || platform::ReadWholeFile(TomographyDataFileName, text) != 0) return;
  {
    const QSignalBlocker blocker(TopographyBox);
    TopographyBox->setChecked(true);
  }
  ShowTopography(true);
  const bool secondIsZ = Tomo3DCheck->isChecked() || SecCoordBox->currentIndex() == 1;
  const auto receivers =
      TopographyReceivers(text, secondIsZ ? ReceiverHeight::EighthNumber : ReceiverHeight::SeventhNumber);
  ActLayer = 1;
  ReplaceTopography(*ModelData, receivers, PointDefaults);
  if (ModelTableForm) ModelTableForm->ActualizeStringGrid1(false);
  ExtrapolateButtonClick(ExtrapolateButton);
  if (ModelTableForm) ModelTableForm->UpdateButtonClick();
}

}  // namespace modelling
